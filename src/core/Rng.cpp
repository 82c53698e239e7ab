/*
 * Draws random numbers from one 64-bit generator, with queues of scripted values that take
 * precedence. The whole-number draws share one queue and the fractions have another, so a test
 * must queue values in the order the draws happen.
 */
#include "core/Rng.hpp"

#include <algorithm>

namespace zt {

Rng::Rng() {
  std::random_device rd;
  seed((static_cast<uint64_t>(rd()) << 32) ^ rd());
}

Rng::Rng(uint64_t s) { seed(s); }

void Rng::seed(uint64_t s) { gen_.seed(s); }

uint64_t Rng::next() { return gen_(); }

double Rng::randf() {
  if (!floats_.empty()) {
    double v = floats_.front();
    floats_.pop_front();
    return v;
  }
  // 53 random bits -> [0, 1)
  return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

int Rng::below(int n) {
  // An empty range returns before the queue is touched, so it uses up no scripted value.
  if (n <= 0) return 0;
  if (!ints_.empty()) {
    int v = ints_.front();
    ints_.pop_front();
    return std::clamp(v, 0, n - 1);
  }
  // Rejection keeps the draw unbiased.
  const uint64_t range = static_cast<uint64_t>(n);
  // The limit is a multiple of the range, so each remainder is equally likely among the draws
  // kept.
  const uint64_t limit = UINT64_MAX - (UINT64_MAX % range);
  uint64_t x;
  do {
    x = next();
  } while (x >= limit);
  return static_cast<int>(x % range);
}

int Rng::randi_range(int lo, int hi) {
  if (hi <= lo) return lo;
  if (!ints_.empty()) {
    int v = ints_.front();
    ints_.pop_front();
    return std::clamp(v, lo, hi);
  }
  const int64_t span = static_cast<int64_t>(hi) - lo + 1;
  // below() takes an int, so a span too wide for one is drawn here directly.
  if (span > INT32_MAX) return static_cast<int>(lo + static_cast<int64_t>(next() % static_cast<uint64_t>(span)));
  return lo + below(static_cast<int>(span));
}

uint32_t Rng::randi() {
  if (!ints_.empty()) {
    int v = ints_.front();
    ints_.pop_front();
    return static_cast<uint32_t>(std::max(v, 0));
  }
  return static_cast<uint32_t>(next() >> 32);
}

// With weights {2, 0, 3} the total is 5; a draw of 2 passes the first entry, leaves 0, skips the
// zero weight and picks index 2.
int Rng::weighted_index(const std::vector<int>& weights) {
  int64_t total = 0;
  for (int w : weights) total += std::max(w, 0);
  if (total <= 0) return -1;
  int64_t r = total > INT32_MAX ? static_cast<int64_t>(next() % static_cast<uint64_t>(total))
                                : below(static_cast<int>(total));
  for (std::size_t i = 0; i < weights.size(); ++i) {
    int w = std::max(weights[i], 0);
    if (r < w) return static_cast<int>(i);
    r -= w;
  }
  return static_cast<int>(weights.size()) - 1;
}

void Rng::script_floats(std::vector<double> values) {
  floats_.insert(floats_.end(), values.begin(), values.end());
}

void Rng::script_ints(std::vector<int> values) {
  ints_.insert(ints_.end(), values.begin(), values.end());
}

}  // namespace zt
