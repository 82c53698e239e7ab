#include "autoload/DivorceManager.hpp"

#include "autoload/GameState.hpp"
#include "core/Services.hpp"

namespace zt {

void DivorceManager::reset() {
  state = "ok";
  reason.clear();
  alimony = 0;
  days_divorced = 0;
  days_low_rel = 0;
  papers_served = false;
  GameState& gs = svc_.get<GameState>();
  gs.set_flag("divorced", false);
  gs.set_flag("divorce_proceedings", false);
}

Json DivorceManager::to_save() const {
  Json d = kept_.base();
  d["state"] = state;
  d["reason"] = reason;
  d["alimony"] = alimony;
  d["days_divorced"] = days_divorced;
  d["days_low_rel"] = days_low_rel;
  d["papers_served"] = papers_served;
  return d;
}

void DivorceManager::from_save(const Json& d) {
  if (!d.is_object() || d.empty()) {
    kept_.clear();
    reset();
    return;
  }
  kept_.take(d, {"state", "reason", "alimony", "days_divorced", "days_low_rel", "papers_served"});
  state = js::s(d, "state", "ok");
  reason = js::s(d, "reason");
  alimony = js::i(d, "alimony", 0);
  days_divorced = js::i(d, "days_divorced", 0);
  days_low_rel = js::i(d, "days_low_rel", 0);
  papers_served = js::b(d, "papers_served", false);
}

}  // namespace zt
