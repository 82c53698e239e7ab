/*
 * Packs a game's result into the {tier, score, payload} object the host listens for, and lets the
 * stub answer after a short delay.
 */
#include "minigames/MinigameScene.hpp"

#include "platform/Scene.hpp"

namespace zt {

void MinigameScene::report(const std::string& tier, int score, Json payload) {
  if (!payload.is_object()) payload = Json::object();
  emit_signal(finished, Json{{"tier", tier}, {"score", score}, {"payload", std::move(payload)}});
}

void AutoStubGame::begin(const Json&) {
  after(kDelay, [this] { report("ok", 0, Json{{"stub", true}}); });
}

ZT_REGISTER_SCENE("scenes/minigames/auto_stub", AutoStubGame);

}  // namespace zt
