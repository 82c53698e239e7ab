// The comedy spice every drawn card passes on its way to the screen: the
// wife's spoken one-liner replaces the ask of a card with a comedy theme, an
// unrelated punch line follows it, and now and then the husband mumbles
// back. In a play-as-wife run the farm cards about him give him his line.
#include "autoload/DemandDeck.hpp"
#include "autoload/HusbandWantManager.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"
#include "data/ComedyBeats.hpp"

namespace zt {

namespace {

struct FarmThemes {
  std::string_view id, wife, man;
};

// The wife's and the husband's themes of the farm cards about him.
constexpr FarmThemes kFarmThemes[] = {
    {"man_football", "football", "football"}, {"man_bar_night", "money", "bar"},
    {"man_bar_fight", "fight", "fight"},      {"man_soju", "money", "soju"},
    {"man_salary_farm", "salary", "broke"},   {"man_temple_fart", "fight", "temple"},
    {"man_phone", "ego", "love"},
};

constexpr std::string_view kPunchThemes[] = {"ego", "money", "shrug"};

}  // namespace

DeckCard DemandDeck::_spice_comedy_ask(const DeckCard& card) {
  if (card.empty()) return card;
  DeckCard out = card;
  const std::string theme = ComedyBeats::theme_for_card(out.id);
  if (theme.empty()) return out;
  Rng& r = rng();

  ComedyLine ask;
  if (paw() && out.id.rfind("man_", 0) == 0) {
    std::string_view wife_theme = "ego", man_theme = "love";
    for (const auto& row : kFarmThemes)
      if (row.id == out.id) {
        wife_theme = row.wife;
        man_theme = row.man;
      }
    ask = ComedyBeats::pick(r, wife_theme, "wife");
    out.man_line = ComedyBeats::pick(r, man_theme, "zovrek");
  } else {
    ask = ComedyBeats::pick(r, theme, "wife");
  }
  out.th = ask.th;
  out.en = ask.en;
  out.voice = ask.voice;

  const ComedyLine punch = ComedyBeats::pick(r, kPunchThemes[r.below(3)], "wife");
  if (punch.voice != ask.voice) {
    out.punch_th = punch.th;
    out.punch_en = punch.en;
    out.punch_voice = punch.voice;
  } else {
    out.punch_th.reset();
    out.punch_en.reset();
    out.punch_voice.reset();
  }

  if (!paw() && !out.man_line) {
    const bool quiet = beach_bum || solo || between_women || wife_away;
    ComedyLine mumble = svc_.get<HusbandWantManager>().maybe_mumble_line(r, quiet);
    if (!mumble.empty()) out.man_line = std::move(mumble);
  }
  return out;
}

}  // namespace zt
