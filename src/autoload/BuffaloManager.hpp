#pragma once
// The sacred buffalo's health drifting from day to day, with an expensive
// surgery when it is low and a cash blessing when it is high. No state of
// its own: the health is `buffalo_health` of the run record.
#include <string>

#include "autoload/EventPayload.hpp"
#include "core/Signal.hpp"

namespace zt {

class Services;

class BuffaloManager {
public:
  static constexpr int CARE_PRICE = 400;

  explicit BuffaloManager(Services& svc) : svc_(svc) {}

  // The drift, then perhaps a surgery (health 25 or less) or a blessing
  // (90 or more); empty on a quiet day.
  EventPayload tick_day();
  EventPayload sick_emergency();
  EventPayload bless();
  // A paid spa day (400 baht); refused outside sandbox runs when the
  // wallet is short.
  EventPayload care_for_buffalo();

  Signal<const std::string&> buffalo_crisis;
  Signal<> buffalo_blessing;

private:
  Services& svc_;
};

}  // namespace zt
