// The dream of opening a bar.
#include <gtest/gtest.h>

#include "LifeTestSupport.hpp"
#include "autoload/BarManager.hpp"
#include "autoload/GoldManager.hpp"
#include "core/Format.hpp"

namespace zt {
namespace {

// Prices the bar and tries to open it, on a run set up outside the sandbox. The deposit's range
// depends on the husband's situation, and an attempt draws the deposit first, then checks the
// wallet, and only then rolls for success. Win or lose, an attempt that goes ahead costs the
// deposit and raises drunkenness and stress.
struct Deals : test::LifeRun {
  BarManager& bar = get<BarManager>();
  Deals() {
    gs.set_flag("emergency_cash_float");
    gs.sandbox = false;
  }
};

TEST(Bar, TheDepositFollowsTheSituation) {
  struct Case {
    bool beach, dream;
    int lo, hi;
  };
  // The beach range wins even with the dream flag set. Off the beach, the flag lowers the range
  // from 9000-22000 to 6000-12000.
  for (const Case& c : {Case{true, true, 2500, 5000}, Case{false, true, 6000, 12000}, Case{false, false, 9000, 22000}}) {
    Deals k;
    k.gs.beach_bum = c.beach;
    k.gs.set_flag("bar_dream", c.dream);
    for (int i = 0; i < 200; ++i) {
      const int cost = k.bar.estimate_cost();
      ASSERT_GE(cost, c.lo);
      ASSERT_LE(cost, c.hi);
    }
  }
}

TEST(Bar, AnAttemptAlmostAlwaysFails) {
  struct Case {
    bool beach, cursed;
    std::vector<double> draws;
    bool success;
  };
  // A normal attempt wins from 0.92 up, so 0.919 just fails. On the beach a missed first roll gets
  // a second one that wins below 0.12. Under the curse even 0.99 fails.
  for (const Case& c : {Case{false, false, {0.92}, true}, Case{false, false, {0.919}, false},
                        Case{true, false, {0.5, 0.119}, true}, Case{true, false, {0.5, 0.12}, false},
                        Case{false, true, {0.99}, false}}) {
    Deals k;
    k.gs.money = 50000;
    k.gs.beach_bum = c.beach;
    k.gs.income = 500;
    k.gs.current_mode = c.cursed ? "up_to_you" : "main_story";
    k.rng.script_ints({4000, 20, 25, 9});  // the deposit, drink, stress, the outcome
    k.rng.script_floats(c.draws);
    const BarResult r = k.bar.attempt_open();
    SCOPED_TRACE(c.draws[0]);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.success, c.success);
    // The 4000 lies within the beach range and stands. Off the beach the charge is that range's
    // least, 9000.
    EXPECT_EQ(r.cost, c.beach ? 4000 : 9000);
    EXPECT_EQ(k.gs.money, 50000 - r.cost);
    EXPECT_EQ(k.gs.drunk, 20);
    EXPECT_EQ(k.gs.stress, 45);
    if (c.success) {
      EXPECT_EQ(k.gs.income, 800);
      EXPECT_EQ(k.gs.log_entries[0].body, r.outcome.body);  // no cost on a win
    } else {
      EXPECT_EQ(r.outcome.id, "wife_rebrand");
      EXPECT_EQ(k.get<GoldManager>().gold_hunger, 2);
      EXPECT_TRUE(k.gs.has_flag("bar_scarred"));
      // The minus is the typographic sign U+2212, so a plain hyphen would not match.
      EXPECT_EQ(k.gs.log_entries[0].body, r.outcome.body + strf(" (\u2212%d฿)", r.cost));
    }
  }
  // A beach bum with 3000 may be turned away by the deposit's draw.
  Deals k;
  k.gs.beach_bum = true;
  k.gs.money = 3000;
  // One baht more than the wallet holds, so the attempt is refused with nothing charged.
  k.rng.script_ints({3001});
  const BarResult r = k.bar.attempt_open();
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.cost, 0);
  EXPECT_EQ(k.gs.money, 3000);
  EXPECT_EQ(r.outcome.title, "Not Enough Money For A Bar Fantasy");
}

}  // namespace
}  // namespace zt
