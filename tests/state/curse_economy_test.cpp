// The up-to-you curse and the empty-wallet hook.
#include <gtest/gtest.h>

#include "autoload/EconomyManager.hpp"
#include "autoload/GameState.hpp"
#include "autoload/UpToYouManager.hpp"
#include "support/TestServices.hpp"

namespace zt {
namespace {

// Puts a fresh set of services into a chosen mode with known stats, so that a curse can be checked
// to the exact number. Where an exact result depends on chance, a test scripts the integer draws
// first, makes the call, and then compares the deltas, the stats and the log; a script left empty
// shows that no draw was skipped. The money hook tests use Wallet instead, which counts signals
// while after_money_change is called by hand after each change of the balance.
struct Cursed {
  test::TestServices svc;
  // The references bind into svc, which therefore has to stay declared before them: members are
  // initialised in the order they are declared.
  GameState& gs = svc->get<GameState>();
  UpToYouManager& curse = svc->get<UpToYouManager>();
  explicit Cursed(const std::string& mode = "up_to_you") {
    gs.current_mode = mode;
    gs.money = 1000;
    gs.relationship = 50;
    gs.stress = 10;
  }
};

TEST(UpToYou, NeutralOutsideTheMode) {
  for (const char* mode : {"main_story", "sandbox", "arcade"}) {
    Cursed c(mode);
    EXPECT_FALSE(c.curse.active());
    EXPECT_EQ(c.curse.corrupt_money(500), 500);
    EXPECT_EQ(c.curse.corrupt_money(-500), -500);
    EXPECT_EQ(c.curse.corrupt_relationship(7), 7);
    // An empty verdict, and the checks below show that stats and log are left alone too.
    EXPECT_TRUE(c.curse.curse_action("work").empty());
    EXPECT_EQ(c.gs.money, 1000);
    EXPECT_EQ(c.gs.relationship, 50);
    EXPECT_TRUE(c.gs.log_entries.empty());
    EXPECT_FALSE(c.curse.force_bar_fail() || c.curse.force_land_fail() || c.curse.bias_bad_events());
  }
  Cursed on;
  // The same three switches, all on once the mode is up_to_you, so the false results above come
  // from the mode.
  EXPECT_TRUE(on.curse.force_bar_fail() && on.curse.force_land_fail() && on.curse.bias_bad_events());
}

TEST(UpToYou, CorruptionArithmetic) {
  struct Case {
    bool money;  // else relationship
    int delta;
    // Exactly the draws the call must use up. Money gains and zero changes list none, so for them
    // nothing may be drawn.
    std::vector<int> draws;
    int want;
  };
  // A money gain turns into a loss of 65 percent, at least 80: 200 gives -130, while 100 would
  // give -65 and so gives -80. A loss grows by 35 percent plus the draw: -100 with 50 gives -135 -
  // 50 = -185. For relationship the draw is added to the size of the change and the result is a
  // loss: 10 with 4 gives -14.
  const Case cases[] = {
      {true, 0, {}, 0},
      {true, 50, {}, -80},  // the floor of 80 applies to gains
      {true, 100, {}, -80},
      {true, 200, {}, -130},
      {true, 1000, {}, -650},
      {true, -100, {50}, -185},
      {true, -100, {200}, -335},
      {true, -1, {50}, -51},
      {true, -1, {200}, -201},
      {false, 0, {}, 0},
      {false, 1, {1}, -3},  // never less harsh than -3
      {false, 1, {4}, -5},
      {false, 10, {1}, -11},
      {false, 10, {4}, -14},
      {false, -5, {2}, -7},
      {false, -5, {6}, -11},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE((k.money ? "money " : "relationship ") + std::to_string(k.delta));
    Cursed c;
    c.svc->rng().script_ints(k.draws);
    EXPECT_EQ(k.money ? c.curse.corrupt_money(k.delta) : c.curse.corrupt_relationship(k.delta), k.want);
    EXPECT_TRUE(c.svc->rng().script_empty());
  }
}

TEST(UpToYou, CurseRunsInsideApplyEffectsBeforeTheDignityRule) {
  Cursed c;
  c.gs.dignity = 30;
  c.svc->rng().script_ints({4});
  EffectReport r = c.gs.apply_effects(Json{{"money", 100}, {"relationship", 1}});
  EXPECT_EQ(r.deltas.money, -80);
  // The order matters: the dignity rule sees the cursed -5, not the +1 that was passed in.
  EXPECT_EQ(r.deltas.relationship, -6);  // -5 cursed, then grown by low dignity
  EXPECT_EQ(c.gs.money, 920);
  EXPECT_EQ(c.gs.relationship, 44);
}

TEST(UpToYou, CurseActionFinesByAction) {
  struct Case {
    const char* action;
    std::vector<int> draws;  // verdict, fine, hit, [addition], stress
    int fine;
    int rel_hit;
    const char* title;
    const char* body;
    const char* body_th;
  };
  // The addition goes to a different place for each action. For work it raises the fine, 150 + 100
  // = 250; for wife it deepens the hit, 3 + 2 = 5. The action next adds a fixed 50 without a draw,
  // and the empty action adds nothing, so both script only four numbers.
  const Case cases[] = {
      {"work", {0, 150, 3, 100, 3}, 250, -3, "Up To You — Wrong",
       "Working was wrong. Resting would also have been wrong. You did the thing. It was the wrong thing. \"Up to "
       "you\" means she was going to be angry either way. (\u2212250฿, -3❤)",
       "ทำงานก็ผิด พักก็ผิด คุณทำไปแล้ว และมันผิด \"แล้วแต่คุณ\" แปลว่ายังไงเธอก็โกรธอยู่ดี (\u2212250฿, -3❤)"},
      {"work", {6, 900, 10, 400, 10}, 1300, -10, "Village Group Chat Knows", nullptr, nullptr},
      {"wife", {1, 150, 3, 2, 3}, 150, -5, "Incorrect Zovrek Choice",
       "Romance attempt filed under Incorrect. Relax: the opposite would also have been wrong. (\u2212150฿, -5❤)",
       "ความโรแมนติกถูกบันทึกว่าไม่ถูกต้อง ใจเย็น ๆ ถ้าเลือกอีกทางก็ผิดเหมือนกัน (\u2212150฿, -5❤)"},
      {"next", {5, 150, 3, 3}, 200, -3, "Wrong Softly",
       "You apologised in advance. That was also wrong. (\u2212200฿, -3❤)", nullptr},
      {"", {3, 420, 7, 5}, 420, -7, "Tone Was Wrong", nullptr, nullptr},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.action);
    Cursed c;
    // More than the largest fine of 1300, so the wallet never cuts a fine short.
    c.gs.money = 5000;
    c.svc->rng().script_ints(k.draws);
    Verdict v = c.curse.curse_action(k.action);
    EXPECT_TRUE(c.svc->rng().script_empty());
    EXPECT_EQ(v.action, k.action);
    EXPECT_EQ(v.fine, k.fine);
    EXPECT_EQ(v.rel_hit, k.rel_hit);
    EXPECT_EQ(v.title, k.title);
    if (k.body) {
      EXPECT_EQ(v.body, k.body);
    }
    if (k.body_th) {
      EXPECT_EQ(v.body_th, k.body_th);
    }
    EXPECT_EQ(c.gs.money, 5000 - k.fine);
    EXPECT_EQ(c.gs.relationship, 50 + k.rel_hit);
    // Stress is the last draw in each script, whether or not there is an addition.
    EXPECT_EQ(c.gs.stress, 10 + k.draws.back());
    // The souvenir is logged before the verdict, and both come from the one call.
    ASSERT_EQ(c.gs.log_entries.size(), 2u);
    EXPECT_EQ(c.gs.log_entries[0].kind, "gallery");
    EXPECT_EQ(c.gs.log_entries[0].body, "Unlocked: up_to_you_" + std::string(k.action));
    EXPECT_EQ(c.gs.log_entries[1], (LogEntry{1, "up_to_you", v.title, v.body, v.body_th}));
  }
}

TEST(UpToYou, CurseBoundsOverManyDraws) {
  Cursed c;
  for (int i = 0; i < 300; ++i) {
    // Refilled each round, so 300 rounds of fines and hits cannot run the stats down to a limit.
    c.gs.money = 100000;
    c.gs.relationship = 100;
    Verdict next = c.curse.curse_action("next");
    Verdict work = c.curse.curse_action("work");
    Verdict wife = c.curse.curse_action("wife");
    // The fixed 50 shifts the whole range: 150 to 900 becomes 200 to 950.
    EXPECT_GE(next.fine, 200);
    EXPECT_LE(next.fine, 950);
    EXPECT_GE(work.fine, 250);
    EXPECT_LE(work.fine, 1300);
    EXPECT_LE(wife.rel_hit, -5);
    EXPECT_GE(wife.rel_hit, -16);
  }
  // three souvenirs for three actions, however often they were cursed
  EXPECT_EQ(c.gs.gallery_unlocks.size(), 3u);
}

TEST(UpToYou, FineEmptiesTheWalletButNeverWritesOffAnOverdraft) {
  Cursed c;
  c.gs.beach_bum = true;  // keeps the money hook out of the picture
  c.gs.money = 100;
  c.svc->rng().script_ints({0, 600, 3, 3});
  c.curse.curse_action("");
  // The fine of 600 takes only the 100 that is there and does not push the wallet below zero.
  EXPECT_EQ(c.gs.money, 0);

  c.gs.money = -500;
  c.curse.curse_action("next");
  // Stopping at zero must not lift a balance that is already negative, or the curse would pay off
  // 500 of debt.
  EXPECT_EQ(c.gs.money, -500);
}

TEST(UpToYou, SameActionTwiceLogsTwiceUnlocksOnce) {
  Cursed c;
  c.curse.curse_action("next");
  c.curse.curse_action("next");
  int curses = 0, galleries = 0;
  for (const auto& e : c.gs.log_entries) {
    // Each comparison adds one or zero, so the loop counts the entries of each kind.
    curses += e.kind == "up_to_you";
    galleries += e.kind == "gallery";
  }
  EXPECT_EQ(curses, 2);
  EXPECT_EQ(galleries, 1);
}

struct Wallet {
  test::TestServices svc;
  GameState& gs = svc->get<GameState>();
  EconomyManager& eco = svc->get<EconomyManager>();
  int signals = 0, broke = 0;
  // Declared after svc and so destroyed before it, while the signals it is connected to still
  // exist.
  Listener l;
  Wallet() {
    gs.stats_changed.connect(l, [this] { ++signals; });
    eco.broke_detected.connect(l, [this] { ++broke; });
  }
};

TEST(MoneyHook, FloatOnceThenBeachUntilTheWalletRecovers) {
  Wallet w;
  w.gs.money = -4000;
  w.eco.after_money_change();
  // The float sets the balance to 1800; it is not added to the debt of 4000.
  EXPECT_EQ(w.gs.money, 1800);
  EXPECT_TRUE(w.gs.has_flag("emergency_cash_float"));
  ASSERT_EQ(w.gs.log_entries.size(), 1u);
  EXPECT_EQ(w.gs.log_entries[0].kind, "economy");
  EXPECT_EQ(w.gs.log_entries[0].title, "EMERGENCY FLOAT");
  EXPECT_EQ(w.signals, 1);

  // climbs to 2500 and runs dry again: floated once more
  w.gs.money = 2500;
  w.eco.after_money_change();
  // At 2500 the wallet counts as recovered, and clearing the flag is what allows another float.
  EXPECT_FALSE(w.gs.has_flag("emergency_cash_float"));
  w.gs.money = 0;
  w.eco.after_money_change();
  EXPECT_EQ(w.gs.money, 1800);

  // dry again before recovering: the beach
  std::string reason;
  // The hook stands in for the beach manager, so it has to set beach_bum itself; the last step of
  // the test relies on that flag.
  w.eco.beach_bum_entry = [&](const std::string& r) {
    reason = r;
    w.gs.beach_bum = true;
  };
  w.gs.money = 0;
  w.eco.after_money_change();
  // The flag from the second float is still set, so no money comes this time.
  EXPECT_EQ(w.gs.money, 0);
  EXPECT_EQ(w.broke, 1);
  EXPECT_EQ(reason, "Money hit rock bottom — again.");
  EXPECT_TRUE(w.gs.beach_bum);

  // a beach bum is neither floated nor sent again
  w.gs.money = -50;
  w.eco.after_money_change();
  EXPECT_EQ(w.gs.money, -50);
  EXPECT_EQ(w.broke, 1);
}

TEST(MoneyHook, WithoutTheBeachManagerTheRunStillLandsOnTheBeach) {
  Wallet w;
  // Marks the float as used, so an empty wallet goes straight to the beach. No beach_bum_entry is
  // set here.
  w.gs.set_flag("emergency_cash_float");
  w.gs.money = 0;
  w.eco.after_money_change();
  EXPECT_TRUE(w.gs.beach_bum);
  EXPECT_EQ(w.signals, 1);
}

TEST(MoneyHook, NothingInASandboxRun) {
  Wallet w;
  w.gs.sandbox = true;
  w.gs.money = -10;
  w.eco.after_money_change();
  w.gs.set_flag("emergency_cash_float");
  // An ordinary run would clear the flag at this balance; in a sandbox it has to stay.
  w.gs.money = 3000;
  w.eco.after_money_change();
  EXPECT_TRUE(w.gs.has_flag("emergency_cash_float"));
  // Empty with the flag set is what sends an ordinary run to the beach.
  w.gs.money = 0;
  w.eco.after_money_change();
  EXPECT_EQ(w.gs.money, 0);
  EXPECT_FALSE(w.gs.beach_bum);
  EXPECT_TRUE(w.gs.log_entries.empty());
  EXPECT_EQ(w.signals, 0);
}

}  // namespace
}  // namespace zt
