// Land deals in the wife's name.
#include <gtest/gtest.h>

#include <set>

#include "LifeTestSupport.hpp"
#include "autoload/LandInvestmentManager.hpp"
#include "core/Format.hpp"

namespace zt {
namespace {

// Checks the land offers and then the purchase itself, from the bank's refusal to payout or flop.
// Each run starts with the emergency float's flag set, so a wallet emptied by a deal stays at 0
// and the sums can be exact. Rows look a deal up by id, script the one draw that decides it and
// compare the result, the wallet and the log.
struct Deals : test::LifeRun {
  LandInvestmentManager& land = get<LandInvestmentManager>();
  Deals() {
    gs.set_flag("emergency_cash_float");
    gs.sandbox = false;
  }
};

// Throws on an unknown id, so a mistyped row fails instead of testing another deal. The reference
// points into DEALS(), which must outlive its use.
const LandDeal& deal(const std::string& id) {
  for (const LandDeal& d : LandInvestmentManager::DEALS())
    if (d.id == id) return d;
  throw std::runtime_error(id);
}

TEST(Land, OffersAreShuffledCopiesOfTheSixteen) {
  Deals k;
  const auto all = k.land.offer_deals(20);
  ASSERT_EQ(all.size(), 16u);
  std::set<std::string> ids;
  for (const LandDeal& d : all) ids.insert(d.id);
  EXPECT_EQ(ids.size(), 16u);
  EXPECT_TRUE(k.land.offer_deals(0).empty());
  std::set<std::string> firsts;
  // With an even shuffle, the odds of 400 draws missing one of the sixteen are about one in ten
  // billion.
  for (int i = 0; i < 400; ++i) firsts.insert(k.land.offer_deals(1).at(0).id);
  EXPECT_EQ(firsts.size(), 16u);
}

TEST(Land, APurchasePaysOutOneTimeInFourAndNeverUnderTheCurse) {
  struct Case {
    const char* id;
    int money;
    bool sandbox, cursed;
    double draw;
    bool ok, success;
    int money_after;
  };
  // A win pays 30000 - 30000 + 90000 = 90000. The draw must be below 0.25, so 0.25 itself flops.
  // Sandbox may go into debt: 5000 - 30000 = -25000. Under the curse even 0.0 loses.
  for (const Case& c : {Case{"airport_rumor", 30000, false, false, 0.24, true, true, 90000},
                        Case{"airport_rumor", 30000, false, false, 0.25, true, false, 0},
                        Case{"airport_rumor", 29999, false, false, 0.0, false, false, 29999},
                        Case{"airport_rumor", 5000, true, false, 0.99, true, false, -25000},
                        Case{"village_share", 9000, false, true, 0.0, true, false, 2000}}) {
    Deals k;
    k.gs.money = c.money;
    k.gs.sandbox = c.sandbox;
    k.gs.current_mode = c.cursed ? "up_to_you" : "main_story";
    k.gs.beach_bum = true;  // keeps the money hook out of the sums
    k.rng.script_floats({c.draw});
    const LandResult r = k.land.invest(deal(c.id));
    SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.money));
    EXPECT_EQ(r.ok, c.ok);
    EXPECT_EQ(r.success, c.success);
    EXPECT_EQ(k.gs.money, c.money_after);
    EXPECT_EQ(r.deal.id, c.id);
    if (!c.ok) {
      EXPECT_EQ(r.title, "Bank App Says No");
      EXPECT_FALSE(k.gs.has_flag("land_in_wife_name"));
      continue;
    }
    EXPECT_TRUE(k.gs.has_flag("land_in_wife_name"));
    // Stress rises on a win as well as on a flop.
    EXPECT_GT(k.gs.stress, 20);
    if (c.success) {
      EXPECT_EQ(r.payout, 90000);
      EXPECT_NE(r.body.find("Net +60000฿."), std::string::npos);
      EXPECT_GT(k.gs.income, 3000);
    } else {
      EXPECT_EQ(r.payout, 0);
      EXPECT_EQ(r.title, r.deal.title + " — Flop");
      EXPECT_NE(r.body.find(strf("(\u2212%d฿, wife’s name forever).", r.cost)), std::string::npos);
    }
    EXPECT_EQ(k.gs.log_entries[0].kind, "land");
  }
}

}  // namespace
}  // namespace zt
