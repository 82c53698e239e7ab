#pragma once
// The husband's airport trips: whether he is away and what the trip brought.
// Save entry "airport"; keys this build does not know are kept as read.

#include "autoload/KeptKeys.hpp"
#include "core/Json.hpp"

namespace zt {

class AirportRoamManager {
public:
  bool husband_away = false;
  int days_away = 0;
  int visits_while_away = 0;
  int new_prospects = 0;

  // Run start: every field back to its default.
  void reset();
  Json to_save() const;
  // Missing or wrong-typed keys read as their defaults.
  void from_save(const Json& d);

private:
  KeptKeys kept_;
};

}  // namespace zt
