#pragma once
// The run's numbers in the day screen's words: the week, a band for the
// marriage and one for the money, and the footer under every outcome card
// (what changed and where the player now stands). Reads only.
#include <string>

#include "autoload/GameState.hpp"

namespace zt {

class Services;

struct StatusBand {
  std::string id;
  std::string en;
  std::string th;
};

class LifeStatus {
public:
  explicit LifeStatus(Services& svc) : svc_(svc) {}

  int week_number() const;
  StatusBand marriage_band() const;
  StatusBand money_band() const;
  // `snap` was taken by snapshot_stats before the action.
  std::string outcome_footer(const StatSnapshot& snap) const;

private:
  Services& svc_;
};

}  // namespace zt
