// Major twists: the nightly chance and cooldown, the no-repeat pick, the
// balcony's variants and what each twist does to the run.
#include <gtest/gtest.h>

#include <algorithm>

#include "LifeTestSupport.hpp"
#include "autoload/DivorceManager.hpp"
#include "autoload/SecretBankManager.hpp"
#include "autoload/TwistManager.hpp"

namespace zt {
namespace {

// Places of the twists in the table, for scripting the pick.
enum { BALCONY, BROTHER, NEVER_LEGAL, MIL, BUFFALO, DREAM, PAPERS };

// The mode is pinned because both the nightly chance and the length of the cooldown depend on it.
struct Twisty : test::LifeRun {
  TwistManager& tw = get<TwistManager>();
  Twisty() { gs.current_mode = "main_story"; }
};

TEST(Twists, TheNightlyChanceAndItsCooldown) {
  Twisty t;
  EXPECT_NEAR(t.tw.daily_chance(), 0.04, 1e-12);
  t.gs.secrets_unlocked = 3;
  t.gs.butterfly_active = true;
  t.gs.relationship = 19;
  t.gs.set_flag("secret_bank_discovered");
  t.get<DivorceManager>().state = "proceedings";
  t.gs.current_mode = "up_to_you";
  EXPECT_NEAR(t.tw.daily_chance(), 0.44, 1e-12);

  for (const char* mode : {"main_story", "up_to_you"}) {
    Twisty k;
    k.gs.current_mode = mode;
    // The quiet nights differ by mode: a twist can come on the third night in up_to_you but not
    // before the fifth in main_story.
    const int quiet = std::string(mode) == "up_to_you" ? 2 : 4;
    for (int night = 1; night <= quiet; ++night) {
      k.rng.script_floats({0.0});
      EXPECT_TRUE(k.tw.tick_day().empty()) << mode << " " << night;
      k.rng.randf();  // the scripted draw was not taken
    }
    // The cooldown is over by now, so this miss is a real draw just above the chance, and the next
    // night can still fire.
    k.rng.script_floats({k.tw.daily_chance() + 1e-9});
    EXPECT_TRUE(k.tw.tick_day().empty());
    k.rng.script_floats({0.0});
    k.rng.script_ints({BROTHER});
    EXPECT_EQ(k.tw.tick_day().id, "brother_husband");
    EXPECT_EQ(k.tw.days_since_twist, 0);
  }
  // A forced twist restarts the cooldown too.
  Twisty f;
  // A count of 30 is far past any cooldown, so the zero below can only come from the forced twist.
  f.tw.days_since_twist = 30;
  f.rng.script_ints({BUFFALO});
  EXPECT_FALSE(f.tw.maybe_force_twist().empty());
  EXPECT_EQ(f.tw.days_since_twist, 0);
}

TEST(Twists, SeenTwistsAreRedrawnUntilAllSevenEntriesAreThere) {
  Twisty t;
  t.tw.twists_seen = {"pattaya_balcony", "brother_husband", "never_legal", "mil_owns_all", "all_a_dream",
                      "divorce_papers"};
  // Ten redraws of seen twists, then the buffalo on the last chance.
  std::vector<int> picks(10, BROTHER);
  picks.push_back(BUFFALO);
  t.rng.script_ints(picks);
  EXPECT_EQ(t.tw.fire_twist().id, "buffalo_inherits");
  EXPECT_TRUE(t.rng.script_empty());

  Twisty r;
  r.tw.twists_seen = {"pattaya_balcony", "brother_husband", "never_legal", "mil_owns_all", "all_a_dream",
                      "buffalo_inherits"};
  r.rng.script_ints(std::vector<int>(11, NEVER_LEGAL));
  EXPECT_EQ(r.tw.fire_twist().id, "never_legal");  // all eleven seen: it fires again
  // Firing a seen twist appends it again, so the list reaches seven entries with a duplicate while
  // divorce_papers is still unseen. The redraws end on the number of entries, not on every twist
  // having been met, and the scripted PAPERS is left unread.
  EXPECT_EQ(r.tw.twists_seen.size(), 7u);
  r.rng.script_ints({NEVER_LEGAL, PAPERS});
  EXPECT_EQ(r.tw.fire_twist().id, "never_legal");  // no redraw any more
  EXPECT_FALSE(r.rng.script_empty());
}

TEST(Twists, TheBalconysVariantFollowsTheRunAndSetsItsFlagsOnce) {
  struct Case {
    int rel, dignity;
    int draw;  // the variant's draw below the weights' sum
    const char* variant;
    int stress;
  };
  // Weights 50/50 (sum 100); marriage below 25 makes the wife's 75 (sum 125);
  // low dignity makes his 75.
  for (const Case& c : {Case{60, 60, 49, "wife", 100}, Case{60, 60, 50, "voluntary", 60},
                        Case{20, 60, 74, "wife", 100}, Case{60, 20, 50, "voluntary", 60}}) {
    Twisty t;
    t.gs.relationship = c.rel;
    t.gs.dignity = c.dignity;
    t.gs.income = 3000;
    t.rng.script_ints({BALCONY, c.draw});
    const TwistRow row = t.tw.fire_twist();
    SCOPED_TRACE(c.draw);
    EXPECT_EQ(row.variant, c.variant);
    EXPECT_EQ(t.tw.last_variant, c.variant);
    EXPECT_TRUE(t.gs.beach_bum);
    EXPECT_EQ(t.gs.money, 50);
    EXPECT_EQ(t.gs.relationship, 0);
    EXPECT_EQ(t.gs.income, 0);
    EXPECT_EQ(t.gs.stress, c.stress);
    for (const std::string& f : row.flags_add) {
      EXPECT_TRUE(t.gs.has_flag(f));
      EXPECT_EQ(std::count(row.flags_add.begin(), row.flags_add.end(), f), 1);
    }
    EXPECT_EQ(row.flags_add.size(), 3u);
    EXPECT_FALSE(row.body.empty());
    // The row handed back is already settled on one variant, so the list of alternatives must not
    // reach the JSON.
    EXPECT_FALSE(row.to_json().contains("variants"));
  }
  // A twist without variants leaves last_variant empty.
  Twisty t;
  t.rng.script_ints({MIL});
  t.tw.fire_twist();
  EXPECT_TRUE(t.tw.last_variant.empty());
}

TEST(Twists, WhatEachTwistDoesToTheRun) {
  struct Case {
    int pick;
    int money;
    int money_after, rel_after, expenses_after;
    bool beach;
  };
  // The brother costs 8000: 10000 leaves 2000, but 5000 leaves -3000 and sends the husband to the
  // beach. In both beach cases the expenses end at 400 instead of 500.
  for (const Case& c : {Case{BROTHER, 10000, 2000, 5, 500, false}, Case{BROTHER, 5000, -3000, 5, 400, true},
                        Case{NEVER_LEGAL, 5000, 3000, 60, 500, false}, Case{MIL, 5000, 50, 25, 400, true},
                        Case{BUFFALO, -3000, 200, 60, 500, false}}) {
    Twisty t;
    t.gs.money = c.money;
    t.gs.set_flag("emergency_cash_float");
    t.rng.script_ints({c.pick});
    t.tw.fire_twist();
    SCOPED_TRACE(c.pick);
    EXPECT_EQ(t.gs.beach_bum, c.beach);
    EXPECT_EQ(t.gs.money, c.money_after);
    EXPECT_EQ(t.gs.relationship, c.rel_after);
    EXPECT_EQ(t.gs.expenses, c.expenses_after);
    EXPECT_EQ(t.gs.income, 0);
    EXPECT_GE(t.gs.secrets_unlocked, 1);
    // With the newest entry first, back() is the oldest, so the twist is logged before anything
    // its effects add.
    EXPECT_EQ(t.gs.log_entries.back().kind, "twist");
  }
  Twisty b;
  b.rng.script_ints({BUFFALO});
  b.tw.fire_twist();
  EXPECT_EQ(b.gs.buffalo_health, 100);
}

TEST(Twists, TheDreamAndTheDivorcePapers) {
  for (int money : {499, 500}) {
    Twisty t;
    // The flag starts opposite to the expected result, so the dream has to change it in both
    // cases: 499 makes a beach bum, 500 clears one.
    t.gs.beach_bum = money == 500;
    t.rng.script_ints({DREAM, money, 90});
    t.tw.fire_twist();
    EXPECT_EQ(t.gs.money, money);
    EXPECT_EQ(t.gs.relationship, 90);
    EXPECT_EQ(t.gs.beach_bum, money < 500);
    EXPECT_EQ(t.gs.income, 3000);  // nothing else moves
  }
  for (bool sandbox : {false, true}) {
    Twisty t;
    t.gs.sandbox = sandbox;
    // The two stashes add up to the 3500 quoted in the log entry below.
    t.get<SecretBankManager>().husband_balance = 1000;
    t.get<SecretBankManager>().wife_balance = 2500;
    t.rng.script_ints({PAPERS});
    t.tw.fire_twist();
    EXPECT_EQ(t.gs.money, 2000);
    EXPECT_TRUE(t.gs.has_flag("secret_bank_discovered"));
    // The sandbox blocks just the proceedings; the loss of money, the flag and the ruined
    // relationship come either way.
    EXPECT_EQ(t.get<DivorceManager>().in_proceedings(), !sandbox);
    EXPECT_EQ(t.gs.relationship, 3);
    if (!sandbox) {
      EXPECT_NE(t.gs.log_entries[0].body.find("Exposed stash evidence: 3500฿."), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace zt
