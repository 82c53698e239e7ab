#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/Canvas.hpp"
#include "platform/RenderHarness.hpp"
#include "platform/SoftTurn.hpp"
#include "platform/Texture.hpp"

using namespace zt;
using namespace zt::platform;

namespace {

struct TurnCase {
  const char* name;
  const char* picture;
  Vec2 size;     // drawn size
  float degrees;
  bool mirrored;  // flipped top to bottom
  Vec2 centre;    // where the picture's centre lands
  std::optional<Rect2> clip;
};

// The frame after drawing the picture in two frames running, with or
// without the turned copies.
std::vector<uint32_t> draw_turned(test::RenderHarness& h, const TurnCase& tc, TurnedCopies* copies) {
  SDL_Renderer* r = h.win->renderer();
  const Texture* pic = h.textures->load(tc.picture);
  EXPECT_TRUE(pic);
  for (int frame = 0; frame < 2 && pic; ++frame) {
    h.textures->new_frame();
    Canvas c(r);
    c.set_box_cache(h.textures.get());
    c.set_turned_copies(copies);
    c.clear({0.2f, 0.5f, 0.7f, 1});
    c.set_clip(tc.clip);
    const Xform x = Xform::translation(tc.centre) * Xform::rotation(tc.degrees * 3.14159265f / 180.f) *
                    Xform::scaling({1, tc.mirrored ? -1.f : 1.f}) * Xform::translation(tc.size * -0.5f);
    c.set_xform(x);
    c.draw_texture(*pic, {}, {{0, 0}, tc.size});
  }
  SDL_RenderFlush(r);
  SDL_Surface* s = h.read();
  std::vector<uint32_t> px;
  if (!s) return px;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    px.insert(px.end(), row, row + argb->w);
  }
  SDL_FreeSurface(argb);
  return px;
}

}  // namespace

// A turned picture drawn straight into the window from its copy at the
// drawn size comes out pixel for pixel as SDL's own turned copy: scaled or
// not, mirrored, cut by a clip or by the window's edge; so does an upright
// picture drawn scaled.
TEST(SoftTurn, MatchesTheRenderersTurnedCopyExactly) {
  const TurnCase cases[] = {
      {"small sway, scaled down", "assets/art/cast/buffalo.png", {170, 170}, 2.5f, false, {150, 120}, std::nullopt},
      {"steep turn, other way", "assets/art/cast/buffalo.png", {130, 150}, -37.f, false, {120, 110}, std::nullopt},
      {"mirrored", "assets/art/cast/buffalo.png", {120, 120}, 163.f, true, {140, 120}, std::nullopt},
      {"clipped", "assets/art/fx/smoke.png", {140, 140}, 11.f, false, {150, 120}, Rect2{90, 70, 90, 60}},
      {"over the window's edge", "assets/art/fx/star_particle.png", {90, 90}, -8.f, false, {10, 230}, std::nullopt},
      {"upright, scaled down", "assets/art/cast/buffalo.png", {210, 187}, 0.f, false, {150, 120}, std::nullopt},
      {"upright, scaled up", "assets/art/fx/star_particle.png", {260, 230}, 0.f, false, {150, 120}, std::nullopt},
  };
  for (const TurnCase& tc : cases) {
    SCOPED_TRACE(tc.name);
    test::RenderHarness h(300, 240);
    ASSERT_TRUE(h.ok());
    const std::vector<uint32_t> sdl = draw_turned(h, tc, nullptr);
    TurnedCopies copies;
    const std::vector<uint32_t> ours = draw_turned(h, tc, &copies);
    EXPECT_EQ(copies.size(), 1u);  // the copy was made and drawn from
    ASSERT_EQ(sdl.size(), ours.size());
    long differ = 0;
    for (std::size_t i = 0; i < sdl.size(); ++i) differ += (sdl[i] & 0xffffff) != (ours[i] & 0xffffff);
    EXPECT_EQ(differ, 0);
  }
}

// A picture drawn at a new size every frame is left to the renderer, and
// copies not drawn for a while go.
TEST(SoftTurn, CopiesOnlyWhatStaysTheSameSize) {
  test::RenderHarness h(200, 200);
  ASSERT_TRUE(h.ok());
  const Texture* pic = h.textures->load("assets/art/fx/smoke.png");
  ASSERT_TRUE(pic);
  TurnedCopies copies;
  auto frame = [&](float size) {
    h.textures->new_frame();
    Canvas c(h.win->renderer());
    c.set_box_cache(h.textures.get());
    c.set_turned_copies(&copies);
    c.set_xform(Xform::translation({100, 100}) * Xform::rotation(0.2f) * Xform::translation({-size / 2, -size / 2}));
    c.draw_texture(*pic, {}, {{0, 0}, {size, size}});
  };
  for (int i = 0; i < 6; ++i) frame(60.f + 7 * i);
  EXPECT_EQ(copies.bytes(), 0u);
  frame(100);
  frame(100);
  EXPECT_EQ(copies.bytes(), 100u * 100u * 4u);
  for (uint64_t i = 0; i <= TurnedCopies::kKeepFrames + 1; ++i) frame(50.f + static_cast<float>(i % 2));
  EXPECT_EQ(copies.bytes(), 0u);
}
