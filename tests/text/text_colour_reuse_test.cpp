// A text drawn again in another colour shows that colour, though its
// layout is reused from the first drawing.
#include <gtest/gtest.h>

#include "platform/text/TextEngine.hpp"
#include "text/TextTestSupport.hpp"

namespace zt::platform {
namespace {

// The colour under the middle of a big "I" drawn in `color`.
SDL_Color stem_colour(TextEngine& engine, test::Canvas& canvas, const std::vector<TextSpan>* rich, Rgba color) {
  canvas.clear();
  TextStyle s;
  s.size = 64;
  s.bold = true;
  s.color = color;
  const TextBlock b = rich ? engine.render_rich(canvas.renderer(), *rich, s, 0, HAlign::Left)
                           : engine.render(canvas.renderer(), "I", s, 0, HAlign::Left);
  canvas.draw(b, 0, 0);
  SDL_Surface* surf = canvas.surface();
  // The brightest pixel across the stem.
  const int y = b.size.h / 2;
  SDL_Color best{};
  for (int x = 0; x < b.size.w && x < surf->w; ++x) {
    const uint8_t* p = static_cast<uint8_t*>(surf->pixels) + y * surf->pitch + x * 4;
    if (p[0] + p[1] + p[2] > best.r + best.g + best.b) best = {p[0], p[1], p[2], 255};
  }
  return best;
}

TEST(TextColourReuse, TheSameTextInANewColourIsPaintedInThatColour) {
  TextEngine engine{test::game_font_dir()};
  test::Canvas canvas(80, 100, {0, 0, 0, 255});
  const Rgba yellow{255, 230, 115, 255}, red{255, 0, 0, 255};
  SDL_Color c = stem_colour(engine, canvas, nullptr, yellow);
  EXPECT_GT(c.g, 200);
  c = stem_colour(engine, canvas, nullptr, red);
  EXPECT_GT(c.r, 200);
  EXPECT_LT(c.g, 60) << "the plain text keeps the colour it was first laid out in";
  // Rich text: a span without its own colour takes the style's; one with
  // its own keeps it.
  const std::vector<TextSpan> plain_span = {TextSpan{"I", false, false, std::nullopt}};
  EXPECT_GT(stem_colour(engine, canvas, &plain_span, yellow).g, 200);
  c = stem_colour(engine, canvas, &plain_span, red);
  EXPECT_LT(c.g, 60) << "the rich span keeps the colour it was first laid out in";
  const std::vector<TextSpan> blue_span = {TextSpan{"I", false, false, Rgba{0, 0, 255, 255}}};
  c = stem_colour(engine, canvas, &blue_span, red);
  EXPECT_GT(c.b, 200);
  EXPECT_LT(c.r, 60);
}

}  // namespace
}  // namespace zt::platform
