#pragma once
// The gambling debt and what has been paid and pocketed.
// Save entry "gamble"; keys this build does not know are kept as read.

#include "autoload/KeptKeys.hpp"
#include "core/Json.hpp"

namespace zt {

class GamblingDebtManager {
public:
  int outstanding_debt = 0;
  int debts_paid_total = 0;
  int her_winnings_pocketed = 0;
  int days_since_episode = 0;

  // Run start: every field back to its default.
  void reset();
  Json to_save() const;
  // Missing or wrong-typed keys read as their defaults.
  void from_save(const Json& d);

private:
  KeptKeys kept_;
};

}  // namespace zt
