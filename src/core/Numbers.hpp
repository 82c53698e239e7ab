#pragma once
// Whole-number arithmetic used by every rule: a multiplication by a fraction
// is cut toward zero, never rounded.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zt {

// Cuts toward zero, forgiving the last bits of floating error (6.9999999999
// that came from 10 * 0.7 counts as 7).
inline int64_t cut64(double v) {
  const double eps = 1e-9 * std::max(1.0, std::fabs(v));
  return static_cast<int64_t>(v < 0 ? std::ceil(v - eps) : std::floor(v + eps));
}
inline int cut(double v) { return static_cast<int>(cut64(v)); }
inline int mul_cut(int value, double factor) { return cut(static_cast<double>(value) * factor); }
// Whole division cut toward zero (C++'s own rule, named for readers).
inline int div_cut(int a, int b) { return b == 0 ? 0 : a / b; }

inline int clampi(int v, int lo, int hi) { return std::clamp(v, lo, hi); }

// The widest a number read back from a save may be: far past anything a run
// reaches, yet so far inside the int range that a turn's increments cannot
// overflow it.
inline constexpr int kSaneCount = 1'000'000;     // days, counters, streaks, scores
inline constexpr int kSaneAge = 200;             // ages and lifespans, in years
inline constexpr int kSaneMoney = 1'000'000'000; // baht, owed or owned
inline int clamp100(int v) { return std::clamp(v, 0, 100); }

}  // namespace zt
