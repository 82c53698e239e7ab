#pragma once
// The main-story screen under the screen harness: the game's own scene
// files in a folder of their own, with plain stand-ins for the main menu
// and the day screen (the screens Menu and Classic open), a run started the
// way mode select starts one, and helpers that answer a card and wait for
// its sequence to end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "autoload/ComfortBuffs.hpp"
#include "autoload/DemandDeck.hpp"
#include "autoload/GameState.hpp"
#include "autoload/MiniGameManager.hpp"
#include "autoload/ModeManager.hpp"
#include "autoload/SaveManager.hpp"
#include "core/Json.hpp"
#include "platform/Scene.hpp"
#include "platform/Screen.hpp"
#include "platform/Screens.hpp"
#include "support/ScreenHarness.hpp"
#include "ui/game/ReignsScreen.hpp"
#include "ui/game/WomanSelectOverlay.hpp"

namespace zt::test {

// What Menu and Classic open, standing in for the real screens.
class StandInScreen : public platform::Screen {};

class StoryFixture {
public:
  explicit StoryFixture(ScreenSize size, uint64_t seed = 20261231) : h(size) {
    h.svc().rng().seed(seed);
    const std::string tag = std::to_string(::getpid()) + "_" + std::to_string(reinterpret_cast<uintptr_t>(this));
    dir_ = std::filesystem::temp_directory_path() / ("zt_story_" + tag);
    std::filesystem::remove_all(dir_);
    const auto src = platform::SceneLoader::default_root();
    for (const char* folder : {"scenes/game", "scenes/minigames"}) {
      std::filesystem::create_directories(dir_ / folder);
      for (const auto& f : std::filesystem::directory_iterator(src / folder))
        if (f.path().extension() == ".json") std::filesystem::copy_file(f.path(), dir_ / folder / f.path().filename());
    }
    std::filesystem::create_directories(dir_ / "scenes/menus");
    std::ofstream(dir_ / "scenes/menus/main_menu.json") << R"({ "type": "Control", "name": "MainMenu" })";
    std::ofstream(dir_ / "scenes/game/day_screen.json") << R"({ "type": "Control", "name": "DayScreen" })";
    registry_ = platform::SceneRegistry::global();
    registry_.add(ui::ReignsScreen::kMainMenu, [] { return std::make_unique<StandInScreen>(); });
    registry_.add(ui::ReignsScreen::kDayScreen, [] { return std::make_unique<StandInScreen>(); });
    h.svc().get<platform::Screens>().set_loader(
        std::make_unique<platform::SceneLoader>(dir_, &registry_, &h.svc().log()));
    // Games settle at once with a drawn tier unless a test plays one.
    h.svc().get<MiniGameManager>().auto_resolve = true;
  }
  ~StoryFixture() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // A new run of the mode, as mode select starts it, then the screen.
  ui::ReignsScreen* open_new_run(const std::string& mode = "main_story") {
    h.svc().get<ModeManager>().start_mode(mode);
    return open();
  }
  // The same, with `card` on show in place of the run's first card.
  ui::ReignsScreen* open_new_run_on(const DeckCard& card) {
    h.svc().get<ModeManager>().start_mode("main_story");
    deck().last_card = card;
    return open();
  }
  // The folder the screen's scene files are read from in this test.
  const std::filesystem::path& scene_dir() const { return dir_; }
  ui::ReignsScreen* open() {
    screen = dynamic_cast<ui::ReignsScreen*>(h.open(ui::ReignsScreen::kScene));
    return screen;
  }

  DemandDeck& deck() { return h.svc().get<DemandDeck>(); }
  GameState& gs() { return h.svc().get<GameState>(); }
  ComfortBuffs& buffs() { return h.svc().get<ComfortBuffs>(); }

  // Waits for the action's sequence (and any short beat) to end.
  bool settle(double max_seconds = 120) {
    return h.run_until([this] { return !screen->sequence_running(); }, max_seconds);
  }
  // Clicks the answer button of `id` and waits for the turn to end.
  ::testing::AssertionResult answer(const std::string& id) {
    if (auto r = h.click("Choice_" + id); !r) return r;
    if (!settle()) return ::testing::AssertionFailure() << "the turn after " << id << " never ended";
    return ::testing::AssertionSuccess();
  }
  // The save file as it stands.
  Json saved() {
    std::ifstream in(h.svc().get<SaveManager>().SAVE_PATH());
    Json j = Json::parse(in, nullptr, false);
    return j;
  }
  // What a fresh game that loads the save file gives back.
  Json reloaded() {
    TestServices fresh;
    std::filesystem::copy_file(h.svc().get<SaveManager>().SAVE_PATH(), fresh->get<SaveManager>().SAVE_PATH());
    if (!fresh->get<SaveManager>().load_game()) return Json();
    return fresh->get<SaveManager>().gather();
  }
  // The save on disk holds the run in memory (the deck and the run record),
  // and a fresh load of it gives the file back. A load draws anew the card
  // on show when the deck built it on the spot (a picker, a card between
  // women, any card of an ended run).
  ::testing::AssertionResult save_round_trips() {
    const Json now = h.svc().get<SaveManager>().gather();
    Json file = saved();
    for (const char* key : {"reigns", "game"})
      if (!file.contains(key) || file[key] != now[key])
        return ::testing::AssertionFailure() << "the save file is not the run in memory: " << key << "/"
                                             << differ(file.value(key, Json()), now[key]);
    const bool drawn_anew = deck().run_over || deck()._card_by_id(deck().last_card.id).empty();
    if (deck().last_card.id == "pick_woman") return ::testing::AssertionSuccess();
    Json back = reloaded();
    for (Json* doc : {&back, &file}) {
      if (!doc->contains("reigns")) continue;
      if (!drawn_anew) continue;
      (*doc)["reigns"].erase("last_card_id");
      // The card drawn anew may be a thread card, which puts its storyline
      // a night away.
      Json& reigns = (*doc)["reigns"];
      if (reigns.contains("threads") && reigns["threads"].contains("threads"))
        for (auto& t : reigns["threads"]["threads"])
          if (t.is_object()) t.erase("cooldown");
    }
    if (back != file) return ::testing::AssertionFailure() << "a fresh load of the save differs from it: " << differ(back, file);
    return ::testing::AssertionSuccess();
  }

  // Where two documents differ, down to the first differing entry.
  static std::string differ(const Json& a, const Json& b) {
    if (a.is_object() && b.is_object()) {
      for (auto it = a.begin(); it != a.end(); ++it)
        if (!b.contains(it.key()) || b[it.key()] != it.value()) return it.key() + "/" + differ(it.value(), b.contains(it.key()) ? b[it.key()] : Json());
      for (auto it = b.begin(); it != b.end(); ++it)
        if (!a.contains(it.key())) return it.key() + " (only in the second)";
      return "";
    }
    return a.dump().substr(0, 120) + " vs " + b.dump().substr(0, 120);
  }

  ScreenHarness h;
  ui::ReignsScreen* screen = nullptr;

private:
  std::filesystem::path dir_;
  platform::SceneRegistry registry_;
};

}  // namespace zt::test
