// The deck's women: deals and their labels, names and casts, the woman
// generator, installing a partner; the sponsors and the second woman's exit.
#include <algorithm>

#include "autoload/DemandDeck.hpp"
#include "autoload/GameState.hpp"
#include "autoload/GikManager.hpp"
#include "core/Numbers.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"
#include "core/Utf8.hpp"
#include "data/SobStories.hpp"

namespace zt {

// ---- deals -------------------------------------------------------------

namespace {

struct DealRow {
  std::string_view id, label_en, label_th, blurb_en, tempo_en;
};

constexpr std::array<DealRow, 3> kDeals{{
    {"short", "SHORT TIME", "ช็อตไทม์", "Drinks / soju / tip energy. Cheap loyalty. Leaves easy.",
     "SHORT TIME: cash burns fast · love soft · bar / tip asks spike · easy exit"},
    {"medium", "MEDIUM TIME", "มีเดียม", "Regular LINE / hotel. Sponsors expected. Soft trap.",
     "MEDIUM TIME: sponsor / hotel rhythm · balanced tax · soft trap"},
    {"long", "LONG TIME", "ลองไทม์", "Marriage track. Gold, land, auntie. Expensive forever.",
     "LONG TIME: gold / land / auntie heat · love sticks · dump costs chaos"},
}};

// An unknown or empty deal falls back to the medium row, so the label and blurb lookups need no
// error case.
const DealRow& deal_row(std::string_view deal) {
  for (const auto& r : kDeals)
    if (r.id == deal) return r;
  return kDeals[1];
}

}  // namespace

std::string_view DemandDeck::deal_label_en(std::string_view deal) { return deal_row(deal).label_en; }
std::string_view DemandDeck::deal_label_th(std::string_view deal) { return deal_row(deal).label_th; }
std::string_view DemandDeck::deal_blurb_en(std::string_view deal) { return deal_row(deal).blurb_en; }
std::string DemandDeck::deal_tempo_note_en(std::string_view deal) const {
  // An empty argument asks for the current partner's deal.
  return std::string(deal_row(deal.empty() ? std::string_view(wife_deal) : deal).tempo_en);
}

bool DemandDeck::is_cast(std::string_view cast) {
  return std::find(WIFE_CASTS.begin(), WIFE_CASTS.end(), cast) != WIFE_CASTS.end();
}

bool DemandDeck::is_deal(std::string_view deal) {
  return deal == DEAL_SHORT || deal == DEAL_MEDIUM || deal == DEAL_LONG;
}

std::string DemandDeck::_roll_deal() {
  // One draw split by cumulative limits: 42% short, 36% medium and the remaining 22% long.
  const double r = rng().randf();
  if (r < 0.42) return std::string(DEAL_SHORT);
  if (r < 0.78) return std::string(DEAL_MEDIUM);
  return std::string(DEAL_LONG);
}

// ---- names and casts ----------------------------------------------------

std::string DemandDeck::_pick_primary_name() {
  if (paw()) return std::string(HUSBAND_NAMES[static_cast<std::size_t>(rng().below(HUSBAND_NAMES.size()))]);
  return std::string(WIFE_NAMES[static_cast<std::size_t>(rng().below(WIFE_NAMES.size()))]);
}

std::string DemandDeck::_pick_female_name(const std::vector<std::string>& exclude) {
  // Redraws a refused name at most 16 times and then accepts whatever came last, which keeps a
  // small pool from looping forever. Callers therefore can't count on the name being new.
  const auto& pool = women_pool();
  auto refused = [&](const std::string& n) {
    if (std::find(exclude.begin(), exclude.end(), n) != exclude.end()) return true;
    if (n == wife_name) return true;
    // Also refuses a name contained in the partner's longer one: with "Nong Ploy" as wife_name,
    // "Ploy" is turned down too.
    return !wife_name.empty() && wife_name.find(n) != std::string::npos;
  };
  std::string name(pool[static_cast<std::size_t>(rng().below(static_cast<int>(pool.size())))]);
  for (int retry = 0; retry < 16 && refused(name); ++retry)
    name = pool[static_cast<std::size_t>(rng().below(static_cast<int>(pool.size())))];
  return name;
}

namespace {

// Searches from the start after each removal, so a match formed by joining the two sides is caught
// as well. The pattern must not be empty: it would be found at once, remove nothing and loop
// without end.
void erase_all(std::string& s, std::string_view what) {
  for (auto pos = s.find(what); pos != std::string::npos; pos = s.find(what)) s.erase(pos, what.size());
}

}  // namespace

std::string DemandDeck::_cast_for_name(std::string_view name) {
  // Maps a name to a cast without any random draw, so the same name gives the same cast each time.
  // Lower case, the two prefixes and the outer spaces are dealt with first, so that they don't
  // affect the match.
  std::string key = utf8::to_lower(name);
  erase_all(key, "nong ");
  erase_all(key, "p’");
  key = utf8::trim(key);
  for (auto cast : WIFE_CASTS) {
    // The match works in both directions and the first cast in table order wins. An empty key is
    // found in every string, so a name that is nothing but a prefix gets the first cast.
    if (key == cast || key.find(cast) != std::string::npos || cast.find(key) != std::string_view::npos)
      return std::string(cast);
  }
  int h = 0;
  // Fallback hash, kept below 997 at each step and widened so the product can't overflow. For
  // "ab", if no cast matched, 97 becomes (97 * 33 + 98) % 997 = 308, and 308 % 6 picks index 2.
  // The table must hold at least six casts.
  for (char32_t cp : utf8::codepoints(key)) h = static_cast<int>((static_cast<int64_t>(h) * 33 + cp) % 997);
  return std::string(WIFE_CASTS[static_cast<std::size_t>(h % 6)]);
}

std::string DemandDeck::_pick_cast_excluding(std::string_view avoid) {
  std::vector<std::string_view> left;
  for (auto c : WIFE_CASTS)
    if (c != avoid && c != wife_cast) left.push_back(c);
  // If the two exclusions leave nothing, the full list is used, so the draw has an entry to pick
  // even at the price of a repeat.
  if (left.empty()) left.assign(WIFE_CASTS.begin(), WIFE_CASTS.end());
  return std::string(left[static_cast<std::size_t>(rng().below(static_cast<int>(left.size())))]);
}

// ---- the woman generator -----------------------------------------------

WomanRecord DemandDeck::_make_woman(const std::vector<std::string>& exclude_names, std::string_view exclude_cast) {
  return _generate_woman(std::nullopt, exclude_names, exclude_cast);
}

WomanRecord DemandDeck::_generate_woman(std::optional<std::string> fixed_name,
                                        const std::vector<std::string>& exclude_names,
                                        std::string_view exclude_cast) {
  // Builds a record in a fixed order: name, cast, story, deal, then the numbers. Each step draws
  // from the same generator, so reordering them gives another woman for the same random sequence.
  WomanRecord w;
  w.name = fixed_name ? *fixed_name : _pick_female_name(exclude_names);
  w.cast = _cast_for_name(w.name);
  std::string banned;
  // A cast named by the caller wins. Otherwise the current partner's cast is barred, but only
  // while there is a partner, so a solo player may meet the same cast again.
  if (!exclude_cast.empty())
    banned = exclude_cast;
  else if (!wife_cast.empty() && !solo && !between_women)
    banned = wife_cast;
  if (!banned.empty() && w.cast == banned) w.cast = _pick_cast_excluding(banned);

  const SobStoryRow sob = SobStories::roll(rng());
  const int rating = std::clamp(sob.rating, 1, 5);
  w.sob_id = sob.id;
  w.sob_en = sob.en;
  w.sob_th = sob.th;
  w.sob_funny = sob.funny;
  w.sob_rating = rating;

  w.deal = _roll_deal();
  w.deal_en = deal_label_en(w.deal);
  w.deal_th = deal_label_th(w.deal);
  const bool long_deal = w.deal == DEAL_LONG;

  // The story rating pushes need, drama and gold up and loyalty down. At rating 5, need rolls 28
  // to 52 plus 40, giving 68 to 92. A long deal adds 12 gold and 8 loyalty before the limits
  // apply.
  w.need = std::clamp(rng().randi_range(28, 52) + 8 * rating, 15, 96);
  w.drama = std::clamp(rng().randi_range(22, 48) + 7 * rating, 12, 96);
  w.gold = std::clamp(rng().randi_range(30, 55) + 4 * rating + (long_deal ? 12 : 0), 15, 96);
  w.loyalty = std::clamp(rng().randi_range(72, 94) - 6 * rating + (long_deal ? 8 : 0), 18, 96);
  // Centred on rating 3, which leaves the roll alone; rating 1 adds 6 and rating 5 takes 6 away.
  w.affection = std::clamp(rng().randi_range(46, 72) - 3 * (rating - 3), 30, 80);
  if (w.sob_funny) {
    // Each change can pass only one limit, so only that one is enforced again.
    w.drama = std::min(96, w.drama + 6);
    w.loyalty = std::max(18, w.loyalty - 4);
  }
  return w;
}

WomanRecord DemandDeck::_roll_bar_prospect() {
  if (wife_name.empty()) return _make_woman();
  return _make_woman({wife_name}, wife_cast);
}

WifeProfile DemandDeck::_profile_from_woman(const WomanRecord& w) { return w; }

void DemandDeck::_apply_woman_as_primary(const WomanRecord& w, bool set_love) {
  // A blank record counts as "no woman" and leaves the current partner and all flags untouched.
  if (w == WomanRecord{}) return;
  wife_name = w.name.empty() ? _pick_primary_name() : w.name;
  // Needs wife_name to be set already, because an unknown cast is derived from it.
  wife_cast = is_cast(w.cast) ? w.cast : _cast_for_name(wife_name);
  wife_age = WIFE_AGE_START;
  wife_deal = is_deal(w.deal) ? w.deal : std::string(DEAL_MEDIUM);
  wife_profile = _profile_from_woman(w);
  // Generated affection runs from 30 to 80, so 80 starts as love 78. With set_love false the
  // current love carries over.
  if (set_love) love = std::clamp(w.affection, 28, 78);
  solo = false;
  between_women = false;
  beach_bum = false;
  GameState& g = gs();
  // The deck and GameState each hold a beach flag, and both must be cleared together.
  g.beach_bum = false;
  g.set_flag("wife_left_temp", false);
  g.gallery_unlock("sob_" + (w.sob_id.empty() ? std::string("story") : w.sob_id));
  g.gallery_unlock("deal_" + wife_deal);
}

// ---- sponsors -----------------------------------------------------------

std::string DemandDeck::_pick_sponsor_name() {
  auto draw = [&] { return std::string(SPONSOR_NAMES[static_cast<std::size_t>(rng().below(SPONSOR_NAMES.size()))]); };
  std::string name = draw();
  const bool taken =
      std::any_of(sponsors.begin(), sponsors.end(), [&](const SponsorRecord& s) { return s.name == name; });
  // A taken name is redrawn just once, so two sponsors can still share a name.
  if (taken) name = draw();
  return name;
}

SponsorRecord DemandDeck::_add_sponsor(bool pay_out, const std::string& name) {
  SponsorRecord s;
  s.name = name.empty() ? _pick_sponsor_name() : name;
  s.rich = rng().chance(0.35);
  s.affection = rng().randi_range(40, 75);
  s.days = 0;
  s.sex = "m";
  // New sponsors go to the back and the list is cut from the front, so a seventh one pushes out
  // the oldest.
  sponsors.push_back(s);
  while (sponsors.size() > 6) sponsors.erase(sponsors.begin());

  // The sponsor is also entered with GikManager under the same name, and rich is copied over so
  // that both records agree.
  GikRecord& gik = svc_.get<GikManager>().add_random_gik(s.name);
  gik.rich = s.rich;

  GameState& g = gs();
  g.gallery_unlock("sponsor_roster");
  g.set_flag("has_sponsors", true);
  if (pay_out) add_cash(s.rich ? 8 : 4);
  return s;
}

std::optional<SponsorRecord> DemandDeck::_remove_random_sponsor() {
  if (sponsors.empty()) return std::nullopt;
  const auto i = static_cast<std::size_t>(rng().below(static_cast<int>(sponsors.size())));
  // Copied out before the erase, which destroys the element in the vector.
  SponsorRecord gone = sponsors[i];
  sponsors.erase(sponsors.begin() + static_cast<std::ptrdiff_t>(i));
  if (sponsors.empty()) gs().set_flag("has_sponsors", false);
  return gone;
}

std::string DemandDeck::_sponsor_names_line() const {
  std::string line;
  for (const auto& s : sponsors) {
    if (!line.empty()) line += ", ";
    line += s.name.empty() ? std::string("?") : s.name;
  }
  return line;
}

void DemandDeck::_dump_second() {
  second.reset();
  // The exit takes off 25 but need not end the pressure: from 60 it falls to 35 and dual_life
  // stays set; from 20 it reaches 0 and the flag is cleared.
  dual_pressure = std::max(0, dual_pressure - 25);
  if (dual_pressure == 0) gs().set_flag("dual_life", false);
}

}  // namespace zt
