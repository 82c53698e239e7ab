#pragma once
// The "up to you" curse: while the run's mode is "up_to_you" everything the
// husband does is wrong. Gains of money and marriage turn into losses and
// losses deepen (inside apply_effects), each answer of the day screen ends
// with a fine and a verdict card, bars and land deals fail and life cards
// lean bad. No state of its own: everything follows from the run's mode.
#include <string>
#include <vector>

#include "core/Json.hpp"

namespace zt {

class Services;

// A verdict card; after curse_action also the cursed action, its fine
// (baht) and the marriage hit (negative).
struct Verdict {
  std::string title;
  std::string title_th;
  std::string body;
  std::string body_th;
  std::string action;
  int fine = 0;
  int rel_hit = 0;
  bool empty() const { return title.empty(); }
  Json to_json() const;
  bool operator==(const Verdict&) const = default;
};

class UpToYouManager {
public:
  explicit UpToYouManager(Services& svc) : svc_(svc) {}

  static const std::vector<Verdict>& verdicts();

  bool active() const;
  int corrupt_money(int delta);
  int corrupt_relationship(int delta);
  // "wife" (after YES and COMPROMISE), "work", "next" (after REFUSE); an
  // empty verdict while the curse is off.
  Verdict curse_action(const std::string& action = {});
  bool force_bar_fail() const { return active(); }
  bool force_land_fail() const { return active(); }
  bool bias_bad_events() const { return active(); }

private:
  Services& svc_;
};

}  // namespace zt
