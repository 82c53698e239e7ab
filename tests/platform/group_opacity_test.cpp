#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Canvas.hpp"
#include "platform/Containers.hpp"
#include "platform/RenderHarness.hpp"
#include "platform/Texture.hpp"
#include "platform/Widgets.hpp"

using namespace zt;
using namespace zt::platform;

namespace {

struct Rgb {
  int r, g, b;
};

Rgb at(SDL_Surface* s, int x, int y) {
  auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;  // RGBA32
  return {p[0], p[1], p[2]};
}

bool near(Rgb a, Rgb b, int tol = 3) {
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

// One frame of the tree, drawn into the window or into a render target of
// its own (where the layer is laid over pixels read back from the target).
SDL_Surface* frame(test::RenderHarness& h, bool into_target) {
  SDL_Renderer* r = h.win->renderer();
  SDL_Texture* target = nullptr;
  if (into_target) {
    target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 200, 120);
    SDL_SetRenderTarget(r, target);
  }
  h.tree.layout();
  Canvas canvas(r, &h.fonts->engine());
  canvas.clear({1, 1, 1, 1});
  h.tree.draw(canvas);
  SDL_Surface* s = h.read();
  if (target) {
    SDL_SetRenderTarget(r, nullptr);
    SDL_DestroyTexture(target);
  }
  return s;
}

}  // namespace

// A group at 55 % over white: a red box lying over a blue one shows no blue
// through it, as one picture faded, not two. The same nested one group
// deeper (a group of one inside a group) and drawn into a render target.
TEST(GroupOpacity, AFadedGroupReadsAsOneLayer) {
  for (bool into_target : {false, true}) {
    SCOPED_TRACE(into_target ? "render target" : "window");
    test::RenderHarness h(200, 120);
    ASSERT_TRUE(h.ok());
    auto* group = h.tree.root().add<Control>("Group");
    group->set_rect({0, 0, 200, 120});
    group->set_modulate({1, 1, 1, 0.55f});
    group->add<ColorRect>("Blue", Color{0, 0, 1, 1})->set_rect({20, 20, 80, 80});
    auto* inner = group->add<Control>("Inner");
    inner->set_rect({0, 0, 200, 120});
    inner->set_modulate({1, 1, 1, 0.5f});
    inner->add<ColorRect>("Green", Color{0, 1, 0, 1})->set_rect({150, 20, 40, 40});
    group->add<ColorRect>("Red", Color{1, 0, 0, 1})->set_rect({60, 20, 80, 80});
    SDL_Surface* s = frame(h, into_target);
    const Rgb red_over_white{255, 115, 115}, blue_over_white{115, 115, 255};
    EXPECT_TRUE(near(at(s, 80, 50), red_over_white));   // red over blue: no blue
    EXPECT_TRUE(near(at(s, 120, 50), red_over_white));  // red alone
    EXPECT_TRUE(near(at(s, 40, 50), blue_over_white));
    EXPECT_TRUE(near(at(s, 170, 40), {185, 255, 185}));  // 0.55 x 0.5 of green
    EXPECT_TRUE(near(at(s, 10, 110), {255, 255, 255}));
    EXPECT_EQ(h.textures->layers_kept(), 2u);  // the nested layer draws into a target of its own
    SDL_FreeSurface(s);
  }
}

// A fading group draws into the same target in every frame, cleared first
// (a box that moved leaves nothing behind); the target goes once no layer
// has used it for a while.
TEST(GroupOpacity, ALayersTargetIsKeptFromFrameToFrame) {
  test::RenderHarness h(200, 120);
  ASSERT_TRUE(h.ok());
  auto* group = h.tree.root().add<Control>("Group");
  group->set_rect({0, 0, 200, 120});
  group->set_modulate({1, 1, 1, 0.55f});
  auto* red = group->add<ColorRect>("Red", Color{1, 0, 0, 1});
  red->set_rect({20, 20, 60, 60});
  const Rgb red_over_white{255, 115, 115}, white{255, 255, 255};
  for (int f = 0; f < 3; ++f) {
    red->set_rect({f * 60.f + 20, 20, 40, 60});
    SDL_Surface* s = frame(h, false);
    for (int box = 0; box < 3; ++box) EXPECT_TRUE(near(at(s, box * 60 + 40, 50), box == f ? red_over_white : white));
    EXPECT_EQ(h.textures->layers_kept(), 1u);
    SDL_FreeSurface(s);
  }
  group->set_modulate({1, 1, 1, 1});  // no layer any more
  for (uint64_t f = 0; f <= TextureCache::kLayerKeepFrames; ++f) SDL_FreeSurface(frame(h, false));
  EXPECT_EQ(h.textures->layers_kept(), 0u);
}

// A popping panel (rounded, feathered) with a badge on its edge:
// the panel does not show through the badge, and the panel's own soft edge
// is faded like a lone panel's, not darkened by the layer.
TEST(GroupOpacity, APanelFadesWithItsBadgeAndKeepsItsSoftEdge) {
  test::RenderHarness h(200, 120);
  ASSERT_TRUE(h.ok());
  auto style = std::make_shared<StyleBox>();
  style->bg = {0.1f, 0.3f, 0.6f, 1};
  style->set_radius(18);
  auto* lone = h.tree.root().add<Panel>("Lone");
  lone->add_style_override("panel", style);
  lone->set_rect({10, 10, 80, 80});
  lone->set_modulate({1, 1, 1, 0.5f});
  auto* panel = h.tree.root().add<Panel>("Pop");
  panel->add_style_override("panel", style);
  panel->set_rect({110, 10, 80, 80});
  panel->set_modulate({1, 1, 1, 0.5f});
  panel->add<ColorRect>("Badge", Color{1, 0.8f, 0, 1})->set_rect({50, -6, 36, 24});
  SDL_Surface* s = frame(h, false);
  // The badge over the panel is the badge alone, faded over white.
  EXPECT_TRUE(near(at(s, 170, 10), {255, 230, 128}));
  EXPECT_TRUE(near(at(s, 170, 10), at(s, 192, 10)));
  // Corners and edges of the two panels alike, pixel by pixel, away from
  // the badge.
  int apart = 0;
  for (int y = 0; y < 110; ++y)
    for (int x = 0; x < 100; ++x) {
      if (x >= 56 && y < 30) continue;
      apart += !near(at(s, x, y), at(s, x + 100, y), 2);

    }
  EXPECT_EQ(apart, 0);
  SDL_FreeSurface(s);
}
