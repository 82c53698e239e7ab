#pragma once
// Helpers for text tests: the game's fonts, an offscreen software renderer,
// and the check that every shown text can be drawn.
#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/text/TextEngine.hpp"

namespace zt::test {

// assets/fonts of the source tree.
std::filesystem::path game_font_dir();

// An offscreen canvas drawn by SDL's software renderer (no window needed).
class Canvas {
public:
  Canvas(int w, int h, SDL_Color background = {24, 28, 36, 255});
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Surface* surface() const { return surface_; }
  void clear();
  void draw(const platform::TextBlock& block, int x, int y);
  // Alpha-weighted count of pixels that differ from the background.
  int inked_pixels(SDL_Rect area) const;

private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Color bg_;
};

// Compares `actual` with the golden PNG at `golden` (rewritten instead when
// the tests run with --bless). Answers an empty string when they match.
std::string compare_golden(SDL_Surface* actual, const std::filesystem::path& golden);

// One line per character of `texts` that no face can draw:
// "U+XXXX in \"<text>\"". Empty when everything can be drawn. Feed it any
// table of shown texts.
std::vector<std::string> undrawable_report(platform::TextEngine& engine, const std::vector<std::string>& texts);

}  // namespace zt::test
