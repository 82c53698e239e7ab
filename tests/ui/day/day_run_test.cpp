// A seeded Classic Chaos run played on the day screen for 30 days by clicks:
// every answer and steer in turn, both prompts an answer raises (the
// undo-refuse ad and the sudden meal, eaten and skipped), the three sandbox
// buttons, and Menu pressed in the middle of an answer, coming back the way
// a player does (Continue, then Classic). After every day the save on disk
// is the run in memory and loads back the same.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "autoload/AdService.hpp"
#include "ui/game/DayScreen.hpp"
#include "ui/game/ReignsScreen.hpp"
#include "ui/menus/MenuNav.hpp"
#include "ui/day/DayFixture.hpp"

using namespace zt;
using test::DayFixture;
using ui::DayScreen;
namespace menus = zt::ui::menus;

namespace {

const std::string& at(DayFixture& f) { return f.h.svc().get<platform::Screens>().current_path(); }

bool title_has(DayScreen& s, const char* word) { return s.event_title->text().find(word) != std::string::npos; }

}  // namespace

TEST(DayRun, ThirtyDaysByClicks) {
  DayFixture f(test::kWide);
  ASSERT_TRUE(f.h.ok()) << f.h.error();
  ASSERT_TRUE(f.open_new_run()) << f.h.error();
  f.speed_up();
  ASSERT_TRUE(f.settle());
  ASSERT_TRUE(f.shows("SandboxRow"));

  const char* const actions[] = {"MeetBtn",      "CompromiseBtn",   "WorkBtn",       "IgnoreBtn",   "SteerGiftBtn",
                                 "SteerFeedBtn", "SteerBuffaloBtn", "SteerSweetBtn", "SteerRestBtn"};
  std::set<std::string> used;
  int undo_offers = 0, meals_eaten = 0, meals_skipped = 0;
  bool undo_watched = false;
  auto choose = [&](DayScreen& s) -> std::string {
    if (f.h.control("Choice_eat")) {
      const bool eat = meals_eaten <= meals_skipped;
      (eat ? meals_eaten : meals_skipped) += 1;
      return eat ? "eat" : "skip";
    }
    if (title_has(s, "SOFTEN THE MONSOON?")) {
      ++undo_offers;
      const bool watch = !undo_watched;
      undo_watched = true;
      return watch ? "ad" : "no";
    }
    return "ad";
  };

  for (int i = 0; i < 30; ++i) {
    SCOPED_TRACE("day " + std::to_string(f.gs().day));
    const int day = f.gs().day;

    // The sandbox buttons fire at once and leave the day and its demand as they are.
    if (i >= 2 && i <= 4) {
      const char* button = i == 2 ? "SandboxGoodBtn" : i == 3 ? "SandboxBadBtn" : "SandboxTwistBtn";
      const Json want = f.wants().current_want;
      const std::size_t log_size = f.gs().log_entries.size();
      ASSERT_TRUE(f.h.click(button));
      ASSERT_TRUE(f.settle());
      EXPECT_EQ(f.gs().day, day);
      EXPECT_EQ(f.wants().current_want, want);
      EXPECT_GT(f.gs().log_entries.size(), log_size) << button;
      used.insert(button);
    }

    // Menu while YES plays out: the day still ends, untold, and the run
    // goes on from the main menu through Continue and Classic.
    if (i == 12) {
      const Json want = f.wants().current_want;
      ASSERT_TRUE(f.h.click("MeetBtn"));
      ASSERT_TRUE(f.h.run_until([&] { return f.screen->event_shown(); }, 30));
      ASSERT_TRUE(f.h.click("MenuBtn"));
      f.h.frames(2);
      ASSERT_EQ(at(f), menus::kMainMenu);
      EXPECT_EQ(f.gs().day, day + 1);
      EXPECT_NE(f.wants().current_want, want);
      EXPECT_FALSE(f.wants().answered());
      EXPECT_TRUE(f.save_round_trips());
      ASSERT_TRUE(f.h.click("ContinueBtn"));
      f.h.frames(2);
      ASSERT_EQ(at(f), ui::ReignsScreen::kScene);
      ASSERT_TRUE(f.h.click("ClassicBtn"));
      f.h.frames(2);
      ASSERT_EQ(at(f), DayScreen::kScene);
      f.screen = dynamic_cast<DayScreen*>(f.h.screen());
      ASSERT_TRUE(f.screen);
      EXPECT_EQ(f.gs().day, day + 1);
      ASSERT_TRUE(f.settle());
      used.insert("Menu");
      continue;
    }

    const char* button = actions[i % 9];
    ASSERT_TRUE(f.h.click(button));
    ASSERT_TRUE(f.settle(choose));
    used.insert(button);
    // A steer the wallet refused leaves the day open: work it off.
    if (f.gs().day == day) {
      ASSERT_TRUE(f.h.click("WorkBtn"));
      ASSERT_TRUE(f.settle(choose));
    }
    ASSERT_EQ(f.gs().day, day + 1);
    EXPECT_TRUE(f.save_round_trips());
    EXPECT_TRUE(f.at_day_screen());
  }

  EXPECT_EQ(used.size(), 9u + 3u + 1u);
  EXPECT_GE(undo_offers, 1);
  EXPECT_GE(meals_eaten, 1);
  EXPECT_GE(meals_skipped, 1);
  EXPECT_TRUE(f.h.unlaid_frames().empty()) << f.h.unlaid_frames().front();
}
