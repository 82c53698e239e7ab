// Goldens of the main-story screen at 1280x720 and 390x844: the card view,
// the beat panel mid-turn, the picker with three candidates, the end panel.
#include <gtest/gtest.h>

#include "ui/ComicStage.hpp"
#include "ui/game/StoryFixture.hpp"

using namespace zt;
using namespace zt::platform;
using test::StoryFixture;
using ui::ReignsScreen;

namespace {

// Each test builds its own StoryFixture at the size it gets as parameter, brings the screen to one
// state by clicks or by setting the deck, and lets a little time run before comparing the picture
// with a named golden. compare_golden answers with an empty string when the two match, so a
// failure prints its text. The macro at the end of the file runs the suite at the golden sizes.
class StoryGoldenTest : public test::ScreenSizes {};

// Nothing drawn reaches past the window, except what a scroll strip clips.
void expect_on_screen(StoryFixture& f) {
  for (const auto& item : f.h.tree().draw_list()) {
    if (item.clipped) continue;
    // The comic stage's own children are exempt from the check; stage() can be null, hence the
    // test before the call.
    if (f.screen->stage() && f.screen->stage()->is_ancestor_of(item.control)) continue;
    Rect2 r = item.control->global_rect();
    // One unit of slack on each side: in a window 1280 wide, a right edge at 1281 still passes.
    EXPECT_TRUE(r.left() >= -1 && r.top() >= -1 && r.right() <= f.h.size().w + 1 && r.bottom() <= f.h.size().h + 1)
        << item.control->path();
  }
}

}  // namespace

TEST_P(StoryGoldenTest, CardView) {
  StoryFixture f(GetParam());
  ASSERT_TRUE(f.open_new_run()) << f.h.error();
  f.h.run(0.5);
  expect_on_screen(f);
  EXPECT_EQ(f.h.compare_golden("story_card"), "");
}

TEST_P(StoryGoldenTest, BeatPanelMidTurn) {
  StoryFixture f(GetParam());
  ReignsScreen* s = f.open_new_run();
  ASSERT_TRUE(s) << f.h.error();
  ASSERT_TRUE(f.h.click("Choice_yes"));
  ASSERT_TRUE(f.h.run_until([s] { return s->outcome_panel->is_visible(); }, 30));
  f.h.run(0.5);
  EXPECT_TRUE(s->busy());
  expect_on_screen(f);
  EXPECT_EQ(f.h.compare_golden("story_beat"), "");
}

TEST_P(StoryGoldenTest, PickerWithThreeCandidates) {
  StoryFixture f(GetParam());
  f.h.svc().get<ModeManager>().start_mode("main_story");
  // The pick has to be in the deck before open(), so that the screen comes up with the picker
  // already showing.
  f.deck().open_woman_select("bar_meet", 3);
  ReignsScreen* s = f.open();
  ASSERT_TRUE(s) << f.h.error();
  ASSERT_TRUE(s->picker() && s->picker()->is_visible());
  EXPECT_EQ(s->picker()->panel_count(), 3);
  ASSERT_TRUE(f.h.click("SelectBtn1"));
  f.h.run(0.3);
  EXPECT_EQ(f.h.compare_golden("story_picker"), "");
}

TEST_P(StoryGoldenTest, EndPanel) {
  StoryFixture f(GetParam());
  ReignsScreen* s = f.open_new_run();
  ASSERT_TRUE(s) << f.h.error();
  f.buffs().activate(ComfortBuffs::KIND_SPEED, 3600);
  DemandDeck& d = f.deck();
  // A pick counts as a turn too, so the loop stops after 40 rounds at the latest and the assert
  // below reports a run that did not end.
  for (int turns = 0; !d.run_over && turns < 40; ++turns) {
    if (d.last_card.id == "pick_woman") {
      ASSERT_TRUE(f.h.click("SelectBtn0"));
      ASSERT_TRUE(f.h.click("ChooseBtn"));
      ASSERT_TRUE(f.settle());
      continue;
    }
    d.love = 1;
    d.chaos = std::max(d.chaos, 97);
    ASSERT_TRUE(f.answer("no"));
  }
  ASSERT_TRUE(d.run_over);
  f.h.run(0.5);
  EXPECT_TRUE(s->end_panel->is_visible());
  expect_on_screen(f);
  EXPECT_EQ(f.h.compare_golden("story_end"), "");
}

ZT_AT_GOLDEN_SIZES(StoryGoldenTest);
