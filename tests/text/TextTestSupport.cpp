/*
 * Gives text tests a surface in memory to draw on and ways to judge the result. A Canvas ties a
 * software renderer to its own surface, so a drawn block can be read back as plain pixels, either
 * by counting ink or by comparing the surface with a stored PNG. Drawability is checked apart from
 * that, by asking the text engine about characters without drawing.
 */
#include "text/TextTestSupport.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/Format.hpp"
#include "support/TestServices.hpp"

namespace zt::test {

std::filesystem::path game_font_dir() { return source_dir() / "assets" / "fonts"; }

Canvas::Canvas(int w, int h, SDL_Color background) : bg_(background) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  clear();
}

Canvas::~Canvas() {
  // The renderer draws into the surface, so it has to go first.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void Canvas::clear() {
  SDL_SetRenderDrawColor(renderer_, bg_.r, bg_.g, bg_.b, bg_.a);
  SDL_RenderClear(renderer_);
}

void Canvas::draw(const platform::TextBlock& block, int x, int y) {
  if (!block.texture) return;
  SDL_Rect dst{x, y, block.size.w, block.size.h};
  SDL_RenderCopy(renderer_, block.texture, nullptr, &dst);
  // SDL may hold the copy in a batch; the flush puts it in the surface before a test reads the
  // pixels directly.
  SDL_RenderFlush(renderer_);
}

int Canvas::inked_pixels(SDL_Rect area) const {
  int n = 0;
  const auto* px = static_cast<const uint8_t*>(surface_->pixels);
  for (int y = std::max(0, area.y); y < std::min(surface_->h, area.y + area.h); ++y)
    for (int x = std::max(0, area.x); x < std::min(surface_->w, area.x + area.w); ++x) {
      const uint8_t* p = px + y * surface_->pitch + x * 4;
      // Alpha is left out. On the default background 24, 28, 36 a pixel of 40, 44, 52 adds up to
      // 48 and is not counted; 41, 44, 52 gives 49 and is.
      if (std::abs(p[0] - bg_.r) + std::abs(p[1] - bg_.g) + std::abs(p[2] - bg_.b) > 48) ++n;
    }
  return n;
}

std::string compare_golden(SDL_Surface* actual, const std::filesystem::path& golden) {
  if (!actual) return "no picture";
  SDL_Surface* a = SDL_ConvertSurfaceFormat(actual, SDL_PIXELFORMAT_RGBA32, 0);
  if (bless_mode() || !std::filesystem::exists(golden)) {
    std::filesystem::create_directories(golden.parent_path());
    IMG_SavePNG(a, golden.string().c_str());
    SDL_FreeSurface(a);
    // Blessing passes, but a golden created because it was missing fails the test, so the new
    // picture gets looked at.
    return bless_mode() ? "" : "golden image was missing; written to " + golden.string() + " (look at it, then rerun)";
  }
  SDL_Surface* loaded = IMG_Load(golden.string().c_str());
  if (!loaded) {
    SDL_FreeSurface(a);
    return "cannot read " + golden.string();
  }
  SDL_Surface* g = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  std::string verdict;
  if (g->w != a->w || g->h != a->h) {
    verdict = strf("size %dx%d, golden %dx%d", a->w, a->h, g->w, g->h);
  } else {
    // Faint differences in anti-aliasing are fine; a moved mark or a missing
    // glyph changes far more than a handful of pixels.
    int off = 0, worst = 0;
    for (int y = 0; y < a->h; ++y)
      for (int x = 0; x < a->w; ++x) {
        const uint8_t* p = static_cast<const uint8_t*>(a->pixels) + y * a->pitch + x * 4;
        const uint8_t* q = static_cast<const uint8_t*>(g->pixels) + y * g->pitch + x * 4;
        int d = 0;
        for (int c = 0; c < 4; ++c) d = std::max(d, std::abs(p[c] - q[c]));
        worst = std::max(worst, d);
        if (d > 40) ++off;
      }
    // 16 pixels off still pass; a 17th fails and saves the drawn picture beside the golden,
    // thai_marks.actual.png for thai_marks.png.
    if (off > 16) {
      const std::filesystem::path seen = golden.parent_path() / (golden.stem().string() + ".actual.png");
      IMG_SavePNG(a, seen.string().c_str());
      verdict = strf("%d pixels differ (worst %d); see %s", off, worst, seen.string().c_str());
    }
  }
  SDL_FreeSurface(g);
  SDL_FreeSurface(a);
  return verdict;
}

std::vector<std::string> undrawable_report(platform::TextEngine& engine, const std::vector<std::string>& texts) {
  std::vector<std::string> out;
  for (const std::string& t : texts)
    for (char32_t c : engine.undrawable(t)) out.push_back(strf("U+%04X in \"%s\"", static_cast<unsigned>(c), t.c_str()));
  return out;
}

}  // namespace zt::test
