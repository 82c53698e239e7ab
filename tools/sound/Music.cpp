// The music beds and the two stings.
//
// A bed is a stereo loop of whole bars. Every note's tail that runs past the
// end wraps to the start, and the room (reverb) and the master filters run
// over the loop twice so their state at the start is the state they reach
// at the end: the loop joins without a seam. Melodies are written out in a
// small notation (scale degrees, "-" holds, "." rests, ' and , for octaves),
// on Thai-flavoured scales: the Thai seven-tone tuning (seven near-equal
// steps to the octave) and pentatonic modes. Each bed is mixed quiet, with
// the voice band pulled back a little, so the lines sit on top.
#include <functional>
#include <map>
#include <sstream>

#include "Sounds.hpp"

namespace zt::sound {

namespace {

// Loudness of the files (LUFS), before the players' own volumes: a bed
// plays 14 dB down, a sting 8 dB down.
constexpr double BED_LUFS = -18, STING_LUFS = -15;

// ---- scales and the melody notation ---------------------------------------

struct Scale {
  std::vector<double> cents;  // each degree above the root, within one octave
  double root;                // MIDI note of degree 1
  double hz(int degree) const {
    const int n = static_cast<int>(cents.size());
    const int oct = degree >= 0 ? degree / n : -((-degree + n - 1) / n);
    const int k = degree - oct * n;
    return midi_hz(root) * std::pow(2.0, oct + cents[static_cast<size_t>(k)] / 1200.0);
  }
};
// The Thai tuning: seven equal steps of 171.4 cents.
std::vector<double> thai7() {
  std::vector<double> c;
  for (int i = 0; i < 7; ++i) c.push_back(i * 1200.0 / 7);
  return c;
}
// Its pentatonic (degrees 1 2 3 5 6 of the seven).
std::vector<double> thai5() {
  const auto c = thai7();
  return {c[0], c[1], c[2], c[4], c[5]};
}
const std::vector<double> MAJOR5 = {0, 200, 400, 700, 900};   // do re mi sol la
const std::vector<double> MINOR5 = {0, 300, 500, 700, 1000};  // la do re mi sol
const std::vector<double> DARK5 = {0, 100, 500, 700, 800};    // a sombre mode with a low second

struct Note {
  int step;    // start, in steps
  int len;     // in steps
  int degree;  // 0-based scale degree, octaves folded in
};
// "1 2 3 - 5' . 1," : one token per step.
std::vector<Note> tune(const std::string& text, int degrees) {
  std::vector<Note> out;
  std::istringstream in(text);
  std::string tok;
  int step = 0;
  while (in >> tok) {
    if (tok == "|") continue;
    if (tok == "-") {
      if (!out.empty()) ++out.back().len;
    } else if (tok != ".") {
      int d = std::stoi(tok) - 1;
      for (char c : tok) d += c == '\'' ? degrees : c == ',' ? -degrees : 0;
      out.push_back({step, 1, d});
    }
    ++step;
  }
  return out;
}

// ---- instruments -----------------------------------------------------------

Buf mallet_tick(Rng& rng, double level) {
  Buf b = noise(0.01, rng, perc(0.0015, 0.0002));
  Biquad bp(Biquad::BP, 3000, 0.8);
  filter(b, bp);
  gain(b, level);
  return b;
}
// Ranat: a bamboo or hardwood xylophone, bars with an inharmonic ring.
Buf ranat(double f, Rng& rng, double level = 1.0) {
  Buf b = partials(0.9, f, {{1, level, 0.2}, {2.76, 0.28 * level, 0.07}, {5.4, 0.08 * level, 0.025}});
  mix(b, mallet_tick(rng, 0.25 * level));
  return b;
}
// A held ranat note is rolled: quick repeated strokes (the player's tremolo).
Buf ranat_roll(double f, double len, Rng& rng, double level = 1.0) {
  Buf b;
  const double rate = 1 / 11.0;
  for (double t = 0; t < len; t += rate) mix_at(b, ranat(f, rng, level * (t == 0 ? 1.0 : 0.55 + 0.1 * rng.randf())), t);
  return b;
}
// Khim: a hammered zither, two strings to a note.
Buf khim(double f, Rng& rng, double level = 1.0) {
  Buf a = pluck(1.8, f, rng, 0.9982, level, 0.75);
  mix(a, pluck(1.8, f * 1.0025, rng, 0.9982, level * 0.8, 0.75));
  mix(a, mallet_tick(rng, 0.15 * level));
  Biquad lp(Biquad::LP, 4500, 0.7);
  filter(a, lp);
  return a;
}
// Khong wong: a circle of small bossed gongs, a clear humming pitch.
Buf khong(double f, double level = 1.0) {
  std::vector<Partial> ps = {{1, level, 1.3},
                             {1.003, 0.5 * level, 1.2},
                             {2.02, 0.18 * level, 0.4},
                             {2.93, 0.12 * level, 0.25},
                             {4.1, 0.05 * level, 0.12}};
  return partials(3.5, f, ps, 0.003);
}
// The big hanging gong, struck soft.
Buf gong(double f, double level = 1.0) {
  return partials(6.5, f,
                  {{1, level, 2.6},
                   {1.004, 0.6 * level, 2.4},
                   {1.48, 0.35 * level, 1.6},
                   {2.0, 0.4 * level, 1.4},
                   {2.72, 0.25 * level, 0.9},
                   {4.1, 0.12 * level, 0.5},
                   {5.6, 0.06 * level, 0.3}},
                  0.01);
}
// Ching: a pair of small thick cymbals; open it rings ("ching"), held it
// chokes ("chap").
Buf ching(Rng& rng, bool open, double level = 1.0) {
  const double f = 3400, tau = open ? 0.3 : 0.045;
  std::vector<Partial> ps;
  const double ratios[] = {1, 1.41, 1.73, 2.11, 2.57, 3.2};
  for (int k = 0; k < 6; ++k) {
    const double lv = level * std::pow(0.75, k), tk = tau * (1 - 0.1 * k);
    ps.push_back({ratios[k] * 0.997, lv * 0.6, tk});  // the two cups ring a hair apart
    ps.push_back({ratios[k] * 1.004, lv * 0.4, tk * 0.9});
  }
  Buf b = partials(open ? 1.0 : 0.15, f, ps, 0.0005);
  Buf n = noise(0.06, rng, perc(open ? 0.01 : 0.02, 0.0003));
  Biquad hp(Biquad::HP, 4500, 0.7);
  filter(n, hp);
  mix(b, n, 0, level * 0.7);
  return b;
}
// Thon: a goblet drum. Open "tong" rings low; the slap "tak" is short.
Buf thon(Rng& rng, bool open, double level = 1.0) {
  if (open) {
    Buf b = tone(
        0.6, Wave::Sine, [](double t) { return 150 * (1 + 0.35 * decay(t, 0.03)); }, perc(0.22, 0.001));
    mix(b,
        tone(
            0.3, Wave::Sine, [](double t) { return 345 * (1 + 0.2 * decay(t, 0.02)); }, perc(0.07, 0.001)),
        0, 0.3);
    gain(b, level);
    return b;
  }
  Buf b = noise(0.08, rng, perc(0.012, 0.0005));
  Biquad bp(Biquad::BP, 1400, 1.2);
  filter(b, bp);
  mix(b,
      tone(
          0.08, Wave::Sine, [](double) { return 290; }, perc(0.025, 0.001)),
      0, 0.5);
  gain(b, level * 1.4);
  return b;
}
// A low frame drum for the downbeat.
Buf klong(double level = 1.0) {
  return tone(
      0.7, Wave::Sine, [](double t) { return 70 * (1 + 0.6 * decay(t, 0.035)); },
      [=](double t) { return level * std::min(1.0, t / 0.002) * decay(t, 0.25); });
}
Buf bass(double f, double len, double level = 1.0, bool plucky = true) {
  Buf b = tone(
      len + 0.15, Wave::Triangle, [=](double) { return f; },
      [=](double t) {
        return level *
               (plucky ? std::min(1.0, t / 0.005) * (0.4 + 0.6 * decay(t, 0.2)) * (t < len ? 1 : decay(t - len, 0.04))
                       : adsr(t, len, 0.02, 0.1, 0.8, 0.12));
      });
  mix(b, tone(
             len + 0.15, Wave::Sine, [=](double) { return f; },
             [=](double t) { return level * 0.6 * adsr(t, len, 0.005, 0.1, 0.8, 0.1); }));
  Biquad lp(Biquad::LP, 700, 0.8);
  filter(b, lp);
  return b;
}
// A soft pad: detuned triangles and a sine, slow to rise and to fall.
Buf pad(double f, double len, double level = 1.0, double detune = 0.004) {
  Buf b = tone(
      len + 1.2, Wave::Sine, [=](double) { return f; },
      [=](double t) { return level * adsr(t, len, len * 0.3, 0.2, 0.85, 1.2); });
  for (double d : {1 - detune, 1 + detune}) {
    Buf x = tone(
        len + 1.2, Wave::Triangle, [=](double) { return f * d; },
        [=](double t) { return 0.3 * level * adsr(t, len, len * 0.3, 0.2, 0.85, 1.2); });
    mix(b, x);
  }
  Biquad lp(Biquad::LP, 1800, 0.7);
  filter(b, lp);
  return b;
}
// A small FM electric piano.
Buf epiano(double f, double len, double level = 1.0) {
  Buf b(static_cast<size_t>(samples(len + 0.9)));
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = secs(i), idx = 1.6 * decay(t, 0.3);
    const double env = std::min(1.0, t / 0.003) * (t < len ? decay(t, 1.4) : decay(len, 1.4) * decay(t - len, 0.15));
    b[i] = static_cast<float>(
        level * env *
        (std::sin(TAU * f * t + idx * std::sin(TAU * f * t)) + 0.15 * std::sin(TAU * 4 * f * t) * decay(t, 0.05)));
  }
  return b;
}
// Phin: the Isan lute, a bright twangy pluck.
Buf phin(double f, Rng& rng, double level = 1.0) {
  Buf a = pluck(0.9, f, rng, 0.996, level, 1.0);
  Biquad body(Biquad::Peak, 1800, 1.5, 6);
  filter(a, body);
  return a;
}
Buf kick(double level = 1.0) {
  return tone(
      0.45, Wave::Sine, [](double t) { return 50 * (1 + 2.5 * decay(t, 0.03)); },
      [=](double t) { return level * std::min(1.0, t / 0.001) * decay(t, 0.16); });
}
Buf hat(Rng& rng, double level = 1.0, double tau = 0.03) {
  Buf b = noise(0.15, rng, perc(tau, 0.0005));
  Biquad hp(Biquad::HP, 7000, 0.7);
  filter(b, hp);
  gain(b, level);
  return b;
}
Buf clap(Rng& rng, double level = 1.0) {
  Buf b = noise(0.3, rng, [=](double t) {
    const double bursts = t < 0.025 ? (std::fmod(t, 0.008) < 0.003 ? 1.0 : 0.25) : 1.0;
    return level * bursts * decay(t, 0.07);
  });
  Biquad bp(Biquad::BP, 1400, 1.1);
  filter(b, bp);
  gain(b, 2.2);
  return b;
}
// Pi: the Thai oboe, a nasal reed that slides between its notes. Renders a
// whole legato line; `at` gives each note's start in seconds.
Buf pi_line(const std::vector<std::pair<double, double>>& notes_at_hz, const std::vector<double>& lens, Rng& rng,
            double level = 1.0) {
  if (notes_at_hz.empty()) return {};
  const double end = notes_at_hz.back().first + lens.back() + 0.3;
  Buf b(static_cast<size_t>(samples(end)));
  Biquad f1(Biquad::BP, 1150, 2.5), f2(Biquad::BP, 2700, 3.5), hp(Biquad::HP, 350, 0.7);
  LowPass glide(18), amp_s(60);
  double ph = 0;
  size_t k = 0;
  glide.y = notes_at_hz[0].second;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = secs(i);
    while (k + 1 < notes_at_hz.size() && t >= notes_at_hz[k + 1].first) ++k;
    const double start = notes_at_hz[k].first, len = lens[k];
    const bool sounding = t >= start && t < start + len;
    const double f = glide(notes_at_hz[k].second);
    const double since = t - start;
    const double vib = 1 + 0.012 * std::sin(TAU * 5.2 * t) * smooth01((since - 0.15) / 0.3);
    const double dt = f * vib / SR;
    const double src = 0.6 * osc(Wave::Saw, ph, dt) + 0.4 * osc(Wave::Square, ph, dt) + 0.05 * white(rng);
    ph += dt;
    const double a = amp_s(sounding ? 0.85 + 0.15 * std::min(1.0, since / 0.4) : 0.0);
    b[i] = static_cast<float>(hp(f1(src) * 1.0 + f2(src) * 0.6) * a * level);
  }
  return b;
}

// ---- the loop --------------------------------------------------------------

struct Loop {
  double bpm;
  int bars, beats_per_bar;
  Stereo out;
  Rng& rng;
  Loop(double bpm_, int bars_, Rng& r, int bpb = 4) : bpm(bpm_), bars(bars_), beats_per_bar(bpb), rng(r) {
    out.resize(static_cast<size_t>(samples(bars_ * bpb * 60.0 / bpm_)));
  }
  double beat_s() const { return 60.0 / bpm; }
  int beats() const { return bars * beats_per_bar; }
  double seconds() const { return secs(out.size()); }
  // Places a sound at a beat, panned -1 (left) .. 1 (right), with a hair
  // of human timing.
  void put(const Buf& b, double beat, double g = 1.0, double pan = 0.0, double human = 0.004) {
    const double at = beat * beat_s() + human * (rng.randf() * 2 - 1);
    const double a = (std::clamp(pan, -1.0, 1.0) + 1) * PI / 4;
    const int s = samples(std::max(0.0, at));
    mix_wrap(out.l, b, s, g * std::cos(a));
    mix_wrap(out.r, b, s, g * std::sin(a));
  }
  // A melody: `notes` in steps of `step` beats from `from_beat`.
  template <class V>
  void melody(const std::vector<Note>& notes, const Scale& sc, double from_beat, double step, V voice, double g,
              double pan) {
    for (const Note& n : notes) put(voice(sc.hz(n.degree), n.len * step * beat_s()), from_beat + n.step * step, g, pan);
  }
  // A legato reed line for a melody.
  void reed(const std::vector<Note>& notes, const Scale& sc, double from_beat, double step, double g, double pan,
            int transpose = 0) {
    std::vector<std::pair<double, double>> at;
    std::vector<double> lens;
    for (const Note& n : notes) {
      at.push_back({n.step * step * beat_s(), sc.hz(n.degree + transpose)});
      lens.push_back(n.len * step * beat_s() * 0.95);
    }
    put(pi_line(at, lens, rng), from_beat, g, pan, 0);
  }
};

// Runs a filter over a loop twice and keeps the second pass, so the
// filter's state where the loop starts is what it reaches at the end.
template <class F>
void loop_filter(Buf& b, F f) {
  for (float x : b) f(x);
  for (float& x : b) x = static_cast<float>(f(x));
}
// The room, the master tone and the level.
void finish(Stereo& s, double wet, double room, double lufs = BED_LUFS) {
  Reverb rl(room, 0.45, 0), rr(room, 0.45, 23);
  HighPass hl(180), hr(180);
  Stereo dry = s;
  loop_filter(s.l, [&](double x) { return rl(hl(x)); });
  loop_filter(s.r, [&](double x) { return rr(hr(x)); });
  for (size_t i = 0; i < s.size(); ++i) {
    s.l[i] = static_cast<float>(dry.l[i] + wet * s.l[i]);
    s.r[i] = static_cast<float>(dry.r[i] + wet * s.r[i]);
  }
  // Step back from the voices: a gentle dip where speech lives, and no rumble.
  for (Buf* ch : {&s.l, &s.r}) {
    Biquad dip(Biquad::Peak, 1800, 0.8, -3.5), low(Biquad::HP, 40, 0.7);
    loop_filter(*ch, [&](double x) { return dip(low(x)); });
  }
  // One gain for both channels, from their joint loudness and peak (no
  // limiter here: its gain would not join up at the seam).
  std::vector<Buf> both{s.l, s.r};
  const double now = loudness::integrated(both, SR), p = loudness::peak(both);
  if (now > loudness::SILENT && p > 1e-9) {
    const double g = std::min(db_gain(lufs - now), db_gain(-4.0) / p);
    gain(s.l, g);
    gain(s.r, g);
  }
  soft_clip(s.l, 0.9);
  soft_clip(s.r, 0.9);
}

// ---- the beds -------------------------------------------------------------
//
// Each bed runs a minute and a half or more and is built in sections of a
// few bars: its tunes come back only after others have played, each time
// varied (a note turns to its neighbour, leaps, or splits in two), over
// accompaniment figures, drum bars and instruments that change from section
// to section, so no stretch of it sounds like the stretch before. Tunes sit
// in the middle of the range, the bass under them kept light.

// A phrase played again, not copied.
std::vector<Note> varied(const std::vector<Note>& ns, Rng& rng, double amount, int degrees) {
  std::vector<Note> out;
  for (size_t i = 0; i < ns.size(); ++i) {
    Note n = ns[i];
    const bool edge = i == 0 || i + 1 == ns.size();
    if (!edge && rng.chance(0.25 * amount)) n.degree += rng.chance(0.5) ? 1 : -1;
    if (!edge && rng.chance(0.08 * amount)) n.degree += degrees;
    if (!edge && n.len >= 2 && rng.chance(0.35 * amount)) {
      Note x = n, y = n;
      x.len = n.len / 2;
      y.step = n.step + x.len, y.len = n.len - x.len, y.degree = n.degree + (rng.chance(0.5) ? 1 : -1);
      out.push_back(x);
      out.push_back(y);
      continue;
    }
    out.push_back(n);
  }
  return out;
}

// One section of a bed: which tune (or none), how far it is varied, and
// how full the band plays (0 bare, 1 light, 2 full).
struct Part {
  int tune;  // index into the bed's tunes, -1 none
  double vary;
  int band;
};
constexpr int NONE = -1;

// The menu theme: a bright, catchy ranat tune over khim, bass and drums, in
// the major pentatonic.
Stereo menu_theme(Rng& rng) {
  const std::vector<Part> form = {{0, 0, 1}, {1, 0, 2}, {2, 0, 2}, {3, 0.3, 2}, {4, 0, 1},
                                  {5, 0, 2}, {4, 1, 0}, {2, 0.8, 2}, {0, 0.8, 2}, {3, 0.6, 1}};
  Loop L(100, static_cast<int>(form.size()) * 4, rng);
  const Scale sc{MAJOR5, 67};  // G
  const std::vector<std::string> tunes = {
      "3 - 4 - 1' - 4 3 | 2 - 3 4 3 - - . | 1 - 2 3 4 - 3 2 | 1 - - - - - . .",
      "3 - 4 - 1' - 2' 1' | 5 - 4 5 4 - - . | 3 - 4 5 4 - 3 2 | 1 - - - 2 - 3 -",
      "5 - 5 4 5 - 1' - | 2' - 1' 5 4 - - . | 4 - 4 3 4 - 5 - | 3 - 2 - 3 - - .",
      "3 - 4 - 1' - 4 3 | 2 - 3 4 3 - 2 - | 1 - 2 3 2 - 5, - | 1 - - - - - . .",
      "5 - 4 3 2 - 3 - | 4 - 3 2 1 - - . | 2 - 3 - 4 - 5 - | 4 - 3 - 2 - - .",
      "1' - 5 - 4 - 5 - | 3 - 4 - 2 - - . | 3 - 2 - 1 - 2 - | 3 - - - 4 - 5 -"};
  const int roots[6][4] = {{0, 0, 2, 4}, {0, 2, 5, 4}, {2, 2, 5, 4}, {0, 0, 4, 0}, {4, 0, 1, 4}, {0, 2, 3, 4}};
  const int figs[3][8] = {{0, 2, 4, 2, 5, 2, 4, 2}, {0, 4, 2, 4, 0, 5, 4, 2}, {0, 2, 4, 5, 4, 2, 0, 2}};
  for (size_t u = 0; u < form.size(); ++u) {
    const Part& pt = form[u];
    const int bar0 = static_cast<int>(u) * 4;
    for (const Note& n : varied(tune(tunes[static_cast<size_t>(pt.tune)], 5), rng, pt.vary, 5)) {
      const double f = sc.hz(n.degree), len = n.len * 0.5 * L.beat_s(), beat = bar0 * 4 + n.step * 0.5;
      if (pt.tune == 5) {
        L.put(khim(f, rng, 0.9), beat, 0.3, -0.2);
      } else {
        L.put(n.len >= 3 ? ranat_roll(f, len, rng, 0.8) : ranat(f, rng), beat, 0.5, -0.25);
        L.put(ranat(f * 2, rng, 0.5), beat, 0.14, -0.35);  // the octave above, as the ranat plays it
      }
    }
    if (pt.tune == 4 && pt.band > 0) L.reed(tune(tunes[4], 5), sc, bar0 * 4, 0.5, 0.07, 0.3);
    const int* fig = figs[(u + static_cast<size_t>(pt.tune)) % 3];
    for (int b = 0; b < 4; ++b) {
      const int r = roots[pt.tune][b], at = (bar0 + b) * 4;
      for (int k = 0; k < 8; ++k)
        if (pt.band > 0 || k % 2 == 0) L.put(khim(sc.hz(r + fig[k] - 5), rng, 0.8), at + k * 0.5, 0.16, 0.35);
      if (pt.band == 0) {
        if (b == 0) L.put(khong(sc.hz(r)), at, 0.15, 0.2);
        continue;
      }
      L.put(bass(sc.hz(r - 10), 0.9, 1.0), at, 0.3, 0);
      if (rng.chance(0.7)) L.put(bass(sc.hz(r - 10 + 3), 0.4, 0.8), at + 2, 0.24, 0);
      L.put(bass(sc.hz(r - 10 + (rng.chance(0.5) ? 0 : 2)), 0.4, 0.7), at + 3, 0.2, 0);
      L.put(thon(rng, true), at, 0.4, -0.1);
      if (pt.band < 2) continue;
      L.put(thon(rng, false), at + 1, 0.3, 0.1);
      L.put(thon(rng, true), at + 2, 0.3, -0.1);
      if (rng.chance(0.6)) L.put(thon(rng, false), at + 2.5, 0.2, 0.1);
      L.put(thon(rng, false), at + 3, 0.3, 0.1);
      if (b == 3)  // a fill into the next section
        for (double t : {3.25, 3.5, 3.75}) L.put(thon(rng, false), at + t, 0.22, 0.1);
      for (int k = 0; k < 4; ++k) L.put(ching(rng, k % 2 == 0), at + k + 0.5 * (k % 2 == 0), k % 2 ? 0.12 : 0.07, 0.45);
    }
  }
  finish(L.out, 0.16, 0.55);
  return L.out;
}

// The market: quick and bright, a ranat running in the Thai tuning, a pi
// doubling some of its tunes, busy drums and ching.
Stereo thai_market(Rng& rng) {
  const std::vector<Part> form = {{0, 0, 2}, {1, 0, 2}, {2, 0, 2}, {3, 0, 1},   {4, 0, 2},
                                  {5, 0, 2}, {2, 0.7, 0}, {4, 0.8, 2}, {0, 0.8, 2}, {1, 0.8, 1},
                                  {5, 0.7, 2}, {2, 1, 2}, {3, 0.6, 2}};
  Loop L(126, static_cast<int>(form.size()) * 4, rng);
  const Scale sc{thai5(), 62};
  const std::vector<std::string> tunes = {
      "1 2 3 4 5 4 3 2 | 3 - 1 - 2 3 2 1 | 5, - 1 2 3 - 2 3 | 1 - - . 5, 1 2 3",
      "4 5 1' 5 4 3 2 3 | 4 - 3 - 2 - 1 2 | 3 4 3 2 1 - 2 - | 1 - - . . . . .",
      "1' - 5 - 1' 2' 1' 5 | 4 - 5 4 3 - - . | 2 3 4 - 3 2 1 - | 2 - 3 - 5, - . .",
      "1 2 3 4 5 4 3 2 | 3 - 1 - 2 3 2 1 | 5, - 1 2 3 - 2 - | 1 - - - . . . .",
      "3 - 3 4 5 - 4 3 | 2 1 2 3 1 - - . | 4 - 4 5 1' - 5 4 | 3 - 2 - 1 - 2 .",
      "5 4 3 4 5 - 1' - | 5 4 3 2 3 - - . | 2 - 1 - 5, 1 2 3 | 4 - 3 - 2 - . ."};
  for (size_t u = 0; u < form.size(); ++u) {
    const Part& pt = form[u];
    const int bar0 = static_cast<int>(u) * 4;
    auto notes = varied(tune(tunes[static_cast<size_t>(pt.tune)], 5), rng, pt.vary, 5);
    for (const Note& n : notes) {
      const double f = sc.hz(n.degree);
      L.put(n.len >= 2 ? ranat_roll(f, n.len * 0.5 * L.beat_s(), rng, 0.8) : ranat(f, rng), bar0 * 4 + n.step * 0.5,
            0.45, -0.2);
    }
    if (pt.tune == 1 || pt.tune == 2 || pt.tune == 5) L.reed(notes, sc, bar0 * 4, 0.5, 0.08, 0.25);
    for (int b = 0; b < 4; ++b) {
      const int bar = bar0 + b, at = bar * 4;
      const int r = (bar % 4 == 2) ? 3 : (bar % 4 == 3 ? 4 : (u % 3 == 1 && b == 1 ? 2 : 0));
      for (int k = 0; k < 4; ++k) {
        if (pt.band > 0) L.put(bass(sc.hz(r - 10 + (k % 2 ? 3 : 0)), 0.3, 1.0), at + k, 0.3, 0);
        L.put(khim(sc.hz(r - 5 + (k % 2 ? 2 : 4)), rng, 0.7), at + k + 0.5, 0.13, 0.4);
        if (pt.band > 0) L.put(ching(rng, k % 2 == 0), at + k + 0.5, k % 2 ? 0.09 : 0.13, 0.45);
      }
      if (pt.band == 0) continue;
      L.put(klong(), at, 0.35, 0);
      for (double t : {0.75, 1.5, 2.25, 3.5})
        if (pt.band == 2 || rng.chance(0.5)) L.put(thon(rng, false), at + t, 0.26, 0.15);
      L.put(thon(rng, true), at + 1, 0.32, -0.15);
      L.put(thon(rng, true), at + 3, 0.32, -0.15);
      if (rng.chance(0.3)) L.put(thon(rng, false), at + 2.75, 0.18, 0.15);
    }
  }
  finish(L.out, 0.14, 0.5);
  return L.out;
}

// Gameplay: calm and light, so the cards carry the scene: slow khim
// figures, ranat tunes that come and go, a soft bass and an open ching.
Stereo gameplay_bed(Rng& rng) {
  const std::vector<Part> form = {{NONE, 0, 1}, {0, 0, 1}, {1, 0, 1},     {NONE, 0, 0}, {2, 0, 1},
                                  {3, 0, 1},    {NONE, 0, 1}, {0, 0.8, 1}, {3, 0.7, 0}, {1, 0.8, 1}};
  Loop L(92, static_cast<int>(form.size()) * 4, rng);
  const Scale sc{MAJOR5, 65};  // F
  const std::vector<std::string> tunes = {
      "3 - - . 2 - 1 - | 2 - - - - - . . | 3 - 4 - 5 - 4 - | 3 - - - - - . .",
      "4 - - . 3 - 2 - | 1 - - - 2 - 3 - | 2 - - . 1 - 5, - | 1 - - - - - . .",
      "5 - 4 - 3 - - . | 4 - 3 - 2 - - . | 3 - 2 - 1 - 2 - | 3 - - - - - . .",
      "1' - - . 5 - 4 - | 5 - - - 3 - - . | 4 - 3 - 2 - 3 - | 2 - - - 1 - - ."};
  const int roots[4][4] = {{0, 0, 3, 3}, {4, 4, 0, 0}, {3, 4, 0, 0}, {0, 3, 4, 0}};
  const int figs[3][8] = {{0, 2, 4, 5, 4, 2, 4, 2}, {0, 4, 2, 4, 5, 4, 2, 4}, {4, 2, 0, 2, 4, 5, 4, 2}};
  for (size_t u = 0; u < form.size(); ++u) {
    const Part& pt = form[u];
    const int bar0 = static_cast<int>(u) * 4;
    if (pt.tune != NONE)
      for (const Note& n : varied(tune(tunes[static_cast<size_t>(pt.tune)], 5), rng, pt.vary, 5))
        L.put(ranat(sc.hz(n.degree), rng, 0.7), bar0 * 4 + n.step * 0.5, 0.34, -0.3);
    const int (&rt)[4] = roots[(u * 3 + (pt.tune == NONE ? 1 : static_cast<size_t>(pt.tune))) % 4];
    const int* fig = figs[u % 3];
    for (int b = 0; b < 4; ++b) {
      const int r = rt[b], at = (bar0 + b) * 4;
      for (int k = 0; k < 8; ++k)
        if (pt.band > 0 || k % 4 == 0 || rng.chance(0.3))
          L.put(khim(sc.hz(r + fig[k] - 5), rng, 0.6), at + k * 0.5, 0.15, 0.3 - 0.1 * (k % 2));
      if (pt.band > 0) {
        L.put(bass(sc.hz(r - 10), 1.6, 0.9, false), at, 0.22, 0);
        if (rng.chance(0.6)) L.put(bass(sc.hz(r - 10 + 3), 1.2, 0.7, false), at + 2, 0.16, 0);
      }
      if (b % 2 == 0 || rng.chance(0.4)) L.put(ching(rng, true), at, 0.07, 0.5);
      if (rng.chance(0.7)) L.put(ching(rng, false), at + 2, 0.06, 0.5);
      if (b % 2 == 0) L.put(pad(sc.hz(r), 2 * 4 * L.beat_s() - 0.6, 0.8), at, pt.tune == NONE ? 0.1 : 0.06, -0.4);
    }
  }
  finish(L.out, 0.18, 0.6);
  return L.out;
}

// Tension: a drone on a dark mode, a heartbeat drum, a choked ching ticking
// like a clock, and a pi bending worried phrases above it.
Stereo tension_bed(Rng& rng) {
  const std::vector<Part> form = {{NONE, 0, 1}, {0, 0, 2}, {1, 0, 2}, {NONE, 0, 0},
                                  {2, 0, 2},    {0, 0.8, 1}, {NONE, 0, 2}, {1, 0.8, 2}};
  Loop L(76, static_cast<int>(form.size()) * 4, rng);
  const Scale sc{DARK5, 57};  // A
  const std::vector<std::string> tunes = {
      ". . . . 2 - 1 - | 2 - 3 - 2 - - - | . . . . 4 - 3 - | 2 - 1 - 2 - - -",
      "3 - - - 2 - 3 - | 4 - 3 - 2 - - - | . . 1 - 2 - 1 - | 5, - - - - - . .",
      ". . 5 - 4 - 3 - | 4 - - - 3 - 2 - | 3 - - - . . 2 - | 1 - 2 - 1 - - -"};
  for (size_t u = 0; u < form.size(); ++u) {
    const Part& pt = form[u];
    const int bar0 = static_cast<int>(u) * 4, at0 = bar0 * 4;
    const double held = 4 * 4 * L.beat_s() - 0.8;
    const int drone = u % 2 ? -5 + 3 : -5;
    L.put(pad(sc.hz(drone), held, 1.0, 0.003), at0, 0.09, -0.3);
    L.put(pad(sc.hz(drone + 5), held, 0.7, 0.005), at0, 0.1, 0.3);
    L.put(pad(sc.hz(drone + 8), held, 0.6, 0.004), at0, 0.08, -0.1);
    L.put(pad(sc.hz(u % 3 == 2 ? 1 : 4), held, 0.6), at0, 0.08, 0);  // the low second or the sixth: it never settles
    if (pt.tune != NONE) L.reed(varied(tune(tunes[static_cast<size_t>(pt.tune)], 5), rng, pt.vary, 5), sc, at0, 0.5, 0.1, -0.2, 5);
    if (pt.band == 0 || u == 0)
      for (const Note& n : varied(tune("1' . . . 2' . . . | 1' . . . 5 . . . | 3' . . . 2' . . . | 1' . . . . . . .", 5), rng, 0.6, 5))
        L.put(khong(sc.hz(n.degree)), at0 + n.step * 1.0, 0.14, 0.35);
    for (int beat = at0; beat < at0 + 16; ++beat) {
      if (pt.band == 0 && beat % 4) continue;
      L.put(klong(1.0), beat, beat % 2 == 0 ? 0.16 : 0.11, 0);  // lub-dub
      L.put(klong(0.6), beat + 0.22, 0.08, 0);
      if (pt.band == 2 && beat % 2) L.put(thon(rng, false, 0.5), beat + 0.22, 0.1, 0.2);
      if (pt.band == 2 || beat % 2 == 0) L.put(ching(rng, false), beat + 0.5, 0.07, 0.5);
      if (beat % 4 == 3 && rng.chance(0.6)) L.put(ching(rng, false), beat + 0.75, 0.05, 0.5);
    }
    if (u % 4 == 0) L.put(gong(sc.hz(-5), 0.8), at0, 0.16, 0);
  }
  finish(L.out, 0.2, 0.7);
  return L.out;
}

// The temple: slow gong-circle phrases in the seven-tone tuning, a deep
// gong now and then, a hum of a drone and an open ching, in a big room.
Stereo thai_temple(Rng& rng) {
  const std::vector<Part> form = {{0, 0, 1}, {1, 0, 1}, {2, 0, 1}, {3, 0, 0}, {0, 0.8, 1}, {2, 0.8, 1}};
  Loop L(60, static_cast<int>(form.size()) * 4, rng);
  const Scale sc{thai7(), 62};
  const std::vector<std::string> tunes = {
      "1 . 3 . 5 . 4 . | 3 . . . 2 . . . | 3 . 5 . 6 . 5 . | 4 . . . 3 . . .",
      "5 . 6 . 1' . 6 . | 5 . . . 3 . . . | 2 . 3 . 2 . 7, . | 1 . . . . . . .",
      "3 . 2 . 3 . 5 . | 6 . 5 . 3 . . . | 5 . 3 . 2 . 1 . | 2 . . . . . . .",
      "1' . . . 7 . 6 . | 5 . . . . . 3 . | 4 . 3 . 2 . 3 . | 1 . . . . . . ."};
  for (size_t u = 0; u < form.size(); ++u) {
    const Part& pt = form[u];
    const int bar0 = static_cast<int>(u) * 4, at0 = bar0 * 4;
    for (const Note& n : varied(tune(tunes[static_cast<size_t>(pt.tune)], 7), rng, pt.vary, 7)) {
      L.put(khong(sc.hz(n.degree)), at0 + n.step * 0.5, 0.3, -0.2 + 0.05 * (n.degree % 7));
      if (pt.band > 0 && rng.chance(0.7)) L.put(khong(sc.hz(n.degree + 7), 0.5), at0 + n.step * 0.5 + 0.25, 0.08, 0.3);
    }
    if (u % 2 == 0) L.put(gong(sc.hz(-14)), at0, u == 0 ? 0.35 : 0.28, 0);
    for (int b = 0; b < 4; b += 2) {
      L.put(pad(sc.hz(-7 + (u % 3 == 2 ? 2 : 0)), 2 * 4 * L.beat_s() - 0.3, 0.8, 0.002), at0 + b * 4, 0.09, -0.4);
      L.put(pad(sc.hz(-7 + 4), 2 * 4 * L.beat_s() - 0.3, 0.6, 0.002), at0 + b * 4, 0.06, 0.4);
    }
    for (int beat = at0; beat < at0 + 16; beat += 2)
      if (pt.band > 0 || beat % 4 == 0) L.put(ching(rng, true), beat + 1, 0.06, 0.5);
    for (int b = 0; b < 4; ++b)
      if (pt.band > 0) L.put(thon(rng, true, 0.6), (bar0 + b) * 4, 0.12, -0.1);
  }
  finish(L.out, 0.3, 0.85);
  return L.out;
}

// A soju night: a lounge piano on soft chords, a lazy beat, a bass and a
// khim singing minor-pentatonic lines.
Stereo thai_soju(Rng& rng) {
  const std::vector<Part> form = {{NONE, 0, 1}, {0, 0, 2}, {1, 0, 2}, {2, 0, 2}, {NONE, 0, 0},
                                  {3, 0, 2},    {0, 0.8, 1}, {2, 0.8, 2}, {1, 0.8, 2}};
  Loop L(90, static_cast<int>(form.size()) * 4, rng);
  const Scale sc{MINOR5, 64};  // E minor pentatonic
  const double chords[2][4][4] = {{{52, 59, 64, 67}, {48, 55, 64, 67}, {50, 57, 62, 66}, {47, 54, 62, 66}},
                                  {{52, 59, 62, 67}, {45, 57, 60, 64}, {48, 55, 62, 64}, {47, 54, 59, 63}}};
  const std::vector<std::string> tunes = {
      "5 - 4 - 3 - 2 - | 1 - - - . . 2 3 | 2 - 1 - 5, - 1 - | 1 - - - . . . .",
      "5 - 1' - 5 - 4 - | 3 - - - 2 - 3 - | 4 - 3 - 2 - 1 - | 2 - - - . . . .",
      ". . 3 - 4 - 5 - | 1' - - - 5 - 4 - | 3 - 4 - 3 - 2 - | 1 - - - . . 5, .",
      "1 - 2 - 3 - 5 - | 4 - 3 - 2 - - . | 3 - 2 - 1 - 5, - | 1 - - - . . . ."};
  for (size_t u = 0; u < form.size(); ++u) {
    const Part& pt = form[u];
    const int bar0 = static_cast<int>(u) * 4;
    const auto& prog = chords[u % 2];
    for (int b = 0; b < 4; ++b) {
      const auto& c = prog[b];
      const int at = (bar0 + b) * 4;
      const double comp[3][3] = {{0.0, 1.5, 2.5}, {0.0, 2.0, 3.5}, {0.5, 1.5, 3.0}};
      for (double beat : comp[(u + static_cast<size_t>(b)) % 3])
        for (int k = 1; k < 4; ++k) L.put(epiano(midi_hz(c[k]), 0.6), at + beat, 0.09, -0.2 + 0.2 * k);
      if (pt.band == 0) continue;
      L.put(bass(midi_hz(c[0] - 12), 1.4, 1.0), at, 0.26, 0);
      if (rng.chance(0.7)) L.put(bass(midi_hz(c[0] - 5), 0.6, 0.8), at + 2.5, 0.2, 0);
      for (int k = 0; k < 4; ++k) {
        L.put(hat(rng, 1, 0.05), at + k, 0.08, 0.3);
        if (rng.chance(0.8)) L.put(hat(rng, 0.7), at + k + 0.66, 0.06, 0.35);
      }
      if (pt.band < 2) continue;
      L.put(kick(), at, 0.28, 0);
      if (rng.chance(0.7)) L.put(kick(0.7), at + 2.66, 0.2, 0);
      L.put(clap(rng, 0.6), at + 1, 0.14, -0.05);
      L.put(clap(rng, 0.6), at + 3, 0.14, -0.05);
    }
    if (pt.tune != NONE)
      for (const Note& n : varied(tune(tunes[static_cast<size_t>(pt.tune)], 5), rng, pt.vary, 5))
        L.put(khim(sc.hz(n.degree), rng, 0.9), bar0 * 4 + n.step * 0.5, 0.24, 0.3);
  }
  finish(L.out, 0.2, 0.6);
  return L.out;
}

// The bar: a four-on-the-floor beat, a bouncing bass, claps, phin riffs in
// the minor pentatonic over it and ching on the off-beats.
Stereo bar_night(Rng& rng) {
  const std::vector<Part> form = {{NONE, 0, 1}, {0, 0, 2}, {1, 0, 2}, {2, 0, 2}, {3, 0, 1}, {NONE, 0, 0},
                                  {2, 0.7, 2},  {0, 0.8, 2}, {3, 0.8, 2}, {1, 0.8, 1}, {NONE, 0, 2}, {2, 1, 2}};
  Loop L(118, static_cast<int>(form.size()) * 4, rng);
  const Scale sc{MINOR5, 57};  // A minor pentatonic
  const int roots[2][4] = {{0, 0, 1, 4}, {3, 3, 1, 4}};
  const std::vector<std::string> tunes = {
      "1' . 5 1' . 5 4 5 | 1' . 5 1' 2' 1' 5 4 | 4 . 3 4 . 3 2 3 | 5 . 4 5 1' 5 4 2",
      "5 - 4 5 1' - 5 4 | 3 - 2 3 4 - . . | 5 - 4 5 2' - 1' 5 | 4 - 3 - 2 - . .",
      "1' . 1' 2' 1' . 5 . | 4 . 5 . 3 . . . | 1' . 1' 2' 3' . 2' . | 1' . 5 . 4 . 5 .",
      "3 - 4 - 5 - 1' - | 5 - 4 - 3 - . . | 2 - 3 - 4 - 5 - | 4 - 3 - 1 - . ."};
  for (size_t u = 0; u < form.size(); ++u) {
    const Part& pt = form[u];
    const int bar0 = static_cast<int>(u) * 4;
    const int (&rt)[4] = roots[(u / 2) % 2];
    for (int b = 0; b < 4; ++b) {
      const int r = rt[b], at = (bar0 + b) * 4;
      for (int k = 0; k < 4; ++k) {
        if (pt.band > 0) L.put(kick(), at + k, 0.15, 0, 0.001);
        L.put(hat(rng), at + k + 0.5, 0.12, 0.35, 0.002);
        if (pt.band == 2 || k % 2) L.put(ching(rng, false), at + k + 0.5, 0.07, -0.4);
      }
      if (pt.band > 0) {
        L.put(clap(rng), at + 1, 0.17, 0.05);
        L.put(clap(rng), at + 3, 0.17, 0.05);
        if (b == 3 && rng.chance(0.6)) L.put(clap(rng, 0.7), at + 3.5, 0.12, 0.05);
      }
      const int lines[2][8] = {{0, 0, 5, 0, 3, 0, 4, 5}, {0, 5, 0, 3, 0, 4, 3, 2}};
      const int* line = lines[(u + static_cast<size_t>(b)) % 2];
      if (pt.band > 0)
        for (int k = 0; k < 8; ++k) L.put(bass(sc.hz(r + line[k] - 10), 0.2, 1.0), at + k * 0.5, 0.1, 0);
      for (int k = 0; k < 8; k += pt.band > 0 ? 1 : 2)  // the khim chops the chord in the middle
        if (k % 2 || pt.band == 0) L.put(khim(sc.hz(r + (k % 4 == 1 ? 2 : 4) - 5), rng, 0.7), at + k * 0.5, 0.14, 0.3);
    }
    if (pt.tune != NONE)
      for (const Note& n : varied(tune(tunes[static_cast<size_t>(pt.tune)], 5), rng, pt.vary, 5))
        L.put(phin(sc.hz(n.degree), rng, 0.9), bar0 * 4 + n.step * 0.5, 0.3, -0.3);
  }
  finish(L.out, 0.12, 0.45);
  return L.out;
}

// ---- stings ----------------------------------------------------------------

// A sting's stereo: the same dry sound in both channels, so it keeps its
// level and colour in mono, and the width from two rooms that differ.
Stereo stereo_of(const Buf& m, double room) {
  Stereo s{m, m};
  add_room(s.l, room, 0.5, 0.4, 0.6);
  add_room(s.r, room, 0.62, 0.3, 0.6);
  end_where_it_dies(s.l);
  end_where_it_dies(s.r);
  s.resize(std::max(s.l.size(), s.r.size()));
  return s;
}

Stereo happy_sting(Rng& rng) {
  Buf out;
  const Scale sc{MAJOR5, 72};
  for (int i = 0; i < 8; ++i) mix_at(out, ranat(sc.hz(i), rng, 0.8), i * 0.06, 0.6);
  for (int d : {0, 2, 4, 5}) mix_at(out, khim(sc.hz(d + 5), rng), 0.5, 0.3);
  mix_at(out, ranat_roll(sc.hz(10), 0.8, rng, 0.7), 0.5, 0.35);
  mix_at(out, ching(rng, true), 0.5, 0.5);
  mix_at(out, thon(rng, true), 0.5, 0.6);
  mix_at(out, klong(), 0.5, 0.5);
  trim_tail(out);
  Stereo s = stereo_of(out, 0.12);
  return s;
}

Stereo fail_sting(Rng& rng) {
  // A pi wailing down the dark mode, a drum and a soft gong.
  const Scale sc{DARK5, 60};
  std::vector<std::pair<double, double>> at = {{0, sc.hz(4)}, {0.35, sc.hz(3)}, {0.7, sc.hz(1)}, {1.05, sc.hz(0)}};
  std::vector<double> lens = {0.32, 0.32, 0.32, 1.0};
  Buf out = pi_line(at, lens, rng, 1.0);
  // The last note sags.
  mix_at(out, gong(sc.hz(-5), 0.6), 1.05, 0.45);
  mix_at(out, klong(), 1.05, 0.5);
  mix_at(out, thon(rng, false), 0.7, 0.3);
  const size_t keep = static_cast<size_t>(samples(3.2));
  if (out.size() > keep) out.resize(keep);
  const size_t fade = static_cast<size_t>(samples(0.8));
  for (size_t i = 0; i < fade; ++i)
    out[out.size() - 1 - i] *= static_cast<float>(smooth01(static_cast<double>(i) / fade));
  return stereo_of(out, 0.15);
}

void level_stereo(Stereo& s, double lufs, double peak_db) {
  std::vector<Buf> ch{std::move(s.l), std::move(s.r)};
  set_loudness(ch, lufs, peak_db);
  s.l = std::move(ch[0]), s.r = std::move(ch[1]);
  edges(s.l, 0.002, 0.05);
  edges(s.r, 0.002, 0.05);
}

}  // namespace

const std::vector<std::string>& music_ids() {
  static const std::vector<std::string> ids = {"menu_theme",  "thai_market", "gameplay_bed",
                                               "tension_bed", "thai_temple", "thai_soju",
                                               "bar_night",   "happy_sting", "fail_sting"};
  return ids;
}
bool is_bed(const std::string& id) { return id != "happy_sting" && id != "fail_sting"; }

Stereo make_music(const std::string& id) {
  Rng rng(seed_of(id));
  static const std::map<std::string, std::function<Stereo(Rng&)>> beds = {
      {"menu_theme", menu_theme},   {"thai_market", thai_market}, {"gameplay_bed", gameplay_bed},
      {"tension_bed", tension_bed}, {"thai_temple", thai_temple}, {"thai_soju", thai_soju},
      {"bar_night", bar_night}};
  if (auto it = beds.find(id); it != beds.end()) return it->second(rng);
  Stereo s;
  if (id == "happy_sting")
    s = happy_sting(rng);
  else if (id == "fail_sting")
    s = fail_sting(rng);
  else
    return s;
  level_stereo(s, STING_LUFS, -6);
  return s;
}

}  // namespace zt::sound
