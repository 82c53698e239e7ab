#pragma once
// A screen under test, run the way the game runs it: a window on SDL's dummy
// driver with the software renderer, the shared theme, the frame loop on the
// stepped clock (1/60 s a frame), and the screen opened through Screens from
// the scene registry. Input goes in as SDL events through the same path a
// real mouse, finger or keyboard takes.
//
//   class MyScreenTest : public test::ScreenSizes {};
//   TEST_P(MyScreenTest, Works) {
//     test::ScreenHarness h(GetParam());
//     ASSERT_TRUE(h.open("scenes/menus/main_menu")) << h.error();
//     EXPECT_TRUE(h.click("NewGameBtn"));
//     h.run(0.5);
//     EXPECT_EQ(h.shown_text("Title"), "...");
//     EXPECT_EQ(h.compare_golden("main_menu"), "");   // main_menu_1280x720.png
//   }
//   ZT_AT_GOLDEN_SIZES(MyScreenTest);
//
// Every frame is checked for controls drawn before they were laid out:
// after the frame is drawn the layout is run again, and anything that moves
// then was drawn out of place (unlaid_frames()).
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Control.hpp"
#include "platform/MainLoop.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneTree.hpp"
#include "platform/Texture.hpp"
#include "platform/Window.hpp"
#include "support/TestServices.hpp"

namespace zt::platform {
class Fonts;
class Screens;
}

namespace zt::test {

struct ScreenSize {
  int w = 1280, h = 720;
};
// The two sizes every screen's goldens are taken at: wide, and a phone
// held upright.
inline constexpr ScreenSize kWide{1280, 720};
inline constexpr ScreenSize kPhone{390, 844};
std::string size_name(ScreenSize s);  // "1280x720"

// A parameterised fixture over the golden sizes.
class ScreenSizes : public ::testing::TestWithParam<ScreenSize> {};
#define ZT_AT_GOLDEN_SIZES(Suite)                                                             \
  INSTANTIATE_TEST_SUITE_P(Sizes, Suite, ::testing::Values(::zt::test::kWide, ::zt::test::kPhone), \
                           [](const auto& info) { return ::zt::test::size_name(info.param); })

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

class ScreenHarness {
public:
  explicit ScreenHarness(ScreenSize size, platform::SceneRegistry* registry = nullptr);
  ~ScreenHarness();
  ScreenHarness(const ScreenHarness&) = delete;
  ScreenHarness& operator=(const ScreenHarness&) = delete;

  // False when no window could be made (error() says why).
  bool ok() const { return win_ != nullptr; }
  const std::string& error() const { return error_; }

  // Opens a registered scene through Screens and runs one frame, so it
  // stands in the tree laid out and drawn. nullptr (error() says why) when
  // it cannot be built. Each warning the loader gave (load_warnings())
  // fails the test.
  platform::Node* open(std::string_view path);
  platform::Node* screen() const;
  const std::vector<std::string>& load_warnings() const;

  // Frames on the stepped clock.
  void frames(int n);
  void run(double seconds);
  // Frames until `done` answers true (checked after each frame), at most
  // `max_seconds` of them; answers whether it came true (a sequence that
  // ended, a panel that showed).
  bool run_until(const std::function<bool()>& done, double max_seconds = 60);
  void resize(ScreenSize size);
  ScreenSize size() const { return size_; }

  // A control under the screen by name (the first in tree order) or by
  // relative path, else in an overlay on the root (the newest first);
  // nullptr when there is none.
  platform::Control* control(std::string_view where) const;
  // A left click (pointer moved there, pressed, released a frame later)
  // or a tap (a finger down and up) at the control's centre. Fails, saying
  // why, when the control is missing, hidden, off screen or covered there
  // by another control.
  ::testing::AssertionResult click(std::string_view where) { return press(where, false); }
  ::testing::AssertionResult tap(std::string_view where) { return press(where, true); }
  // Two clicks at the control's centre in a row, the second where the
  // first landed whatever the first did to the screen.
  ::testing::AssertionResult double_click(std::string_view where);
  // A key pressed (or an automatic repeat) and released a frame later.
  void press_key(SDL_Keycode key, bool repeat = false);
  // Clicks the text field, then types `text` into it as text entry events.
  ::testing::AssertionResult type(std::string_view field, std::string_view text);
  // What a label (ellipsized where it is cut), button, rich text or text
  // field shows.
  std::string shown_text(std::string_view where) const;
  // The value of a progress bar (a HUD meter); NaN when there is none.
  double bar_value(std::string_view where) const;

  // The screen as drawn now (layout and draw, no time passes).
  Surface screenshot();
  // "" when the screenshot matches tests/golden/platform/<name>_<WxH>.png.
  std::string compare_golden(const std::string& name);

  // Frames in which a drawn control was not where layout puts it, each
  // with the first control found.
  const std::vector<std::string>& unlaid_frames() const { return unlaid_; }

  Services& svc() { return *ts_; }
  platform::SceneTree& tree() { return tree_; }
  platform::MainLoop& loop() { return *loop_; }

private:
  ::testing::AssertionResult press(std::string_view where, bool touch);
  void press_at(platform::Vec2 at, bool touch);
  ::testing::AssertionResult reachable(std::string_view where, platform::Vec2& at) const;
  void check_layout();

  TestServices ts_;
  ScreenSize size_;
  std::string error_;
  std::unique_ptr<platform::Window> win_;
  std::unique_ptr<platform::TextureCache> textures_;
  platform::Fonts* fonts_ = nullptr;
  platform::Screens* screens_ = nullptr;
  platform::SceneTree tree_;
  std::unique_ptr<platform::MainLoop> loop_;
  std::vector<std::string> unlaid_;
  SDL_FingerID next_finger_ = 1;
};

}  // namespace zt::test
