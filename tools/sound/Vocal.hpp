#pragma once
// A small source-filter voice. A glottal buzz (band-limited saw, softened)
// and breath noise go through four formant resonators; a separate band of
// noise makes hisses and bursts. A sound is a list of segments, each
// gliding its formants, pitch and level from start to end; levels are
// smoothed across segment joins so nothing clicks.
#include "Synth.hpp"

namespace zt::sound {

// Formant frequencies of a vowel (an adult male's; voices scale them).
struct Formants {
  double f1, f2, f3;
};
namespace vowel {
inline constexpr Formants A{730, 1100, 2450};   // a as in "father"
inline constexpr Formants E{500, 1850, 2500};   // e
inline constexpr Formants AE{650, 1720, 2420};  // ae as in "cat"
inline constexpr Formants I{290, 2250, 3000};   // i
inline constexpr Formants O{520, 860, 2400};    // o
inline constexpr Formants OO{590, 900, 2550};   // open o as in "law"
inline constexpr Formants U{320, 800, 2250};    // u
inline constexpr Formants UE{360, 1400, 2400};  // Thai close back unrounded
inline constexpr Formants ER{500, 1450, 2450};  // schwa-like
inline constexpr Formants M{260, 1000, 2300};   // a closed hum (nasal)
inline constexpr Formants N{260, 1400, 2500};
}  // namespace vowel

struct Seg {
  double dur = 0.1;
  Formants from{vowel::ER}, to{vowel::ER};
  double pitch0 = 1, pitch_mid = 1, pitch1 = 1;  // pitch contour (times the voice's pitch), a Bezier
  double amp0 = 1, amp1 = 1;                     // level of the voiced sound
  double breath = 0.04;                          // breath noise mixed into the buzz (0..1)
  double hiss = 0, hiss_lo = 0, hiss_hi = 0;     // level and band of a separate noise (frication, bursts)
  double hiss_q = 1.0;
};

struct VoiceShape {
  double f0 = 120;     // speaking pitch
  double formant = 1;  // formant scale (1 a man, 1.15-1.2 a woman, 1.3+ a child)
  double vibrato = 0.01;
  double vib_rate = 5.5;
  double rough = 0;  // creak: a share of every second pulse dropped (0..1)
};

inline double bezier(double a, double m, double b, double x) {
  return a * (1 - x) * (1 - x) + 2 * m * x * (1 - x) + b * x * x;
}

// Renders segments in one voice. `jitter` gives small random pitch drift.
inline Buf render_voice(const std::vector<Seg>& segs, const VoiceShape& v, Rng& rng, double jitter = 0.01) {
  size_t total = 0;
  for (const Seg& s : segs) total += static_cast<size_t>(samples(s.dur));
  Buf out(total + static_cast<size_t>(samples(0.03)), 0.f);
  Biquad r1(Biquad::BP, 500, 5), r2(Biquad::BP, 1500, 8), r3(Biquad::BP, 2500, 11), r4(Biquad::BP, 3600, 12);
  Biquad hb(Biquad::BP, 4000, 1), hlp(Biquad::LP, 9000, 0.7);
  LowPass tilt(2200), amp_s(180), hiss_s(300), breath_s(150), air(5500);
  HighPass dc(70);
  double ph = 0, drift = 0, t = 0;
  size_t at = 0;
  long pulse = 0;
  for (const Seg& s : segs) {
    const size_t n = static_cast<size_t>(samples(s.dur));
    if (s.hiss > 0) hb.set(std::sqrt(std::max(1.0, s.hiss_lo) * std::max(s.hiss_lo + 1, s.hiss_hi)), s.hiss_q);
    for (size_t i = 0; i < n; ++i, ++at, t += 1.0 / SR) {
      const double x = n > 1 ? static_cast<double>(i) / static_cast<double>(n - 1) : 0;
      if ((at & 7) == 0) {
        const double k = smooth01(x), fs = v.formant;
        r1.set(lerp(s.from.f1, s.to.f1, k) * fs, 5);
        r2.set(lerp(s.from.f2, s.to.f2, k) * fs, 8);
        r3.set(lerp(s.from.f3, s.to.f3, k) * fs, 11);
        r4.set(3500 * fs, 12);
        drift += (white(rng) * jitter - drift * 0.02) * 0.5;
      }
      const double f0 =
          v.f0 * bezier(s.pitch0, s.pitch_mid, s.pitch1, x) * (1 + v.vibrato * std::sin(TAU * v.vib_rate * t) + drift);
      const double dt = std::min(0.45, std::max(20.0, f0) / SR);
      double buzz = osc(Wave::Saw, ph, dt);
      ph += dt;
      if (ph >= 1) {
        ph -= 1;
        ++pulse;
      }
      if (v.rough > 0 && (pulse & 1)) buzz *= 1 - v.rough;
      const double amp = amp_s(lerp(s.amp0, s.amp1, x));
      const double br = breath_s(s.breath);
      const double src = tilt(buzz) * (1 - br) + air(white(rng)) * br * 0.9;
      const double voiced = r1(src) * 1.0 + r2(src) * 0.7 + r3(src) * 0.35 + r4(src) * 0.15;
      const double h = hiss_s(s.hiss) * hlp(hb(white(rng)));
      out[at] = static_cast<float>(dc(voiced * amp * 3.0 + h));
    }
  }
  return out;
}

}  // namespace zt::sound
