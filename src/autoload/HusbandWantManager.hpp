#pragma once
// The husband's own wants in the main story. Now and then he wants
// something silly for himself (football, a beer, soju, a nap, a louder
// motorbike, quiet, a massage, working Wi-Fi); it surfaces as the man_want
// card in place of one of her demands. YES indulges it, WORK buries it in
// overtime, NO starts a sulk that costs a little chaos and love on the
// following nights and brings the next want sooner. The service also hands
// the card dressing his stray mumbles. Nothing of it reaches the meters
// while the player plays as the wife.
//
// Saved as "husband_want": the pending want whole, its counters, and the
// keys of the entry this build does not know, kept as read.
#include <string>

#include "autoload/DeckCard.hpp"
#include "autoload/KeptKeys.hpp"
#include "core/Json.hpp"

namespace zt {

class Rng;
class Services;

class HusbandWantManager {
public:
  HusbandWantManager() = default;
  explicit HusbandWantManager(Services& svc) : svc_(&svc) {}
  virtual ~HusbandWantManager() = default;

  // The pending want as a whole record ({} when none is pending): kind,
  // theme, line {th, en, voice}, th, en, summary_en, yes_love, yes_cash,
  // yes_chaos, no_love, no_chaos, yes_en, yes_th, no_en, no_th.
  Json current = Json::object();
  int turns_since_surface = 2;
  std::string last_kind;
  int sulk_left = 0;

  bool has_want() const { return current.is_object() && !current.empty(); }

  // Whether the man_want card is shown now; may roll a new want. Never
  // while the player plays the wife, the run is over, or the deck is on the
  // beach, single, between women or with the partner away.
  virtual bool should_surface();
  // The man_want card of the pending want (rolled first when none is).
  DeckCard make_card();
  // The answer to the man_want card: the sulk, the souvenir, the want
  // cleared.
  void resolve_choice(const std::string& choice_id);
  // The deck's normal night: the counter, and the sulk's small costs.
  virtual void overnight_tick();
  // Rolls a new pending want (avoiding the last kind more often than not)
  // and answers it.
  const Json& roll_want();
  // The want of a kind, its line drawn from his pools.
  static Json build_want(const std::string& kind, Rng& rng);
  // The eight kinds in table order.
  static const std::vector<std::string>& kinds();

  // A stray line the husband mumbles back at a card being dressed, or an
  // empty line. None while `quiet` (the player plays the wife, is on the
  // beach or single, or the partner is away); otherwise, with chance 0.14,
  // a line of a theme drawn from football, bar, soju, broke, love, nap,
  // wifi and quiet.
  ComedyLine maybe_mumble_line(Rng& rng, bool quiet) const;

  // Run start: no want, 2 turns since the last, no kind, no sulk.
  void reset();
  Json to_save() const;
  // "current" is taken whole when it is a record, else no want; the rest
  // read as 2, "" and 0 when missing, so an empty entry gives the reset state.
  void from_save(const Json& d);

private:
  bool closed() const;
  Rng& rng() const;

  Services* svc_ = nullptr;
  KeptKeys kept_;
};

}  // namespace zt
