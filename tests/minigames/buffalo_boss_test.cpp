// Buffalo boss: whole fights played through the overlay with presses on the
// stepped clock, the buffalo's moves scripted.
#include <gtest/gtest.h>

#include "minigames/BuffaloBossGame.hpp"
#include "minigames/GameCaller.hpp"
#include "platform/Button.hpp"
#include "platform/Label.hpp"
#include "platform/Widgets.hpp"

using namespace zt;
using namespace zt::platform;
using test::GameCaller;
using test::ScreenHarness;
using Answer = BuffaloBossGame::Answer;

namespace {

// The values are what the scripted generator hands out and what move() returns, so their order
// must agree with the game's own numbering. Unscoped, so they convert to int in the script lists
// and comparisons.
enum Move { Stare, Charge, Gold, Judge, Yawn };

class BuffaloBossTest : public test::ScreenSizes {};

TEST_P(BuffaloBossTest, FourRightReadsCalmTheBossThroughTwoMisses) {
  ScreenHarness h(GetParam());
  // One number per move, six in all: the fight below takes four right and two wrong answers. The
  // list has to follow the clicks, since a changed entry turns a right answer into a wrong one.
  h.svc().rng().script_ints({Stare, Charge, Gold, Judge, Yawn, Stare});
  GameCaller* c = nullptr;
  BuffaloBossGame* g = test::launch<BuffaloBossGame>(h, c, "buffalo_boss");
  ASSERT_TRUE(g) << h.error();
  ASSERT_EQ(g->move(), Stare);
  EXPECT_EQ(h.shown_text("Caption"), "LOCKS EYES\nจ้องตา");
  EXPECT_EQ(h.shown_text("Status"), "Believe. Don’t blink first.");
  EXPECT_EQ(h.shown_text("Meter"), "HITS 0/4   ·   FAILS 0/3   ·   MYTH BOSS");
  h.run(0.45);  // the picture's pulse settles
  EXPECT_EQ(h.compare_golden("buffalo_boss_start"), "");

  ASSERT_TRUE(h.click("DodgeBtn"));
  // A miss is counted at the press, while the next move waits until ANSWER_SECS has passed. That
  // pause is why a run follows each answer before the next click.
  EXPECT_EQ(g->misses(), 1);
  EXPECT_EQ(h.shown_text("Status"), "Wrong read. Horns closer.");
  ASSERT_TRUE(h.click("BelieveBtn")) << "a press while the answer shows";
  EXPECT_EQ(g->hits(), 0) << "does nothing";
  EXPECT_EQ(g->move(), Stare);
  h.run(BuffaloBossGame::ANSWER_SECS);
  ASSERT_EQ(g->move(), Charge);
  EXPECT_EQ(h.shown_text("Caption"), "CHARGES\nพุ่งใส่");
  h.run(0.4);  // the pulse of the new move

  // charge → dodge, gold → pay, judge → believe (PAY is wrong), yawn → dodge.
  ASSERT_TRUE(h.tap("DodgeBtn"));
  EXPECT_EQ(h.shown_text("Status"), "The buffalo accepts… for now.");
  // The earlier miss stays on the meter: hits and fails are separate totals, and a right answer
  // does not cancel a wrong one.
  EXPECT_EQ(h.shown_text("Meter"), "HITS 1/4   ·   FAILS 1/3   ·   MYTH BOSS");
  EXPECT_EQ(h.compare_golden("buffalo_boss_play"), "");
  h.run(BuffaloBossGame::ANSWER_SECS);
  ASSERT_TRUE(h.click("PayBtn"));
  h.run(BuffaloBossGame::ANSWER_SECS);
  ASSERT_EQ(g->move(), Judge);
  ASSERT_TRUE(h.click("PayBtn"));
  EXPECT_EQ(g->misses(), 2);
  h.run(BuffaloBossGame::ANSWER_SECS);
  ASSERT_TRUE(h.click("DodgeBtn"));
  h.run(BuffaloBossGame::ANSWER_SECS);
  ASSERT_TRUE(h.click("BelieveBtn"));

  // The fourth hit ends the fight at the press, without the usual pause for another move.
  EXPECT_TRUE(g->over());
  EXPECT_EQ(h.shown_text("Meter"), "HITS 4/4   ·   FAILS 2/3   ·   MYTH BOSS");
  EXPECT_EQ(h.shown_text("Caption"), "BOSS CALMED\nตำนานยอม");
  EXPECT_EQ(h.shown_text("Status"), "You survived the watching buffalo. Myth holds.");
  EXPECT_TRUE(g->button(Answer::Pay)->disabled());
  EXPECT_EQ(g->picture()->modulate(), (Color{0.7f, 1.0f, 0.65f, 1}));
  // The two runs bracket the closing delay: 0.75 s is still too early, and 0.9 s in total is past
  // it.
  h.run(BuffaloBossGame::END_SECS - 0.1);
  EXPECT_TRUE(c->results.empty()) << "the end stands for 0.85 s";
  h.run(0.15);
  ASSERT_EQ(c->results.size(), 1u);
  EXPECT_EQ(c->results[0].tier, "win");
  // The score is neither the hit count nor hits minus misses: 4 and 2 give 3 here. The counts
  // themselves travel in the payload.
  EXPECT_EQ(c->results[0].score, 3);
  EXPECT_EQ(c->results[0].payload, (Json{{"hits", 4}, {"miss", 2}}));
}

TEST_P(BuffaloBossTest, ThreeWrongReadsCollapseTheMyth) {
  ScreenHarness h(GetParam());
  // Three moves suffice, as the third miss ends the fight. Each is answered wrongly, so no hit
  // softens the count.
  h.svc().rng().script_ints({Gold, Yawn, Stare});
  GameCaller* c = nullptr;
  BuffaloBossGame* g = test::launch<BuffaloBossGame>(h, c, "buffalo_boss");
  ASSERT_TRUE(g) << h.error();
  ASSERT_TRUE(h.click("BelieveBtn"));  // gold wants PAY
  h.run(BuffaloBossGame::ANSWER_SECS);
  ASSERT_TRUE(h.click("BelieveBtn"));  // yawn wants DODGE
  h.run(BuffaloBossGame::ANSWER_SECS);
  ASSERT_TRUE(h.click("PayBtn"));  // stare wants BELIEVE
  EXPECT_TRUE(g->over()) << "three answers can end it";
  EXPECT_EQ(h.shown_text("Meter"), "HITS 0/4   ·   FAILS 3/3   ·   MYTH BOSS");
  EXPECT_EQ(h.shown_text("Caption"), "MYTH COLLAPSES\nตำนานพัง");
  EXPECT_EQ(h.shown_text("Status"), "The buffalo was never impressed.");
  EXPECT_EQ(g->picture()->modulate(), (Color{0.5f, 0.55f, 0.7f, 0.45f}));
  h.run(BuffaloBossGame::END_SECS + 0.05);
  ASSERT_EQ(c->results.size(), 1u);
  EXPECT_EQ(c->results[0].tier, "fail");
  // The loss reports -2 even with three misses; again the payload carries the real counts.
  EXPECT_EQ(c->results[0].score, -2);
  EXPECT_EQ(c->results[0].payload, (Json{{"hits", 0}, {"miss", 3}}));
}

ZT_AT_GOLDEN_SIZES(BuffaloBossTest);

TEST(BuffaloBoss, NoAnswerCountsBeforeTheFirstMoveAndASkipInThePauseIsTheSkip) {
  ScreenHarness h(test::kWide);
  // The launch uses up the first number and the fresh begin() the second. The third is there for a
  // move after the pause, should one be drawn.
  h.svc().rng().script_ints({Charge, Charge, Charge});
  GameCaller* c = nullptr;
  BuffaloBossGame* g = test::launch<BuffaloBossGame>(h, c, "buffalo_boss");
  ASSERT_TRUE(g) << h.error();
  // A fresh begin: the first move comes a frame later.
  g->begin(Json::object());
  EXPECT_EQ(g->move(), -1);
  // Called directly rather than through a click, so the clock does not step and the game is still
  // without a move, shown by -1.
  g->on_answer(Answer::Dodge);
  // Adding both counters catches an early answer whichever way it might be judged.
  EXPECT_EQ(g->hits() + g->misses(), 0) << "nothing to answer yet";
  h.frames(1);
  ASSERT_EQ(g->move(), Charge);
  ASSERT_TRUE(h.click("DodgeBtn"));
  EXPECT_EQ(g->hits(), 1);
  // One hit is already counted here, yet the skip reports tier ok with score 0 and no hit count.
  h.press_key(SDLK_ESCAPE);  // gives up during the pause
  // Runs on well after the key, so a pause that still went on to play or report would show up as a
  // second result.
  h.run(1.5);
  ASSERT_EQ(c->results.size(), 1u);
  EXPECT_EQ(c->results[0].tier, "ok");
  EXPECT_EQ(c->results[0].score, 0);
  EXPECT_EQ(c->results[0].payload, (Json{{"skipped", true}}));
  EXPECT_FALSE(test::overlay_open(h));
}

}  // namespace
