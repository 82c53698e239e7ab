// Spot the lie: picks and time-outs played through the overlay with presses
// on the stepped clock, and the clue list the context makes.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "minigames/GameCaller.hpp"
#include "minigames/InvestigateGame.hpp"
#include "platform/Button.hpp"
#include "platform/Containers.hpp"
#include "platform/Label.hpp"

using namespace zt;
using namespace zt::platform;
using test::GameCaller;
using test::ScreenHarness;

namespace {

// Indexed by slot, 0 to 2 for the letters A to C. A slot is not a clue number: order()[s] tells
// which clue stands in slot s.
const char* const kSlots[3] = {"ClueABtn", "ClueBBtn", "ClueCBtn"};
constexpr Color kRed{1.0f, 0.4f, 0.35f, 1};

// Has exactly three clues, so nothing is filled in or cut, and sets 8 s in place of the default
// 10. The stake is not used in play here; it has to come back in the payload.
Json buffalo_ctx() {
  return Json{{"prompt", "Was the buffalo really sick?"},
              {"clues", Json::array({"The vet’s bill is in her handwriting", "The buffalo posted a gym selfie",
                                     "Auntie was at the temple all week"})},
              {"seconds", 8},
              {"stake", "the buffalo story"}};
}

// The letter showing the true clue, or the first one that does not.
int slot_of_truth(const InvestigateGame& g, bool truth) {
  // With order 2 0 1 and truth 0, asking for the truth gives slot 1 and asking for a lie gives
  // slot 0. The order holds all three clues, so either question finds a slot and -1 stays a
  // fallback.
  for (int s = 0; s < 3; ++s)
    if ((g.order()[s] == g.truth()) == truth) return s;
  return -1;
}

class InvestigateTest : public test::ScreenSizes {};

TEST_P(InvestigateTest, TheTrueClueWinsAndTheTimerReddensFromThreeSeconds) {
  ScreenHarness h(GetParam());
  GameCaller* c = nullptr;
  InvestigateGame* g = test::launch<InvestigateGame>(h, c, "investigate", buffalo_ctx());
  ASSERT_TRUE(g) << h.error();
  EXPECT_EQ(h.shown_text("Status"), "Was the buffalo really sick?");
  EXPECT_EQ(h.shown_text("ClueABtn"), "A\n" + g->clues()[g->order()[0]]);
  EXPECT_EQ(h.shown_text("ClueCBtn"), "C\n" + g->clues()[g->order()[2]]);
  EXPECT_EQ(h.compare_golden("investigate_start"), "");
  EXPECT_EQ(g->timer()->line_count(), 1) << "the timer on one line";

  // Of the 8 s at most 3.1 remain, just above the limit. The 0.1 s after it brings the timer to 3
  // or slightly under, so the two runs pin the change of colour from both sides.
  h.run(4.9);
  EXPECT_NE(g->timer()->theme_color("font_color"), kRed);
  h.run(0.1);
  EXPECT_EQ(h.shown_text("Timer"), "⏱  3 seconds left — PICK ONE");
  EXPECT_EQ(g->timer()->theme_color("font_color"), kRed) << "red from 3 s left";
  EXPECT_EQ(h.compare_golden("investigate_play"), "");

  // Clues are shuffled, so the slot has to be looked up for this deal before clicking.
  const int right = slot_of_truth(*g, true);
  ASSERT_TRUE(h.click(kSlots[right]));
  EXPECT_TRUE(g->over());
  for (int s = 0; s < 3; ++s) EXPECT_TRUE(g->button(s)->disabled()) << s;
  EXPECT_EQ(g->card(right)->modulate(), (Color{0.55f, 1.0f, 0.65f, 1}));
  EXPECT_EQ(h.shown_text("Status"), "★ Got her — the lie cracked.");
  // Kept to compare after the wait. Exact equality is right for these doubles, since a stopped
  // countdown does not touch the value at all.
  const double left = g->seconds_left();
  h.run(0.7);
  EXPECT_EQ(g->seconds_left(), left) << "the countdown stopped at the pick";
  EXPECT_TRUE(c->results.empty()) << "the end stands for 0.75 s";
  h.run(0.1);
  ASSERT_EQ(c->results.size(), 1u);
  EXPECT_EQ(c->results[0].tier, "win");
  EXPECT_EQ(c->results[0].score, 2);
  // The index refers to the clue list, not to the letter shown. The fallback -1 is no valid clue,
  // so a missing key fails the comparison.
  EXPECT_EQ(js::i(c->results[0].payload, "truth_idx", -1), g->truth());
  EXPECT_EQ(js::s(c->results[0].payload, "stake"), "the buffalo story");
}

ZT_AT_GOLDEN_SIZES(InvestigateTest);

TEST(Investigate, AWrongPickFailsWithMinusOneAndATimeOutWithZero) {
  {
    // Each block has its own harness, so clock, screens and results start afresh for the next
    // case.
    ScreenHarness h(test::kWide);
    GameCaller* c = nullptr;
    InvestigateGame* g = test::launch<InvestigateGame>(h, c, "investigate", buffalo_ctx());
    ASSERT_TRUE(g) << h.error();
    const int wrong = slot_of_truth(*g, false);
    ASSERT_TRUE(h.tap(kSlots[wrong]));
    EXPECT_EQ(g->card(wrong)->modulate(), (Color{1.0f, 0.45f, 0.4f, 1}));
    EXPECT_EQ(h.shown_text("Status"), "Inconclusive… buffalo mythology continues.");
    h.run(InvestigateGame::END_SECS + 0.05);
    ASSERT_EQ(c->results.size(), 1u);
    EXPECT_EQ(c->results[0].tier, "fail");
    // A wrong pick costs a point, while the time-out below scores 0 under the same fail tier.
    EXPECT_EQ(c->results[0].score, -1);
    EXPECT_EQ(js::i(c->results[0].payload, "truth_idx", -1), g->truth());
  }
  {
    // No options: 10 s, the default question and clues.
    ScreenHarness h(test::kWide);
    GameCaller* c = nullptr;
    InvestigateGame* g = test::launch<InvestigateGame>(h, c, "investigate");
    ASSERT_TRUE(g) << h.error();
    EXPECT_EQ(h.shown_text("Timer"), "⏱  10 seconds left — PICK ONE");
    EXPECT_EQ(h.shown_text("Status"), "Which clue is the truth?");
    // 9.9 of the 10 s pass in 99 steps, plus the few frames of the launch, so the game is barely
    // still open. The next 0.2 s carry it over the end.
    h.loop().run_frames(99, 0.1);  // long frames: fewer drawn
    EXPECT_FALSE(g->over());
    h.run(0.2);
    EXPECT_TRUE(g->over());
    EXPECT_EQ(h.shown_text("Timer"), "⏱  0 seconds left — PICK ONE") << "never below 0";
    EXPECT_EQ(h.shown_text("Status"), "Inconclusive… buffalo mythology continues.");
    EXPECT_FALSE(g->button(0)->disabled()) << "a time-out leaves the buttons enabled";
    // Clicks the true clue, the one pick that could turn the loss into a win; the result below
    // must still be a fail with 0.
    ASSERT_TRUE(h.click(kSlots[slot_of_truth(*g, true)]));
    EXPECT_EQ(g->card(0)->modulate(), (Color{1, 1, 1, 1})) << "but they do nothing";
    // No margin is added, because part of the closing delay already passed in the 0.2 s run that
    // ended the game.
    h.run(InvestigateGame::END_SECS);
    ASSERT_EQ(c->results.size(), 1u);
    EXPECT_EQ(c->results[0].tier, "fail");
    EXPECT_EQ(c->results[0].score, 0);
    EXPECT_EQ(js::i(c->results[0].payload, "truth_idx", -1), g->truth());
  }
  {
    // No time at all ends on the first frame of play.
    ScreenHarness h(test::kWide);
    GameCaller* c = nullptr;
    // Zero is taken as given and not replaced by the default 10 s; the few frames inside launch()
    // are enough to end the game.
    InvestigateGame* g = test::launch<InvestigateGame>(h, c, "investigate", Json{{"seconds", 0}});
    ASSERT_TRUE(g) << h.error();
    EXPECT_TRUE(g->over());
    h.run(InvestigateGame::END_SECS + 0.05);
    ASSERT_EQ(c->results.size(), 1u);
    EXPECT_EQ(c->results[0].tier, "fail");
    EXPECT_EQ(c->results[0].score, 0);
  }
}

TEST(Investigate, TheCluesAreFilledToThreeAndTheTruthIsDrawnWhateverTheyRead) {
  ScreenHarness h(test::kWide);
  GameCaller* c = nullptr;
  InvestigateGame* g = test::launch<InvestigateGame>(h, c, "investigate");
  ASSERT_TRUE(g) << h.error();
  struct Case {
    Json clues;
    std::array<std::string, 3> expect;
  };
  // Covers the three ways to reach three clues: no list gives the built-in set, a short list keeps
  // its own and is topped up, and a long one is cut after the third.
  const Case cases[] = {
      {Json(), {"Vet receipt from last week", "Buffalo Instagram story — rented?", "Auntie says buffalo is fine"}},
      {Json::array({"It was the neighbour's buffalo", "(lie) it was sick"}),
       {"It was the neighbour's buffalo", "(lie) it was sick", "Suspicious silence"}},
      {Json::array({"one", "two", "three", "four", "five"}), {"one", "two", "three"}},
  };
  for (const Case& k : cases) {
    Json ctx = Json::object();
    // A null case leaves the key out altogether, so the game sees a context without clues rather
    // than one holding null.
    if (!k.clues.is_null()) ctx["clues"] = k.clues;
    g->begin(ctx);
    EXPECT_EQ(g->clues(), k.expect);
    std::set<std::string> shown;
    for (int s = 0; s < 3; ++s) {
      const std::string text = h.shown_text(kSlots[s]);
      // Cuts off the letter in front of the clue: in "A\none" the break is at 1, so the text from
      // 2 on is "one".
      shown.insert(text.substr(text.find('\n') + 1));
    }
    // Sets ignore the shuffled order, and a clue shown twice would leave the set one short.
    EXPECT_EQ(shown, std::set<std::string>(k.expect.begin(), k.expect.end()));
  }
  // Whatever the texts say, each clue is the truth and each order comes up.
  std::map<int, int> truths;
  std::set<std::array<int, 3>> orders;
  for (int round = 0; round < 150; ++round) {
    // The texts are bait: one is marked as a lie, one reads true and one equals the filler, so a
    // truth chosen by wording would favour one index.
    g->begin(Json{{"clues", Json::array({"(lie)", "true", "Suspicious silence"})}});
    ++truths[g->truth()];
    orders.insert(g->order());
  }
  // An even draw gives about 150 / 3 = 50 for each clue; the bound of 25 leaves wide room for
  // chance but catches a clue that is rarely or never the truth.
  for (int t = 0; t < 3; ++t) EXPECT_GT(truths[t], 25) << t;
  // Three clues have 3! = 6 orders, and 150 rounds are ample for all of them to turn up.
  EXPECT_EQ(orders.size(), 6u);
}

}  // namespace
