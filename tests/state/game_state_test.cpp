// The run record: effect sets, the summary lines, the log, souvenirs, flags,
// new runs and the save entry "game".
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "autoload/GameState.hpp"
#include "autoload/LocaleManager.hpp"
#include "data/Backgrounds.hpp"
#include "support/TestServices.hpp"

namespace zt {
namespace {

// Members initialise in the order they are declared, so svc must stay above gs, whose initialiser
// reads from it. The lambda captures this, so a Fixture has to stay where it was built.
struct Fixture {
  test::TestServices svc;
  GameState& gs = svc->get<GameState>();
  int stats_signals = 0;
  Listener listen;
  Fixture() {
    gs.stats_changed.connect(listen, [this] { ++stats_signals; });
    gs.money = 5000;  // well away from the empty-wallet hook unless a case wants it
  }
};

// Money starts at 0 so that a run of the hook would show: ZeroMoneyLogsNoChangeAndRunsTheHook
// below sees the same wallet go from 0 to 1800.
TEST(GameStateEffects, EmptySetDoesNothingAtAll) {
  Fixture f;
  f.gs.money = 0;
  EffectReport r = f.gs.apply_effects(EffectSet{}, "Reason");
  EXPECT_TRUE(r.deltas.empty());
  EXPECT_EQ(r.summary_en, "");
  EXPECT_EQ(r.summary_th, "");
  EXPECT_EQ(f.stats_signals, 0);
  EXPECT_TRUE(f.gs.log_entries.empty());
  EXPECT_EQ(f.gs.money, 0);  // the money hook would have floated an empty wallet
}

// A set with keys in it is told apart from an empty one: the summary reads "No stat change"
// instead of "", and stats_changed fires once. "weight" holds a number, so being numeric is not
// enough for a key to count as a stat.
TEST(GameStateEffects, OnlyUnknownKeysAnnounceButNeitherLogNorRunTheHook) {
  Fixture f;
  f.gs.money = 0;
  EffectReport r = f.gs.apply_effects(Json{{"id", "lucky_card"}, {"title", "Luck"}, {"weight", 3}}, "Card");
  EXPECT_TRUE(r.deltas.empty());
  EXPECT_EQ(r.summary_en, "No stat change");
  EXPECT_EQ(r.summary_th, "สถิติไม่เปลี่ยน");
  EXPECT_TRUE(f.gs.log_entries.empty());
  EXPECT_EQ(f.stats_signals, 1);
  EXPECT_EQ(f.gs.money, 0);
}

TEST(GameStateEffects, ZeroMoneyLogsNoChangeAndRunsTheHook) {
  Fixture f;
  f.gs.money = 0;
  EffectReport r = f.gs.apply_effects(Json{{"money", 0}}, "Tip jar");
  // The deltas are optionals, so "asked for a change of 0" and "not asked" are different answers.
  // A present 0 is enough to write a stats line and reach the money hook.
  ASSERT_TRUE(r.deltas.money.has_value());
  EXPECT_EQ(*r.deltas.money, 0);
  // Newest first: the float the hook granted, then the stats line.
  ASSERT_EQ(f.gs.log_entries.size(), 2u);
  EXPECT_EQ(f.gs.log_entries[1].kind, "stats");
  EXPECT_EQ(f.gs.log_entries[1].title, "Tip jar");
  EXPECT_EQ(f.gs.log_entries[1].body, "No stat change");
  EXPECT_EQ(f.gs.log_entries[0].title, "EMERGENCY FLOAT");
  // The requested change adds 0 and the hook's float adds 1800, yet the reported delta above stays
  // 0: the float is not part of the report.
  EXPECT_EQ(f.gs.money, 1800);
}

// Below dignity 35 a relationship loss is multiplied by 1.25 and the fraction dropped: -4 becomes
// -5, -8 becomes -10, and -3 becomes -3.75, then -3. At exactly 35 the loss stays as written. In
// the last row dignity would reach 40 if its own change came first, and the loss would then be -4
// instead of -5.
TEST(GameStateEffects, LowDignityGrowsRelationshipLossesCutTowardZero) {
  struct Case {
    int dignity;
    Json fx;
    int expect_delta;
  };
  const Case cases[] = {
      {34, {{"relationship", -4}}, -5},
      {34, {{"relationship", -3}}, -3},  // 3.75 cut to 3
      {34, {{"relationship", -8}}, -10},
      {34, {{"relationship", 4}}, 4},    // gains are not touched
      {35, {{"relationship", -4}}, -4},
      {35, {{"relationship", -8}}, -8},
      // dignity is read before the set's own dignity change
      {30, {{"relationship", -4}, {"dignity", 10}}, -5},
  };
  for (const auto& c : cases) {
    Fixture f;
    f.gs.dignity = c.dignity;
    f.gs.relationship = 50;
    EffectReport r = f.gs.apply_effects(c.fx);
    SCOPED_TRACE(c.fx.dump() + " at dignity " + std::to_string(c.dignity));
    // 999 stands for a missing delta; no row expects it, so an absent value fails instead of
    // passing as 0.
    EXPECT_EQ(r.deltas.relationship.value_or(999), c.expect_delta);
    EXPECT_EQ(f.gs.relationship, 50 + c.expect_delta);
  }
}

// The stored stat is limited but the report keeps what was asked. Relationship 98 + 5 would be 103
// and is held at 100, yet the delta says +5; income 100 - 500 stops at 0 and still reports -500.
TEST(GameStateEffects, FloorsAndClampsStillReportTheRequestedChange) {
  Fixture f;
  f.gs.income = 100;
  f.gs.expenses = 50;
  f.gs.secrets_unlocked = 1;
  f.gs.relationship = 98;
  f.gs.stress = 3;
  EffectReport r = f.gs.apply_effects(
      Json{{"income_delta", -500}, {"expenses_delta", -60}, {"secrets", -4}, {"relationship", 5}, {"stress", -9}});
  EXPECT_EQ(f.gs.income, 0);
  EXPECT_EQ(f.gs.expenses, 0);
  EXPECT_EQ(f.gs.secrets_unlocked, 0);
  EXPECT_EQ(f.gs.relationship, 100);
  EXPECT_EQ(f.gs.stress, 0);
  // Comparing an optional with a plain number is false when the optional is empty, so these lines
  // check presence as well as value.
  EXPECT_EQ(r.deltas.income, -500);
  EXPECT_EQ(r.deltas.expenses, -60);
  EXPECT_EQ(r.deltas.secrets, -4);
  EXPECT_EQ(r.deltas.relationship, 5);
  EXPECT_EQ(r.deltas.stress, -9);
  EXPECT_EQ(r.summary_en, "Marriage +5 · Stress -9 · Income/wk -500 · Bills/wk -60 · Secrets -4");
  EXPECT_EQ(r.summary_th, "แต่งงาน +5 · เครียด -9 · รายได้/สัปดาห์ -500 · บิล/สัปดาห์ -60 · ความลับ -4");
}

// Cutting toward zero matters for negatives: -2.7 gives -2, where rounding down would give -3. The
// string under "stress" yields no delta at all and leaves the stat at its starting 10, while the
// other keys of the same set still apply.
TEST(GameStateEffects, JsonValuesAreCutTowardZeroAndMistypedOnesIgnored) {
  Fixture f;
  f.gs.relationship = 50;
  EffectReport r = f.gs.apply_effects(Json{{"money", 12.9}, {"relationship", -2.7}, {"stress", "lots"}});
  EXPECT_EQ(r.deltas.money, 12);
  EXPECT_EQ(r.deltas.relationship, -2);
  EXPECT_FALSE(r.deltas.stress.has_value());
  EXPECT_EQ(f.gs.money, 5012);
  EXPECT_EQ(f.gs.stress, 10);
}

// The fields are assigned in a different order from the one expected in the line, so the order
// comes from format_deltas and not from the caller. Money leads with its sign before the number
// and the currency mark after it; the other stats put a label first.
TEST(GameStateEffects, FormatDeltasOrderAndSigns) {
  StatDeltas d;
  d.secrets = 1;
  d.buffalo_health = -12;
  d.drunk = 0;  // zeros are skipped
  d.reputation = 2;
  d.money = -80;
  d.energy = 7;
  d.dignity = -1;
  d.relationship = 5;
  DeltaLines lines = GameState::format_deltas(d);
  EXPECT_EQ(lines.en, "-80฿ · Marriage +5 · Energy +7 · Dignity -1 · Rep +2 · Buffalo -12 · Secrets +1");
  EXPECT_EQ(lines.th, "-80฿ · แต่งงาน +5 · แรง +7 · ศักดิ์ศรี -1 · ชื่อเสียง +2 · ควาย -12 · ความลับ +1");
  StatDeltas money_only;
  money_only.money = 500;
  EXPECT_EQ(GameState::format_deltas(money_only).th, "+500฿");
  StatDeltas drunk_only;
  drunk_only.drunk = 3;
  EXPECT_EQ(GameState::format_deltas(drunk_only).th, "เมา +3");
  EXPECT_EQ(GameState::format_deltas(StatDeltas{}).en, "No stat change");
}

// Each of the three helpers announces a stats change, which gives the count of 3, but only the
// money one leaves a log line.
TEST(GameStateEffects, AdjustHelpersLogOnlyForMoney) {
  Fixture f;
  f.gs.adjust_relationship(3);
  f.gs.adjust_drunk(4);
  EXPECT_TRUE(f.gs.log_entries.empty());
  f.gs.adjust_money(-200);
  ASSERT_EQ(f.gs.log_entries.size(), 1u);
  EXPECT_EQ(f.gs.log_entries[0].title, "Money");
  EXPECT_EQ(f.gs.log_entries[0].body, "-200฿");
  EXPECT_EQ(f.gs.money, 4800);
  EXPECT_EQ(f.stats_signals, 3);
}

TEST(GameStateEffects, SnapshotAndDeltasSince) {
  Fixture f;
  StatSnapshot before = f.gs.snapshot_stats();
  // Secrets are not part of a snapshot, so deltas_since has no starting value to compare them
  // with.
  EXPECT_FALSE(before.secrets.has_value());
  f.gs.money += 250;
  f.gs.energy -= 10;
  StatDeltas d = f.gs.deltas_since(before);
  // Only stats that moved appear in the JSON; the untouched ones are left out and not written as
  // 0.
  EXPECT_EQ(d.to_json(), (Json{{"money", 250}, {"energy", -10}}));
  before.money.reset();  // a key missing from the snapshot counts as unchanged
  EXPECT_EQ(f.gs.deltas_since(before).to_json(), (Json{{"energy", -10}}));
}

// With 81 entries and room for 80, the oldest drops off the back, so the list runs from E81 down
// to E2. The signal still counts 81, one for each entry added. The day is changed before each call
// because an entry takes the day current when it is logged.
TEST(GameStateLog, NewestFirstCappedAtEighty) {
  Fixture f;
  int added = 0;
  f.gs.log_added.connect(f.listen, [&](const LogEntry&) { ++added; });
  for (int i = 1; i <= 81; ++i) {
    f.gs.day = i;
    f.gs.public_log("event", "E" + std::to_string(i), "body", i == 81 ? "" : "th");
  }
  ASSERT_EQ(f.gs.log_entries.size(), 80u);
  EXPECT_EQ(added, 81);
  EXPECT_EQ(f.gs.log_entries.front().title, "E81");
  EXPECT_EQ(f.gs.log_entries.front().day, 81);
  EXPECT_EQ(f.gs.log_entries.front().body_th, "body");  // empty Thai takes the English
  EXPECT_EQ(f.gs.log_entries.back().title, "E2");     // E1 pushed out
}

// Three unlock calls leave one souvenir and one log line: the repeat and the empty id are dropped
// without logging.
TEST(GameStateLog, SouvenirsOnceAndFlags) {
  Fixture f;
  f.gs.gallery_unlock("twist_x");
  f.gs.gallery_unlock("twist_x");
  f.gs.gallery_unlock("");
  EXPECT_EQ(f.gs.gallery_unlocks, (std::vector<std::string>{"twist_x"}));
  ASSERT_EQ(f.gs.log_entries.size(), 1u);
  EXPECT_EQ(f.gs.log_entries[0].kind, "gallery");
  EXPECT_EQ(f.gs.log_entries[0].body, "Unlocked: twist_x");
  EXPECT_EQ(f.gs.log_entries[0].body_th, "ปลดล็อก: twist_x");

  EXPECT_FALSE(f.gs.has_flag("crypto"));
  f.gs.set_flag("crypto");
  EXPECT_TRUE(f.gs.has_flag("crypto"));
  f.gs.set_flag("crypto", false);
  EXPECT_FALSE(f.gs.has_flag("crypto"));
  // The counter has run since the fixture was built, so this covers the unlocks as well as the
  // flag changes: neither counts as a stats change.
  EXPECT_EQ(f.stats_signals, 0);
}

// The run is dirtied first with values that differ from a fresh start, so a field the reset
// forgets shows up as a leftover, such as day 40 or arcade score 77.
TEST(GameStateRuns, LifeRollResetsTheRunButKeepsSouvenirs) {
  Fixture f;
  int locale_signals = 0;
  f.svc->get<LocaleManager>().locale_changed.connect(f.listen, [&](const std::string& code) {
    EXPECT_EQ(code, "both");
    ++locale_signals;
  });
  f.gs.gallery_unlock("reigns_old_run");
  f.gs.set_flag("up_to_you");
  f.gs.public_log("event", "OLD", "old");
  f.gs.day = 40;
  f.gs.beach_bum = true;
  f.gs.butterfly_active = true;
  f.gs.times_recovered = 2;
  f.gs.secrets_unlocked = 4;
  f.gs.dignity = 3;
  f.gs.challenge_id = "broke";
  f.gs.arcade_score = 77;
  f.gs.endless_days_survived = 9;
  // Zeroed here so that the single signal expected further down belongs to reset_new_game and not
  // to the set-up.
  f.stats_signals = 0;

  f.svc->rng().script_ints({5});  // "inheritance"
  f.gs.reset_new_game("real_husband", false, true);

  EXPECT_EQ(f.gs.current_mode, "real_husband");
  EXPECT_TRUE(f.gs.real_husband);
  EXPECT_FALSE(f.gs.play_as_wife);
  EXPECT_FALSE(f.gs.sandbox);
  EXPECT_EQ(f.gs.day, 1);
  EXPECT_EQ(f.gs.background.id, "inheritance");
  EXPECT_EQ(f.gs.money, 12000);
  EXPECT_EQ(f.gs.income, 200);
  EXPECT_EQ(f.gs.expenses, 2800);
  EXPECT_EQ(f.gs.relationship, 75);
  EXPECT_EQ(f.gs.drunk, 18);
  EXPECT_EQ(f.gs.stress, 10);
  EXPECT_EQ(f.gs.energy, 70);
  EXPECT_EQ(f.gs.dignity, 60);
  EXPECT_EQ(f.gs.reputation, 55);
  EXPECT_EQ(f.gs.buffalo_health, 80);
  EXPECT_FALSE(f.gs.beach_bum);
  EXPECT_FALSE(f.gs.butterfly_active);
  EXPECT_EQ(f.gs.times_recovered, 0);
  EXPECT_EQ(f.gs.secrets_unlocked, 0);
  EXPECT_EQ(f.gs.challenge_id, "");
  EXPECT_EQ(f.gs.arcade_score, 0);
  EXPECT_EQ(f.gs.endless_days_survived, 0);
  // The whole map is compared, so "up_to_you" from the old run must be gone and only the flag that
  // comes with the rolled background may remain.
  EXPECT_EQ(f.gs.flags, (std::map<std::string, bool>{{"inheritance", true}}));
  EXPECT_EQ(f.gs.gallery_unlocks, (std::vector<std::string>{"reigns_old_run"}));
  ASSERT_EQ(f.gs.log_entries.size(), 1u);
  // The entry carries day 1, so the day has to be reset from 40 before the start line is logged.
  // It is also the only entry: the "OLD" line and the souvenir's own log line are cleared with the
  // run.
  EXPECT_EQ(f.gs.log_entries[0], (LogEntry{1, "start", "LIFE ROLL", "You start as: Inheritance (Running Out)",
                                           "มรดกที่กำลังหมด"}));
  EXPECT_EQ(f.stats_signals, 1);
  EXPECT_EQ(locale_signals, 1);

  // The mode name decides the switch: "real_husband" left sandbox false above, "sandbox" turns it
  // on.
  f.gs.reset_new_game("sandbox");
  EXPECT_TRUE(f.gs.sandbox);
}

// Missing keys have load defaults of their own: relationship comes out as 50, where the life roll
// above starts at 75. Loading also replaces the souvenir list, which reset_new_game keeps, so an
// entry without that key empties it.
TEST(GameStateSave, EmptyEntryTakesSaveDefaultsNotRunStartFallbacks) {
  Fixture f;
  f.gs.reset_new_game();
  f.gs.gallery_unlock("kept_only_if_saved");
  f.stats_signals = 0;
  f.gs.from_dict(Json::object());
  EXPECT_EQ(f.gs.money, 0);
  EXPECT_EQ(f.gs.income, 0);
  EXPECT_EQ(f.gs.expenses, 0);
  EXPECT_EQ(f.gs.relationship, 50);
  EXPECT_EQ(f.gs.stress, 10);
  EXPECT_EQ(f.gs.energy, 70);
  EXPECT_EQ(f.gs.dignity, 60);
  EXPECT_EQ(f.gs.reputation, 55);
  EXPECT_EQ(f.gs.buffalo_health, 80);
  EXPECT_EQ(f.gs.day, 1);
  EXPECT_EQ(f.gs.current_mode, "main_story");
  EXPECT_TRUE(f.gs.background.empty());
  EXPECT_TRUE(f.gs.flags.empty());
  EXPECT_TRUE(f.gs.log_entries.empty());
  EXPECT_TRUE(f.gs.gallery_unlocks.empty());
  EXPECT_EQ(f.stats_signals, 1);
  // A run with no background is written as an empty object, not null, so the key keeps its type in
  // the save.
  EXPECT_EQ(f.gs.to_dict()["background"], Json::object());
}

TEST(GameStateSave, RoundTripsAndForgivesWrongTypes) {
  Fixture f;
  // The scripted 9 lands on "bar_owner_fantasy", while rows[8] in the table test is
  // "completely_broke", so the roll counts rows from 0.
  f.svc->rng().script_ints({9});
  f.gs.reset_new_game("up_to_you");
  f.gs.money = -300;
  f.gs.set_flag("emergency_cash_float", false);
  f.gs.gallery_unlock("farm_a");
  Json d = f.gs.to_dict();
  // The number of keys is pinned: adding a saved field or dropping one has to change this line
  // too.
  EXPECT_EQ(d.size(), 26u);

  test::TestServices other;
  auto& gs2 = other->get<GameState>();
  gs2.from_dict(d);
  // Writing the loaded state out again compares each saved field at once. Money of -300 has to
  // survive, so loading neither floors it at 0 nor grants the float.
  EXPECT_EQ(gs2.to_dict(), d);
  EXPECT_EQ(gs2.background.id, "bar_owner_fantasy");
  EXPECT_TRUE(gs2.has_flag("bar_dream"));

  // Mistyped values fall back to the load default, while numbers are cut and then clamped: 250.9
  // ends at 100, -4 at 0, and day 12.7 at 12. A number 1 passes for true, but the string "yes"
  // does not.
  Json bad = d;
  bad["money"] = "lots";
  bad["relationship"] = 250.9;
  bad["stress"] = -4;
  bad["day"] = 12.7;
  bad["beach_bum"] = 1;
  bad["sandbox"] = "yes";
  bad["flags"] = Json::array({1, 2});
  bad["log_entries"] = Json::array({7, Json{{"title", "T"}, {"body", "B"}}});
  bad["gallery_unlocks"] = Json::array({"ok", 3, nullptr});
  bad["background"] = "canada";
  bad["current_mode"] = 4;
  gs2.from_dict(bad);
  // gs2 held -300 from the load before, so 0 shows that a mistyped key takes the default and does
  // not keep the old value.
  EXPECT_EQ(gs2.money, 0);
  EXPECT_EQ(gs2.relationship, 100);
  EXPECT_EQ(gs2.stress, 0);
  EXPECT_EQ(gs2.day, 12);
  EXPECT_TRUE(gs2.beach_bum);
  EXPECT_FALSE(gs2.sandbox);
  EXPECT_TRUE(gs2.flags.empty());
  ASSERT_EQ(gs2.log_entries.size(), 1u);
  // The bare 7 is skipped and the object is kept: its day defaults to 1, its kind to "", and the
  // absent Thai body takes the English one.
  EXPECT_EQ(gs2.log_entries[0], (LogEntry{1, "", "T", "B", "B"}));
  EXPECT_EQ(gs2.gallery_unlocks, (std::vector<std::string>{"ok"}));
  EXPECT_TRUE(gs2.background.empty());
  EXPECT_EQ(gs2.current_mode, "main_story");
}

TEST(Backgrounds, TableRollsAndCopies) {
  auto rows = Backgrounds::all();
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[8].id, "completely_broke");
  EXPECT_EQ(rows[8].title, "Completely Broke");
  EXPECT_EQ(rows[8].title_th, "หมดตัวสนิท");
  EXPECT_EQ(rows[8].money, 400);
  std::set<std::string> ids;
  for (const auto& r : rows) {
    ids.insert(r.id);
    EXPECT_EQ(r.flags.size(), 1u);
    EXPECT_FALSE(r.blurb.empty());
    // The JSON round trip has to give back an equal row, so a new field that == compares must be
    // both written and read.
    EXPECT_EQ(life_background_from_json(to_json(r)), r);
  }
  EXPECT_EQ(ids.size(), 10u);

  rows[8].title = "changed";
  rows[8].flags.push_back("x");
  EXPECT_EQ(Backgrounds::all()[8].title, "Completely Broke");

  test::TestServices svc(99);
  std::map<std::string, int> seen;
  const int rolls = 20000;
  for (int i = 0; i < rolls; ++i) {
    LifeBackground b = Backgrounds::pick_random(svc->rng());
    ++seen[b.id];
    b.flags.clear();  // a copy: the table is untouched
  }
  // This has to come before the loop: an id that was never rolled has no entry in the map, so the
  // loop could not notice it.
  ASSERT_EQ(seen.size(), 10u);
  for (const auto& [id, n] : seen) {
    SCOPED_TRACE(id);
    // 20000 rolls over 10 rows give 2000 each, and 12% of that is 240, so a count from 1760 to
    // 2240 passes. That is more than five standard deviations for an even roll.
    EXPECT_NEAR(n, rolls / 10, rolls / 10 * 0.12);
  }
  EXPECT_EQ(Backgrounds::all()[0].flags, (std::vector<std::string>{"has_canada_rent"}));
}

}  // namespace
}  // namespace zt
