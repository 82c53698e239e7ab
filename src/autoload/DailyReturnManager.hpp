#pragma once
// The daily return streak and the four-hour reward: the local date of the last check, the streak, and when the last reward was claimed (Unix seconds).
// Save entry "daily_return"; keys this build does not know are kept as read.
#include <cstdint>
#include <string>

#include "autoload/KeptKeys.hpp"
#include "core/Json.hpp"

namespace zt {

class DailyReturnManager {
public:
  std::string last_calendar_day;
  int streak = 0;
  int64_t last_pulse_unix = 0;

  Json to_save() const;
  // Missing or wrong-typed keys read as their defaults.
  void from_save(const Json& d);

private:
  KeptKeys kept_;
};

}  // namespace zt
