#pragma once
// The secret bank accounts of both sides: balances, how near the other
// spouse is to finding each (suspicion 0..100), and whether either has been
// exposed. Money flows in quietly from the shared wallet, from her weekly
// spending, from uncovered secrets and from the player's own stash; a
// nightly roll may expose an account, which seizes it and most often starts
// a divorce. Save entry "secret_banks"; keys this build does not know are
// kept as read.
#include <string>

#include "autoload/EventPayload.hpp"
#include "autoload/KeptKeys.hpp"
#include "core/Json.hpp"
#include "core/Signal.hpp"

namespace zt {

class Services;

class SecretBankManager {
public:
  explicit SecretBankManager(Services& svc) : svc_(svc) {}

  int husband_balance = 0;
  int wife_balance = 0;
  int husband_suspicion = 0;
  int wife_suspicion = 0;
  bool husband_discovered = false;
  bool wife_discovered = false;
  int days_since_discovery = 99;

  // The night's siphons and suspicion, then the discovery roll: a
  // discovery, a near miss, a siphon of 1500 baht or more, or empty.
  EventPayload tick_day();
  // Wallet money into the player's own side's account; a random amount
  // when none is given. Refused while divorced and in a sandbox run.
  EventPayload stash_for_player(int amount = -1);
  // The part of her week's spending that went into her account.
  int week_wife_skim(int wife_spend);
  void seed_from_secret(const std::string& id);
  // The wife's want went unmet: both suspicions rise.
  void note_ignored_want();
  int total_secret() const { return husband_balance + wife_balance; }
  // The day's chance that this side's account is found (0..0.55).
  double discovery_chance(const std::string& side) const;
  // Exposes one side's account now.
  EventPayload discover(const std::string& side);

  // Run start: new random balances (his 800..3500 baht, hers 2500..12000)
  // and suspicions (his 5..18, hers 8..22); nothing discovered; 99 days
  // since a discovery.
  void reset();
  Json to_save() const;
  // An empty entry resets the service (new random balances); otherwise
  // missing or wrong-typed keys read as 0, false and 99.
  void from_save(const Json& d);

  Signal<const std::string&, int> siphoned;    // side, amount
  Signal<const std::string&, int> discovered;  // side, seized balance

private:
  EventPayload siphon_husband();
  EventPayload siphon_wife();
  void raise_daily_suspicion();
  EventPayload discovery_roll();
  Services& svc_;
  KeptKeys kept_;
};

}  // namespace zt
