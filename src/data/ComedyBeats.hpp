#pragma once
// The stock of spoken one-liners: short bilingual jokes, each spoken by one
// voice clip, sorted by speaker (the wife, or the husband — "zovrek" or
// "man") and by theme. The card dressing uses them as the wife's spoken ask,
// her punch line and the husband's answer; the husband's wants, the wife's
// sayings and the event animator pick from them too. Static tables, no
// state: a line's texts are the words its clip speaks (VoiceLines), so the
// shown line and the heard one never drift apart.
#include <string>
#include <string_view>
#include <vector>

#include "autoload/DeckCard.hpp"

namespace zt {

class Rng;

// One theme's lines, in table order.
struct ComedyPool {
  std::string theme;
  std::vector<ComedyLine> lines;
};

class ComedyBeats {
public:
  using Pools = std::vector<ComedyPool>;

  // The wife's seven themes (34 lines) and the husband's twelve (27 lines),
  // in table order.
  static const Pools& wife_pools();
  static const Pools& man_pools();

  // The lines of a theme for a speaker, or nullptr when that speaker has no
  // such theme.
  static const std::vector<ComedyLine>* lines(std::string_view theme, std::string_view speaker = "wife");

  // One line of the theme, drawn uniformly, as a copy. The husband's
  // speakers fall back to the wife's pool of the theme; a theme that
  // neither has answers the placeholder line.
  static ComedyLine pick(Rng& rng, std::string_view theme, std::string_view speaker = "wife");

  // The comedy theme of a deck card, or "" when the card has none.
  static std::string theme_for_card(std::string_view card_id);

  // "…" / "…" spoken by "voice_uh_oh".
  static ComedyLine placeholder();

  static bool is_man_speaker(std::string_view speaker) { return speaker == "zovrek" || speaker == "man"; }
};

}  // namespace zt
