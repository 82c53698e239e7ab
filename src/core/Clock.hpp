#pragma once
// Real time: whole Unix seconds and the local calendar date. Tests fix or
// advance it; play reads the system clock.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace zt {

struct LocalDate {
  int year = 1970;
  int month = 1;
  int day = 1;
  std::string iso() const;  // "YYYY-MM-DD"
  bool operator==(const LocalDate&) const = default;
  // The calendar day before / after (real calendar arithmetic).
  LocalDate prev_day() const;
  LocalDate next_day() const;
  static std::optional<LocalDate> parse(const std::string& iso);
  // The calendar date of a count of days since 1970-01-01 (negative before).
  static LocalDate from_days(int64_t days);
};

class Clock {
public:
  int64_t unix_now() const;
  LocalDate local_date() const;

  // Test controls. A fixed time stays until changed; a fixed date overrides
  // the date derived from the (fixed or real) time.
  void set_unix(int64_t seconds) { fixed_unix_ = seconds; }
  void advance(int64_t seconds) { fixed_unix_ = unix_now() + seconds; }
  void set_date(LocalDate date) { fixed_date_ = date; }
  // A time zone for tests: the offset from UTC in seconds at a given Unix
  // second (daylight saving is an offset that changes). With one set the
  // local date follows the time through it; any fixed date is dropped.
  void set_zone(std::function<int64_t(int64_t unix_seconds)> utc_offset) {
    zone_ = std::move(utc_offset);
    fixed_date_.reset();
  }
  void use_real_time() { fixed_unix_.reset(); fixed_date_.reset(); zone_ = nullptr; }

private:
  std::optional<int64_t> fixed_unix_;
  std::optional<LocalDate> fixed_date_;
  std::function<int64_t(int64_t)> zone_;
};

}  // namespace zt
