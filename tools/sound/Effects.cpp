// The 33 effects and 15 interface sounds, each a small recipe, and each set
// to a loudness that fits its job: interface ticks soft and crisp, comic
// hits and crowds fuller, the rain a quiet wash.
#include <functional>
#include <map>
#include <set>

#include "Sounds.hpp"
#include "Vocal.hpp"

namespace zt::sound {

namespace {

// ---- building blocks --------------------------------------------------------

Buf blip(double f, double len, double tau, Wave w = Wave::Sine) {
  return tone(
      len, w, [=](double) { return f; }, perc(tau));
}
Buf glide(double f0, double f1, double len, Wave w, double tau, double attack = 0.003) {
  return tone(
      len, w, [=](double t) { return f0 * std::pow(f1 / f0, std::min(1.0, t / len)); }, perc(tau, attack));
}
// Noise swept through a band-pass from f0 to f1 under a smooth hump.
Buf swish(Rng& rng, double len, double f0, double f1, double q = 2.0) {
  Buf b = noise(len, rng, [=](double t) { return std::pow(hump(t, len), 1.5); });
  Biquad bp(Biquad::BP, f0, q);
  for (size_t i = 0; i < b.size(); ++i) {
    if ((i & 15) == 0) bp.set(f0 * std::pow(f1 / f0, secs(i) / len), q);
    b[i] = static_cast<float>(bp(b[i]) * 2.5);
  }
  return b;
}
// A drum-like hit: a sine whose pitch drops fast from `bend` times f0.
Buf thump(double f0, double len, double tau, double bend = 2.5) {
  return tone(
      len, Wave::Sine, [=](double t) { return f0 * (1 + bend * decay(t, 0.025)); }, perc(tau, 0.001));
}
// A short noise tick (the attack of a click, a tap or a key).
Buf tick(Rng& rng, double lo, double hi, double tau = 0.002) {
  return band_noise(rng, tau * 8, lo, hi, perc(tau, 0.0003));
}
Buf bell(double f, double len, double tau, double level = 1.0) {
  return struck(len, f, {{1, 1}, {2.0, 0.45}, {2.76, 0.3}, {5.4, 0.15}, {8.9, 0.06}}, tau, level);
}
Buf marimba(double f, double tau = 0.25, double level = 1.0) {
  return partials(tau * 4, f, {{1, level, tau}, {3.93, 0.25 * level, tau * 0.35}, {9.2, 0.06 * level, tau * 0.12}});
}
// A brassy note: two saws through a low-pass that opens with the attack.
Buf brass(double note, double len, double bright = 1.0, double vib = 0.0) {
  const double f = midi_hz(note);
  Buf b(static_cast<size_t>(samples(len + 0.12)));
  double p1 = 0, p2 = 0;
  Biquad lp(Biquad::LP, 800, 1.2);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = secs(i), env = adsr(t, len, 0.03, 0.12, 0.75, 0.1);
    const double fv = f * (1 + vib * std::sin(TAU * 5.5 * t) * std::min(1.0, t / 0.3));
    if ((i & 15) == 0) lp.set(300 + bright * 2600 * env * (0.6 + 0.4 * decay(t, 0.15)), 1.2);
    const double d1 = fv / SR, d2 = fv * 1.004 / SR;
    const double x = osc(Wave::Saw, p1, d1) + 0.7 * osc(Wave::Saw, p2, d2);
    p1 += d1, p2 += d2;
    b[i] = static_cast<float>(lp(x) * env);
  }
  return b;
}
Buf seq(const std::vector<std::pair<double, Buf>>& parts) {
  Buf out;
  for (const auto& [at, b] : parts) mix_at(out, b, at);
  return out;
}

// A flapping, spluttering raspberry: a pulse train at the pitch contour
// (start, middle, end Hz) through two body resonances, with a jittered
// period, skipped pulses and a wet noisy edge. The heart of every fart.
Buf raspberry(Rng& rng, double len, double f0, double fm, double f1, double res = 1.0, double wet = 0.3,
              double sputter = 0.08) {
  Buf b(static_cast<size_t>(samples(len)));
  Biquad body(Biquad::BP, 170 * res, 1.6), cheek(Biquad::BP, 520 * res, 3.5), lp(Biquad::LP, 1400 * res, 0.7);
  Biquad splat(Biquad::BP, 1600 * res, 1.2);
  double ph = 0, jit = 1, flap = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = secs(i), x = t / len;
    const double f = bezier(f0, fm, f1, x) * jit;
    ph += f / SR;
    double imp = 0;
    if (ph >= 1) {
      ph -= 1;
      jit = 1 + 0.12 * white(rng);
      if (!rng.chance(sputter)) imp = 0.6 + 0.4 * rng.randf();
      flap = 1;
    }
    flap *= 0.993;
    const double n = white(rng) * flap * wet;
    const double y = body(imp * 30) * 1.0 + cheek(imp * 30) * 0.6 + splat(n) * 1.5;
    const double env = std::min(1.0, t / 0.015) * std::min(1.0, (len - t) / (0.25 * len)) *
                       (0.75 + 0.25 * std::sin(TAU * 6.5 * t + 1.3 * std::sin(TAU * 2.1 * t)));
    b[i] = static_cast<float>(lp(y) * env);
  }
  return b;
}
// The breathy "pffft" that trails a fart.
Buf pfft(Rng& rng, double len, double level = 1.0) {
  return band_noise(rng, len, 250, 1800,
                    [=](double t) { return level * std::min(1.0, t / 0.02) * std::pow(1 - t / len, 2); });
}

// One laugher: "ha ha ha" in a voice of its own, falling as it goes.
Buf laugher(Rng& rng, const VoiceShape& v, int has, double energy) {
  std::vector<Seg> segs;
  for (int h = 0; h < has; ++h) {
    const double fall = 1.12 - 0.25 * h / std::max(1, has - 1), a = energy * (1 - 0.45 * h / std::max(1, has));
    Seg hh;
    hh.dur = 0.035 + 0.015 * rng.randf();
    hh.from = hh.to = vowel::A;
    hh.amp0 = hh.amp1 = 0.35 * a;
    hh.breath = 1;
    segs.push_back(hh);
    Seg aa;
    aa.dur = 0.07 + 0.04 * rng.randf();
    aa.from = vowel::A, aa.to = vowel::AE;
    aa.pitch0 = fall * 1.05, aa.pitch_mid = fall * 1.08, aa.pitch1 = fall * 0.92;
    aa.amp0 = a, aa.amp1 = a * 0.6;
    aa.breath = 0.15;
    segs.push_back(aa);
    Seg gap;
    gap.dur = 0.03 + 0.04 * rng.randf();
    gap.amp0 = gap.amp1 = 0;
    segs.push_back(gap);
  }
  return render_voice(segs, v, rng, 0.02);
}
VoiceShape random_person(Rng& rng) {
  const int kind = rng.below(5);
  VoiceShape v;
  if (kind <= 1)
    v = {105 + 40 * rng.randf(), 0.95 + 0.08 * rng.randf(), 0.02, 6, 0.1};  // men
  else if (kind <= 3)
    v = {195 + 70 * rng.randf(), 1.14 + 0.08 * rng.randf(), 0.02, 6, 0};  // women
  else
    v = {290 + 60 * rng.randf(), 1.28 + 0.1 * rng.randf(), 0.03, 7, 0};  // a giggler
  return v;
}
Buf crowd_laughs(Rng& rng, int people, double spread) {
  Buf out;
  for (int p = 0; p < people; ++p) {
    Buf l = laugher(rng, random_person(rng), 4 + rng.below(5), 0.6 + 0.4 * rng.randf());
    mix_at(out, l, spread * std::pow(rng.randf(), 1.5), 0.5 + 0.5 * rng.randf());
  }
  // The murmur of a room that is laughing too.
  const double len = secs(out.size());
  mix(out, band_noise(rng, len, 300, 2500, [=](double t) { return 0.05 * hump(t, len); }));
  // The laughter dies down rather than stopping: the last laughs trail off.
  const size_t from = out.size() * 11 / 20;
  for (size_t i = from; i < out.size(); ++i)
    out[i] *= static_cast<float>(smooth01(1.0 - static_cast<double>(i - from) / static_cast<double>(out.size() - from)));
  add_room(out, 0.3, 0.6, 0.35, 0.8);
  return out;
}
// Hand claps of an audience: short noise bursts, each with its own colour.
Buf applause(Rng& rng, double len, int claps) {
  Buf out(static_cast<size_t>(samples(len)), 0.f);
  for (int c = 0; c < claps; ++c) {
    const double at = len * rng.randf(), f = 900 + 1600 * rng.randf();
    Buf k = noise(0.03, rng, perc(0.006, 0.0005));
    Biquad bp(Biquad::BP, f, 1.5);
    filter(k, bp);
    const double env = hump(at, len);
    mix_at(out, k, at, env * (0.5 + 0.5 * rng.randf()));
  }
  return out;
}

// ---- the recipes -------------------------------------------------------------

// Farts are squeezed through a little saturation: fuller, rougher, and
// loud for their peaks.
Buf squeeze(Buf b, double drive = 2.5) {
  normalize(b, 1.0);
  soft_clip(b, drive);
  return b;
}

Buf make(const std::string& id, Rng& rng) {
  // -- clicks, ticks and switches: short, crisp, a touch of body --
  if (id == "click" || id == "ui_click") {
    const bool ui = id == "ui_click";
    Buf b = tick(rng, ui ? 3500 : 2000, ui ? 12000 : 9000, ui ? 0.0015 : 0.0025);
    mix(b, blip(ui ? 3200 : 1900, 0.03, ui ? 0.004 : 0.006), 0, 0.5);
    mix(b, blip(ui ? 420 : 260, 0.03, 0.006), 0, 0.35);
    return b;
  }
  if (id == "ui_switch") {
    Buf a = tick(rng, 1500, 9000, 0.002);
    mix(a, blip(1400, 0.02, 0.004), 0, 0.4);
    Buf b = tick(rng, 2500, 10000, 0.0015);
    mix(b, blip(2100, 0.02, 0.003), 0, 0.4);
    return seq({{0, a}, {0.045, b}});
  }
  if (id == "ui_toggle") {
    return seq({{0, blip(988, 0.06, 0.018, Wave::Triangle)},
                {0.055, blip(1480, 0.08, 0.025, Wave::Triangle)},
                {0, tick(rng, 3000, 9000, 0.001)}});
  }
  if (id == "pop") {
    // A bubble pop: a quick upward bloop with a wet click.
    Buf b = tone(
        0.09, Wave::Sine, [](double t) { return 380 * std::pow(4.0, std::min(1.0, t / 0.03)); }, perc(0.022, 0.001));
    mix(b, tick(rng, 1500, 7000, 0.0012), 0, 0.5);
    return b;
  }
  if (id == "ui_drop") {
    // Dropping into place: a soft falling plop and a little thud.
    Buf b = glide(620, 170, 0.08, Wave::Sine, 0.035, 0.001);
    mix(b, thump(110, 0.12, 0.03, 1.0), samples(0.012), 0.7);
    mix(b, tick(rng, 800, 4000, 0.002), 0, 0.3);
    return b;
  }
  if (id == "card") {
    // A card slid off the deck and slapped down.
    Buf b = swish(rng, 0.16, 1800, 5000, 1.2);
    Buf slap = tick(rng, 600, 6000, 0.006);
    mix(slap, thump(180, 0.05, 0.012, 1.0), 0, 0.4);
    mix(b, slap, samples(0.15), 1.3);
    return b;
  }
  if (id == "ui_open" || id == "ui_close") {
    const bool open = id == "ui_open";
    Buf b = swish(rng, 0.16, open ? 700 : 4200, open ? 4200 : 700, 1.6);
    mix(b, blip(open ? 1320 : 660, 0.07, 0.02, Wave::Triangle), samples(open ? 0.12 : 0.13), 0.5);
    return b;
  }
  if (id == "ui_select") {
    return seq({{0, marimba(880, 0.09)}, {0.065, marimba(1320, 0.14)}});
  }
  if (id == "ui_question") {
    // "Hmm?" a two-note rise on wooden bars, the second bent up a hair.
    Buf b = marimba(midi_hz(72), 0.15);
    Buf q = tone(
        0.45, Wave::Sine, [](double t) { return midi_hz(79) * (1 + 0.03 * std::min(1.0, t / 0.2)); }, perc(0.18));
    mix(q,
        tone(
            0.45, Wave::Sine, [](double t) { return midi_hz(79) * 3.93 * (1 + 0.03 * std::min(1.0, t / 0.2)); },
            perc(0.05)),
        0, 0.15);
    mix(b, q, samples(0.15));
    return b;
  }
  if (id == "ui_error") {
    // A soft low "bonk-bonk", down a fourth.
    Buf a = brass(55, 0.09, 0.35), b = brass(50, 0.16, 0.3);
    mix(a, thump(140, 0.1, 0.03, 0.8), 0, 0.5);
    mix(b, thump(110, 0.12, 0.03, 0.8), 0, 0.5);
    return seq({{0, a}, {0.15, b}});
  }
  if (id == "ui_bong") return struck(2.2, 146.8, {{1, 1}, {1.49, 0.35}, {2.11, 0.3}, {2.92, 0.16}, {4.1, 0.08}}, 0.9);
  if (id == "ui_glass" || id == "glass_clink") {
    const bool toast = id == "glass_clink";
    const double f = toast ? 2780 : 2150;
    Buf b = partials(1.4, f, {{1, 1, 0.45}, {2.32, 0.45, 0.22}, {4.25, 0.2, 0.1}, {6.1, 0.08, 0.05}});
    mix(b, tick(rng, 4000, 12000, 0.0008), 0, 0.6);
    if (toast) {
      Buf c = partials(1.4, f * 1.065, {{1, 0.9, 0.4}, {2.3, 0.4, 0.2}, {4.3, 0.15, 0.08}});
      mix(b, c, samples(0.004), 0.8);
      Buf again = partials(1.0, f * 1.03, {{1, 0.5, 0.3}, {2.31, 0.2, 0.15}});
      mix(b, again, samples(0.14), 0.5);  // the glasses touch twice
    }
    return b;
  }
  if (id == "ui_pluck") {
    // A khim-like pluck: two strings a hair apart, struck bright.
    Buf a = pluck(0.9, midi_hz(74), rng, 0.997, 1.0, 0.9);
    mix(a, pluck(0.9, midi_hz(74) * 1.004, rng, 0.997, 0.7, 0.9));
    mix(a, tick(rng, 2000, 8000, 0.001), 0, 0.4);
    return a;
  }
  if (id == "ui_glitch") {
    // A digital hiccup: a tone chopped, held and bit-crushed in stutters.
    Buf b(static_cast<size_t>(samples(0.42)));
    double hold = 0, f = 440;
    size_t next = 0;
    double ph = 0;
    for (size_t i = 0; i < b.size(); ++i) {
      if (i >= next) {
        next = i + static_cast<size_t>(samples(0.012 + 0.03 * rng.randf()));
        f = 220 * std::pow(2.0, rng.below(4));
        hold = rng.chance(0.25) ? 0 : 0.5 + 0.5 * rng.randf();
      }
      ph += f / SR;
      double x = osc(Wave::Square, ph, f / SR) * 0.6 + 0.4 * white(rng) * (hold > 0.8);
      x = std::round(x * 3) / 3;  // crushed to a few levels
      b[i] = static_cast<float>(x * hold);
    }
    Biquad lp(Biquad::LP, 7000, 0.7);
    filter(b, lp);
    return b;
  }
  if (id == "ui_scratch") {
    // A record scratch: a chord-and-noise groove pushed back and forth.
    const double src_len = 1.0;
    Buf groove = tone(
        src_len, Wave::Saw, [](double) { return 220; }, [](double) { return 0.4; });
    mix(groove, tone(
                    src_len, Wave::Saw, [](double) { return 277; }, [](double) { return 0.3; }));
    mix(groove, noise(src_len, rng, [](double) { return 0.5; }));
    Buf b(static_cast<size_t>(samples(0.5)));
    Biquad bp(Biquad::BP, 1200, 0.9);
    for (size_t i = 0; i < b.size(); ++i) {
      const double t = secs(i);
      const double pos = 0.3 + 0.12 * std::sin(TAU * 2.6 * t) + 0.05 * std::sin(TAU * 6.1 * t);
      const double speed =
          std::abs(0.12 * TAU * 2.6 * std::cos(TAU * 2.6 * t) + 0.05 * TAU * 6.1 * std::cos(TAU * 6.1 * t));
      const double at = pos * SR;
      const size_t k = static_cast<size_t>(at);
      const double fr = at - std::floor(at), x = groove[k] * (1 - fr) + groove[k + 1] * fr;
      if ((i & 15) == 0) bp.set(400 + 900 * speed, 0.9);
      b[i] = static_cast<float>(bp(x) * std::min(1.0, speed * 1.2) * hump(t, 0.5));
    }
    return b;
  }
  if (id == "ui_fanfare") {
    // Ta-ta-ta-taaa on a small brass section.
    Buf out;
    const double notes[] = {67, 72, 76, 79};
    for (int i = 0; i < 4; ++i) {
      const double len = i == 3 ? 0.55 : 0.1;
      Buf n = brass(notes[i], len, 1.1, i == 3 ? 0.01 : 0);
      mix(n, brass(notes[i] - 12, len, 0.8), 0, 0.35);
      mix_at(out, n, i * 0.12);
    }
    mix_at(out, struck(1.0, 5200, {{1, 1}, {1.47, 0.7}, {2.1, 0.5}}, 0.3), 0.36, 0.15);
    return out;
  }

  // -- the body --
  if (id == "fart") {
    Buf b = squeeze(raspberry(rng, 0.62, 92, 118, 74, 1.0, 0.35));
    mix(b, pfft(rng, 0.18, 0.25), samples(0.5));
    return b;
  }
  if (id == "fart_big") {
    // BRRRAAAP - pap - pap ... pffffrrt.
    return seq({{0.0, squeeze(raspberry(rng, 1.0, 62, 84, 56, 0.9, 0.35, 0.05))},
                {1.05, squeeze(raspberry(rng, 0.12, 96, 100, 90, 1.0, 0.5, 0.0), 2.0)},
                {1.24, squeeze(raspberry(rng, 0.11, 104, 110, 96, 1.0, 0.5, 0.0), 2.0)},
                {1.42, squeeze(raspberry(rng, 0.55, 120, 90, 58, 1.1, 0.7, 0.2))},
                {1.8, pfft(rng, 0.35, 0.35)}});
  }
  if (id == "fart_squeak") {
    // A tight little squeaker that wanders up and down.
    Buf b = raspberry(rng, 0.55, 330, 560, 300, 2.6, 0.15, 0.02);
    Biquad narrow(Biquad::Peak, 950, 4, 9);
    filter(b, narrow);
    return squeeze(b, 1.8);
  }
  if (id == "ouch") {
    // "Ow-ooh!": a cartoon yelp that jumps up and sinks.
    VoiceShape v{290, 1.1, 0.03, 7, 0.05};
    std::vector<Seg> s(3);
    s[0].dur = 0.02, s[0].amp0 = s[0].amp1 = 0.2, s[0].breath = 1, s[0].from = s[0].to = vowel::A;
    s[1].dur = 0.16, s[1].from = vowel::A, s[1].to = vowel::OO, s[1].pitch0 = 1.25, s[1].pitch_mid = 1.35,
    s[1].pitch1 = 1.05;
    s[2].dur = 0.22, s[2].from = vowel::OO, s[2].to = vowel::U, s[2].pitch0 = 1.05, s[2].pitch_mid = 0.85,
    s[2].pitch1 = 0.7;
    s[2].amp0 = 0.9, s[2].amp1 = 0;
    return render_voice(s, v, rng);
  }
  if (id == "kiss_comedy") {
    // "Mmmm-WAH!" and a twinkle.
    VoiceShape v{210, 1.15, 0.02, 6, 0};
    std::vector<Seg> s(4);
    s[0].dur = 0.2, s[0].from = s[0].to = vowel::M, s[0].amp0 = 0.15, s[0].amp1 = 0.45, s[0].pitch0 = 0.95,
    s[0].pitch1 = 1.15;
    s[0].pitch_mid = 1.0;
    s[1].dur = 0.03, s[1].amp0 = s[1].amp1 = 0;
    s[2].dur = 0.12, s[2].from = vowel::U, s[2].to = vowel::A, s[2].pitch0 = 1.3, s[2].pitch_mid = 1.35,
    s[2].pitch1 = 1.1;
    s[3].dur = 0.1, s[3].from = s[3].to = vowel::A, s[3].amp0 = 0.8, s[3].amp1 = 0, s[3].pitch0 = 1.1,
    s[3].pitch1 = 0.9;
    s[3].pitch_mid = 1.0;
    Buf b = render_voice(s, v, rng);
    Buf smack = tick(rng, 1500, 9000, 0.002);
    mix(smack, glide(900, 1700, 0.03, Wave::Sine, 0.01, 0.0005), 0, 0.6);
    mix(b, smack, samples(0.215), 1.6);
    mix(b, glide(1300, 2600, 0.22, Wave::Sine, 0.12), samples(0.36), 0.25);
    return b;
  }

  // -- animals and machines --
  if (id == "buffalo") {
    // A big low "mmmOOOAAAooh": the mouth opens and closes on a growling
    // voice with a long throat (low formants), then a breathy end.
    VoiceShape v{100, 0.72, 0.015, 4.5, 0.3};
    std::vector<Seg> s(5);
    s[0].dur = 0.25, s[0].from = s[0].to = vowel::M, s[0].amp0 = 0.15, s[0].amp1 = 0.5;
    s[0].pitch0 = 0.85, s[0].pitch_mid = 0.9, s[0].pitch1 = 0.95;
    s[1].dur = 0.45, s[1].from = vowel::U, s[1].to = vowel::A, s[1].amp0 = 0.55, s[1].amp1 = 1.0;
    s[1].pitch0 = 0.95, s[1].pitch_mid = 1.15, s[1].pitch1 = 1.25;
    s[2].dur = 0.55, s[2].from = vowel::A, s[2].to = vowel::O, s[2].amp0 = 1.0, s[2].amp1 = 0.85;
    s[2].pitch0 = 1.25, s[2].pitch_mid = 1.22, s[2].pitch1 = 1.1;
    s[3].dur = 0.45, s[3].from = vowel::O, s[3].to = vowel::U, s[3].amp0 = 0.85, s[3].amp1 = 0.3;
    s[3].pitch0 = 1.1, s[3].pitch_mid = 0.95, s[3].pitch1 = 0.78, s[3].breath = 0.2;
    s[4].dur = 0.2, s[4].from = s[4].to = vowel::U, s[4].amp0 = 0.3, s[4].amp1 = 0, s[4].breath = 0.8;
    s[4].pitch0 = s[4].pitch_mid = s[4].pitch1 = 0.75;
    Buf b = render_voice(s, v, rng, 0.02);
    add_room(b, 0.12, 0.7, 0.3, 0.6);  // out in the open field
    return b;
  }
  if (id == "tuk_tuk") {
    // A two-stroke putt-putt revving past, and a cheeky "meep meep".
    const double len = 1.8;
    Buf b(static_cast<size_t>(samples(len)));
    Biquad pipe(Biquad::BP, 190, 3), shell(Biquad::BP, 620, 4), rattle(Biquad::BP, 3200, 2);
    double ph = 0, last_fire = -1;
    for (size_t i = 0; i < b.size(); ++i) {
      const double t = secs(i), x = t / len;
      const double rate = 17 + 16 * smooth01(x * 1.6) - 4 * smooth01((x - 0.6) * 2.5);
      ph += rate / SR;
      double imp = 0;
      if (ph >= 1) {
        ph -= 1;
        imp = 0.7 + 0.3 * rng.randf();
        last_fire = t;
      }
      const double since = t - last_fire;
      const double n = white(rng) * decay(since, 0.012);
      const double y =
          pipe(imp * 25 + n * 0.6) + 0.5 * shell(imp * 20 + n) + 0.25 * rattle(white(rng) * decay(since, 0.03));
      const double pass = 0.45 + 0.55 * hump(t, len);  // it comes, it goes
      b[i] = static_cast<float>(y * pass * std::min(1.0, t / 0.05) * std::min(1.0, (len - t) / 0.2));
    }
    auto meep = [&](double f) {
      Buf h = tone(
          0.11, Wave::Square, [=](double) { return f; },
          [](double t) { return adsr(t, 0.09, 0.005, 0.02, 0.8, 0.02); });
      mix(h,
          tone(
              0.11, Wave::Square, [=](double) { return f * 1.26; },
              [](double t) { return adsr(t, 0.09, 0.005, 0.02, 0.8, 0.02); }),
          0, 0.7);
      Biquad horn(Biquad::BP, 1400, 1.5);
      filter(h, horn);
      return h;
    };
    mix(b, meep(440), samples(0.85), 0.9);
    mix(b, meep(440), samples(1.02), 0.9);
    return b;
  }
  if (id == "phone_buzz") {
    // A phone vibrating on the table: a motor's buzz and a rattle, twice.
    const double len = 1.05;
    Buf b(static_cast<size_t>(samples(len)));
    Biquad lp(Biquad::LP, 900, 0.8), rat(Biquad::BP, 2600, 2);
    double ph = 0;
    for (size_t i = 0; i < b.size(); ++i) {
      const double t = secs(i);
      const double on = std::clamp(std::min((std::fmod(t, 0.55)) / 0.02, (0.4 - std::fmod(t, 0.55)) / 0.02), 0.0, 1.0);
      const double f = 168 * (1 + 0.02 * std::sin(TAU * 3 * t));
      ph += f / SR;
      const double motor = osc(Wave::Square, ph, f / SR);
      const double rattle = rat(white(rng)) * (0.5 + 0.5 * osc(Wave::Square, ph, f / SR));
      b[i] = static_cast<float>((lp(motor) * 0.8 + rattle * 0.6) * on * (t < 1.0 ? 1 : 0));
    }
    return b;
  }
  if (id == "phone_notify") {
    return seq({{0, marimba(1318.5, 0.18)}, {0.12, marimba(1760, 0.3)}});
  }

  // -- money --
  if (id == "coins") {
    // A handful of coins landing: bright inharmonic clinks, bouncing closer.
    Buf out;
    double at = 0, gap = 0.07;
    for (int i = 0; i < 11; ++i) {
      const double f = 2600 + 3200 * rng.randf();
      Buf c = partials(0.4, f, {{1, 1, 0.09}, {1.53, 0.6, 0.06}, {2.41, 0.35, 0.04}, {3.2, 0.2, 0.03}});
      mix(c, tick(rng, 3000, 12000, 0.0008), 0, 0.4);
      mix_at(out, c, at, (1 - 0.05 * i) * (0.6 + 0.4 * rng.randf()));
      at += gap * (0.7 + 0.6 * rng.randf());
      gap *= 0.88;
    }
    return out;
  }
  if (id == "cash_drop") {
    // Money slipping away: coins spill, falling in pitch, then a dull thud.
    Buf out;
    for (int i = 0; i < 12; ++i) {
      const double f = 3600 * std::pow(0.9, i) * (0.9 + 0.2 * rng.randf());
      Buf c = partials(0.35, f, {{1, 1, 0.07}, {1.6, 0.5, 0.05}, {2.5, 0.25, 0.03}});
      mix_at(out, c, i * 0.055 + 0.015 * rng.randf(), 0.6);
    }
    Buf thud = thump(85, 0.35, 0.09, 1.5);
    mix(thud, band_noise(rng, 0.1, 80, 900, perc(0.03)), 0, 0.6);
    mix_at(out, thud, 0.7, 1.1);
    return out;
  }
  if (id == "cash_register") {
    // Ka-CHING: keys and a ratchet, the bell, the drawer rolling out, coins.
    Buf out;
    for (int k = 0; k < 3; ++k) {
      Buf key = tick(rng, 1200, 8000, 0.003);
      mix(key, thump(320, 0.04, 0.01, 0.5), 0, 0.4);
      mix_at(out, key, k * 0.045, 0.7);
    }
    mix_at(out, partials(2.0, 2637, {{1, 1, 0.7}, {2.76, 0.4, 0.25}, {5.4, 0.2, 0.1}, {1.5, 0.2, 0.5}}), 0.14, 0.9);
    Buf drawer = band_noise(rng, 0.3, 150, 1400,
                            [](double t) { return 0.5 * hump(t, 0.3) * (0.7 + 0.3 * std::sin(TAU * 40 * t)); });
    mix_at(out, drawer, 0.2);
    Buf stop = thump(140, 0.15, 0.03, 1.0);
    mix(stop, tick(rng, 600, 5000, 0.004), 0, 0.6);
    mix_at(out, stop, 0.5, 0.9);
    for (int i = 0; i < 5; ++i)
      mix_at(out, partials(0.3, 3000 + 2500 * rng.randf(), {{1, 1, 0.06}, {1.55, 0.5, 0.04}}), 0.52 + i * 0.035, 0.3);
    return out;
  }
  if (id == "shop_ding") {
    // The shop door's bell: ding-dong.
    return seq({{0, bell(midi_hz(88), 1.3, 0.5)}, {0.28, bell(midi_hz(84), 1.6, 0.6)}});
  }

  // -- bells, chimes and musical signs --
  if (id == "temple_bell") {
    // A big bronze bell struck with a wooden log: a hum that outlasts
    // everything, partial pairs that beat slowly, a long real decay.
    const double f = 196;
    const std::vector<Partial> core = {{0.5, 0.55, 3.4},  {1.0, 0.9, 2.6},    {1.19, 0.6, 2.1},  {1.5, 0.25, 1.5},
                                       {2.0, 0.7, 1.7},   {2.51, 0.3, 0.9},   {2.66, 0.25, 0.8}, {3.01, 0.2, 0.6},
                                       {4.1, 0.14, 0.35}, {5.3, 0.1, 0.25},   {6.6, 0.08, 0.16}, {8.1, 0.06, 0.11},
                                       {9.7, 0.05, 0.08}, {11.6, 0.04, 0.06}, {14.1, 0.03, 0.04}};
    std::vector<Partial> ps;
    for (const Partial& p : core) {
      ps.push_back({p.ratio * (1 - 0.0016), p.level * 0.55, p.tau});
      ps.push_back({p.ratio * (1 + 0.0016), p.level * 0.45, p.tau * 0.92});
    }
    Buf b = partials(7.5, f, ps, 0.003);
    Buf log = thump(110, 0.2, 0.04, 0.6);
    mix(log, band_noise(rng, 0.05, 400, 3000, perc(0.012)), 0, 0.6);
    mix(b, log, 0, 0.5);
    add_room(b, 0.12, 0.75, 0.4, 0.5);
    const size_t fade = static_cast<size_t>(samples(1.5));
    for (size_t i = 0; i < fade && i < b.size(); ++i)
      b[b.size() - 1 - i] *= static_cast<float>(smooth01(static_cast<double>(i) / fade));
    return b;
  }
  if (id == "day") {
    // A fresh morning chime: three bars up the scale and a soft bell.
    Buf b = seq({{0, marimba(midi_hz(72), 0.3)}, {0.11, marimba(midi_hz(76), 0.3)}, {0.22, marimba(midi_hz(79), 0.5)}});
    mix(b, bell(midi_hz(84), 1.5, 0.5, 0.35), samples(0.22));
    add_room(b, 0.1, 0.4, 0.4, 0.3);
    return b;
  }
  if (id == "secret") {
    // Sneaking: plucked low steps and a glassy, doubtful bell motif.
    Buf out;
    const double low[] = {52, 55, 51};
    for (int i = 0; i < 3; ++i) mix_at(out, pluck(0.5, midi_hz(low[i]), rng, 0.985, 0.8, 0.4), i * 0.16);
    const double notes[] = {76, 79, 83, 82};
    for (int i = 0; i < 4; ++i) mix_at(out, bell(midi_hz(notes[i]), 1.2, 0.45, 0.45), 0.05 + i * 0.17);
    add_room(out, 0.15, 0.5, 0.4, 0.4);
    return out;
  }
  if (id == "twist") {
    // A cymbal sucked backwards into a hit: thump, stab and a bell.
    const double swell = 0.55;
    Buf rev = band_noise(rng, swell, 2500, 14000, [=](double t) { return std::pow(t / swell, 3); });
    Buf hit = thump(55, 0.9, 0.3, 3);
    mix(hit, brass(54, 0.35, 1.2), 0, 0.5);
    mix(hit, brass(60, 0.35, 1.2), 0, 0.35);
    mix(hit, bell(midi_hz(78), 1.4, 0.6, 0.35), 0);
    mix(hit, band_noise(rng, 0.6, 3000, 12000, perc(0.2, 0.001)), 0, 0.3);
    Buf b = rev;
    mix(b, hit, static_cast<int>(rev.size()));
    add_room(b, 0.15, 0.6, 0.4, 0.5);
    return b;
  }
  if (id == "dramatic") {
    // Dun, dun, DUNNN: brass and timpani, the last note held and shaking.
    Buf out;
    const double notes[] = {43, 43, 42};
    const double lens[] = {0.2, 0.2, 1.4};
    double at = 0;
    for (int i = 0; i < 3; ++i) {
      Buf n = brass(notes[i], lens[i], 1.0, i == 2 ? 0.012 : 0);
      mix(n, brass(notes[i] + 7, lens[i], 0.9, i == 2 ? 0.012 : 0), 0, 0.5);
      mix(n, brass(notes[i] - 12, lens[i], 0.7), 0, 0.5);
      Buf timp = thump(midi_hz(notes[i] - 12) * 1.0, lens[i] + 0.5, 0.35, 0.8);
      mix(timp, band_noise(rng, 0.08, 80, 1500, perc(0.02)), 0, 0.5);
      mix(n, timp, 0, 0.9);
      mix_at(out, n, at);
      at += lens[i] + 0.08;
    }
    add_room(out, 0.18, 0.7, 0.4, 0.8);
    return out;
  }
  if (id == "fail") {
    // The sad trombone: wah, wah, wah, waaaah.
    Buf out;
    const double notes[] = {58, 57, 56, 55};
    for (int i = 0; i < 4; ++i) {
      const double len = i == 3 ? 1.0 : 0.28, f = midi_hz(notes[i]);
      Buf n(static_cast<size_t>(samples(len + 0.1)));
      double p = 0;
      Biquad wah(Biquad::LP, 500, 4);
      for (size_t s = 0; s < n.size(); ++s) {
        const double t = secs(s);
        const double bend =
            i == 3 ? 1 - 0.03 * smooth01((t - 0.5) / 0.5) + 0.02 * std::sin(TAU * 5.5 * t) * std::min(1.0, t / 0.3) : 1;
        const double dt = f * bend / SR;
        const double x = osc(Wave::Saw, p, dt);
        p += dt;
        const double open = i == 3 ? 0.5 + 0.5 * std::sin(TAU * 2.2 * t) : hump(t, len);
        if ((s & 15) == 0) wah.set(350 + 1400 * open, 4);
        n[s] = static_cast<float>(wah(x) * adsr(t, len, 0.02, 0.05, 0.85, 0.08));
      }
      mix_at(out, n, i * 0.33);
    }
    return out;
  }
  if (id == "win") {
    // A bright run up to a ringing chord.
    Buf out;
    const double steps[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) mix_at(out, marimba(midi_hz(steps[i]), i == 3 ? 0.6 : 0.2), i * 0.09);
    for (double n : {84.0, 88.0, 91.0}) mix_at(out, bell(midi_hz(n), 1.2, 0.45, 0.35), 0.27);
    add_room(out, 0.12, 0.5, 0.4, 0.3);
    return out;
  }

  // -- crowds --
  if (id == "crowd_laugh") return crowd_laughs(rng, 9, 0.35);
  if (id == "crowd_laugh_big") {
    Buf b = crowd_laughs(rng, 22, 0.9);
    mix(b, applause(rng, 2.2, 260), samples(0.3), 0.35);
    return b;
  }
  if (id == "cheer") {
    // "Yaaay!": voices rising together, claps and a whistle.
    Buf out;
    for (int p = 0; p < 14; ++p) {
      VoiceShape v = random_person(rng);
      std::vector<Seg> s(2);
      const bool yay = rng.chance(0.6);
      const double d = 0.5 + 0.4 * rng.randf();
      s[0].dur = 0.06, s[0].from = s[0].to = yay ? vowel::I : vowel::U, s[0].amp0 = 0.3, s[0].amp1 = 0.8;
      s[0].pitch0 = s[0].pitch_mid = s[0].pitch1 = 1.0;
      s[1].dur = d, s[1].from = yay ? vowel::AE : vowel::U, s[1].to = yay ? vowel::I : vowel::O;
      s[1].pitch0 = 1.0, s[1].pitch_mid = 1.35, s[1].pitch1 = 1.25, s[1].amp0 = 1, s[1].amp1 = 0;
      s[1].breath = 0.2;
      mix_at(out, render_voice(s, v, rng, 0.03), 0.15 * rng.randf(), 0.5 + 0.5 * rng.randf());
    }
    mix(out, applause(rng, 1.5, 220), 0, 0.45);
    Buf whistle = tone(
        0.4, Wave::Sine, [](double t) { return 2300 + 700 * smooth01(t / 0.12) - 300 * smooth01((t - 0.25) / 0.15); },
        [](double t) { return adsr(t, 0.35, 0.02, 0.05, 0.8, 0.05); });
    mix(out, whistle, samples(0.25), 0.12);
    add_room(out, 0.2, 0.6, 0.35, 0.6);
    return out;
  }

  // -- air, water and weather --
  if (id == "whoosh") return swish(rng, 0.5, 300, 2600, 1.2);
  if (id == "whoosh_comic") {
    // A slide whistle down over a swish.
    Buf b = tone(
        0.6, Wave::Sine, [](double t) { return 2100 * std::pow(0.3, t / 0.6) * (1 + 0.015 * std::sin(TAU * 9 * t)); },
        [](double t) { return std::pow(hump(t, 0.6), 0.7); });
    mix(b, swish(rng, 0.6, 2200, 400, 1.5), 0, 0.6);
    return b;
  }
  if (id == "water_splash") {
    // The smack of the water, a plunge, then a scatter of droplets.
    Buf b = band_noise(rng, 0.9, 300, 7000,
                       [](double t) { return std::min(1.0, t / 0.004) * (decay(t, 0.07) + 0.15 * decay(t, 0.4)); });
    mix(b, glide(320, 110, 0.12, Wave::Sine, 0.05, 0.002), 0, 0.8);
    for (int i = 0; i < 28; ++i) {
      const double at = 0.06 + 0.8 * std::pow(rng.randf(), 1.6), f = 700 + 2200 * rng.randf();
      mix(b, glide(f, f * 1.8, 0.03, Wave::Sine, 0.012, 0.001), samples(at), 0.25 * (1 - at));
    }
    return b;
  }
  if (id == "rain_soft") {
    // Soft rain: a pink wash and light scattered drops, faded in and out.
    const double len = 3.5;
    Pink pink;
    Buf b(static_cast<size_t>(samples(len)));
    Biquad hp(Biquad::HP, 300, 0.7), lp(Biquad::LP, 3500, 0.7);
    for (size_t i = 0; i < b.size(); ++i) {
      const double t = secs(i);
      b[i] = static_cast<float>(lp(hp(pink(white(rng)))) * smooth01(t / 0.6) * smooth01((len - t) / 0.8));
    }
    for (int i = 0; i < 180; ++i) {
      const double at = 0.1 + (len - 0.4) * rng.randf();
      mix(b, blip(2500 + 4000 * rng.randf(), 0.012, 0.003), samples(at),
          0.08 * smooth01(at / 0.6) * smooth01((len - at) / 0.8));
    }
    return b;
  }
  if (id == "boom") {
    // An explosion: a deep drop, a burst of noise closing down, a rumble.
    Buf b = thump(48, 2.0, 0.5, 3);
    Buf n = noise(2.0, rng, perc(0.45, 0.002));
    Biquad lp(Biquad::LP, 3000, 0.7);
    for (size_t i = 0; i < n.size(); ++i) {
      if ((i & 15) == 0) lp.set(150 + 3500 * decay(secs(i), 0.15), 0.7);
      n[i] = static_cast<float>(lp(n[i]));
    }
    mix(b, n, 0, 1.1);
    soft_clip(b, 1.8);
    add_room(b, 0.15, 0.8, 0.5, 0.8);
    return b;
  }
  if (id == "slapstick") {
    // The two slats of a slapstick clapping shut: a double crack with a
    // woody ring, on a thwack of body.
    auto crack = [&](double lvl) {
      Buf c = band_noise(rng, 0.05, 1200, 9000, perc(0.007, 0.0003));
      mix(c, partials(0.12, 870, {{1, 0.5, 0.03}, {2.3, 0.3, 0.015}, {3.9, 0.15, 0.01}}), 0, 0.5);
      gain(c, lvl);
      return c;
    };
    Buf b = seq({{0, crack(1.0)}, {0.013, crack(0.8)}});
    mix(b, thump(150, 0.12, 0.03, 1.2), 0, 0.7);
    add_room(b, 0.08, 0.3, 0.4, 0.2);
    return b;
  }
  return {};
}

// Loudness of each sound as heard (LUFS): one level for every effect, so a
// cue's sounds match whichever it picks; the ticks of the interface a
// little under it, the rain a little more.
// Peaks stay 12 dB over that, for the headroom of a stack; a tick is all
// edge and keeps a little more.
constexpr double EFFECT_LUFS = -22, EFFECT_PEAK_DB = -10, TICK_PEAK_DB = -6;
bool is_tick(const std::string& id) {
  static const std::set<std::string> ticks = {"click", "ui_click", "ui_switch", "ui_toggle", "pop", "ui_drop",
                                              "card", "ui_open", "ui_close"};
  return ticks.count(id) > 0;
}
double loudness(const std::string& id) {
  if (id == "rain_soft") return EFFECT_LUFS - 2;
  return is_tick(id) ? EFFECT_LUFS - 1 : EFFECT_LUFS;
}

}  // namespace

Buf make_effect(const std::string& id) {
  Rng rng(seed_of(id));
  Buf b = make(id, rng);
  if (b.empty()) return b;
  trim_tail(b);
  end_where_it_dies(b);
  set_loudness(b, loudness(id), is_tick(id) ? TICK_PEAK_DB : EFFECT_PEAK_DB);
  edges(b);
  return b;
}

}  // namespace zt::sound
