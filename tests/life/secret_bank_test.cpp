// The secret bank accounts: siphons, suspicion, discovery, stash, skim.
#include <gtest/gtest.h>

#include "LifeTestSupport.hpp"
#include "autoload/DivorceManager.hpp"
#include "autoload/SecretBankManager.hpp"
#include "autoload/WifeWantManager.hpp"
#include "core/Format.hpp"

namespace zt {
namespace {

// The two balances differ so that money landing in the wrong account shows, while equal suspicions
// give neither side a lead.
struct Banks : test::LifeRun {
  SecretBankManager& b = get<SecretBankManager>();
  DivorceManager& dv = get<DivorceManager>();
  Banks() {
    b.husband_balance = 2000;
    b.wife_balance = 5000;
    b.husband_suspicion = 20;
    b.wife_suspicion = 20;
    b.days_since_discovery = 1;  // no roll and no near miss on the next night
  }
};

// He can take a quarter of the wallet and needs 800, she a third and needs 600: 800 / 4 and 600 /
// 3 both give 200. With 100000 the caps of 2200 and 2800 bind instead, leaving 95000. The draws
// also show that a real husband raises his chance: 0.18 misses without it, 0.27 hits with it.
TEST(SecretBanks, SiphonsTakeAQuarterOrAThirdAtMostAndNeedAFullEnoughWallet) {
  struct Case {
    int money;
    bool real_husband, as_wife;
    double his_draw, her_draw;
    int his_take, her_take;  // 0: none
  };
  for (const Case& c : {Case{800, false, false, 0.17, 0.99, 200, 0}, Case{799, false, false, 0.0, 0.99, 0, 0},
                        Case{600, false, false, 0.0, 0.21, 0, 200}, Case{800, false, false, 0.18, 0.99, 0, 0},
                        Case{800, true, false, 0.27, 0.99, 200, 0}, Case{600, false, true, 0.0, 0.34, 0, 200},
                        Case{100000, false, false, 0.0, 0.0, 2200, 2800}}) {
    Banks k;
    k.gs.money = c.money;
    k.gs.real_husband = c.real_husband;
    k.gs.play_as_wife = c.as_wife;
    std::vector<double> draws;
    // Below 800 his chance is not drawn at all. Scripting his number anyway would hand it to her
    // roll, and with 600 in the wallet she would read 0.0 instead of 0.21.
    if (c.money >= 800) draws.push_back(c.his_draw);
    draws.push_back(c.her_draw);
    k.rng.script_floats(draws);
    // Each siphon reads two ints, the amount and then the rise in suspicion. 99999 is pulled down
    // to the largest amount allowed. When she siphons alone she reads the 6, and her rise still
    // comes out as 5, the top of her range.
    k.rng.script_ints({99999, 6, 99999, 5});
    const EventPayload rec = k.b.tick_day();
    SCOPED_TRACE(c.money);
    EXPECT_EQ(k.b.husband_balance, 2000 + c.his_take);
    EXPECT_EQ(k.b.wife_balance, 5000 + c.her_take);
    EXPECT_EQ(k.gs.money, c.money - c.his_take - c.her_take);
    EXPECT_EQ(k.b.husband_suspicion, 20 + (c.his_take ? 6 : 0));
    EXPECT_EQ(k.b.wife_suspicion, 20 + (c.her_take ? 5 : 0));
    // A large siphon is the night's answer, his before hers.
    if (c.his_take >= 1500) {
      EXPECT_EQ(rec.side, "husband");
      EXPECT_EQ(rec.amount, c.his_take);
    } else {
      EXPECT_TRUE(rec.empty());
    }
  }
}

// The last term in each sum is a scripted draw; the others are fixed steps. Hers has one step of 2
// more than his, so the totals are 33 and 29.
TEST(SecretBanks, TheDailySuspicionRises) {
  Banks k;
  // An empty wallet keeps both siphons out, so the scripted ints reach the daily rises.
  k.gs.money = 0;
  k.b.husband_balance = 5001;
  k.b.wife_balance = 8001;
  k.gs.secrets_unlocked = 2;
  k.gs.butterfly_active = true;
  k.get<WifeWantManager>().want_ignored_this_tick = true;
  // Her rise is drawn before his, hence 8 for her and 6 for him.
  k.rng.script_ints({8, 6});
  k.b.tick_day();
  EXPECT_EQ(k.b.husband_suspicion, 20 + 2 + 1 + 6);
  EXPECT_EQ(k.b.wife_suspicion, 20 + 2 + 1 + 2 + 8);
  EXPECT_TRUE(k.get<WifeWantManager>().want_ignored_this_tick);  // read, not cleared
  // Every rise stops at 100.
  k.b.wife_suspicion = k.b.husband_suspicion = 99;
  // The low count holds back the exposure roll. An exposure also sets suspicion to 100, which
  // would hide whether the daily rise stops there by itself.
  k.b.days_since_discovery = -10;
  k.b.tick_day();
  EXPECT_EQ(k.b.wife_suspicion, 100);
  EXPECT_EQ(k.b.husband_suspicion, 100);
}

TEST(SecretBanks, TheDiscoveryChance) {
  struct Case {
    int suspicion, balance, rel;
    bool cursed, sandbox;
    double chance;
  };
  // The numbers fit 0.02 plus 0.0045 for each point of suspicion: 20 points give 0.11. At 100
  // points the large balance and the poor marriage add another 0.11, making 0.58, which is capped
  // at 0.55. The sandbox case is 0.58 / 4 = 0.145, so the quarter is taken before the cap; 0.55 /
  // 4 would be 0.1375.
  for (const Case& c : {Case{20, 5000, 30, false, false, 0.11}, Case{20, 5001, 30, false, false, 0.14},
                        Case{20, 10001, 29, false, false, 0.22}, Case{20, 5000, 30, true, false, 0.15},
                        Case{100, 10001, 29, false, false, 0.55}, Case{100, 10001, 29, false, true, 0.145},
                        Case{0, 0, 50, false, false, 0.02}}) {
    Banks k;
    k.b.wife_suspicion = c.suspicion;
    k.b.wife_balance = c.balance;
    k.gs.relationship = c.rel;
    k.gs.sandbox = c.sandbox;
    // The mode named "sandbox" changes nothing here; the reduction hangs on the separate
    // gs.sandbox flag. The mode up_to_you adds 0.04.
    k.gs.current_mode = c.cursed ? "up_to_you" : "sandbox";
    EXPECT_NEAR(k.b.discovery_chance("wife"), c.chance, 1e-9) << c.suspicion << " " << c.balance;
  }
}

// The side found is the one rolled second, because the first roll fails on 0.5. His suspicion of
// 21 against 20 puts him first without a draw. If just his balance is larger, an extra draw
// decides the order: 0.4 puts him first, 0.5 leaves her first.
TEST(SecretBanks, TheRollExposesHersFirstUnlessHisLooksWorse) {
  struct Case {
    int his_susp, her_susp, his_bal, her_bal;
    std::vector<double> draws;
    const char* found;
  };
  // wife first; the first side's draw fails, the second's hits
  for (const Case& c : {Case{20, 20, 2000, 5000, {0.5, 0.0}, "discover_husband"},
                        Case{21, 20, 2000, 5000, {0.5, 0.0}, "discover_wife"},
                        Case{20, 20, 4000, 3000, {0.4, 0.5, 0.0}, "discover_wife"},
                        Case{20, 20, 4000, 3000, {0.5, 0.5, 0.0}, "discover_husband"}}) {
    Banks k;
    k.gs.money = 0;
    // The fixture's count of 1 would suppress the roll, so it is raised here.
    k.b.days_since_discovery = 3;
    k.b.husband_suspicion = c.his_susp;
    k.b.wife_suspicion = c.her_susp;
    k.b.husband_balance = c.his_bal;
    k.b.wife_balance = c.her_bal;
    std::vector<double> draws = c.draws;
    draws.push_back(0.99);  // the divorce draw, when it comes to it
    k.rng.script_floats(draws);
    EXPECT_EQ(k.b.tick_day().id, c.found);
  }
}

TEST(SecretBanks, AnExposureSeizesTheAccountAndMostOftenStartsADivorce) {
  struct Case {
    std::string side;
    int balance, money, hit, rel_loss;
    double divorce_draw;
    int money_after, her_after;
    bool proceedings;
  };
  // When his account is found she receives 60 % of it: 2000 gives her 1200 and 1000 gives her 600.
  // The hit to the wallet stops at zero, so 500 less 4000 leaves 0, while a wallet already at -700
  // stays there. A balance of 1500 or a marriage below 25 starts the divorce whatever the draw;
  // otherwise 0.74 starts it and 0.99 does not.
  for (const Case& c : {
           Case{"husband", 2000, 5000, 4000, 55, 0.99, 1000, 5000 + 1200, true},  // 1500 or more
           Case{"husband", 1000, 500, 4000, 35, 0.99, 0, 5000 + 600, false},      // at 25 exactly, draw failed
           Case{"husband", 1000, 500, 4000, 35, 0.74, 0, 5000 + 600, true},
           Case{"husband", 1000, -700, 1000, 36, 0.99, -700, 5000 + 600, true},  // below 25; overdraft kept
           Case{"wife", 5000, 3000, 2000, 35, 0.99, 1000, 0, true},
           Case{"wife", 5000, -700, 2000, 35, 0.99, -700, 0, true},
       }) {
    Banks k;
    k.gs.set_flag("emergency_cash_float");
    k.gs.beach_bum = true;  // keeps the money hook out of the sums
    k.gs.money = c.money;
    k.gs.relationship = 60;
    k.gs.stress = 80;
    (c.side == "wife" ? k.b.wife_balance : k.b.husband_balance) = c.balance;
    // The loss to the relationship is drawn before the hit to the wallet; swapping the two would
    // change both results.
    k.rng.script_ints({c.rel_loss, c.hit});
    k.rng.script_floats({c.divorce_draw});
    const EventPayload rec = k.b.discover(c.side);
    SCOPED_TRACE(c.side + " " + std::to_string(c.balance) + " " + std::to_string(c.money));
    EXPECT_EQ(rec.id, "discover_" + c.side);
    EXPECT_EQ(rec.balance, c.balance);
    // Proceedings also push the relationship down to 8 at most: 60 - 35 = 25 stays 25 when the
    // draw fails but ends at 8 when it hits.
    EXPECT_EQ(k.gs.relationship, c.proceedings ? std::min(8, 60 - c.rel_loss) : 60 - c.rel_loss);
    EXPECT_EQ(k.gs.stress, 100);
    EXPECT_EQ(k.gs.money, c.money_after);
    EXPECT_EQ(k.b.wife_balance, c.her_after);
    EXPECT_EQ(c.side == "wife" ? k.b.wife_suspicion : k.b.husband_suspicion, 100);
    EXPECT_EQ(k.b.days_since_discovery, 0);
    EXPECT_TRUE(k.gs.has_flag("secret_bank_discovered") && k.gs.has_flag("secret_bank_" + c.side));
    // The divorce part is present even when nothing started; it then holds a record with an empty
    // id. The ASSERT guards the dereferences below.
    ASSERT_TRUE(rec.divorce);
    EXPECT_EQ(rec.divorce->id, c.proceedings ? "divorce_proceedings" : "");
    EXPECT_EQ(k.dv.in_proceedings(), c.proceedings);
    EXPECT_NE(rec.body.find(strf("Balance: %d฿.", c.balance)), std::string::npos);
  }
  // In a sandbox run an exposure starts nothing.
  Banks s;
  s.gs.sandbox = true;
  const EventPayload rec = s.b.discover("wife");
  ASSERT_TRUE(rec.divorce);
  EXPECT_TRUE(rec.divorce->empty());
  // The key stays in the JSON as an empty object instead of being left out.
  EXPECT_EQ(rec.to_json()["divorce"], Json::object());
}

TEST(SecretBanks, AfterExposuresOnlyNearMissesRemain) {
  Banks k;
  k.gs.money = 50000;
  k.b.discover("wife");
  k.b.discover("husband");
  k.dv.reset();  // keep the divorce out of it
  k.rng.script_floats({0.07});  // not drawn on day 1: no near miss so soon
  EXPECT_TRUE(k.b.tick_day().empty());
  // The unused 0.07 proves that no draw was made, and the same number then serves the following
  // night.
  EXPECT_FALSE(k.rng.script_empty());
  const EventPayload near = k.b.tick_day();  // day 2: no siphon, no roll, 8 %
  EXPECT_EQ(near.id, "near_miss_wife");
  EXPECT_EQ(near.react, "secret_bank_near");
  const int money = k.gs.money;
  // The wallet started at 50000, so the unchanged money comes from both accounts being discovered,
  // not from a wallet too thin to siphon.
  for (int i = 0; i < 50; ++i) k.b.tick_day();
  EXPECT_EQ(k.gs.money, money);
  EXPECT_TRUE(k.b.husband_discovered && k.b.wife_discovered);
  // While divorced nothing happens at all, not even the count.
  k.dv.state = "divorced";
  const int days = k.b.days_since_discovery;
  EXPECT_TRUE(k.b.tick_day().empty());
  EXPECT_EQ(k.b.days_since_discovery, days);
}

TEST(SecretBanks, ThePlayersStash) {
  struct Case {
    int money, amount;
    bool sandbox, divorced, as_wife;
    bool ok;
    int take;
  };
  // Takes stay between 200 and 2800: asking for 5000 gives 2800, asking for 100 gives 200. A
  // wallet of 399 is refused, 400 is enough. With -1 no amount is asked for and the stash settles
  // it itself.
  for (const Case& c : {Case{399, -1, false, false, false, false, 0}, Case{400, -1, false, false, false, true, 200},
                        Case{3000, 5000, false, false, false, true, 2800}, Case{3000, 100, false, false, true, true, 200},
                        Case{9000, -1, true, false, false, false, 0}, Case{9000, -1, false, true, false, false, 0}}) {
    Banks k;
    k.gs.money = c.money;
    k.gs.sandbox = c.sandbox;
    if (c.divorced) k.dv.state = "divorced";
    k.gs.play_as_wife = c.as_wife;
    k.rng.script_ints({0, 99});
    const EventPayload rec = k.b.stash_for_player(c.amount);
    SCOPED_TRACE(c.money);
    EXPECT_EQ(!rec.refused(), c.ok);
    EXPECT_EQ(k.gs.money, c.money - c.take);
    // There are two sorts of refusal: too little money still brings a titled message, while
    // sandbox and divorce answer without a title.
    EXPECT_EQ(rec.title.empty(), c.sandbox || c.divorced);
    if (c.ok) {
      EXPECT_EQ(rec.amount, c.take);
      EXPECT_EQ(c.as_wife ? k.b.wife_balance - 5000 : k.b.husband_balance - 2000, c.take);
      const int rise = (c.as_wife ? k.b.wife_suspicion : k.b.husband_suspicion) - 20;
      // The rise is checked by range because which scripted int it reads depends on whether the
      // amount was drawn first.
      EXPECT_GE(rise, c.as_wife ? 6 : 8);
      EXPECT_LE(rise, c.as_wife ? 14 : 16);
      EXPECT_EQ(k.gs.stress, 24);
      EXPECT_EQ(k.gs.log_entries[0].body, strf("You hid %d฿ in the %s secret account. Balances exist. So does fate.",
                                                c.take, c.as_wife ? "wife" : "husband"));
    }
  }
}

TEST(SecretBanks, HerWeeklySkimAndTheSecretsSeeds) {
  Banks k;
  // The draw slides her share from 35 % at 0.0 to 75 % at 1.0, hence 350 and 750 out of 1000. The
  // two skims together add 4 to her suspicion.
  k.rng.script_floats({0.0, 1.0});
  EXPECT_EQ(k.b.week_wife_skim(1000), 350);
  EXPECT_EQ(k.b.week_wife_skim(1000), 750);
  EXPECT_EQ(k.b.wife_balance, 5000 + 350 + 750);
  EXPECT_EQ(k.b.wife_suspicion, 24);
  EXPECT_EQ(k.b.week_wife_skim(0), 0);
  // Once her account is discovered the skim stops, even with money coming in.
  k.b.wife_discovered = true;
  EXPECT_EQ(k.b.week_wife_skim(1000), 0);

  struct Seed {
    const char* id;
    int his, hers, his_s, her_s;
  };
  // Two ids feed each account, one pair per side, and the scripted 99999 lands on the largest
  // seed, 4000 for his and 9000 for hers. A secret that concerns no account must leave balances
  // and suspicions alone.
  for (const Seed& s : {Seed{"fake_meeting", 4000, 0, 10, 0}, Seed{"husband_secret_account", 4000, 0, 10, 0},
                        Seed{"gold_plan", 0, 9000, 0, 12}, Seed{"wife_secret_account", 0, 9000, 0, 12},
                        Seed{"gik_line", 0, 0, 0, 0}}) {
    Banks j;
    j.rng.script_ints({99999});
    j.b.seed_from_secret(s.id);
    EXPECT_EQ(j.b.husband_balance, 2000 + s.his) << s.id;
    EXPECT_EQ(j.b.wife_balance, 5000 + s.hers) << s.id;
    EXPECT_EQ(j.b.husband_suspicion, 20 + s.his_s) << s.id;
    EXPECT_EQ(j.b.wife_suspicion, 20 + s.her_s) << s.id;
  }
}

}  // namespace
}  // namespace zt
