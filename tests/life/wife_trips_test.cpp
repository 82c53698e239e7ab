// The wife's trips: leaving, the quiet leaks, ghost updates, trip help and
// the homecoming in new jewellery.
#include <gtest/gtest.h>

#include "LifeTestSupport.hpp"
#include "autoload/GoldManager.hpp"
#include "autoload/WifeAbsenceManager.hpp"
#include "core/Format.hpp"

namespace zt {
namespace {

// Every test builds its own run, steers the dice with scripted draws, sets wallet or trip fields
// directly, then calls the trip manager and checks the returned payload against the shared game
// state. A run starts with 5000฿, relationship 60 and stress 20, which the expected totals build
// on. Day 10 lies past the first day she can leave.
struct Away : test::LifeRun {
  WifeAbsenceManager& w = get<WifeAbsenceManager>();
  Away() { gs.day = 10; }
};

TEST(WifeTrips, SheLeavesFromDayEightAfterTheCooldownAndNeverWhenPlayed) {
  struct Case {
    int day, cooldown;
    bool as_wife;
    double draw;
    bool leaves;
    int cooldown_after;
  };
  // 0.039 leaves and 0.04 does not, so the chance is 4 % with a strict comparison. A cooldown of 1
  // drops to 0 first and she may leave on that same tick; a cooldown of 2 only drops to 1. Played
  // as the wife, the cooldown does not even count down.
  for (const Case& c : {Case{7, 0, false, 0.0, false, 0}, Case{8, 0, false, 0.039, true, 0},
                        Case{8, 0, false, 0.04, false, 0}, Case{10, 1, false, 0.0, true, 0},
                        Case{10, 2, false, 0.0, false, 1}, Case{10, 2, true, 0.0, false, 2}}) {
    Away a;
    a.gs.day = c.day;
    a.w.cooldown_days = c.cooldown;
    a.gs.play_as_wife = c.as_wife;
    a.rng.script_floats({c.draw});
    const EventPayload r = a.w.tick_day();
    SCOPED_TRACE(c.day);
    EXPECT_EQ(r.id, c.leaves ? "wife_leaves" : "");
    EXPECT_EQ(a.w.is_away(), c.leaves);
    EXPECT_EQ(a.w.cooldown_days, c.cooldown_after);
  }
  // Calling the departure directly, past the daily roll, is refused too when the player is the
  // wife.
  Away a;
  a.gs.play_as_wife = true;
  EXPECT_TRUE(a.w.leave_for_trip().empty());
}

TEST(WifeTrips, TheOpeningSpendTheSkimAndTheTaxiKeepTheirLimits) {
  struct Case {
    int money;
    bool sandbox;
    int spend;  // the opening spend with the largest draws
  };
  // The spend is 18 % of the wallet, rounded down, and needs more than 800: 801 gives 144 and 1000
  // gives 180. For 20000 the share would be 3600, so the drawn 1400 limits it. The sandbox spends
  // nothing.
  for (const Case& c : {Case{800, false, 0}, Case{801, false, 144}, Case{1000, false, 180}, Case{20000, false, 1400},
                        Case{20000, true, 0}}) {
    Away a;
    a.gs.money = c.money;
    a.gs.sandbox = c.sandbox;
    // The 10 comes back as the trip's length, the 1400 bounds the spend, the 12 lifts stress from
    // 20 to 32 and the 2 lifts the relationship from 60 to 62.
    a.rng.script_ints({10, 0, 0, 1400, 12, 2});
    const EventPayload r = a.w.leave_for_trip();
    SCOPED_TRACE(c.money);
    EXPECT_EQ(r.spend, c.spend);
    EXPECT_EQ(a.gs.money, c.money - c.spend);
    EXPECT_GE(a.gs.money, std::min(c.money, 500));
    EXPECT_EQ(r.days, 10);
    EXPECT_EQ(r.excuse, "family");
    EXPECT_EQ(a.w.jewellery_id, "bracelet");
    EXPECT_EQ(a.gs.stress, 32);
    EXPECT_EQ(a.gs.relationship, 62);
    EXPECT_NE(r.body.find(strf("Opening mystery spend: %d฿.", c.spend)), std::string::npos);
  }
  // The skim: only above 1200, at most 12 % and 900, leaving 400.
  struct Skim {
    int money, taken;
  };
  for (const Skim& s : {Skim{1200, 0}, Skim{1300, 156}, Skim{100000, 900}}) {
    Away a;
    a.w.leave_for_trip();
    a.gs.money = s.money;
    // A fixed length keeps this first tick from being the last day, which would bring her home.
    a.w.return_after = 12;
    // Leaving has already booked its opening spend here, so the skim is checked as an addition to
    // that total.
    const int spent = a.w.mystery_spend;
    // With a wallet over the limit, 0.0 lets the skim happen and 0.99 keeps the ghost update away.
    a.rng.script_floats({0.0, 0.99});
    a.rng.script_ints({900});
    a.w.tick_day();
    EXPECT_EQ(a.gs.money, s.money - s.taken) << s.money;
    EXPECT_EQ(a.w.mystery_spend, spent + s.taken);
  }
  // The taxi home leaves at least 100 and needs more than 400.
  for (int money : {400, 401, 5000}) {
    Away a;
    a.w.leave_for_trip();
    a.gs.money = money;
    a.rng.script_ints({1200});
    a.w.come_back();
    // With 401 the drawn fare of 1200 is cut to 301 and 100 stays; with 5000 it is paid in full,
    // leaving 3800.
    EXPECT_EQ(a.gs.money, money <= 400 ? money : std::max(100, money - 1200)) << money;
  }
}

TEST(WifeTrips, TheTripEndsOnItsLastDayAndHelpMayShortenIt) {
  Away a;
  a.gs.money = 1000;  // no skims
  a.rng.script_ints({8});
  a.w.leave_for_trip();
  ASSERT_EQ(a.w.return_after, 8);
  for (int day = 1; day < 8; ++day) {
    // The ghost chance is 28 % with a strict comparison: odd days draw 0.27 and get an update,
    // even days draw 0.28 and get none. The wallet is too small for a skim, so this single draw is
    // the ghost's.
    a.rng.script_floats({day % 2 ? 0.27 : 0.28});
    const EventPayload r = a.w.tick_day();
    EXPECT_EQ(r.id, day % 2 ? "wife_ghost" : "") << day;
    if (!r.empty()) {
      EXPECT_EQ(r.days, day);
      EXPECT_EQ(r.left, 8 - day);
      EXPECT_EQ(r.body.rfind(strf("Day %d/8 away.", day), 0), 0u);
    }
  }
  a.rng.script_floats({0.0});  // no ghost on the last day
  EXPECT_EQ(a.w.tick_day().id, "wife_returns");
  EXPECT_FALSE(a.w.is_away());
  EXPECT_GE(a.w.cooldown_days, 18);
  EXPECT_LE(a.w.cooldown_days, 28);
  EXPECT_TRUE(a.w.excuse_id.empty());

  // Big help shortens by a day while more than three are left.
  Away h;
  h.gs.money = 50000;
  h.rng.script_ints({8});
  h.w.leave_for_trip();
  // Four of the eight days are left, the fewest from which help can still take one off.
  h.w.days_away = 4;
  h.rng.script_floats({0.39});
  h.w.send_help(2000);
  EXPECT_EQ(h.w.return_after, 7);
  h.rng.script_floats({0.0});
  h.w.send_help(2000);  // three left now: never shorter
  EXPECT_EQ(h.w.return_after, 7);
  h.w.send_help(1999);
  EXPECT_EQ(h.w.days_left(), 3);
}

TEST(WifeTrips, TripHelpPaysWhatTheWalletSparesAndCountsInTheReturn) {
  struct Case {
    int money;
    bool sandbox;
    int paid;
  };
  // Help leaves 100 in the wallet, so 1100 pays 1000 and 100 pays nothing. The sandbox counts the
  // full 3000 but takes none of it. The relationship gains 6 even when 0 was paid.
  for (const Case& c : {Case{100, false, 0}, Case{1100, false, 1000}, Case{50, true, 3000}, Case{9000, false, 3000}}) {
    Away a;
    a.w.leave_for_trip();
    a.gs.money = c.money;
    a.gs.sandbox = c.sandbox;
    a.gs.relationship = 50;
    a.rng.script_ints({6, 6});
    const EventPayload r = a.w.send_help(3000);
    SCOPED_TRACE(c.money);
    EXPECT_EQ(r.money, -c.paid);
    EXPECT_EQ(a.gs.money, c.sandbox ? c.money : c.money - c.paid);
    EXPECT_EQ(a.w.help_sent, c.paid);
    EXPECT_EQ(a.gs.relationship, 56);
    EXPECT_NE(r.body.find(strf("You sent %d฿", c.paid)), std::string::npos);
    // An empty wallet rules out a taxi fare, so the return only has to report the help.
    a.gs.money = 0;
    const EventPayload back = a.w.come_back();
    EXPECT_EQ(back.help, c.paid);
    EXPECT_NE(back.body.find(strf("(help you sent: %d฿)", c.paid)), std::string::npos);
  }
  Away home;
  const EventPayload r = home.w.send_help(500);
  EXPECT_TRUE(r.refused());
  EXPECT_EQ(r.title, "She’s Home");
  EXPECT_EQ(home.gs.money, 5000);
}

TEST(WifeTrips, TheHomecomingBringsJewelleryAndGoldRelief) {
  Away a;
  a.w.leave_for_trip();
  a.w.jewellery_id = "heavy_chain";
  a.w.days_away = 9;
  GoldManager& gold = a.get<GoldManager>();
  gold.days_without_gold = 12;
  gold.gold_hunger = 1;
  gold.gifts_given = 2;
  a.gs.relationship = 50;
  a.gs.money = 300;  // no taxi
  // The jewellery counts as a gold gift: hunger and the days without gold go to 0 and the gift
  // count rises from 2 to 3.
  const EventPayload r = a.w.come_back();
  EXPECT_EQ(r.jewellery, "heavy_chain");
  EXPECT_EQ(r.art, "baht4");
  EXPECT_EQ(r.suggested["art"], "baht4");
  EXPECT_EQ(r.days, 9);
  EXPECT_EQ(a.gs.relationship, 62);
  EXPECT_EQ(gold.days_without_gold, 0);
  EXPECT_EQ(gold.gold_hunger, 0);
  EXPECT_EQ(gold.gifts_given, 3);
  EXPECT_TRUE(a.gs.has_flag("wife_returned_plated"));
  // She is home by now, so a second homecoming does nothing.
  EXPECT_TRUE(a.w.come_back().empty());

  // The status line: empty at home; away, a loaded trip without an excuse
  // still names one.
  EXPECT_TRUE(a.w.status_line().en.empty());
  a.w.from_save(Json{{"wife_away", true}, {"days_away", 2}, {"return_after", 9}});
  const TripStatusLine line = a.w.status_line();
  EXPECT_EQ(line.en.rfind("WIFE AWAY · day 2/9 · ", 0), 0u);
  EXPECT_EQ(line.th.rfind("เมียไม่อยู่ · วัน 2/9 · ", 0), 0u);
  // Day 20 of a 9 day trip gives 0 days left, not -11.
  a.w.days_away = 20;
  EXPECT_EQ(a.w.days_left(), 0);
}

}  // namespace
}  // namespace zt
