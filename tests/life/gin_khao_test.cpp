// The rice-ask meter, meals that interrupt, and the night's quota.
#include <gtest/gtest.h>

#include "LifeTestSupport.hpp"
#include "autoload/GinKhaoManager.hpp"
#include "autoload/WifeAbsenceManager.hpp"
#include "core/Format.hpp"

namespace zt {
namespace {

// Follows a day of rice asks from the first question to the night's reckoning. Asks and meals are
// counters of one game day, and the manager starts them over when the day changes, so tests that
// preset a counter call sync_day() first to keep that reset from wiping it. An action may be
// interrupted by a meal, which is then eaten or skipped, and tick_day() charges for the asks still
// missing. The fixture marks the cash float as used, so it can't top up the wallet.
struct Rice : test::LifeRun {
  GinKhaoManager& gk = get<GinKhaoManager>();
  Rice() {
    gs.day = 3;
    gs.relationship = 50;
    gs.set_flag("emergency_cash_float");
  }
  const FoodInterrupt& meal(const std::string& id) {
    for (const FoodInterrupt& m : GinKhaoManager::INTERRUPTS())
      if (m.id == id) return m;
    // A reference has to name a real meal, so an unknown id throws and fails the test.
    throw std::runtime_error(id);
  }
};

TEST(GinKhao, AsksFillTheMeterAndTheNextDayStartsAtZero) {
  Rice r;
  for (int i = 1; i <= 6; ++i) {
    const EventPayload a = r.gk.ask_eaten();
    EXPECT_EQ(a.asks, i);
    EXPECT_EQ(a.body.find("Meter full. The ancestors nod.") != std::string::npos, i == 5) << i;
  }
  EXPECT_EQ(r.gs.relationship, 59);  // +1 for each of five, +4 for the fifth, nothing for the sixth
  // The count runs on past the quota although the sixth ask earns nothing.
  EXPECT_EQ(r.gs.log_entries[0].body.rfind("Ask #6/5 — ", 0), 0u);
  EXPECT_TRUE(r.gk.meter_line().full);
  // Nothing else is called for the new day: reading the meter is enough to start it over.
  r.gs.day = 4;
  const RiceMeterLine line = r.gk.meter_line();
  EXPECT_EQ(line.en, "กินข้าวยัง? 0/5");
  EXPECT_FALSE(line.full);

  Rice ad;
  ad.gk.ask_eaten();
  ad.gk.ask_eaten();
  const int rel = ad.gs.relationship;
  const EventPayload f = ad.gk.fill_asks_from_ad();
  EXPECT_EQ(f.body, "Ad ritual complete. Meter 2 → 5/5. She is briefly impressed.");
  // The ad pays a flat +2 for the three asks it fills in, not the +1 each and +4 that asking would
  // bring.
  EXPECT_EQ(ad.gs.relationship, rel + 2);
}

TEST(GinKhao, TheInterruptChance) {
  struct Case {
    bool as_wife;
    const char* action;
    int meals, asks;
    double chance;
  };
  // The wife's side adds 0.08 to either base. Three meals multiply the chance by 0.45 and a full
  // meter by 0.35: 0.34 x 0.45 = 0.153, and 0.36 x 0.35 = 0.126.
  for (const Case& c : {Case{false, "work", 0, 0, 0.34}, Case{false, "meet", 0, 0, 0.28},
                        Case{true, "work", 0, 0, 0.42}, Case{true, "steer_gift", 0, 0, 0.36},
                        Case{false, "work", 3, 0, 0.153}, Case{true, "meet", 0, 5, 0.126},
                        Case{false, "work", 3, 5, 0.34 * 0.45 * 0.35}}) {
    // A hair below the chance must bring a meal and a hair above must not, which pins the figure
    // from both sides.
    for (double edge : {-1e-9, 1e-9}) {
      Rice r;
      r.gk.sync_day();
      r.gs.play_as_wife = c.as_wife;
      r.gk.meals_today = c.meals;
      r.gk.asks_today = c.asks;
      r.rng.script_floats({c.chance + edge});
      const FoodInterrupt m = r.gk.roll_interrupt(c.action);
      EXPECT_EQ(m.empty(), edge > 0) << c.action << " " << c.chance;
      if (!m.empty()) {
        EXPECT_EQ(m.action, c.action);
        EXPECT_TRUE(m.spoiled);
      }
    }
  }
}

TEST(GinKhao, EatingAlongPaysWhatTheWalletHoldsAndSkippingHurts) {
  struct Case {
    const char* id;
    int money;
    bool sandbox;
    int money_after;
  };
  // A meal dearer than the wallet empties it to 0 and no further, an existing overdraft stays as
  // it is, and in a sandbox the 100 isn't touched.
  for (const Case& c : {Case{"seafood_detour", 500, false, 0}, Case{"seafood_detour", -200, false, -200},
                        Case{"auntie_feeds", 500, false, 500}, Case{"mall_food_court", 100, true, 100},
                        Case{"street_stall", 5000, false, 4820}}) {
    Rice r;
    r.gs.money = c.money;
    r.gs.sandbox = c.sandbox;
    r.gs.beach_bum = true;  // keeps the money hook out of the sums
    const FoodInterrupt& m = r.meal(c.id);
    const EventPayload e = r.gk.accept_eating(m);
    SCOPED_TRACE(c.id);
    EXPECT_EQ(r.gs.money, c.money_after);
    // The record quotes the full price even where the wallet paid less.
    EXPECT_EQ(e.cost, m.cost);
    EXPECT_NE(e.body.find(strf("(\u2212%d฿).", m.cost)), std::string::npos);
    EXPECT_EQ(e.food, m.food);
    EXPECT_EQ(r.gk.meals_today, 1);
    EXPECT_EQ(r.gs.gallery_unlocks.back(), "gin_khao_" + m.id);
  }
  // Eating along leaves a full meter at 5 and brings one that ran over to 7 back to 5.
  for (int asks : {5, 7}) {
    Rice r;
    r.gk.sync_day();
    r.gk.asks_today = asks;
    r.gk.accept_eating(r.meal("street_stall"));
    EXPECT_EQ(r.gk.asks_today, 5);
  }
  Rice s;
  s.gk.sync_day();
  s.gk.asks_today = 2;
  // The 18 is the loss in marriage, 50 to 32. Skipping counts neither as an ask nor as a meal.
  s.rng.script_ints({18, 12});
  const EventPayload k = s.gk.skip_eating(s.meal("night_market"));
  EXPECT_EQ(s.gs.relationship, 32);
  EXPECT_EQ(s.gk.asks_today, 2);
  EXPECT_EQ(s.gk.meals_today, 0);
  EXPECT_EQ(k.body, "You skip eating. She files this under Crimes Against Care (-18❤).");
  EXPECT_EQ(k.interrupt["id"], "night_market");
}

TEST(GinKhao, TheNightChargesTwoForEveryMissingAsk) {
  struct Case {
    int asks;
    bool food_want, random_meal, away;
    int penalty;
    std::size_t events;
  };
  // With three asks, the random meal counts as a fourth, so one is missing and the charge is 2,
  // not 4. A food want that day or a wife who is away cancels the charge, and her absence also
  // stops the meal.
  for (const Case& c : {Case{0, false, false, false, -10, 1}, Case{4, false, false, false, -2, 1},
                        Case{5, false, false, false, 0, 0}, Case{0, true, false, false, 0, 0},
                        Case{3, false, true, false, -2, 2}, Case{0, false, true, true, 0, 0}}) {
    Rice r;
    r.gk.sync_day();
    r.gk.asks_today = c.asks;
    r.gk.food_want_today = c.food_want;
    r.get<WifeAbsenceManager>().wife_away = c.away;
    // The meal comes below 0.22, so 0.21 brings it and 0.22 does not.
    r.rng.script_floats({c.random_meal ? 0.21 : 0.22});
    r.rng.script_ints({2, 2, 1});  // the auntie's free meal, marriage +2, stress +1
    const std::vector<EventPayload> night = r.gk.tick_day();
    SCOPED_TRACE(c.asks);
    // Has to stop the test on a mismatch, because front and back of the list are read below.
    ASSERT_EQ(night.size(), c.events);
    const int meal_rel = c.random_meal && !c.away ? 2 : 0;
    EXPECT_EQ(r.gs.relationship, 50 + meal_rel + c.penalty);
    if (c.random_meal && !c.away) {
      EXPECT_EQ(night[0].id, "random_eating");
      EXPECT_EQ(night[0].body.rfind("Nobody asked. Food happened anyway. ", 0), 0u);
    }
    if (c.penalty) {
      // The charge comes after the meal, so it is the last event even when both happen.
      EXPECT_EQ(night.back().id, "ask_quota_fail");
      EXPECT_NE(night.back().body.find(strf("(%+d❤)", c.penalty)), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace zt
