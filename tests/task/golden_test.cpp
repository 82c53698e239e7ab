// A small animated scene drawn by the software renderer at fixed times and
// compared with golden images (run the tests with --bless to rewrite them).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/MainLoop.hpp"
#include "platform/SceneTree.hpp"
#include "platform/Widgets.hpp"
#include "platform/task/FrameClock.hpp"
#include "platform/task/Scheduler.hpp"
#include "platform/task/TweenProps.hpp"
#include "support/TestServices.hpp"

using namespace zt;
using namespace zt::platform;

namespace {

constexpr int kW = 320, kH = 200;

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Takes ownership of s: the input is freed here whether or not the conversion works. A null input,
// as from a failed load, gives null back. The fixed format puts the channels in r, g, b, a byte
// order, so two images can be compared byte by byte.
Surface as_rgba(SDL_Surface* s) {
  if (!s) return nullptr;
  Surface conv(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0));
  SDL_FreeSurface(s);
  return conv;
}

// Differing pixels (any channel off by more than 3) of two equal-sized images.
long differing(SDL_Surface* a, SDL_Surface* b) {
  long n = 0;
  for (int y = 0; y < a->h; ++y) {
    // Rows are found by pitch, since a surface may pad its rows beyond w * 4 bytes.
    auto* pa = static_cast<const uint8_t*>(a->pixels) + y * a->pitch;
    auto* pb = static_cast<const uint8_t*>(b->pixels) + y * b->pitch;
    for (int x = 0; x < a->w * 4; x += 4) {
      bool off = false;
      // Values promote to int before subtracting, so the sign is kept. 100 against 103 passes, 100
      // against 104 counts, and a pixel with several bad channels counts once.
      for (int c = 0; c < 4; ++c) off |= std::abs(pa[x + c] - pb[x + c]) > 3;
      n += off;
    }
  }
  return n;
}

// A failed assertion returns from this function alone, so the caller still goes on to its next
// shot.
void check_golden(SDL_Surface* got, const std::string& name) {
  const auto path = test::source_dir() / "tests" / "golden" / "task" / (name + ".png");
  if (test::bless_mode()) {
    std::filesystem::create_directories(path.parent_path());
    ASSERT_EQ(IMG_SavePNG(got, path.string().c_str()), 0) << IMG_GetError();
    return;
  }
  Surface want = as_rgba(IMG_Load(path.string().c_str()));
  ASSERT_TRUE(want) << "no golden image " << path << " (run the tests with --bless)";
  ASSERT_EQ(want->w, got->w);
  ASSERT_EQ(want->h, got->h);
  const long off = differing(want.get(), got);
  // For 320 x 200 this allows 64000 / 500 = 128 differing pixels; 129 fail.
  if (off > got->w * got->h / 500) {
    const auto seen = std::filesystem::temp_directory_path() / ("zt_golden_" + name + ".png");
    IMG_SavePNG(got, seen.string().c_str());
    ADD_FAILURE() << name << ": " << off << " pixels differ; this run drew " << seen;
  }
}

}  // namespace

TEST(Golden, PanelPopsWithABackEaseThenFades) {
  test::TestServices t;
  t->get<FrameClock>().use_stepped();
  SceneTree tree;
  tree.set_viewport_size({kW, kH});
  MainLoop loop(*t, tree);
  Surface target(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_Renderer* ren = SDL_CreateSoftwareRenderer(target.get());
  ASSERT_NE(ren, nullptr) << SDL_GetError();
  loop.set_renderer(ren, nullptr);

  // The scene: a backdrop and a rounded panel holding a badge.
  auto* back = tree.root().add<ColorRect>("Backdrop", Color{0.12f, 0.16f, 0.26f});
  back->set_anchors_preset(Preset::FullRect);
  auto* panel = tree.root().add<Panel>("Pop");
  // Centred in the 320 x 200 view: 80 + 160 / 2 = 160 and 45 + 110 / 2 = 100. With the pivot
  // centred too, the pop grows from the middle.
  panel->set_rect({80, 45, 160, 110});
  panel->set_pivot_centered(true);
  auto look = std::make_shared<StyleBox>();
  look->bg = {0.98f, 0.78f, 0.22f};
  look->set_radius(18);
  look->set_border(4);
  look->border_color = {0.45f, 0.22f, 0.05f};
  look->shadow_size = 6;
  look->shadow_offset = {0, 3};
  panel->add_style_override("panel", look);
  auto* badge = panel->add<ColorRect>("Badge", Color{0.85f, 0.12f, 0.25f});
  badge->set_rect({55, 30, 50, 50});

  // Pop in (0.45 s, back ease: past full size, then settling) while fading
  // in, hold, then fade the whole panel out.
  Scheduler& s = loop.scheduler();
  // Set before the first frame because the tweens below give no start value and read it from the
  // panel when they begin.
  panel->set_scale({0.3f, 0.3f});
  panel->set_alpha(0);
  auto tw = s.tween(panel->lifetime());
  tw->tween_property(scale_of(panel), Vec2{1, 1}, 0.45).set_trans(Trans::Back).set_ease(Ease::Out);
  // Runs beside the scale step, whose 0.45 s decides when the group ends. The hold then lasts to
  // 0.75 s and the fade to 1.05 s.
  tw->parallel().tween_property(alpha_of(panel), 1.0f, 0.2);
  tw->tween_interval(0.3);
  tw->tween_property(alpha_of(panel), 0.0f, 0.3);

  Surface frame;
  loop.after_draw = [&](SDL_Renderer* r) {
    frame.reset(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, frame->pixels, frame->pitch);
  };
  struct Shot {
    int frame;
    const char* name;
  } shots[] = {{6, "pop_0100ms"}, {15, "pop_0250ms"}, {27, "pop_0450ms"}, {54, "pop_0900ms"}, {60, "pop_1000ms"}};
  int done = 0;
  for (auto& shot : shots) {
    // Shot frames are absolute, so this runs the differences: 6, 9, 12, 27 and 6 frames.
    loop.run_frames(shot.frame - done);
    done = shot.frame;
    ASSERT_TRUE(frame);
    check_golden(frame.get(), shot.name);
  }
  // The pop overshoots mid-way and lands exactly; the fade ends invisible.
  EXPECT_EQ(panel->scale(), (Vec2{1, 1}));
  // Frame 70 is about 1.17 s, past the fade's end at 1.05 s, so alpha must be exactly 0.
  loop.run_frames(10);
  EXPECT_EQ(panel->modulate().a, 0.0f);
  EXPECT_FALSE(tw->is_running());
  // Destroyed while target, the surface it draws on, still exists.
  SDL_DestroyRenderer(ren);
}
