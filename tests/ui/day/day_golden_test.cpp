// Goldens of the day screen at 1280x720 and 390x844: idle at the start of a
// run, with the event card (how to play), with a prompt (the undo-refuse
// offer after REFUSE), and in the middle of the night's report.
#include <gtest/gtest.h>

#include "platform/SceneTree.hpp"
#include "platform/input/Input.hpp"
#include "ui/ComicStage.hpp"
#include "ui/day/DayFixture.hpp"

using namespace zt;
using namespace zt::platform;
using test::DayFixture;
using ui::DayScreen;

namespace {

class DayGoldenTest : public test::ScreenSizes {};

// Nothing drawn reaches past the window (the stage's own figures aside).
void expect_on_screen(DayFixture& f) {
  for (const auto& item : f.h.tree().draw_list()) {
    if (item.clipped) continue;
    if (f.screen->stage() && f.screen->stage()->is_ancestor_of(item.control)) continue;
    const Rect2 r = item.control->global_rect();
    EXPECT_TRUE(r.left() >= -1 && r.top() >= -1 && r.right() <= f.h.size().w + 1 && r.bottom() <= f.h.size().h + 1)
        << item.control->path();
  }
}

// The pointer off every control, so no hover or tooltip shows.
void pointer_away(DayFixture& f) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = f.h.size().w / 2;
  e.motion.y = 2;
  f.h.svc().get<platform::Input>().push_sdl(e);
  f.h.frames(2);
}

}  // namespace

TEST_P(DayGoldenTest, Start) {
  DayFixture f(GetParam());
  ASSERT_TRUE(f.open_new_run()) << f.h.error();
  ASSERT_TRUE(f.settle());
  f.h.run(0.5);
  pointer_away(f);
  expect_on_screen(f);
  EXPECT_EQ(f.h.compare_golden("day_start"), "");
}

TEST_P(DayGoldenTest, EventCard) {
  DayFixture f(GetParam());
  DayScreen* s = f.open_new_run();
  ASSERT_TRUE(s) << f.h.error();
  ASSERT_TRUE(f.h.run_until([s] { return s->event_shown(); }, 5));
  f.h.run(0.5);
  pointer_away(f);
  expect_on_screen(f);
  EXPECT_EQ(f.h.compare_golden("day_card"), "");
}

TEST_P(DayGoldenTest, Prompt) {
  DayFixture f(GetParam());
  DayScreen* s = f.open_new_run();
  ASSERT_TRUE(s && f.settle()) << f.h.error();
  ASSERT_TRUE(f.h.click("IgnoreBtn"));
  ASSERT_TRUE(f.h.run_until([&] {
    if (s->awaiting_choice()) return true;
    if (s->event_shown() && f.shows("DismissBtn")) (void)f.h.click("DismissBtn");
    return false;
  }, 60));
  f.h.run(0.5);
  pointer_away(f);
  expect_on_screen(f);
  EXPECT_EQ(f.h.compare_golden("day_prompt"), "");
}

TEST_P(DayGoldenTest, MidReport) {
  DayFixture f(GetParam());
  DayScreen* s = f.open_new_run();
  ASSERT_TRUE(s && f.settle()) << f.h.error();
  const int day = f.gs().day;
  ASSERT_TRUE(f.h.click("WorkBtn"));
  // The first card of the night, after the answer's own card.
  ASSERT_TRUE(f.h.run_until([&] {
    if (f.gs().day > day && s->event_shown()) return true;
    if (s->awaiting_choice()) (void)f.h.click("Choice_skip");
    else if (s->event_shown() && f.shows("DismissBtn")) (void)f.h.click("DismissBtn");
    return !s->sequence_running();
  }, 90));
  ASSERT_TRUE(s->event_shown()) << "the night told nothing";
  f.h.run(0.5);
  pointer_away(f);
  expect_on_screen(f);
  EXPECT_EQ(f.h.compare_golden("day_report"), "");
}

ZT_AT_GOLDEN_SIZES(DayGoldenTest);
