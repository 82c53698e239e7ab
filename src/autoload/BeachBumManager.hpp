#pragma once
// Rock bottom: the husband alone on the beach, broke, without income, the
// wife gone. Not the end of the run: nine ways climb back out. The state is
// `beach_bum` of the run record; this service keeps nothing of its own.
#include <string>
#include <vector>

#include "autoload/EventPayload.hpp"
#include "core/Signal.hpp"

namespace zt {

class Services;

class BeachBumManager {
public:
  explicit BeachBumManager(Services& svc) : svc_(svc) {}

  // The nine ways out, in table order.
  static const std::vector<RecoveryOption>& recovery_paths();

  // Onto the beach (nothing when already there). The reason is a short
  // English sentence quoted by the log entry.
  void enter_beach_bum(const std::string& reason);
  // Off the beach by the preferred path (a random one when the id is empty
  // or unknown); answers the path taken, or an empty option when the
  // player is not on the beach.
  RecoveryOption try_recovery(const std::string& prefer_id = {});
  // Three different paths in random order.
  std::vector<RecoveryOption> offer_recovery_choices();

  Signal<const std::string&> entered_beach_bum;
  Signal<const std::string&> recovered;

private:
  Services& svc_;
};

}  // namespace zt
