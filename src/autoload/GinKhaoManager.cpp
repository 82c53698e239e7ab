#include "autoload/GinKhaoManager.hpp"

#include "core/Numbers.hpp"

namespace zt {

void GinKhaoManager::reset() {
  asks_today = 0;
  meals_today = 0;
  skips_today = 0;
  last_ask_day = -1;
  food_want_today = false;
}

Json GinKhaoManager::to_save() const {
  Json d = kept_.base();
  d["asks_today"] = asks_today;
  d["meals_today"] = meals_today;
  d["skips_today"] = skips_today;
  d["last_ask_day"] = last_ask_day;
  d["food_want_today"] = food_want_today;
  return d;
}

void GinKhaoManager::from_save(const Json& d) {
  kept_.take(d, {"asks_today", "meals_today", "skips_today", "last_ask_day", "food_want_today"});
  asks_today = js::ranged(d, "asks_today", 0, 0, kSaneCount);
  meals_today = js::ranged(d, "meals_today", 0, 0, kSaneCount);
  skips_today = js::ranged(d, "skips_today", 0, 0, kSaneCount);
  last_ask_day = js::ranged(d, "last_ask_day", -1, -1, kSaneCount);
  food_want_today = js::b(d, "food_want_today", false);
}

}  // namespace zt
