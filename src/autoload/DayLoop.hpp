#pragma once
// One night of Classic Chaos in one call: the night's recovery, the fifteen
// life managers' ticks in their fixed order, the weekly books on every
// seventh day, the day counter and the mode scores, the new day's
// announcement, the next want and the save. Keeps nothing of its own.
#include <string>
#include <vector>

#include "autoload/EconomyManager.hpp"
#include "core/Json.hpp"

namespace zt {

class Services;

// One event of the night: which tick produced it and the record the
// manager answered.
struct DayEvent {
  std::string kind;
  Json data;
};

struct DayReport {
  int day = 0;                   // the day that ended
  std::vector<DayEvent> events;  // in tick order
  bool has_week = false;         // the books ran (the day was a multiple of 7)
  WeeklyBooks week;
};

class DayLoop {
public:
  static DayReport advance(Services& svc);
};

}  // namespace zt
