#include "autoload/AirportRoamManager.hpp"

namespace zt {

void AirportRoamManager::reset() {
  husband_away = false;
  days_away = 0;
  visits_while_away = 0;
  new_prospects = 0;
}

Json AirportRoamManager::to_save() const {
  Json d = kept_.base();
  d["husband_away"] = husband_away;
  d["days_away"] = days_away;
  d["visits_while_away"] = visits_while_away;
  d["new_prospects"] = new_prospects;
  return d;
}

void AirportRoamManager::from_save(const Json& d) {
  kept_.take(d, {"husband_away", "days_away", "visits_while_away", "new_prospects"});
  husband_away = js::b(d, "husband_away", false);
  days_away = js::i(d, "days_away", 0);
  visits_while_away = js::i(d, "visits_while_away", 0);
  new_prospects = js::i(d, "new_prospects", 0);
}

}  // namespace zt
