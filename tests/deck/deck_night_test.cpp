// The night, the calendar and ageing, milestones, the emergency float and
// the ending rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "DeckFixture.hpp"
#include "autoload/StoryThreads.hpp"

using namespace zt;
using zt::test::DeckTest;

namespace {

bool has_souvenir(GameState& g, const std::string& id) {
  return std::find(g.gallery_unlocks.begin(), g.gallery_unlocks.end(), id) != g.gallery_unlocks.end();
}

// Counts over the whole log, so a single total says little. EndingRules takes it before and after
// check_ending() and compares the difference, which leaves lines written earlier out of the
// result.
int reigns_lines(GameState& g) {
  return static_cast<int>(
      std::count_if(g.log_entries.begin(), g.log_entries.end(), [](const LogEntry& e) { return e.kind == "reigns"; }));
}

}  // namespace

class NightTest : public DeckTest {
protected:
  // Starts a fresh run and pins the meters away from 0 and 100, so a test changes just what it is
  // about. Tests call it again midway and go on using the DemandDeck reference they took before,
  // so start() has to keep the same deck object. Age, lifespan, day and hunger stay as start()
  // leaves them.
  void calm_run() {
    start();
    DemandDeck& d = deck();
    d.sponsors.clear();
    d.love = 50;
    d.cash = 50;
    d.chaos = 20;
    d.buffalo = 60;
    d.wife_deal = "medium";
  }
  // Raises the turn counter and runs the night, as an answer does.
  bool night(bool tended = false) {
    // The counter goes up first because the tick judges birthdays and anniversaries by the turn
    // just reached. The returned flag is true on a night when the husband ages.
    deck().day += 1;
    return deck()._overnight_tick(tended);
  }
};

TEST_F(NightTest, CalendarAndTheYearsPass) {
  calm_run();
  DemandDeck& d = deck();
  d.month = 11;
  const int age0 = d.age;
  std::vector<int> aged_on;
  // Twelve nights carry the counter from 1 to 13. A birthday falls on each fourth turn after the
  // first, so 5, 9 and 13 are collected and the age rises by three.
  for (int k = 0; k < 12; ++k)
    if (night()) aged_on.push_back(d.day);
  EXPECT_EQ(aged_on, (std::vector<int>{5, 9, 13}));
  EXPECT_EQ(d.age, age0 + 3);
  EXPECT_EQ(d.wife_age, 21);
  EXPECT_EQ(d.month, 11);  // twelve seasons are three years
  d.month = 11;
  night();
  // A night is a season of three months: 11 + 3 = 14, which wraps past December to 2.
  EXPECT_EQ(d.month, 2);
  EXPECT_EQ(d.day, 14);
}

// Each row takes a path on which the night moves a few meters and then stops. The countdowns,
// hunger and the sponsors must come out exactly as they went in.
TEST_F(NightTest, OnTheBeachSingleOrAloneOnlyTheBasicsMove) {
  struct Case {
    std::string what;
    std::function<void(DemandDeck&)> setup;
    std::function<void(DemandDeck&)> check;
  };
  const std::vector<Case> cases = {
      {"on the beach", [](auto& d) { d.beach_bum = true; d.solo = true; d.cash = 2; },
       [](auto& d) {
         EXPECT_EQ(d.love, 0);
         // The wallet is lifted from 2 to 5. In the next case 50 stays 50, so being single brings
         // no income by itself.
         EXPECT_EQ(d.cash, 5);
         EXPECT_EQ(d.chaos, 39);
         EXPECT_EQ(d.buffalo, 60);
       }},
      {"single", [](auto& d) { d.solo = true; d.between_women = true; },
       [](auto& d) {
         EXPECT_EQ(d.love, 0);
         EXPECT_EQ(d.cash, 50);
         EXPECT_EQ(d.chaos, 39);
       }},
      {"she is away", [](auto& d) { d.wife_away = true; },
       [](auto& d) {
         EXPECT_EQ(d.love, 50);
         EXPECT_EQ(d.cash, 50);
         // From the shared start of 40, chaos rises by 2 while she is away, where the two cases
         // above lose 1. Buffalo gains 2 on the 60 from calm_run(), and love stays put instead of
         // dropping to 0.
         EXPECT_EQ(d.chaos, 42);
         EXPECT_EQ(d.buffalo, 62);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    calm_run();
    DemandDeck& d = deck();
    d.chaos = 40;
    // None of these counters starts at zero, so a step that wrongly ran would show: a ban of 3
    // would become 2, and a turn count of 9 would become 10.
    d.hunger = 50;
    d.feeds_this_season = 2;
    d.gold_ban_left = 3;
    d.buffalo_boss_cooldown = 2;
    d.sponsor_float_left = 2;
    d.turns_since_mg = 1;
    d.turns_since_business_pitch = 9;
    d.chaos_strikes = 1;
    d._add_sponsor(false);
    // Set again after _add_sponsor(), so that whatever joining does to the wallet cannot reach the
    // cash checks.
    d.cash = c.what == "on the beach" ? 2 : 50;
    c.setup(d);
    int announced = 0;
    // Connected after the setup, so just the night's own signal is counted. The connection is
    // declared after the counter and is therefore destroyed before it, at the end of each pass,
    // which keeps the captured reference valid.
    ScopedConnection conn(d.meters_changed.connect([&] { ++announced; }));
    night();
    c.check(d);
    EXPECT_EQ(d.hunger, 50);
    EXPECT_EQ(d.feeds_this_season, 2);
    EXPECT_EQ(d.gold_ban_left, 3);
    EXPECT_EQ(d.buffalo_boss_cooldown, 2);
    EXPECT_EQ(d.sponsor_float_left, 2);
    EXPECT_EQ(d.turns_since_mg, 1);
    EXPECT_EQ(d.turns_since_business_pitch, 9);
    EXPECT_EQ(d.chaos_strikes, 1);
    // The sponsor added above still has 0 days, which shows that the sponsor step was skipped as
    // well.
    EXPECT_EQ(d.sponsors.at(0).days, 0);
    EXPECT_FALSE(d.force_buffalo_boss);
    EXPECT_EQ(announced, 1);
  }
}

TEST_F(NightTest, AnOrdinaryNightCountsDown) {
  calm_run();
  DemandDeck& d = deck();
  // One feed is enough for the season to count as fed: the tick clears the feed counter for the
  // next season and leaves seasons_unfed at 0.
  d.feeds_this_season = 1;
  d.gold_ban_left = 2;
  d.buffalo_boss_cooldown = 1;
  d.sponsor_float_left = 1;
  d.cash = 10;
  d.turns_since_mg = 0;
  d.turns_since_business_pitch = 3;
  StoryThreads& threads = svc().get<StoryThreads>();
  // The thread goes with the float. With sponsor_float_left at 1 this night pays the last
  // instalment, and the thread must be gone once the counter reaches 0.
  threads.start("sponsor_float", "thread_sponsor_float", Json{{"relief", true}}, 5);
  night();
  EXPECT_EQ(d.feeds_this_season, 0);
  EXPECT_EQ(d.seasons_unfed, 0);
  EXPECT_EQ(d.gold_ban_left, 1);
  EXPECT_EQ(d.buffalo_boss_cooldown, 0);
  EXPECT_EQ(d.sponsor_float_left, 0);
  // A lower bound, as other steps of the night may move the wallet too. Starting from 10, the
  // float has to leave at least 6 more.
  EXPECT_GE(d.cash, 16);
  EXPECT_FALSE(threads.has_thread("sponsor_float"));
  EXPECT_EQ(d.turns_since_mg, 1);
  EXPECT_EQ(d.turns_since_business_pitch, 4);

  // Two unfed seasons: hunger climbs and love pays for it.
  calm_run();
  d.hunger = 60;
  // With one unfed season behind him and no feed in the new run, this night makes it two. Hunger
  // then climbs by 14 to 22 from 60.
  d.seasons_unfed = 1;
  d.love = 60;
  night(true);
  EXPECT_EQ(d.seasons_unfed, 2);
  EXPECT_GE(d.hunger, 74);
  EXPECT_LE(d.hunger, 82);
  // -3 and -2 for hunger, maybe -1 more for the love drift, at most +1 for care.
  EXPECT_GE(d.love, 53);
  EXPECT_LE(d.love, 56);
}

TEST_F(NightTest, ChaosStrikesCountOnlyNightsThatEndAtTheTop) {
  struct Case {
    int chaos;
    bool tended;
    int strikes_before, strikes_after;
  };
  // The first two rows add a strike at 100, whatever the count was. At 90 an untended night
  // neither adds nor clears one, and a tended night from 80 wipes the count.
  const std::vector<Case> cases = {{100, false, 0, 1}, {100, false, 1, 2}, {90, false, 1, 1}, {80, true, 1, 0}};
  for (const auto& c : cases) {
    calm_run();
    deck().chaos = c.chaos;
    deck().chaos_strikes = c.strikes_before;
    night(c.tended);
    EXPECT_EQ(deck().chaos_strikes, c.strikes_after) << c.chaos;
  }
}

TEST_F(NightTest, MilestonesFireOnceAndInOrder) {
  // A birthday at 60 on turn 365 takes the turn from the anniversary.
  calm_run();
  DemandDeck& d = deck();
  // The night makes this turn 365, which is both an anniversary and a birthday turn, since 365 = 4
  // × 91 + 1. The age goes from 59 to 60, and the wife's from 20 to 21, short of the look band
  // used further down.
  d.day = 364;
  d.age = 59;
  d.lifespan = 99;
  d.wife_age = 20;
  night();
  ASSERT_TRUE(d.just_had_birthday);
  // The argument is the stage held before the answer. Passing the present stage, as the later
  // calls with growth_stage().id do, rules out a climb and leaves the other milestones to be
  // tested alone.
  auto m = d._check_milestone("tending");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->id, "birthday_60");
  EXPECT_EQ(m->kind, "birthday");
  EXPECT_EQ(m->title, "HAPPY 60");
  // The years left are the lifespan less the new age: 99 - 60 = 39.
  EXPECT_NE(m->body.find("39 years"), std::string::npos);
  EXPECT_TRUE(has_souvenir(gs(), "birthday_60"));
  // The anniversary lost its turn for good: the next turn is 366.
  night();
  EXPECT_FALSE(d._check_milestone(d.growth_stage().id));
  EXPECT_FALSE(has_souvenir(gs(), "farm_day_365"));

  // A look band reached at a birthday comes before the birthday itself.
  calm_run();
  // Turn 9 is again a birthday turn. He turns 70 and she turns 36 on the same night, so two
  // milestones compete for one turn.
  d.day = 8;
  d.age = 69;
  d.wife_age = 35;
  night();
  m = d._check_milestone("tending");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->id, "look_softening");
  EXPECT_EQ(m->title, "SHE’S ENTERING: Softening");
  EXPECT_EQ(m->title_th, "เข้าสู่: เริ่มย้วย");
  // The birthday at 70 lost its turn: the next night is no birthday.
  night();
  EXPECT_FALSE(d._check_milestone(d.growth_stage().id));
  EXPECT_FALSE(has_souvenir(gs(), "birthday_70"));

  // A stage climb pays out and raises the peak; "tending" counts too.
  calm_run();
  // Turn 2 is neither a birthday turn nor an anniversary, and no night is run, so the climb from
  // wilting is the one thing to report. It pays 3 love and 3 buffalo and takes 4 chaos.
  d.day = 2;
  d.love = 40;
  d.chaos = 30;
  d.buffalo = 50;
  m = d._check_milestone("wilting");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->id, "stage_tending");
  EXPECT_EQ(m->stage.id, "tending");
  EXPECT_EQ(d.love, 43);
  EXPECT_EQ(d.buffalo, 53);
  EXPECT_EQ(d.chaos, 26);
  EXPECT_TRUE(has_souvenir(gs(), "farm_tending"));
  // Love alone is not what this sets up: the care streak is raised along with it so that the stage
  // reads bonded. The climb is then measured from "tending", the stage just reached.
  d.care_streak = 5;
  d.love = 60;
  m = d._check_milestone("tending");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->id, "stage_bonded");
  EXPECT_EQ(d.peak_stage, "bonded");

  // An anniversary.
  calm_run();
  d.day = 16;
  const int cash = d.cash, love = d.love;
  m = d._check_milestone(d.growth_stage().id);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->id, "day_16");
  EXPECT_EQ(m->title_th, "ตาที่ 16 — ยังไม่พัง");
  EXPECT_EQ(d.cash, cash + 5);
  EXPECT_EQ(d.love, love + 1);
  EXPECT_TRUE(has_souvenir(gs(), "farm_day_16"));
  // The turn is still 16, so this shows that the anniversary is remembered as given and is not
  // paid twice.
  EXPECT_FALSE(d._check_milestone(d.growth_stage().id));
}

TEST_F(NightTest, TheEmergencyFloat) {
  calm_run();
  DemandDeck& d = deck();
  // One float has already been used. Before turn 3 a second is still granted, taking the wallet
  // from 0 to 26 at the price of 2 chaos.
  d.day = 2;
  d.broke_floats = 1;
  d.cash = 0;
  d.chaos = 10;
  EXPECT_TRUE(d._grant_emergency_float());
  EXPECT_EQ(d.cash, 26);
  EXPECT_EQ(d.chaos, 12);
  EXPECT_EQ(d.broke_floats, 2);
  d.day = 3;
  d.cash = 0;
  EXPECT_FALSE(d._grant_emergency_float());
  EXPECT_EQ(d.cash, 0);
  // A night that starts with the wallet back at 40 forgives the spell.
  d.cash = 40;
  night();
  EXPECT_EQ(d.broke_floats, 0);
  // The turn is now 4, later than the refusal on turn 3. The float is granted all the same because
  // the count went back to 0, so the turn limit concerns a repeated float, not the first.
  d.cash = 0;
  EXPECT_TRUE(d._grant_emergency_float());
}

TEST_F(NightTest, EndingRules) {
  struct Case {
    std::string what;
    std::function<void(DemandDeck&, GameState&)> setup;
    // Random draws fed to check_ending() in order. The test requires that all of them are used.
    std::vector<double> draws;
    std::string ending;  // a hard ending, or empty
    std::string soft;
    std::function<void(DemandDeck&)> check;
  };
  auto none = [](DemandDeck&) {};
  // The rows also fix the order of the rules: old age wins over love 0, and love wins over an
  // empty wallet. Sudden death needs a birthday at 88 and a draw below 0.1, so 0.09 kills and 0.1
  // spares.
  const std::vector<Case> cases = {
      {"old age first", [](auto& d, auto&) { d.age = 90; d.lifespan = 90; d.love = 0; }, {}, "old_age", "", none},
      {"sudden death at 88", [](auto& d, auto&) { d.age = 88; d.lifespan = 95; d.just_had_birthday = true; }, {0.09},
       "old_age", "", none},
      {"sudden death spared", [](auto& d, auto&) { d.age = 88; d.lifespan = 95; d.just_had_birthday = true; }, {0.1},
       "", "", none},
      {"never at 87", [](auto& d, auto&) { d.age = 87; d.lifespan = 95; d.just_had_birthday = true; }, {}, "", "",
       none},
      {"caught", [](auto& d, auto&) { d.second = d._make_woman(); d.dual_pressure = 100; }, {}, "caught", "", none},
      {"no second, not caught", [](auto& d, auto&) { d.dual_pressure = 100; }, {}, "", "", none},
      {"love before cash", [](auto& d, auto&) { d.love = 0; d.cash = 0; }, {}, "love", "",
       [](auto& d) {
         // A fatal assertion inside a lambda leaves just the lambda. That is enough here, as it
         // keeps the two lines below from reading an empty record.
         ASSERT_TRUE(d.last_leave);
         EXPECT_EQ(d.last_leave->old_name, d.wife_name);
         EXPECT_EQ(d.last_leave->solo, true);
       }},
      {"love 0 on the beach", [](auto& d, auto&) { d.love = 0; d.beach_bum = true; d.solo = true; }, {}, "", "", none},
      {"empty wallet on the beach", [](auto& d, auto&) {
         // With two strikes behind him, chaos at 100 ends an ordinary run, as the monsoon row
         // shows. On the beach it ends nothing and is not lowered either, and the empty wallet is
         // refilled to 5.
         d.beach_bum = true;
         d.solo = true;
         d.cash = 0;
         d.chaos = 100;
         d.chaos_strikes = 2;
       },
       {}, "", "",
       [](auto& d) {
         EXPECT_EQ(d.cash, 5);
         EXPECT_EQ(d.chaos, 100);
       }},
      {"second float before turn 3", [](auto& d, auto&) { d.cash = 0; d.day = 2; d.broke_floats = 1; }, {}, "",
       "cash_float", [](auto& d) { EXPECT_EQ(d.cash, 26); }},
      {"refused float", [](auto& d, auto&) { d.cash = 0; d.day = 3; d.broke_floats = 1; }, {}, "", "beach_enter",
       [](auto& d) { EXPECT_EQ(d.cash, 0); }},
      {"first strike", [](auto& d, auto&) { d.chaos = 100; }, {}, "", "",
       [](auto& d) {
         // A strike that does not end the run takes chaos down by 8, from 100 to 92, which gives
         // the player room before the next one.
         EXPECT_EQ(d.chaos, 92);
         EXPECT_EQ(d.chaos_strikes, 1);
       }},
      {"monsoon", [](auto& d, auto&) { d.chaos = 100; d.chaos_strikes = 2; }, {}, "chaos", "", none},
      {"the crisis opens", [](auto& d, auto&) { d.buffalo = 0; d.buffalo_boss_cooldown = 5; }, {}, "", "",
       [](auto& d) {
         // The first time buffalo hits 0 the run goes on: it is lifted to 8 and the boss is
         // forced, even though the cooldown still stands at 5. A second 0 during the crisis ends
         // the run.
         EXPECT_EQ(d.buffalo, 8);
         EXPECT_TRUE(d.buffalo_boss_crisis);
         EXPECT_TRUE(d.force_buffalo_boss);
       }},
      {"the crisis was the last chance", [](auto& d, auto&) { d.buffalo = 0; d.buffalo_boss_crisis = true; }, {},
       "buffalo", "", none},
      {"no crisis as the wife", [](auto& d, auto& g) { d.buffalo = 0; g.play_as_wife = true; }, {}, "buffalo", "", none},
      {"no crisis on the beach", [](auto& d, auto&) { d.buffalo = 0; d.beach_bum = true; d.solo = true; }, {},
       "buffalo", "", none},
      {"a sandbox run never ends", [](auto& d, auto& g) { g.sandbox = true; d.love = 0; d.chaos = 100; d.cash = 0; }, {},
       "", "",
       [](auto& d) {
         // The meters stay where the setup put them, so a sandbox run gets neither the float nor
         // the relief of a strike.
         EXPECT_EQ(d.chaos, 100);
         EXPECT_EQ(d.cash, 0);
       }},
      {"an ended run stays ended", [](auto& d, auto&) { d.run_over = true; d.love = 0; }, {}, "", "", none},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    start();
    DemandDeck& d = deck();
    // None of these values triggers an ending by itself, so the outcome comes from the row's
    // setup, which is applied after them.
    d.love = 50;
    d.cash = 50;
    d.chaos = 20;
    d.buffalo = 50;
    d.age = 60;
    d.lifespan = 90;
    c.setup(d, gs());
    // Scripted last, so that draws made by start() or by _make_woman() in a setup cannot use up
    // the row's numbers.
    rng().script_floats(c.draws);
    const int lines = reigns_lines(gs());
    const EndingCheck e = d.check_ending();
    EXPECT_TRUE(rng().script_empty());
    if (c.ending.empty()) {
      EXPECT_FALSE(e.ending);
    } else {
      ASSERT_TRUE(e.ending);
      EXPECT_EQ(e.ending->id, c.ending);
      EXPECT_TRUE(d.run_over);
      EXPECT_EQ(e.ending->day, d.day);
      EXPECT_FALSE(e.ending->title.empty());
      EXPECT_FALSE(e.ending->body_th.empty());
      EXPECT_TRUE(has_souvenir(gs(), "reigns_" + c.ending));
      EXPECT_EQ(reigns_lines(gs()), lines + 1);
      // Asking again must give nothing, neither hard nor soft, because run_over is now set.
      // Callers may therefore check more than once without a second ending.
      EXPECT_TRUE(d.check_ending().none());
    }
    // Compared for every row, so a hard ending must also leave the soft one empty.
    EXPECT_EQ(e.soft, c.soft);
    c.check(d);
  }
}

TEST_F(NightTest, EndingTitlesFollowTheSeat) {
  struct Case {
    std::string mode;
    std::function<void(DemandDeck&)> setup;
    std::string title;
  };
  // Setting the age equal to the lifespan is enough, as the limit counts as reached and need not
  // be passed. The pairs for old age and love differ just in the mode, which alone changes the
  // title.
  const std::vector<Case> cases = {
      {"main_story", [](auto& d) { d.age = d.lifespan; }, "DIED OF OLD AGE"},
      {"play_as_wife", [](auto& d) { d.age = d.lifespan; }, "ZOVREK WARRANTY EXPIRED"},
      {"main_story", [](auto& d) { d.love = 0; }, "SHE LEFT FOR AUNTIE’S"},
      {"play_as_wife", [](auto& d) { d.love = 0; }, "YOU LEFT (NICELY)"},
      {"main_story", [](auto& d) { d.chaos = 100; d.chaos_strikes = 3; }, "MONSOON OVERLOAD"},
      {"main_story", [](auto& d) { d.buffalo = 0; d.buffalo_boss_crisis = true; }, "THE BUFFALO WAS NEVER REAL"},
  };
  for (const auto& c : cases) {
    start(c.mode);
    c.setup(deck());
    const EndingCheck e = deck().check_ending();
    ASSERT_TRUE(e.ending) << c.title;
    EXPECT_EQ(e.ending->title, c.title);
  }
  // The love ending names the other woman, or counts the sponsors.
  start();
  deck().love = 0;
  deck().second = deck()._make_woman();
  deck().second->name = "Bam";
  // The EndingCheck is a temporary that lives to the end of this full expression, so reading the
  // body through it is valid.
  EXPECT_NE(deck().check_ending().ending->body.find("Bam left a sticker"), std::string::npos);
}

// Measures the rates over 4000 nights. Each tolerance is more than four standard deviations wide:
// for the wire, sqrt(0.2 × 0.8 / 4000) is about 0.006 against 0.03, so chance alone should hardly
// fail it.
TEST_F(NightTest, SponsorsWireLeaveAndKnock) {
  calm_run();
  DemandDeck& d = deck();
  int wired = 0, left = 0, door = 0;
  const int nights = 4000;
  for (int k = 0; k < nights; ++k) {
    // Sponsor, events, wallet and turn are restored on each pass, so the nights are independent
    // trials. The tick is called directly, since night() would move the turn on to birthdays.
    d.sponsors.assign(1, SponsorRecord{"Captain", true, 50, 5, "m"});
    d.pending_sponsor_event.clear();
    d.last_sponsor_event.reset();
    d.cash = 50;
    d.day = 4;
    scripted_wants().night = [&] { d.cash = 50; };  // a known wallet before the sponsors
    d._overnight_tick(true);
    // The hook has set the wallet to 50 just before the sponsors' turn, so 56 or more means that a
    // wire came in.
    wired += d.cash >= 56;
    if (d.pending_sponsor_event == "left") {
      ++left;
      EXPECT_TRUE(d.sponsors.empty());
      ASSERT_TRUE(d.last_sponsor_event);
      EXPECT_EQ(*d.last_sponsor_event, (SponsorEvent{"left", "Captain", true}));
    } else if (d.pending_sponsor_event == "door") {
      ++door;
      EXPECT_EQ(d.sponsors.at(0).days, 6);
    }
  }
  EXPECT_NEAR(wired / double(nights), 0.2, 0.03);
  EXPECT_NEAR(left / double(nights), 0.14, 0.025);
  // The knock is rolled when nobody has left, so its rate is 0.11 of the remaining 0.86, about
  // 0.095.
  EXPECT_NEAR(door / double(nights), 0.86 * 0.11, 0.02);

  // A sponsor of one season cannot leave yet; a knock may still come.
  d.sponsors.assign(1, SponsorRecord{"Captain", false, 50, 0, "m"});
  for (int k = 0; k < 300; ++k) {
    d.pending_sponsor_event.clear();
    // The night adds a day, so without this reset he would soon have stayed long enough to leave.
    // At a chance of 0.14, surviving 300 nights by luck is practically impossible.
    d.sponsors[0].days = 0;
    d._overnight_tick(true);
    ASSERT_EQ(d.sponsors.size(), 1u);
  }
}

// The departure roll is made only when a sponsor has stayed two seasons;
// otherwise the knock at the door gets its own roll. The draws from the
// wire on are scripted from the husband's wants step, which comes first.
TEST_F(NightTest, SponsorDeparturesRollOnlyWhenOneCanLeave) {
  struct Case {
    std::string what;
    int sponsor_days;
    std::vector<double> draws;  // myth drift, wire, then leave and/or knock
    std::string pending;
    std::size_t roster;
  };
  // Leaving needs a draw under 0.14 and a knock one under 0.11. The two 0.9 draws decline the myth
  // drift and the wire. In the fourth row 0.05 would be low enough for a departure, but it is
  // spent on the knock.
  const std::vector<Case> cases = {
      {"a seasoned sponsor leaves", 5, {0.9, 0.9, 0.10}, "left", 0},
      {"he stays, then a knock", 5, {0.9, 0.9, 0.5, 0.05}, "door", 1},
      {"he stays, nobody knocks", 5, {0.9, 0.9, 0.5, 0.5}, "", 1},
      {"a new sponsor cannot leave, a knock", 0, {0.9, 0.9, 0.05}, "door", 1},
      {"a new sponsor cannot leave, no knock", 0, {0.9, 0.9, 0.5}, "", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    calm_run();
    DemandDeck& d = deck();
    d.sponsors.assign(1, SponsorRecord{"Captain", false, 50, c.sponsor_days, "m"});
    d.pending_sponsor_event.clear();
    d.day = 4;
    scripted_wants().night = [&] {
      d.love = 40;  // no love drift roll, and the myth takes its plain roll
      rng().script_floats(c.draws);
    };
    d._overnight_tick(true);
    EXPECT_EQ(d.pending_sponsor_event, c.pending);
    EXPECT_EQ(d.sponsors.size(), c.roster);
    // A leftover number means that an expected roll was skipped, for example the knock after a
    // sponsor decided to stay.
    EXPECT_TRUE(rng().script_empty()) << "a roll too few was made";
  }
}

TEST_F(NightTest, TheSecondWomanStrainsTheHouse) {
  calm_run();
  DemandDeck& d = deck();
  WomanRecord w = d._make_woman();
  w.affection = 80;
  w.days = 0;
  d.second = w;
  d.dual_pressure = 10;
  d.chaos = 20;
  night(true);
  ASSERT_TRUE(d.has_second());
  EXPECT_EQ(d.second->days, 1);
  // The strain grows by 4 each night and by 12 more on a bad one: 10 becomes 14 or 26.
  EXPECT_TRUE(d.dual_pressure == 14 || d.dual_pressure == 26);
  EXPECT_GE(d.second->affection, 74);
  EXPECT_LE(d.second->affection, 84);

  // Once her affection is gone she leaves and the strain eases.
  bool dropped = false;
  // Her leaving is a matter of chance, so up to 50 nights are tried. Affection and strain are
  // reset each time, which makes the last night start from a known 30: 30 + 4 - 25 = 9, or 21 with
  // the extra 12.
  for (int k = 0; k < 50 && !dropped; ++k) {
    d.second->affection = 0;
    d.dual_pressure = 30;
    night(true);
    dropped = !d.second;
  }
  ASSERT_TRUE(dropped);
  // +4, perhaps +12 more, then -25 as she goes.
  EXPECT_TRUE(d.dual_pressure == 9 || d.dual_pressure == 21) << d.dual_pressure;
}
