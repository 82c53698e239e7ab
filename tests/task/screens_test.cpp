/*
 * Checks that a screen change waits for a frame's deferred calls and that the leaving screen takes
 * its task, timer and tween with it. The Fixture writes scene files into the temporary data
 * folder, registers factories by path and installs a loader that is given both. A BusyScreen
 * starts its work when it enters the tree and counts activity in a Record outside itself, so a
 * test can still read the counts after the screen is freed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/Log.hpp"
#include "platform/Control.hpp"
#include "platform/MainLoop.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneTree.hpp"
#include "platform/Screens.hpp"
#include "platform/UiLayer.hpp"
#include "platform/task/FrameClock.hpp"
#include "platform/task/Scheduler.hpp"
#include "support/TestServices.hpp"

using namespace zt;
using namespace zt::platform;

namespace {

struct Record {
  int beats = 0;
  int timers = 0;
  int tween_steps = 0;
  bool task_gone = false;
};

struct Guard {
  bool* gone;
  ~Guard() { *gone = true; }
};

Task<> beat(Scheduler& s, Record* r) {
  Guard g{&r->task_gone};
  for (;;) {
    co_await s.wait(0.25);
    ++r->beats;
  }
}

// A screen that, once in the tree, runs a sequence, a timer and a tween of
// its own, and can ask for the next screen from inside its sequence.
struct BusyScreen : Control {
  Record* rec;
  std::string next;
  explicit BusyScreen(Record* r) : Control("Busy"), rec(r) {}
  // The work starts here and not in the constructor because the scheduler is reached through the
  // tree.
  void ready() override {
    auto& s = tree()->services()->get<Scheduler>();
    s.start(lifetime(), beat(s, rec));
    // The callbacks copy the record pointer, so they don't touch the node itself.
    s.after(lifetime(), 3.0, [r = rec] { ++r->timers; });
    s.tween(lifetime())->tween_method<double>([r = rec](const double&) { ++r->tween_steps; }, 0, 1, 10);
  }
};

struct Fixture {
  test::TestServices t;
  SceneTree tree;
  SceneRegistry registry;
  std::unique_ptr<MainLoop> loop;
  Record first, second;

  Fixture() {
    auto dir = t.dir() / "scenes" / "menus";
    std::filesystem::create_directories(dir);
    for (const char* name : {"first", "second"}) std::ofstream(dir / (std::string(name) + ".json")) << R"({"type": "Control"})";
    registry.add("scenes/menus/first", [this] { return std::make_unique<BusyScreen>(&first); });
    registry.add("scenes/menus/second", [this] { return std::make_unique<BusyScreen>(&second); });
    // Has a factory but no JSON file, which the missing-scene test expects to be refused.
    registry.add("scenes/menus/unfiled", [this] { return std::make_unique<BusyScreen>(&second); });
    t->get<FrameClock>().use_stepped();
    loop = std::make_unique<MainLoop>(*t, tree);
    screens().set_loader(std::make_unique<SceneLoader>(t.dir(), &registry, &t->log()));
  }
  Screens& screens() { return t->get<Screens>(); }
};

}  // namespace

TEST(Screens, ChangingScreenEndsEveryTaskTimerAndTweenOfTheOldOne) {
  Fixture f;
  ASSERT_TRUE(f.screens().change_to("scenes/menus/first"));
  EXPECT_EQ(f.screens().current(), nullptr);  // swapped in with the frame's deferred calls
  f.loop->step(1.0 / 60);
  Node* first = f.screens().current();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(f.screens().current_path(), "scenes/menus/first");

  // An overlay on the root outlives the screens.
  auto* overlay = f.screens().add_overlay(std::make_unique<UiLayer>("MiniGameTeach1", 120));
  f.screens().add_overlay(std::make_unique<UiLayer>("MiniGameTeach2", 120));
  f.loop->run_frames(60);  // 1 s: four beats
  EXPECT_EQ(f.first.beats, 4);

  // The old screen still runs the frame it asks in; then it is gone.
  ASSERT_TRUE(f.screens().change_to("scenes/menus/second"));
  f.loop->step(1.0 / 60);
  EXPECT_TRUE(f.first.task_gone);
  // Taken after the swap. The old tween lasts 10 s, so it would still be stepping through the next
  // 240 frames (4 s) if it had survived.
  const int steps = f.first.tween_steps;
  f.loop->run_frames(240);
  EXPECT_EQ(f.first.beats, 4);
  EXPECT_EQ(f.first.timers, 0);
  EXPECT_EQ(f.first.tween_steps, steps);
  EXPECT_GT(f.second.beats, 10);
  // The second screen has lived about 4 s by now, so its 3 s timer has fired once. The first left
  // after about 1 s, before its own was due.
  EXPECT_EQ(f.second.timers, 1);

  // The new screen took the old one's place beneath the overlays.
  auto kids = f.screens().root_children();
  ASSERT_EQ(kids.size(), 3u);
  EXPECT_EQ(kids[0], f.screens().current());
  EXPECT_EQ(f.screens().root_child("MiniGameTeach1"), overlay);
  EXPECT_EQ(f.screens().root_children_starting("MiniGameTeach").size(), 2u);
}

TEST(Screens, AMissingSceneKeepsTheCurrentScreen) {
  Fixture f;
  f.screens().change_to("scenes/menus/first");
  f.loop->step(1.0 / 60);
  Node* first = f.screens().current();
  for (const char* bad : {"scenes/menus/nope", "scenes/menus/unfiled", "../etc/passwd", ""}) {
    EXPECT_FALSE(f.screens().change_to(bad)) << bad;
    EXPECT_FALSE(f.screens().exists(bad)) << bad;
  }
  // A change takes effect in a later step, so without this frame a wrongly accepted request would
  // go unseen.
  f.loop->step(1.0 / 60);
  EXPECT_EQ(f.screens().current(), first);
  EXPECT_TRUE(f.screens().exists("scenes/menus/second"));
}

TEST(Screens, AScreenMayLeaveFromInsideItsOwnSequence) {
  Fixture f;
  f.screens().change_to("scenes/menus/first");
  f.loop->step(1.0 / 60);
  bool after_ask = false, gone = false;
  auto leave = [&](Scheduler& s, Screens& sc) -> Task<> {
    Guard g{&gone};
    // Six frames at 1/60 s, so the ten frames run below reach both requests.
    co_await s.wait(0.1);
    sc.change_to("scenes/menus/second");
    sc.change_to("scenes/menus/first");  // the last ask wins
    after_ask = true;                    // still running: nothing was freed under it
    // Far longer than the test runs, so gone can turn true through destruction but not through the
    // body ending.
    co_await s.wait(10);
  };
  f.loop->scheduler().start(f.screens().current()->lifetime(), leave(f.loop->scheduler(), f.screens()));
  f.loop->run_frames(10);
  EXPECT_TRUE(after_ask);
  EXPECT_TRUE(gone);
  // The path is the same as at the start; gone is what shows that the old instance was replaced.
  EXPECT_EQ(f.screens().current_path(), "scenes/menus/first");
  EXPECT_EQ(f.second.beats, 0);

  f.screens().quit();
  f.loop->run_frames(5);
  EXPECT_TRUE(f.loop->quitting());
}
