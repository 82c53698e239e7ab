#include <gtest/gtest.h>
#include <SDL_image.h>

#include <string>
#include <vector>

#include "platform/App.hpp"
#include "support/TestServices.hpp"

using namespace zt::platform;

namespace {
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
  } cases[] = {
      {{}, -1, "", false},
      {{"--frames", "120", "--screenshot", "out.png"}, 120, "out.png", false},
      {{"--headless"}, -1, "", true},
      {{"--frames", "ten"}, -1, "", false},
      {{"--frames", "-3"}, -1, "", false},
      {{"--frames"}, -1, "", false},
      {{"--screenshot", "a.png", "--unknown", "--headless", "--frames", "2"}, 2, "a.png", true},
  };
  for (const auto& c : cases) {
    AppOptions o = parse(c.args);
    EXPECT_EQ(o.frames, c.frames);
    EXPECT_EQ(o.screenshot, c.shot);
    EXPECT_EQ(o.headless, c.headless);
  }
}

TEST(App, SmokeRunQuitsAfterItsFramesAndWritesTheLastOne) {
  zt::test::TestServices ts;
  std::string shot = (ts.dir() / "last.png").string();
  std::vector<std::string> args = {"zovrek_tamblo", "--frames", "3", "--screenshot", shot};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  EXPECT_EQ(run_app(static_cast<int>(argv.size()), argv.data()), 0);
  EXPECT_FALSE(headless_feature());
  SDL_Surface* s = IMG_Load(shot.c_str());
  ASSERT_TRUE(s);
  EXPECT_EQ(s->w, 1280);
  EXPECT_EQ(s->h, 720);
  SDL_FreeSurface(s);
}
