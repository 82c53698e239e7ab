#pragma once
// The random life cards of the day loop. For now only the counter of days
// since the last card fell, saved as the bare number "events_days"; the
// nightly draw comes with the day loop.
#include "core/Json.hpp"

namespace zt {

class RandomEventManager {
public:
  int days_since_event = 0;

  Json to_save() const;
  // A whole number (cut toward zero); anything else reads as 0.
  void from_save(const Json& v);
};

}  // namespace zt
