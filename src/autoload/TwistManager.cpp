#include "autoload/TwistManager.hpp"

namespace zt {

Json TwistManager::to_save() const {
  Json d = kept_.base();
  d["twists_seen"] = twists_seen;
  d["days_since_twist"] = days_since_twist;
  return d;
}

void TwistManager::from_save(const Json& d) {
  kept_.take(d, {"twists_seen", "days_since_twist"});
  twists_seen = js::strings(d, "twists_seen");
  days_since_twist = js::i(d, "days_since_twist", 0);
}

}  // namespace zt
