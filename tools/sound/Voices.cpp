// Babble clips: each voice clip says its own Thai line as syllables of a
// small formant voice. The line is split into syllables (onset, vowel, tone
// mark, final); each syllable gets the vowel's formants, the tone's pitch
// contour, a burst or hiss for its onset and a hum or a stop for its final.
// The wife and the husband each have a voice of their own.
#include "Sounds.hpp"

#include "core/Utf8.hpp"

namespace zt::sound {

namespace {

struct Vowel {
  double f1, f2, f1b, f2b;  // start and end formants (a glide for diphthongs)
  bool long_;
};
const Vowel A{780, 1250, 780, 1250, false}, AA{800, 1250, 800, 1250, true}, I{300, 2300, 300, 2300, false},
    II{290, 2350, 290, 2350, true}, UE{360, 1500, 360, 1500, false}, UEE{350, 1480, 350, 1480, true},
    U{330, 820, 330, 820, false}, UU{320, 780, 320, 780, true}, E{460, 2050, 460, 2050, true},
    AE{660, 1800, 660, 1800, true}, O{470, 860, 470, 860, true}, OO{560, 900, 560, 900, true},
    AI{780, 1250, 320, 2200, true}, AM{780, 1250, 400, 900, false};

enum class Tone { Mid, Low, Falling, High, Rising };
enum class Onset { None, Stop, Aspirated, Hiss, Hush, Breath, Nasal, Liquid };
enum class Final { None, Stop, Nasal };

struct Syllable {
  Vowel vowel = O;
  bool has_vowel = false;
  bool has_onset = false;
  bool leading = false;  // a leading vowel waits for its consonant
  Onset onset = Onset::None;
  Final fin = Final::None;
  Tone tone = Tone::Mid;
  double pause_after = 0;
  bool question = false, exclaim = false;
};

bool consonant(char32_t c) { return c >= 0x0E01 && c <= 0x0E2E; }
bool follows(char32_t c) { return (c >= 0x0E30 && c <= 0x0E39) || (c >= 0x0E47 && c <= 0x0E4E); }
Onset onset_of(char32_t c) {
  const std::u32string stops = U"กจดตบปฎฏ", asp = U"ขฃคฅฆฐฑฒถทธผพภ", hiss = U"สศษซ", hush = U"ฉชฌ",
                       breath = U"หฮฝฟ", nasal = U"มนณงญ", liquid = U"รลฬวยฤ";
  if (stops.find(c) != std::u32string::npos) return Onset::Stop;
  if (asp.find(c) != std::u32string::npos) return Onset::Aspirated;
  if (hiss.find(c) != std::u32string::npos) return Onset::Hiss;
  if (hush.find(c) != std::u32string::npos) return Onset::Hush;
  if (breath.find(c) != std::u32string::npos) return Onset::Breath;
  if (nasal.find(c) != std::u32string::npos) return Onset::Nasal;
  if (liquid.find(c) != std::u32string::npos) return Onset::Liquid;
  return Onset::None;  // อ and the rest
}
Final final_of(char32_t c) { return std::u32string(U"มนณงญรลว").find(c) != std::u32string::npos ? Final::Nasal : Final::Stop; }

std::vector<Syllable> syllables(const std::string& line) {
  std::vector<char32_t> cps = utf8::codepoints(line);
  std::vector<Syllable> out;
  auto start = [&]() -> Syllable& {
    out.emplace_back();
    return out.back();
  };
  for (size_t i = 0; i < cps.size(); ++i) {
    char32_t c = cps[i], next = i + 1 < cps.size() ? cps[i + 1] : U' ';
    Syllable* cur = out.empty() ? nullptr : &out.back();
    if (c >= 0x0E40 && c <= 0x0E44) {  // เ แ โ ใ ไ
      Syllable& s = start();
      s.leading = true;
      s.has_vowel = true;
      s.vowel = c == 0x0E40 ? E : c == 0x0E41 ? AE : c == 0x0E42 ? O : AI;
    } else if (consonant(c)) {
      if (cur && cur->leading && !cur->has_onset) {
        cur->has_onset = true;
        cur->onset = onset_of(c);
      } else if (cur && cur->has_onset && cur->fin == Final::None && !follows(next) &&
                 cur->pause_after == 0) {
        cur->fin = final_of(c);
        if (!cur->has_vowel) cur->vowel = O;
        cur->has_vowel = true;
      } else {
        Syllable& s = start();
        s.has_onset = true;
        s.onset = onset_of(c);
        s.vowel = A;
      }
    } else if (cur && c >= 0x0E30 && c <= 0x0E39) {
      const Vowel v = c == 0x0E30 || c == 0x0E31 ? A : c == 0x0E32 ? AA : c == 0x0E33 ? AM : c == 0x0E34 ? I
                    : c == 0x0E35 ? II : c == 0x0E36 ? UE : c == 0x0E37 ? UEE : c == 0x0E38 ? U : UU;
      if (cur->leading && cur->has_vowel && (c == 0x0E30 || c == 0x0E32)) {
        // เ-ะ stays short; เ-า glides "ao".
        if (c == 0x0E32) cur->vowel = Vowel{700, 1000, 450, 850, true};
        else cur->vowel.long_ = false;
      } else {
        cur->vowel = v;
      }
      cur->has_vowel = true;
    } else if (cur && c == 0x0E47) {
      cur->vowel.long_ = false;
    } else if (cur && c >= 0x0E48 && c <= 0x0E4B) {
      cur->tone = c == 0x0E48 ? Tone::Low : c == 0x0E49 ? Tone::Falling : c == 0x0E4A ? Tone::High : Tone::Rising;
    } else if (cur && c == 0x0E46) {  // ๆ says the syllable again
      Syllable copy = *cur;
      out.push_back(copy);
    } else if (c == U' ' || c == U'…' || c == U',' || c == U'.' || c == U'—') {
      if (cur) cur->pause_after = std::max(cur->pause_after, c == U'…' ? 0.35 : c == U' ' ? 0.12 : 0.2);
    } else if (c == U'?' || c == U'!') {
      if (cur) {
        cur->pause_after = std::max(cur->pause_after, 0.2);
        for (auto it = out.rbegin(); it != out.rend() && it->pause_after <= 0.2; ++it) {
          (c == U'?' ? it->question : it->exclaim) = true;
          if (it != out.rbegin() && it->pause_after > 0) break;
        }
      }
    } else if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9')) {
      // Latin letters or digits inside a Thai line: one syllable a few letters.
      if (!cur || cur->pause_after > 0 || (i > 0 && !(cps[i - 1] >= U'A' && cps[i - 1] <= U'z'))) {
        Syllable& s = start();
        s.has_onset = true;
        s.onset = Onset::Stop;
        s.vowel = (c % 3 == 0) ? I : (c % 3 == 1) ? A : O;
      }
    }
  }
  return out;
}

struct VoiceShape {
  double f0;       // speaking pitch
  double formant;  // formant scale
  double speed;
  double breath;
};

Buf say(const std::vector<Syllable>& sylls, const VoiceShape& v, Rng& rng) {
  Buf out(static_cast<size_t>(samples(0.05)), 0.f);
  BandPass f1(500, 5), f2(1500, 8), f3(2700, 10);
  LowPass tilt(2800);
  double ph = 0;
  const double total = static_cast<double>(sylls.size());
  for (size_t k = 0; k < sylls.size(); ++k) {
    const Syllable& s = sylls[k];
    const double prog = total > 1 ? static_cast<double>(k) / (total - 1) : 0;
    const double vlen = (s.vowel.long_ ? 0.23 : 0.14) / v.speed;
    const double flen = (s.fin == Final::None ? 0.0 : 0.06) / v.speed;
    double olen = 0;
    Buf syl;
    // Onset: a burst, a hiss or a hum before the vowel.
    if (s.onset == Onset::Stop || s.onset == Onset::Aspirated) {
      olen = s.onset == Onset::Stop ? 0.015 : 0.05;
      Buf b = noise(olen, rng, [=](double t) { return 0.5 * decay(t, olen / 2); });
      BandPass bp(1800 * v.formant, 1.5);
      filter(b, bp);
      mix(syl, b);
    } else if (s.onset == Onset::Hiss || s.onset == Onset::Hush || s.onset == Onset::Breath) {
      olen = 0.07 / v.speed;
      double fc = s.onset == Onset::Hiss ? 6000 : s.onset == Onset::Hush ? 3200 : 1500;
      Buf b = noise(olen, rng, [=](double t) { return 0.35 * std::sin(PI * t / olen); });
      BandPass bp(fc, s.onset == Onset::Breath ? 0.7 : 2.5);
      filter(b, bp);
      mix(syl, b);
      olen *= 0.8;
    }
    const double base = v.f0 * (1 - 0.12 * prog) * (s.exclaim ? 1.12 : 1.0) * (1 + 0.03 * (rng.randf() - 0.5));
    const double voiced = vlen + flen + (s.onset == Onset::Nasal || s.onset == Onset::Liquid ? 0.04 : 0);
    Buf vb(static_cast<size_t>(samples(voiced + 0.02)));
    const bool last_of_phrase = s.pause_after > 0 || k + 1 == sylls.size();
    for (size_t i = 0; i < vb.size(); ++i) {
      double t = static_cast<double>(i) / SR, x = std::min(1.0, t / voiced);
      double c = 1.0;
      switch (s.tone) {
        case Tone::Mid: c = 1.0; break;
        case Tone::Low: c = 0.88 - 0.04 * x; break;
        case Tone::Falling: c = 1.12 - 0.3 * x; break;
        case Tone::High: c = 1.12 + 0.08 * x; break;
        case Tone::Rising: c = 0.9 - 0.06 * std::sin(PI * x) + 0.3 * x * x; break;
      }
      if (s.question && last_of_phrase) c *= 1 + 0.35 * x * x;
      double f = base * c * (1 + 0.01 * std::sin(TAU * 5.5 * t));
      ph += f / SR;
      double src = wave_at(Wave::Saw, ph) + v.breath * (rng.randf() * 2 - 1);
      // Formants glide across the vowel, then close toward the final.
      double a1 = s.vowel.f1 + (s.vowel.f1b - s.vowel.f1) * x, a2 = s.vowel.f2 + (s.vowel.f2b - s.vowel.f2) * x;
      const double final_at = voiced - flen;
      bool in_final = t > final_at;
      bool in_nasal_onset = (s.onset == Onset::Nasal || s.onset == Onset::Liquid) && t < 0.04;
      if (in_final && s.fin == Final::Nasal) a1 = 280, a2 = 1100;
      if (in_nasal_onset) a1 = 300, a2 = s.onset == Onset::Nasal ? 1000 : 1300;
      f1.set(a1 * v.formant, 6);
      f2.set(a2 * v.formant, 9);
      f3.set(2700 * v.formant, 12);
      double y = tilt(src);
      y = f1(y) * 1.0 + f2(y) * 0.55 + f3(y) * 0.25;
      double env = std::min(1.0, t / 0.015) * std::min(1.0, (voiced - t) / 0.03 + (s.fin == Final::Stop ? 0 : 0.2));
      if (in_final && s.fin == Final::Stop) env *= std::max(0.0, 1 - (t - final_at) / 0.012);  // a closure, not a click
      if (in_final && s.fin == Final::Nasal) env *= 0.5;
      if (in_nasal_onset) env *= 0.45;
      vb[i] = static_cast<float>(y * std::max(0.0, env) * (s.exclaim ? 1.2 : 1.0));
    }
    mix(syl, vb, samples(olen));
    mix(out, syl, static_cast<int>(out.size()));
    double gap = 0.02 / v.speed + s.pause_after / v.speed;
    out.resize(out.size() + static_cast<size_t>(samples(gap)), 0.f);
  }
  out.resize(out.size() + static_cast<size_t>(samples(0.08)), 0.f);
  return out;
}

}  // namespace

Buf make_voice(const std::string& thai, Speaker who, const std::string& id) {
  Rng rng(seed_of(id));
  VoiceShape v = who == Speaker::Wife ? VoiceShape{228, 1.14, 1.05, 0.06} : VoiceShape{118, 1.0, 0.92, 0.04};
  auto sylls = syllables(thai);
  if (sylls.empty()) sylls.emplace_back();
  Buf b = say(sylls, v, rng);
  normalize(b, 0.8);
  edges(b, 0.005, 0.05);
  return b;
}

}  // namespace zt::sound
