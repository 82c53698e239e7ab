#include "autoload/GoldManager.hpp"

#include "core/Numbers.hpp"

namespace zt {

void GoldManager::reset() {
  days_without_gold = 0;
  gold_hunger = 0;
  gifts_given = 0;
}

Json GoldManager::to_save() const {
  Json d = kept_.base();
  d["days_without_gold"] = days_without_gold;
  d["gold_hunger"] = gold_hunger;
  d["gifts_given"] = gifts_given;
  return d;
}

void GoldManager::from_save(const Json& d) {
  kept_.take(d, {"days_without_gold", "gold_hunger", "gifts_given"});
  days_without_gold = js::ranged(d, "days_without_gold", 0, 0, kSaneCount);
  gold_hunger = js::ranged(d, "gold_hunger", 0, -kSaneCount, kSaneCount);
  gifts_given = js::ranged(d, "gifts_given", 0, 0, kSaneCount);
}

}  // namespace zt
