// Rock bottom and the nine ways out.
#include <gtest/gtest.h>

#include <set>

#include "autoload/BeachBumManager.hpp"
#include "autoload/EconomyManager.hpp"
#include "autoload/GameState.hpp"
#include "LifeTestSupport.hpp"

namespace zt {
namespace {

// Sends the husband to the beach and brings him back by each of the recovery paths. Entry lowers
// money and marriage to a ceiling, replaces income, bills and stress, and sets four flags. A
// recovery works only while he is on the beach: it applies the path's own effects, then the limits
// shared by the paths, and ends the beach state. The entry can be called directly or set off by a
// money change, and both ways run the same steps.
struct Beach : test::LifeRun {
  BeachBumManager& bb = get<BeachBumManager>();
  Beach() { gs.money = 9000; }
};

TEST(BeachBum, EnteringTakesTheWalletDownToFiftyAndTheMarriageToTwentyFive) {
  struct Case {
    int money, rel, money_after, rel_after;
  };
  // Both limits are ceilings and never raise a value: a debt of -500, a wallet of 30 and a
  // marriage of 10 stay as they are, while 9000 falls to 50 and 60 falls to 25.
  for (const Case& c : {Case{-500, 10, -500, 10}, Case{30, 60, 30, 25}, Case{9000, 25, 50, 25}}) {
    Beach b;
    b.gs.money = c.money;
    b.gs.relationship = c.rel;
    b.bb.enter_beach_bum("Testing the sand.");
    EXPECT_TRUE(b.gs.beach_bum);
    EXPECT_EQ(b.gs.money, c.money_after);
    EXPECT_EQ(b.gs.relationship, c.rel_after);
    EXPECT_EQ(b.gs.income, 0);
    EXPECT_EQ(b.gs.expenses, 400);
    EXPECT_EQ(b.gs.stress, 80);
    for (const char* f : {"wife_left_temp", "family_mocks", "buffalo_judges", "solo_beach"}) EXPECT_TRUE(b.gs.has_flag(f));
    ASSERT_EQ(b.gs.log_entries.size(), 2u);  // the entry, then its souvenir
    EXPECT_EQ(b.gs.log_entries[1].title, "BEACH BUM MODE (SOLO)");
    EXPECT_NE(b.gs.log_entries[1].body.find("Rock bottom unlocked. Testing the sand. She left."), std::string::npos);
    EXPECT_NE(b.gs.log_entries[1].body_th.find("Testing the sand."), std::string::npos);
  }
  // Again while there: nothing at all.
  Beach b;
  b.bb.enter_beach_bum("x");
  // Values the entry would overwrite, money with 50 and stress with 80, so a repeated entry would
  // show here.
  b.gs.money = 7000;
  b.gs.stress = 10;
  const auto entries = b.gs.log_entries.size();
  b.bb.enter_beach_bum("y");
  EXPECT_EQ(b.gs.money, 7000);
  EXPECT_EQ(b.gs.stress, 10);
  EXPECT_EQ(b.gs.log_entries.size(), entries);
}

TEST(BeachBum, EachPathItsOwnEffectsThenTheCommonFloors) {
  struct Case {
    std::string id;
    int rel_before, dignity_before;
    int money, income, expenses, rel, dignity;
  };
  // On the beach: money 50 (from 9000), income 0, bills 400.
  for (const Case& c : {
           // The shared floors come last. The mum's bailout takes 8 dignity: 20 becomes 12, but 3
           // would go below zero and is raised to 5. The rich gik takes 5 marriage: 50 becomes 45,
           // but 25 would become 20 and is raised to 35. Income has no such floor, as the two
           // paths that leave it at 0 show.
           Case{"party_boat", 25, 20, 2850, 1100, 1400, 35, 20},
           Case{"amazon_affiliate", 25, 20, 3150, 1300, 1400, 35, 20},
           Case{"mum_bailout", 25, 3, 6550, 900, 1400, 35, 5},
           Case{"mum_bailout", 25, 20, 6550, 900, 1400, 35, 12},
           Case{"good_event", 25, 20, 3850, 1000, 1400, 35, 20},
           Case{"remote_job", 25, 20, 2550, 1800, 1600, 35, 20},
           Case{"wife_scheme", 25, 20, 3250, 1200, 1400, 50, 20},
           Case{"buffalo_miracle", 25, 20, 4050, 0, 1400, 35, 20},
           Case{"rich_gik", 25, 20, 7050, 0, 1400, 35, 20},
           Case{"rich_gik", 50, 20, 7050, 0, 1400, 45, 20},
           Case{"viral", 25, 20, 5550, 1500, 1400, 35, 20},
       }) {
    Beach b;
    b.bb.enter_beach_bum("x");
    // Set after the entry, which would cut a marriage of 50 down to 25.
    b.gs.relationship = c.rel_before;
    b.gs.dignity = c.dignity_before;
    b.gs.buffalo_health = 40;
    const int secrets = b.gs.secrets_unlocked;
    const RecoveryOption got = b.bb.try_recovery(c.id);
    SCOPED_TRACE(c.id);
    EXPECT_EQ(got.id, c.id);
    EXPECT_FALSE(b.gs.beach_bum);
    EXPECT_EQ(b.gs.money, c.money);
    EXPECT_EQ(b.gs.income, c.income);
    EXPECT_EQ(b.gs.expenses, c.expenses);
    EXPECT_EQ(b.gs.relationship, c.rel);
    EXPECT_EQ(b.gs.dignity, c.dignity);
    EXPECT_EQ(b.gs.stress, 30);
    EXPECT_EQ(b.gs.times_recovered, 1);
    // Only the buffalo's path heals it. The start at 40 lets the other paths show that they leave
    // it alone.
    EXPECT_EQ(b.gs.buffalo_health, c.id == "buffalo_miracle" ? 100 : 40);
    EXPECT_EQ(b.gs.secrets_unlocked, secrets + (c.id == "rich_gik" ? 1 : 0));
    // Recovery clears the flags for the wife's leaving and being alone, but the mockery of the
    // family and the buffalo stays with him.
    EXPECT_FALSE(b.gs.has_flag("wife_left_temp") || b.gs.has_flag("solo_beach"));
    EXPECT_TRUE(b.gs.has_flag("family_mocks") && b.gs.has_flag("buffalo_judges"));
    EXPECT_EQ(b.gs.log_entries[1].kind, "recover");
    EXPECT_EQ(b.gs.gallery_unlocks.back(), "recovery_" + c.id);
  }
  // Income 3000 before the beach: the remote job sets it to 1800 all the same.
  Beach b;
  b.bb.enter_beach_bum("x");
  // Raised after the entry, because the entry puts income to 0.
  b.gs.income = 3000;
  b.bb.try_recovery("remote_job");
  EXPECT_EQ(b.gs.income, 1800);
}

TEST(BeachBum, UnknownIdsTakeAnyPathAndNobodyRecoversOffTheBeach) {
  std::set<std::string> seen;
  for (int seed = 0; seed < 200; ++seed) {
    test::TestServices svc(seed);
    GameState& gs = svc->get<GameState>();
    BeachBumManager& bb = svc->get<BeachBumManager>();
    gs.money = 100;
    // Off the beach the call returns an option with an empty id and pays nothing.
    EXPECT_TRUE(bb.try_recovery("").id.empty());
    EXPECT_EQ(gs.money, 100);
    bb.enter_beach_bum("x");
    // Odd seeds pass an id that matches no path and even seeds an empty one. Both must fall back
    // to a drawn path.
    seen.insert(bb.try_recovery(seed % 2 ? "no_such_path" : "").id);
    // The choices can be asked for even after the recovery, and the three must differ from one
    // another.
    const auto offered = bb.offer_recovery_choices();
    ASSERT_EQ(offered.size(), 3u);
    EXPECT_EQ(std::set<std::string>({offered[0].id, offered[1].id, offered[2].id}).size(), 3u);
  }
  // Over 200 seeds the fallback must have reached each of the nine paths, so a path left out of
  // the draw fails here.
  EXPECT_EQ(seen.size(), 9u);
}

TEST(BeachBum, TheMoneyHookSendsTheBrokeHusbandThroughTheWholeEntry) {
  Beach b;
  // With this flag set, the fall below zero leads straight into the beach entry.
  b.gs.set_flag(EconomyManager::FLOAT_FLAG);
  EffectSet cost;
  cost.money = -9500;
  b.gs.apply_effects(cost);
  EXPECT_TRUE(b.gs.beach_bum);
  // 9000 - 9500 leaves -500, and the entry's ceiling of 50 does not forgive the debt.
  EXPECT_EQ(b.gs.money, -500);
  EXPECT_EQ(b.gs.expenses, 400);
  EXPECT_TRUE(b.gs.has_flag("solo_beach"));
  EXPECT_NE(b.gs.log_entries[1].body.find("Money hit rock bottom — again."), std::string::npos);
}

}  // namespace
}  // namespace zt
