/*
 * Checks that comfort effects, trophies, ad counters and the daily return state survive a trip
 * through the save file and tolerate damaged entries. The first test fills one set of services and
 * saves, then loads the file into a second set with a later clock. The second test writes bad
 * files by hand and expects the load to succeed with defaults.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "autoload/AdService.hpp"
#include "autoload/ComfortBuffs.hpp"
#include "autoload/DailyReturnManager.hpp"
#include "autoload/ModeManager.hpp"
#include "autoload/SaveManager.hpp"
#include "autoload/TrophyService.hpp"
#include "core/Clock.hpp"
#include "support/TestServices.hpp"

using namespace zt;

// What the meta layer holds belongs to the player: it rides the save file
// and no run start clears any of it.
TEST(MetaSave, EverythingComesBackFromTheFileAndOutlivesANewRun) {
  test::TestServices t;
  // Running effects lose time between save and load: 1800 seconds less the 600 that pass below
  // leaves 1200.
  t->get<ComfortBuffs>().activate("calm", 1800);
  t->get<ComfortBuffs>().add_inventory("speed_15m", 2);
  t->get<TrophyService>().unlock("still_here_8");
  for (int i = 0; i < 3; ++i) t->get<AdService>().note_reigns_card();
  t->get<DailyReturnManager>().check_on_boot();
  // The prize is drawn without a script, which is fine here: none of the prizes touches the calm
  // effect or the speed_15m packs checked below.
  t->get<DailyReturnManager>().claim_pulse();
  ASSERT_TRUE(t->get<SaveManager>().save_game());

  test::TestServices later;
  later->set_data_dir(t.dir());
  later->clock().advance(600);
  ASSERT_TRUE(later->get<SaveManager>().load_game());
  // Has to follow the load, or it couldn't show that a run start leaves the loaded values alone.
  later->get<ModeManager>().start_mode("main_story");

  EXPECT_EQ(later->get<ComfortBuffs>().seconds_left("calm"), 1200);
  EXPECT_EQ(later->get<ComfortBuffs>().inventory_count("speed_15m"), 2);
  EXPECT_TRUE(later->get<TrophyService>().has("still_here_8"));
  EXPECT_EQ(later->get<TrophyService>().stats()["pulses_claimed"], 1);
  EXPECT_EQ(later->get<AdService>().reigns_cards_since_break, 3);
  EXPECT_EQ(later->get<DailyReturnManager>().streak, 1);
  EXPECT_EQ(later->get<DailyReturnManager>().last_calendar_day, "2027-01-01");
  EXPECT_EQ(later->get<DailyReturnManager>().pulse_seconds_left(), DailyReturnManager::PULSE_SEC - 600);
  EXPECT_TRUE(later->get<DailyReturnManager>().check_on_boot().empty());
}

TEST(MetaSave, WrongTypedEntriesLoadAsDefaults) {
  // The first file gets whole sections wrong; the second has proper sections with wrong types
  // inside, down to a boolean streak that must not read as 1.
  const char* files[] = {
      R"({"comfort": 5, "trophies": [], "ads": "x", "daily_return": null})",
      R"({"comfort": {"expires": [1], "inventory": "lots"},
          "trophies": {"unlocked": {"a": 1}, "stats": [1]},
          "ads": {"reigns_cards_since_break": [], "last_break_unix": {}},
          "daily_return": {"last_calendar_day": 7, "streak": true, "last_pulse_unix": "soon"}})",
  };
  for (const char* file : files) {
    SCOPED_TRACE(file);
    test::TestServices t;
    std::ofstream(t->get<SaveManager>().SAVE_PATH()) << file;
    ASSERT_TRUE(t->get<SaveManager>().load_game());
    EXPECT_TRUE(t->get<ComfortBuffs>().expires().empty());
    EXPECT_EQ(t->get<ComfortBuffs>().inventory().size(), 12u);
    EXPECT_TRUE(t->get<TrophyService>().unlocked().empty());
    EXPECT_EQ(t->get<AdService>().reigns_cards_since_break, 0);
    EXPECT_EQ(t->get<AdService>().last_break_unix, 0);
    EXPECT_EQ(t->get<DailyReturnManager>().streak, 0);
    EXPECT_EQ(t->get<DailyReturnManager>().last_calendar_day, "");
    EXPECT_TRUE(t->get<DailyReturnManager>().pulse_ready());
    // Comes last because this check stores a day and a streak, which would spoil the default
    // checks above.
    EXPECT_EQ(t->get<DailyReturnManager>().check_on_boot().id, "first_visit");
  }
}
