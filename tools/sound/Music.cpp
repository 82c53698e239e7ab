// The music beds (seamless loops in Thai-flavoured pentatonic modes, mixed
// to sit quietly under voices) and the two stings. A bed is a fixed number
// of bars; every note's tail that runs past the end wraps to the start, so
// the loop joins without a seam.
#include <functional>

#include "Sounds.hpp"

namespace zt::sound {

namespace {

// ---- instruments ----------------------------------------------------------
Buf ranat(double note, double level = 1.0) {  // xylophone
  return struck(0.9, midi_hz(note), {{1, 1}, {3.93, 0.22}, {9.3, 0.05}}, 0.22, level);
}
Buf khim(double note, Rng& rng, double level = 1.0) {  // hammered dulcimer: two strings a hair apart
  double f = midi_hz(note);
  Buf a = pluck(1.6, f, rng, 0.9975, level);
  mix(a, pluck(1.6, f * 1.003, rng, 0.9975, level * 0.8));
  LowPass lp(3200);
  filter(a, lp);
  return a;
}
Buf ching(Rng& rng, bool open, double level = 1.0) {  // small cymbals: "ching" open, "chap" closed
  Buf b = struck(open ? 0.9 : 0.15, 4100, {{1, 1}, {1.47, 0.8}, {2.09, 0.6}, {2.56, 0.35}}, open ? 0.3 : 0.035, level);
  Buf n = noise(0.05, rng, [](double t) { return decay(t, 0.01); });
  HighPass hp(5000);
  filter(n, hp);
  mix(b, n, 0, level * 0.5);
  return b;
}
Buf drum(double f0, double level = 1.0) {  // klong, a low hand drum
  return tone(0.5, Wave::Sine, [=](double t) { return f0 * (1 + 1.2 * decay(t, 0.04)); },
              [=](double t) { return level * std::min(1.0, t / 0.002) * decay(t, 0.16); });
}
Buf gong(double note, double level = 1.0) {
  return struck(5.0, midi_hz(note), {{1, 1}, {1.48, 0.5}, {2.0, 0.6}, {2.72, 0.35}, {4.1, 0.2}}, 2.2, level);
}
Buf bass(double note, double len, double level = 1.0) {
  Buf b = tone(len + 0.1, Wave::Triangle, [=](double) { return midi_hz(note); },
               [=](double t) { return level * adsr(t, len, 0.01, 0.1, 0.7, 0.1); });
  LowPass lp(600);
  filter(b, lp);
  return b;
}
Buf pad(double note, double len, double level = 1.0) {
  Buf b = tone(len + 1.0, Wave::Sine, [=](double) { return midi_hz(note); },
               [=](double t) { return level * adsr(t, len, len * 0.3, 0.1, 0.8, 1.0); });
  for (double d : {0.997, 1.004}) {
    Buf x = tone(len + 1.0, Wave::Triangle, [=](double) { return midi_hz(note) * d; },
                 [=](double t) { return 0.35 * level * adsr(t, len, len * 0.3, 0.1, 0.8, 1.0); });
    mix(b, x);
  }
  return b;
}
Buf epiano(double note, double len, double level = 1.0) {  // a small FM electric piano
  const double f = midi_hz(note);
  Buf b(static_cast<size_t>(samples(len + 0.8)));
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / SR;
    double idx = 1.8 * decay(t, 0.25);
    b[i] = static_cast<float>(level * std::sin(TAU * f * t + idx * std::sin(TAU * f * t)) * std::min(1.0, t / 0.003) *
                              (t < len ? decay(t, 1.2) : decay(len, 1.2) * decay(t - len, 0.12)));
  }
  return b;
}
Buf kick(double level = 1.0) {
  return tone(0.4, Wave::Sine, [](double t) { return 48 * (1 + 3 * decay(t, 0.025)); },
              [=](double t) { return level * std::min(1.0, t / 0.001) * decay(t, 0.14); });
}
Buf hat(Rng& rng, double level = 1.0, double tau = 0.025) {
  Buf b = noise(0.12, rng, [=](double t) { return level * decay(t, tau); });
  HighPass hp(6500);
  filter(b, hp);
  return b;
}
Buf clap(Rng& rng, double level = 1.0) {
  Buf b = noise(0.25, rng, [=](double t) {
    double bursts = (t < 0.03) ? (std::fmod(t, 0.01) < 0.004 ? 1.0 : 0.3) : 1.0;
    return level * bursts * decay(t, 0.06);
  });
  BandPass bp(1500, 1.2);
  filter(b, [&](double x) { return bp(x) * 2.5; });
  return b;
}
Buf stab(double note, double len, double level = 1.0) {
  Buf b = tone(len + 0.05, Wave::Saw, [=](double) { return midi_hz(note); },
               [=](double t) { return level * adsr(t, len, 0.005, 0.08, 0.4, 0.05); });
  mix(b, tone(len + 0.05, Wave::Saw, [=](double) { return midi_hz(note) * 1.006; },
              [=](double t) { return level * adsr(t, len, 0.005, 0.08, 0.4, 0.05); }),
      0, 0.7);
  LowPass lp(1600);
  filter(b, lp);
  return b;
}

// ---- the loop -------------------------------------------------------------
struct Loop {
  double bpm;
  int bars;
  Buf buf;
  Loop(double bpm_, int bars_) : bpm(bpm_), bars(bars_), buf(static_cast<size_t>(samples(bars_ * 4 * 60.0 / bpm_))) {}
  double beat_s() const { return 60.0 / bpm; }
  int beats() const { return bars * 4; }
  void put(const Buf& b, double beat, double g = 1.0) { mix_wrap(buf, b, samples(beat * beat_s()), g); }
};

// A phrase on a scale: `len` steps of `step` beats, walking up and down the
// degrees, with a few rests; the same seed gives the same phrase.
struct Note {
  double beat;
  int degree;
};
std::vector<Note> phrase(Rng& rng, int steps, double step, int lo, int hi, double rest = 0.2) {
  std::vector<Note> out;
  int d = (lo + hi) / 2;
  for (int i = 0; i < steps; ++i) {
    if (i > 0 && rng.chance(rest)) continue;
    d += rng.randi_range(-2, 2);
    d = std::clamp(d, lo, hi);
    out.push_back({i * step, d});
  }
  return out;
}
double on_scale(const std::vector<int>& scale, double root, int degree) {
  int n = static_cast<int>(scale.size());
  int oct = degree >= 0 ? degree / n : -((-degree + n - 1) / n);
  int k = degree - oct * n;
  return root + 12 * oct + scale[static_cast<size_t>(k)];
}
// Plays phrases A A' B A over groups of `bars_per` bars.
void melody(Loop& L, Rng& rng, const std::vector<int>& scale, double root, int bars_per, double step, int lo, int hi,
            const std::function<Buf(double)>& voice, double g, double rest = 0.2) {
  const int steps = static_cast<int>(bars_per * 4 / step);
  auto a = phrase(rng, steps, step, lo, hi, rest);
  auto a2 = a;
  if (!a2.empty()) a2.back().degree = lo;  // the answer lands home
  auto b = phrase(rng, steps, step, lo + 1, hi + 1, rest);
  const std::vector<std::vector<Note>*> form = {&a, &a2, &b, &a2};
  for (int group = 0; group * bars_per < L.bars; ++group) {
    const auto& p = *form[static_cast<size_t>(group) % form.size()];
    for (const Note& n : p) L.put(voice(on_scale(scale, root, n.degree)), group * bars_per * 4 + n.beat, g);
  }
}

const std::vector<int> PENTA = {0, 2, 4, 7, 9};
const std::vector<int> DARK = {0, 1, 5, 7, 8};
const std::vector<int> SOJU = {0, 2, 5, 7, 9};

Buf bed(const std::string& id, Rng& rng) {
  if (id == "menu_theme") {
    Loop L(104, 16);
    melody(L, rng, PENTA, 67, 4, 0.5, 0, 7, [](double n) { return ranat(n); }, 0.5);
    for (int bar = 0; bar < L.bars; ++bar) {
      double root = (bar % 4 == 3) ? 62 : 55;
      for (int k = 0; k < 4; ++k) L.put(khim(on_scale(PENTA, root, k * 2 % 5 + (k > 2)), rng), bar * 4 + k, 0.22);
      L.put(bass(root - 12, 0.9), bar * 4, 0.55);
      L.put(bass(root - 5, 0.9), bar * 4 + 2, 0.45);
      L.put(drum(90), bar * 4, 0.6);
      for (int k = 0; k < 4; ++k) L.put(ching(rng, k % 2 == 1), bar * 4 + k, k % 2 ? 0.2 : 0.1);
    }
    return L.buf;
  }
  if (id == "thai_market") {
    Loop L(124, 16);
    melody(L, rng, PENTA, 74, 2, 0.25, 0, 8, [](double n) { return ranat(n); }, 0.38, 0.1);
    for (int bar = 0; bar < L.bars; ++bar) {
      double root = bar % 2 ? 57 : 62;
      for (int k = 0; k < 4; ++k) {
        L.put(bass(root - 12 + (k % 2 ? 7 : 0), 0.4), bar * 4 + k, 0.45);
        L.put(ching(rng, k % 2 == 0), bar * 4 + k, 0.16);
        L.put(ching(rng, false), bar * 4 + k + 0.5, 0.1);
      }
      L.put(drum(100), bar * 4, 0.6);
      L.put(drum(130), bar * 4 + 1.5, 0.4);
      L.put(drum(100), bar * 4 + 2, 0.5);
    }
    return L.buf;
  }
  if (id == "gameplay_bed") {
    Loop L(88, 12);
    melody(L, rng, PENTA, 72, 4, 1.0, 0, 6, [](double n) { return ranat(n, 0.8); }, 0.32, 0.35);
    for (int bar = 0; bar < L.bars; ++bar) {
      double root = (bar / 2) % 3 == 2 ? 57 : 60;
      for (int k = 0; k < 8; ++k) L.put(khim(on_scale(PENTA, root, (k * 3) % 7), rng), bar * 4 + k * 0.5, 0.15);
      if (bar % 2 == 0) L.put(pad(root - 12, 2 * 4 * L.beat_s() - 0.5), bar * 4, 0.16);
      L.put(ching(rng, true), bar * 4, 0.1);
    }
    return L.buf;
  }
  if (id == "tension_bed") {
    Loop L(80, 8);
    for (int bar = 0; bar < L.bars; bar += 4) {
      L.put(pad(45, 4 * 4 * L.beat_s() - 0.8, 1.0), bar * 4, 0.2);
      L.put(pad(52, 4 * 4 * L.beat_s() - 0.8, 0.6), bar * 4, 0.12);
    }
    for (int b = 0; b < L.beats(); ++b) {
      L.put(drum(b % 4 == 0 ? 60 : 75, b % 4 == 0 ? 1.0 : 0.6), b, 0.5);
      L.put(drum(75, 0.4), b + 0.75, 0.35);
    }
    melody(L, rng, DARK, 69, 2, 1.0, 0, 6, [](double n) { return ranat(n, 0.7); }, 0.28, 0.5);
    return L.buf;
  }
  if (id == "thai_temple") {
    Loop L(60, 8);
    L.put(gong(38), 0, 0.5);
    L.put(gong(38), 16, 0.4);
    for (int bar = 0; bar < L.bars; ++bar) L.put(pad(50, 4 * L.beat_s() + 0.2), bar * 4, 0.12);
    melody(L, rng, PENTA, 62, 4, 2.0, 0, 6, [&rng](double n) { return khim(n, rng); }, 0.3, 0.1);
    for (int b = 0; b < L.beats(); b += 2) L.put(ching(rng, true), b + 1, 0.08);
    return L.buf;
  }
  if (id == "thai_soju") {
    Loop L(96, 12);
    const double chords[4][3] = {{65, 69, 72}, {62, 65, 69}, {70, 74, 77}, {67, 70, 74}};
    for (int bar = 0; bar < L.bars; ++bar) {
      const auto& c = chords[bar % 4];
      for (double beat : {0.0, 1.66, 2.5}) {
        for (double n : c) L.put(epiano(n, 0.5), bar * 4 + beat, 0.12);
      }
      L.put(bass(c[0] - 24, 1.4), bar * 4, 0.5);
      L.put(bass(c[0] - 17, 0.6), bar * 4 + 2.66, 0.4);
      for (int k = 0; k < 4; ++k) {
        L.put(hat(rng, 1, 0.05), bar * 4 + k, 0.1);
        L.put(hat(rng, 0.7), bar * 4 + k + 0.66, 0.08);
      }
      L.put(kick(), bar * 4, 0.45);
      L.put(clap(rng, 0.6), bar * 4 + 1, 0.16);
      L.put(clap(rng, 0.6), bar * 4 + 3, 0.16);
    }
    melody(L, rng, SOJU, 77, 4, 0.5, 0, 6, [](double n) { return epiano(n, 0.3, 0.9); }, 0.18, 0.45);
    return L.buf;
  }
  if (id == "bar_night") {
    Loop L(116, 16);
    const double roots[4] = {45, 45, 48, 43};
    for (int bar = 0; bar < L.bars; ++bar) {
      double r = roots[bar % 4];
      for (int k = 0; k < 4; ++k) {
        L.put(kick(), bar * 4 + k, 0.55);
        L.put(hat(rng), bar * 4 + k + 0.5, 0.16);
      }
      L.put(clap(rng), bar * 4 + 1, 0.22);
      L.put(clap(rng), bar * 4 + 3, 0.22);
      const double line[8] = {0, 0, 12, 0, 7, 0, 10, 12};
      for (int k = 0; k < 8; ++k) L.put(bass(r + line[k], 0.2), bar * 4 + k * 0.5, 0.4);
      if (bar % 2 == 1)
        for (double n : {r + 24, r + 31, r + 36}) L.put(stab(n, 0.18), bar * 4 + 1.5, 0.1);
    }
    melody(L, rng, PENTA, 69, 4, 0.5, 0, 7, [](double n) { return stab(n, 0.15, 0.8); }, 0.08, 0.55);
    return L.buf;
  }
  return {};
}

Buf sting(const std::string& id, Rng& rng) {
  Buf out;
  if (id == "happy_sting") {
    const int run[] = {0, 1, 2, 3, 4, 5, 6, 7};
    for (int i = 0; i < 8; ++i) mix(out, ranat(on_scale(PENTA, 72, run[i])), samples(i * 0.07), 0.6);
    for (double n : {72.0, 76.0, 79.0, 84.0}) mix(out, khim(n, rng), samples(0.6), 0.35);
    mix(out, ching(rng, true), samples(0.6), 0.4);
    mix(out, drum(110), samples(0.6), 0.6);
    return out;
  }
  if (id == "fail_sting") {
    const double notes[] = {60, 59, 58, 57};
    for (int i = 0; i < 4; ++i) {
      double len = i == 3 ? 1.2 : 0.38, f = midi_hz(notes[i]);
      Buf n = tone(len, Wave::Saw, [=](double t) { return f * (1 + (i == 3 ? 0.02 * std::sin(TAU * 5 * t) : 0)); },
                   [=](double t) { return adsr(t, len - 0.08, 0.02, 0.05, 0.8, 0.08); });
      LowPass lp(600);
      for (size_t s = 0; s < n.size(); ++s) {
        double t = static_cast<double>(s) / SR;
        lp.set(450 + 1000 * std::sin(PI * std::min(1.0, t / len)));
        n[s] = static_cast<float>(lp(n[s]));
      }
      mix(out, n, samples(i * 0.42), 0.7);
    }
    mix(out, gong(36), samples(1.26), 0.5);
    return out;
  }
  return out;
}

}  // namespace

const std::vector<std::string>& music_ids() {
  static const std::vector<std::string> ids = {"menu_theme", "thai_market", "gameplay_bed", "tension_bed",
                                               "thai_temple", "thai_soju",  "bar_night",    "happy_sting",
                                               "fail_sting"};
  return ids;
}

Buf make_music(const std::string& id) {
  Rng rng(seed_of(id));
  Buf b = bed(id, rng);
  if (!b.empty()) {
    soft_clip(b, 1.2);
    normalize(b, 0.6);  // quiet under the voices
    return b;
  }
  b = sting(id, rng);
  normalize(b, 0.8);
  edges(b, 0.002, 0.2);
  return b;
}

}  // namespace zt::sound
