// Babble clips. Each clip babbles its own Thai line: the line is split into
// syllables (onset, vowel, final, tone), every syllable gets its Thai tone
// from the written rules (consonant class, live or dead syllable, tone
// mark) and is spoken by a small formant voice: a burst or hiss for the
// onset, the vowel's formants under the tone's pitch contour, a hum, glide
// or stop for the final. Latin words inside a line are split the English
// way. Spaces and punctuation give the pauses; "?" and "!" (in the Thai or
// in its English twin) give the question's rise and the shout's energy.
// The wife speaks higher, brighter and quicker; the husband lower, slower
// and a little gravelly.
#include "Sounds.hpp"
#include "Vocal.hpp"
#include "core/Utf8.hpp"

namespace zt::sound {

namespace {

// The voices sit over everything that plays with them: 5 LU over the
// effects as heard, and peaks low enough to leave the stack its headroom.
constexpr double VOICE_LUFS = -16, VOICE_PEAK_DB = -5;
// Babble may run this much faster than a plain reading to fit its time.
constexpr double MAX_SPEED_UP = 1.8;

enum class Tone { Mid, Low, Falling, High, Rising };
enum class Cls { Mid, High, Low };
enum class Onset { None, Velar, Dental, Labial, Affricate, S, F, H, M, N, Ng, Y, R, L, W };
enum class Final { None, Stop, M, N, Ng, GlideI, GlideU };

struct Syl {
  Onset onset = Onset::None;
  bool aspirated = false;
  Onset cluster = Onset::None;  // a second onset consonant (กร, ปล, คว ...)
  Cls cls = Cls::Mid;
  char32_t onset_char = 0;
  Formants from = vowel::A, to = vowel::A;
  bool has_vowel = false, long_ = false, leading = false, live_vowel = false;
  bool closed = false;  // its final was silenced (์): it takes no other
  char32_t vmark = 0;   // the vowel sign that set the vowel
  Final fin = Final::None;
  int mark = 0;  // tone mark 1..4 (่ ้ ๊ ๋)
  Tone tone = Tone::Mid;
  bool latin = false, stressed = false;
  double pause_after = 0;
  bool question = false, exclaim = false;
};

bool is_consonant(char32_t c) { return c >= 0x0E01 && c <= 0x0E2E && c != 0x0E24 && c != 0x0E26; }
bool follows(char32_t c) { return (c >= 0x0E30 && c <= 0x0E39) || (c >= 0x0E47 && c <= 0x0E4C); }
bool in(const char32_t* set, char32_t c) { return std::u32string_view(set).find(c) != std::u32string_view::npos; }

Cls class_of(char32_t c) {
  if (in(U"กจฎฏดตบปอ", c)) return Cls::Mid;
  if (in(U"ขฃฉฐถผฝศษสห", c)) return Cls::High;
  return Cls::Low;
}
Onset onset_of(char32_t c, bool& aspirated) {
  aspirated = in(U"ขฃคฅฆฉชฌฐฑฒถทธผพภ", c);
  if (in(U"กขฃคฅฆ", c)) return Onset::Velar;
  if (in(U"ดตฎฏทธถฐฑฒ", c)) return Onset::Dental;
  if (in(U"บปพผภ", c)) return Onset::Labial;
  if (in(U"จชฉฌ", c)) return Onset::Affricate;
  if (in(U"สศษซ", c)) return Onset::S;
  if (in(U"ฟฝ", c)) return Onset::F;
  if (in(U"หฮ", c)) return Onset::H;
  if (c == U'ม') return Onset::M;
  if (in(U"นณ", c)) return Onset::N;
  if (c == U'ง') return Onset::Ng;
  if (in(U"ยญ", c)) return Onset::Y;
  if (c == U'ร') return Onset::R;
  if (in(U"ลฬ", c)) return Onset::L;
  if (c == U'ว') return Onset::W;
  return Onset::None;  // อ: a glottal start
}
Final final_of(char32_t c) {
  if (c == U'ม') return Final::M;
  if (c == U'ง') return Final::Ng;
  if (in(U"นณญรลฬ", c)) return Final::N;
  if (c == U'ย') return Final::GlideI;
  if (c == U'ว') return Final::GlideU;
  return Final::Stop;
}
bool sonorant(char32_t c) { return in(U"งญนมยรลว", c); }

void set_vowel(Syl& s, Formants f, bool long_) {
  s.from = s.to = f;
  s.long_ = long_;
  s.has_vowel = true;
}
void set_glide(Syl& s, Formants a, Formants b, bool long_) {
  s.from = a;
  s.to = b;
  s.long_ = long_;
  s.has_vowel = true;
}

// Latin letters (an English word or a brand inside a Thai line, or an
// English line): syllables around vowel groups.
void latin_word(const std::u32string& w, std::vector<Syl>& out) {
  auto is_v = [](char32_t c) { return in(U"aeiouy", c); };
  std::u32string s;
  for (char32_t c : w) s += (c >= U'A' && c <= U'Z') ? c + 32 : c;
  size_t i = 0;
  bool first = true;
  while (i < s.size()) {
    Syl y;
    y.latin = true;
    y.stressed = first;
    first = false;
    // Onset: the consonants before the vowel group (the last one sounds).
    std::u32string on;
    while (i < s.size() && !is_v(s[i])) on += s[i++];
    if (!on.empty()) {
      const char32_t c = on.back();
      y.onset = in(U"kgcq", c) ? Onset::Velar
                : in(U"td", c) ? Onset::Dental
                : in(U"pb", c) ? Onset::Labial
                : in(U"jx", c) ? Onset::Affricate
                : in(U"sz", c) ? Onset::S
                : in(U"fv", c) ? Onset::F
                : c == U'h'    ? (on.size() > 1 && in(U"sc", on[on.size() - 2]) ? Onset::Affricate : Onset::H)
                : c == U'm'    ? Onset::M
                : c == U'n'    ? Onset::N
                : c == U'l'    ? Onset::L
                : c == U'r'    ? Onset::R
                : c == U'w'    ? Onset::W
                : c == U'y'    ? Onset::Y
                               : Onset::Dental;
      y.aspirated = in(U"ptk", c) && on.size() == 1;
    }
    if (i >= s.size()) {  // consonants alone (an abbreviation's tail)
      y.from = y.to = vowel::ER;
      y.has_vowel = true;
      out.push_back(y);
      break;
    }
    std::u32string vg;
    while (i < s.size() && is_v(s[i])) vg += s[i++];
    const char32_t v = vg[0];
    Formants f = v == U'a'                ? vowel::AE
                 : v == U'e'              ? vowel::E
                 : v == U'i' || v == U'y' ? vowel::I
                 : v == U'o'              ? vowel::O
                                          : vowel::U;
    if (vg == U"oo" || vg == U"ou") f = vowel::U;
    if (vg == U"ee" || vg == U"ea") f = vowel::I;
    set_vowel(y, f, vg.size() > 1);
    if (vg.size() > 1 && vg != U"oo" && vg != U"ee")
      y.to = vg.back() == U'i' || vg.back() == U'y' ? vowel::I : vowel::U;
    // Coda: keep one consonant when two or more follow, or at the end.
    size_t j = i;
    while (j < s.size() && !is_v(s[j])) ++j;
    if (j > i && (j == s.size() || j - i >= 2)) {
      const char32_t c = s[i];
      y.fin = in(U"mn", c) ? (c == U'm' ? Final::M : Final::N) : c == U'l' || c == U'r' ? Final::N : Final::Stop;
      if (j == s.size())
        i = j;
      else
        ++i;
    }
    out.push_back(y);
  }
}

std::vector<Syl> syllables(const std::string& line) {
  const std::vector<char32_t> cps = utf8::codepoints(line);
  std::vector<Syl> out;
  int last_role = 0;  // what the last consonant did: 1 started a syllable, 2 closed one
  auto cur = [&]() -> Syl* { return out.empty() || out.back().pause_after > 0 ? nullptr : &out.back(); };
  auto pause = [&](double p) {
    if (!out.empty()) out.back().pause_after = std::max(out.back().pause_after, p);
  };
  for (size_t i = 0; i < cps.size(); ++i) {
    const char32_t c = cps[i], next = i + 1 < cps.size() ? cps[i + 1] : U' ';
    Syl* s = cur();
    if (c >= 0x0E40 && c <= 0x0E44) {  // เ แ โ ใ ไ come before their consonant
      Syl y;
      y.leading = true;
      if (c == 0x0E40)
        set_vowel(y, vowel::E, true);
      else if (c == 0x0E41)
        set_vowel(y, vowel::AE, true);
      else if (c == 0x0E42)
        set_vowel(y, vowel::O, true);
      else {
        set_glide(y, vowel::A, vowel::I, false);
        y.live_vowel = true;
      }
      y.vmark = c;
      out.push_back(y);
      last_role = 0;
    } else if (c == U'ฤ' || c == U'ฦ') {
      Syl y;
      y.onset = Onset::R;
      y.cls = Cls::Low;
      set_vowel(y, vowel::UE, false);
      out.push_back(y);
      last_role = 1;
    } else if (is_consonant(c)) {
      bool asp = false;
      const Onset o = onset_of(c, asp);
      const char32_t after = i + 2 < cps.size() ? cps[i + 2] : U' ', third = i + 3 < cps.size() ? cps[i + 3] : U' ';
      // This consonant starts the next syllable rather than closing this one
      // when it heads a cluster (กว่า) or carries the vowel อ (ทอง, รอบ).
      const bool starts_next = (in(U"กขคตปผพ", c) && in(U"รลว", next) && follows(after) && after != 0x0E4C) ||
                               (next == U'อ' && !follows(after) && !(after == U'ย' && follows(third)));
      if (s && s->leading && s->onset_char == 0) {
        s->onset = o, s->aspirated = asp, s->onset_char = c, s->cls = class_of(c);
        last_role = 1;
      } else if (s && s->onset_char == U'ห' && last_role == 1 && s->fin == Final::None && sonorant(c) &&
                 (s->leading ? s->vmark >= 0x0E40 && s->vmark <= 0x0E44 : !s->has_vowel)) {
        s->onset = o, s->onset_char = c;  // a silent ห leads: the syllable keeps the high class
        last_role = 1;
      } else if (s && s->onset_char == U'อ' && last_role == 1 && c == U'ย' && !s->has_vowel) {
        s->onset = Onset::Y, s->onset_char = c;  // อย่า, อยู่: mid class
        last_role = 1;
      } else if (s && last_role == 1 && s->cluster == Onset::None && in(U"กขคตปผพ", s->onset_char) && in(U"รลว", c) &&
                 s->fin == Final::None && (s->leading ? true : !s->has_vowel && follows(next))) {
        s->cluster = o;  // กร, ปล, คว ...: two consonants, one onset
      } else if (s && c == U'อ' && s->onset_char && s->fin == Final::None &&
                 (!s->has_vowel || s->vmark == 0x0E37 || (s->leading && s->vmark == 0x0E40))) {
        // อ as a vowel: -อ (aw), เ-อ (er), -ือ (uea)
        if (!s->has_vowel)
          set_vowel(*s, vowel::OO, true);
        else if (s->vmark == 0x0E40)
          set_vowel(*s, vowel::ER, true);
        else
          set_glide(*s, vowel::UE, vowel::ER, true);
        s->vmark = U'อ';
        last_role = 0;
      } else if (s && c == U'ว' && s->vmark == 0x0E31 && s->fin == Final::None) {
        set_glide(*s, vowel::U, vowel::ER, true);  // -ัว
        s->vmark = U'ว';
        last_role = 0;
      } else if (s && c == U'ว' && s->onset_char && !s->has_vowel && s->fin == Final::None && is_consonant(next)) {
        set_glide(*s, vowel::U, vowel::ER, true);  // -ว- between two consonants: "ua" (ด้วย, ป่วย)
        s->vmark = U'ว';
        last_role = 0;
      } else if (s && c == U'ย' && s->vmark == 0x0E35 && s->leading) {
        set_glide(*s, vowel::I, vowel::ER, true);  // เ-ีย
        s->vmark = U'ย';
        last_role = 0;
      } else if (s && s->onset_char && s->fin == Final::None && !s->live_vowel && !s->closed && !follows(next) &&
                 !in(U"ขหอฮฝผฉฌ", c) && !starts_next) {
        if (!s->has_vowel) set_vowel(*s, vowel::O, false);  // the unwritten o of a closed syllable
        s->fin = final_of(c);
        last_role = 2;
      } else {
        Syl y;
        y.onset = o, y.aspirated = asp, y.onset_char = c, y.cls = class_of(c);
        out.push_back(y);
        last_role = 1;
      }
    } else if (s && c >= 0x0E30 && c <= 0x0E39) {
      switch (c) {
        case 0x0E30:  // ะ
          if (s->leading)
            s->long_ = false;
          else
            set_vowel(*s, vowel::A, false);
          break;
        case 0x0E31:
          set_vowel(*s, vowel::A, false);
          break;      // ั
        case 0x0E32:  // า (เ-า glides a-o)
          if (s->leading && s->vmark == 0x0E40) {
            set_glide(*s, vowel::A, vowel::U, false);
            s->live_vowel = true;
          } else {
            set_vowel(*s, vowel::A, true);
          }
          break;
        case 0x0E33:  // ำ
          set_vowel(*s, vowel::A, false);
          s->fin = Final::M;
          break;
        case 0x0E34:  // ิ (เ-ิ says "er", as in เงิน)
          if (s->leading && s->vmark == 0x0E40)
            set_vowel(*s, vowel::ER, false);
          else
            set_vowel(*s, vowel::I, false);
          break;
        case 0x0E35:
          set_vowel(*s, vowel::I, true);
          break;
        case 0x0E36:
          set_vowel(*s, vowel::UE, false);
          break;
        case 0x0E37:
          set_vowel(*s, vowel::UE, true);
          break;
        case 0x0E38:
          set_vowel(*s, vowel::U, false);
          break;
        case 0x0E39:
          set_vowel(*s, vowel::U, true);
          break;
        default:
          break;
      }
      if (!(s->leading && (c == 0x0E30 || c == 0x0E32))) s->vmark = c;
      last_role = 0;
    } else if (s && c == 0x0E47) {  // ็ shortens; on a bare consonant it says "aw" (ก็)
      if (!s->has_vowel) set_vowel(*s, vowel::OO, false);
      s->long_ = false;
      last_role = 0;
    } else if (!out.empty() && c >= 0x0E48 && c <= 0x0E4B) {
      out.back().mark = static_cast<int>(c - 0x0E47);
      last_role = 0;
    } else if (!out.empty() && c == 0x0E4C) {  // ์ silences the consonant under it
      if (last_role == 2)
        out.back().fin = Final::None, out.back().closed = true;
      else if (last_role == 1 && !out.back().has_vowel)
        out.pop_back();
      last_role = 0;
    } else if (!out.empty() && c == 0x0E46) {  // ๆ says the word's last syllable again
      Syl copy = out.back();
      copy.pause_after = 0;
      out.back().pause_after = 0.05;
      out.push_back(copy);
    } else if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z')) {
      std::u32string w;
      while (i < cps.size() && ((cps[i] >= U'a' && cps[i] <= U'z') || (cps[i] >= U'A' && cps[i] <= U'Z')))
        w += cps[i++];
      --i;
      if (!out.empty()) pause(0.03);
      latin_word(w, out);
      pause(0.06);
    } else if (c >= U'0' && c <= U'9') {
      Syl y;
      y.latin = true;
      y.onset = (c & 1) ? Onset::S : Onset::N;
      set_vowel(y, (c % 3) ? vowel::I : vowel::A, true);
      out.push_back(y);
      pause(0.04);
    } else if (c == U' ') {
      pause(0.09);
    } else if (c == U',' || c == U';' || c == U':' || c == U'—' || c == U'-') {
      pause(0.15);
    } else if (c == U'…') {
      pause(0.32);
    } else if (c == U'.' || c == U'?' || c == U'!') {
      pause(0.2);
      if (c != U'.')
        for (auto it = out.rbegin(); it != out.rend(); ++it) {
          (c == U'?' ? it->question : it->exclaim) = true;
          if (it != out.rbegin() && it->pause_after > 0.1) break;
        }
    }
  }
  // Unfinished syllables get their unwritten vowel: an open one says "a".
  for (Syl& y : out)
    if (!y.has_vowel) set_vowel(y, vowel::A, false);
  return out;
}

// The written tone of a Thai syllable.
Tone tone_of(const Syl& s) {
  if (s.latin) return s.stressed ? Tone::Falling : Tone::Mid;
  const bool live = s.fin == Final::M || s.fin == Final::N || s.fin == Final::Ng || s.fin == Final::GlideI ||
                    s.fin == Final::GlideU || (s.fin == Final::None && (s.long_ || s.live_vowel));
  switch (s.mark) {
    case 1:
      return s.cls == Cls::Low ? Tone::Falling : Tone::Low;
    case 2:
      return s.cls == Cls::Low ? Tone::High : Tone::Falling;
    case 3:
      return Tone::High;
    case 4:
      return Tone::Rising;
    default:
      break;
  }
  if (s.cls == Cls::Mid) return live ? Tone::Mid : Tone::Low;
  if (s.cls == Cls::High) return live ? Tone::Rising : Tone::Low;
  return live ? Tone::Mid : (s.long_ ? Tone::Falling : Tone::High);
}

// Pitch contour of a tone: start, middle and end, times the speaking pitch.
void contour(Tone t, double& a, double& m, double& b) {
  switch (t) {
    case Tone::Mid:
      a = 1.0, m = 1.0, b = 0.97;
      break;
    case Tone::Low:
      a = 0.93, m = 0.86, b = 0.82;
      break;
    case Tone::Falling:
      a = 1.06, m = 1.26, b = 0.8;
      break;
    case Tone::High:
      a = 1.03, m = 1.06, b = 1.22;
      break;
    case Tone::Rising:
      a = 0.9, m = 0.8, b = 1.2;
      break;
  }
}

struct Speaker_ {
  VoiceShape shape;
  double speed;  // syllables faster than a plain reading
  double range;  // how far the tones swing
};

Formants onset_formants(Onset o, const Formants& v) {
  switch (o) {
    case Onset::M:
      return vowel::M;
    case Onset::N:
      return vowel::N;
    case Onset::Ng:
      return Formants{270, 1200, 2400};
    case Onset::Y:
      return vowel::I;
    case Onset::W:
      return vowel::U;
    case Onset::L:
      return Formants{360, 1150, 2650};
    case Onset::R:
      return Formants{430, 1300, 1900};
    default:
      return v;
  }
}

// The segments of one syllable.
void speak(const Syl& s, const Speaker_& sp, double base, double amp, bool phrase_end, std::vector<Seg>& segs) {
  const double k = 1 / sp.speed;
  const Formants v0 = s.from;
  auto silence = [&](double d) {
    Seg g;
    g.dur = d * k;
    g.amp0 = g.amp1 = 0;
    g.from = g.to = v0;
    segs.push_back(g);
  };
  auto burst = [&](double d, double lo, double hi, double lvl) {
    Seg g;
    g.dur = d * k;
    g.amp0 = g.amp1 = 0;
    g.from = g.to = v0;
    g.hiss = lvl, g.hiss_lo = lo, g.hiss_hi = hi, g.hiss_q = 1.4;
    segs.push_back(g);
  };
  auto breath = [&](double d, double lvl) {  // aspiration through the vowel's formants
    Seg g;
    g.dur = d * k;
    g.amp0 = g.amp1 = lvl;
    g.breath = 1;
    g.from = g.to = v0;
    segs.push_back(g);
  };
  auto hum = [&](Formants f, double d, double lvl, double p) {
    Seg g;
    g.dur = d * k;
    g.from = f, g.to = v0;
    g.amp0 = lvl * 0.6, g.amp1 = lvl;
    g.pitch0 = g.pitch_mid = g.pitch1 = p;
    segs.push_back(g);
  };
  double a = 1, m = 1, b = 1;
  contour(s.tone, a, m, b);
  a = 1 + (a - 1) * sp.range, m = 1 + (m - 1) * sp.range, b = 1 + (b - 1) * sp.range;
  if (s.exclaim) a *= 1.08, m *= 1.12, b *= 1.05;
  if (s.question && phrase_end) b *= 1.28, m *= 1.05;
  const double p0 = base * a;
  // Onset.
  switch (s.onset) {
    case Onset::Velar:
      silence(0.02), burst(0.014, 1500, 3000, 0.5);
      break;
    case Onset::Dental:
      silence(0.02), burst(0.01, 3500, 7000, 0.45);
      break;
    case Onset::Labial:
      silence(0.022), burst(0.008, 500, 1500, 0.55);
      break;
    case Onset::Affricate:
      silence(0.015), burst(0.06, 2500, 6000, 0.3);
      break;
    case Onset::S:
      burst(0.085, 4500, 10000, 0.3);
      break;
    case Onset::F:
      burst(0.06, 1500, 8000, 0.14);
      break;
    case Onset::H:
      breath(0.05, 0.4);
      break;
    case Onset::None:
      silence(0.006);
      break;
    default:
      hum(onset_formants(s.onset, v0), s.onset == Onset::R ? 0.03 : 0.05, 0.55 * amp, p0);
      break;
  }
  if (s.aspirated) breath(0.04, 0.35);
  if (s.cluster != Onset::None) hum(onset_formants(s.cluster, v0), 0.03, 0.6 * amp, p0);
  // Vowel under the tone; a final takes the contour's last fifth.
  double vd = (s.long_ ? 0.2 : 0.11) * (phrase_end ? 1.35 : 1.0);
  if (s.latin) vd = (s.long_ ? 0.17 : 0.12) * (s.stressed ? 1.15 : 1.0) * (phrase_end ? 1.3 : 1.0);
  const bool has_final = s.fin != Final::None;
  const double split = has_final ? 0.8 : 1.0;
  const double pe = bezier(a, m, b, split), pm = bezier(a, m, b, split * 0.5);
  Seg vs;
  vs.dur = vd * k;
  vs.from = v0, vs.to = s.to;
  vs.pitch0 = p0, vs.pitch_mid = base * (2 * pm - 0.5 * (a + pe)), vs.pitch1 = base * pe;
  vs.amp0 = amp, vs.amp1 = amp * (has_final ? 0.95 : (phrase_end ? 0.55 : 0.8));
  vs.breath = 0.05;
  segs.push_back(vs);
  const double pf = base * b;
  auto final_hum = [&](Formants f, double d, double lvl) {
    Seg g;
    g.dur = d * k;
    g.from = s.to, g.to = f;
    g.amp0 = amp * lvl, g.amp1 = amp * lvl * 0.5;
    g.pitch0 = base * pe, g.pitch_mid = base * (pe + b) / 2, g.pitch1 = pf;
    segs.push_back(g);
  };
  switch (s.fin) {
    case Final::M:
      final_hum(vowel::M, 0.075, 0.6);
      break;
    case Final::N:
      final_hum(vowel::N, 0.07, 0.6);
      break;
    case Final::Ng:
      final_hum(Formants{270, 1200, 2400}, 0.075, 0.6);
      break;
    case Final::GlideI:
      final_hum(vowel::I, 0.07, 0.85);
      break;
    case Final::GlideU:
      final_hum(vowel::U, 0.07, 0.85);
      break;
    case Final::Stop: {
      // An unreleased stop: the voice closes off quickly.
      Seg g;
      g.dur = 0.018 * k;
      g.from = s.to, g.to = Formants{300, s.to.f2, s.to.f3};
      g.amp0 = amp * 0.8, g.amp1 = 0;
      g.pitch0 = g.pitch_mid = g.pitch1 = base * pe;
      segs.push_back(g);
      silence(0.035);
      break;
    }
    case Final::None:
      break;
  }
  silence(0.018 + s.pause_after);
}


// Each woman's voice as offsets from the wife's: pitch, formants (the size
// of her voice), vibrato, creak, pace and how widely her tones swing.
struct CastVoice {
  const char* cast;
  double f0, formant, vibrato, rough, speed, range, breath;
};
constexpr CastVoice CAST_VOICES[] = {
    {"mint", 0.93, 0.97, 0.8, 0.0, 1.06, 0.95, 1.0},    // the office girl: level, crisp, quick
    {"fern", 0.87, 0.95, 0.9, 0.06, 1.1, 1.05, 1.5},    // sporty: lower, breathy, fast
    {"namwan", 1.14, 1.07, 1.3, 0.0, 1.0, 1.45, 1.0},   // sugar-sweet: high, small, sing-song
    {"fa", 1.06, 1.02, 0.7, 0.0, 0.9, 1.15, 0.8},       // traditional: soft, unhurried
    {"may", 0.79, 0.93, 1.1, 0.12, 0.98, 1.1, 1.8},     // the party girl: low and husky
};

}  // namespace

const std::vector<std::string>& voice_casts() {
  static const std::vector<std::string> casts = [] {
    std::vector<std::string> v;
    for (const CastVoice& c : CAST_VOICES) v.push_back(c.cast);
    return v;
  }();
  return casts;
}

Buf make_voice(const std::string& thai, const std::string& english, Speaker who, const std::string& id,
               double max_seconds, const std::string& cast) {
  Rng rng(seed_of(id));
  std::vector<Syl> sylls = syllables(thai);
  if (sylls.empty()) sylls = syllables(english);
  if (sylls.empty()) {
    Syl y;
    set_vowel(y, vowel::A, true);
    sylls.push_back(y);
  }
  // The English twin's punctuation colours the whole line.
  const bool en_question = english.find('?') != std::string::npos;
  const bool en_exclaim = english.find('!') != std::string::npos;
  if (en_question && !sylls.back().question) sylls.back().question = true;
  if (en_exclaim)
    for (Syl& y : sylls) y.exclaim = y.exclaim || (&y == &sylls.back() || y.pause_after > 0.15);
  for (Syl& y : sylls) y.tone = tone_of(y);

  Speaker_ sp;
  if (who == Speaker::Wife)
    sp = {{236, 1.18, 0.012, 5.8, 0.0}, 1.1, 1.25};
  else
    sp = {{112, 0.96, 0.01, 5.0, 0.18}, 0.93, 0.9};
  double breath = 1;
  for (const CastVoice& c : CAST_VOICES)
    if (who == Speaker::Wife && cast == c.cast) {
      sp.shape.f0 *= c.f0, sp.shape.formant *= c.formant, sp.shape.vibrato *= c.vibrato;
      sp.shape.rough += c.rough, sp.speed *= c.speed, sp.range *= c.range, breath = c.breath;
    }
  // Each line its own small mood: a touch higher or lower, quicker or slower.
  sp.shape.f0 *= 1 + rng.randf_range(-0.04, 0.04);
  sp.speed *= 1 + rng.randf_range(-0.05, 0.05);
  if (en_exclaim) sp.speed *= 1.06, sp.shape.f0 *= 1.05;

  std::vector<Seg> segs;
  {
    Seg lead;
    lead.dur = 0.03;
    lead.amp0 = lead.amp1 = 0;
    segs.push_back(lead);
  }
  size_t phrase_start = 0;
  for (size_t k = 0; k < sylls.size(); ++k) {
    const Syl& y = sylls[k];
    const bool phrase_end = y.pause_after >= 0.09 || k + 1 == sylls.size();
    // Declination: the pitch drifts down through a phrase and resets after.
    size_t phrase_len = 1;
    while (phrase_start + phrase_len < sylls.size() && sylls[phrase_start + phrase_len - 1].pause_after < 0.09)
      ++phrase_len;
    const double prog =
        phrase_len > 1 ? static_cast<double>(k - phrase_start) / static_cast<double>(phrase_len - 1) : 0;
    const double base = (1.04 - 0.1 * prog) * (y.exclaim ? 1.06 : 1.0);
    const double amp = (0.82 + 0.18 * rng.randf()) * (y.exclaim ? 1.15 : 1.0) * (phrase_end ? 1.0 : 0.95);
    speak(y, sp, base, amp, phrase_end, segs);
    if (phrase_end) phrase_start = k + 1;
  }
  for (Seg& g : segs) g.breath *= breath;
  // Fit the time the line is given: spoken faster, up to a cartoon's pace,
  // and what still runs over fades out before the end.
  const double room_tail = 0.15, render_tail = 0.03;
  double spoken = 0;
  for (const Seg& g : segs) spoken += g.dur;
  const double room = max_seconds - room_tail - render_tail;
  if (spoken > room) {
    const double k = std::max(room / spoken, 1 / MAX_SPEED_UP);
    for (Seg& g : segs) g.dur *= k;
  }
  Buf b = render_voice(segs, sp.shape, rng, 0.012);
  add_room(b, 0.05, 0.25, 0.5, room_tail);
  end_where_it_dies(b);
  const size_t most = static_cast<size_t>(samples(max_seconds));
  if (b.size() > most) {
    b.resize(most);
    const size_t fade = static_cast<size_t>(samples(0.18));
    for (size_t i = 0; i < fade; ++i) b[most - 1 - i] *= static_cast<float>(smooth01(static_cast<double>(i) / fade));
  }
  set_loudness(b, VOICE_LUFS, VOICE_PEAK_DB);
  edges(b, 0.004, 0.04);
  return b;
}

}  // namespace zt::sound
