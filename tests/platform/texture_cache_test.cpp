#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/RenderHarness.hpp"
#include "platform/SampleScreen.hpp"
#include "platform/StageProbe.hpp"
#include "platform/Widgets.hpp"
#include "support/TestServices.hpp"

using namespace zt;
using namespace zt::platform;

namespace {

// The frame's pixels, as 0xRRGGBB.
std::vector<uint32_t> pixels_of(SDL_Surface* shot) {
  SDL_Surface* s = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGB888, 0);
  SDL_FreeSurface(shot);
  std::vector<uint32_t> out;
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    out.insert(out.end(), row, row + s->w);
  }
  SDL_FreeSurface(s);
  return out;
}

int channel_gap(uint32_t a, uint32_t b) {
  int gap = 0;
  for (int sh : {0, 8, 16})
    gap = std::max(gap, std::abs(static_cast<int>((a >> sh) & 255) - static_cast<int>((b >> sh) & 255)));
  return gap;
}

int largest_channel_gap(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  int worst = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) worst = std::max(worst, channel_gap(a[i], b[i]));
  return worst;
}

// Pixels whose channels differ by more than `tol`.
std::size_t pixels_apart(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int tol) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) n += channel_gap(a[i], b[i]) > tol;
  return n;
}

// A one-colour picture of its own in the test's folder.
std::string solid_png(const std::filesystem::path& dir, const std::string& name, int w, int h, SDL_Color c) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
  std::string file = (dir / (name + ".png")).string();
  IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
  return file;
}

// One frame that draws just `pic` at `box` in `tint` (what a sprite does).
struct OnePicture {
  test::RenderHarness h{320, 200};
  TextureRect* rect = nullptr;
  explicit OnePicture(const std::string& file) {
    rect = h.tree.root().add<TextureRect>("Pic");
    rect->set_texture_path(file);
    rect->set_expand(true);
    rect->set_stretch_mode(StretchMode::Stretch);
    rect->set_rect({0, 0, 100, 100});
  }
  Canvas::Stats frame(Color tint) {
    rect->set_modulate(tint);
    h.tree.layout();
    Canvas canvas(h.win->renderer(), &h.fonts->engine(), h.win->pixel_scale());
    canvas.clear({0, 0, 0, 1});
    h.tree.draw(canvas);
    return canvas.stats();
  }
  uint32_t centre() { return pixels_of(h.read())[50 * 320 + 50]; }
};

}  // namespace

// A stage at rest: from its second frame on every tint (the brightening
// backdrop layers too) is baked into a copy of its picture, so a frame has no
// modulated blit and no additive pass, and looks as the modulated first frame
// did.
TEST(TextureCache, AStageAtRestDrawsBakedCopiesThatLookLikeTheTintedOnes) {
  test::RenderHarness h(1280, 720);
  ASSERT_TRUE(h.ok());
  h.tree.root().add_child(test::make_stage_probe(h.svc));
  struct Drawn {
    Canvas::Stats stats;
    std::vector<uint32_t> px;
  };
  auto frame = [&] {
    h.tree.layout();
    Canvas canvas(h.win->renderer(), &h.fonts->engine(), h.win->pixel_scale());
    canvas.clear({0, 0, 0, 1});
    h.tree.draw(canvas);
    return Drawn{canvas.stats(), pixels_of(h.read())};
  };
  Drawn first = frame();
  EXPECT_GE(first.stats.tinted_blits, 5);  // four backdrop layers, the wife, the buffalo
  EXPECT_GE(first.stats.added_passes, 3);  // sky, clouds and ground brighten
  frame();
  Drawn later = frame();
  EXPECT_EQ(later.stats.tinted_blits, 0);
  EXPECT_EQ(later.stats.added_passes, 0);
  // Alike, but for the soft edges of brightened layers: where a brightened
  // channel runs past full on a partly clear pixel, the baked copy holds it
  // at full, a little under what two modulated passes add up to.
  EXPECT_LE(largest_channel_gap(first.px, later.px), 20);
  EXPECT_LT(pixels_apart(first.px, later.px, 3), first.px.size() / 30);
  // The backdrop is held at the size it is drawn, not beside its full size.
  const Texture* sky = h.textures->load("assets/art/bg/sky.png");
  ASSERT_NE(sky, nullptr);
  EXPECT_EQ(sky->w, 2560);
  EXPECT_EQ(h.textures->widest_held(*sky), 1280);
}

// A tint that changes every frame (a tween) is drawn with colour modulation
// and never baked; once it holds still for a frame it is.
TEST(TextureCache, ChangingTintsAreModulatedAndSteadyOnesBaked) {
  test::TestServices ts;
  OnePicture one(solid_png(ts.dir(), "grey", 64, 64, {100, 100, 100, 255}));
  ASSERT_TRUE(one.h.ok());
  const Texture* t = one.rect->texture();
  ASSERT_NE(t, nullptr);
  for (int i = 0; i < 6; ++i) {
    Canvas::Stats s = one.frame({1.f + 0.1f * static_cast<float>(i), 1, 1, 1});
    EXPECT_EQ(s.tinted_blits, i == 0 ? 0 : 1) << "frame " << i;  // white first: the picture as it is
    EXPECT_EQ(one.h.textures->copies_of(*t), 1) << "frame " << i;
  }
  struct Step {
    Color tint;
    int tinted_blits;
    uint32_t centre;
  } steps[] = {
      {{1.5f, 1.0f, 0.5f, 1}, 1, 0x966432},  // new: modulated, and 1.5 brightens
      {{1.5f, 1.0f, 0.5f, 1}, 0, 0x966432},  // the same again: baked
      {{1.5f, 1.0f, 0.5f, 1}, 0, 0x966432},
      {{1, 1, 1, 0.5f}, 1, 0x323232},        // half opacity over black
      {{1, 1, 1, 0.5f}, 0, 0x323232},
  };
  for (const Step& st : steps) {
    EXPECT_EQ(one.frame(st.tint).tinted_blits, st.tinted_blits);
    EXPECT_LE(channel_gap(one.centre(), st.centre), 2);
  }
}

// Copies are let go least recently drawn first once the cache is over its
// budget; a copy drawn in the current frame stays. A picture let go is made
// again from its file when it is drawn next.
TEST(TextureCache, EvictsTheLeastRecentlyDrawnOverTheBudget) {
  test::TestServices ts;
  test::RenderHarness h(320, 200);
  ASSERT_TRUE(h.ok());
  const std::size_t one = 64 * 64 * 4;
  h.textures->set_budget(3 * one);
  std::vector<const Texture*> pics;
  for (int i = 0; i < 4; ++i) {
    auto file = solid_png(ts.dir(), "p" + std::to_string(i), 64, 64, {static_cast<Uint8>(40 * i + 40), 0, 0, 255});
    pics.push_back(h.textures->load(file));
    ASSERT_NE(pics.back(), nullptr);
  }
  auto draw = [&](std::vector<int> which) {
    h.textures->new_frame();
    Canvas canvas(h.win->renderer());
    for (int i : which) canvas.draw_texture(*pics[i], {}, {{0, 0}, {64, 64}});
  };
  struct Step {
    std::vector<int> draw;
    std::vector<bool> held;
  } steps[] = {
      {{0, 1, 2}, {true, true, true, false}},
      {{0}, {true, true, true, false}},
      {{3}, {true, false, true, true}},        // 1 is the least recently drawn
      {{2, 1}, {false, true, true, true}},     // then 0
      {{0, 1, 2, 3}, {true, true, true, true}},  // all drawn in one frame: kept over the budget
      {{3}, {false, true, true, true}},        // back under the budget in the next frame
  };
  for (std::size_t s = 0; s < std::size(steps); ++s) {
    draw(steps[s].draw);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(h.textures->copies_of(*pics[i]) > 0, steps[s].held[i]) << s << ":" << i;
    if (s != 4) EXPECT_LE(h.textures->bytes(), h.textures->budget()) << s;
  }
  // Drawn again after being let go: the same picture.
  h.textures->new_frame();
  Canvas canvas(h.win->renderer());
  canvas.clear({0, 0, 0, 1});
  canvas.draw_texture(*pics[0], {}, {{0, 0}, {64, 64}});
  EXPECT_EQ(pixels_of(h.read())[10 * 320 + 10], 0x280000u);
}

// A picture that grows and shrinks (a burst) keeps its copies at the sizes
// it passed through, and is not read from its file again when it shrinks
// back; once it has stayed at one size for a while the others go.
TEST(TextureCache, APictureDrawnAtChangingSizesKeepsItsRecentSizes) {
  test::TestServices ts;
  test::RenderHarness h(320, 320);
  ASSERT_TRUE(h.ok());
  auto file = solid_png(ts.dir(), "burst", 256, 256, {0, 120, 0, 255});
  const Texture* pic = h.textures->load(file);
  ASSERT_NE(pic, nullptr);
  auto draw = [&](float side) {
    h.textures->new_frame();
    Canvas canvas(h.win->renderer());
    canvas.clear({0, 0, 0, 1});
    canvas.draw_texture(*pic, {}, {{0, 0}, {side, side}});
  };
  for (float side : {64.f, 128.f, 256.f}) draw(side);
  EXPECT_EQ(h.textures->copies_of(*pic), 3);
  std::filesystem::remove(file);
  draw(64);
  EXPECT_EQ(pixels_of(h.read())[20 * 320 + 20], 0x007800u);
  EXPECT_EQ(h.textures->copies_of(*pic), 3);
  for (int i = 0; i < 100; ++i) draw(64);
  EXPECT_EQ(h.textures->copies_of(*pic), 1);
  EXPECT_EQ(h.textures->widest_held(*pic), 64);
}

// A steady frame works out no style box again: from its third frame on the
// sample screen blends every box from the pixels kept for it and looks as it
// did when they were worked out; a box that moves every frame is worked out
// each time and never kept; kept boxes count against the budget and go when
// it shrinks.
TEST(TextureCache, SteadyStyleBoxesAreKeptAndMovingOnesAreNot) {
  test::RenderHarness h(1280, 720);
  ASSERT_TRUE(h.ok());
  test::register_sample_screen(h.registry);
  ASSERT_TRUE(h.load(test::kSampleScene));
  auto* mover = h.tree.root().add<Panel>("Mover");
  auto look = std::make_shared<StyleBox>();
  look->bg = {0.9f, 0.7f, 0.2f, 0.8f};
  look->set_radius(14);
  mover->add_style_override("panel", look);
  auto frame = [&] {
    h.tree.layout();
    Canvas canvas(h.win->renderer(), &h.fonts->engine(), h.win->pixel_scale());
    canvas.clear({0, 0, 0, 1});
    h.tree.draw(canvas);
    return canvas.stats();
  };
  mover->hide();
  const Canvas::Stats first = frame();
  const std::vector<uint32_t> drawn = pixels_of(h.read());
  EXPECT_GE(first.boxes_worked_out, 10);
  EXPECT_EQ(h.textures->boxes_kept(), 0u);
  EXPECT_EQ(frame().boxes_worked_out, first.boxes_worked_out);  // worked out once more, and kept
  const std::size_t kept = h.textures->boxes_kept();
  EXPECT_GE(kept, static_cast<std::size_t>(first.boxes_worked_out));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(frame().boxes_worked_out, 0) << "frame " << i;
  EXPECT_EQ(pixels_of(h.read()), drawn);

  mover->show();
  for (int i = 0; i < 5; ++i) {
    mover->set_rect({10.f + 7.f * static_cast<float>(i), 10, 200, 120});
    EXPECT_EQ(frame().boxes_worked_out, 1) << "frame " << i;
    EXPECT_EQ(h.textures->boxes_kept(), kept) << "frame " << i;
  }

  // Over a smaller budget the older boxes go, and what does not fit is
  // worked out each frame instead of being kept.
  mover->hide();
  h.textures->set_budget(h.textures->bytes() / 2);
  for (int i = 0; i < 3; ++i) {
    EXPECT_GT(frame().boxes_worked_out, 0) << "frame " << i;
    EXPECT_LT(h.textures->boxes_kept(), kept) << "frame " << i;
    EXPECT_LE(h.textures->bytes(), h.textures->budget()) << "frame " << i;
  }
  EXPECT_EQ(pixels_of(h.read()), drawn);
}

// Every picture of the art set drawn once, one a frame at the size a screen
// would give it, never holds more than the cache's budget.
TEST(TextureCache, TheWholeArtSetDrawnOnceStaysUnderTheBudget) {
  test::RenderHarness h(1280, 720);
  ASSERT_TRUE(h.ok());
  auto* pic = h.tree.root().add<TextureRect>("Pic");
  pic->set_expand(true);
  pic->set_stretch_mode(StretchMode::KeepAspectCentered);
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(std::filesystem::path(ZT_SOURCE_DIR) / "assets/art"))
    if (e.path().extension() == ".png") files.push_back(e.path());
  ASSERT_GT(files.size(), 100u);
  std::size_t decoded = 0;
  for (const auto& f : files) {
    pic->set_texture_path(f);
    const Texture* t = pic->texture();
    ASSERT_NE(t, nullptr) << f;
    decoded += static_cast<std::size_t>(t->w) * static_cast<std::size_t>(t->h) * 4;
    // Backdrops fill the screen; everything else stands at its own size, or
    // fitted into the screen.
    const bool full = t->w >= 1280;
    pic->set_rect(full ? Rect2{0, 0, 1280, 720}
                       : Rect2{0, 0, std::min(1280.f, static_cast<float>(t->w)), std::min(720.f, static_cast<float>(t->h))});
    h.frame();
    ASSERT_LE(h.textures->bytes(), h.textures->budget()) << f;
    EXPECT_LE(h.textures->widest_held(*t), std::max(t->w / 2, 1280)) << f;
  }
  EXPECT_GT(decoded, 2 * h.textures->budget());  // the set would not fit whole
}
