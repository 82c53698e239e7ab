/*
 * Moves a test clock and checks what the daily check-in and the four-hour reward do to payloads,
 * game state, the log and the saved data. A typical test builds fresh services, sets the clock or
 * stored fields, calls check_on_boot or claim_pulse, and reads the effects back from the services.
 * The check-in follows local calendar dates, the reward elapsed Unix seconds. Expected instants
 * come from the helpers' own calendar arithmetic, not from the Clock under test. Where no time is
 * set, the clock stands on 2027-01-01.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "autoload/ComfortBuffs.hpp"
#include "autoload/DailyReturnManager.hpp"
#include "autoload/DemandDeck.hpp"
#include "autoload/GameState.hpp"
#include "autoload/SaveManager.hpp"
#include "autoload/TrophyService.hpp"
#include "core/Clock.hpp"
#include "core/Rng.hpp"
#include "meta/LogOf.hpp"
#include "support/TestServices.hpp"

using namespace zt;
using zt::test::entries_of;

namespace {

// Days since 1970-01-01 of a calendar date.
int64_t days_from_civil(int y, int m, int d) {
  // January and February count as months 10 and 11 of the year before, which puts the leap day at
  // the end of the counted year.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Counts days from 1 March, which is 0: 1 April gives (153 + 2) / 5 = 31, and 1 January gives
  // 1532 / 5 = 306.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era of 400 years has 146097 days, and 719468 moves day 0 to 1970-01-01. For that date y is
  // 1969, era 4, yoe 369 and doy 306, so 584388 + 135080 - 719468 = 0.
  return era * 146097 + doe - 719468;
}

// A zone whose offset moves from `before` to `after` at the Unix second `switch_at`.
std::function<int64_t(int64_t)> zone(int64_t before, int64_t after = 0, int64_t switch_at = INT64_MAX) {
  // Captures by copy, since the function is called after these arguments are gone.
  return [=](int64_t t) { return t < switch_at ? before : after; };
}

// The Unix second of a local wall time under a fixed offset.
int64_t wall(int y, int m, int d, int hh, int mm, int64_t offset) {
  return days_from_civil(y, m, d) * 86400 + hh * 3600 + mm * 60 - offset;
}


}  // namespace

TEST(DailyReturn, ClockDatesFollowTheTimeThroughAZone) {
  EXPECT_EQ(LocalDate::from_days(0), (LocalDate{1970, 1, 1}));
  EXPECT_EQ(LocalDate::from_days(-1), (LocalDate{1969, 12, 31}));
  EXPECT_EQ(LocalDate::from_days(days_from_civil(2028, 2, 29)), (LocalDate{2028, 2, 29}));
  test::TestServices t;
  t->clock().set_zone(zone(7 * 3600));
  t->clock().set_unix(wall(2027, 1, 1, 23, 59, 7 * 3600));
  EXPECT_EQ(t->clock().local_date(), (LocalDate{2027, 1, 1}));
  t->clock().advance(60);
  EXPECT_EQ(t->clock().local_date(), (LocalDate{2027, 1, 2}));
  t->clock().set_zone(zone(-10 * 3600));
  // 20:00 at -10 hours is Unix second 21600, but the shifted local time is -14400. The day must
  // round down to -1; cutting toward zero would give 1970-01-01.
  t->clock().set_unix(wall(1969, 12, 31, 20, 0, -10 * 3600));
  EXPECT_EQ(t->clock().local_date(), (LocalDate{1969, 12, 31}));
}

TEST(DailyReturn, AStreakGrowsDayByDayToSevenAndPaysMore) {
  test::TestServices t;
  DailyReturnManager& d = t->get<DailyReturnManager>();
  GameState& gs = t->get<GameState>();
  gs.money = 0;
  gs.relationship = 40;
  gs.stress = 10;

  // With no stored day this is a first visit: the streak becomes 1, but nothing is paid and the
  // payload has no bonus key.
  CheckInPayload first = d.check_on_boot();
  EXPECT_EQ(first.to_json(), (Json{{"id", "first_visit"},
                                   {"title", "She Was Waiting"},
                                   {"title_th", "เธอรออยู่"},
                                   {"body", "First check-in. Streak starts at 1. Ask about rice soon."},
                                   {"body_th", "เช็กอินครั้งแรก สตรีคเริ่มที่ 1 ถามเรื่องข้าวเร็วๆ"},
                                   {"streak", 1}}));
  EXPECT_EQ(gs.money, 0);
  EXPECT_EQ(gs.relationship, 40);
  EXPECT_EQ(d.last_calendar_day, "2027-01-01");
  EXPECT_EQ(entries_of(gs, "daily").size(), 1u);
  EXPECT_TRUE(t->get<SaveManager>().has_save());

  // The same day again: nothing.
  t->clock().advance(3600);
  EXPECT_TRUE(d.check_on_boot().empty());
  EXPECT_TRUE(d.check_on_boot().to_json().empty());
  EXPECT_EQ(entries_of(gs, "daily").size(), 1u);

  struct Day {
    int streak, bonus, love_gain;
  };
  // The bonus is 100 times the streak, and the love gain equals the streak up to 3. The streak
  // stops at 7, so the last three rows are alike.
  const Day days[] = {{2, 200, 2}, {3, 300, 3}, {4, 400, 3}, {5, 500, 3},
                      {6, 600, 3}, {7, 700, 3}, {7, 700, 3}, {7, 700, 3}};
  LocalDate date{2027, 1, 1};
  for (const Day& day : days) {
    date = date.next_day();
    t->clock().set_date(date);
    const int money = gs.money, love = gs.relationship;
    const CheckInPayload p = d.check_on_boot();
    SCOPED_TRACE(date.iso());
    EXPECT_EQ(p.id, "streak_bonus");
    EXPECT_EQ(p.streak, day.streak);
    EXPECT_EQ(p.bonus, day.bonus);
    EXPECT_EQ(gs.money - money, day.bonus);
    EXPECT_EQ(gs.relationship - love, day.love_gain);
  }
  EXPECT_EQ(gs.log_entries.front().body, "Daily streak 7. +700฿ welcome-back tax. She smiles. Temporarily.");
  EXPECT_EQ(gs.log_entries.front().body_th, "สตรีค 7 +700฿ ภาษีต้อนรับ เธอยิ้ม ชั่วคราว");
  EXPECT_EQ(d.streak_line().en, "Daily streak: 7");
  EXPECT_EQ(d.streak_line().th, "สตรีครายวัน: 7");
}

TEST(DailyReturn, AnyDayButYesterdayIsAMissedDay) {
  // The stored values go straight into the manager while the clock stays on 2027-01-01, so
  // 2026-12-31 is the one date that counts as yesterday.
  struct Case {
    const char* stored;
    int streak_before;
    int love, stress;  // before
    const char* id;
    int streak, love_after, stress_after;
  };
  // A missed day sets the streak to 1, takes 4 from the relationship and adds 5 stress, held
  // within 0 and 100: 2 - 4 ends at 0 and 98 + 5 at 100. A kept streak is held within 1 and 7, so
  // -40 gives 1 and 90 gives 7. Stored text that is no date counts as a missed day, not as a first
  // visit.
  const Case cases[] = {
      {"2026-12-31", 3, 50, 10, "streak_bonus", 4, 53, 10},
      {"2026-12-30", 6, 50, 10, "missed_days", 1, 46, 15},
      {"2026-12-30", 6, 2, 98, "missed_days", 1, 0, 100},
      {"2027-01-05", 6, 50, 10, "missed_days", 1, 46, 15},  // a day after today: the clock was set back
      {"2025-12-31", 6, 50, 10, "missed_days", 1, 46, 15},  // a year ago to the day
      {"yesterday", 6, 50, 10, "missed_days", 1, 46, 15},
      {"2026-12-31", -40, 50, 10, "streak_bonus", 1, 51, 10},  // a damaged count pays like a first day
      {"2026-12-31", 90, 50, 10, "streak_bonus", 7, 53, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + " " + std::to_string(c.streak_before));
    test::TestServices t;
    DailyReturnManager& d = t->get<DailyReturnManager>();
    GameState& gs = t->get<GameState>();
    d.last_calendar_day = c.stored;
    d.streak = c.streak_before;
    gs.relationship = c.love;
    gs.stress = c.stress;
    gs.money = 0;
    const CheckInPayload p = d.check_on_boot();
    EXPECT_EQ(p.id, c.id);
    EXPECT_EQ(d.streak, c.streak);
    EXPECT_EQ(gs.relationship, c.love_after);
    EXPECT_EQ(gs.stress, c.stress_after);
    EXPECT_EQ(gs.money, p.bonus.value_or(0));
    EXPECT_EQ(p.bonus.has_value(), std::string(c.id) == "streak_bonus");
  }
  test::TestServices t;
  t->get<DailyReturnManager>().last_calendar_day = "2026-12-01";
  t->get<DailyReturnManager>().check_on_boot();
  const LogEntry& e = t->get<GameState>().log_entries.front();
  EXPECT_EQ(e.title, "Where Were You?");
  EXPECT_EQ(e.body, "You ghosted. Streak reset to 1. Marriage −4. LINE unread count: unspeakable.");
}

TEST(DailyReturn, TheNextLocalDayCountsAcrossMidnightAndDaylightSaving) {
  constexpr int64_t h = 3600;
  struct Case {
    const char* what;
    std::function<int64_t(int64_t)> zone;
    int64_t first, second;  // Unix seconds of the two checks
    const char* id;
  };
  // Daylight saving in a +1/+2 zone: forward at 01:00 UTC on 2027-03-28, back on 2027-10-31.
  const int64_t spring = wall(2027, 3, 28, 1, 0, 0), autumn = wall(2027, 10, 31, 1, 0, 0);
  // Elapsed time alone can't tell the result: from 00:30 on 30 October to 23:59 on the 31st, 48
  // hours 29 minutes pass and the streak goes on, while the last row spans 25 hours 40 minutes and
  // still skips the 31st.
  const Case cases[] = {
      {"23:30 then 00:30 at UTC", zone(0), wall(2027, 1, 1, 23, 30, 0), wall(2027, 1, 2, 0, 30, 0), "streak_bonus"},
      {"23:30 then 00:30 in Bangkok", zone(7 * h), wall(2027, 1, 1, 23, 30, 7 * h), wall(2027, 1, 2, 0, 30, 7 * h),
       "streak_bonus"},
      {"23:30 then 00:30 in Honolulu", zone(-10 * h), wall(2027, 1, 1, 23, 30, -10 * h),
       wall(2027, 1, 2, 0, 30, -10 * h), "streak_bonus"},
      {"23:30 then 00:30 at +14", zone(14 * h), wall(2027, 1, 1, 23, 30, 14 * h), wall(2027, 1, 2, 0, 30, 14 * h),
       "streak_bonus"},
      {"00:10 then 23:50 two days on", zone(7 * h), wall(2027, 1, 1, 0, 10, 7 * h), wall(2027, 1, 3, 23, 50, 7 * h),
       "missed_days"},
      // After the 23-hour day, 00:30 minus a whole day of seconds lands two
      // evenings back: only calendar arithmetic finds yesterday here.
      {"after the spring night", zone(h, 2 * h, spring), wall(2027, 3, 28, 9, 0, 2 * h),
       wall(2027, 3, 29, 0, 30, 2 * h), "streak_bonus"},
      {"across the spring night", zone(h, 2 * h, spring), wall(2027, 3, 27, 23, 30, h),
       wall(2027, 3, 28, 23, 30, 2 * h), "streak_bonus"},
      {"across the autumn night", zone(2 * h, h, autumn), wall(2027, 10, 30, 0, 30, 2 * h),
       wall(2027, 10, 31, 23, 59, h), "streak_bonus"},
      {"after the autumn night", zone(2 * h, h, autumn), wall(2027, 10, 31, 23, 30, h),
       wall(2027, 11, 1, 0, 30, h), "streak_bonus"},
      {"a day skipped over the autumn night", zone(2 * h, h, autumn), wall(2027, 10, 30, 23, 30, 2 * h),
       wall(2027, 11, 1, 0, 10, h), "missed_days"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TestServices t;
    t->clock().set_zone(c.zone);
    DailyReturnManager& d = t->get<DailyReturnManager>();
    t->clock().set_unix(c.first);
    // Ends the test on failure, because the second check means nothing unless the first one stored
    // its day.
    ASSERT_EQ(d.check_on_boot().id, "first_visit");
    t->clock().set_unix(c.second);
    EXPECT_EQ(d.check_on_boot().id, c.id);
  }
}

TEST(DailyReturn, TheFourHourRewardIsReadyEveryFourHoursOfClockTime) {
  test::TestServices t;
  DailyReturnManager& d = t->get<DailyReturnManager>();
  Clock& clock = t->clock();
  EXPECT_TRUE(d.pulse_ready());
  EXPECT_EQ(d.check_pulse(false).to_json(), (Json{{"ready", true}, {"left", 0}}));
  EXPECT_EQ(d.last_pulse_unix, 0);  // looking does not claim

  const int64_t t0 = clock.unix_now();
  // Without an argument check_pulse claims a ready reward and stamps the current second, from
  // which the next wait is counted.
  const CheckInPayload p = d.check_pulse();
  EXPECT_EQ(p.ok, true);
  EXPECT_EQ(d.last_pulse_unix, t0);

  struct Case {
    int64_t after;
    bool ready;
    int64_t left;
  };
  // The time left is 14400 minus the seconds since the claim, but not below 0. A clock set back
  // lengthens the wait: -86400 gives 14400 + 86400 = 100800. Ready rows claim nothing, so t0 stays
  // the base throughout.
  for (const Case& c : {Case{0, false, 14400}, Case{14399, false, 1}, Case{14400, true, 0}, Case{99999, true, 0},
                        Case{-1, false, 14401}, Case{-86400, false, 14400 + 86400}}) {
    SCOPED_TRACE(c.after);
    clock.set_unix(t0 + c.after);
    EXPECT_EQ(d.pulse_ready(), c.ready);
    EXPECT_EQ(d.pulse_seconds_left(), c.left);
    if (!c.ready) {
      // A refused claim reports ok as false, while check_pulse leaves ok out. Neither moves the
      // stamp, so asking too early doesn't restart the wait.
      EXPECT_EQ(d.claim_pulse().to_json(), (Json{{"ok", false}, {"ready", false}, {"left", c.left}}));
      EXPECT_EQ(d.check_pulse().to_json(), (Json{{"ready", false}, {"left", c.left}}));
      EXPECT_EQ(d.last_pulse_unix, t0);
    }
  }
}

TEST(DailyReturn, EachOfTheFivePrizesGrantsItsShare) {
  struct Case {
    int draw;
    const char* grant;
    int cash_before, cash_after, money_gain;
    const char* pack;  // one added, or nullptr
    bool nice_running, ironic;
  };
  // The scripted draw picks the prize. Deck cash stops at 100, which the rows starting at 98 and
  // 96 reach; from 50, nice_active adds its full 4. The ironic prize grants the same pack as draw
  // 1 and differs by its flag and draw.
  const Case cases[] = {
      {0, "no_money_5m", 50, 50, 0, "no_money_5m", false, false},
      {1, "nice_5m", 50, 50, 0, "nice_5m", false, false},
      {2, "nice_active", 98, 100, 0, nullptr, true, false},
      {2, "nice_active", 50, 54, 0, nullptr, true, false},
      {3, "cash", 96, 100, 150, nullptr, false, false},
      {4, "ironic", 50, 50, 0, "nice_5m", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grant);
    test::TestServices t;
    DailyReturnManager& d = t->get<DailyReturnManager>();
    ComfortBuffs& buffs = t->get<ComfortBuffs>();
    GameState& gs = t->get<GameState>();
    t->get<DemandDeck>().cash = c.cash_before;
    const int money = gs.money;
    t->rng().script_ints({c.draw});
    const CheckInPayload p = d.claim_pulse();
    EXPECT_EQ(p.grant, c.grant);
    EXPECT_EQ(p.ironic.value_or(false), c.ironic);
    EXPECT_EQ(p.to_json().contains("ironic"), c.ironic);
    EXPECT_EQ(p.title, "4-Hour Check-In");
    EXPECT_EQ(t->get<DemandDeck>().cash, c.cash_after);
    EXPECT_EQ(gs.money - money, c.money_gain);
    int packs = 0;
    for (const auto& [id, n] : buffs.inventory()) packs += n;
    EXPECT_EQ(packs, c.pack ? 1 : 0);
    if (c.pack) EXPECT_EQ(buffs.inventory_count(c.pack), 1);
    EXPECT_EQ(buffs.seconds_left("nice"), c.nice_running ? 300 : 0);
    EXPECT_EQ(t->get<TrophyService>().stats()["pulses_claimed"], 1);
    const LogEntry e = entries_of(gs, "pulse").front();
    EXPECT_EQ(e.title, "4-Hour Check-In");
    EXPECT_EQ(e.body, p.body);
    EXPECT_EQ(e.body_th, p.body_th);
  }
}

TEST(DailyReturn, TheTenthClaimWinsTheLoyaltyTrophy) {
  test::TestServices t;
  DailyReturnManager& d = t->get<DailyReturnManager>();
  for (int i = 1; i <= 10; ++i) {
    ASSERT_EQ(d.claim_pulse().ok, true) << i;
    EXPECT_EQ(t->get<TrophyService>().has("pulse_loyal"), i == 10) << i;
    // Lands exactly on the second at which the next claim is ready; without it the second claim
    // would be refused.
    t->clock().advance(DailyReturnManager::PULSE_SEC);
  }
}

TEST(DailyReturn, TheMenuPeeksAtTheSavedStreak) {
  test::TestServices t;
  DailyReturnManager& d = t->get<DailyReturnManager>();
  // The streak in memory doubles as the fallback when the file yields no number for it.
  d.streak = 3;
  const auto path = t->get<SaveManager>().SAVE_PATH();
  // The temporary stream closes at the end of the statement, so the text is written out before the
  // peek reads it.
  auto write = [&](const std::string& text) { std::ofstream(path, std::ios::binary) << text; };
  EXPECT_EQ(d.peek_streak_from_disk(), 3);  // no file
  struct Case {
    const char* file;
    int streak;
  };
  // A fraction is cut, so 5.9 reads as 5. A numeric string, a wrong container, a missing section
  // and a file that breaks off midway give the fallback 3.
  for (const Case& c : {Case{R"({"daily_return": {"streak": 6}})", 6}, Case{R"({"daily_return": {"streak": 5.9}})", 5},
                        Case{R"({"daily_return": {"streak": "6"}})", 3}, Case{R"({"daily_return": 6})", 3},
                        Case{R"({"game": {}})", 3}, Case{R"([1, 2])", 3}, Case{"{\"daily_return\": {\"str", 3}}) {
    write(c.file);
    EXPECT_EQ(d.peek_streak_from_disk(), c.streak) << c.file;
  }
  EXPECT_EQ(d.streak, 3);  // peeking loads nothing
}

TEST(DailyReturn, SaveEntryReadsWrongTypesAsDefaultsAndKeepsUnknownKeys) {
  test::TestServices t;
  DailyReturnManager& d = t->get<DailyReturnManager>();
  // A number for the day and a string for the streak turn into the defaults, while the unknown key
  // tz is written out again.
  d.from_save(Json{{"last_calendar_day", 20261231}, {"streak", "4"}, {"last_pulse_unix", 1798600000}, {"tz", "x"}});
  EXPECT_EQ(d.to_save(),
            (Json{{"last_calendar_day", ""}, {"streak", 0}, {"last_pulse_unix", 1798600000}, {"tz", "x"}}));
  // A second load replaces what the first one left, so tz is gone from the next save entry.
  d.from_save(Json{{"last_calendar_day", "2026-12-31"}, {"streak", 4}, {"last_pulse_unix", Json::array()}});
  EXPECT_EQ(d.to_save(), (Json{{"last_calendar_day", "2026-12-31"}, {"streak", 4}, {"last_pulse_unix", 0}}));
  // The stored day is the one before the clock's 2027-01-01, so the loaded streak of 4 grows to 5.
  EXPECT_EQ(d.check_on_boot().streak, 5);
}
