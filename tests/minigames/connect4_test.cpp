// Connect four against the landlord: the board's lines and the landlord's
// rule on their own, then whole games played through the overlay with
// clicks and taps on the stepped clock.
#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "core/Rng.hpp"
#include "minigames/Connect4Game.hpp"
#include "minigames/GameCaller.hpp"
#include "platform/Button.hpp"
#include "platform/Containers.hpp"
#include "platform/Label.hpp"

using namespace zt;
using namespace zt::platform;
using test::GameCaller;
using test::ScreenHarness;

namespace {

using B = Connect4Board;

// Discs by (column, row) for one side.
B board_of(std::initializer_list<std::pair<int, int>> human, std::initializer_list<std::pair<int, int>> ai = {}) {
  // Starts from an empty board and places discs directly, without gravity: a disc may hang in the
  // air, as in the column case below, which begins at row 2. Row 0 is the bottom, and cells are
  // indexed by column first. A hole named for both sides ends up the landlord's, as his discs are
  // written last.
  B b;
  for (auto [c, r] : human) b.cells[c][r] = B::HUMAN;
  for (auto [c, r] : ai) b.cells[c][r] = B::AI;
  return b;
}

TEST(Connect4Board, FourInEveryDirectionAndLongerLinesWinThreeDoesNot) {
  struct Case {
    const char* name;
    B board;
    bool four;
  };
  // Several lines touch the board's edge, where a scan could stop one short: the column ends in
  // the top row 5, and down-right runs from (3, 5) to (6, 2), one column up and one row down at a
  // time. The broken row has four greens, but red in column 2 cuts them into two runs of two.
  const Case cases[] = {
      {"row", board_of({{2, 0}, {3, 0}, {4, 0}, {5, 0}}), true},
      {"column", board_of({{6, 2}, {6, 3}, {6, 4}, {6, 5}}), true},
      {"up-right", board_of({{0, 0}, {1, 1}, {2, 2}, {3, 3}}), true},
      {"down-right", board_of({{3, 5}, {4, 4}, {5, 3}, {6, 2}}), true},
      {"five", board_of({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}), true},
      {"three", board_of({{0, 0}, {1, 0}, {2, 0}}), false},
      {"broken", board_of({{0, 0}, {1, 0}, {3, 0}, {4, 0}}, {{2, 0}}), false},
      {"the other side's", board_of({}, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}), false},
  };
  // Asks for the player's four throughout, so the last case, a full red column of four, must
  // answer false.
  for (const Case& k : cases) EXPECT_EQ(k.board.has_four(B::HUMAN), k.four) << k.name;
}

TEST(Connect4Board, TheLandlordWinsFirstThenBlocksLeftmostElseDrawsAnOpenColumn) {
  // The seed matters only where neither side can finish a four and the pick becomes random.
  Rng rng(7);
  struct Case {
    const char* name;
    B board;
    int pick;
  };
  // A pick of -1 marks a case without a fixed answer. In the last one, green's diagonal could go
  // on at (4, 4), but column 4 is empty and a disc there would land in row 0. Its lower end (0, 0)
  // is already red.
  const Case cases[] = {
      // Red can finish in columns 2 and 5: the leftmost.
      {"two wins", board_of({}, {{5, 0}, {5, 1}, {5, 2}, {2, 0}, {2, 1}, {2, 2}}), 2},
      // Green threatens in columns 1 and 5: the leftmost is blocked.
      {"two threats", board_of({{2, 0}, {3, 0}, {4, 0}}), 1},
      // Red's own four beats blocking green's.
      {"win over block", board_of({{0, 0}, {1, 0}, {2, 0}}, {{6, 0}, {6, 1}, {6, 2}}), 6},
      // A four that needs a disc in the air is not a threat yet.
      {"no look-ahead", board_of({{1, 1}, {2, 2}, {3, 3}}, {{0, 0}, {1, 0}, {2, 1}}), -1},
  };
  for (const Case& k : cases) {
    // The pick tries discs on the board itself, so it works on a copy, and a second copy shows
    // that the tries were taken back.
    B b = k.board;
    const B before = b;
    const int pick = b.ai_pick(rng);
    if (k.pick >= 0) EXPECT_EQ(pick, k.pick) << k.name;
    EXPECT_EQ(b.cells, before.cells) << k.name << ": the tries leave the board as it was";
  }
  // The random pick skips full columns and never answers a full board.
  B b;
  // The colour changes every two rows and from one column to the next, so no column holds more
  // than two alike in a run. With the odd columns empty, a disc at the bottom of one joins at most
  // its two neighbours, three in a row: nothing to win or block, and the pick is random.
  for (int c : {0, 2, 4, 6})
    for (int r = 0; r < B::ROWS; ++r) b.cells[c][r] = (r / 2 + c) % 2 ? B::AI : B::HUMAN;
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(b.ai_pick(rng));
  // Comparing whole sets checks both directions: no full column was drawn, and none of the three
  // open ones was missed in 200 picks.
  EXPECT_EQ(seen, (std::set<int>{1, 3, 5}));
  // Fills the remaining columns with the same pattern, leaving no hole for a disc; -1 is then the
  // answer.
  for (int c : {1, 3, 5})
    for (int r = 0; r < B::ROWS; ++r) b.cells[c][r] = (r / 2 + c) % 2 ? B::AI : B::HUMAN;
  EXPECT_EQ(b.ai_pick(rng), -1);
}

TEST(Connect4Board, APickTakesWellUnderAMillisecond) {
  Rng rng(3);
  // Neither side has three in line, so a pick cannot return early with a win or a block and goes
  // the whole way to the random choice.
  B b = board_of({{0, 0}, {1, 1}, {3, 0}}, {{6, 0}, {5, 0}});
  const auto t0 = std::chrono::steady_clock::now();
  int sum = 0;
  // Summing the picks and checking the sum later keeps the results in use, so the compiler cannot
  // drop the calls being timed.
  for (int i = 0; i < 1000; ++i) sum += b.ai_pick(rng);
  // Total milliseconds over 1000 picks give the mean: 50 ms in all would be 0.05 ms a pick, half
  // the limit.
  const double per_pick_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / 1000;
  EXPECT_GE(sum, 0);
  EXPECT_LT(per_pick_ms, 0.1);
}

class Connect4Test : public test::ScreenSizes {};

// Column before row, as in cells: hole(2, 3) is "Hole23". Both stay single digits on this board,
// so the names cannot clash.
std::string hole(int c, int r) { return "Hole" + std::to_string(c) + std::to_string(r); }

TEST_P(Connect4Test, AWinByADoubleThreatAfterTheLandlordBlocksTheLeftmost) {
  ScreenHarness h(GetParam());
  // Only the replies to Drop1 and column 2 are free. After Drop3 green holds 1, 2 and 3 in the
  // bottom row, so the third reply is the forced block at 0 and takes no number; column 4 then
  // finishes the four.
  h.svc().rng().script_ints({6, 6});  // the landlord's two free picks: the rightmost open column
  GameCaller* c = nullptr;
  Connect4Game* g = test::launch<Connect4Game>(h, c, "connect4");
  ASSERT_TRUE(g) << h.error();
  EXPECT_EQ(h.shown_text("Status"), "YOUR TURN — tap ▼");

  ASSERT_TRUE(h.click("Drop1"));
  EXPECT_TRUE(g->thinking());
  EXPECT_EQ(h.shown_text("Status"), "Landlord thinking…");
  ASSERT_TRUE(h.click("Drop2")) << "a click while the landlord thinks";
  EXPECT_EQ(g->board().cells[2][0], B::EMPTY) << "does nothing";
  h.run(Connect4Game::THINK_SECS);
  EXPECT_EQ(g->board().cells[6][0], B::AI);
  EXPECT_EQ(h.shown_text("Status"), "YOUR TURN — tap ▼");

  ASSERT_TRUE(h.tap(hole(2, 3))) << "a tap on any hole drops into its column";
  // The tapped row is ignored: the tap was on row 3, but the disc falls to row 0.
  EXPECT_EQ(g->board().cells[2][0], B::HUMAN);
  h.run(Connect4Game::THINK_SECS);
  ASSERT_TRUE(h.click("Drop3"));
  h.run(Connect4Game::THINK_SECS);
  EXPECT_EQ(g->board().cells[0][0], B::AI) << "the leftmost of two threats is blocked";
  EXPECT_EQ(h.compare_golden("connect4_play"), "");

  ASSERT_TRUE(h.click("Drop4"));
  EXPECT_TRUE(g->over()) << "the player's four ends the game before the landlord moves";
  EXPECT_FALSE(g->thinking());
  EXPECT_EQ(h.shown_text("Status"), "★ DEAL WON — four greens.");
  ASSERT_TRUE(h.click("Drop5"));
  EXPECT_EQ(g->board().cells[5][0], B::EMPTY) << "clicks after the end do nothing";
  // 0.6 s falls short of the delay and 0.9 s in total passes it, so the result is caught appearing
  // in between.
  h.run(0.6);
  EXPECT_TRUE(c->results.empty()) << "the final board stands for 0.75 s";
  h.run(0.3);
  ASSERT_EQ(c->results.size(), 1u);
  EXPECT_EQ(c->results[0].tier, "win");
  EXPECT_EQ(c->results[0].score, 2);
  EXPECT_EQ(c->results[0].payload, Json::object());
}

TEST_P(Connect4Test, TheLandlordsFourLosesTheDeal) {
  ScreenHarness h(GetParam());
  // Three free picks stack red in column 6. Green at 0, 2 and 4 has gaps at 1 and 3, so it never
  // threatens and forces no block. The fourth reply finds the landlord's own win at row 3 and
  // needs no number.
  h.svc().rng().script_ints({6, 6, 6});
  GameCaller* c = nullptr;
  Connect4Game* g = test::launch<Connect4Game>(h, c, "connect4");
  ASSERT_TRUE(g) << h.error();
  for (int col : {0, 2, 4, 0}) {
    ASSERT_TRUE(h.click("Drop" + std::to_string(col)));
    h.run(Connect4Game::THINK_SECS);
  }
  EXPECT_TRUE(g->over());
  EXPECT_EQ(g->board().cells[6][3], B::AI);
  EXPECT_EQ(h.shown_text("Status"), "Landlord wins — rent got worse.");
  h.run(Connect4Game::END_SECS + 0.05);
  ASSERT_EQ(c->results.size(), 1u);
  EXPECT_EQ(c->results[0].tier, "fail");
  EXPECT_EQ(c->results[0].score, -2);
}

TEST_P(Connect4Test, AFullColumnIsRefusedAndTheLandlordsLastDiscDrawsAFullBoard) {
  ScreenHarness h(GetParam());
  GameCaller* c = nullptr;
  Connect4Game* g = test::launch<Connect4Game>(h, c, "connect4");
  ASSERT_TRUE(g) << h.error();
  // Pairs of rows alternating by column: no four anywhere.
  B& b = g->board();
  // b refers to the game's live board, so these writes skip the normal drop and the screen does
  // not follow by itself.
  for (int col = 0; col < B::COLS; ++col)
    for (int r = 0; r < B::ROWS; ++r) b.cells[col][r] = (r / 2 + col) % 2 ? B::AI : B::HUMAN;
  // Two holes stay free, both in column 6, so the order is fixed: the player takes row 4 and the
  // landlord row 5.
  b.cells[6][4] = b.cells[6][5] = B::EMPTY;
  // Brings the drawn holes in line with the cells written above.
  g->paint();
  ASSERT_FALSE(b.has_four(B::HUMAN));
  ASSERT_FALSE(b.has_four(B::AI));

  // A copy, not a reference: b changes with the game, so comparing it with itself would prove
  // nothing.
  const auto before = b.cells;
  ASSERT_TRUE(h.click(hole(0, 0)));
  EXPECT_EQ(h.shown_text("Status"), "Column full — try another ▼");
  EXPECT_FALSE(g->thinking()) << "the turn stays with the player";
  EXPECT_EQ(b.cells, before);
  ASSERT_TRUE(h.click("Drop6"));
  h.run(Connect4Game::THINK_SECS);
  EXPECT_TRUE(b.full());
  EXPECT_EQ(b.cells[6][5], B::AI) << "only the landlord can fill the board";
  EXPECT_EQ(h.shown_text("Status"), "Draw — awkward handshake.");
  h.run(Connect4Game::END_SECS + 0.05);
  ASSERT_EQ(c->results.size(), 1u);
  EXPECT_EQ(c->results[0].tier, "ok");
  EXPECT_EQ(c->results[0].score, 0);
}

TEST_P(Connect4Test, TheBoardFitsItsFrameCentredWithHolesBetween14And56) {
  ScreenHarness h(GetParam());
  GameCaller* c = nullptr;
  Connect4Game* g = test::launch<Connect4Game>(h, c, "connect4");
  ASSERT_TRUE(g) << h.error();
  h.run(0.1);
  EXPECT_EQ(h.compare_golden("connect4_start"), "");
  // The side is fitted to the space available and kept within these limits, so the test checks the
  // range, not one number per window size.
  const int side = g->hole_side();
  EXPECT_GE(side, 14);
  EXPECT_LE(side, 56);
  const Rect2 frame = g->frame()->global_rect();
  // The four corner holes stand for the whole grid: if they lie inside the frame, so do the holes
  // between them.
  for (int col : {0, 6})
    for (int r : {0, 5}) {
      const Rect2 hr = g->hole(col, r)->global_rect();
      EXPECT_EQ(hr.size.x, side);
      EXPECT_TRUE(hr.pos.x >= frame.pos.x && hr.pos.y >= frame.pos.y && hr.pos.x + hr.size.x <= frame.pos.x + frame.size.x &&
                  hr.pos.y + hr.size.y <= frame.pos.y + frame.size.y)
          << "hole " << col << r << " is cut";
    }
  const Rect2 left = g->hole(0, 0)->global_rect(), right = g->hole(6, 0)->global_rect();
  // The middle of the board runs from the left edge of column 0 to the right edge of column 6.
  // With edges at 100 and 440 it is 270; the 2 px allowance takes up rounding.
  const float mid = (left.pos.x + right.pos.x + right.size.x) / 2;
  EXPECT_NEAR(mid, frame.pos.x + frame.size.x / 2, 2.0f);
  // The outermost buttons bound the row, so checking these two against the window's width covers
  // the others.
  const Rect2 d0 = g->drop_button(0)->global_rect(), d6 = g->drop_button(6)->global_rect();
  EXPECT_GE(d0.pos.x, 0);
  EXPECT_LE(d6.pos.x + d6.size.x, GetParam().w);
  // Each drop button stands centred over its column, at either size.
  auto centred = [&] {
    for (int col = 0; col < Connect4Board::COLS; ++col) {
      const Rect2 d = g->drop_button(col)->global_rect(), hole = g->hole(col, 0)->global_rect();
      // Centres are compared, not left edges, because a button may be up to 8 px wider than its
      // hole.
      EXPECT_NEAR(d.pos.x + d.size.x / 2, hole.pos.x + hole.size.x / 2, 1.0f) << "column " << col;
      EXPECT_LE(d.size.x, hole.size.x + 8) << "column " << col;
    }
  };
  centred();
  // A bigger window refits the board; on a large one the holes stop at 56.
  h.resize({1920, 1200});
  // The new size needs frames to pass through the layout before the positions are read.
  h.frames(2);
  EXPECT_EQ(g->hole_side(), 56);
  EXPECT_EQ(g->hole(0, 0)->size().x, 56);
  centred();
}

ZT_AT_GOLDEN_SIZES(Connect4Test);

}  // namespace
