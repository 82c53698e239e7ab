#pragma once
// Small synthesis kit for the sound set: mono float buffers at one sample
// rate, oscillators, envelopes, noise, filters and mixing. Everything is
// deterministic: noise comes from a seeded zt::Rng.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Rng.hpp"

namespace zt::sound {

constexpr int SR = 22050;
constexpr double PI = 3.14159265358979323846;
constexpr double TAU = 2 * PI;

using Buf = std::vector<float>;

inline int samples(double seconds) { return std::max(0, static_cast<int>(std::lround(seconds * SR))); }
inline double midi_hz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }
inline double db_gain(double db) { return std::pow(10.0, db / 20.0); }

// Seed from a name, so each sound has its own repeatable noise.
inline uint64_t seed_of(const std::string& name) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
  return h;
}

// Adds `src` into `dst` at sample `at` (growing dst), scaled by `gain`.
inline void mix(Buf& dst, const Buf& src, int at = 0, double gain = 1.0) {
  if (at < 0) at = 0;
  if (dst.size() < static_cast<size_t>(at) + src.size()) dst.resize(static_cast<size_t>(at) + src.size(), 0.f);
  for (size_t i = 0; i < src.size(); ++i) dst[static_cast<size_t>(at) + i] += static_cast<float>(src[i] * gain);
}
// Adds `src` into a loop of fixed length: what runs past the end wraps to
// the start, so the loop joins without a seam.
inline void mix_wrap(Buf& loop, const Buf& src, int at, double gain = 1.0) {
  const size_t n = loop.size();
  if (n == 0) return;
  for (size_t i = 0; i < src.size(); ++i) loop[(static_cast<size_t>(at) + i) % n] += static_cast<float>(src[i] * gain);
}

inline void normalize(Buf& b, double peak = 0.89) {
  float m = 0;
  for (float x : b) m = std::max(m, std::abs(x));
  if (m <= 1e-9f) return;
  const float k = static_cast<float>(peak / m);
  for (float& x : b) x *= k;
}
inline void gain(Buf& b, double g) {
  for (float& x : b) x = static_cast<float>(x * g);
}
// Short fades at both ends so nothing clicks.
inline void edges(Buf& b, double in_s = 0.003, double out_s = 0.01) {
  int a = std::min<int>(samples(in_s), static_cast<int>(b.size()));
  int z = std::min<int>(samples(out_s), static_cast<int>(b.size()));
  for (int i = 0; i < a; ++i) b[static_cast<size_t>(i)] *= static_cast<float>(i) / static_cast<float>(a);
  for (int i = 0; i < z; ++i) b[b.size() - 1 - static_cast<size_t>(i)] *= static_cast<float>(i) / static_cast<float>(z);
}
// Soft saturation that keeps the level under 1.
inline void soft_clip(Buf& b, double drive = 1.0) {
  for (float& x : b) x = static_cast<float>(std::tanh(x * drive) / std::tanh(drive));
}

// Exponential decay envelope value at t with time constant tau.
inline double decay(double t, double tau) { return std::exp(-t / tau); }
// Attack-decay-sustain-release over a note of `len` seconds.
inline double adsr(double t, double len, double a, double d, double s, double r) {
  if (t < 0) return 0;
  if (t < a) return t / a;
  if (t < a + d) return 1 - (1 - s) * (t - a) / d;
  if (t < len) return s;
  if (t < len + r) return s * (1 - (t - len) / r);
  return 0;
}

// One-pole filters.
struct LowPass {
  double a = 0, y = 0;
  explicit LowPass(double cutoff) { set(cutoff); }
  void set(double cutoff) { a = 1 - std::exp(-TAU * std::max(1.0, cutoff) / SR); }
  double operator()(double x) { return y += a * (x - y); }
};
struct HighPass {
  LowPass lp;
  explicit HighPass(double cutoff) : lp(cutoff) {}
  double operator()(double x) { return x - lp(x); }
};
// Resonant band-pass (RBJ biquad, constant peak gain).
struct BandPass {
  double b0 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  BandPass(double f, double q) { set(f, q); }
  void set(double f, double q) {
    double w = TAU * std::clamp(f, 20.0, SR * 0.45) / SR, al = std::sin(w) / (2 * q), a0 = 1 + al;
    b0 = al / a0;
    b2 = -al / a0;
    a1 = -2 * std::cos(w) / a0;
    a2 = (1 - al) / a0;
  }
  double operator()(double x) {
    double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// A tone whose pitch follows f(t) (Hz) and level env(t), shaped by `wave`.
enum class Wave { Sine, Triangle, Saw, Square };
inline double wave_at(Wave w, double ph) {
  double p = ph - std::floor(ph);
  switch (w) {
    case Wave::Sine: return std::sin(TAU * p);
    case Wave::Triangle: return 1 - 4 * std::abs(p - 0.5);
    case Wave::Saw: return 2 * p - 1;
    case Wave::Square: return p < 0.5 ? 1 : -1;
  }
  return 0;
}
template <class F, class E>
Buf tone(double seconds, Wave w, F freq, E env) {
  Buf b(static_cast<size_t>(samples(seconds)));
  double ph = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / SR;
    ph += freq(t) / SR;
    b[i] = static_cast<float>(wave_at(w, ph) * env(t));
  }
  return b;
}
template <class E>
Buf noise(double seconds, Rng& rng, E env) {
  Buf b(static_cast<size_t>(samples(seconds)));
  for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<float>((rng.randf() * 2 - 1) * env(static_cast<double>(i) / SR));
  return b;
}
template <class F>
void filter(Buf& b, F&& f) {
  for (float& x : b) x = static_cast<float>(f(x));
}

// A struck bar or bell: partials (ratio, level) each decaying on its own.
inline Buf struck(double seconds, double f0, const std::vector<std::pair<double, double>>& partials, double tau,
                  double level = 1.0) {
  Buf b(static_cast<size_t>(samples(seconds)));
  for (size_t k = 0; k < partials.size(); ++k) {
    const double f = f0 * partials[k].first;
    if (f > SR * 0.45) continue;
    const double lv = partials[k].second * level, tk = tau / (1 + 0.7 * static_cast<double>(k));
    for (size_t i = 0; i < b.size(); ++i) {
      double t = static_cast<double>(i) / SR;
      b[i] += static_cast<float>(lv * std::sin(TAU * f * t) * decay(t, tk) * std::min(1.0, t / 0.002));
    }
  }
  return b;
}

// A plucked string (Karplus-Strong).
inline Buf pluck(double seconds, double f, Rng& rng, double damp = 0.996, double level = 1.0) {
  Buf b(static_cast<size_t>(samples(seconds)));
  int period = std::max(2, static_cast<int>(std::lround(SR / f)));
  std::vector<double> ring(static_cast<size_t>(period));
  for (double& x : ring) x = rng.randf() * 2 - 1;
  size_t p = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    size_t q = (p + 1) % ring.size();
    double v = ring[p];
    ring[p] = damp * 0.5 * (ring[p] + ring[q]);
    p = q;
    b[i] = static_cast<float>(v * level);
  }
  return b;
}

}  // namespace zt::sound
