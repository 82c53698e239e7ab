#include <gtest/gtest.h>
#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/Canvas.hpp"
#include "platform/Control.hpp"
#include "platform/RenderHarness.hpp"
#include "platform/SoftRaster.hpp"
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
  Frame(Frame&& o) noexcept : s_(o.s_) { o.s_ = nullptr; }
  Frame(const Frame&) = delete;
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

// Where the border meets the fill inside one pixel (the inner arc of every
// rounded corner, and any edge off the pixel grid) the two share the pixel:
// an opaque border round an opaque fill lets nothing beneath show through.
TEST(Drawing, BorderAndFillShareTheirSeamWithoutAGap) {
  test::RenderHarness h(140, 100);
  ASSERT_TRUE(h.ok());
  StyleBox st;
  st.bg = {1, 0, 0, 1};
  st.set_radius(16);
  st.set_border(3.3f);
  st.border_color = {0, 0, 1, 1};
  const Rect2 box{10.5f, 10.5f, 110, 70};
  Canvas c(h.win->renderer());
  c.clear({0, 0, 0, 1});
  c.draw_style_box(st, box);
  Frame f(h.read());
  // Distance from a pixel centre to the box's rounded outline (< 0 inside).
  auto inside_by = [&](int x, int y) {
    float qx = std::fabs(x + 0.5f - box.center().x) - box.size.x / 2 + 16;
    float qy = std::fabs(y + 0.5f - box.center().y) - box.size.y / 2 + 16;
    return -(std::min(std::max(qx, qy), 0.f) + std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) - 16);
  };
  int seam = 0, leaks = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 140; ++x) {
      if (inside_by(x, y) < 1.f) continue;
      Rgb p = f.at(x, y);
      if (p.r > 8 && p.b > 8) ++seam;  // a pixel shared by the two
      if (p.r + p.b < 250 || p.g > 2) ++leaks;
    }
  EXPECT_GT(seam, 100);
  EXPECT_EQ(leaks, 0);
  // The inner edge at y = 13.8 leaves a fifth of row 13 to the fill.
  EXPECT_TRUE(near(f.at(60, 13), {51, 0, 204}, 4));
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

// A turned picture or text is filtered: a thin stroke stays one even line
// (as much ink in every column across it, soft edges) in the right place,
// rather than the stepped, broken line of unfiltered sampling.
TEST(Drawing, TurnedTexturesKeepWholeEvenStrokes) {
  test::RenderHarness h(200, 120);
  ASSERT_TRUE(h.ok());
  SDL_Surface* line = SDL_CreateRGBSurfaceWithFormat(0, 120, 9, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(line, nullptr, SDL_MapRGBA(line->format, 255, 255, 255, 0));  // as text is drawn
  SDL_Rect stroke{0, 4, 120, 1};
  SDL_FillRect(line, &stroke, SDL_MapRGBA(line->format, 255, 255, 255, 255));
  SDL_Texture* tex = SDL_CreateTextureFromSurface(h.win->renderer(), line);
  SDL_FreeSurface(line);
  const float turn = 0.35f;
  for (bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored ? "mirrored" : "turned");
    Canvas c(h.win->renderer());
    c.clear({0, 0, 0, 1});
    Xform flip = mirrored ? Xform::scaling({1, -1}) : Xform{};
    c.set_xform(Xform::translation({100, 60}) * Xform::rotation(turn) * flip * Xform::translation({-60, -4.5f}));
    c.draw_texture(tex, {}, {0, 0, 120, 9});
    Frame f(h.read());
    const float per_column = 255.f / std::cos(turn);
    int soft = 0;
    for (int x = 60; x < 140; ++x) {
      const float centre = 60 + (x + 0.5f - 100) * std::tan(turn);
      int ink = 0;
      float weighted = 0;
      for (int y = static_cast<int>(centre) - 5; y <= static_cast<int>(centre) + 5; ++y) {
        const int v = f.at(x, y).r;
        ink += v;
        weighted += static_cast<float>(v) * (y + 0.5f);
        soft += v > 30 && v < 225;
      }
      EXPECT_NEAR(ink, per_column, per_column * 0.1f) << "column " << x;
      if (ink > 0) {
        EXPECT_NEAR(weighted / static_cast<float>(ink), centre, 1.f) << "column " << x;
      }
    }
    EXPECT_GT(soft, 40);
  }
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

// One box drawn every way the software renderer can be asked to: into its
// window (upright boxes row by row, the flat middle of a row as one run,
// rows clear of every corner reused), mirrored (which sends the same box
// through the pixel-by-pixel path: a box placed symmetrically must come out
// the same), on a surface of its own and on a render target (the pixels read
// back from under the box). Any row or run that differs (a gap in a border,
// a missing row of fill, a jagged corner) shows up as a mismatch.
TEST(Drawing, EveryPathDrawsAStyleBoxAlike) {
  StyleBox button;  // the theme's button: shadow below, no border
  button.bg = {0.95f, 0.55f, 0.18f, 1};
  button.set_radius(10);
  button.shadow_color = {0, 0, 0, 0.35f};
  button.shadow_size = 4;
  button.shadow_offset = {0, 3};
  StyleBox panel;  // the theme's panel: translucent fill, thin border
  panel.bg = {0.05f, 0.14f, 0.18f, 0.92f};
  panel.set_radius(16);
  panel.set_border(2);
  panel.border_color = {0.25f, 0.85f, 0.72f, 0.65f};
  StyleBox caption = panel;  // a wide border under a big soft shadow
  caption.bg = {0.03f, 0.12f, 0.07f, 0.97f};
  caption.set_radius(14);
  caption.set_border(4);
  caption.border_color = {0.55f, 0.95f, 0.55f, 1};
  caption.shadow_color = {0, 0, 0, 0.6f};
  caption.shadow_size = 16;
  StyleBox top_heavy = caption;  // borders of their own per side
  top_heavy.border_t = 7;
  top_heavy.border_b = 1;
  top_heavy.shadow_offset = {0, 5};
  StyleBox square_ring = panel;  // no radius, border only
  square_ring.set_radius(0);
  square_ring.draw_center = false;
  square_ring.set_border(3);
  StyleBox thick = panel;  // a border thicker than the radius
  thick.set_radius(6);
  thick.set_border(9);

  struct Case {
    const char* name;
    const StyleBox* style;
    float x, y, w, h;  // the box, in the middle of a frame 2x + w wide
    float scale;       // output pixels per UI pixel
    Color tint;
  } cases[] = {
      {"button", &button, 30, 20, 220, 70, 1, {1, 1, 1, 1}},
      {"panel", &panel, 20, 20, 400, 160, 1, {1, 1, 1, 1}},
      {"caption bar", &caption, 24, 10, 600, 96, 1, {1, 1, 1, 1}},
      {"caption bar, half a pixel off", &caption, 24.5f, 9.5f, 600, 96.5f, 1, {1, 1, 1, 1}},
      {"caption bar fading", &caption, 24, 10, 600, 96, 1, {1, 1, 1, 0.4f}},
      {"per-side borders", &top_heavy, 30, 30, 300, 80, 1, {1, 1, 1, 1}},
      {"square ring", &square_ring, 10, 10, 120, 60, 1, {1, 1, 1, 1}},
      {"border over the radius", &thick, 10, 10, 120, 60, 1, {1, 1, 1, 1}},
      {"panel on a high-DPI frame", &panel, 20, 20, 300, 120, 2, {1, 1, 1, 1}},
      {"button scaled by a fraction", &button, 30, 20, 220, 70, 1.5f, {1, 1, 1, 1}},
  };
  const Color back{0.16f, 0.43f, 0.78f, 1};
  enum class Path { Window, Mirrored, OwnSurface, Target };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int fw = static_cast<int>(std::lround((2 * c.x + c.w) * c.scale));
    const int fh = static_cast<int>(std::ceil((2 * c.y + c.h + 40) * c.scale));
    auto paint = [&](SDL_Renderer* r, bool mirrored) {
      Canvas canvas(r, nullptr, c.scale);
      canvas.clear(back);
      canvas.set_modulate(c.tint);
      if (mirrored) canvas.set_xform(Xform::translation({fw / c.scale, 0}) * Xform::scaling({-1, 1}));
      canvas.draw_style_box(*c.style, {c.x, c.y, c.w, c.h});
    };
    auto draw = [&](Path path) {
      if (path == Path::OwnSurface) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, fw, fh, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
        paint(r, false);
        SDL_RenderPresent(r);
        SDL_DestroyRenderer(r);
        return Frame(s);
      }
      test::RenderHarness h(fw, fh);
      EXPECT_TRUE(h.ok());
      SDL_Renderer* r = h.win->renderer();
      SDL_Texture* target = nullptr;
      if (path == Path::Target) {
        target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, fw, fh);
        SDL_SetRenderTarget(r, target);
      }
      paint(r, path == Path::Mirrored);
      Frame f(h.read());
      if (target) {
        SDL_SetRenderTarget(r, nullptr);
        SDL_DestroyTexture(target);
      }
      return f;
    };
    const Frame reference = draw(Path::Mirrored);
    for (Path path : {Path::Window, Path::OwnSurface, Path::Target}) {
      SCOPED_TRACE(path == Path::Window ? "window" : path == Path::OwnSurface ? "own surface" : "render target");
      const Frame got = draw(path);
      int bad = 0;
      for (int y = 0; y < fh; ++y)
        for (int x = 0; x < fw; ++x)
          if (!near(got.at(x, y), reference.at(x, y), 2) && bad++ < 3)
            ADD_FAILURE() << "pixel " << x << "," << y << " differs";
      EXPECT_EQ(bad, 0);
    }
  }
}
