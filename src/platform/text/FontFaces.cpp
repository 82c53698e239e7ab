/*
 * Opens the font files and turns runs of text into surfaces with a known baseline. One probe font
 * per face records whether the face loaded and which code points it holds; chain() and coverage()
 * work from these probes. Measuring and drawing go through font(), which opens a font for each
 * face, size and outline on first use and keeps it until destruction. Emoji are the exception:
 * they are drawn from their probe and scaled to the height of the text line.
 */
#include "platform/text/FontFaces.hpp"

#include <algorithm>
#include <cmath>

#include "core/Log.hpp"
#include "platform/text/Raster.hpp"

namespace zt::platform {

const char* font_file(FontFace face) {
  switch (face) {
    case FontFace::LatinRegular: return "NotoSans-Regular.ttf";
    case FontFace::LatinBold: return "NotoSans-Bold.ttf";
    case FontFace::LatinItalic: return "NotoSans-Italic.ttf";
    case FontFace::LatinBoldItalic: return "NotoSans-BoldItalic.ttf";
    case FontFace::Mono: return "NotoSansMono-Regular.ttf";
    case FontFace::ThaiRegular: return "NotoSansThai-Regular.ttf";
    case FontFace::ThaiBold: return "NotoSansThai-Bold.ttf";
    case FontFace::Symbols: return "NotoSansSymbols-Regular.ttf";
    case FontFace::SymbolsBold: return "NotoSansSymbols-Bold.ttf";
    case FontFace::Symbols2: return "NotoSansSymbols2-Regular.ttf";
    case FontFace::Emoji: return "NotoColorEmoji.ttf";
  }
  return "";
}

}  // namespace zt::platform

namespace zt::platform::text {

namespace {
constexpr int kProbeSize = 16;
constexpr int kMaxSize = 512;

// Which loaded face stands in for a missing one: the same script first in
// the nearest weight and slant.
const std::array<FontFace, 4>& stand_ins(FontFace f) {
  using F = FontFace;
  // Rows are looked up by the numeric value of the face, so their order must match the enum. Each
  // row starts with the face itself, and rows with fewer than four candidates repeat one.
  static const std::array<std::array<FontFace, 4>, kFontFaceCount> table = {{
      {F::LatinRegular, F::LatinBold, F::LatinItalic, F::LatinBoldItalic},
      {F::LatinBold, F::LatinRegular, F::LatinBoldItalic, F::LatinItalic},
      {F::LatinItalic, F::LatinRegular, F::LatinBoldItalic, F::LatinBold},
      {F::LatinBoldItalic, F::LatinBold, F::LatinItalic, F::LatinRegular},
      {F::Mono, F::LatinRegular, F::LatinBold, F::Mono},
      {F::ThaiRegular, F::ThaiBold, F::ThaiRegular, F::ThaiRegular},
      {F::ThaiBold, F::ThaiRegular, F::ThaiBold, F::ThaiBold},
      {F::Symbols, F::SymbolsBold, F::Symbols, F::Symbols},
      {F::SymbolsBold, F::Symbols, F::SymbolsBold, F::SymbolsBold},
      {F::Symbols2, F::Symbols2, F::Symbols2, F::Symbols2},
      {F::Emoji, F::Emoji, F::Emoji, F::Emoji},
  }};
  return table[static_cast<std::size_t>(f)];
}

// Packs the outline into the low 20 bits, the size into the next 20 and the face above them.
// Values up to kMaxSize fit their fields, so neighbouring fields do not mix.
uint64_t font_key(FontFace f, int size, int outline) {
  return (static_cast<uint64_t>(f) << 40) | (static_cast<uint64_t>(size) << 20) | static_cast<uint64_t>(outline);
}

// The pitch counts bytes, so the row is found before the cast to 32-bit pixels. The alpha is the
// top byte in the ARGB surfaces that SDL_ttf's blended rendering returns.
inline uint8_t alpha_at(SDL_Surface* s, int x, int y) {
  return static_cast<uint8_t>(
      reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x] >> 24);
}
}  // namespace

// There is no destructor that does this, so whoever holds the image must call it. Copies share the
// same surfaces, so just one of them may be released.
void RunImage::release() {
  if (fill) SDL_FreeSurface(fill);
  if (outline) SDL_FreeSurface(outline);
  fill = outline = nullptr;
}

FontFaces::FontFaces(std::filesystem::path dir, zt::Log* log) : dir_(std::move(dir)), log_(log) {
  TTF_Init();
  for (int i = 0; i < kFontFaceCount; ++i) open_probe(static_cast<FontFace>(i), true);
}

FontFaces::~FontFaces() {
  // Emoji fonts handed out by font() live in probe_ and are not entered in fonts_, so no font is
  // closed twice. All must be closed before TTF_Quit().
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  for (TTF_Font* f : probe_)
    if (f) TTF_CloseFont(f);
  TTF_Quit();
}

bool FontFaces::open_probe(FontFace f, bool warn) {
  const std::string path = (dir_ / font_file(f)).string();
  TTF_Font* font = TTF_OpenFont(path.c_str(), f == FontFace::Emoji ? 0 : kProbeSize);
  if (!font) {
    if (!warn) return false;
    const std::string msg = "TextEngine: missing font face " + path;
    if (log_) log_->warn(msg);
    else SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s", msg.c_str());
    return false;
  }
  probe_[index(f)] = font;
  return true;
}

bool FontFaces::retry_missing() {
  bool changed = false;
  for (int i = 0; i < kFontFaceCount; ++i)
    if (!probe_[i] && open_probe(static_cast<FontFace>(i), false)) changed = true;
  // Fonts already opened stay valid; only which face holds what changes.
  if (changed) coverage_.clear();
  return changed;
}

FaceChain FontFaces::chain(bool bold, bool italic, bool mono) const {
  using F = FontFace;
  FaceChain c;
  auto add = [&](FontFace want) {
    for (FontFace f : stand_ins(want)) {
      if (!loaded(f)) continue;
      for (int i = 0; i < c.count; ++i)
        if (c.faces[static_cast<std::size_t>(i)] == f) return;
      c.faces[static_cast<std::size_t>(c.count++)] = f;
      return;
    }
  };
  const F latin = bold ? (italic ? F::LatinBoldItalic : F::LatinBold) : (italic ? F::LatinItalic : F::LatinRegular);
  if (mono) add(F::Mono);
  add(latin);
  add(bold ? F::ThaiBold : F::ThaiRegular);
  add(bold ? F::SymbolsBold : F::Symbols);
  add(F::Symbols2);
  // Noto Sans lacks a few maths signs (≥, −) that the mono face has.
  if (!mono) add(F::Mono);
  add(F::Emoji);
  return c;
}

uint32_t FontFaces::coverage(char32_t cp) const {
  auto it = coverage_.find(cp);
  if (it != coverage_.end()) return it->second;
  uint32_t mask = 0;
  for (int i = 0; i < kFontFaceCount; ++i)
    if (probe_[i] && TTF_GlyphIsProvided32(probe_[i], cp)) mask |= 1u << i;
  // A mask of 0 is kept too, so a code point that no face holds is looked up just once until the
  // cache is cleared.
  coverage_.emplace(cp, mask);
  return mask;
}

// The returned font stays owned by this object. A failed open is not remembered, so the next call
// tries the file again.
TTF_Font* FontFaces::font(FontFace f, int size, int outline) {
  if (!loaded(f)) return nullptr;
  if (f == FontFace::Emoji) return probe_[index(f)];  // one fixed strike, scaled when drawn
  size = std::clamp(size, 1, kMaxSize);
  outline = std::clamp(outline, 0, kMaxSize);
  const uint64_t key = font_key(f, size, outline);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const std::string path = (dir_ / font_file(f)).string();
  TTF_Font* font = TTF_OpenFont(path.c_str(), size);
  if (!font) return nullptr;
  if (f == FontFace::ThaiRegular || f == FontFace::ThaiBold) TTF_SetFontScriptName(font, "Thai");
  // The outline is a setting of the font object itself, which is why it is part of the key: the
  // plain font of the same size stays untouched.
  if (outline > 0) TTF_SetFontOutline(font, outline);
  fonts_.emplace(key, font);
  return font;
}

// Needs the emoji face to be loaded; callers make sure by getting a font from font() first. With a
// text line of 32 pixels and a strike 128 high the scale is 0.25.
double FontFaces::emoji_scale(int size) {
  // An emoji stands as tall as the Latin face's line.
  int target = 0;
  for (FontFace f : {FontFace::LatinRegular, FontFace::LatinBold, FontFace::ThaiRegular, FontFace::ThaiBold})
    if (TTF_Font* t = font(f, size, 0)) {
      target = TTF_FontHeight(t);
      break;
    }
  // Without any of these text faces the line height is estimated: size 24 gives 32.
  if (target <= 0) target = std::max(1, size * 4 / 3);
  const int strike = std::max(1, TTF_FontHeight(probe_[index(FontFace::Emoji)]));
  return static_cast<double>(target) / strike;
}

FontFaces::Metrics FontFaces::metrics(FontFace f, int size) {
  TTF_Font* t = font(f, size, 0);
  if (!t) return {};
  if (f == FontFace::Emoji) {
    const double s = emoji_scale(size);
    return {static_cast<int>(std::lround(TTF_FontAscent(t) * s)), static_cast<int>(std::lround(TTF_FontHeight(t) * s))};
  }
  const uint64_t key = font_key(f, std::clamp(size, 1, kMaxSize), 0);
  if (auto it = metrics_.find(key); it != metrics_.end()) return it->second;
  Metrics m{TTF_FontAscent(t), TTF_FontHeight(t)};
  if (f == FontFace::ThaiRegular || f == FontFace::ThaiBold) {
    // At small sizes a tall consonant with an upper vowel and a tone mark
    // rises a pixel past the font's ascent (and the deepest lower vowels
    // past its descent): grow the box so such stacks are never cut off.
    const std::string tallest = "\u0E1B\u0E31\u0E48\u0E1D\u0E34\u0E4C\u0E1F\u0E35\u0E4B\u0E2C\u0E37\u0E49"
                                "\u0E0E\u0E39\u0E0F\u0E38\u0E0D\u0E10";
    if (SDL_Surface* probe = TTF_RenderUTF8_Blended(t, tallest.c_str(), SDL_Color{255, 255, 255, 255})) {
      // For an ascent of 17, a height of 22 and a probe drawing 25 high whose baseline lies at 19,
      // above is 2. The ascent becomes 19 and the height the larger of 24 and 25.
      const int above = baseline_of(f, size, t, tallest, probe) - m.ascent;
      m.ascent += above;
      m.height = std::max(m.height + above, probe->h);
      SDL_FreeSurface(probe);
    }
  }
  metrics_.emplace(key, m);
  return m;
}

int FontFaces::width(FontFace f, int size, const std::string& text) {
  TTF_Font* t = font(f, size, 0);
  if (!t || text.empty()) return 0;
  int w = 0, h = 0;
  if (TTF_SizeUTF8(t, text.c_str(), &w, &h) != 0) return 0;
  // The emoji font measures at its fixed strike, so a width of 136 at scale 0.25 becomes 34.
  if (f == FontFace::Emoji) return static_cast<int>(std::lround(w * emoji_scale(size)));
  return w;
}

int FontFaces::underline_row(SDL_Surface* marked, SDL_Surface* plain) const {
  // The underline is the first row that the underlined drawing covers
  // fully across most of its width where the plain one does not.
  for (int y = 0; y < marked->h; ++y) {
    int hits = 0;
    for (int x = 0; x < marked->w; ++x) {
      const int p = (plain && y < plain->h && x < plain->w) ? alpha_at(plain, x, y) : 0;
      // Pixels that are solid in both drawings belong to the glyphs and do not count as underline.
      if (alpha_at(marked, x, y) == 255 && p < 255) ++hits;
    }
    // More than half the row must count: in a drawing 10 pixels wide, 6 hits are enough and 5 are
    // not.
    if (hits * 2 > marked->w) return y;
  }
  return -1;
}

int FontFaces::baseline_of(FontFace f, int size, TTF_Font* font, const std::string& text, SDL_Surface* fill) {
  const int ascent = TTF_FontAscent(font);
  const int extra = fill->h - TTF_FontHeight(font);
  if (extra <= 0) return ascent;
  // Marks stacked above the ascent (or tails below the descent) grow the
  // drawing, and SDL_ttf does not say on which side. An underline sits at
  // a fixed depth under the baseline, so drawing the run once underlined
  // shows where the baseline went.
  const SDL_Color white{255, 255, 255, 255};
  const uint64_t key = font_key(f, size, 0);
  auto ref = ref_underline_.find(key);
  if (ref == ref_underline_.end()) {
    // The font is cached and shared, so the style goes back to normal right after each underlined
    // drawing; otherwise later runs would be underlined as well.
    TTF_SetFontStyle(font, TTF_STYLE_UNDERLINE);
    SDL_Surface* u = TTF_RenderUTF8_Blended(font, "  ", white);
    TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
    // Two spaces give an underline with no glyphs in the way. Its row serves as reference only if
    // the drawing has the font's normal height. A failure is stored as -1, so it is not tried
    // again for this key.
    const int r = u && u->h == TTF_FontHeight(font) ? underline_row(u, nullptr) : -1;
    if (u) SDL_FreeSurface(u);
    ref = ref_underline_.emplace(key, r).first;
  }
  int shift = extra;  // without an answer, assume marks above (the usual case in Thai)
  if (ref->second >= 0) {
    TTF_SetFontStyle(font, TTF_STYLE_UNDERLINE);
    SDL_Surface* u = TTF_RenderUTF8_Blended(font, text.c_str(), white);
    TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
    if (u) {
      const int r = underline_row(u, fill);
      // The underline moves down by as many rows as were added on top. With the reference at row
      // 19, this run's underline at 22 and 4 extra rows, the shift is 3 and the last row lies
      // below. Rows can be compared only when both drawings have the same height.
      if (r >= 0 && u->h == fill->h) shift = std::clamp(r - ref->second, 0, extra);
      SDL_FreeSurface(u);
    }
  }
  return ascent + shift;
}

// The caller owns the surfaces in the result and must release them. A missing face, empty text or
// failed drawing leaves fill null, and outline can be null even when one was asked for.
RunImage FontFaces::render(FontFace f, int size, int outline, const std::string& text, SDL_Color fill,
                           SDL_Color outline_color) {
  RunImage img;
  TTF_Font* t = font(f, size, 0);
  if (!t || text.empty()) return img;
  if (f == FontFace::Emoji) {
    // Emoji ignore both colours and the outline: they are drawn in white at the strike size, then
    // scaled. The baseline shrinks by the same factor, so an ascent of 120 at scale 0.25 gives 30.
    SDL_Surface* raw = TTF_RenderUTF8_Blended(t, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!raw) return img;
    const double s = emoji_scale(size);
    const int w = std::max(1, static_cast<int>(std::lround(raw->w * s)));
    const int h = std::max(1, static_cast<int>(std::lround(raw->h * s)));
    img.fill = scale_area(raw, w, h);
    img.baseline = static_cast<int>(std::lround(TTF_FontAscent(t) * s));
    img.colored = true;
    SDL_FreeSurface(raw);
    return img;
  }
  img.fill = TTF_RenderUTF8_Blended(t, text.c_str(), fill);
  if (!img.fill) return img;
  img.baseline = baseline_of(f, size, t, text, img.fill);
  if (outline > 0)
    if (TTF_Font* o = font(f, size, outline)) img.outline = TTF_RenderUTF8_Blended(o, text.c_str(), outline_color);
  return img;
}

}  // namespace zt::platform::text
