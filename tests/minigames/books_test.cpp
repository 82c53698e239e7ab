// The books game: memory match of the till, played through the overlay
// with presses and taps on the stepped clock.
#include <gtest/gtest.h>

#include <set>

#include "minigames/BooksGame.hpp"
#include "minigames/GameCaller.hpp"
#include "platform/Button.hpp"
#include "platform/Label.hpp"

using namespace zt;
using namespace zt::platform;
using test::GameCaller;
using test::ScreenHarness;

namespace {

// Parameterised by window size: GetParam() goes straight into the harness, so the rules and the
// golden pictures are checked at the sizes instantiated at the end of the file.
class BooksTest : public test::ScreenSizes {};

std::string card(int i) { return "Card" + std::to_string(i); }

// The other card of i's kind, and a card of another kind.
int twin(const BooksGame& g, int i) {
  // Scans upward and skips i itself. With two cards of a kind the answer is unique, so
  // twin(twin(i)) is i again; -1 means that i has no partner.
  for (int j = 0; j < BooksGame::CARDS; ++j)
    if (j != i && g.kind(j) == g.kind(i)) return j;
  return -1;
}
int stranger(const BooksGame& g, int i) {  // unmatched
  // Matched cards are passed over because a press on them does nothing, so the result can still be
  // turned. It is the lowest such index, or -1 when none is left.
  for (int j = 0; j < BooksGame::CARDS; ++j)
    if (g.kind(j) != g.kind(i) && !g.matched(j)) return j;
  return -1;
}

TEST_P(BooksTest, AMissTurnsBackThreePairsWinAtOnceWhateverTimeIsLeft) {
  ScreenHarness h(GetParam());
  GameCaller* c = nullptr;
  BooksGame* g = test::launch<BooksGame>(h, c, "books");
  ASSERT_TRUE(g) << h.error();
  EXPECT_EQ(h.shown_text("Status"), "TAP a card to flip it");
  EXPECT_EQ(h.compare_golden("books_start"), "");

  // A wrong pair: both turn back after the check.
  const int a = 0, b = stranger(*g, 0);
  ASSERT_TRUE(h.click(card(a)));
  EXPECT_TRUE(g->face_up(a)) << "the press turns it, before the release";
  EXPECT_EQ(g->waiting(), a);
  EXPECT_EQ(h.shown_text("Status"), "Now tap its MATCH");
  ASSERT_TRUE(h.tap(card(a))) << "the waiting card again";
  EXPECT_EQ(g->waiting(), a);
  EXPECT_FALSE(g->locked()) << "does nothing";
  ASSERT_TRUE(h.click(card(b)));
  EXPECT_TRUE(g->locked());
  EXPECT_EQ(h.shown_text("Status"), "Checking…");
  // The third card must be neither a nor b, or its face would already be up. With kinds 0 0 1 2 1
  // 2, b is 2 and stranger(b) scans back to card 0, which is a, so the choice falls to twin(b),
  // card 4.
  const int third = stranger(*g, b) == a ? twin(*g, b) : stranger(*g, b);
  ASSERT_TRUE(h.click(card(third)));
  EXPECT_FALSE(g->face_up(third)) << "no third card during the check";
  h.run(BooksGame::CHECK_SECS);
  EXPECT_FALSE(g->face_up(a));
  EXPECT_FALSE(g->face_up(b));
  EXPECT_EQ(g->pairs(), 0);
  EXPECT_EQ(h.shown_text("Status"), "TAP a card to flip it");

  // Three right pairs.
  std::vector<std::pair<int, int>> pairs;
  // Keeping a pair only when the twin has the higher index lists it once: for cards 0 and 3 it is
  // stored at i = 0 and skipped at i = 3.
  for (int i = 0; i < BooksGame::CARDS; ++i)
    if (twin(*g, i) > i) pairs.push_back({i, twin(*g, i)});
  ASSERT_EQ(pairs.size(), 3u);
  ASSERT_TRUE(h.tap(card(pairs[0].first)));
  ASSERT_TRUE(h.click(card(pairs[0].second)));
  h.run(BooksGame::CHECK_SECS);
  EXPECT_TRUE(g->matched(pairs[0].first) && g->matched(pairs[0].second));
  EXPECT_TRUE(g->card(pairs[0].first)->disabled());
  EXPECT_EQ(g->pairs(), 1);
  ASSERT_TRUE(h.click(card(pairs[0].second))) << "a matched card";
  // -1 is the value for no waiting card, so the press has not opened a new pair either.
  EXPECT_EQ(g->waiting(), -1) << "does nothing";
  ASSERT_TRUE(h.click(card(pairs[1].first)));
  // Taken with one pair matched, one card waiting and three still untouched, so the picture covers
  // the three states together.
  EXPECT_EQ(h.compare_golden("books_play"), "");
  ASSERT_TRUE(h.click(card(pairs[1].second)));
  h.run(BooksGame::CHECK_SECS);
  EXPECT_EQ(g->pairs(), 2);
  ASSERT_TRUE(h.click(card(pairs[2].first)));
  ASSERT_TRUE(h.click(card(pairs[2].second)));
  // The last click does not win yet; the pair counts when its check ends, so the result may appear
  // only after the next run.
  EXPECT_TRUE(c->results.empty());
  h.run(BooksGame::CHECK_SECS);
  ASSERT_EQ(c->results.size(), 1u) << "the third match reports in the same step";
  EXPECT_EQ(c->results[0].tier, "win");
  EXPECT_EQ(c->results[0].score, 3);
  EXPECT_EQ(c->results[0].payload, (Json{{"matched", 3}}));
}

TEST_P(BooksTest, ATimeOutFailsWithThePairsBeforeTheCheckStillRunning) {
  ScreenHarness h(GetParam());
  GameCaller* c = nullptr;
  BooksGame* g = test::launch<BooksGame>(h, c, "books");
  ASSERT_TRUE(g) << h.error();
  EXPECT_EQ(h.shown_text("Meter"), "Pairs 0/3   ·   18s left");
  ASSERT_TRUE(h.click(card(0)));
  ASSERT_TRUE(h.click(card(twin(*g, 0))));
  h.run(BooksGame::CHECK_SECS);
  ASSERT_EQ(g->pairs(), 1);
  // The cast drops the fraction, so the frames never overshoot: between 4.3 and 4.4 s remain,
  // still above the red limit. The 0.4 s run after it then lands just under 4 s.
  h.loop().run_frames(static_cast<int>((g->seconds_left() - 4.3) / 0.1), 0.1);  // long frames: fewer drawn
  EXPECT_NE(g->meter()->theme_color("font_color"), (Color{1.0f, 0.45f, 0.35f, 1}));
  h.run(0.4);
  EXPECT_EQ(g->meter()->theme_color("font_color"), (Color{1.0f, 0.45f, 0.35f, 1})) << "red from 4 s left";
  // A pair turned just before the end never counts.
  int a = -1;
  for (int i = 0; i < BooksGame::CARDS && a < 0; ++i)
    if (!g->matched(i)) a = i;
  // Leaves at least 0.25 s for the two clicks. From 3.9 s the division gives 36.5, cut to 36
  // frames, and 0.3 s remain, too little for the check to finish.
  h.loop().run_frames(static_cast<int>((g->seconds_left() - 0.25) / 0.1), 0.1);
  std::string meter_at_end;
  auto token = std::make_shared<int>(0);
  // The text is copied while the game emits finished, which catches the meter at the very end; g
  // is not read again after the run.
  g->finished.connect(token, [&](const Json&) { meter_at_end = g->meter()->text(); });
  ASSERT_TRUE(h.click(card(a)));
  ASSERT_TRUE(h.click(card(twin(*g, a))));
  EXPECT_TRUE(g->locked());
  h.run(0.3);
  ASSERT_EQ(c->results.size(), 1u);
  EXPECT_EQ(c->results[0].tier, "fail");
  // One, not two: the pair still being checked is left out of both the score and the payload.
  EXPECT_EQ(c->results[0].score, 1);
  EXPECT_EQ(c->results[0].payload, (Json{{"matched", 1}}));
  EXPECT_EQ(meter_at_end, "Pairs 1/3   ·   0s left") << "never below 0";
}

TEST(BooksGameDeal, EveryBeginShufflesTwoOfEachFaceAnew) {
  ScreenHarness h(test::kWide);
  GameCaller* c = nullptr;
  BooksGame* g = test::launch<BooksGame>(h, c, "books");
  ASSERT_TRUE(g) << h.error();
  std::set<std::vector<int>> layouts;
  for (int round = 0; round < 12; ++round) {
    // Calls begin() on the running game, so a single launch serves all twelve deals.
    g->begin(Json::object());
    std::vector<int> kinds;
    int count[3] = {0, 0, 0};
    for (int i = 0; i < BooksGame::CARDS; ++i) {
      kinds.push_back(static_cast<int>(g->kind(i)));
      // The kind is used as an index, so it has to stay within 0 to 2 for this array.
      ++count[static_cast<int>(g->kind(i))];
    }
    EXPECT_EQ(count[0], 2);
    EXPECT_EQ(count[1], 2);
    EXPECT_EQ(count[2], 2);
    layouts.insert(kinds);
  }
  // Two each of three faces allow 6!/(2!·2!·2!) = 90 layouts. Asking for more than 3 different
  // ones in 12 deals tolerates chance repeats but fails on a deal that stays fixed.
  EXPECT_GT(layouts.size(), 3u);
}

ZT_AT_GOLDEN_SIZES(BooksTest);

}  // namespace
