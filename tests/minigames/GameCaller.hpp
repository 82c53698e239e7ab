#pragma once
// Plays one of the real games through the launcher and its overlay: a
// screen asks for the game, the test drives it through the harness, and
// the screen keeps what the launcher handed back.
#include <string>
#include <vector>

#include "autoload/MiniGameManager.hpp"
#include "core/Services.hpp"
#include "minigames/MinigameHost.hpp"
#include "platform/Screen.hpp"
#include "platform/Screens.hpp"
#include "support/ScreenHarness.hpp"

namespace zt::test {

class GameCaller : public platform::Screen {
public:
  static constexpr const char* kScene = "tests/minigames/scenes/game_caller";
  std::string id;
  Json ctx = Json::object();
  std::vector<MinigameResult> results;

  void ask() { start(play()); }

private:
  platform::Task<> play() {
    MinigameResult r = co_await services().get<MiniGameManager>().run(id, ctx);
    results.push_back(std::move(r));
  }
};

// Opens the caller, asks for `id` and runs until the game has begun and
// been fitted; the game on the overlay's stage (nullptr when it is not a T).
template <class T>
T* launch(ScreenHarness& h, GameCaller*& caller, const std::string& id, Json ctx = Json::object()) {
  caller = dynamic_cast<GameCaller*>(h.open(GameCaller::kScene));
  if (!caller) return nullptr;
  caller->id = id;
  caller->ctx = std::move(ctx);
  caller->ask();
  h.frames(3);
  auto* host = dynamic_cast<MinigameHost*>(h.svc().get<platform::Screens>().root_child("MinigameHost"));
  return host ? dynamic_cast<T*>(host->game()) : nullptr;
}

inline bool overlay_open(ScreenHarness& h) {
  return h.svc().get<platform::Screens>().root_child("MinigameHost") != nullptr;
}

}  // namespace zt::test
