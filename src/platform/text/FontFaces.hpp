#pragma once
// The font files behind the text engine: which faces loaded, the SDL_ttf
// fonts opened per (face, size, outline), which faces hold a code point, and
// rendering one shaped run with its baseline.
#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>

#include "platform/text/TextEngine.hpp"

namespace zt {
class Log;
}

namespace zt::platform::text {

// The faces a style draws from, in order of preference, each one loaded.
struct FaceChain {
  std::array<FontFace, 8> faces{};
  int count = 0;
};

// One run drawn: the fill, the outline (or null) and where the baseline
// lies in the fill. The outline surface is the fill grown by the outline
// width on every side.
struct RunImage {
  SDL_Surface* fill = nullptr;
  SDL_Surface* outline = nullptr;
  int baseline = 0;
  bool colored = false;  // colour emoji: the glyphs bring their own colours
  void release();
};

class FontFaces {
public:
  FontFaces(std::filesystem::path dir, zt::Log* log);
  ~FontFaces();
  FontFaces(const FontFaces&) = delete;
  FontFaces& operator=(const FontFaces&) = delete;

  const std::filesystem::path& dir() const { return dir_; }
  bool loaded(FontFace f) const { return probe_[index(f)] != nullptr; }
  // Opens again every face that failed; true when one now loads.
  bool retry_missing();

  FaceChain chain(bool bold, bool italic, bool mono) const;
  // Bit (1 << face) set for every loaded face that holds `cp`.
  uint32_t coverage(char32_t cp) const;

  struct Metrics {
    int ascent = 0;  // baseline below the top of a run's box
    int height = 0;  // the box
  };
  Metrics metrics(FontFace f, int size);
  // Width of the run shaped whole.
  int width(FontFace f, int size, const std::string& text);
  // The run drawn whole; colours of the fill and the outline.
  RunImage render(FontFace f, int size, int outline, const std::string& text, SDL_Color fill,
                  SDL_Color outline_color);

  static int index(FontFace f) { return static_cast<int>(f); }

private:
  bool open_probe(FontFace f, bool warn);
  TTF_Font* font(FontFace f, int size, int outline);
  double emoji_scale(int size);
  int baseline_of(FontFace f, int size, TTF_Font* font, const std::string& text, SDL_Surface* fill);
  int underline_row(SDL_Surface* marked, SDL_Surface* plain) const;

  std::filesystem::path dir_;
  zt::Log* log_;
  std::array<TTF_Font*, kFontFaceCount> probe_{};
  std::unordered_map<uint64_t, TTF_Font*> fonts_;
  std::unordered_map<uint64_t, int> ref_underline_;
  std::unordered_map<uint64_t, Metrics> metrics_;
  mutable std::unordered_map<char32_t, uint32_t> coverage_;
};

}  // namespace zt::platform::text
