#pragma once
// Land deals: the wife's dodgy plots, bought with the player's money and
// always in her name; one purchase in four pays out. No state of its own,
// so no save entry, and its run-start reset does nothing.
#include <string>
#include <vector>

#include "core/Signal.hpp"

namespace zt {

class Services;

struct LandDeal {
  std::string id;
  std::string title;
  std::string title_th;
  int cost = 0;
  int payout = 0;  // gross; 0 means twice the cost
  std::string body;
  std::string body_th;
};

// What a purchase answers; a refusal has ok false, the texts and the deal.
struct LandResult {
  bool ok = false;
  bool success = false;
  int cost = 0;
  int payout = 0;
  LandDeal deal;
  std::string title;
  std::string title_th;
  std::string body;
  std::string body_th;
};

class LandInvestmentManager {
public:
  static constexpr double SUCCESS_CHANCE = 0.25;

  explicit LandInvestmentManager(Services& svc) : svc_(svc) {}

  static const std::vector<LandDeal>& DEALS();

  // That many deals (at most all sixteen), shuffled afresh.
  std::vector<LandDeal> offer_deals(int count = 3);
  bool can_afford(const LandDeal& deal) const;
  LandResult invest(const LandDeal& deal);
  void reset() {}

  Signal<const LandResult&> invested;

private:
  Services& svc_;
};

}  // namespace zt
