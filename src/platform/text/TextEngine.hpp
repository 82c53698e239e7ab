#pragma once
// Text for the whole game: composite fonts per weight (Noto Sans, then Noto
// Sans Thai, then the symbol and emoji faces), strings split into runs by the
// face that holds each cluster, each run shaped whole by SDL_ttf/HarfBuzz,
// runs on one baseline, Thai wrapped at libthai word boundaries, and every
// rendered block cached as a texture keyed by its text and style.
//
// Layout rules worth knowing when sizing controls:
// - A block is as wide as its widest line and `line_count * line_height`
//   high; an outline adds its width on every side. The empty text is one
//   empty line (width 0, one line high) and renders no texture.
// - Lines break at spaces, at U+200B, at Thai word boundaries and at "\n";
//   a word wider than the whole width breaks between grapheme clusters.
//   Spaces at a break hang past the line end and are not counted.
// - With an outline, lines wrap so the outlined block fits max_width.
// - Colour emoji take the line height of the Latin face; their colours are
//   their own (only the style's opacity applies).
// - In rich text, bold and italic add to the style's own; a span without a
//   colour takes the style's. A span with a link target is underlined;
//   span_at() tells which span a point of the drawn block lies on.
// - Blocks are laid out in UI pixels and may be drawn at a higher pixel
//   density (a high-DPI output): the same lines, shaped again at the larger
//   size, so text is as crisp as the borders around it. The block's size
//   stays in UI pixels; its texture is `density` times larger.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zt {
class Log;
}

namespace zt::platform {

struct Rgba {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const Rgba&) const = default;
};

enum class HAlign { Left, Center, Right };

struct TextStyle {
  int size = 18;            // pixel size
  bool bold = false;
  bool italic = false;
  bool mono = false;
  Rgba color{};
  int outline = 0;          // outline width in px (0 = none)
  Rgba outline_color{0, 0, 0, 255};
  bool operator==(const TextStyle&) const = default;
};

// One run of rich text: plain text with its own look. Rich text is always
// built from runs, never parsed from markup.
struct TextSpan {
  std::string text;
  bool bold = false;
  bool italic = false;
  std::optional<Rgba> color;  // default: the style's colour
  std::string link;           // a link's target (empty: not a link)
};

struct TextSize {
  int w = 0;
  int h = 0;
};

// A laid-out block, ready to draw: one texture holding every line.
struct TextBlock {
  SDL_Texture* texture = nullptr;  // owned by the engine's cache
  TextSize size;
  int line_count = 0;
};

// The font files the engine knows, all under the font folder.
enum class FontFace {
  LatinRegular,
  LatinBold,
  LatinItalic,
  LatinBoldItalic,
  Mono,
  ThaiRegular,
  ThaiBold,
  Symbols,
  SymbolsBold,
  Symbols2,
  Emoji,
};
inline constexpr int kFontFaceCount = 11;
// File name of a face ("NotoSans-Regular.ttf", ...).
const char* font_file(FontFace face);

class TextEngine {
public:
  // Loads the faces from `font_dir` (assets/fonts). Missing files are
  // reported as warnings (to `log` when given, else to SDL's log); text
  // then draws with what is there: a missing bold or italic face is stood
  // in for by the regular one of its script, a missing mono face by Noto Sans.
  explicit TextEngine(std::filesystem::path font_dir, zt::Log* log = nullptr);
  ~TextEngine();
  TextEngine(const TextEngine&) = delete;
  TextEngine& operator=(const TextEngine&) = delete;

  bool has_latin() const;
  bool has_thai() const;
  // Whether the file of this face was loaded.
  bool has_face(FontFace face) const;
  const std::filesystem::path& font_dir() const;
  // Tries again every face that failed to load; drops every cache when one
  // now loads. Answers whether anything changed.
  bool retry_missing_faces();

  // Lines after wrapping at max_width px (max_width <= 0: only at "\n").
  std::vector<std::string> wrap(std::string_view text, const TextStyle& style, int max_width);
  // Size of the wrapped block.
  TextSize measure(std::string_view text, const TextStyle& style, int max_width);
  TextSize measure_rich(const std::vector<TextSpan>& spans, const TextStyle& style, int max_width);
  int line_height(const TextStyle& style);
  // The narrowest width the text wraps to without cutting inside a word
  // (a Thai word included): its widest unbreakable piece.
  int widest_word(std::string_view text, const TextStyle& style);
  // The text with each line ("\n" apart) that is wider than max_width cut
  // after a whole grapheme cluster and closed with "…", as wide as fits.
  // Lines that fit are left alone.
  std::string ellipsize(std::string_view text, const TextStyle& style, int max_width);
  // The index in `spans` of the span drawn at (x, y) of the block rendered
  // with the same arguments (UI pixels from its top left), or -1.
  int span_at(const std::vector<TextSpan>& spans, const TextStyle& style, int max_width, HAlign align, float x,
              float y);

  // The block as a texture (cached: the same text and style are shaped once).
  // The texture stays valid until clear_cache(), or until the cache grows
  // past its budget and drops the blocks asked for least recently: render
  // again each frame rather than keeping the pointer.
  // `density`: output pixels per UI pixel (the canvas's pixel scale).
  TextBlock render(SDL_Renderer* renderer, std::string_view text, const TextStyle& style, int max_width,
                   HAlign align, float density = 1.f);
  TextBlock render_rich(SDL_Renderer* renderer, const std::vector<TextSpan>& spans, const TextStyle& style,
                        int max_width, HAlign align, float density = 1.f);

  // Whether some face can draw this code point (no missing-glyph box).
  bool can_draw(char32_t cp) const;
  // The code points of `text` that no face can draw.
  std::vector<char32_t> undrawable(std::string_view text) const;

  // Drops every cached texture (call before destroying the renderer).
  void clear_cache();

  // How much work the caches saved, for tests and the benchmark.
  struct CacheStats {
    std::size_t layouts_built = 0;   // texts shaped and wrapped
    std::size_t blocks_rendered = 0; // textures drawn
    std::size_t layouts_cached = 0;
    std::size_t blocks_cached = 0;
  };
  CacheStats cache_stats() const;

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace zt::platform
