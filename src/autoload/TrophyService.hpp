#pragma once
// Lifetime trophies: seventeen definitions, the ids won so far and thirteen
// lifetime counters, fed by the deck's notes, the ads, the four-hour reward
// and the store. Every trophy is won once, adds a souvenir, writes a log
// entry and pays a comfort pack. Nothing resets them. Save entry
// "trophies"; keys of the entry this build does not know are kept as read.
// The economy-band trophies wait for the economy rating.
#include <map>
#include <string>
#include <vector>

#include "autoload/KeptKeys.hpp"
#include "core/Json.hpp"
#include "core/Signal.hpp"

namespace zt {

class Services;

struct TrophyDef {
  std::string id;
  std::string title;
  std::string title_th;
  std::string body;  // English only
  bool ironic = false;
};

// A row of the trophy lists: the trophy and whether it is won.
struct TrophyRow : TrophyDef {
  bool have = false;
  Json to_json() const;
};

class TrophyService {
public:
  explicit TrophyService(Services& svc);

  // The seventeen trophies in table order.
  static const std::vector<TrophyDef>& defs();
  // The thirteen counter names.
  static const std::vector<std::string>& counter_names();

  // Wins one trophy: false for an empty id or one already won. An id
  // outside the table is won with the id as its title.
  bool unlock(const std::string& id);
  bool has(const std::string& id) const;
  const std::vector<std::string>& unlocked() const { return unlocked_; }
  // Every trophy in table order, won or not.
  std::vector<TrophyRow> list_for_ui() const;

  // The lifetime counters, open to the deck (it adds to buffalo_believes
  // on a won boss fight).
  std::map<std::string, int>& stats() { return stats_; }
  const std::map<std::string, int>& stats() const { return stats_; }

  // After every answered card: raises the maxima and marks from the deck,
  // then evaluates the rules.
  void note_reigns_tick();
  void note_work_earn() { bump("work_cash_seasons"); }
  void note_sponsor_wire() { bump("sponsor_cash_seasons"); }
  // Counts the dump and wins "man_wins_dump" the first time.
  void note_dump();
  // A claimed four-hour reward; the tenth wins "pulse_loyal".
  void note_pulse();
  // A watched ad; the fifth wins "ad_taxpayer".
  void note_ad();
  // Tries every rule that holds, in table order.
  void evaluate();

  // {"unlocked": ids in the order won, "stats": the counters}.
  Json to_save() const;
  // "unlocked" when it is a list (else empty); of "stats", each known
  // counter it names as a whole number, the others keep their value.
  void from_save(const Json& d);

  Signal<const std::string&> trophy_unlocked;

private:
  // Adds one to a counter (it stops at the largest int); answers the new value.
  int bump(const char* counter);

  Services& svc_;
  std::vector<std::string> unlocked_;
  std::map<std::string, int> stats_;
  KeptKeys kept_;
};

}  // namespace zt
