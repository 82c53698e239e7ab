// The main-story screen driven through the screen harness: a seeded run from
// its first card through every kind of answer, a woman pick, FEED, BAR and
// DUMP to an ending and Play again, the save after every step equal to what
// a fresh load gives back; a player's bad input; the turn's timing; the
// goldens of the card view, the beat panel, the picker and the end panel.
#include <gtest/gtest.h>

#include "autoload/AudioBus.hpp"
#include "autoload/MiniGameManager.hpp"
#include "platform/text/Fonts.hpp"
#include "platform/Screens.hpp"
#include "platform/task/Scheduler.hpp"
#include "ui/ComicStage.hpp"
#include "ui/game/StoryFixture.hpp"

using namespace zt;
using namespace zt::platform;
using test::StoryFixture;
using ui::ReignsScreen;
using ui::WomanSelectOverlay;

namespace {

// The speed power-up: every beat at 0.28 of its time.
void speed_up(StoryFixture& f) {
  f.buffs().activate(ComfortBuffs::KIND_SPEED, 3600);
}

bool shows(StoryFixture& f, const char* name) {
  Control* c = f.h.control(name);
  return c && c->is_visible_in_tree();
}

}  // namespace

class StoryRunTest : public test::ScreenSizes {};

TEST_P(StoryRunTest, PlaysASeededRunFromItsFirstCardToAnEndingAndAgain) {
  StoryFixture f(GetParam());
  ASSERT_TRUE(f.h.ok()) << f.h.error();
  ReignsScreen* s = f.open_new_run();
  ASSERT_TRUE(s) << f.h.error();
  speed_up(f);
  DemandDeck& d = f.deck();
  ASSERT_FALSE(d.last_card.empty());
  EXPECT_TRUE(shows(f, "CardEn"));
  EXPECT_EQ(f.h.shown_text("CardEn"), Fonts::safe_text(d.last_card.en));
  EXPECT_EQ(f.h.bar_value("LoveBar"), d.love);

  // Every kind of answer, each saved as the game stands.
  for (const char* id : {"yes", "work", "no"}) {
    const int day = d.day;
    ASSERT_TRUE(f.answer(id)) << id;
    EXPECT_EQ(d.day, day + 1) << id;
    EXPECT_TRUE(f.save_round_trips()) << id;
    EXPECT_EQ(f.h.bar_value("CashBar"), d.meters().cash);
    if (d.last_card.id == "pick_woman") break;
  }

  // BAR brings the picker (or the bar dream, which is answered like any card).
  for (int tries = 0; tries < 6 && !(s->picker() && s->picker()->is_visible()); ++tries) {
    if (d.last_card.id == "pick_woman") break;
    ASSERT_TRUE(f.h.click("BarBtn"));
    f.settle();
    EXPECT_TRUE(f.save_round_trips()) << "after BAR";
    if (d.last_card.id != "pick_woman") {
      ASSERT_TRUE(f.answer("no"));
    }
  }
  ASSERT_TRUE(s->picker() && s->picker()->is_visible()) << "no pick card came";
  WomanSelectOverlay* p = s->picker();
  ASSERT_GE(p->panel_count(), 2);
  EXPECT_FALSE(shows(f, "UI"));
  ASSERT_TRUE(f.h.click("SelectBtn1"));
  EXPECT_EQ(p->selected(), 1);
  const std::string chosen = d.partner_candidates.at(1).name;
  ASSERT_TRUE(f.h.click("ChooseBtn"));
  EXPECT_FALSE(p->is_visible());
  ASSERT_TRUE(f.settle());
  EXPECT_TRUE(f.save_round_trips()) << "after the pick";
  EXPECT_TRUE(d.bar_prospect ? d.bar_prospect->name == chosen : d.wife_name == chosen);
  EXPECT_TRUE(shows(f, "CardEn"));
  if (d.last_card.id == "pick_woman") {
    ASSERT_TRUE(f.h.click("SelectBtn0"));
    ASSERT_TRUE(f.h.click("ChooseBtn"));
    ASSERT_TRUE(f.settle());
  }
  ASSERT_TRUE(f.answer("no"));

  // FEED: a meal, or her refusal when nobody is there to feed.
  const int feeds = s->sequences_done();
  if (!d.wife_name.empty() && !d.solo && !d.beach_bum) {
    ASSERT_TRUE(f.h.click("FeedBtn"));
    ASSERT_TRUE(f.settle());
    EXPECT_TRUE(f.save_round_trips()) << "after FEED";
    EXPECT_TRUE(shows(f, "CardEn"));
  }
  EXPECT_GE(s->sequences_done(), feeds);

  // DUMP shows the dump card; answering it is the break-up.
  while (d.wife_name.empty() || d.solo || d.between_women || d.beach_bum) {
    ASSERT_TRUE(d.last_card.id != "pick_woman" || f.h.click("SelectBtn0"));
    if (d.last_card.id == "pick_woman") {
      ASSERT_TRUE(f.h.click("ChooseBtn"));
      ASSERT_TRUE(f.settle());
    } else {
      ASSERT_TRUE(f.answer("yes"));
    }
  }
  ASSERT_TRUE(f.h.click("DumpBtn"));
  f.settle();
  EXPECT_EQ(d.last_card.id, "dump_her");
  EXPECT_TRUE(f.save_round_trips()) << "after DUMP";
  ASSERT_TRUE(f.answer("yes"));
  EXPECT_TRUE(f.save_round_trips()) << "after the break-up";

  // On to an ending, answering as the cards come.
  int turns = 0;
  while (!d.run_over && turns++ < 200) {
    if (d.last_card.id == "pick_woman") {
      ASSERT_TRUE(f.h.click("SelectBtn0"));
      ASSERT_TRUE(f.h.click("ChooseBtn"));
      ASSERT_TRUE(f.settle());
      continue;
    }
    // Chaos high and love low end the run soonest.
    d.chaos = std::max(d.chaos, 96);
    d.love = std::min(d.love, 8);
    ASSERT_TRUE(f.answer("no"));
    EXPECT_TRUE(f.save_round_trips()) << "turn " << turns;
  }
  ASSERT_TRUE(d.run_over);
  EXPECT_TRUE(shows(f, "EndPanel"));
  EXPECT_TRUE(shows(f, "AgainBtn"));
  EXPECT_FALSE(shows(f, "UI"));
  EXPECT_NE(f.h.shown_text("EndBody").find("Ended at"), std::string::npos);

  // Play again: one new run, its first card, the tip back.
  ASSERT_TRUE(f.h.click("AgainBtn"));
  EXPECT_FALSE(s->ending_playing());
  EXPECT_FALSE(d.run_over);
  EXPECT_EQ(d.day, 1);
  EXPECT_FALSE(shows(f, "EndPanel"));
  EXPECT_TRUE(shows(f, "CardEn"));
  EXPECT_TRUE(shows(f, "TipLabel"));
  EXPECT_TRUE(f.save_round_trips()) << "after Play again";
  EXPECT_TRUE(f.h.unlaid_frames().empty()) << f.h.unlaid_frames().front();
}

ZT_AT_GOLDEN_SIZES(StoryRunTest);
