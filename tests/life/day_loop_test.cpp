// The day tick: the night's recovery, the fifteen ticks in their order,
// the books on every seventh day, the day counter, the mode scores and the
// next want; the weekly books and the work pay.
#include <gtest/gtest.h>

#include <map>

#include "LifeTestSupport.hpp"
#include "autoload/DayLoop.hpp"
#include "autoload/EconomyManager.hpp"
#include "autoload/SecretBankManager.hpp"
#include "autoload/WifeWantManager.hpp"

namespace zt {
namespace {

// The place of each event kind in the night's order; "divorce" may come
// right after a discovery or in its own place.
int place(const std::string& kind) {
  // Only the order of the numbers matters. A kind may come several times in a night, because the
  // caller accepts equal places.
  static const std::map<std::string, int> order = {
      {"fart", 1},  {"buffalo", 2},  {"secret", 3},  {"secret_bank", 4}, {"gik", 5},      {"butterfly", 6},
      {"divorce", 7}, {"gold", 8},   {"gin_khao", 9}, {"gamble", 10},    {"saying", 11},  {"airport", 12},
      {"wife_trip", 13}, {"card", 14}, {"twist", 15}};
  auto it = order.find(kind);
  // An unlisted kind gives -1, which makes the caller's check for a place above 0 fail, so a new
  // kind of event must be added to the table.
  return it == order.end() ? -1 : it->second;
}

TEST(DayLoop, TheNightsEventsComeInTickOrder) {
  std::map<std::string, int> seen;
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    test::LifeRun t(seed);
    // Odd seeds play the story and even ones the sandbox, so the order is checked in both kinds of
    // run.
    t.gs.current_mode = seed % 2 ? "main_story" : "sandbox";
    t.gs.sandbox = seed % 2 == 0;
    // Drink, the butterfly, a filled secret account and high suspicion give the rarer ticks
    // something to report.
    t.gs.drunk = 60;
    t.gs.butterfly_active = true;
    t.get<SecretBankManager>().husband_balance = 5000;
    t.get<SecretBankManager>().husband_suspicion = 90;
    for (int n = 0; n < 120; ++n) {
      const int day = t.gs.day;
      if (n % 3 == 0) t.get<WifeWantManager>().ignore_want("refuse");
      const DayReport r = DayLoop::advance(*t.svc);
      EXPECT_EQ(r.day, day);
      EXPECT_EQ(t.gs.day, day + 1);
      int last = 0;
      for (std::size_t i = 0; i < r.events.size(); ++i) {
        const DayEvent& e = r.events[i];
        ASSERT_GT(place(e.kind), 0) << e.kind;
        ASSERT_TRUE(e.data.is_object() && !e.data.empty()) << e.kind;
        ++seen[e.kind];
        // A discovery in the secret bank can bring a divorce with it. That one counts as place 4,
        // because with its usual 7 a gik event at 5 later in the same night would look out of
        // order.
        const bool after_discovery = e.kind == "divorce" && i > 0 && r.events[i - 1].kind == "secret_bank";
        const int at = after_discovery ? 4 : place(e.kind);
        EXPECT_GE(at, last) << e.kind << " on day " << day;
        last = at;
        // The discovery carries the same divorce data inside it, so the two events must agree.
        if (after_discovery) EXPECT_EQ(r.events[i - 1].data["divorce"], e.data);
      }
    }
  }
  // A long enough run of nights meets most kinds of event.
  for (const char* kind : {"fart", "secret_bank", "butterfly", "gin_khao", "saying", "card"})
    EXPECT_GT(seen[kind], 0) << kind;
}

TEST(DayLoop, TheNightsRecovery) {
  struct Case {
    int drunk, energy, stress;
    int drunk_after, energy_after, stress_after;
  };
  // Drink falls by 16 from 100 but by 10 from 45, and stays at 0 when there is none. Energy gains
  // 6 at 89 but only 2 at 90. Stress falls by 4 from 16 and stays put at 15.
  for (const Case c : {Case{100, 89, 15, 84, 95, 15}, Case{0, 90, 16, 0, 92, 12}, Case{45, 20, 100, 35, 26, 96}}) {
    test::LifeRun t;
    t.gs.drunk = c.drunk;
    t.gs.energy = c.energy;
    t.gs.stress = c.stress;
    // The recovery is the night's first announcement of changed stats.
    bool first = true;
    // If nothing is announced these stay at -1, which no case expects, so the test can't pass by
    // silence.
    int drunk = -1, energy = -1, stress = -1;
    Listener l;
    t.gs.stats_changed.connect(l, [&] {
      // Later ticks of the same night change the stats again, so only the first announcement is
      // kept.
      if (!first) return;
      first = false;
      drunk = t.gs.drunk;
      energy = t.gs.energy;
      stress = t.gs.stress;
    });
    DayLoop::advance(*t.svc);
    EXPECT_EQ(drunk, c.drunk_after) << c.drunk;
    EXPECT_EQ(energy, c.energy_after) << c.energy;
    EXPECT_EQ(stress, c.stress_after) << c.stress;
  }
}

TEST(DayLoop, TheBooksComeAfterEverySeventhDay) {
  test::LifeRun t(3);
  t.gs.current_mode = "sandbox";
  t.gs.sandbox = true;
  std::vector<int> book_days;
  int rolled_day = 0;
  Listener l;
  t.get<WifeWantManager>().want_rolled.connect(l, [&](const Json& w) {
    const std::string id = js::s(w, "id");
    // The want's id ends in an underscore and the day it is for. An id without that number would
    // make std::stoi throw.
    rolled_day = std::stoi(id.substr(id.rfind('_') + 1));
  });
  for (int n = 1; n <= 22; ++n) {
    const DayReport r = DayLoop::advance(*t.svc);
    // The next want is rolled after the counter moves on, so it already bears the new day.
    EXPECT_EQ(rolled_day, r.day + 1);
    if (r.has_week) book_days.push_back(r.day);
  }
  EXPECT_EQ(book_days, (std::vector<int>{7, 14, 21}));
  EXPECT_EQ(t.gs.day, 23);

  // The sandbox's books with the starting income and bills.
  for (const auto& [day, net] : {std::pair{7, 4350}, std::pair{14, 4200}, std::pair{21, 4000}}) {
    test::LifeRun s;
    s.gs.sandbox = true;
    s.gs.day = day;
    s.gs.income = 5000;
    s.gs.expenses = 1000;
    const WeeklyBooks b = s.get<EconomyManager>().apply_week_economy();
    EXPECT_EQ(b.net, net) << day;
    EXPECT_EQ(s.gs.money, 5000 + net);
    EXPECT_EQ(b.wife_spend, 0);
    EXPECT_EQ(b.secret_skim, 0);
  }
}

TEST(DayLoop, TheModeScores) {
  test::LifeRun arcade;
  arcade.gs.current_mode = "arcade";
  arcade.gs.sandbox = true;
  arcade.gs.money = -250;
  arcade.gs.relationship = 40;
  arcade.gs.beach_bum = true;
  // The night may move the stats; the score reads them after the books.
  int money = 0, rel = 0;
  bool bum = false;
  Listener l;
  // The new day's signal is the point at which the stats are as the score sees them. Values read
  // before the night could differ from those.
  arcade.gs.day_advanced.connect(l, [&](int) {
    money = arcade.gs.money;
    rel = arcade.gs.relationship;
    bum = arcade.gs.beach_bum;
  });
  DayLoop::advance(*arcade.svc);
  // With the stats unmoved by the night this would be 10 - 2 + 40 + 25 = 73. Integer division
  // drops the fraction towards zero, so -250 counts as -2 and not -3.
  EXPECT_EQ(arcade.gs.arcade_score, 10 + money / 100 + rel + (bum ? 25 : 0));
  if (money == -250) EXPECT_EQ(money / 100, -2);

  test::LifeRun endless;
  endless.gs.current_mode = "endless";
  DayLoop::advance(*endless.svc);
  DayLoop::advance(*endless.svc);
  // Two nights count as two days survived, and the arcade score stays untouched in this mode.
  EXPECT_EQ(endless.gs.endless_days_survived, 2);
  EXPECT_EQ(endless.gs.arcade_score, 0);
}

TEST(WeeklyBooks, TheFirstWeeksFloorOutsideASandbox) {
  // With no income, the bills and at least 40 of wife chaos would lose 1340 or more. The floor
  // depends on the wallet: 2000 limits the loss to 700 and 500 limits it to 400.
  for (const auto& [money, net] : {std::pair{2000, -700}, std::pair{500, -400}}) {
    test::LifeRun t;
    t.gs.day = 7;
    t.gs.money = money;
    t.gs.income = 0;
    t.gs.expenses = 2000;  // bills of 1300 and some wife chaos: always below the floor
    const WeeklyBooks b = t.get<EconomyManager>().apply_week_economy();
    EXPECT_EQ(b.net, net);
    // The report keeps the full bills even when the floor applies, so the net can't be worked out
    // from the other fields here.
    EXPECT_EQ(b.spent, 1300);
    EXPECT_GE(b.wife_spend, 40);
    EXPECT_LE(b.wife_spend, 280);
    EXPECT_EQ(t.gs.log_entries[0].title, "WEEKLY BOOKS");
  }
  // Later weeks, as the wife, with an inheritance.
  test::LifeRun w;
  w.gs.day = 21;
  w.gs.play_as_wife = true;
  w.gs.set_flag("inheritance");
  w.rng.script_ints({700, 350});
  const WeeklyBooks b = w.get<EconomyManager>().apply_week_economy();
  // The first draw counts 1.35 times, 700 to 945, and the second is added whole, 1295 together.
  // From the third week the bills are charged in full, so the net is 3000 - 1000 - 1295 = 705.
  EXPECT_EQ(b.wife_spend, 945 + 350);
  EXPECT_EQ(b.net, 3000 - 1000 - b.wife_spend);
}

TEST(WeeklyBooks, TheBooksLine) {
  test::LifeRun t;
  t.gs.sandbox = true;
  t.gs.day = 7;
  t.gs.income = 5000;
  t.gs.expenses = 1000;
  t.get<EconomyManager>().apply_week_economy();
  // The line prints what was charged and not the set bills: 650 out of 1000 in the first week. The
  // sandbox's missing wife chaos still shows, as -0.
  EXPECT_EQ(t.gs.log_entries[0].body,
            "Week settled: +5000 income, -650 bills, -0 wife chaos = +4350฿ Soft-week shield active.");
  EXPECT_EQ(t.gs.log_entries[0].body_th,
            "สรุปสัปดาห์: รายได้ +5000 ค่าใช้จ่าย -650 ความวุ่นวายเมีย -0 = +4350฿ โล่สัปดาห์อ่อนโยนทำงาน");
}

TEST(WorkPay, ByTheRunAndTheDay) {
  struct Case {
    bool bum;
    int energy, day;
    const char* flag;
    std::vector<int> draws;
    int pay;
  };
  // The beach pays 55 % of one draw, drops the fraction (192.5 becomes 192) and never pays less
  // than 80. The flagged rows add a second draw before the factors apply: 1200 + 850 = 2050, times
  // 1.2 is 2460, times 1.15 is 2829. The last row has no factor at all and pays its 700 as drawn.
  const Case cases[] = {
      {true, 10, 9, "", {120}, 80},                    // 120 x 0.55 = 66, raised to 80
      {true, 10, 9, "", {350}, 192},                   // 350 x 0.55
      {false, 80, 3, "remote_work", {550, 350}, 1242},  // 900 x 1.2 = 1080, x 1.15 = 1242
      {false, 80, 3, "remote_work", {1200, 850}, 2829},
      {false, 30, 9, "inheritance", {1000, 300}, 975},  // 1300 x 0.75
      {false, 60, 6, "", {700}, 700},
  };
  for (const Case& c : cases) {
    test::LifeRun t;
    t.gs.beach_bum = c.bum;
    t.gs.energy = c.energy;
    t.gs.day = c.day;
    if (*c.flag) t.gs.set_flag(c.flag);
    t.rng.script_ints(c.draws);
    EXPECT_EQ(t.get<EconomyManager>().work_pay(), c.pay) << c.draws[0];
  }
}

}  // namespace
}  // namespace zt
