// Care gestures, the status bands and outcome footer, and the coach.
#include <gtest/gtest.h>

#include <functional>

#include "LifeTestSupport.hpp"
#include "autoload/CareGestureManager.hpp"
#include "autoload/CoachGuide.hpp"
#include "autoload/DivorceManager.hpp"
#include "autoload/GinKhaoManager.hpp"
#include "autoload/GoldManager.hpp"
#include "autoload/LifeStatus.hpp"
#include "autoload/UpToYouManager.hpp"
#include "autoload/WifeAbsenceManager.hpp"
#include "autoload/WifeWantManager.hpp"
#include "core/Format.hpp"

namespace zt {
namespace {

// Checks the care gestures, the status bands with their footer, and the coach's score, band, goals
// and tips. The enumerators are row numbers in the gift table and must keep its order, because the
// tests queue them as the draw that picks the gift. A gift or a meal takes its whole-number draws
// and one roll for how it lands, then changes stats held by other managers, such as the rice asks
// and the gold hunger. The status and coach tests set those stats by hand and read the resulting
// texts and numbers.
enum { FLOWERS, BUBBLE_TEA, MANGO, TOPUP, SNACK, PERFUME, HANDBAG, SPA, HELMET, STICKERS, SEAFOOD, GOLD };

struct Caring : test::LifeRun {
  CareGestureManager& care = get<CareGestureManager>();
  Caring() { gs.day = 9; }
};

TEST(CareGestures, TheGiftsGainByHowTheyLand) {
  struct Case {
    int row;
    double roll;
    int gain;
    const char* tone;
  };
  // A low roll is bad, a middle one neutral and a high one good: 0.17 is still bad, 0.2 and 0.34
  // are neutral, 0.5 is good. The size of the gain or loss depends on the gift, so a good handbag
  // brings 9 where a good helmet brings 2.
  for (const Case c : {Case{HELMET, 0.5, 2, "good"}, Case{HELMET, 0.2, 1, "neutral"}, Case{HELMET, 0.1, -2, "bad"},
                       Case{HANDBAG, 0.5, 9, "good"}, Case{HANDBAG, 0.3, 7, "neutral"}, Case{HANDBAG, 0.0, -4, "bad"},
                       Case{FLOWERS, 0.17, -2, "bad"}, Case{TOPUP, 0.34, 4, "neutral"}}) {
    Caring t;
    // Rich enough that no gift in the cases is refused for its price.
    t.gs.money = 90000;
    t.rng.script_ints({c.row});
    t.rng.script_floats({c.roll});
    const CareGift& g = CareGestureManager::GIFTS()[static_cast<std::size_t>(c.row)];
    const Json a = t.care.bestow_random_gift();
    EXPECT_TRUE(js::b(a, "ok", false));
    EXPECT_EQ(js::s(a, "gift_id"), g.id);
    EXPECT_EQ(t.gs.relationship, 60 + c.gain) << g.id << " " << c.roll;
    EXPECT_EQ(js::s(a, "tone"), c.tone);
    // The reaction follows the sign of the gain, so a neutral landing still counts as a welcome
    // gift.
    EXPECT_EQ(js::s(a, "react"), c.gain > 0 ? "gold_gift" : "bad");
    EXPECT_EQ(t.gs.money, 90000 - g.cost);
    EXPECT_TRUE(t.gs.has_flag("bestowed_gift"));
  }
  // Under the curse every ordinary gift backfires.
  Caring u;
  u.gs.current_mode = "up_to_you";
  ASSERT_TRUE(u.get<UpToYouManager>().active());
  u.rng.script_ints({SPA});
  // A roll of 0.9 would land well on an ordinary day. Here the spa gift still takes 4 marriage,
  // from 60 to 56.
  u.rng.script_floats({0.9});
  u.care.bestow_random_gift();
  EXPECT_EQ(u.gs.relationship, 56);
  // A full success of a big gift cools her gold hunger.
  Caring h;
  h.get<GoldManager>().gold_hunger = 2;
  h.rng.script_ints({PERFUME});
  h.rng.script_floats({0.9});
  h.care.bestow_random_gift();
  EXPECT_EQ(h.get<GoldManager>().gold_hunger, 1);
}

TEST(CareGestures, SandboxFoodGoldAndRefusals) {
  Caring s;
  s.gs.sandbox = true;
  // Far less than the handbag costs: a sandbox run neither refuses the gift nor charges for it,
  // yet the text and the "cost" field still give the 3500.
  s.gs.money = 50;
  s.rng.script_ints({HANDBAG});
  const Json bag = s.care.bestow_random_gift();
  EXPECT_EQ(s.gs.money, 50);
  EXPECT_NE(js::s(bag, "body").find("(−3500฿"), std::string::npos);
  EXPECT_EQ(js::i(bag, "cost", 0), 3500);

  // Each food gift also counts as one rice ask. Flowers are the counter-example and leave the
  // meter at 0.
  for (int row : {BUBBLE_TEA, MANGO, SNACK, SEAFOOD, FLOWERS}) {
    Caring t;
    t.rng.script_ints({row});
    t.care.bestow_random_gift();
    EXPECT_EQ(t.get<GinKhaoManager>().asks_today, row == FLOWERS ? 0 : 1) << row;
  }

  // The gold gift is charged in a sandbox run too and sets no gift flag.
  Caring g;
  g.gs.sandbox = true;
  g.gs.money = 90000;
  g.rng.script_ints({GOLD});
  const Json gold = g.care.bestow_random_gift();
  EXPECT_EQ(js::s(gold, "id"), "gold_surprise");
  EXPECT_LT(g.gs.money, 90000);
  EXPECT_FALSE(g.gs.has_flag("bestowed_gift"));
  // Refused gold falls back to a cheap gift.
  Caring f;
  f.gs.money = 200;
  // The first draw picks the gold, which 200 can't pay for, and the second picks the cheap gift
  // given in its place.
  f.rng.script_ints({GOLD, FLOWERS});
  EXPECT_EQ(js::s(f.care.bestow_random_gift(), "gift_id"), "flowers");

  // A refusal changes nothing, not even the log.
  Caring r;
  r.gs.money = 100;
  // A copy of the entries and not just their number, so an entry changed in place would be noticed
  // too.
  const auto log = r.gs.log_entries;
  r.rng.script_ints({PERFUME});
  const Json no = r.care.bestow_random_gift();
  EXPECT_FALSE(js::b(no, "ok", true));
  EXPECT_EQ(js::s(no, "id"), "gift_broke");
  // The draw picks the meal, and 100 does not cover it.
  r.rng.script_ints({4});
  EXPECT_EQ(js::s(r.care.feed_without_permission(), "id"), "feed_broke");
  EXPECT_EQ(r.gs.money, 100);
  EXPECT_EQ(r.gs.relationship, 60);
  EXPECT_EQ(r.gs.log_entries, log);
}

TEST(CareGestures, FeedingHerUnasked) {
  // At 3 asks the feed ends at 5 with the full meter's bonus; at 4 at 6 without.
  for (const int asks : {3, 4}) {
    Caring t;
    auto& rice = t.get<GinKhaoManager>();
    for (int i = 0; i < asks; ++i) rice.ask_eaten();
    // Read after the setup asks, because those add marriage themselves.
    const int rel = t.gs.relationship;
    t.rng.script_ints({0, 2, 1, 0});  // the meal, its marriage and stress, then the verdict's bonus
    t.rng.script_floats({0.3});      // neutral
    const Json a = t.care.feed_without_permission();
    // One feeding moves the meter by two: the meal's own ask and an ordinary one.
    EXPECT_EQ(rice.asks_today, asks + 2);
    EXPECT_EQ(js::s(a, "tone"), "neutral");
    EXPECT_EQ(js::s(a, "react"), "food_ask");
    EXPECT_NE(js::s(a, "body").find(strf("Meter %d/5.", asks + 2)), std::string::npos);
    // The meal's own ask adds no marriage; the ordinary one does while the
    // meter is not past full.
    const int ask_gain = asks == 3 ? 1 + 4 : 0;
    EXPECT_EQ(t.gs.relationship, rel + 2 + ask_gain) << asks;
    EXPECT_TRUE(t.gs.has_flag("fed_without_permission"));
  }
  // Judged bad under the curse.
  Caring u;
  u.gs.current_mode = "up_to_you";
  // Close to the best possible roll, to show that the curse overrules it.
  u.rng.script_floats({0.99});
  EXPECT_EQ(js::s(u.care.feed_without_permission(), "react"), "food_spoil");
  // A remote feed counts no ask and, short of money, charges nothing.
  Caring away;
  // With the wife away the feed takes its own branch, which is why the rice meter stays at 0 even
  // though a meal was sent.
  away.get<WifeAbsenceManager>().wife_away = true;
  away.gs.money = 100;
  const Json a = away.care.feed_without_permission();
  EXPECT_EQ(js::s(a, "id"), "feed_away");
  EXPECT_EQ(away.gs.money, 100);
  EXPECT_EQ(away.get<GinKhaoManager>().asks_today, 0);
}

TEST(LifeStatus, BandsAndWeeks) {
  test::LifeRun t;
  LifeStatus& st = t.get<LifeStatus>();
  // Day 7 still belongs to week 1 and day 8 opens week 2, since days count from 1.
  for (const auto& [day, week] : {std::pair{1, 1}, std::pair{7, 1}, std::pair{8, 2}, std::pair{15, 3}}) {
    t.gs.day = day;
    EXPECT_EQ(st.week_number(), week) << day;
  }
  struct M {
    int r;
    const char* id;
  };
  // Each pair sits on the two sides of a limit. A band includes its lower bound: 70, 45, 25 and 13
  // belong to the better band, one point less to the next.
  for (const M m : {M{70, "steady"}, M{69, "okay"}, M{45, "okay"}, M{44, "shaky"}, M{25, "shaky"}, M{24, "crisis"},
                    M{13, "crisis"}, M{12, "breaking"}, M{0, "breaking"}}) {
    t.gs.relationship = m.r;
    EXPECT_EQ(st.marriage_band().id, m.id) << m.r;
  }
  t.get<DivorceManager>().state = "proceedings";
  // A marriage of 90 would read as steady, so the divorce state must be looked at before the
  // number.
  t.gs.relationship = 90;
  EXPECT_EQ(st.marriage_band().en, "DIVORCE IN PROGRESS");
  t.get<DivorceManager>().state = "divorced";
  EXPECT_EQ(st.marriage_band().en, "DIVORCED");
  // The lower bounds are 500, 3000 and 15000, each included in its band. A debt is critical like
  // an almost empty wallet.
  for (const M m : {M{-100, "critical"}, M{499, "critical"}, M{500, "tight"}, M{2999, "tight"}, M{3000, "ok"},
                    M{14999, "ok"}, M{15000, "flush"}}) {
    t.gs.money = m.r;
    EXPECT_EQ(st.money_band().id, m.id) << m.r;
  }
  // The wallet still holds 15000 from the last case, so the beach state has to win over the
  // amount.
  t.gs.beach_bum = true;
  EXPECT_EQ(st.money_band().en, "BEACH BUM (broke)");
}

TEST(LifeStatus, TheOutcomeFooter) {
  test::LifeRun t;
  LifeStatus& st = t.get<LifeStatus>();
  // The run's setup does not set energy, and the expected text prints it.
  t.gs.energy = 70;
  // The footer compares the stats of the moment with this snapshot, so it must be taken before the
  // changes.
  const StatSnapshot snap = t.gs.snapshot_stats();
  const std::string same = st.outcome_footer(snap);
  EXPECT_EQ(same,
            "Now: 5000฿ · Marriage 60 (Okay) · Energy 70 · Dignity 20 · Stress 20\n"
            "ตอนนี้: 5000฿ · แต่งงาน 60 (พอไปได้) · แรง 70 · ศักดิ์ศรี 20 · เครียด 20");
  // The footer looks at the net difference and not at single changes: 300 up and 300 down leaves
  // no "STATS CHANGED" line.
  t.gs.money += 300;
  t.gs.money -= 300;
  EXPECT_EQ(st.outcome_footer(snap), same);  // changes that cancel out
  t.gs.money -= 250;
  const std::string money = st.outcome_footer(snap);
  EXPECT_EQ(money,
            "STATS CHANGED: -250฿\nNow: 4750฿ · Marriage 60 (Okay) · Energy 70 · Dignity 20 · Stress 20\n"
            "สถิติเปลี่ยน: -250฿\nตอนนี้: 4750฿ · แต่งงาน 60 (พอไปได้) · แรง 70 · ศักดิ์ศรี 20 · เครียด 20");
}

// A run in which each part of the coach's score is full: marriage, money, buffalo, rice meter and
// calm. Tests then spoil one thing at a time, so a changed result can be traced to it. Day 9 is
// late enough to keep the first week's tip away.
struct Coached : test::LifeRun {
  CoachGuide& coach = get<CoachGuide>();
  Coached() {
    gs.day = 9;
    gs.relationship = 100;
    gs.money = 15000;
    gs.buffalo_health = 100;
    gs.stress = 0;
    auto& rice = get<GinKhaoManager>();
    for (int i = 0; i < 5; ++i) rice.ask_eaten();
    // Set again because the five asks act on marriage as well.
    gs.relationship = 100;
  }
};

TEST(Coach, TheScore) {
  Coached t;
  // The full parts are 40 for marriage, 25 for money, 15 for the buffalo, 10 for the rice meter
  // and 10 for low stress.
  EXPECT_EQ(t.coach.score(), 100);
  t.gs.beach_bum = true;
  // Being on the beach takes 25 points off, although the other stats are still full.
  EXPECT_EQ(t.coach.score(), 75);
  t.gs.beach_bum = false;
  t.gs.relationship = 24;  // 9.6
  t.gs.money = 100;        // 3
  t.gs.buffalo_health = 0;
  t.gs.stress = 100;
  t.get<GinKhaoManager>().asks_today = 0;
  t.gs.buffalo_health = 13;  // 1.95 -> 14.55
  t.get<DivorceManager>().state = "divorced";
  EXPECT_EQ(t.coach.score(), 14);
  t.get<DivorceManager>().state = "proceedings";
  t.gs.relationship = 100;
  t.gs.money = 15000;
  t.gs.buffalo_health = 100;  // 80
  // Marriage, money and buffalo give 40 + 25 + 15 = 80, with nothing from rice or stress. The
  // running divorce brings that down to 35.
  EXPECT_EQ(t.coach.score(), 35);
  t.get<DivorceManager>().state = "ok";
  t.gs.relationship = 50;  // 20 + 25 + 15 + 0 + 0
  t.gs.buffalo_health = 17;
  t.gs.stress = 0;  // 20 + 25 + 2.55 + 10 = 57.55
  // Each ask is worth 2 points, so three asks add 6.
  t.get<GinKhaoManager>().asks_today = 3;  // + 6 = 63.55
  EXPECT_EQ(t.coach.score(), 64);
  t.gs.buffalo_health = 10;  // 20 + 25 + 1.5 + 6 + 10 = 62.5
  // 62.5 gives 63: a half is rounded up, and cutting off the fraction would give 62.
  EXPECT_EQ(t.coach.score(), 63);
}

TEST(Coach, TheBand) {
  Coached t;
  EXPECT_EQ(t.coach.band().en, "WINNING");
  // The other parts are still full, so the thinner wallet alone costs the WINNING band.
  t.gs.money = 2999;
  EXPECT_EQ(t.coach.band().en, "OKAY — Holding on");
  t.gs.relationship = 24;
  EXPECT_EQ(t.coach.band().en, "LOSING — Marriage crisis");
  // At 30 the marriage is no longer in crisis, so the losing text has to come from the low score.
  t.gs.relationship = 30;
  t.gs.money = 100;
  t.gs.buffalo_health = 0;
  t.gs.stress = 100;
  t.get<GinKhaoManager>().asks_today = 0;  // 12 + 3 = 15
  EXPECT_EQ(t.coach.band().en, "LOSING — Slippery slope");
  t.gs.beach_bum = true;
  EXPECT_EQ(t.coach.band().en, "LOSING — Beach bum");
  // The beach state is still on, so this also shows that a divorce is named before the beach.
  t.get<DivorceManager>().state = "divorced";
  EXPECT_EQ(t.coach.band().en, "LOSING — Divorced");
}

TEST(Coach, Goals) {
  Coached t;
  t.gs.day = 10;
  // The survival goal aims at the next gate not yet cleared: with day 7 done it is day 14.
  t.gs.set_flag("cleared_day_7");
  EXPECT_EQ(t.coach.goals_slide().en.substr(0, t.coach.goals_slide().en.find('\n')), "· Survive to day 14 (10/14)");
  t.gs.day = 31;
  // The setup already made five asks, so the meter is at ten, yet the goal shows 5/5. Cash is held
  // at its target in the same way, 1500 out of a wallet of 15000, while marriage shows its full
  // 100.
  for (int i = 0; i < 5; ++i) t.get<GinKhaoManager>().ask_eaten();
  t.gs.set_flag("cleared_day_14");
  t.gs.set_flag("cleared_day_30");
  const CoachText slide = t.coach.goals_slide();
  EXPECT_EQ(slide.en, "✓ Survive to day 60 (31/60)\n✓ Marriage ≥ 45 (100/45)\n✓ Cash ≥ 1500฿ (1500/1500)\n✓ Rice 5/5 (5/5)");
  EXPECT_EQ(slide.th.substr(0, slide.th.find('\n')), "✓ รอดถึงวัน 60 (31/60)");
  t.gs.money = -300;
  // Progress is capped above but not below, so a debt shows as it is.
  EXPECT_EQ(t.coach.goals()[2].progress, -300);
  t.gs.beach_bum = true;
  // On the beach the cash goal shows 0 and not the wallet's -300.
  EXPECT_EQ(t.coach.goals()[2].progress, 0);
  auto& trip = t.get<WifeAbsenceManager>();
  trip.wife_away = true;
  trip.days_away = 2;
  trip.return_after = 5;
  const auto goals = t.coach.goals();
  ASSERT_EQ(goals.size(), 4u);
  // While the wife is away, her return takes the fourth place, where the rice goal stood, so the
  // list keeps its length.
  EXPECT_EQ(goals[3].id, "wife_return");
  EXPECT_EQ(goals[3].en, "Survive absence (2/5)");
}

TEST(Coach, TheFirstMatchingTip) {
  struct Case {
    const char* name;
    std::function<void(Coached&)> set;
    const char* starts;
  };
  // Each case changes only what its tip needs, because the first tip that matches wins and a
  // second spoiled stat could bring up another one. The two low-marriage cases differ only in
  // money: 500 gets the gift advice and 150 the plain one.
  const Case cases[] = {
      {"beach", [](Coached& t) { t.gs.beach_bum = true; }, "TIP: Tap a green"},
      {"divorced", [](Coached& t) { t.get<DivorceManager>().state = "divorced"; }, "TIP: Remarry"},
      {"away",
       [](Coached& t) {
         t.get<WifeAbsenceManager>().wife_away = true;
         t.get<WifeAbsenceManager>().return_after = 6;
       },
       "TIP: She’s gone ~6 days left."},
      {"low marriage with money",
       [](Coached& t) {
         t.gs.relationship = 25;
         t.gs.money = 500;
       },
       "TIP: Try SURPRISE GIFT"},
      {"low marriage without",
       [](Coached& t) {
         t.gs.relationship = 25;
         t.gs.money = 150;
       },
       "TIP: Press YES"},
      {"food day",
       [](Coached& t) {
         t.get<GinKhaoManager>().asks_today = 3;
         t.get<WifeWantManager>().current_want = Json{{"kind", "food"}};
       },
       "TIP: Food day"},
      {"few asks", [](Coached& t) { t.get<GinKhaoManager>().asks_today = 1; }, "TIP: She may ambush"},
      {"gold hunger", [](Coached& t) { t.get<GoldManager>().gold_hunger = 2; }, "TIP: Gold hunger"},
      {"short of money", [](Coached& t) { t.gs.money = 1999; }, "TIP: Strategy"},
      {"first week", [](Coached& t) { t.gs.day = 6; }, "TIP: First win gate"},
      {"sick buffalo", [](Coached& t) { t.gs.buffalo_health = 39; }, "TIP: Buffalo is sickly"},
      {"tired", [](Coached& t) { t.gs.energy = 29; }, "TIP: Exhausted"},
      {"winning", [](Coached&) {}, "TIP: You’re doing well."},
      {"otherwise", [](Coached& t) { t.gs.relationship = 50; }, "TIP: Each day"},
  };
  for (const Case& c : cases) {
    Coached t;
    // Kept well above the 29 of the tired case, so exhaustion can't answer for another tip.
    t.gs.energy = 70;
    c.set(t);
    const CoachText tip = t.coach.tip();
    // A search from the end limited to position 0 matches only at the start, so this is a "starts
    // with" check.
    EXPECT_EQ(tip.en.rfind(c.starts, 0), 0u) << c.name << ": " << tip.en;
    EXPECT_EQ(tip.th.rfind("ทิป: ", 0), 0u) << c.name;
  }
}

}  // namespace
}  // namespace zt
