#pragma once
// The husband's own wants in the main story. For now the pending want, its
// counters and the save entry "husband_want"; surfacing, the card, the
// answer and the nightly sulk come with the story layers. Keys of the
// entry this build does not know are kept as read.
#include <string>

#include "autoload/DeckCard.hpp"
#include "autoload/KeptKeys.hpp"
#include "core/Json.hpp"

namespace zt {

class Rng;

class HusbandWantManager {
public:
  // The pending want as a whole record ({} when none is pending).
  Json current = Json::object();
  int turns_since_surface = 2;
  std::string last_kind;
  int sulk_left = 0;

  bool has_want() const { return current.is_object() && !current.empty(); }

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
  KeptKeys kept_;
};

}  // namespace zt
