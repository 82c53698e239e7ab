/*
 * Registers the GameCaller screen under the path that launch() opens.
 */
#include "minigames/GameCaller.hpp"

#include "platform/Scene.hpp"

namespace zt::test {
ZT_REGISTER_SCENE(GameCaller::kScene, GameCaller);
}
