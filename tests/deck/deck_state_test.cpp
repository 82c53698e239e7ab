// The deck's run state: resets per mode, the starter partner, the cast
// rule, generated women, the sponsor roster, the look, stages and seasons.
#include <gtest/gtest.h>

#include <algorithm>

#include "DeckFixture.hpp"
#include "autoload/GikManager.hpp"

using namespace zt;
using zt::test::DeckTest;

namespace {

// Compares the whole name; a part such as "Ploy" does not match "Nong Ploy".
bool in_pool(const std::string& name) {
  const auto& pool = DemandDeck::women_pool();
  return std::find(pool.begin(), pool.end(), name) != pool.end();
}

bool has_souvenir(GameState& g, const std::string& id) {
  return std::find(g.gallery_unlocks.begin(), g.gallery_unlocks.end(), id) != g.gallery_unlocks.end();
}

}  // namespace

// Starts a run in each mode over a deck left dirty by hand, and checks the presets, the cleared
// state and the starter partner. An unknown mode gets the values of main_story.
TEST_F(DeckTest, ResetGivesEachModeItsPresetsAndAFreshRun) {
  struct Case {
    std::string mode;
    int love, cash, chaos, buffalo;
  };
  const std::vector<Case> cases = {
      {"main_story", 52, 48, 18, 60},  {"endless", 52, 48, 18, 60},     {"arcade", 55, 50, 18, 60},
      {"real_husband", 52, 48, 30, 60}, {"up_to_you", 45, 48, 35, 60},   {"challenge", 52, 30, 18, 35},
      {"sandbox", 75, 80, 8, 85},       {"play_as_wife", 65, 55, 18, 60}, {"no_such_mode", 52, 48, 18, 60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    // Dirty the run first so the reset has something to clear.
    DemandDeck& d = deck();
    d.day = 40;
    d.run_over = true;
    d.care_streak = 9;
    d.hunger = 90;
    // The reset puts this at 4, not 0, so it is one of the counters that do not start from
    // nothing.
    d.turns_since_business_pitch = 0;
    d.exes.push_back(ExRecord{});
    d.business = Business{};
    d.last_card.id = "food_ask";
    int announced = 0;
    // Disconnects at the end of each pass. That is needed because the callback holds a reference
    // to announced, which lives only that long, while the deck is used again by the next mode.
    ScopedConnection conn(d.meters_changed.connect([&] { ++announced; }));

    start(c.mode);

    EXPECT_EQ(d.love, c.love);
    EXPECT_EQ(d.cash, c.cash);
    EXPECT_EQ(d.chaos, c.chaos);
    EXPECT_EQ(d.buffalo, c.buffalo);
    EXPECT_EQ(d.day, 1);
    EXPECT_GE(d.month, 1);
    EXPECT_LE(d.month, 12);
    EXPECT_GE(d.age, 40);
    EXPECT_LE(d.age, 80);
    // For the ages allowed here the lower bound comes to 86: even at 80 the other term gives only
    // 85. The lifespan test below pins the exact values.
    EXPECT_GE(d.lifespan, std::max(86, d.age + 5));
    EXPECT_LE(d.lifespan, 105);
    EXPECT_EQ(d.wife_age, 18);
    EXPECT_FALSE(d.run_over);
    EXPECT_EQ(d.care_streak, 0);
    EXPECT_EQ(d.hunger, 35);
    EXPECT_EQ(d.turns_since_business_pitch, 4);
    EXPECT_EQ(d.turns_since_mg, 0);
    EXPECT_TRUE(d.loop_opener_pending);
    EXPECT_TRUE(d.exes.empty());
    EXPECT_FALSE(d.business);
    EXPECT_TRUE(d.last_card.empty());
    EXPECT_EQ(d.buffalo_truth, -1);
    EXPECT_EQ(d.peak_stage, "tending");
    EXPECT_TRUE(d.endless);
    EXPECT_GE(announced, 1);

    // The starter partner.
    EXPECT_TRUE(DemandDeck::is_cast(d.wife_cast));
    EXPECT_TRUE(DemandDeck::is_deal(d.wife_deal));
    // The lines below read through the profile, so the test stops here if there is none.
    ASSERT_TRUE(d.wife_profile);
    EXPECT_FALSE(d.wife_profile->sob_id.empty());
    EXPECT_FALSE(d.solo);
    EXPECT_FALSE(d.between_women);
    EXPECT_TRUE(has_souvenir(gs(), "sob_" + d.wife_profile->sob_id));
    EXPECT_TRUE(has_souvenir(gs(), "deal_" + d.wife_deal));
    // In this mode the partner is a husband, so the name comes from another table and the women's
    // pool must not be used.
    if (c.mode == "play_as_wife") {
      EXPECT_NE(std::find(DemandDeck::HUSBAND_NAMES.begin(), DemandDeck::HUSBAND_NAMES.end(), d.wife_name),
                DemandDeck::HUSBAND_NAMES.end());
      EXPECT_TRUE(d.sponsors.empty());
    } else {
      EXPECT_TRUE(in_pool(d.wife_name));
      EXPECT_LE(d.sponsors.size(), 1u);
    }
  }
}

// The lifespan is the larger of age plus a and b. At 80 with a = 22 and b = 86 that is 102; at 80
// with a = 8 and b = 98 the sum is only 88, so 98 wins.
TEST_F(DeckTest, LifespanFollowsTheAgeAndBothDraws) {
  struct Case {
    int age, a, b, lifespan;
  };
  // month, age, then a = 8..22 and b = 86..98.
  const std::vector<Case> cases = {{40, 8, 86, 86}, {40, 22, 98, 98}, {80, 22, 86, 102}, {80, 8, 98, 98},
                                   {75, 22, 90, 97}};
  for (const auto& c : cases) {
    gs().reset_new_game("main_story");
    // Loaded just before reset_run(), whose first draws must be month, age, a and b in this order.
    // A new draw placed ahead of them in the reset would shift the values and break the test.
    rng().script_ints({6, c.age, c.a, c.b});
    deck().reset_run();
    EXPECT_EQ(deck().age, c.age);
    EXPECT_EQ(deck().lifespan, c.lifespan) << "age " << c.age;
  }
}

TEST_F(DeckTest, FirstStarterAvoidsTheProgramStartPartner) {
  // At program start the partner is "Nong Ploy" with the look "ploy": the
  // starter can be neither her name, nor a name inside it, nor her look.
  for (int run = 0; run < 20; ++run) {
    // New services for each run, because only the first reset still sees the partner of the
    // program start. The seeds differ but are fixed, so a failure can be repeated.
    test::TestServices fresh(1000 + run);
    DemandDeck& d = fresh->get<DemandDeck>();
    d.reset_run();
    EXPECT_NE(d.wife_name, "Nong Ploy");
    EXPECT_NE(d.wife_name, "Ploy");
    EXPECT_NE(d.wife_cast, "ploy");
  }
}

TEST_F(DeckTest, AboutHalfTheRunsStartWithOneSponsorButNeverAsTheWife) {
  int with_sponsor = 0;
  const int runs = 2000;
  for (int k = 0; k < runs; ++k) {
    start();
    with_sponsor += deck().sponsors.size() == 1;
  }
  // About 1100 of the 2000 runs, give or take 80.
  EXPECT_NEAR(with_sponsor / double(runs), 0.55, 0.04);
  for (int k = 0; k < 200; ++k) {
    start("play_as_wife");
    ASSERT_TRUE(deck().sponsors.empty());
  }
}

TEST_F(DeckTest, ASponsorJoiningEntersTheGikListAndTheRecord) {
  start("play_as_wife");  // no sponsor at the reset
  DemandDeck& d = deck();
  d.cash = 50;
  // Kept as a copy, so the changes to the roster further down do not touch it.
  const SponsorRecord s = d._add_sponsor(true);
  ASSERT_EQ(d.sponsors.size(), 1u);
  EXPECT_EQ(d.sponsors[0], s);
  EXPECT_NE(std::find(DemandDeck::SPONSOR_NAMES.begin(), DemandDeck::SPONSOR_NAMES.end(), s.name),
            DemandDeck::SPONSOR_NAMES.end());
  EXPECT_GE(s.affection, 40);
  EXPECT_LE(s.affection, 75);
  EXPECT_EQ(s.days, 0);
  EXPECT_EQ(s.sex, "m");
  // A rich sponsor brings 8 cash and any other 4, so the meter ends at 58 or 54.
  EXPECT_EQ(d.cash, 50 + (s.rich ? 8 : 4));
  const auto& giks = svc().get<GikManager>().giks();
  ASSERT_EQ(giks.size(), 1u);
  EXPECT_EQ(giks.back().name, s.name);
  EXPECT_EQ(giks.back().rich, s.rich);
  EXPECT_TRUE(gs().has_flag("has_sponsors"));
  EXPECT_TRUE(has_souvenir(gs(), "sponsor_roster"));

  // The roster holds six; a seventh pushes out the oldest.
  for (int k = 0; k < 6; ++k) d._add_sponsor(false);
  EXPECT_EQ(d.sponsors.size(), 6u);
  // Seven were added in all, so the first is gone and the front of the list is the second one to
  // join.
  const std::string second_oldest = d.sponsors[0].name;
  // A rfind() from position 0 that returns 0 means the line starts with this name: the names are
  // listed oldest first.
  EXPECT_EQ(d._sponsor_names_line().rfind(second_oldest, 0), 0u);

  while (!d.sponsors.empty()) ASSERT_TRUE(d._remove_random_sponsor());
  // With an empty roster the call removes nothing and reports false. The flag has gone with the
  // last sponsor.
  EXPECT_FALSE(d._remove_random_sponsor());
  EXPECT_FALSE(gs().has_flag("has_sponsors"));
  EXPECT_EQ(d._sponsor_names_line(), "");
}

// Needs no fixture since the rule is a static function of the name. The last two rows cover the
// edges: an empty name gives "ploy", and capitals and outer spaces are ignored.
TEST(DeckCastRule, MatchesEveryNameOfTheTables) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Nong Ploy", "ploy"}, {"Ploy", "ploy"},      {"Mint", "mint"},        {"Fern", "fern"},
      {"Namwan", "namwan"},  {"Fa", "fa"},          {"May", "may"},          {"Beam", "namwan"},
      {"Pim", "may"},        {"Joy", "may"},        {"Bam", "fern"},         {"Nong Boom", "fa"},
      {"Hia Beer", "namwan"}, {"P’Golf", "namwan"}, {"Nong Bass", "mint"},   {"P’Dan", "mint"},
      {"Khun Art", "mint"},  {"Tom", "ploy"},       {"", "ploy"},            {"  NONG MINT  ", "mint"},
  };
  for (const auto& [name, cast] : cases) EXPECT_EQ(DemandDeck::_cast_for_name(name), cast) << name;
}

TEST_F(DeckTest, GeneratedWomenStayInTheirRangesAndAvoidThePartner) {
  start();
  DemandDeck& d = deck();
  // Fixes the partner so that the look to avoid is known. ASSERT is used in the loop so that a
  // broken range stops at the first woman instead of reporting thousands.
  d.wife_name = "Nong Ploy";
  d.wife_cast = "ploy";
  for (int k = 0; k < 3000; ++k) {
    const WomanRecord w = d._make_woman();
    ASSERT_TRUE(in_pool(w.name));
    ASSERT_NE(w.cast, "ploy");
    ASSERT_GE(w.need, 36);
    ASSERT_LE(w.need, 92);
    ASSERT_GE(w.drama, 29);
    ASSERT_LE(w.drama, 83);
    ASSERT_GE(w.gold, 34);
    ASSERT_LE(w.gold, 87);
    ASSERT_GE(w.loyalty, 42);
    ASSERT_LE(w.loyalty, 96);
    ASSERT_GE(w.affection, 40);
    ASSERT_LE(w.affection, 78);
    ASSERT_GE(w.sob_rating, 1);
    ASSERT_LE(w.sob_rating, 5);
    ASSERT_EQ(w.deal_en, DemandDeck::deal_label_en(w.deal));
  }
  // Excluded names stay out; an excluded cast too, even with no partner.
  d.solo = true;
  for (int k = 0; k < 500; ++k) {
    // With no partner left to avoid, only the arguments can keep these names and this look out.
    const WomanRecord w = d._make_woman({"Mint", "Fern"}, "may");
    ASSERT_NE(w.name, "Mint");
    ASSERT_NE(w.name, "Fern");
    ASSERT_NE(w.cast, "may");
  }
}

TEST_F(DeckTest, DealRollAndLabels) {
  int counts[3] = {0, 0, 0};
  for (int k = 0; k < 20000; ++k) {
    const std::string deal = deck()._roll_deal();
    // The last bucket takes everything that is neither short nor medium, so the three shares
    // always add up to 1.
    counts[deal == "short" ? 0 : deal == "medium" ? 1 : 2]++;
  }
  EXPECT_NEAR(counts[0] / 20000.0, 0.42, 0.015);
  EXPECT_NEAR(counts[1] / 20000.0, 0.36, 0.015);
  EXPECT_NEAR(counts[2] / 20000.0, 0.22, 0.015);
  EXPECT_EQ(DemandDeck::deal_label_en("long"), "LONG TIME");
  EXPECT_EQ(DemandDeck::deal_label_th("short"), "ช็อตไทม์");
  // An unknown deal reads as medium, the same fallback used when a woman is installed with one.
  EXPECT_EQ(DemandDeck::deal_label_en("forever"), "MEDIUM TIME");
  deck().wife_deal = "short";
  EXPECT_EQ(deck().deal_tempo_note_en(), "SHORT TIME: cash burns fast · love soft · bar / tip asks spike · easy exit");
}

// An unknown look is replaced by the one the name rule gives, "may" for Joy, and an unknown deal
// by medium. Affection becomes love within 28 to 78, so 99 gives 78 and 5 gives 28.
TEST_F(DeckTest, InstallingAWomanRepairsHerRecord) {
  start();
  DemandDeck& d = deck();
  WomanRecord w;
  w.name = "Joy";
  w.cast = "zebra";
  w.deal = "forever";
  w.affection = 99;
  d.love = 10;
  d.solo = true;
  d.beach_bum = true;
  // The flag exists on the deck and on the game state; both must be cleared when a partner
  // arrives.
  gs().beach_bum = true;
  d._apply_woman_as_primary(w);
  EXPECT_EQ(d.wife_name, "Joy");
  EXPECT_EQ(d.wife_cast, "may");
  EXPECT_EQ(d.wife_deal, "medium");
  EXPECT_EQ(d.love, 78);
  EXPECT_FALSE(d.solo);
  EXPECT_FALSE(d.beach_bum);
  EXPECT_FALSE(gs().beach_bum);
  EXPECT_TRUE(has_souvenir(gs(), "sob_story"));
  w.affection = 5;
  d._apply_woman_as_primary(w);
  EXPECT_EQ(d.love, 28);
  d._apply_woman_as_primary(w, false);
  EXPECT_EQ(d.love, 28);
}

// Plumpness is the age band's base plus what was fed, up to 100. Beauty loses about a third of the
// fed amount, down to 5. At 18, feeding 27 gives 35 and stays in bloom, while 30 gives 38 and
// moves to softening, though beauty still counts from bloom's 96. At 40, a total of 79 is
// softening and 80 is already auntie.
TEST_F(DeckTest, LookBandsFollowAgeAndFeeding) {
  struct Case {
    int age, plump_fed;
    std::string id, en;
    int beauty, plump;
  };
  const std::vector<Case> cases = {
      {18, 0, "bloom", "Bloom", 96, 8},
      {27, 0, "bloom", "Bloom", 96, 8},
      {28, 0, "peak", "Peak", 88, 18},
      {36, 0, "softening", "Softening", 68, 38},
      {44, 0, "auntie", "Auntie era", 45, 58},
      {52, 0, "buffalo_auntie", "Buffalo-auntie", 26, 74},
      {62, 0, "elder", "Village elder", 12, 88},
      {18, 27, "bloom", "Bloom", 87, 35},
      {18, 30, "softening", "Softening (fed)", 86, 38},
      {18, 60, "softening", "Softening (fed)", 75, 68},
      {40, 41, "softening", "Softening", 54, 79},
      {40, 42, "auntie", "Auntie (rice era)", 54, 80},
      {46, 60, "auntie", "Auntie era", 24, 100},
      {70, 60, "elder", "Village elder", 5, 100},
  };
  for (const auto& c : cases) {
    deck().wife_age = c.age;
    deck().feed_plump = c.plump_fed;
    deck().hunger = 44;
    const WifeLook l = deck().wife_look();
    EXPECT_EQ(l.id, c.id) << c.age << "/" << c.plump_fed;
    EXPECT_EQ(l.en, c.en) << c.age << "/" << c.plump_fed;
    EXPECT_EQ(l.beauty, c.beauty) << c.age << "/" << c.plump_fed;
    EXPECT_EQ(l.plump, c.plump) << c.age << "/" << c.plump_fed;
    EXPECT_EQ(l.age, c.age);
    EXPECT_EQ(l.hunger, 44);
    EXPECT_EQ(l.feed_plump, c.plump_fed);
  }
}

// The rows sit on both sides of each limit. The two top stages are decided before chaos is looked
// at, since 100 chaos does not stop "legendary" or "thriving". Below them, 65 chaos rules out
// "bonded", and 70 chaos or love under 35 means "wilting".
TEST_F(DeckTest, GrowthStagesAndRanks) {
  struct Case {
    int streak, love, chaos, buffalo, day;
    std::string id;
  };
  const std::vector<Case> cases = {
      {25, 85, 10, 75, 29, "thriving"},  {25, 85, 10, 75, 30, "legendary"}, {20, 80, 100, 70, 30, "legendary"},
      {10, 70, 100, 55, 1, "thriving"},  {9, 70, 10, 55, 1, "bonded"},      {6, 90, 65, 50, 1, "tending"},
      {6, 90, 64, 50, 1, "bonded"},      {4, 50, 10, 50, 1, "tending"},     {0, 35, 69, 50, 1, "tending"},
      {0, 34, 0, 50, 1, "wilting"},      {0, 90, 70, 50, 1, "wilting"},
  };
  for (const auto& c : cases) {
    DemandDeck& d = deck();
    d.care_streak = c.streak;
    d.love = c.love;
    d.chaos = c.chaos;
    d.buffalo = c.buffalo;
    d.day = c.day;
    EXPECT_EQ(d.growth_stage().id, c.id) << c.streak << " " << c.love << " " << c.chaos;
  }
  const std::vector<std::pair<std::string, int>> ranks = {
      {"wilting", 0}, {"tending", 1}, {"bonded", 2}, {"thriving", 3}, {"legendary", 4}, {"royal", 0}, {"", 0}};
  // Unknown and empty ids rank 0, the same as "wilting".
  for (const auto& [id, rank] : ranks) EXPECT_EQ(DemandDeck::_stage_rank(id), rank) << id;
}

// Four turns make a year: day 1 has 4 to go, day 4 has 1, and day 5 starts again at 4. The season
// depends on the month alone.
TEST_F(DeckTest, SnapshotCarriesSeasonsTurnsToTheYearAndCopies) {
  struct Case {
    int day, month, turns;
    std::string season_en, season_th;
  };
  const std::vector<Case> cases = {{1, 1, 4, "Cool", "หนาว"},        {2, 3, 3, "Cool", "หนาว"},
                                   {3, 4, 2, "Hot", "ร้อน"},         {4, 7, 1, "Rainy", "ฝน"},
                                   {5, 10, 4, "Late rains", "ปลายฝน"}, {8, 12, 1, "Late rains", "ปลายฝน"}};
  for (const auto& c : cases) {
    deck().day = c.day;
    deck().month = c.month;
    const DeckMeters m = deck().meters();
    EXPECT_EQ(m.turns_to_year, c.turns) << c.day;
    EXPECT_EQ(m.season_en, c.season_en) << c.month;
    EXPECT_EQ(m.season_th, c.season_th) << c.month;
  }
  start();
  DemandDeck& d = deck();
  d.age = 99;
  d.lifespan = 95;
  d.exes.push_back(test::make_ex("Fern", "fern", 30, 50, 3));
  DeckMeters m = d.meters();
  // The lifespan is already passed by four years, but the snapshot stops at 0 instead of going
  // negative.
  EXPECT_EQ(m.years_left, 0);
  EXPECT_EQ(m.ex_count, 1);
  EXPECT_EQ(m.sponsor_count, static_cast<int>(d.sponsors.size()));
  EXPECT_EQ(m.deal_en, DemandDeck::deal_label_en(d.wife_deal));
  EXPECT_EQ(m.sob_rating, d.wife_profile->sob_rating);
  // Changing the snapshot must not reach the deck, so its lists have to be copies.
  m.exes[0].name = "changed";
  EXPECT_EQ(d.exes[0].name, "Fern");
  // Pins the number of keys in the JSON form; adding or removing one means changing this number
  // too.
  EXPECT_EQ(to_json(m).size(), 56u);
}
