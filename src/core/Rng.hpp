#pragma once
// The one random source. Unseeded in play; tests seed it or script the next
// draws. Every probability test takes one fresh uniform draw in [0, 1).
#include <cstdint>
#include <deque>
#include <random>
#include <utility>
#include <vector>

namespace zt {

class Rng {
public:
  Rng();                          // seeded from the system's entropy
  explicit Rng(uint64_t seed);
  void seed(uint64_t seed);

  // Uniform in [0, 1).
  double randf();
  // True with probability p: one fresh draw compared below p.
  bool chance(double p) { return randf() < p; }
  // A whole number in [lo, hi], both ends included (lo when hi < lo).
  int randi_range(int lo, int hi);
  // A uniform whole number in [0, n) (0 when n <= 0).
  int below(int n);
  // A raw uniform 32-bit whole number, for rules written as "random % total".
  uint32_t randi();
  // Weighted pick by weight units: index of the chosen entry, walking the
  // running sum with one uniform whole number below the total; -1 when the
  // total is not positive. Negative weights count as 0.
  int weighted_index(const std::vector<int>& weights);
  // Uniform in [lo, hi].
  double randf_range(double lo, double hi) { return lo + (hi - lo) * randf(); }
  // Uniform shuffle (Fisher-Yates, drawing from this source).
  template <class V>
  void shuffle(V& v) {
    for (std::size_t i = v.size(); i > 1; --i) {
      std::size_t j = static_cast<std::size_t>(below(static_cast<int>(i)));
      std::swap(v[i - 1], v[j]);
    }
  }
  // A uniform element index of a container of size n (-1 when empty).
  int pick_index(std::size_t n) { return n == 0 ? -1 : below(static_cast<int>(n)); }

  // Scripted draws for tests: queued values are handed out before the
  // generator is used. Floats feed randf/chance; ints feed randi_range and
  // below (clamped into range), and randi.
  void script_floats(std::vector<double> values);
  void script_ints(std::vector<int> values);
  bool script_empty() const { return floats_.empty() && ints_.empty(); }

private:
  uint64_t next();
  std::mt19937_64 gen_;
  std::deque<double> floats_;
  std::deque<int> ints_;
};

}  // namespace zt
