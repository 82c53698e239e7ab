#pragma once
// Loudness as a listener hears it: the K-weighted, gated integrated
// loudness of broadcast metering (LUFS), for one or more channels at any
// sample rate, and a look-ahead peak limiter. The generator levels every
// sound with it; the sound-set tests measure the built files with it.
#include <algorithm>
#include <cmath>
#include <vector>

namespace zt::loudness {

// One second-order filter section (direct form I).
struct Section {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double operator()(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
  }
};

// The K-weighting: a high shelf of about +4 dB above 1.5 kHz (the head),
// then a high pass at 38 Hz.
inline std::vector<double> k_weighted(const std::vector<float>& x, int rate) {
  const double pi = 3.14159265358979323846;
  double k = std::tan(pi * 1681.974450955533 / rate), q = 0.7071752369554196;
  const double vh = std::pow(10.0, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
  double a0 = 1 + k / q + k * k;
  Section shelf{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
  k = std::tan(pi * 38.13547087602444 / rate), q = 0.5003270373238773;
  a0 = 1 + k / q + k * k;
  Section high{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
  std::vector<double> y(x.size());
  for (size_t i = 0; i < x.size(); ++i) y[i] = high(shelf(x[i]));
  return y;
}

constexpr double SILENT = -200;

// Integrated loudness in LUFS: 400 ms blocks every 100 ms, gated at -70
// LUFS and then 10 LU under the level of the blocks that passed. A sound
// shorter than a block is one block.
inline double integrated(const std::vector<std::vector<float>>& channels, int rate) {
  if (channels.empty() || channels[0].empty()) return SILENT;
  std::vector<std::vector<double>> z;
  for (const auto& c : channels) z.push_back(k_weighted(c, rate));
  const size_t n = z[0].size();
  const size_t block = std::min(n, static_cast<size_t>(0.4 * rate));
  const size_t step = std::max<size_t>(1, block / 4);
  std::vector<double> power;  // mean square summed over the channels, per block
  for (size_t at = 0; at + block <= n; at += step) {
    double p = 0;
    for (const auto& c : z) {
      double s = 0;
      for (size_t i = at; i < at + block; ++i) s += c[i] * c[i];
      p += s / static_cast<double>(block);
    }
    power.push_back(p);
  }
  auto lufs = [](double p) { return p > 0 ? -0.691 + 10 * std::log10(p) : SILENT; };
  auto gated_mean = [&](double floor) {
    double sum = 0;
    int count = 0;
    for (double p : power)
      if (lufs(p) > floor) sum += p, ++count;
    return count ? sum / count : 0.0;
  };
  const double first = gated_mean(-70);
  if (first <= 0) return SILENT;
  return lufs(gated_mean(lufs(first) - 10));
}

inline double integrated(const std::vector<float>& mono, int rate) {
  return integrated(std::vector<std::vector<float>>{mono}, rate);
}

inline float peak(const std::vector<std::vector<float>>& channels) {
  float m = 0;
  for (const auto& c : channels)
    for (float x : c) m = std::max(m, std::abs(x));
  return m;
}

// Keeps every sample under `ceiling` (linear) by turning the gain down just
// ahead of a peak (2 ms) and letting it come back over `release_s`. The same
// gain acts on every channel, so a stereo image holds.
inline void limit(std::vector<std::vector<float>>& channels, double ceiling, int rate, double release_s = 0.08) {
  if (channels.empty()) return;
  const size_t n = channels[0].size();
  const size_t ahead = static_cast<size_t>(0.002 * rate);
  std::vector<double> want(n, 1.0);
  for (size_t i = 0; i < n; ++i) {
    double m = 0;
    for (const auto& c : channels) m = std::max(m, static_cast<double>(std::abs(c[i])));
    if (m > ceiling) want[i] = ceiling / m;
  }
  // The gain at each sample: the least wanted within the look-ahead, then
  // a release back up; reaching down is a straight ramp over the look-ahead.
  std::vector<double> g(n, 1.0);
  const double rel = std::exp(-1.0 / (release_s * rate));
  double cur = 1.0;
  for (size_t i = n; i-- > 0;) {  // backwards: the ramp down ahead of each peak
    cur = std::min(want[i], cur + (1.0 - cur) / static_cast<double>(ahead + 1));
    g[i] = cur;
  }
  cur = 1.0;
  for (size_t i = 0; i < n; ++i) {  // forwards: the release after it
    cur = std::min(g[i], 1.0 - (1.0 - cur) * rel);
    g[i] = cur;
  }
  for (auto& c : channels)
    for (size_t i = 0; i < n; ++i) c[i] = static_cast<float>(c[i] * g[i]);
}

}  // namespace zt::loudness
