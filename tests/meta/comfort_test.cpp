/*
 * Checks the timed buffs and the packs that start them. activate gives a kind an end time or
 * pushes a running one further out; the seconds left, the status line and the pace are worked out
 * from that end and the clock. use_inventory spends one pack and starts its buffs, while use_best
 * picks the pack for a wanted kind. Each test has services of its own and moves time by hand, and
 * the last one carries the ends and the pack counts through a save file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoload/ComfortBuffs.hpp"
#include "autoload/GameState.hpp"
#include "autoload/SaveManager.hpp"
#include "core/Clock.hpp"
#include "meta/LogOf.hpp"
#include "support/TestServices.hpp"

using namespace zt;
using zt::test::entries_of;

TEST(ComfortBuffs, ShortTimeRoundsUpToTheLargestUnit) {
  // The unit is chosen before rounding up. 3599 s is still under an hour, so it reads 60m and not
  // 1h, while 3601 s is in hours and rounds up to 2h.
  const std::pair<int64_t, const char*> cases[] = {{0, "0s"},      {59, "59s"},    {60, "1m"},     {299, "5m"},
                                                   {300, "5m"},    {3599, "60m"},  {3600, "1h"},   {3601, "2h"},
                                                   {86399, "24h"}, {86400, "1d"},  {90000, "2d"},  {432000, "5d"}};
  for (const auto& [s, text] : cases) EXPECT_EQ(ComfortBuffs::short_time(s), text) << s;
  // The largest value must not overflow while rounding up. It is odd and so no multiple of 86400,
  // which makes the rounded result the quotient plus one.
  EXPECT_EQ(ComfortBuffs::short_time(INT64_MAX), std::to_string(INT64_MAX / 86400 + 1) + "d");
}

TEST(ComfortBuffs, ActivateStartsAtLeastAMinuteAndExtendsARunningBuff) {
  test::TestServices t;
  ComfortBuffs& b = t->get<ComfortBuffs>();
  GameState& gs = t->get<GameState>();
  const int64_t t0 = b.now();
  int announced = 0;
  b.buffs_changed.connect([&] { ++announced; });

  struct Case {
    int64_t duration, left;
  };
  // Anything under 60 s is raised to 60, zero and negative spans included, while 61 stays as it
  // is. Each case has its own services; otherwise the second would extend the first.
  for (const Case& c : {Case{0, 60}, Case{-40, 60}, Case{59, 60}, Case{61, 61}}) {
    test::TestServices u;
    EXPECT_EQ(u->get<ComfortBuffs>().activate("calm", c.duration).left, c.left) << c.duration;
  }

  const BuffActivation first = b.activate("speed", 200, "speed_5m");
  EXPECT_EQ(first, (BuffActivation{"speed", t0 + 200, 200}));
  const LogEntry& e = gs.log_entries.front();
  EXPECT_EQ(e.kind, "buff");
  EXPECT_EQ(e.title, "POWER-UP");
  // The logged time is rounded up, so 200 s reads as 4m, and the third argument is named as the
  // source.
  EXPECT_EQ(e.body, "Speed Up active ~4m (from speed_5m).");
  EXPECT_EQ(e.body_th, "เร่งเร็ว ใช้งาน ~4m (จาก speed_5m)");
  EXPECT_TRUE(t->get<SaveManager>().has_save());

  // A running buff grows by the whole span, it is never restarted.
  EXPECT_EQ(b.activate("speed", 300).left, 500);
  // The entry tells the whole time left and not the span just added: 500 s is a little over 8
  // minutes and reads 9m. With no third argument the source is "grant".
  EXPECT_EQ(gs.log_entries.front().body, "Speed Up active ~9m (from grant).");
  EXPECT_EQ(announced, 2);
  EXPECT_DOUBLE_EQ(b.pace_mult(), 0.28);

  // A kind outside the four is its own label; it changes none of the answers.
  b.activate("zen", 60, "pulse");
  EXPECT_EQ(gs.log_entries.front().body_th, "zen ใช้งาน ~1m (จาก pulse)");

  // At the end second the buff is gone; a new start begins from now.
  t->clock().advance(500);
  // The end second itself no longer counts as running: 500 s after the start, a buff of 500 s has
  // 0 left.
  EXPECT_EQ(b.seconds_left("speed"), 0);
  EXPECT_FALSE(b.is_active("speed"));
  EXPECT_DOUBLE_EQ(b.pace_mult(), 1.0);
  // Counted from now, 500 s after t0, plus 300. Nothing is carried over from the buff that ended.
  EXPECT_EQ(b.activate("speed", 300).until, t0 + 800);
}

TEST(ComfortBuffs, StatusLineListsRunningBuffsInItsOwnOrder) {
  test::TestServices t;
  ComfortBuffs& b = t->get<ComfortBuffs>();
  EXPECT_EQ(b.status_line(), (TextPair{"", ""}));
  // Three hours and ten minutes, which rounds up to 4h in the line.
  b.activate("nice", 3 * 3600 + 600);
  b.activate("speed", 120);
  // Speed comes first although nice was started first, so the order is by kind and not by start.
  EXPECT_EQ(b.status_line(), (TextPair{"SPEED 2m · Nice 4h", "SPEED 2m · Nice 4h"}));
  b.activate("no_money", 59 + 1);
  b.activate("calm", 86400 * 2);
  EXPECT_EQ(b.status_line().en, "SPEED 2m · CALM 2d · No-money 1m · Nice 4h");
  // After 120 s speed and no_money have both ended. Calm is a little under two days and still
  // rounds up to 2d; nice has 11280 s left, still 4h.
  t->clock().advance(120);
  EXPECT_EQ(b.status_line().th, "CALM 2d · Nice 4h");
}

TEST(ComfortBuffs, EveryPackStartsItsBuffsForItsSpan) {
  struct Case {
    const char* pack;
    std::vector<std::pair<const char*, int64_t>> buffs;  // kind, seconds left afterwards
  };
  const Case cases[] = {
      {"nice_5m", {{"nice", 300}}},          {"nice_30m", {{"nice", 1800}}},
      {"no_money_5m", {{"no_money", 300}}},  {"no_money_30m", {{"no_money", 1800}}},
      {"no_money_1d", {{"no_money", 86400}}}, {"speed_5m", {{"speed", 300}}},
      {"speed_15m", {{"speed", 900}}},       {"speed_30m", {{"speed", 1800}}},
      {"calm_5m", {{"calm", 300}}},          {"calm_30m", {{"calm", 1800}}},
      {"calm_1d", {{"calm", 86400}}},
      {"mega_peace", {{"nice", 86400}, {"calm", 86400}, {"no_money", 86400}}},
  };
  // A pack added without a row here fails at this point, so the table has to cover them all.
  ASSERT_EQ(ComfortBuffs::pack_ids().size(), std::size(cases));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pack);
    test::TestServices t;
    ComfortBuffs& b = t->get<ComfortBuffs>();
    // Two are owned so that the count of 1 afterwards shows that exactly one was spent.
    b.add_inventory(c.pack, 2);
    const PackUseResult r = b.use_inventory(c.pack);
    ASSERT_TRUE(r.ok);
    ASSERT_TRUE(r.result);
    // The order of buffs in a row matters: mega_peace starts nice, calm and then no_money, so its
    // answer is no_money.
    EXPECT_EQ(r.result->kind, c.buffs.back().first);  // the answer is the last buff started
    EXPECT_EQ(b.inventory_count(c.pack), 1);
    // No other kind may have been started, which the checks on the listed kinds alone would miss.
    EXPECT_EQ(b.expires().size(), c.buffs.size());
    for (const auto& [kind, left] : c.buffs) EXPECT_EQ(b.seconds_left(kind), left) << kind;
    EXPECT_EQ(entries_of(t->get<GameState>(), "buff").size(), c.buffs.size());
  }
}

TEST(ComfortBuffs, MegaPeaceOnARunningNiceExtendsItAndLogsThreeTimes) {
  test::TestServices t;
  ComfortBuffs& b = t->get<ComfortBuffs>();
  b.activate("nice", 3600);
  b.add_inventory("mega_peace");
  const PackUseResult r = b.use_inventory("mega_peace");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.result->kind, "no_money");
  // The hour already running plus the pack's day: 1 + 24 = 25 hours.
  EXPECT_EQ(b.seconds_left("nice"), 25 * 3600);
  EXPECT_EQ(b.seconds_left("calm"), 24 * 3600);
  EXPECT_EQ(b.seconds_left("no_money"), 24 * 3600);
  const auto logged = entries_of(t->get<GameState>(), "buff");
  // One entry from the first activate and three from the pack. With the newest first, nice is at
  // index 2, and its 25 hours read as 2d.
  ASSERT_EQ(logged.size(), 4u);
  EXPECT_EQ(logged[0].body, "No money asks active ~1d (from mega_peace).");
  EXPECT_EQ(logged[1].body, "Calm Down active ~1d (from mega_peace).");
  EXPECT_EQ(logged[2].body, "Not mean active ~2d (from mega_peace).");
}

TEST(ComfortBuffs, FailedUsesChangeNothing) {
  test::TestServices t;
  ComfortBuffs& b = t->get<ComfortBuffs>();
  // An id that can be owned but starts nothing: using it answers "unknown" and leaves both items
  // in place.
  b.add_inventory("store_special", 2);
  int announced = 0;
  // Connected after the items were added, so the count of 0 below speaks only of the failed uses.
  b.buffs_changed.connect([&] { ++announced; });
  const size_t log_before = t->get<GameState>().log_entries.size();

  struct Case {
    const char* pack;
    const char* reason;
  };
  // Ownership is judged before the id: never_heard is no pack at all, yet it answers "empty"
  // because none is owned.
  for (const Case& c : {Case{"nice_5m", "empty"}, Case{"never_heard", "empty"}, Case{"store_special", "unknown"}}) {
    const PackUseResult r = b.use_inventory(c.pack);
    EXPECT_FALSE(r.ok) << c.pack;
    EXPECT_EQ(r.reason, c.reason) << c.pack;
    EXPECT_FALSE(r.result) << c.pack;
  }
  EXPECT_EQ(b.inventory_count("store_special"), 2);
  EXPECT_EQ(b.inventory_count("never_heard"), 0);
  // The twelve known packs plus store_special, so a known pack has an entry even at a count of
  // zero.
  EXPECT_EQ(b.inventory().size(), 13u);  // a failed use adds no id
  EXPECT_EQ(announced, 0);
  EXPECT_TRUE(b.expires().empty());
  EXPECT_EQ(t->get<GameState>().log_entries.size(), log_before);
  EXPECT_EQ(b.use_inventory("nice_5m").to_json(), (Json{{"ok", false}, {"reason", "empty"}}));
}

TEST(ComfortBuffs, UseBestFollowsEachKindsOrder) {
  struct Case {
    const char* kind;
    std::vector<const char*> owned;
    const char* spent;  // nullptr: nothing spent
    const char* reason;
    const char* started;
  };
  // The shorter pack goes first, whichever was added first. For calm, nice_5m comes before
  // mega_peace but nice_30m after it. A kind with no order of its own, like "fast", answers "kind"
  // even when packs are owned.
  const Case cases[] = {
      {"speed", {"speed_30m", "speed_15m"}, "speed_15m", "", "speed"},
      {"speed", {"calm_5m"}, nullptr, "empty", ""},
      {"calm", {"calm_1d", "calm_30m"}, "calm_30m", "", "calm"},
      {"calm", {"mega_peace", "nice_5m"}, "nice_5m", "", "nice"},  // past the calm packs: a nice pack
      {"calm", {"mega_peace", "nice_30m"}, "mega_peace", "", "no_money"},
      {"nice", {"mega_peace", "nice_30m"}, "nice_30m", "", "nice"},
      {"no_money", {"mega_peace", "no_money_1d"}, "no_money_1d", "", "no_money"},
      {"no_money", {"nice_5m"}, nullptr, "empty", ""},
      {"fast", {"speed_5m"}, nullptr, "kind", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + (c.spent ? c.spent : "-"));
    test::TestServices t;
    ComfortBuffs& b = t->get<ComfortBuffs>();
    for (const char* id : c.owned) b.add_inventory(id);
    const PackUseResult r = b.use_best(c.kind);
    EXPECT_EQ(r.ok, c.spent != nullptr);
    EXPECT_EQ(r.reason, c.reason);
    // The answer names the last buff started, not the kind asked for: calm served by mega_peace
    // answers no_money.
    if (r.ok) EXPECT_EQ(r.result->kind, c.started);
    // One of each was added, so the spent pack must be at 0 and every other one still at 1.
    for (const char* id : c.owned) EXPECT_EQ(b.inventory_count(id), c.spent && std::string(id) == c.spent ? 0 : 1) << id;
  }
}

TEST(ComfortBuffs, ButtonCountsAddTheThreeSpeedOrCalmPacksOnly) {
  test::TestServices t;
  ComfortBuffs& b = t->get<ComfortBuffs>();
  for (const char* id : {"speed_5m", "speed_15m", "speed_30m", "calm_5m", "calm_30m", "calm_1d"}) b.add_inventory(id, 2);
  b.add_inventory("nice_5m", 5);
  b.add_inventory("mega_peace", 5);
  b.add_inventory("no_money_5m", 5);
  // Three speed packs at two each make 6. Calm also gives 6, as the mega_peace packs are left out
  // although use_best can spend them for calm.
  EXPECT_EQ(b.inventory_count_for("speed"), 6);
  EXPECT_EQ(b.inventory_count_for("calm"), 6);
  EXPECT_EQ(b.inventory_count_for("nice"), 0);
  EXPECT_EQ(b.inventory_count_for("no_money"), 0);
}

TEST(ComfortBuffs, RunningBuffsRideTheSaveFileAndEndWhileAway) {
  test::TestServices t;
  ComfortBuffs& b = t->get<ComfortBuffs>();
  b.activate("calm", 600);
  b.activate("speed", 60);
  b.add_inventory("calm_5m", 3);
  ASSERT_TRUE(t->get<SaveManager>().save_game());

  test::TestServices later;
  later->set_data_dir(t.dir());
  // Set before the load, so the load already finds the speed buff past its end.
  later->clock().set_unix(t->clock().unix_now() + 120);  // the speed buff ended while the game was closed
  ASSERT_TRUE(later->get<SaveManager>().load_game());
  ComfortBuffs& back = later->get<ComfortBuffs>();
  // Ends are kept as points in time, so the time away is used up: 600 - 120 = 480.
  EXPECT_EQ(back.seconds_left("calm"), 480);
  // The ended buff is gone from the table, not just left there with no time remaining.
  EXPECT_FALSE(back.expires().count("speed"));
  EXPECT_EQ(back.inventory_count("calm_5m"), 3);

  // An end from a damaged save far in the future still shows and extends.
  back.from_save(Json{{"expires", {{"nice", 1e300}}}});
  EXPECT_EQ(back.status_line().en.back(), 'd');
  const int64_t end = back.expires().at("nice");
  // The bound is tested by subtracting from the maximum, because end + 300 could itself overflow.
  // Near the top, the extended end must stop at INT64_MAX and not wrap round.
  EXPECT_EQ(back.activate("nice", 300).until, end > INT64_MAX - 300 ? INT64_MAX : end + 300);
}
