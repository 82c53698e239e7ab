/*
 * Hands the command line and the game's hooks to run_app(), whose result becomes the exit code.
 */
#include "platform/App.hpp"
#include "ui/GameStart.hpp"

int main(int argc, char** argv) { return zt::platform::run_app(argc, argv, zt::ui::game_hooks()); }
