#include "autoload/DailyReturnManager.hpp"

namespace zt {

Json DailyReturnManager::to_save() const {
  Json d = kept_.base();
  d["last_calendar_day"] = last_calendar_day;
  d["streak"] = streak;
  d["last_pulse_unix"] = last_pulse_unix;
  return d;
}

void DailyReturnManager::from_save(const Json& d) {
  kept_.take(d, {"last_calendar_day", "streak", "last_pulse_unix"});
  last_calendar_day = js::s(d, "last_calendar_day", "");
  streak = js::i(d, "streak", 0);
  last_pulse_unix = js::i64(d, "last_pulse_unix", 0);
}

}  // namespace zt
