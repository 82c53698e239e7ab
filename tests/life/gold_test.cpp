// Gold demands and gifts.
#include <gtest/gtest.h>

#include "LifeTestSupport.hpp"
#include "autoload/GoldManager.hpp"
#include "autoload/WifeAbsenceManager.hpp"
#include "core/Format.hpp"

namespace zt {
namespace {

// Takes GoldManager through its whole cycle: the nightly tick that counts nights without gold and
// may raise a demand, the choice of a gift, and the giving that pays for it and moves
// relationship, hunger and count. The table rows each build a new run, set the shared game state
// and queue the random draws before the call under test, because the manager takes them in that
// order. Pairs of rows sit just either side of a limit, so a changed chance or comparison shows at
// once.
struct Gold : test::LifeRun {
  GoldManager& g = get<GoldManager>();
};

TEST(Gold, DemandsComeFromDayFourAfterFiveNightsWithoutGold) {
  struct Case {
    int day, nights_before, hunger;
    bool as_wife;
    std::vector<double> draws;
    bool demand;
  };
  // Four nights before the tick become five during it, which is enough; three become four, which
  // is not. Day 3 stays quiet whatever the count. In the last two rows, playing as the wife, a
  // demand needs no run of nights, and 0.119 passes where 0.12 does not.
  for (const Case& c : {Case{3, 10, 0, false, {0.0}, false}, Case{5, 4, 0, false, {0.0}, true},
                        Case{5, 3, 0, false, {0.0}, false}, Case{6, 9, 0, false, {0.0769}, true},
                        Case{6, 9, 0, false, {0.0771}, false}, Case{8, 9, 5, false, {0.339}, true},
                        Case{8, 9, 9, false, {0.341}, false}, Case{5, 0, 0, true, {0.119}, true},
                        Case{5, 9, 0, true, {0.99, 0.12}, false}}) {
    Gold k;
    k.gs.day = c.day;
    k.g.days_without_gold = c.nights_before;
    k.g.gold_hunger = c.hunger;
    k.gs.play_as_wife = c.as_wife;
    k.rng.script_floats(c.draws);
    k.rng.script_floats({0.0});  // the tier's coin
    k.rng.script_ints({10});
    const EventPayload r = k.g.tick_day();
    SCOPED_TRACE(c.day * 100 + c.nights_before);
    EXPECT_EQ(r.id, c.demand ? "gold_demand" : "");
    EXPECT_EQ(k.g.days_without_gold, c.nights_before + 1);
    if (c.demand) {
      EXPECT_EQ(r.relationship_threat, -10);
      EXPECT_EQ(k.gs.relationship, 50);
      EXPECT_EQ(k.g.gold_hunger, c.hunger + 1);
      EXPECT_EQ(r.suggested["id"], "bracelet");  // no gifts yet: tier 0 + 1
    }
  }
  // While she is away nothing happens and the counter stands still.
  Gold k;
  k.get<WifeAbsenceManager>().wife_away = true;
  k.g.days_without_gold = 7;
  EXPECT_TRUE(k.g.tick_day().empty());
  EXPECT_EQ(k.g.days_without_gold, 7);
}

TEST(Gold, TheSuggestedTierFollowsGiftsAndTheMoment) {
  for (int given : {0, 1, 2, 3, 4, 5, 6, 9}) {
    for (double coin : {0.0, 0.99}) {
      Gold k;
      k.g.gifts_given = given;
      k.rng.script_floats({coin});
      const EventPayload r = k.g.demand_gold();
      // Two gifts raise the tier by one and a low coin adds one more, capped at the last gift: 5
      // given with coin 0.0 is 2 + 1 = 3, and 9 given is 4, cut to 3.
      const int tier = std::min(3, given / 2 + (coin < 0.5 ? 1 : 0));
      EXPECT_EQ(r.suggested["id"], GoldManager::GIFTS()[static_cast<std::size_t>(tier)].id) << given;
    }
  }
  struct Case {
    int day, money, hunger;
    double coin;
    const char* id;
  };
  // Hunger 3 brings the necklace even with 5000 and a low coin, while day 5 keeps 50000 and hunger
  // 5 down to a bracelet.
  for (const Case& c : {Case{10, 3000, 0, 0.0, "tiny_ring"}, Case{10, 3000, 0, 0.99, "bracelet"},
                        Case{10, 2000, 0, 0.0, "tiny_ring"}, Case{5, 50000, 5, 0.99, "bracelet"},
                        Case{10, 20001, 0, 0.99, "heavy_chain"}, Case{10, 5000, 3, 0.0, "necklace"},
                        Case{10, 8001, 0, 0.99, "necklace"}, Case{10, 6000, 0, 0.0, "tiny_ring"}}) {
    Gold k;
    k.gs.day = c.day;
    k.gs.money = c.money;
    k.g.gold_hunger = c.hunger;
    k.rng.script_floats({c.coin});
    EXPECT_EQ(k.g.pick_gift().id, c.id) << c.money;
  }
}

TEST(Gold, GivingGoldPaysAndPleasesUnlessCursed) {
  struct Case {
    int tier;
    bool cursed, sandbox;
    int money;
    bool ok;
    int rel_change;
  };
  // The price itself is enough: 1800 buys and 1799 is refused. Under the curse the gift is still
  // paid for, but 8 turns into -4 and 30 into -15.
  for (const Case& c : {Case{0, false, false, 1800, true, 8}, Case{0, false, false, 1799, false, 0},
                        Case{3, false, true, 1000, true, 30}, Case{0, true, false, 9000, true, -4},
                        Case{1, true, false, 9000, true, -7}, Case{2, true, false, 9000, true, -11},
                        Case{3, true, false, 90000, true, -15}}) {
    Gold k;
    k.gs.current_mode = c.cursed ? "up_to_you" : "sandbox";
    k.gs.sandbox = c.sandbox;
    k.gs.money = c.money;
    k.gs.relationship = 50;
    k.g.gold_hunger = 3;
    k.g.days_without_gold = 6;
    k.gs.set_flag("emergency_cash_float");
    k.gs.beach_bum = true;  // keeps the money hook out of the sums
    const GoldGift gift = GoldManager::GIFTS()[static_cast<std::size_t>(c.tier)];
    const GoldResult r = k.g.give_gold(gift);
    SCOPED_TRACE(c.tier * 10 + c.cursed);
    EXPECT_EQ(r.ok, c.ok);
    EXPECT_EQ(r.gift.id, gift.id);
    if (!c.ok) {
      EXPECT_EQ(r.title, "Gold Shop Laughs");
      EXPECT_EQ(k.gs.money, c.money);
      EXPECT_EQ(k.g.gifts_given, 0);
      continue;
    }
    EXPECT_EQ(r.success, !c.cursed);
    EXPECT_EQ(k.gs.money, c.money - gift.cost);
    EXPECT_EQ(k.gs.relationship, 50 + c.rel_change);
    EXPECT_EQ(k.g.gifts_given, 1);
    // From 3, a welcome gift takes off two and a cursed one adds one; only the welcome one clears
    // the count of nights.
    EXPECT_EQ(k.g.gold_hunger, c.cursed ? 4 : 1);
    EXPECT_EQ(k.g.days_without_gold, c.cursed ? 6 : 0);
    EXPECT_EQ(k.gs.log_entries[0].body, r.body + strf(" (\u2212%d฿)", gift.cost));
    EXPECT_EQ(r.body.rfind("Wrong gold.", 0) == 0, c.cursed);
  }
  Gold k;
  k.g.gold_hunger = 1;
  // 1 - 2 would be -1, so the hunger must stop at zero.
  k.g.note_gold_hunger(-2);
  EXPECT_EQ(k.g.gold_hunger, 0);
}

}  // namespace
}  // namespace zt
