#include "autoload/GamblingDebtManager.hpp"

#include "core/Numbers.hpp"

namespace zt {

void GamblingDebtManager::reset() {
  outstanding_debt = 0;
  debts_paid_total = 0;
  her_winnings_pocketed = 0;
  days_since_episode = 0;
}

Json GamblingDebtManager::to_save() const {
  Json d = kept_.base();
  d["outstanding_debt"] = outstanding_debt;
  d["debts_paid_total"] = debts_paid_total;
  d["her_winnings_pocketed"] = her_winnings_pocketed;
  d["days_since_episode"] = days_since_episode;
  return d;
}

void GamblingDebtManager::from_save(const Json& d) {
  kept_.take(d, {"outstanding_debt", "debts_paid_total", "her_winnings_pocketed", "days_since_episode"});
  outstanding_debt = js::ranged(d, "outstanding_debt", 0, -kSaneMoney, kSaneMoney);
  debts_paid_total = js::ranged(d, "debts_paid_total", 0, -kSaneMoney, kSaneMoney);
  her_winnings_pocketed = js::ranged(d, "her_winnings_pocketed", 0, -kSaneMoney, kSaneMoney);
  days_since_episode = js::ranged(d, "days_since_episode", 0, 0, kSaneCount);
}

}  // namespace zt
