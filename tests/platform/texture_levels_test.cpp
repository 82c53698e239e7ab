#include <gtest/gtest.h>

#include <SDL_image.h>

#include "platform/RenderHarness.hpp"
#include "support/TestServices.hpp"

using namespace zt;

// A big picture drawn small comes from its nearest halved copy that is still
// at least as large as the target.
TEST(TextureLevels, PicksTheSmallestCopyStillLargeEnough) {
  test::TestServices t;
  test::RenderHarness h(320, 240);
  ASSERT_TRUE(h.ok());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 256, 128, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40, 40, 255));
  auto file = (t.dir() / "big.png").string();
  ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
  SDL_FreeSurface(s);

  const platform::Texture* tex = h.textures->load(file);
  ASSERT_NE(tex, nullptr);
  ASSERT_EQ(tex->halvings, 2);  // 128x64 and 64x32; 32x16 is too small to keep
  struct Case { float w, h, scale; int level; } cases[] = {
      {256, 128, 1.f, 0}, {300, 150, 1.f, 0}, {129, 64, 1.f, 0}, {128, 64, 0.5f, 1},
      {100, 50, 0.5f, 1}, {64, 32, 0.25f, 2}, {10, 5, 0.25f, 2}};
  for (auto c : cases) {
    float scale = 0;
    EXPECT_EQ(tex->level_for(c.w, c.h, scale), c.level) << c.w << "x" << c.h;
    EXPECT_EQ(scale, c.scale) << c.w << "x" << c.h;
  }
}
