#pragma once
// Major twists: a small nightly chance after a cooldown, or fired at once
// (the sandbox button, a wild night out, the story). Which twists this
// player has seen and the days since the last are the save entry
// "twists"; keys this build does not know are kept as read. There is no
// reset: twists carry across runs.
#include <string>
#include <vector>

#include "autoload/KeptKeys.hpp"
#include "core/Json.hpp"
#include "core/Signal.hpp"
#include "data/Twists.hpp"

namespace zt {

class Services;

class TwistManager {
public:
  explicit TwistManager(Services& svc) : svc_(svc) {}

  std::vector<std::string> twists_seen;  // one entry per fired twist, repeats included
  int days_since_twist = 0;
  // The variant of the last fired twist ("wife", "voluntary" or empty);
  // not saved.
  std::string last_variant;

  // The night's chance, 0.04 to 0.44 by the run's troubles, never within
  // five nights of the last twist (three under the up-to-you curse).
  TwistRow tick_day();
  // Picks (avoiding seen twists while some are unseen), applies and
  // records a twist; never empty. The main story fires its twist inside
  // an answer (`in_deck_turn`): the deck carries the twist's money onto its
  // own meters, so the day loop's money hook stays out, and the deck's save
  // at the end of the answer writes it all at once.
  TwistRow fire_twist(bool in_deck_turn = false);
  TwistRow maybe_force_twist() { return fire_twist(); }
  double daily_chance() const;

  Json to_save() const;
  // Missing keys read as an empty list and 0; entries of the list that are
  // not texts are skipped.
  void from_save(const Json& d);

  Signal<const TwistRow&> twist_fired;

private:
  void apply(const TwistRow& t, bool in_deck_turn);
  Services& svc_;
  KeptKeys kept_;
};

}  // namespace zt
