#pragma once
// The wife gambles, and the house rule is one-sided: her winnings are hers,
// her losses are the player's debt. Episodes on some nights, a debt
// collector's nudge while a debt is open, and paying it off. Save entry
// "gamble"; keys this build does not know are kept as read.
#include <string>
#include <vector>

#include "autoload/EventPayload.hpp"
#include "autoload/KeptKeys.hpp"
#include "core/Json.hpp"
#include "core/Signal.hpp"

namespace zt {

class Services;

struct GamblingVenue {
  std::string id;
  std::string title;
  std::string title_th;
  int min = 0;
  int max = 0;
  Json to_json() const;
};

class GamblingDebtManager {
public:
  explicit GamblingDebtManager(Services& svc) : svc_(svc) {}

  static const std::vector<GamblingVenue>& VENUES();

  int outstanding_debt = 0;
  int debts_paid_total = 0;
  int her_winnings_pocketed = 0;
  int days_since_episode = 0;

  // A collector's nudge while a debt is open, else perhaps an episode.
  EventPayload tick_day();
  EventPayload gamble_episode();
  EventPayload collector_nudge();
  // Pays the whole open debt; refused without one, and outside a sandbox
  // run when the wallet is short.
  EventPayload pay_debt();

  // Run start: every field back to its default.
  void reset();
  Json to_save() const;
  // Missing or wrong-typed keys read as their defaults.
  void from_save(const Json& d);

  Signal<const EventPayload&> she_won;
  Signal<const EventPayload&> debt_created;
  Signal<const EventPayload&> debt_paid;

private:
  Services& svc_;
  KeptKeys kept_;
};

}  // namespace zt
