/*
 * Answers the time as Unix seconds and the date as a calendar day, preferring fixed test values to
 * the system's. An unfixed date is derived from unix_now(), through the test zone or the system's
 * own, so moving a fixed time moves the date as well. Day steps and parsing share one rule for
 * month lengths.
 */
#include "core/Clock.hpp"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace zt {

namespace {
bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
// The month must be 1 to 12, since it indexes the table.
int days_in(int y, int m) {
  static const int d[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && leap(y) ? 29 : d[m - 1];
}
}  // namespace

std::string LocalDate::iso() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
  return buf;
}

LocalDate LocalDate::prev_day() const {
  LocalDate d = *this;
  if (--d.day < 1) {
    // The month steps back before its length is looked up: 2024-03-01 passes through day 0 of
    // month 2 and ends on day 29.
    if (--d.month < 1) {
      d.month = 12;
      --d.year;
    }
    d.day = days_in(d.year, d.month);
  }
  return d;
}

LocalDate LocalDate::next_day() const {
  LocalDate d = *this;
  if (++d.day > days_in(d.year, d.month)) {
    d.day = 1;
    if (++d.month > 12) {
      d.month = 1;
      ++d.year;
    }
  }
  return d;
}

std::optional<LocalDate> LocalDate::parse(const std::string& iso) {
  LocalDate d;
  char tail = 0;
  // The trailing %c matches only if a character is left over, which makes the count 4 and refuses
  // the text.
  if (iso.size() != 10 || std::sscanf(iso.c_str(), "%4d-%2d-%2d%c", &d.year, &d.month, &d.day, &tail) != 3)
    return std::nullopt;
  if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > days_in(d.year, d.month)) return std::nullopt;
  return d;
}

LocalDate LocalDate::from_days(int64_t days) {
  // Civil-from-days over 400-year eras of 146097 days, from 0000-03-01.
  const int64_t z = days + 719468;
  // The -146096 makes the division floor for negative z. Day 0 gives era 4, doe 135080, yoe 369,
  // doy 306 and mp 10: 1970-01-01.
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  return {static_cast<int>(year), month, day};
}

int64_t Clock::unix_now() const {
  if (fixed_unix_) return *fixed_unix_;
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

LocalDate Clock::local_date() const {
  if (fixed_date_) return *fixed_date_;
  if (zone_) {
    const int64_t local = unix_now() + zone_(unix_now());
    // Floors too: local second -1 belongs to day -1, 1969-12-31, where plain division would give
    // day 0.
    return LocalDate::from_days(local >= 0 ? local / 86400 : (local - 86399) / 86400);
  }
  std::time_t t = static_cast<std::time_t>(unix_now());
  std::tm tm{};
  localtime_r(&t, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

}  // namespace zt
