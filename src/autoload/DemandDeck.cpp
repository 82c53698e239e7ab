// The deck's run state: constants, the run reset with its mode presets and
// starter partner, the snapshot, the partner's look and the growth stage.
#include "autoload/DemandDeck.hpp"

#include <algorithm>
#include <cmath>

#include "autoload/GameState.hpp"
#include "autoload/StoryThreads.hpp"
#include "autoload/SaveManager.hpp"
#include "core/Numbers.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace zt {

const std::array<std::string_view, 6> DemandDeck::WIFE_CASTS{"ploy", "mint", "fern", "namwan", "fa", "may"};
const std::array<std::string_view, 8> DemandDeck::WIFE_NAMES{"Nong Ploy", "Mint", "Fern", "Namwan",
                                                             "Fa",        "May",  "Beam", "Pim"};
const std::array<std::string_view, 8> DemandDeck::OTHER_F{"Ploy", "Mint", "Fern", "Namwan", "Fa", "May", "Joy", "Bam"};
const std::array<std::string_view, 7> DemandDeck::HUSBAND_NAMES{"Nong Boom", "Hia Beer", "P’Golf", "Nong Bass",
                                                                "P’Dan",     "Khun Art", "Tom"};
const std::array<std::string_view, 8> DemandDeck::SPONSOR_NAMES{"Khun Art",      "P’Dan",    "Hia Beer", "P’Golf",
                                                                "Uncle Somchai", "Nong Max", "Captain",  "Dr. Wit"};

// The pool is built once, on the first call, and shared by later calls. Names are compared
// exactly, so "Ploy" joins although "Nong Ploy" is already there, while Mint, Fern, Namwan, Fa and
// May are dropped as repeats. That gives eight names plus Ploy, Joy and Bam, eleven in all. The
// views point at string literals, so they never dangle.
const std::vector<std::string_view>& DemandDeck::women_pool() {
  static const std::vector<std::string_view> pool = [] {
    std::vector<std::string_view> p(WIFE_NAMES.begin(), WIFE_NAMES.end());
    for (auto n : OTHER_F)
      if (std::find(p.begin(), p.end(), n) == p.end()) p.push_back(n);
    return p;
  }();
  return pool;
}

// The deck keeps a reference to the services and looks each one up at the moment of use, so the
// Services object must outlive the deck.
DemandDeck::DemandDeck(Services& svc) : svc_(svc) {}

GameState& DemandDeck::gs() const { return svc_.get<GameState>(); }
FamilyHorror& DemandDeck::family() const { return svc_.get<FamilyHorror>(); }
StoryThreads& DemandDeck::threads() const { return svc_.get<StoryThreads>(); }
Rng& DemandDeck::rng() const { return svc_.rng(); }
bool DemandDeck::paw() const { return gs().play_as_wife; }
// A name alone does not prove there is a partner: wife_name can still be set while solo or
// between_women is on, so both flags must be off as well.
bool DemandDeck::has_partner() const { return !wife_name.empty() && !solo && !between_women; }

bool DemandDeck::seen(const std::string& id) const {
  return std::find(seen_milestones.begin(), seen_milestones.end(), id) != seen_milestones.end();
}

// The four adders pass the sum through clamp100, so the part of a change that overshoots a limit
// is lost and not carried over. Plain assignments, as in reset_run, skip this clamp and must
// supply values in range.
void DemandDeck::add_love(int d) { love = clamp100(love + d); }
void DemandDeck::add_cash(int d) { cash = clamp100(cash + d); }
void DemandDeck::add_chaos(int d) { chaos = clamp100(chaos + d); }
void DemandDeck::add_buffalo(int d) { buffalo = clamp100(buffalo + d); }

void DemandDeck::_save() {
  // A set hook replaces the save manager's autosave; the two never both run.
  if (hooks.autosave)
    hooks.autosave();
  else
    svc_.get<SaveManager>().autosave();
}

// ---- the run reset ---------------------------------------------------------

void DemandDeck::reset_run(const std::string& mode) {
  GameState& g = gs();
  // The play-as-wife flag is an input that the reset reads and leaves alone. It is separate from
  // the mode string, which only selects the meter preset further down.
  const bool as_wife = g.play_as_wife;

  day = 1;
  month = rng().randi_range(1, 12);
  age = rng().randi_range(AGE_START_MIN, AGE_START_MAX);
  wife_age = WIFE_AGE_START;

  // The two rolls are separate statements because C++ does not fix the order in which function
  // arguments are evaluated; this way a given random sequence yields the same lifespan.
  const int a = rng().randi_range(8, 22);
  const int b = rng().randi_range(86, 98);
  // The later of the two rolls wins. Starting at 40 with a = 20 and b = 90 gives max(60, 90) = 90;
  // starting at 80 with the same rolls gives 100. With the present ranges the result lies between
  // 86 and 102, so the clamp only matters if those ranges change.
  lifespan = std::clamp(std::max(age + a, b), age + 5, 105);

  just_had_birthday = false;
  // Baseline meters. The mode preset at the end overwrites some of them.
  love = 52;
  cash = 48;
  chaos = 18;
  buffalo = 60;
  chaos_strikes = 0;
  wife_away = false;
  away_days = 0;
  away_left = 0;
  run_over = false;
  care_streak = 0;
  seen_milestones.clear();
  // This matches what growth_stage answers for the starting meters: no care streak, and love of at
  // least 45 with chaos of at most 35 in the baseline and every preset.
  peak_stage = "tending";
  second.reset();
  dual_pressure = 0;
  sponsors.clear();
  bar_prospect.reset();
  partner_candidates.clear();
  pick_context.clear();
  force_woman_pick.clear();
  wife_profile.reset();
  last_leave.reset();
  force_reckoning = false;
  force_bar = false;

  // The starter partner. She is generated while the previous run's partner
  // fields still stand, so its exclusions see the old partner.
  // In a play-as-wife run the starter takes a husband's name in place of
  // the generated one; her look then follows from it as usual.
  const WomanRecord starter =
      as_wife ? _generate_woman(_pick_primary_name(), {}, {}) : _generate_woman(std::nullopt, {}, {});
  _apply_woman_as_primary(starter, false);

  // Unlike second, bar_prospect and partner_candidates, the fields from here on still hold the
  // previous run's values while the starter is generated and applied. Moving one of them across
  // that call can change what it sees.
  pending_sponsor_event.clear();
  last_sponsor_event.reset();
  beach_bum = false;
  broke_floats = 0;
  solo = false;
  left_wife_name.clear();
  exes.clear();
  between_women = false;
  pending_ex.reset();
  buffalo_truth = -1;
  gold_ban_left = 0;
  shame_eternal = false;
  force_buffalo_boss = false;
  buffalo_boss_cooldown = 0;
  buffalo_boss_wins = 0;
  buffalo_boss_crisis = false;
  buffalo_asks_funded = 0;
  business.reset();
  sponsor_float_left = 0;
  pending_mg.reset();
  hunger = 35;
  feed_plump = 0;
  feeds_this_season = 0;
  seasons_unfed = 0;
  turns_since_mg = 0;
  loop_opener_pending = true;
  turns_since_business_pitch = 4;
  recent_minigames.clear();

  // GameState carries its own beach_bum flag, so it is cleared along with the deck's.
  g.beach_bum = false;
  family().reset();
  threads().reset();

  // In a play-as-wife run the test stops at as_wife, so the chance roll is not drawn from the
  // generator at all.
  if (!as_wife && rng().chance(0.55)) _add_sponsor(false);

  endless = true;

  struct Preset {
    std::string_view mode;
    std::optional<int> love, cash, chaos, buffalo;
  };
  // An empty entry keeps the baseline. "challenge" sets cash to 30 and buffalo to 35 but leaves
  // love at 52 and chaos at 18; a mode with no row, such as the default "main_story", keeps 52,
  // 48, 18 and 60. Values are assigned without a clamp, so rows must stay within 0 to 100.
  static const std::array<Preset, 6> kPresets{{
      {"arcade", 55, 50, std::nullopt, std::nullopt},
      {"real_husband", 52, std::nullopt, 30, std::nullopt},
      {"up_to_you", 45, std::nullopt, 35, std::nullopt},
      {"challenge", std::nullopt, 30, std::nullopt, 35},
      {"sandbox", 75, 80, 8, 85},
      {"play_as_wife", 65, 55, std::nullopt, std::nullopt},
  }};
  for (const auto& p : kPresets) {
    if (p.mode != mode) continue;
    if (p.love) love = *p.love;
    if (p.cash) cash = *p.cash;
    if (p.chaos) chaos = *p.chaos;
    if (p.buffalo) buffalo = *p.buffalo;
  }

  // No card is on show until the next draw. The signal comes last so that listeners reading the
  // snapshot see the finished reset.
  last_card = DeckCard{};
  meters_changed.emit();
}

// ---- look, stage, season ---------------------------------------------------

WifeLook DemandDeck::wife_look() const {
  struct Band {
    int below;  // the band holds ages below this
    std::string_view id, en, th;
    int beauty, plump;
  };
  // Rows must stay in ascending order of age, since the first row whose limit lies above wife_age
  // wins: 27 is "bloom", 28 is already "peak". The last row catches every remaining age.
  static const std::array<Band, 6> kBands{{
      {28, "bloom", "Bloom", "สวยสด", 96, 8},
      {36, "peak", "Peak", "พีค", 88, 18},
      {44, "softening", "Softening", "เริ่มย้วย", 68, 38},
      {52, "auntie", "Auntie era", "ยุคป้า", 45, 58},
      {62, "buffalo_auntie", "Buffalo-auntie", "ป้าควาย", 26, 74},
      {1 << 30, "elder", "Village elder", "ผู้สูงอายุหมู่บ้าน", 12, 88},
  }};
  const Band* band = &kBands.back();
  for (const auto& b : kBands)
    if (wife_age < b.below) {
      band = &b;
      break;
    }
  WifeLook look;
  look.id = band->id;
  look.en = band->en;
  look.th = band->th;
  // Feeding adds to the band's plumpness in full but takes only about a third as much off beauty.
  // At age 30 with feed_plump 30, plump is 18 + 30 = 48.
  look.plump = std::clamp(band->plump + feed_plump, 0, 100);
  look.beauty = std::clamp(band->beauty - mul_cut(feed_plump, 0.35), 5, 100);
  // Heavy feeding moves the label on by one step at most, because the second test is skipped once
  // the first applies. At age 25 with feed_plump 50 she reads "softening", not "auntie". Beauty
  // and plump still come from her age band, and the bands from "auntie" on keep their labels.
  if (feed_plump >= 28 && (look.id == "bloom" || look.id == "peak")) {
    look.id = "softening";
    look.en = "Softening (fed)";
    look.th = "เริ่มย้วย (กินเยอะ)";
  } else if (feed_plump >= 42 && look.id == "softening") {
    look.id = "auntie";
    look.en = "Auntie (rice era)";
    look.th = "ป้า (ยุคข้าว)";
  }
  look.age = wife_age;
  look.hunger = hunger;
  look.feed_plump = feed_plump;
  return look;
}

GrowthStage DemandDeck::growth_stage() const {
  // Stages are tested from best to worst and the first match wins. Chaos counts only in the lower
  // two, so a streak of 12 with love 75 and buffalo 60 is "thriving" even at chaos 90, while
  // without such a streak chaos of 70 or more means "wilting".
  if (care_streak >= 20 && love >= 80 && buffalo >= 70 && day >= 30) return {"legendary", "Legendary farm", "ฟาร์มตำนาน"};
  if (care_streak >= 10 && love >= 70 && buffalo >= 55) return {"thriving", "Thriving", "เจริญ"};
  if (care_streak >= 5 && love >= 50 && chaos < 65) return {"bonded", "Bonded", "ผูกพัน"};
  if (love >= 35 && chaos < 70) return {"tending", "Tending", "กำลังเลี้ยง"};
  return {"wilting", "Needs care", "ต้องการการดูแล"};
}

// Ranks let stages be compared by order. "wilting" and any unknown id share rank 0, so a new stage
// in growth_stage needs a line here too.
int DemandDeck::_stage_rank(std::string_view id) {
  if (id == "tending") return 1;
  if (id == "bonded") return 2;
  if (id == "thriving") return 3;
  if (id == "legendary") return 4;
  return 0;
}

// A record with an empty name counts as no second woman.
bool DemandDeck::has_second() const { return second && !second->name.empty(); }

namespace {
// Months 1 to 3 give 0 and 10 to 12 give 3. Adding 4 before the last remainder keeps the index
// within 0 to 3 even for a negative quotient, so the name tables are never read out of bounds:
// month 13 gives 0 and month -3 gives 3.
int season_index(int month) { return ((month - 1) / 3 % 4 + 4) % 4; }
}  // namespace

std::string_view DemandDeck::season_en(int m) {
  static constexpr std::array<std::string_view, 4> kNames{"Cool", "Hot", "Rainy", "Late rains"};
  return kNames[static_cast<std::size_t>(season_index(m))];
}

std::string_view DemandDeck::season_th(int m) {
  static constexpr std::array<std::string_view, 4> kNames{"หนาว", "ร้อน", "ฝน", "ปลายฝน"};
  return kNames[static_cast<std::size_t>(season_index(m))];
}

int DemandDeck::turns_to_year() const {
  // Years are counted in turns from day 1: day 1 answers 4, day 4 answers 1 and day 5 answers 4
  // again.
  const int t = 4 - ((day - 1) % 4);
  return t <= 0 ? 4 : t;
}

// ---- the snapshot ----------------------------------------------------------

DeckMeters DemandDeck::meters() const {
  DeckMeters m;
  m.love = love;
  m.cash = cash;
  m.chaos = chaos;
  m.buffalo = buffalo;
  m.day = day;
  m.month = month;
  // The season follows the calendar month while turns_to_year follows the day, so a run that
  // starts in month 8 opens in "Rainy" with four turns still to go.
  m.season_en = season_en(month);
  m.season_th = season_th(month);
  m.turns_to_year = turns_to_year();
  m.age = age;
  m.wife_age = wife_age;
  m.lifespan = lifespan;
  // Floored at zero for an age past the lifespan.
  m.years_left = std::max(0, lifespan - age);
  m.wife_away = wife_away;
  m.beach_bum = beach_bum;
  m.solo = solo;
  m.left_wife_name = left_wife_name;
  m.exes = exes;
  m.ex_count = static_cast<int>(exes.size());
  m.between_women = between_women;
  m.pending_ex = pending_ex;
  m.threads = threads().count();
  m.thread_labels = threads().active_labels();
  m.care_streak = care_streak;
  // The stage is worked out afresh from the current meters, whereas peak_stage is a stored value,
  // so the two can differ.
  m.stage = growth_stage();
  m.peak_stage = peak_stage;
  m.wife_name = wife_name;
  m.wife_cast = wife_cast;
  m.wife_look = wife_look();
  m.second = second;
  m.dual = has_second();
  m.dual_pressure = dual_pressure;
  m.sponsors = sponsors;
  m.sponsor_count = sponsor_count();
  m.bar_prospect = bar_prospect;
  m.partner_candidates = partner_candidates;
  m.pick_context = pick_context;
  m.wife_profile = wife_profile;
  m.gold_ban_left = gold_ban_left;
  m.shame_eternal = shame_eternal;
  m.buffalo_truth = buffalo_truth;
  m.buffalo_boss = force_buffalo_boss;
  m.buffalo_boss_wins = buffalo_boss_wins;
  m.business = business;
  m.sponsor_float_left = sponsor_float_left;
  m.wife_deal = wife_deal;
  m.deal_en = deal_label_en(wife_deal);
  m.deal_th = deal_label_th(wife_deal);
  m.deal_note = deal_tempo_note_en(wife_deal);
  // Without a profile the sob fields keep their defaults, a rating of 0 and empty texts.
  if (wife_profile) {
    m.sob_rating = wife_profile->sob_rating;
    m.sob_en = wife_profile->sob_en;
    m.sob_th = wife_profile->sob_th;
  }
  m.hunger = hunger;
  m.feed_plump = feed_plump;
  m.feeds_this_season = feeds_this_season;
  m.horror = family().meters_extra();
  return m;
}

// The value must be finite and fit an int once rounded. 2.5 gives 3 and -2.5 gives -3.
int DemandDeck::nearest(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace zt
