// The 33 effects and 15 interface sounds, each a small recipe.
#include "Sounds.hpp"

#include <functional>
#include <map>

namespace zt::sound {

namespace {

using Env = std::function<double(double)>;
Env perc(double tau, double attack = 0.002) {
  return [=](double t) { return std::min(1.0, t / attack) * decay(t, tau); };
}
Buf blip(double f, double len, double tau, Wave w = Wave::Sine) {
  return tone(len, w, [=](double) { return f; }, perc(tau));
}
Buf glide(double f0, double f1, double len, Wave w, double tau) {
  return tone(len, w, [=](double t) { return f0 * std::pow(f1 / f0, t / len); }, perc(tau, 0.004));
}
Buf filtered_noise(Rng& rng, double len, double lo, double hi, Env env) {
  Buf b = noise(len, rng, env);
  HighPass hp(lo);
  LowPass lp(hi);
  filter(b, [&](double x) { return lp(hp(x)); });
  return b;
}
// Noise swept through a band-pass from f0 to f1.
Buf swish(Rng& rng, double len, double f0, double f1, double q = 2.0) {
  Buf b = noise(len, rng, [=](double t) { return std::sin(PI * std::min(1.0, t / len)); });
  BandPass bp(f0, q);
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / SR;
    bp.set(f0 * std::pow(f1 / f0, t / len), q);
    b[i] = static_cast<float>(bp(b[i]) * 3);
  }
  return b;
}
Buf bell(double f, double len, double tau, double level = 1.0) {
  return struck(len, f, {{1, 1}, {2.01, 0.5}, {2.76, 0.35}, {5.4, 0.2}, {8.9, 0.08}}, tau, level);
}
Buf ding(double f, double len = 0.8) { return struck(len, f, {{1, 1}, {2.0, 0.3}, {3.0, 0.12}}, 0.35); }
// A buzzy low tone with a wobbling pitch (farts and raspberries).
Buf raspberry(Rng& rng, double len, double f0, double f1, double wobble) {
  Buf b(static_cast<size_t>(samples(len)));
  double ph = 0;
  LowPass lp(900);
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / SR, k = t / len;
    double f = (f0 + (f1 - f0) * k) * (1 + wobble * std::sin(TAU * 9 * t) + 0.08 * (rng.randf() - 0.5));
    ph += f / SR;
    double x = wave_at(Wave::Square, ph) * 0.6 + (rng.randf() - 0.5) * 0.5;
    double env = std::min(1.0, t / 0.02) * (1 - k) * (0.7 + 0.3 * std::sin(TAU * 4 * t));
    b[i] = static_cast<float>(lp(x) * env);
  }
  return b;
}
// "Ha" bursts of one voice: a pulse train through two formants.
Buf laugh_voice(Rng& rng, double f0, int has, double gap, double level) {
  Buf out;
  for (int h = 0; h < has; ++h) {
    double len = 0.12 + 0.04 * rng.randf();
    double f = f0 * (1 + 0.1 * rng.randf()) * std::pow(0.97, h);
    Buf g = tone(len, Wave::Saw, [=](double t) { return f * (1 + 0.05 * t); },
                 [=](double t) { return std::sin(PI * t / len); });
    BandPass a(750 * f0 / 200, 5), b2(1250 * f0 / 200, 6);
    filter(g, [&](double x) { return a(x) + 0.6 * b2(x) + 0.05 * (rng.randf() - 0.5); });
    mix(out, g, samples(h * (len + gap)), level);
  }
  return out;
}
Buf crowd(Rng& rng, int voices, double len) {
  Buf out = filtered_noise(rng, len, 300, 2500, [=](double t) { return 0.25 * std::sin(PI * t / len); });
  for (int v = 0; v < voices; ++v) {
    double f0 = (rng.chance(0.5) ? 110 : 210) + 60 * rng.randf();
    Buf l = laugh_voice(rng, f0, 4 + rng.below(4), 0.03 + 0.03 * rng.randf(), 0.5 + 0.5 * rng.randf());
    mix(out, l, samples(rng.randf() * 0.3));
  }
  return out;
}
Buf thump(double f0, double len, double tau) {
  return tone(len, Wave::Sine, [=](double t) { return f0 * (1 + 2.5 * decay(t, 0.03)); }, perc(tau));
}
Buf seq(const std::vector<std::pair<double, Buf>>& parts) {
  Buf out;
  for (const auto& [at, b] : parts) mix(out, b, samples(at));
  return out;
}

Buf make(const std::string& id, Rng& rng) {
  if (id == "click" || id == "ui_click") {
    Buf b = filtered_noise(rng, 0.03, 2000, 9000, perc(0.004));
    mix(b, blip(id == "click" ? 1800 : 2400, 0.04, 0.008), 0, 0.6);
    return b;
  }
  if (id == "card") {
    Buf b = swish(rng, 0.22, 800, 4000, 1.5);
    mix(b, filtered_noise(rng, 0.04, 1500, 6000, perc(0.01)), samples(0.2), 0.8);
    return b;
  }
  if (id == "fart") return raspberry(rng, 0.55, 95, 70, 0.12);
  if (id == "fart_big") {
    Buf b = raspberry(rng, 1.1, 80, 48, 0.18);
    mix(b, raspberry(rng, 0.35, 120, 90, 0.1), samples(0.95), 0.7);
    return b;
  }
  if (id == "fart_squeak") return raspberry(rng, 0.4, 330, 520, 0.06);
  if (id == "buffalo") {
    // A long low moo: a sliding saw through a closing "oo" formant.
    double len = 1.3;
    Buf b = tone(len, Wave::Saw, [=](double t) { return 95 + 25 * std::sin(PI * t / len) - 12 * t; },
                 [=](double t) { return adsr(t, len - 0.25, 0.12, 0.2, 0.8, 0.25); });
    BandPass f1(420, 3), f2(900, 5);
    double k = 0;
    for (size_t i = 0; i < b.size(); ++i) {
      k = static_cast<double>(i) / static_cast<double>(b.size());
      f1.set(520 - 200 * k, 3);
      b[i] = static_cast<float>(f1(b[i]) * 1.6 + f2(b[i]) * 0.5);
    }
    return b;
  }
  if (id == "fail") {
    // Wah-wah-wah-waaah.
    Buf out;
    double notes[] = {58, 57, 56, 55};
    for (int i = 0; i < 4; ++i) {
      double len = i == 3 ? 0.9 : 0.3, f = midi_hz(notes[i]);
      Buf n = tone(len, Wave::Saw, [=](double t) { return f * (1 + (i == 3 ? 0.015 * std::sin(TAU * 6 * t) : 0)); },
                   [=](double t) { return adsr(t, len - 0.06, 0.02, 0.05, 0.8, 0.06); });
      LowPass lp(700);
      for (size_t s = 0; s < n.size(); ++s) {
        double t = static_cast<double>(s) / SR;
        lp.set(500 + 900 * std::sin(PI * std::min(1.0, t / len)));
        n[s] = static_cast<float>(lp(n[s]));
      }
      mix(out, n, samples(i * 0.32));
    }
    return out;
  }
  if (id == "win" || id == "ui_fanfare") {
    double base = id == "win" ? 72 : 67;
    Buf out;
    double steps[] = {0, 4, 7, 12};
    for (int i = 0; i < 4; ++i) {
      double len = i == 3 ? 0.7 : 0.14;
      Buf n = tone(len, id == "win" ? Wave::Triangle : Wave::Saw, [=](double) { return midi_hz(base + steps[i]); },
                   [=](double t) { return adsr(t, len - 0.05, 0.01, 0.05, 0.7, 0.08); });
      LowPass lp(3000);
      filter(n, lp);
      mix(out, n, samples(i * 0.13));
    }
    return out;
  }
  if (id == "secret") {
    Buf out;
    double notes[] = {76, 79, 83, 82};
    for (int i = 0; i < 4; ++i) mix(out, bell(midi_hz(notes[i]), 1.2, 0.5, 0.5), samples(i * 0.18));
    return out;
  }
  if (id == "twist") {
    Buf b = glide(300, 80, 0.9, Wave::Saw, 0.5);
    LowPass lp(1200);
    filter(b, lp);
    mix(b, thump(55, 0.8, 0.3), 0, 1.2);
    mix(b, bell(midi_hz(66), 1.2, 0.6, 0.4), samples(0.05));
    return b;
  }
  if (id == "day") {
    Buf b = bell(midi_hz(79), 1.4, 0.45, 0.6);
    mix(b, bell(midi_hz(84), 1.4, 0.45, 0.4), samples(0.12));
    return b;
  }
  if (id == "coins") {
    Buf out;
    for (int i = 0; i < 6; ++i)
      mix(out, struck(0.35, 2600 + 900 * rng.randf(), {{1, 1}, {1.52, 0.6}, {2.7, 0.3}}, 0.08),
          samples(i * 0.055 + 0.02 * rng.randf()), 0.5);
    return out;
  }
  if (id == "temple_bell") return struck(3.0, 196, {{1, 1}, {2.02, 0.6}, {2.98, 0.45}, {4.2, 0.3}, {5.43, 0.2}}, 1.6);
  if (id == "ouch") {
    double len = 0.35;
    Buf b = tone(len, Wave::Saw, [=](double t) { return 330 - 200 * t; },
                 [=](double t) { return std::sin(PI * t / len); });
    BandPass f1(700, 4), f2(1100, 5);
    filter(b, [&](double x) { return f1(x) + 0.7 * f2(x); });
    return b;
  }
  if (id == "cheer") {
    Buf b = crowd(rng, 10, 1.4);
    Buf hoo = filtered_noise(rng, 1.4, 600, 3000, [](double t) { return 0.4 * std::sin(PI * t / 1.4); });
    mix(b, hoo);
    return b;
  }
  if (id == "water_splash") {
    Buf b = filtered_noise(rng, 0.8, 400, 7000, perc(0.15, 0.005));
    for (int i = 0; i < 8; ++i)
      mix(b, glide(900 + 900 * rng.randf(), 1800 + 1200 * rng.randf(), 0.06, Wave::Sine, 0.02),
          samples(0.08 + 0.5 * rng.randf()), 0.25);
    return b;
  }
  if (id == "boom") {
    Buf b = thump(45, 1.4, 0.45);
    mix(b, filtered_noise(rng, 1.2, 30, 600, perc(0.3, 0.003)), 0, 1.2);
    return b;
  }
  if (id == "dramatic") {
    // Dun dun DUNNN.
    Buf out;
    double notes[] = {43, 43, 42};
    double lens[] = {0.22, 0.22, 1.3};
    double at = 0;
    for (int i = 0; i < 3; ++i) {
      double f = midi_hz(notes[i]), len = lens[i];
      Buf n = tone(len, Wave::Saw, [=](double) { return f; },
                   [=](double t) { return adsr(t, len - 0.08, 0.01, 0.1, 0.7, 0.08); });
      Buf n2 = tone(len, Wave::Saw, [=](double) { return f * 1.5; },
                    [=](double t) { return adsr(t, len - 0.08, 0.01, 0.1, 0.7, 0.08); });
      mix(n, n2, 0, 0.5);
      LowPass lp(1100);
      filter(n, lp);
      mix(n, thump(50, len, 0.25), 0, 0.8);
      mix(out, n, samples(at));
      at += len + 0.06;
    }
    return out;
  }
  if (id == "whoosh") return swish(rng, 0.5, 300, 2500, 1.2);
  if (id == "whoosh_comic") {
    // A slide whistle down, over a soft swish.
    Buf b = tone(0.6, Wave::Sine, [](double t) { return 1800 * std::pow(0.3, t / 0.6); },
                 [](double t) { return std::sin(PI * t / 0.6); });
    mix(b, swish(rng, 0.6, 2000, 400, 1.5), 0, 0.5);
    return b;
  }
  if (id == "pop" || id == "ui_drop") {
    Buf b = glide(id == "pop" ? 900 : 500, id == "pop" ? 200 : 120, 0.09, Wave::Sine, 0.03);
    mix(b, filtered_noise(rng, 0.02, 1000, 6000, perc(0.004)), 0, 0.4);
    return b;
  }
  if (id == "cash_drop") {
    Buf out;
    for (int i = 0; i < 10; ++i)
      mix(out, struck(0.3, 3000 - 180 * i + 300 * rng.randf(), {{1, 1}, {1.6, 0.5}}, 0.06),
          samples(i * 0.07 * (1 - i * 0.04)), 0.5);
    mix(out, thump(90, 0.3, 0.08), samples(0.62), 0.7);
    return out;
  }
  if (id == "tuk_tuk") {
    Buf out;
    for (int i = 0; i < 14; ++i) {
      Buf p = filtered_noise(rng, 0.07, 60, 900, perc(0.02));
      mix(p, thump(70, 0.07, 0.02), 0, 0.7);
      mix(out, p, samples(i * 0.085));
    }
    mix(out, blip(880, 0.12, 0.08, Wave::Square), samples(0.5), 0.15);
    mix(out, blip(880, 0.12, 0.08, Wave::Square), samples(0.68), 0.15);
    return out;
  }
  if (id == "shop_ding") {
    Buf b = ding(midi_hz(88), 1.0);
    mix(b, ding(midi_hz(84), 1.0), samples(0.22));
    return b;
  }
  if (id == "slapstick") {
    Buf b = filtered_noise(rng, 0.18, 700, 8000, perc(0.03, 0.001));
    mix(b, thump(160, 0.12, 0.03), 0, 0.8);
    mix(b, glide(600, 1300, 0.25, Wave::Sine, 0.2), samples(0.12), 0.3);
    return b;
  }
  if (id == "phone_buzz") {
    Buf b = tone(0.9, Wave::Square, [](double) { return 155; },
                 [](double t) { return (std::fmod(t, 0.3) < 0.2 ? 1.0 : 0.0) * 0.5; });
    LowPass lp(800);
    filter(b, lp);
    return b;
  }
  if (id == "phone_notify") return seq({{0, blip(1320, 0.12, 0.05)}, {0.13, blip(1760, 0.2, 0.08)}});
  if (id == "crowd_laugh") return crowd(rng, 7, 1.2);
  if (id == "crowd_laugh_big") {
    Buf b = crowd(rng, 16, 1.8);
    mix(b, crowd(rng, 8, 1.2), samples(0.5));
    return b;
  }
  if (id == "glass_clink" || id == "ui_glass") {
    double f = id == "glass_clink" ? 2900 : 2200;
    Buf b = struck(0.9, f, {{1, 1}, {2.32, 0.5}, {4.25, 0.25}}, 0.22);
    if (id == "glass_clink") mix(b, struck(0.9, f * 1.07, {{1, 1}, {2.3, 0.4}}, 0.2), samples(0.05), 0.7);
    return b;
  }
  if (id == "kiss_comedy") {
    Buf b = filtered_noise(rng, 0.05, 1000, 5000, perc(0.008, 0.001));
    mix(b, glide(500, 2200, 0.35, Wave::Sine, 0.3), samples(0.06), 0.5);
    return b;
  }
  if (id == "cash_register") {
    Buf b = filtered_noise(rng, 0.25, 300, 3000, perc(0.05));
    mix(b, thump(110, 0.2, 0.05), samples(0.02), 0.6);
    mix(b, bell(midi_hz(91), 1.2, 0.4), samples(0.18), 0.8);
    return b;
  }
  if (id == "rain_soft") {
    Buf b = filtered_noise(rng, 3.0, 500, 5000, [](double t) { return 0.5 * std::min(1.0, t / 0.4) * std::min(1.0, (3.0 - t) / 0.6); });
    for (int i = 0; i < 60; ++i)
      mix(b, blip(2500 + 2500 * rng.randf(), 0.02, 0.006), samples(0.1 + 2.7 * rng.randf()), 0.12);
    return b;
  }
  if (id == "ui_select") return seq({{0, blip(880, 0.1, 0.05, Wave::Triangle)}, {0.06, blip(1320, 0.16, 0.07, Wave::Triangle)}});
  if (id == "ui_error") {
    Buf b = tone(0.35, Wave::Square, [](double t) { return t < 0.16 ? 196 : 147; },
                 [](double t) { return (t < 0.14 || t > 0.18) ? 0.5 : 0.0; });
    LowPass lp(1400);
    filter(b, lp);
    return b;
  }
  if (id == "ui_bong") return struck(1.6, 130, {{1, 1}, {1.5, 0.4}, {2.1, 0.35}, {2.9, 0.2}}, 0.7);
  if (id == "ui_question") return seq({{0, blip(midi_hz(72), 0.14, 0.08, Wave::Triangle)}, {0.14, blip(midi_hz(79), 0.3, 0.15, Wave::Triangle)}});
  if (id == "ui_open") return seq({{0, swish(rng, 0.18, 600, 3500, 1.5)}, {0.1, blip(1200, 0.1, 0.04)}});
  if (id == "ui_close") return seq({{0, swish(rng, 0.18, 3500, 600, 1.5)}, {0.1, blip(700, 0.1, 0.04)}});
  if (id == "ui_glitch") {
    Buf b(static_cast<size_t>(samples(0.45)));
    double hold = 0;
    for (size_t i = 0; i < b.size(); ++i) {
      if (i % 180 == 0) hold = (rng.randf() * 2 - 1) * (rng.chance(0.3) ? 1 : 0.2);
      b[i] = static_cast<float>(std::round((hold + std::sin(i * 0.35)) * 3) / 6);
    }
    return b;
  }
  if (id == "ui_pluck") return pluck(0.6, midi_hz(74), rng, 0.994);
  if (id == "ui_scratch") {
    Buf b = noise(0.45, rng, [](double t) { return std::sin(PI * t / 0.45); });
    BandPass bp(800, 3);
    for (size_t i = 0; i < b.size(); ++i) {
      double t = static_cast<double>(i) / SR;
      bp.set(700 + 1800 * std::abs(std::sin(TAU * 3.3 * t)), 3);
      b[i] = static_cast<float>(bp(b[i]) * 3);
    }
    return b;
  }
  if (id == "ui_switch") return seq({{0, filtered_noise(rng, 0.02, 1500, 8000, perc(0.003))}, {0.04, blip(1500, 0.05, 0.01)}});
  if (id == "ui_toggle") return seq({{0, blip(1000, 0.05, 0.015, Wave::Triangle)}, {0.05, blip(1500, 0.06, 0.02, Wave::Triangle)}});
  return {};
}

}  // namespace

Buf make_effect(const std::string& id) {
  Rng rng(seed_of(id));
  Buf b = make(id, rng);
  if (b.empty()) return b;
  normalize(b, 0.85);
  edges(b);
  return b;
}

}  // namespace zt::sound
