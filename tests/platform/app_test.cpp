/*
 * Checks the command line twice: first the parser alone, against a table of argument lists, then
 * whole runs of the app that draw three frames and leave a screenshot. The runs use the real game
 * hooks with a small wrapper round the start hook, and the saved picture is loaded again to
 * compare its size with the requested one.
 */
#include <gtest/gtest.h>
#include <SDL_image.h>

#include <string>
#include <vector>

#include "platform/App.hpp"
#include "platform/SceneTree.hpp"
#include "support/TestServices.hpp"
#include "ui/GameStart.hpp"

using namespace zt::platform;

namespace {
// Takes the arguments by value because argv needs writable characters. The copies die on return,
// so the options must not point into them.
AppOptions parse(std::vector<std::string> args) {
  std::vector<char*> argv;
  static std::string prog = "zovrek_tamblo";
  argv.push_back(prog.data());
  for (auto& a : args) argv.push_back(a.data());
  return parse_app_options(static_cast<int>(argv.size()), argv.data());
}
}  // namespace

TEST(App, OptionsAndTheHeadlessSwitchStaySeparate) {
  struct Case {
    std::vector<std::string> args;
    long frames;
    std::string shot;
    bool headless;
    int w = 1280, h = 720;
  } cases[] = {
      {{}, -1, "", false},
      {{"--frames", "120", "--screenshot", "out.png"}, 120, "out.png", false},
      {{"--headless"}, -1, "", true},
      {{"--frames", "ten"}, -1, "", false},
      {{"--frames", "-3"}, -1, "", false},
      {{"--frames"}, -1, "", false},
      {{"--screenshot", "a.png", "--unknown", "--headless", "--frames", "2"}, 2, "a.png", true},
      {{"--size", "390x844"}, -1, "", false, 390, 844},
      {{"--size", "1920X1080", "--frames", "1"}, 1, "", false, 1920, 1080},
      // A malformed or impossible size keeps the default.
      {{"--size", "390"}, -1, "", false},
      {{"--size", "390x"}, -1, "", false},
      {{"--size", "x844"}, -1, "", false},
      {{"--size", "0x844"}, -1, "", false},
      {{"--size", "-390x844"}, -1, "", false},
      {{"--size", "390x844px"}, -1, "", false},
      {{"--size", "99999999999x844"}, -1, "", false},
      {{"--size"}, -1, "", false},
  };
  for (const auto& c : cases) {
    AppOptions o = parse(c.args);
    EXPECT_EQ(o.frames, c.frames);
    EXPECT_EQ(o.screenshot, c.shot);
    EXPECT_EQ(o.headless, c.headless);
    EXPECT_EQ(o.width, c.w) << (c.args.empty() ? "" : c.args.back());
    EXPECT_EQ(o.height, c.h) << (c.args.empty() ? "" : c.args.back());
    // The full list comes back without the program name, including unknown switches and values
    // that were turned down.
    EXPECT_EQ(o.args, c.args);
  }
}

TEST(App, SmokeRunQuitsAfterItsFramesAndWritesTheLastOneAtItsSize) {
  zt::test::TestServices ts;
  struct Case {
    std::vector<std::string> size;
    int w, h;
  } cases[] = {{{}, 1280, 720}, {{"--size", "390x844"}, 390, 844}};
  for (const auto& c : cases) {
    std::string shot = (ts.dir() / "last.png").string();
    std::vector<std::string> args = {"zovrek_tamblo", "--frames", "3", "--screenshot", shot};
    args.insert(args.end(), c.size.begin(), c.size.end());
    std::vector<char*> argv;
    // These pointers reach into the strings of args, so nothing may be added to args after this
    // loop.
    for (auto& a : args) argv.push_back(a.data());
    bool started = false;
    GameHooks hooks = zt::ui::game_hooks();
    // inner copies the old hook before the assignment replaces it; calling hooks.start from inside
    // the lambda would call the lambda itself.
    hooks.start = [&, inner = hooks.start](AppContext& app) {
      started = true;
      EXPECT_EQ(app.tree.viewport_size().x, c.w);
      inner(app);
    };
    EXPECT_EQ(run_app(static_cast<int>(argv.size()), argv.data(), hooks), 0);
    EXPECT_TRUE(started);
    EXPECT_FALSE(headless_feature());
    SDL_Surface* s = IMG_Load(shot.c_str());
    ASSERT_TRUE(s);
    // Both runs write the same file, so a second run that saved nothing would leave the 1280 x 720
    // picture and fail here.
    EXPECT_EQ(s->w, c.w);
    EXPECT_EQ(s->h, c.h);
    SDL_FreeSurface(s);
  }
}
