#pragma once
// Small synthesis kit for the sound set: float buffers at one sample rate,
// band-limited oscillators, envelopes, noise, filters, a room reverb,
// mixing and levelling. Everything is deterministic: noise comes from a
// zt::Rng seeded by the sound's name.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Loudness.hpp"
#include "core/Rng.hpp"

namespace zt::sound {

constexpr int SR = 44100;
constexpr double PI = 3.14159265358979323846;
constexpr double TAU = 2 * PI;

using Buf = std::vector<float>;
// Two channels of one length (music beds and stings).
struct Stereo {
  Buf l, r;
  size_t size() const { return l.size(); }
  void resize(size_t n) {
    l.resize(n, 0.f);
    r.resize(n, 0.f);
  }
};

inline int samples(double seconds) { return std::max(0, static_cast<int>(std::lround(seconds * SR))); }
inline double secs(size_t i) { return static_cast<double>(i) / SR; }
inline double midi_hz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }
inline double db_gain(double db) { return std::pow(10.0, db / 20.0); }
inline double lerp(double a, double b, double k) { return a + (b - a) * k; }
inline double smooth01(double x) {
  x = std::clamp(x, 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

// Seed from a name, so each sound has its own repeatable noise.
inline uint64_t seed_of(const std::string& name) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
  return h;
}

// ---- mixing ----------------------------------------------------------------

// Adds `src` into `dst` at sample `at` (growing dst), scaled by `gain`.
inline void mix(Buf& dst, const Buf& src, int at = 0, double gain = 1.0) {
  if (at < 0) at = 0;
  const size_t a = static_cast<size_t>(at);
  if (dst.size() < a + src.size()) dst.resize(a + src.size(), 0.f);
  for (size_t i = 0; i < src.size(); ++i) dst[a + i] += static_cast<float>(src[i] * gain);
}
// Adds `src` at `at` seconds.
inline void mix_at(Buf& dst, const Buf& src, double at_s, double gain = 1.0) { mix(dst, src, samples(at_s), gain); }
// Adds `src` into a loop of fixed length: what runs past the end wraps to
// the start, so the loop joins without a seam.
inline void mix_wrap(Buf& loop, const Buf& src, int at, double gain = 1.0) {
  const size_t n = loop.size();
  if (n == 0) return;
  size_t k = static_cast<size_t>(((at % static_cast<int>(n)) + static_cast<int>(n)) % static_cast<int>(n));
  for (size_t i = 0; i < src.size(); ++i) {
    loop[k] += static_cast<float>(src[i] * gain);
    if (++k == n) k = 0;
  }
}

inline float peak_of(const Buf& b) {
  float m = 0;
  for (float x : b) m = std::max(m, std::abs(x));
  return m;
}
inline void gain(Buf& b, double g) {
  for (float& x : b) x = static_cast<float>(x * g);
}
inline void normalize(Buf& b, double peak = 0.89) {
  const float m = peak_of(b);
  if (m > 1e-9f) gain(b, peak / m);
}
// Sets a sound's loudness as heard (integrated LUFS) and keeps its peaks
// under `ceiling_db` dBFS with the limiter, so a spiky sound keeps its
// loudness and still leaves headroom for what plays with it.
inline void set_loudness(std::vector<Buf>& ch, double lufs, double ceiling_db) {
  for (int pass = 0; pass < 5; ++pass) {
    const double now = loudness::integrated(ch, SR);
    if (now <= loudness::SILENT) return;
    if (std::fabs(now - lufs) < 0.1 && loudness::peak(ch) <= db_gain(ceiling_db)) return;
    for (Buf& c : ch) gain(c, db_gain(lufs - now));
    loudness::limit(ch, db_gain(ceiling_db), SR);
  }
}
// A mono sound plays on both channels of the device, 3 dB louder than its
// one channel measures.
inline void set_loudness(Buf& b, double lufs, double ceiling_db) {
  std::vector<Buf> ch{std::move(b)};
  set_loudness(ch, lufs - 10 * std::log10(2.0), ceiling_db);
  b = std::move(ch[0]);
}
// Short fades at both ends so nothing clicks.
inline void edges(Buf& b, double in_s = 0.002, double out_s = 0.01) {
  const size_t a = std::min<size_t>(static_cast<size_t>(samples(in_s)), b.size());
  const size_t z = std::min<size_t>(static_cast<size_t>(samples(out_s)), b.size());
  for (size_t i = 0; i < a; ++i) b[i] *= static_cast<float>(i) / static_cast<float>(a);
  for (size_t i = 0; i < z; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(z);
}
// Drops the silent tail (below -70 dB of the peak), keeping a short margin.
inline void trim_tail(Buf& b) {
  const float floor = peak_of(b) * 3.2e-4f;
  size_t n = b.size();
  while (n > 0 && std::abs(b[n - 1]) < floor) --n;
  b.resize(std::min(b.size(), n + static_cast<size_t>(samples(0.02))));
}
// Ends a sound once it has died away: after the last 20 ms that sound within
// `floor_db` of its loudest 20 ms, what is left fades out over `fade_s`, so
// no dead air trails it and it never stops short.
inline void end_where_it_dies(Buf& b, double floor_db = -42, double fade_s = 0.12) {
  const size_t w = static_cast<size_t>(samples(0.02));
  if (b.size() < 2 * w) return;
  std::vector<double> ms;
  for (size_t at = 0; at + w <= b.size(); at += w) {
    double sum = 0;
    for (size_t i = at; i < at + w; ++i) sum += static_cast<double>(b[i]) * b[i];
    ms.push_back(sum / static_cast<double>(w));
  }
  const double floor = *std::max_element(ms.begin(), ms.end()) * std::pow(10.0, floor_db / 10);
  size_t last = 0;
  for (size_t k = 0; k < ms.size(); ++k)
    if (ms[k] > floor) last = k;
  const size_t from = (last + 1) * w, fade = static_cast<size_t>(samples(fade_s));
  if (from + fade >= b.size()) return;
  b.resize(from + fade);
  for (size_t i = 0; i < fade; ++i) b[from + i] *= static_cast<float>(smooth01(1.0 - static_cast<double>(i) / fade));
}
// Soft saturation that keeps the level under 1.
inline void soft_clip(Buf& b, double drive = 1.0) {
  const double k = std::tanh(drive);
  for (float& x : b) x = static_cast<float>(std::tanh(x * drive) / k);
}

// ---- envelopes -------------------------------------------------------------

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
// A quick attack and an exponential fall.
inline auto perc(double tau, double attack = 0.002) {
  return [=](double t) { return std::min(1.0, t / attack) * decay(t, tau); };
}
// A smooth hump over `len` seconds (raised sine).
inline double hump(double t, double len) { return t < 0 || t > len ? 0 : std::sin(PI * t / len); }

// ---- filters ---------------------------------------------------------------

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
// RBJ biquads: low-pass, high-pass, band-pass (0 dB at the centre) and peak.
struct Biquad {
  enum Kind { LP, HP, BP, Peak };
  Kind kind;
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  Biquad(Kind k, double f, double q, double gain_db = 0) : kind(k) { set(f, q, gain_db); }
  void set(double f, double q, double gain_db = 0) {
    const double w = TAU * std::clamp(f, 10.0, SR * 0.45) / SR, cw = std::cos(w), al = std::sin(w) / (2 * q);
    double a0 = 1 + al;
    switch (kind) {
      case LP:
        b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2;
        break;
      case HP:
        b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2;
        break;
      case BP:
        b0 = al, b1 = 0, b2 = -al;
        break;
      case Peak: {
        const double A = std::pow(10.0, gain_db / 40);
        b0 = 1 + al * A, b1 = -2 * cw, b2 = 1 - al * A, a0 = 1 + al / A;
        a2 = (1 - al / A) / a0;
        a1 = -2 * cw / a0;
        b0 /= a0, b1 /= a0, b2 /= a0;
        return;
      }
    }
    b0 /= a0, b1 /= a0, b2 /= a0;
    a1 = -2 * cw / a0;
    a2 = (1 - al) / a0;
  }
  double operator()(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
  }
};
struct BandPass : Biquad {
  BandPass(double f, double q) : Biquad(BP, f, q) {}
  void set(double f, double q) { Biquad::set(f, q); }
};

template <class F>
void filter(Buf& b, F&& f) {
  for (float& x : b) x = static_cast<float>(f(x));
}

// ---- sources ---------------------------------------------------------------

enum class Wave { Sine, Triangle, Saw, Square };
// Band-limited step correction (polyBLEP) for phase p in [0,1) and step dt.
inline double blep(double p, double dt) {
  if (p < dt) {
    p /= dt;
    return p + p - p * p - 1;
  }
  if (p > 1 - dt) {
    p = (p - 1) / dt;
    return p * p + p + p + 1;
  }
  return 0;
}
// One oscillator sample at phase `ph` (cycles) advancing `dt` cycles a sample.
inline double osc(Wave w, double ph, double dt) {
  const double p = ph - std::floor(ph);
  switch (w) {
    case Wave::Sine:
      return std::sin(TAU * p);
    case Wave::Triangle:
      return 1 - 4 * std::abs(p - 0.5);
    case Wave::Saw:
      return 2 * p - 1 - blep(p, dt);
    case Wave::Square: {
      double q = p + 0.5;
      q -= std::floor(q);
      return (p < 0.5 ? 1 : -1) + blep(p, dt) - blep(q, dt);
    }
  }
  return 0;
}
// A tone whose pitch follows f(t) (Hz) and level env(t), shaped by `wave`.
template <class F, class E>
Buf tone(double seconds, Wave w, F freq, E env) {
  Buf b(static_cast<size_t>(samples(seconds)));
  double ph = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = secs(i), dt = std::min(0.5, static_cast<double>(freq(t)) / SR);
    b[i] = static_cast<float>(osc(w, ph, dt) * env(t));
    ph += dt;
  }
  return b;
}
inline double white(Rng& rng) { return rng.randf() * 2 - 1; }
template <class E>
Buf noise(double seconds, Rng& rng, E env) {
  Buf b(static_cast<size_t>(samples(seconds)));
  for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<float>(white(rng) * env(secs(i)));
  return b;
}
// Pink noise (Paul Kellet's filter), about the level of white noise.
struct Pink {
  double b0 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0;
  double operator()(double w) {
    b0 = 0.99886 * b0 + w * 0.0555179;
    b1 = 0.99332 * b1 + w * 0.0750759;
    b2 = 0.96900 * b2 + w * 0.1538520;
    b3 = 0.86650 * b3 + w * 0.3104856;
    b4 = 0.55000 * b4 + w * 0.5329522;
    b5 = -0.7616 * b5 - w * 0.0168980;
    const double y = b0 + b1 + b2 + b3 + b4 + b5 + b6 + w * 0.5362;
    b6 = w * 0.115926;
    return y * 0.2;
  }
};
// Noise through a band from `lo` to `hi` Hz, shaped by env(t).
template <class E>
Buf band_noise(Rng& rng, double seconds, double lo, double hi, E env) {
  Buf b = noise(seconds, rng, env);
  Biquad hp(Biquad::HP, lo, 0.7), lp(Biquad::LP, hi, 0.7);
  filter(b, [&](double x) { return lp(hp(x)); });
  return b;
}

// A struck bar, bell or glass: partials (ratio, level), each decaying with
// its own time constant: tau / (1 + spread * k) for the k-th partial.
struct Partial {
  double ratio, level, tau;
};
inline Buf partials(double seconds, double f0, const std::vector<Partial>& ps, double attack = 0.0015) {
  Buf b(static_cast<size_t>(samples(seconds)));
  for (const Partial& p : ps) {
    const double f = f0 * p.ratio;
    if (f > SR * 0.45 || f <= 0) continue;
    // A rotating phasor: one complex multiply a sample instead of a sine.
    const double w = TAU * f / SR, cr = std::cos(w), sr = std::sin(w), fall = std::exp(-1.0 / (p.tau * SR));
    double re = 1, im = 0, amp = p.level;
    const size_t n = std::min(b.size(), static_cast<size_t>(p.tau * 9 * SR) + 1);
    for (size_t i = 0; i < n; ++i) {
      const double t = secs(i);
      b[i] += static_cast<float>(im * amp * std::min(1.0, t / attack));
      const double r2 = re * cr - im * sr;
      im = re * sr + im * cr;
      re = r2;
      amp *= fall;
    }
  }
  return b;
}
inline Buf struck(double seconds, double f0, const std::vector<std::pair<double, double>>& ratios, double tau,
                  double level = 1.0, double spread = 0.7) {
  std::vector<Partial> ps;
  for (size_t k = 0; k < ratios.size(); ++k)
    ps.push_back({ratios[k].first, ratios[k].second * level, tau / (1 + spread * static_cast<double>(k))});
  return partials(seconds, f0, ps);
}

// A plucked string (Karplus-Strong with a fractionally tuned delay), its
// attack brightness set by `bright` (0 dull .. 1 bright).
inline Buf pluck(double seconds, double f, Rng& rng, double damp = 0.996, double level = 1.0, double bright = 0.7) {
  Buf b(static_cast<size_t>(samples(seconds)));
  const double period = SR / f, delay = std::max(1.0, period - 0.5);  // the average adds half a sample
  const size_t excite = static_cast<size_t>(std::lround(period));
  std::vector<double> h(static_cast<size_t>(period) + 4, 0.0);
  size_t w = 0;
  auto read = [&](double d) {
    double pos = static_cast<double>(w) - d;
    while (pos < 0) pos += static_cast<double>(h.size());
    const size_t i0 = static_cast<size_t>(pos) % h.size(), i1 = (i0 + 1) % h.size();
    const double fr = pos - std::floor(pos);
    return h[i0] * (1 - fr) + h[i1] * fr;
  };
  LowPass soft(600 + 9000 * bright);
  double mean = 0;
  std::vector<double> burst(excite);
  for (double& x : burst) mean += (x = soft(white(rng)));
  mean /= static_cast<double>(std::max<size_t>(1, excite));
  for (size_t i = 0; i < b.size(); ++i) {
    const double y = i < excite ? burst[i] - mean : damp * 0.5 * (read(delay) + read(delay + 1));
    h[w] = y;
    w = (w + 1) % h.size();
    b[i] = static_cast<float>(y * level);
  }
  return b;
}

// ---- room ------------------------------------------------------------------

// A small Schroeder/Freeverb room: eight combs and four all-passes per
// channel; the right channel's delays are spread a little for width.
class Reverb {
 public:
  Reverb(double room, double damp, int spread = 0) {
    static constexpr std::array<int, 8> combs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static constexpr std::array<int, 4> aps = {556, 441, 341, 225};
    const double k = SR / 44100.0;
    for (int c : combs) comb_.push_back({std::vector<double>(static_cast<size_t>((c + spread) * k)), 0, 0});
    for (int a : aps) ap_.push_back({std::vector<double>(static_cast<size_t>((a + spread) * k)), 0});
    feedback_ = 0.7 + 0.28 * room;
    damp_ = damp;
  }
  double operator()(double x) {
    double out = 0;
    for (Comb& c : comb_) {
      double y = c.buf[c.at];
      c.store = y * (1 - damp_) + c.store * damp_;
      c.buf[c.at] = x * 0.015 + c.store * feedback_;
      if (++c.at == c.buf.size()) c.at = 0;
      out += y;
    }
    for (AllPass& a : ap_) {
      double y = a.buf[a.at];
      a.buf[a.at] = out + y * 0.5;
      if (++a.at == a.buf.size()) a.at = 0;
      out = y - out;
    }
    return out;
  }

 private:
  struct Comb {
    std::vector<double> buf;
    size_t at;
    double store;
  };
  struct AllPass {
    std::vector<double> buf;
    size_t at;
  };
  std::vector<Comb> comb_;
  std::vector<AllPass> ap_;
  double feedback_ = 0.8, damp_ = 0.3;
};
// Adds a room to a one-shot sound (its tail grows by `tail` seconds).
inline void add_room(Buf& b, double wet, double room = 0.5, double damp = 0.4, double tail = 0.6) {
  b.resize(b.size() + static_cast<size_t>(samples(tail)), 0.f);
  Reverb rv(room, damp);
  HighPass hp(200);
  for (float& x : b) x = static_cast<float>(x + wet * rv(hp(x)));
}

}  // namespace zt::sound
