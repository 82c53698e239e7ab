/*
 * Checks how a whole frame of the main loop fits together: the order of its steps, what becomes of
 * tasks, timers and signal connections when a node is freed, and which work a pause holds back.
 * Each test builds a Loop, hangs nodes under the tree's root and drives time by hand with step or
 * run_frames. Nodes and callbacks report into local logs and counters that the test compares
 * afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Signal.hpp"
#include "platform/Control.hpp"
#include "platform/MainLoop.hpp"
#include "platform/SceneTree.hpp"
#include "platform/input/Input.hpp"
#include "platform/task/FrameClock.hpp"
#include "platform/task/NodeTasks.hpp"
#include "platform/task/Scheduler.hpp"
#include "support/TestServices.hpp"

using namespace zt;
using namespace zt::platform;

namespace {

// Members are destroyed in reverse order, so the main loop goes before the tree and services it
// was built on.
struct Loop {
  test::TestServices t;
  SceneTree tree;
  std::unique_ptr<MainLoop> loop;
  Loop() {
    // Stepped mode makes time follow the dt given to step, not the wall clock, so 60 frames of
    // 1/60 s are one second.
    t->get<FrameClock>().use_stepped();
    loop = std::make_unique<MainLoop>(*t, tree);
  }
  Scheduler& sched() { return loop->scheduler(); }
};

struct Probe : Node {
  std::vector<std::string>* log;
  std::string tag;
  Probe(std::vector<std::string>* l, std::string t) : Node(t), log(l), tag(std::move(t)) { set_processing(true); }
  ~Probe() override { log->push_back("free " + tag); }
  void process(double) override { log->push_back("process " + tag); }
};

// As a coroutine local this is destroyed whether the body returns or its suspended frame is
// destroyed, so the flag reveals either end.
struct Guard {
  bool* gone;
  ~Guard() { *gone = true; }
};

// A screen's sequence: holds only a weak handle to its node.
Task<> beat(Scheduler& s, NodeRef<Node> node, int* beats, bool* gone) {
  Guard g{gone};
  for (;;) {
    co_await s.wait(0.5);
    if (!node) co_return;  // never reached when the owner is the node
    ++*beats;
  }
}

}  // namespace

TEST(MainLoop, OneFrameRunsItsStepsInOrder) {
  std::vector<std::string> log;  // outlives the tree, whose nodes write to it
  Loop l;
  auto* a = l.tree.root().add_child(std::make_unique<Probe>(&log, "a"));
  auto* doomed = l.tree.root().add_child(std::make_unique<Probe>(&log, "doomed"));
  // With processing off, this node's only log entry is its destruction, which marks when queued
  // frees happen in the frame.
  doomed->set_processing(false);
  ScopedConnection keys = l.loop->input().listen_keys(a, [&](const InputEvent&) {
    log.push_back("input");
    return true;
  });
  l.loop->input().push(InputEvent::key_event(SDLK_SPACE, true));
  l.sched().tween(l.sched().game())->tween_callback([&] { log.push_back("tween"); });
  // The lambda stays in a named variable because its coroutine still reads captures through the
  // closure after it resumes.
  auto task = [&](Scheduler& s) -> Task<> {
    co_await s.next_frame();
    log.push_back("task");
  };
  l.sched().start(l.sched().game(), task(l.sched()));
  a->call_deferred([&] { log.push_back("deferred"); });
  doomed->queue_free();
  l.loop->step(1.0 / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"input", "process a", "tween", "task", "deferred", "free doomed"}));
  EXPECT_EQ(l.loop->frames(), 1u);
  EXPECT_DOUBLE_EQ(l.t->get<FrameClock>().now_ms(), 1000.0 / 60);
}

TEST(MainLoop, FreeingTheOwnerMidWaitEndsItsTaskAndTimersWithoutResuming) {
  Loop l;
  auto* node = l.tree.root().add<Node>("Stage");
  int beats = 0, timer_fired = 0;
  bool gone = false;
  l.sched().start(node->lifetime(), beat(l.sched(), NodeRef<Node>(node), &beats, &gone));
  // Due at 1.2 s, which is frame 72. The node goes in frame 61, so the 120 frames after that would
  // expose a timer that survived.
  l.sched().after(node->lifetime(), 1.2, [&] { ++timer_fired; });
  l.loop->run_frames(60);  // 1.0 s: two beats
  EXPECT_EQ(beats, 2);
  node->queue_free();
  l.loop->step(1.0 / 60);
  EXPECT_TRUE(gone);  // destroyed in the frame the node went
  l.loop->run_frames(120);
  EXPECT_EQ(beats, 2);
  EXPECT_EQ(timer_fired, 0);
  EXPECT_EQ(l.sched().task_count(), 0u);
  EXPECT_EQ(l.sched().timer_count(), 0u);
}

TEST(MainLoop, PauseStopsPausableWorkAndKeepsAlwaysWork) {
  std::vector<std::string> log;
  Loop l;
  auto* game = l.tree.root().add_child(std::make_unique<Probe>(&log, "game"));
  auto* overlay = l.tree.root().add_child(std::make_unique<Probe>(&log, "overlay"));
  overlay->set_process_mode(ProcessMode::Always);
  auto* child = overlay->add_child(std::make_unique<Probe>(&log, "overlay child"));
  double pausable = 0, always = 0;
  int game_timer = 0, overlay_timer = 0;
  tween_on(l.sched(), *game)->tween_method<double>([&](const double& v) { pausable = v; }, 0, 1, 1);
  tween_on(l.sched(), *child)->tween_method<double>([&](const double& v) { always = v; }, 0, 1, 1);
  after_on(l.sched(), *game, 0.2, [&] { ++game_timer; });
  after_on(l.sched(), *child, 0.2, [&] { ++overlay_timer; });
  l.tree.set_paused(true);
  // Under the pause these 30 frames give 0.5 s to the Always work alone: its tween reaches 0.5 and
  // its 0.2 s timer fires.
  l.loop->run_frames(30);
  EXPECT_EQ(pausable, 0);
  EXPECT_NEAR(always, 0.5, 1e-9);
  EXPECT_EQ(game_timer, 0);
  EXPECT_EQ(overlay_timer, 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "process game"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "process overlay child"), 30);  // inherits Always
  l.tree.set_paused(false);
  // Pausable work goes on from where it stood, so its tween is at 0.5 after one second in total,
  // while the other has reached its end.
  l.loop->run_frames(30);
  EXPECT_NEAR(pausable, 0.5, 1e-9);
  EXPECT_EQ(always, 1.0);
  EXPECT_EQ(game_timer, 1);
  log.clear();
}

TEST(Signals, AFreedListenerIsNotDelivered) {
  Loop l;
  Signal<int> meters_changed;
  struct Screen : Node {
    Listener listening;
    std::vector<int>* got;
    explicit Screen(std::vector<int>* g) : Node("Screen"), got(g) {}
  };
  std::vector<int> by_listener, by_owner;
  auto* screen = l.tree.root().add_child(std::make_unique<Screen>(&by_listener));
  // The callback holds a raw pointer to the screen, so a delivery after the free would write
  // through a dangling pointer. The Listener member ends the connection together with its node.
  meters_changed.connect(screen->listening, [screen](int v) { screen->got->push_back(v); });
  auto* hud = l.tree.root().add<Node>("Hud");
  meters_changed.connect(hud->lifetime().lock(), [&](int v) { by_owner.push_back(v); });
  meters_changed.emit(1);
  screen->queue_free();
  hud->queue_free();
  l.loop->step(1.0 / 60);
  meters_changed.emit(2);
  EXPECT_EQ(by_listener, (std::vector<int>{1}));
  EXPECT_EQ(by_owner, (std::vector<int>{1}));
  EXPECT_EQ(meters_changed.size(), 0u);
}
