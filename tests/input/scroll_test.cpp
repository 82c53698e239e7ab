// Scrolling lists and strips through the real input path, on the stepped
// frame clock: wheel, drag, fling, and scroll containers inside each other.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Button.hpp"
#include "platform/Containers.hpp"
#include "platform/MainLoop.hpp"
#include "platform/SceneTree.hpp"
#include "platform/input/Input.hpp"
#include "platform/task/FrameClock.hpp"
#include "support/TestServices.hpp"

using namespace zt;
using namespace zt::platform;

namespace {

constexpr double kFrame = 1.0 / 60;

// A 300x400 vertical list of twenty 60 px buttons (4 px apart) at the top
// left of the screen; every press is counted.
struct ListFixture {
  test::TestServices t;
  SceneTree tree;
  std::unique_ptr<MainLoop> loop;
  Control* screen = nullptr;
  ScrollContainer* list = nullptr;
  VBoxContainer* column = nullptr;
  int presses = 0;
  std::string last_pressed;

  ListFixture() {
    t->get<FrameClock>().use_stepped();
    tree.set_services(&*t);
    tree.set_default_theme(std::make_shared<Theme>());
    loop = std::make_unique<MainLoop>(*t, tree);
    screen = tree.root().add<Control>("Screen");
    screen->set_anchors_preset(Preset::FullRect);
    list = screen->add<ScrollContainer>("List", ScrollAxis::Vertical);
    list->set_rect({0, 0, 300, 400});
    column = list->add<VBoxContainer>("Column");
    for (int i = 0; i < 20; ++i) add_row(*column, "Row" + std::to_string(i));
    loop->step(kFrame);
  }
  Button* add_row(Node& parent, const std::string& name) {
    auto* b = parent.add<Button>(name, name);
    b->set_custom_minimum_size({0, 60});
    b->pressed.connect([this, name] {
      ++presses;
      last_pressed = name;
    });
    return b;
  }
  Input& in() { return loop->input(); }
  // A finger put down at `from`, moved by `step` on each of `frames` frames,
  // then held still for `hold` frames and lifted.
  void swipe(Vec2 from, Vec2 step, int frames, int hold = 0) {
    in().push(InputEvent::pointer_button(from, true, 1, true));
    loop->step(kFrame);
    Vec2 at = from;
    for (int i = 0; i < frames; ++i) {
      at += step;
      in().push(InputEvent::pointer_motion(at, true));
      loop->step(kFrame);
    }
    loop->run_frames(hold);
    in().push(InputEvent::pointer_button(at, false, 1, true));
    loop->step(kFrame);
  }
  void tap(Vec2 at) {
    in().push(InputEvent::pointer_button(at, true, 1, true));
    in().push(InputEvent::pointer_button(at, false, 1, true));
    loop->step(kFrame);
  }
};

}  // namespace

TEST(Scroll, VerticalListTakesTheWheelAndADragWithoutPressingTheRowUnderneath) {
  ListFixture f;
  ASSERT_FLOAT_EQ(f.list->max_scroll(), 20 * 60 + 19 * 4 - 400);
  EXPECT_FLOAT_EQ(f.column->size().x, 300 - 6);  // the bar's room is left free

  f.in().push(InputEvent::pointer_motion({150, 200}));
  f.in().push(InputEvent::wheel_at({150, 200}, {0, -1}));  // down: the rows move up
  f.in().push(InputEvent::wheel_at({150, 200}, {3, 0}));   // sideways turns do nothing here
  f.loop->step(kFrame);
  EXPECT_FLOAT_EQ(f.list->scroll(), Input::kWheelStep);
  f.in().push(InputEvent::wheel_at({150, 200}, {0, 2}));
  f.loop->step(kFrame);
  EXPECT_FLOAT_EQ(f.list->scroll(), 0);

  // A slow drag that stops before the finger lifts: no fling, no press.
  f.swipe({150, 300}, {0, -25}, 4, /*hold=*/10);
  EXPECT_FLOAT_EQ(f.list->scroll(), 100);
  EXPECT_FALSE(f.list->flinging());
  f.loop->run_frames(30);
  EXPECT_FLOAT_EQ(f.list->scroll(), 100);
  EXPECT_FLOAT_EQ(f.column->position().y, -100);

  // Sideways travel is not a scroll of this list; lifted off the row, it presses nothing.
  f.swipe({150, 300}, {60, 0}, 3);
  EXPECT_FLOAT_EQ(f.list->scroll(), 100);
  EXPECT_EQ(f.presses, 0);

  // A tap still presses the row under it: at y 300 with the list moved 100
  // that is row 6 (rows start every 64 px).
  f.tap({150, 300});
  EXPECT_EQ(f.presses, 1);
  EXPECT_EQ(f.last_pressed, "Row6");
}

TEST(Scroll, AFlickFlingsOnSlowingDownUntilItStopsOrATapStopsIt) {
  ListFixture f;
  // Flicked up at 1800 px a second, let go while moving.
  f.swipe({150, 350}, {0, -30}, 4);
  const float at_release = f.list->scroll();
  EXPECT_GE(at_release, 120);
  ASSERT_TRUE(f.list->flinging());
  float before = at_release, last_step = 1e9f;
  for (int i = 0; i < 20; ++i) {
    f.loop->step(kFrame);
    const float moved = f.list->scroll() - before;
    EXPECT_GT(moved, 0) << "frame " << i;
    EXPECT_LE(moved, last_step + 0.01f) << "frame " << i;  // never speeds up
    last_step = moved;
    before = f.list->scroll();
  }
  f.loop->run_frames(240);
  EXPECT_FALSE(f.list->flinging());
  const float rest = f.list->scroll();
  // It coasts about speed / friction past the release, and stays there.
  EXPECT_NEAR(rest - at_release, 1800 / ScrollContainer::kFlingFriction, 120);
  f.loop->run_frames(10);
  EXPECT_FLOAT_EQ(f.list->scroll(), rest);

  // A hard flick towards the end stops at the end.
  for (int k = 0; k < 3; ++k) f.swipe({150, 380}, {0, -60}, 5);
  f.loop->run_frames(300);
  EXPECT_FLOAT_EQ(f.list->scroll(), f.list->max_scroll());
  EXPECT_FALSE(f.list->flinging());

  // A tap on a list still flinging stops it and presses nothing.
  f.swipe({150, 50}, {0, 40}, 4);
  ASSERT_TRUE(f.list->flinging());
  f.tap({150, 200});
  const float stopped = f.list->scroll();
  f.loop->run_frames(20);
  EXPECT_FLOAT_EQ(f.list->scroll(), stopped);
  EXPECT_EQ(f.presses, 0);
  f.tap({150, 200});  // once still, a tap presses again
  EXPECT_EQ(f.presses, 1);
}

TEST(Scroll, AStripInsideAListEachTakeTheirOwnWay) {
  ListFixture f;
  // A sideways strip of four 220 px panels as the list's first row.
  auto* strip = f.column->add<ScrollContainer>("Strip");
  f.column->move_child(strip, 0);
  auto* row = strip->add<HBoxContainer>("Panels");
  for (int i = 0; i < 4; ++i) f.add_row(*row, "Panel" + std::to_string(i))->set_custom_minimum_size({220, 90});
  f.loop->step(kFrame);
  ASSERT_GT(strip->max_scroll(), 0);

  // The strip spans y 0..96 before the list moves.
  struct Case {
    const char* what;
    Vec2 from, step;
    float strip_scroll, list_scroll;
  } cases[] = {
      {"up over the strip scrolls the list", {150, 80}, {0, -20}, 0, 60},
      {"sideways over the strip scrolls the strip", {150, 20}, {-20, 2}, 60, 60},
      {"back down over the strip scrolls the list back", {150, 20}, {1, 20}, 60, 0},
  };
  for (const auto& c : cases) {
    f.swipe(c.from, c.step, 3, 10);
    EXPECT_FLOAT_EQ(strip->scroll(), c.strip_scroll) << c.what;
    EXPECT_FLOAT_EQ(f.list->scroll(), c.list_scroll) << c.what;
  }
  EXPECT_EQ(f.presses, 0);

  // A sideways flick flings the strip on, and only the strip.
  f.swipe({150, 20}, {-30, 0}, 4);
  EXPECT_TRUE(strip->flinging());
  const float flicked = strip->scroll();
  f.loop->run_frames(60);
  EXPECT_GT(strip->scroll(), flicked + 40);
  EXPECT_FLOAT_EQ(f.list->scroll(), 0);
  EXPECT_EQ(f.presses, 0);

  // The wheel over the strip moves the strip until it can go no further, then the list.
  f.in().push(InputEvent::pointer_motion({150, 40}));
  for (int i = 0; i < 40; ++i) f.in().push(InputEvent::wheel_at({150, 40}, {0, -1}));
  f.loop->step(kFrame);
  EXPECT_FLOAT_EQ(strip->scroll(), strip->max_scroll());
  EXPECT_GT(f.list->scroll(), 0);
}
