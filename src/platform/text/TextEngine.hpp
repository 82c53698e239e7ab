#pragma once
// Text for the whole game: composite fonts per weight (Noto Sans, then Noto
// Sans Thai, then the symbol and emoji faces), strings split into runs by the
// face that holds each cluster, each run shaped whole by SDL_ttf/HarfBuzz,
// runs on one baseline, Thai wrapped at libthai word boundaries, and every
// rendered block cached as a texture keyed by its text and style.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

class TextEngine {
public:
  // Loads the faces from `font_dir` (assets/fonts). Missing files are
  // reported as warnings; text then draws with what is there.
  explicit TextEngine(std::filesystem::path font_dir);
  ~TextEngine();
  TextEngine(const TextEngine&) = delete;
  TextEngine& operator=(const TextEngine&) = delete;

  bool has_latin() const;
  bool has_thai() const;

  // Lines after wrapping at max_width px (max_width <= 0: only at "\n").
  std::vector<std::string> wrap(std::string_view text, const TextStyle& style, int max_width);
  // Size of the wrapped block.
  TextSize measure(std::string_view text, const TextStyle& style, int max_width);
  TextSize measure_rich(const std::vector<TextSpan>& spans, const TextStyle& style, int max_width);
  int line_height(const TextStyle& style);

  // The block as a texture (cached: the same text and style are shaped once).
  TextBlock render(SDL_Renderer* renderer, std::string_view text, const TextStyle& style, int max_width,
                   HAlign align);
  TextBlock render_rich(SDL_Renderer* renderer, const std::vector<TextSpan>& spans, const TextStyle& style,
                        int max_width, HAlign align);

  // Whether some face can draw this code point (no missing-glyph box).
  bool can_draw(char32_t cp) const;
  // The code points of `text` that no face can draw.
  std::vector<char32_t> undrawable(std::string_view text) const;

  // Drops every cached texture (call before destroying the renderer).
  void clear_cache();

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace zt::platform
