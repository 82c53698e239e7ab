// What the comic stage looks like: each backdrop with the full cast, the
// beach and the buffalo boss, the bar prospect beside the wife, effects
// caught mid-flight on the stepped clock, and each cast's wife through the
// look bands of her years, at both golden sizes.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <string>

#include "autoload/DemandDeck.hpp"
#include "platform/Golden.hpp"
#include "platform/Scene.hpp"
#include "platform/Widgets.hpp"
#include "stage/StageStand.hpp"
#include "support/ScreenHarness.hpp"

using namespace zt;
using namespace zt::platform;
using test::ScreenHarness;
using test::StageStand;

ZT_REGISTER_SCENE(test::kStageStand, StageStand);

namespace {

ui::ComicStage* open_stage(ScreenHarness& h) {
  auto* s = dynamic_cast<StageStand*>(h.open(test::kStageStand));
  return s ? s->stage : nullptr;
}

// Everyone on stage: the man, the wife, the bar prospect, the buffalo, a
// prop and a dish.
void full_cast(ui::ComicStage& st) {
  st.show_bar_prospect("mint");
  st.show_prop("motorcycle_blue");
  st.show_food("rice");
  st.set_pose("zovrek", "wide");
  st.set_pose("wife", "talk");
}

struct Shot {
  const char* name;
  std::function<void(ui::ComicStage&)> setup;
  double seconds;  // stepped time between the setup and the picture
};

class StageGoldenTest : public test::ScreenSizes {};

TEST_P(StageGoldenTest, MatchesItsGoldens) {
  const Shot shots[] = {
      {"stage_layered", full_cast, 0.5},
      {"stage_airport", [](auto& s) { s.set_scene("airport"); full_cast(s); }, 0.5},
      {"stage_beach", [](auto& s) { s.set_scene("beach"); full_cast(s); }, 0.5},
      {"stage_condo", [](auto& s) { s.set_scene("condo"); full_cast(s); }, 0.5},
      {"stage_night", [](auto& s) { s.set_scene("night"); full_cast(s); }, 0.5},
      {"stage_temple", [](auto& s) { s.set_scene("temple"); full_cast(s); }, 0.5},
      {"stage_beach_mode", [](auto& s) { s.set_beach_mode(true); s.play_reaction("beach"); }, 0.5},
      {"stage_boss_mode", [](auto& s) { s.set_buffalo_boss_mode(true); }, 0.6},
      {"stage_bar_prospect", [](auto& s) { s.show_bar_prospect("fern"); s.set_pose("wife", "mad"); }, 0.5},
      // Half way through the burst's growth.
      {"stage_burst", [](auto& s) { s.show_fx("smoke", {0.26f, 0.55f}); }, 0.2},
      {"stage_flash", [](auto& s) { s.flash({1.0f, 0.9f, 0.3f, 0.8f}, 0.3); }, 0.1},
      {"stage_money_rain", [](auto& s) { s.money_rain(12); }, 0.5},
      {"stage_meter_change", [](auto& s) { s.float_deltas({5, -30, 3, -2}); }, 0.4},
  };
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.name);
    ScreenHarness h(GetParam());
    ASSERT_TRUE(h.ok()) << h.error();
    ui::ComicStage* st = open_stage(h);
    ASSERT_TRUE(st) << h.error();
    shot.setup(*st);
    h.run(shot.seconds);
    EXPECT_EQ(h.compare_golden(shot.name), "");
    EXPECT_TRUE(h.unlaid_frames().empty()) << h.unlaid_frames().front();
  }
}

// Each cast's wife through the six look bands, youngest first: her part of
// the stage cut out of each frame and laid side by side.
TEST_P(StageGoldenTest, EachCastsWifeThroughHerLookBands) {
  constexpr int kCellW = 360, kCellH = 300;
  constexpr int kAges[] = {20, 30, 40, 48, 56, 70};
  for (const char* cast : {"ploy", "mint", "fern", "namwan", "fa", "may"}) {
    SCOPED_TRACE(cast);
    ScreenHarness h(GetParam());
    ASSERT_TRUE(h.ok()) << h.error();
    ui::ComicStage* st = open_stage(h);
    ASSERT_TRUE(st) << h.error();
    st->clear_emotion();
    st->set_wife_cast(cast);
    DemandDeck& deck = h.svc().get<DemandDeck>();
    test::Surface sheet;
    for (int i = 0; i < 6; ++i) {
      deck.wife_age = kAges[i];
      st->apply_wife_look(deck.wife_look());
      h.run(0.3);
      test::Surface shot = h.screenshot();
      ASSERT_TRUE(shot);
      SDL_SetSurfaceBlendMode(shot.get(), SDL_BLENDMODE_NONE);
      if (!sheet) {
        sheet.reset(SDL_CreateRGBSurfaceWithFormat(0, kCellW * 6, kCellH, 32, shot->format->format));
        SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 0, 0, 0));
      }
      const Rect2 box = st->wife()->global_rect();
      const Vec2 mid = box.pos + box.size * 0.5f;
      SDL_Rect from{static_cast<int>(mid.x) - kCellW / 2, static_cast<int>(mid.y) - kCellH / 2, kCellW, kCellH};
      SDL_Rect to{kCellW * i, 0, kCellW, kCellH};
      SDL_BlitSurface(shot.get(), &from, sheet.get(), &to);
    }
    EXPECT_EQ(test::match_golden(sheet.get(), std::string("stage_looks_") + cast + "_" + test::size_name(GetParam())),
              "");
  }
}

ZT_AT_GOLDEN_SIZES(StageGoldenTest);

}  // namespace
