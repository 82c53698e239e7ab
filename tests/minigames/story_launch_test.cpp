// Each game launched from a card of the main-story screen, played there in
// its overlay, and its stake settled in the run.
#include <gtest/gtest.h>

#include "minigames/BooksGame.hpp"
#include "minigames/BuffaloBossGame.hpp"
#include "minigames/Connect4Game.hpp"
#include "minigames/InvestigateGame.hpp"
#include "minigames/MinigameHost.hpp"
#include "minigames/PlatesGame.hpp"
#include "platform/Label.hpp"
#include "ui/game/StoryFixture.hpp"

using namespace zt;
using namespace zt::platform;
using test::StoryFixture;

namespace {

// A story screen holding `card`, whose games are played for real.
struct StoryWithGames {
  // The card is put in the deck after the mode starts and before the screen opens, so the screen
  // comes up showing it. The boss card has a maker of its own and is not looked up by id. Turning
  // auto_resolve off makes the launcher open the overlay where it would otherwise draw a tier.
  explicit StoryWithGames(const std::string& card) : f(test::kWide) {
    f.h.svc().get<ModeManager>().start_mode("main_story");
    DemandDeck& d = f.deck();
    d.last_card = card == "buffalo_boss" ? d._make_buffalo_boss_card() : d._card_by_id(card);
    f.h.svc().get<MiniGameManager>().auto_resolve = false;
    screen = f.open();
  }
  // Answers the card and waits for its game on the overlay's stage.
  Control* launch(const std::string& answer) {
    // Null means either that the choice could not be clicked or that no game was mounted in time;
    // the callers assert on both alike.
    if (!f.h.click("Choice_" + answer)) return nullptr;
    MinigameHost* host = nullptr;
    f.h.run_until(
        [&] {
          host = dynamic_cast<MinigameHost*>(f.h.svc().get<Screens>().root_child("MinigameHost"));
          return host && host->game();
        },
        10);
    f.h.frames(2);
    return host ? host->game() : nullptr;
  }
  template <class Game>
  Game* launch(const std::string& answer) {
    // The plain call picks the overload above, because Game cannot be deduced from a string. A
    // null result here can also mean that a different game came up.
    return dynamic_cast<Game*>(launch(answer));
  }
  // Waits for the settled stake's words on the screen.
  bool shows(const std::string& words) {
    // The label may not exist yet or may still hold other words while the overlay closes and the
    // stake is settled, so both cases just keep the wait going. Part of the text is enough for a
    // match.
    return f.h.run_until(
        [&] {
          auto* outcome = dynamic_cast<Label*>(f.h.control("OutcomeLabel"));
          return outcome && outcome->text().find(words) != std::string::npos;
        },
        30);
  }
  StoryFixture f;
  ui::ReignsScreen* screen = nullptr;
};

TEST(StoryLaunch, TheDinnerAskPlaysThePlatesAndAFallenPlateSpillsTheSauce) {
  StoryWithGames s("food_ask");
  ASSERT_TRUE(s.screen) << s.f.h.error();
  auto* g = s.launch<PlatesGame>("yes");
  ASSERT_TRUE(g) << "YES on the dinner ask plays the plates";
  // Play has to have begun, since the countdown comes first and a plate should fall only once the
  // game is running.
  ASSERT_TRUE(s.f.h.run_until([&] { return g->running(); }, 5));
  g->set_spin(2, 0.0405);  // runs down in the next frame, the bar still empty
  EXPECT_TRUE(s.shows("Plates down, sauce everywhere."));
}

TEST(StoryLaunch, FightingTheBossPlaysItAndThreeWrongReadsCollapseTheMyth) {
  StoryWithGames s("buffalo_boss");
  ASSERT_TRUE(s.screen) << s.f.h.error();
  auto* g = s.launch<BuffaloBossGame>("work");
  ASSERT_TRUE(g) << "FIGHT plays the boss";
  for (int i = 0; i < BuffaloBossGame::MAX_MISS; ++i) {
    // A move of -1 means none is showing, and a locked game takes no answer. Waiting for both to
    // clear makes each click count as a separate miss.
    ASSERT_TRUE(s.f.h.run_until([&] { return g->move() >= 0 && !g->locked(); }, 5));
    const auto right = BuffaloBossGame::moves()[static_cast<std::size_t>(g->move())].right;
    // Pay is wrong for every move whose right answer is something else, so two buttons are enough
    // to miss any move.
    const char* wrong = right == BuffaloBossGame::Answer::Pay ? "BelieveBtn" : "PayBtn";
    ASSERT_TRUE(s.f.h.click(wrong));
  }
  EXPECT_TRUE(s.shows("The boss is unimpressed. The myth collapses."));
  EXPECT_EQ(s.f.deck().buffalo_boss_cooldown, 8);
}

TEST(StoryLaunch, CallingOutTheBuffaloPlaysSpotTheLieAndAWrongPickLeavesItInconclusive) {
  StoryWithGames s("buffalo_care");
  ASSERT_TRUE(s.screen) << s.f.h.error();
  auto* g = s.launch<InvestigateGame>("no");
  ASSERT_TRUE(g) << "NO on the buffalo's care calls it out";
  // Finds the first slot that does not hold the lie. With order {2, 0, 1} and truth 2, slot 0 is
  // passed over and slot 1, ClueBBtn, is clicked.
  int wrong = 0;
  while (g->order()[static_cast<std::size_t>(wrong)] == g->truth()) ++wrong;
  const char* const slots[3] = {"ClueABtn", "ClueBBtn", "ClueCBtn"};
  ASSERT_TRUE(s.f.h.click(slots[wrong]));
  EXPECT_TRUE(s.shows("The investigation is inconclusive."));
  EXPECT_EQ(s.f.deck().buffalo_truth, -1);
}

TEST(StoryLaunch, TheSponsorsFloatPlaysConnectFourOrTheBooksAndAWinFloatsTheCash) {
  // The float is played by one of the two games at random: both come up.
  bool played_connect4 = false, played_books = false;
  // Each seed gets a new story, and the loop ends early once both games have been played. A seed
  // that brings up a game already played is dropped without finishing it.
  for (uint64_t seed = 1; seed < 12 && !(played_connect4 && played_books); ++seed) {
    StoryWithGames s("sponsor_ok");
    // Seeded after the screen is open and before the answer, so the choice of game follows from
    // this seed.
    s.f.h.svc().rng().seed(seed);
    ASSERT_TRUE(s.screen) << s.f.h.error();
    Control* game = s.launch("yes");
    ASSERT_TRUE(game) << "YES on the sponsors plays the float";
    if (auto* c4 = dynamic_cast<Connect4Game*>(game)) {
      if (played_connect4) continue;
      played_connect4 = true;
      // Three greens down the left: the fourth wins before the landlord moves.
      for (int r = 0; r < 3; ++r) c4->board().cells[0][r] = Connect4Board::HUMAN;
      ASSERT_TRUE(s.f.h.click("Drop0"));
    } else if (auto* books = dynamic_cast<BooksGame*>(game)) {
      if (played_books) continue;
      played_books = true;
      for (int i = 0; i < BooksGame::CARDS; ++i) {
        // Cards paired earlier are passed over, so a partner of card i can only lie after it and
        // the search starts at i + 1.
        if (books->matched(i)) continue;
        for (int j = i + 1; j < BooksGame::CARDS; ++j)
          if (books->kind(j) == books->kind(i)) {
            ASSERT_TRUE(s.f.h.click("Card" + std::to_string(i)));
            ASSERT_TRUE(s.f.h.click("Card" + std::to_string(j)));
            // The pair is checked for CHECK_SECS before the next cards are turned; the extra 0.05
            // carries the run past that moment.
            s.f.h.run(BooksGame::CHECK_SECS + 0.05);
            break;
          }
      }
    } else {
      FAIL() << "the float plays connect four or the books";
    }
    EXPECT_TRUE(s.shows("The sponsor deal is won")) << seed;
    EXPECT_EQ(s.f.deck().sponsor_float_left, 8) << seed;
  }
  // Without these two checks the test would also pass if the same game came up for every seed.
  EXPECT_TRUE(played_connect4);
  EXPECT_TRUE(played_books);
}

}  // namespace
