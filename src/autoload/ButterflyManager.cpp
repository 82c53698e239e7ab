#include "autoload/ButterflyManager.hpp"

#include "autoload/GameState.hpp"
#include "core/Services.hpp"

namespace zt {

Json ButterflyManager::to_save() const {
  Json d = kept_.base();
  d["nights_out"] = nights_out;
  d["active"] = svc_.get<GameState>().butterfly_active;
  return d;
}

void ButterflyManager::from_save(const Json& d) {
  kept_.take(d, {"nights_out", "active"});
  nights_out = js::i(d, "nights_out", 0);
  GameState& gs = svc_.get<GameState>();
  gs.butterfly_active = js::b(d, "active", gs.butterfly_active);
}

}  // namespace zt
