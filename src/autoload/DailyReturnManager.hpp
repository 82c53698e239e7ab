#pragma once
// Two reasons to come back, both across runs: the daily streak of calendar
// days on which the game was opened (a bonus each such day, a penalty for a
// missed one) and the four-hour reward, one of five small prizes at most
// once every four hours of real time. The local date and the time come from
// the clock. Save entry "daily_return"; keys this build does not know are
// kept as read.
#include <cstdint>
#include <optional>
#include <string>

#include "autoload/KeptKeys.hpp"
#include "core/Json.hpp"

namespace zt {

class Services;

// The bilingual result of the daily check or of the four-hour reward. The
// daily form carries the streak (and the bonus of a streak day); the reward
// carries ok, ready and the prize's grant, or, while cooling, ok and ready
// false with the seconds left.
struct CheckInPayload {
  std::string id;
  std::string title;
  std::string title_th;
  std::string body;
  std::string body_th;
  std::optional<int> streak;
  std::optional<int> bonus;
  std::optional<bool> ok;
  std::optional<bool> ready;
  std::optional<int64_t> left;
  std::string grant;
  std::optional<bool> ironic;

  bool empty() const { return id.empty() && !ready.has_value(); }
  Json to_json() const;
};

struct StreakLine {
  std::string en;
  std::string th;
  int streak = 0;
};

class DailyReturnManager {
public:
  static constexpr int64_t PULSE_SEC = 14400;
  static constexpr int MAX_STREAK = 7;

  explicit DailyReturnManager(Services& svc) : svc_(svc) {}

  std::string last_calendar_day;  // "YYYY-MM-DD", empty before the first check
  int streak = 0;
  int64_t last_pulse_unix = 0;

  // The first check of a local calendar day: a first visit, a streak day
  // or a missed one, with their stat changes, log entry and save. Later
  // checks that day answer an empty record and change nothing.
  CheckInPayload check_on_boot();
  StreakLine streak_line() const;
  // The streak as the save file holds it, read without loading the save;
  // the streak in memory when the file or the value cannot be read.
  int peek_streak_from_disk() const;

  bool pulse_ready() const;
  int64_t pulse_seconds_left() const;
  // Not ready: ready false and the seconds left. Ready without auto_claim:
  // ready true and 0 left. Otherwise claims it.
  CheckInPayload check_pulse(bool auto_claim = true);
  // Draws and grants one prize, counts the claim for the trophies, logs
  // and saves; while cooling answers ok and ready false with the time left.
  CheckInPayload claim_pulse();

  Json to_save() const;
  // Missing or wrong-typed keys read as their defaults.
  void from_save(const Json& d);

private:
  int64_t now() const;

  Services& svc_;
  KeptKeys kept_;
};

}  // namespace zt
