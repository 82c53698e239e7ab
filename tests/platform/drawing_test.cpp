#include <gtest/gtest.h>
#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/Canvas.hpp"
#include "platform/Control.hpp"
#include "platform/RenderHarness.hpp"
#include "platform/Texture.hpp"
#include "platform/UiLayer.hpp"
#include "platform/Widgets.hpp"
#include "support/TestServices.hpp"

using namespace zt;
using namespace zt::platform;

namespace {

struct Rgb {
  int r, g, b;
};

class Frame {
public:
  explicit Frame(SDL_Surface* s) : s_(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0)) { SDL_FreeSurface(s); }
  ~Frame() { SDL_FreeSurface(s_); }
  Rgb at(int x, int y) const {
    auto* p = static_cast<const uint8_t*>(s_->pixels) + y * s_->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }

private:
  SDL_Surface* s_;
};

bool near(Rgb a, Rgb b, int tol = 3) {
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}
bool strictly_between(Rgb x, Rgb lo, Rgb hi) {
  auto in = [](int v, int a, int b) { return v > std::min(a, b) + 2 && v < std::max(a, b) - 2; };
  return in(x.r, lo.r, hi.r) || in(x.g, lo.g, hi.g) || in(x.b, lo.b, hi.b);
}

const Rgb kBg{0, 0, 0};

}  // namespace

// Both drawing paths: straight into the frame (software renderer) and
// through SDL_RenderGeometry (any other renderer; here a render target,
// which the software shortcut does not take).
TEST(Drawing, StyleBoxFillRadiusBorderShadowAndFeather) {
  for (bool geometry : {false, true}) {
    SCOPED_TRACE(geometry ? "geometry path" : "software path");
    test::RenderHarness h(240, 160);
    ASSERT_TRUE(h.ok());
    SDL_Renderer* r = h.win->renderer();
    SDL_Texture* target = nullptr;
    if (geometry) {
      target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 240, 160);
      ASSERT_TRUE(target);
      SDL_SetRenderTarget(r, target);
    }
    StyleBox st;
    st.bg = {1, 0, 0, 1};
    st.set_radius(20);
    st.set_border(4);
    st.border_color = {0, 0, 1, 1};
    st.shadow_color = {0, 1, 0, 1};
    st.shadow_size = 6;
    st.shadow_offset = {0, 10};
    Canvas c(r);
    c.clear({0, 0, 0, 1});
    c.set_xform(Xform::translation({40, 30}));
    c.draw_style_box(st, {0, 0, 160, 80});
    Frame f(h.read());
    if (target) {
      SDL_SetRenderTarget(r, nullptr);
      SDL_DestroyTexture(target);
    }

    EXPECT_TRUE(near(f.at(120, 70), {255, 0, 0}));  // fill
    EXPECT_TRUE(near(f.at(120, 32), {0, 0, 255}));  // top border
    EXPECT_TRUE(near(f.at(42, 70), {0, 0, 255}));   // left border
    EXPECT_TRUE(near(f.at(41, 31), kBg));           // outside the rounded corner
    EXPECT_TRUE(near(f.at(120, 20), kBg));          // the shadow falls below only
    EXPECT_GT(f.at(120, 112).g, 60);                // shadow under the bottom edge
    EXPECT_TRUE(near(f.at(120, 140), kBg));         // and fades out
    // The corner is feathered: along the arc there are pixels between the
    // border and the background.
    bool feathered = false;
    for (int x = 40; x < 62; ++x)
      for (int y = 30; y < 52; ++y) feathered |= strictly_between(f.at(x, y), kBg, {0, 0, 255});
    EXPECT_TRUE(feathered);
  }
}

TEST(Drawing, PillsAndRotatedBoxesStayAntiAliased) {
  test::RenderHarness h(200, 200);
  ASSERT_TRUE(h.ok());
  StyleBox pill;
  pill.bg = {1, 1, 1, 1};
  pill.set_radius(999);
  Canvas c(h.win->renderer());
  c.clear({0, 0, 0, 1});
  c.set_xform(Xform::translation({10, 10}));
  c.draw_style_box(pill, {0, 0, 100, 40});  // radius held to 20: a pill
  // A 60 x 60 square turned 45 degrees about its centre (150, 150).
  Xform turn = Xform::translation({150, 150}) * Xform::rotation(0.7853982f) * Xform::translation({-30, -30});
  c.set_xform(turn);
  StyleBox square;
  square.bg = {1, 1, 1, 1};
  c.draw_style_box(square, {0, 0, 60, 60});
  Frame f(h.read());

  EXPECT_TRUE(near(f.at(12, 12), kBg));              // pill end is round
  EXPECT_TRUE(near(f.at(60, 30), {255, 255, 255}));  // its middle is full
  EXPECT_TRUE(near(f.at(10, 30), {255, 255, 255}, 130));
  // Turned square: its old corner is empty now, the diamond tips are full.
  EXPECT_TRUE(near(f.at(122, 122), kBg));
  EXPECT_TRUE(near(f.at(150, 112), {255, 255, 255}));
  EXPECT_TRUE(near(f.at(185, 150), {255, 255, 255}));
  int partial = 0;
  for (int x = 150; x < 200; ++x)
    if (strictly_between(f.at(x, 135), kBg, {255, 255, 255})) ++partial;
  EXPECT_GE(partial, 1);  // the slanted edge is feathered, not stepped
  EXPECT_LE(partial, 3);
}

TEST(Drawing, TintsMultiplyAndTintsAboveOneBrighten) {
  test::RenderHarness h(120, 40);
  ASSERT_TRUE(h.ok());
  SDL_Surface* grey = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(grey, nullptr, SDL_MapRGBA(grey->format, 100, 100, 100, 255));
  SDL_Texture* tex = SDL_CreateTextureFromSurface(h.win->renderer(), grey);
  SDL_FreeSurface(grey);
  Canvas c(h.win->renderer());
  c.clear({0, 0, 0, 1});
  c.set_modulate({1.5f, 1.0f, 0.5f, 1});
  c.draw_texture(tex, {}, {0, 0, 20, 20});
  c.set_modulate({1, 1, 1, 0.5f});
  c.draw_texture(tex, {}, {40, 0, 20, 20});
  c.set_modulate({2.0f, 2.0f, 2.0f, 1});
  c.draw_texture(tex, {}, {80, 0, 20, 20});
  Frame f(h.read());
  EXPECT_TRUE(near(f.at(10, 10), {150, 100, 50}));
  EXPECT_TRUE(near(f.at(50, 10), {50, 50, 50}));
  EXPECT_TRUE(near(f.at(90, 10), {200, 200, 200}));
  SDL_DestroyTexture(tex);
}

TEST(Drawing, TreeTintsAndClipsReachThePixels) {
  test::RenderHarness h(200, 100);
  ASSERT_TRUE(h.ok());
  auto* stage = h.tree.root().add<Control>("Stage");
  stage->set_rect({20, 20, 100, 60});
  stage->set_clip_contents(true);
  stage->set_modulate({1, 1, 1, 0.5f});
  auto* coin = stage->add<ColorRect>("Coin", Color{1, 1, 1, 1});
  coin->set_rect({-50, -50, 400, 400});  // far bigger than the stage
  h.frame();
  Frame f(h.read());
  EXPECT_TRUE(near(f.at(60, 50), {128, 128, 128}));  // half-transparent white
  EXPECT_TRUE(near(f.at(10, 10), kBg));              // cut by the stage
  EXPECT_TRUE(near(f.at(150, 50), kBg));
}

TEST(Drawing, PicturesFitTheirBox) {
  test::TestServices ts;
  std::filesystem::path png = ts.dir() / "wide.png";
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 50, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 0, 255));
  ASSERT_EQ(IMG_SavePNG(s, png.string().c_str()), 0);
  SDL_FreeSurface(s);

  test::RenderHarness h(200, 200);
  ASSERT_TRUE(h.ok());
  auto* img = h.tree.root().add<TextureRect>("Img");
  img->set_texture_path(png);
  img->set_expand(true);
  img->set_rect({0, 0, 200, 200});
  h.tree.layout();
  ASSERT_TRUE(img->texture());

  struct Case {
    StretchMode mode;
    Rect2 dst, src;
  } cases[] = {
      {StretchMode::Stretch, {0, 0, 200, 200}, {0, 0, 100, 50}},
      {StretchMode::KeepAspectCentered, {0, 50, 200, 100}, {0, 0, 100, 50}},
      {StretchMode::KeepAspectCovered, {0, 0, 200, 200}, {25, 0, 50, 50}},  // the sides are cut off
      {StretchMode::Keep, {50, 75, 100, 50}, {0, 0, 100, 50}},
  };
  for (const auto& tc : cases) {
    img->set_stretch_mode(tc.mode);
    Rect2 dst, src;
    img->fitted(dst, src);
    EXPECT_EQ(dst, tc.dst) << static_cast<int>(tc.mode);
    EXPECT_EQ(src, tc.src) << static_cast<int>(tc.mode);
  }
  // Without expand the picture's own size is its minimum.
  img->set_expand(false);
  EXPECT_EQ(img->minimum_size(), (Vec2{100, 50}));
}

TEST(Drawing, TextureCacheLoadsOnceAndForgetsMisses) {
  test::TestServices ts;
  test::RenderHarness h(64, 64);
  ASSERT_TRUE(h.ok());
  TextureCache cache(h.win->renderer());
  cache.set_root(ts.dir());
  EXPECT_EQ(cache.load("art/late.png"), nullptr);
  EXPECT_FALSE(cache.cached("art/late.png"));

  // Added after the miss: found on the next request.
  std::filesystem::create_directories(ts.dir() / "art");
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 3, 32, SDL_PIXELFORMAT_RGBA32);
  IMG_SavePNG(s, (ts.dir() / "art/late.png").string().c_str());
  SDL_FreeSurface(s);
  const Texture* t = cache.load("art/late.png");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->w, 4);
  EXPECT_EQ(t->h, 3);
  // Loaded once: the same object, even after the file is gone.
  std::filesystem::remove(ts.dir() / "art/late.png");
  EXPECT_EQ(cache.load("art/late.png"), t);
  EXPECT_EQ(cache.load(ts.dir() / "art" / "." / "late.png"), t);
  // A file that is not a picture is a miss.
  std::ofstream(ts.dir() / "art/bad.png") << "not a png";
  EXPECT_EQ(cache.load("art/bad.png"), nullptr);
  EXPECT_EQ(cache.size(), 1u);
}

TEST(Drawing, TooltipShowsOverEverythingUntilHidden) {
  test::RenderHarness h(400, 200);
  ASSERT_TRUE(h.ok());
  auto* layer = h.tree.root().add<UiLayer>("Top", 200);
  auto* cover = layer->add<ColorRect>("Cover", Color{0, 0, 0, 1});
  cover->set_rect({0, 0, 400, 200});
  int lit_shown = 0, lit_hidden = 0;
  for (bool shown : {true, false}) {
    if (shown) h.tree.show_tooltip("Skip the game / ข้ามเกม", {100, 60});
    else h.tree.hide_tooltip();
    h.frame();
    Frame f(h.read());
    int lit = 0;
    for (int y = 70; y < 120; ++y)
      for (int x = 105; x < 330; ++x) lit += f.at(x, y).r > 40;
    (shown ? lit_shown : lit_hidden) = lit;
  }
  EXPECT_GT(lit_shown, 200);
  EXPECT_EQ(lit_hidden, 0);
}
