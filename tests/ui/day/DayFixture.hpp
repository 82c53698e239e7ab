#pragma once
// The day screen under the screen harness: a seeded sandbox run started the
// way mode select starts one, the screen opened on it, and helpers that
// drive its sequences by clicks (OK on every card, a chosen button on every
// prompt) and check the save on disk against the run in memory and a
// fresh load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "autoload/ComfortBuffs.hpp"
#include "autoload/GameState.hpp"
#include "autoload/ModeManager.hpp"
#include "autoload/SaveManager.hpp"
#include "autoload/WifeWantManager.hpp"
#include "core/Json.hpp"
#include "platform/Button.hpp"
#include "platform/Screens.hpp"
#include "support/ScreenHarness.hpp"
#include "ui/game/DayScreen.hpp"
#include "ui/game/StoryFixture.hpp"

namespace zt::test {

class DayFixture {
public:
  explicit DayFixture(ScreenSize size, uint64_t seed = 20261231) : h(size) { h.svc().rng().seed(seed); }

  // A new sandbox run, as mode select starts it, then the screen.
  ui::DayScreen* open_new_run() {
    h.svc().get<ModeManager>().start_mode("sandbox");
    return open();
  }
  ui::DayScreen* open() {
    screen = dynamic_cast<ui::DayScreen*>(h.open(ui::DayScreen::kScene));
    return screen;
  }
  // The staged scenes at the speed power-up's pace, so long runs stay short.
  void speed_up() { h.svc().get<ComfortBuffs>().activate("speed", 30 * 24 * 3600); }

  GameState& gs() { return h.svc().get<GameState>(); }
  WifeWantManager& wants() { return h.svc().get<WifeWantManager>(); }
  bool at_day_screen() { return h.svc().get<platform::Screens>().current_path() == ui::DayScreen::kScene; }
  bool shows(std::string_view where) {
    platform::Control* c = h.control(where);
    return c && c->is_visible_in_tree();
  }

  // Runs the sequence under way to its end: OK on every card as soon as it
  // shows, and on a prompt the button `choose` names for the prompt's
  // buttons (its first button when it names none there).
  ::testing::AssertionResult settle(const std::function<std::string(ui::DayScreen&)>& choose = {},
                                    double max_seconds = 240) {
    const bool done = h.run_until(
        [&] {
          if (!screen->sequence_running()) return true;
          if (screen->awaiting_choice()) {
            std::string id = choose ? choose(*screen) : std::string();
            if (id.empty() || !h.control("Choice_" + id)) id = first_choice();
            if (!id.empty()) (void)h.click("Choice_" + id);
          } else if (screen->event_shown() && shows("DismissBtn")) {
            (void)h.click("DismissBtn");
          }
          return false;
        },
        max_seconds);
    if (!done) return ::testing::AssertionFailure() << "the sequence never ended";
    return ::testing::AssertionSuccess();
  }
  std::string first_choice() {
    platform::Control* row = screen ? screen->choice_row.get() : nullptr;
    if (!row) return {};
    for (platform::Node* n : row->children()) {
      const std::string& name = n->name();
      if (name.rfind("Choice_", 0) == 0) return name.substr(7);
    }
    return {};
  }

  // The save file as it stands.
  Json saved() {
    std::ifstream in(h.svc().get<SaveManager>().SAVE_PATH());
    return Json::parse(in, nullptr, false);
  }
  // What a fresh game that loads the save file gives back.
  Json reloaded() {
    TestServices fresh;
    std::filesystem::copy_file(h.svc().get<SaveManager>().SAVE_PATH(), fresh->get<SaveManager>().SAVE_PATH());
    if (!fresh->get<SaveManager>().load_game()) return Json();
    return fresh->get<SaveManager>().gather();
  }
  // The save on disk is the run in memory, and a fresh load of it gives the
  // file back. Two things are left out: the trophy counters, since a watched
  // ad is counted after the ad's own save and rides with the next one; and
  // the beach-bum mark of the run record, which a load takes from the main
  // story's deck (not a beach bum there in a Classic Chaos run).
  ::testing::AssertionResult save_round_trips() {
    Json now = h.svc().get<SaveManager>().gather();
    Json file = saved();
    for (Json* doc : {&now, &file})
      if (doc->contains("trophies")) (*doc)["trophies"].erase("stats");
    if (file != now) return ::testing::AssertionFailure() << "the save file is not the run in memory: " << differ(file, now);
    file = saved();
    Json back = reloaded();
    for (Json* doc : {&back, &file})
      if (doc->contains("game")) (*doc)["game"].erase("beach_bum");
    if (back != file) return ::testing::AssertionFailure() << "a fresh load of the save differs from it: " << differ(back, file);
    return ::testing::AssertionSuccess();
  }
  static std::string differ(const Json& a, const Json& b) { return StoryFixture::differ(a, b); }

  ScreenHarness h;
  ui::DayScreen* screen = nullptr;
};

}  // namespace zt::test
