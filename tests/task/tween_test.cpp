/*
 * Checks the easing curves as plain functions of progress, then the tweens that use them as chains
 * of steps driven by hand. Some tests call step on a Tween directly; others let a Scheduler drive
 * it, which brings in owners, timers and tasks. The animated values are mostly local variables
 * written through setters, so they can be compared with what the curve should give at that moment.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/task/Easing.hpp"
#include "platform/task/Scheduler.hpp"
#include "platform/task/Tween.hpp"
#include "platform/task/TweenProps.hpp"

using namespace zt;
using namespace zt::platform;

namespace {

// Tweens step before timers and tasks, so a task waiting on a tween resumes in the frame the tween
// ends, and a tween made by a timer gets its first step in the next frame.
void frame(Scheduler& s, double dt) {
  s.begin_frame(dt);
  s.step_tweens();
  s.step_timers_and_tasks();
}

const Trans kAllTrans[] = {Trans::Linear, Trans::Sine,  Trans::Quad,   Trans::Cubic,  Trans::Quart,
                           Trans::Expo,   Trans::Back,  Trans::Bounce, Trans::Elastic};
const Ease kAllEase[] = {Ease::In, Ease::Out, Ease::InOut};

}  // namespace

TEST(Easing, EveryCurveStartsAtZeroAndLandsOnOne) {
  for (Trans tr : kAllTrans)
    for (Ease e : kAllEase) {
      EXPECT_EQ(ease(tr, e, 0.0), 0.0) << int(tr) << "/" << int(e);
      EXPECT_EQ(ease(tr, e, 1.0), 1.0) << int(tr) << "/" << int(e);
      // Progress outside 0 to 1 gives the end values, so overrunning time can't carry a curve past
      // its target.
      EXPECT_EQ(ease(tr, e, -0.5), 0.0);
      EXPECT_EQ(ease(tr, e, 1.5), 1.0);
      // No jumps: neighbouring samples stay close (elastic swings most).
      double prev = 0;
      for (int i = 1; i <= 200; ++i) {
        double v = ease(tr, e, i / 200.0);
        EXPECT_LT(std::fabs(v - prev), 0.2) << int(tr) << "/" << int(e) << " at " << i;
        prev = v;
      }
    }
}

TEST(Easing, ShapesAtKnownPoints) {
  struct Case {
    Trans tr;
    Ease e;
    double t, want;
  } cases[] = {
      {Trans::Linear, Ease::In, 0.3, 0.3},   {Trans::Quad, Ease::In, 0.5, 0.25},
      {Trans::Quad, Ease::Out, 0.5, 0.75},   {Trans::Quad, Ease::InOut, 0.25, 0.125},
      {Trans::Cubic, Ease::In, 0.5, 0.125},  {Trans::Quart, Ease::Out, 0.5, 0.9375},
      {Trans::Sine, Ease::Out, 0.5, std::sin(M_PI / 4)},
      {Trans::Expo, Ease::In, 0.5, std::pow(2.0, -5.0)},
      {Trans::Bounce, Ease::Out, 1.0 / 2.75, 1.0},  // first touch-down
      {Trans::Sine, Ease::InOut, 0.5, 0.5},  {Trans::Elastic, Ease::InOut, 0.5, 0.5},
  };
  // InOut squeezes the In curve into the first half: for Quad at 0.25 that is (2 * 0.25)^2 / 2 =
  // 0.125. Out mirrors In: for Quart at 0.5 it is 1 - 0.5^4 = 0.9375.
  for (auto& c : cases) EXPECT_NEAR(ease(c.tr, c.e, c.t), c.want, 1e-9) << int(c.tr) << "/" << int(c.e);
  // Back overshoots past the end on the way out and dips below 0 on the way in.
  double peak = 0, dip = 0;
  for (int i = 1; i < 100; ++i) {
    peak = std::max(peak, ease(Trans::Back, Ease::Out, i / 100.0));
    dip = std::min(dip, ease(Trans::Back, Ease::In, i / 100.0));
  }
  EXPECT_GT(peak, 1.05);
  EXPECT_LT(dip, -0.05);
}

TEST(Tween, ChainCarriesLeftoverTimeAndLandsExactly) {
  // 0 -> 10 over 0.25 s, hold 0.3 s, 10 -> 20 over 0.45 s, then a callback:
  // at any frame the value is the curve at the frame's time, whatever dt.
  auto curve = [](double t) {
    if (t <= 0.25) return 40.0 * t;
    if (t <= 0.55) return 10.0;
    if (t <= 1.0) return 10.0 + 10.0 * (t - 0.55) / 0.45;
    return 20.0;
  };
  // With dt 0.37, frame 1 ends 0.12 s into the hold (x = 10), frame 2 is 0.19 s into the last move
  // (x is about 14.22), and frame 3, at 1.11 s, finishes everything.
  for (double dt : {0.1, 1.0 / 60, 1.0 / 30, 0.37, 0.05}) {
    Scheduler s;
    double x = 0;
    double called_at = -1;
    auto tw = s.tween(s.game());
    tw->tween_method<double>([&](const double& v) { x = v; }, 0.0, 10.0, 0.25);
    tw->tween_interval(0.3);
    // No start value is given: the getter is read when this step begins, and finds the 10 left by
    // the first.
    tw->tween_property(prop([&] { return x; }, [&](const double& v) { x = v; }), 20.0, 0.45);
    tw->tween_callback([&] { called_at = s.time(); });
    bool finished = false;
    tw->finished.connect([&] { finished = true; });
    int n = 0;
    while (tw->is_running() && n < 1000) {
      frame(s, dt);
      ++n;
      if (s.time() < 1.0 - 1e-9) {
        EXPECT_NEAR(x, curve(s.time()), 1e-6) << "dt " << dt << " t " << s.time();
        EXPECT_EQ(called_at, -1);
      }
    }
    EXPECT_EQ(x, 20.0) << dt;  // exactly
    EXPECT_EQ(n, static_cast<int>(std::ceil(1.0 / dt - 1e-6))) << dt;
    // The callback has no length and runs in the frame that reaches 1.0 s, so it sees that frame's
    // time: 1.11 s for dt 0.37.
    EXPECT_NEAR(called_at, n * dt, 1e-9);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(tw->is_finished());
    EXPECT_EQ(s.tween_count(), 0u);
  }
}

TEST(Tween, ParallelGroupEndsWithItsSlowestAndDelayedStartsReadLate) {
  Tween tw;
  float a = 0, b = 5;
  std::vector<std::string> log;
  // The group lasts 0.4 s: a takes 0.2 s, while b waits 0.1 s and then moves for 0.3 s. b's target
  // is relative, so 2 is added to whatever it starts from.
  tw.tween_property(prop([&] { return a; }, [&](const float& v) { a = v; }), 1.0f, 0.2);
  tw.parallel()
      .tween_property(prop([&] { return b; }, [&](const float& v) { b = v; }), 2.0f, 0.3)
      .as_relative()
      .set_delay(0.1);
  tw.tween_callback([&] { log.push_back("next"); });
  tw.step(0.05);
  b = 7;  // changed before b's tweener starts: it starts from 7
  tw.step(0.1);
  // Now t = 0.15: a is at 0.15 / 0.2 = 0.75, and b is 0.05 s into its move, at about 7.33.
  EXPECT_NEAR(a, 0.75f, 1e-6);
  EXPECT_NEAR(b, 7.0f + 2.0f * (0.05f / 0.3f), 1e-5);
  tw.step(0.1);
  EXPECT_EQ(a, 1.0f);
  EXPECT_TRUE(log.empty());
  tw.step(0.15);  // t = 0.4: b lands on 7 + 2, the next step runs at once
  EXPECT_EQ(b, 9.0f);
  EXPECT_EQ(log.size(), 1u);
  EXPECT_TRUE(tw.is_finished());
}

TEST(Tween, FromValueAndEasedCurve) {
  Tween tw;
  float scale = 3;
  // The from value replaces the current 3 as the start. Half-way through, the back curve is above
  // 1 and is not clamped, so the scale passes its target.
  tw.tween_property(prop([&] { return scale; }, [&](const float& v) { scale = v; }), 1.0f, 0.5)
      .from(0.7f)
      .set_trans(Trans::Back)
      .set_ease(Ease::Out);
  tw.step(0.25);
  EXPECT_NEAR(scale, 0.7f + 0.3f * static_cast<float>(ease(Trans::Back, Ease::Out, 0.5)), 1e-5);
  EXPECT_GT(scale, 1.0f);  // the overshoot
  tw.step(0.25);
  EXPECT_EQ(scale, 1.0f);
}

TEST(Tween, LoopsRepeatWithCarryAndFinishOnce) {
  Tween tw;
  double x = 0;
  int finished = 0;
  tw.tween_method<double>([&](const double& v) { x = v; }, 0.0, 1.0, 0.2);
  tw.set_loops(3);
  tw.finished.connect([&] { ++finished; });
  std::vector<double> seen;
  for (int i = 0; i < 4; ++i) {
    tw.step(0.15);
    seen.push_back(x);
  }
  // t = 0.15, 0.30 (0.1 into loop 2), 0.45 (0.05 into loop 3), 0.60 (end).
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_NEAR(seen[0], 0.75, 1e-9);
  EXPECT_NEAR(seen[1], 0.5, 1e-9);
  EXPECT_NEAR(seen[2], 0.25, 1e-9);
  // The last loop rests on its end value and must not wrap round to 0.
  EXPECT_EQ(seen[3], 1.0);
  EXPECT_EQ(tw.loops_done(), 3);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(tw.step(1.0));

  // Endless loops of zero length go round once per frame, never hanging.
  Tween ticks;
  int n = 0;
  ticks.tween_callback([&] { ++n; });
  ticks.set_loops(0);
  for (int i = 0; i < 5; ++i) ticks.step(0.1);
  EXPECT_EQ(n, 5);
  EXPECT_TRUE(ticks.is_running());
}

TEST(Tween, KillAndOwnerStopItWithoutFinishing) {
  Scheduler s;
  auto node = std::make_shared<int>(1);
  double killed_x = 0, owned_x = 0;
  int finished = 0, callbacks = 0;
  auto killed = s.tween(s.game());
  killed->tween_method<double>([&](const double& v) { killed_x = v; }, 0.0, 1.0, 1.0);
  killed->tween_callback([&] { ++callbacks; });
  killed->finished.connect([&] { ++finished; });
  auto owned = s.tween(node);
  owned->tween_method<double>([&](const double& v) { owned_x = v; }, 0.0, 1.0, 1.0);
  owned->tween_callback([&] { ++callbacks; });
  owned->finished.connect([&] { ++finished; });
  for (int i = 0; i < 5; ++i) frame(s, 0.1);
  killed->kill();
  node.reset();
  const double kx = killed_x, ox = owned_x;
  EXPECT_NEAR(kx, 0.5, 1e-9);
  // Another second would carry both tweens past their ends, so a survivor would move its value,
  // run its callback or emit finished.
  for (int i = 0; i < 10; ++i) frame(s, 0.1);
  EXPECT_EQ(killed_x, kx);
  EXPECT_EQ(owned_x, ox);
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(s.tween_count(), 0u);
}

TEST(Tween, MadeDuringAFrameStartsNextFrame) {
  Scheduler s;
  // Starts at a value the tween never writes, so the check after the first frame shows that the
  // setter has not run at all, not even with 0.
  double x = -1;
  std::shared_ptr<Tween> tw;
  s.after(s.game(), 0.1, [&] {
    tw = s.tween(s.game());
    tw->tween_method<double>([&](const double& v) { x = v; }, 0.0, 1.0, 0.4);
  });
  frame(s, 0.1);  // the timer fires after the tween step
  EXPECT_EQ(x, -1);
  frame(s, 0.1);
  // One step of 0.1 / 0.4. Had the tween also been stepped in the frame that made it, this would
  // be 0.5.
  EXPECT_NEAR(x, 0.25, 1e-9);
}

TEST(Tween, TasksAwaitItsEnd) {
  Scheduler s;
  std::vector<std::string> log;
  // The tween is taken by value, so the coroutine frame shares ownership of it across the wait.
  auto fade_then = [&](Scheduler& sc, std::shared_ptr<Tween> tw, std::string name) -> Task<> {
    bool done = co_await tw->done();
    log.push_back(name + (done ? " finished" : " killed") + " @" + std::to_string(sc.frame()));
  };
  auto a = s.tween(s.game());
  a->tween_interval(0.3);
  auto b = s.tween(s.game());
  b->tween_interval(1.0);
  s.start(s.game(), fade_then(s, a, "a"));
  s.start(s.game(), fade_then(s, b, "b"));
  for (int i = 0; i < 4; ++i) frame(s, 0.1);
  // Killed between frames 4 and 5, so the waiting task resumes in frame 5's task step and gets
  // false.
  b->kill();
  frame(s, 0.1);
  // Already over: continues at once, in the same call.
  s.start(s.game(), fade_then(s, a, "again"));
  EXPECT_EQ(log, (std::vector<std::string>{"a finished @3", "b killed @5", "again finished @5"}));
}

TEST(TweenProps, ControlPropertiesBlendAndLeaveAFreedControlAlone) {
  Scheduler s;
  auto holder = std::make_unique<Control>("Holder");
  auto* card = holder->add<Control>("Card");
  card->set_modulate({1.0f, 0.5f, 0.0f, 1.0f});
  auto tw = s.tween(s.game());  // not bound to the card
  tw->tween_property(modulate_of(card), Color{0.0f, 1.0f, 1.0f, 0.0f}, 1.0);
  tw->parallel().tween_property(offset_of(card, Side::Top), 40.0f, 1.0).from(0.0f);
  tw->parallel().tween_property(rotation_of(card), -0.4f, 1.0);
  // Half of the second passes here: green, going from 0.5 to 1, stands at 0.75, and the top
  // offset, going from 0 to 40, at 20.
  for (int i = 0; i < 5; ++i) frame(s, 0.1);
  EXPECT_NEAR(card->modulate().r, 0.5f, 1e-5);
  EXPECT_NEAR(card->modulate().g, 0.75f, 1e-5);
  EXPECT_NEAR(card->modulate().b, 0.5f, 1e-5);
  EXPECT_NEAR(card->modulate().a, 0.5f, 1e-5);
  EXPECT_NEAR(card->offset(Side::Top), 20.0f, 1e-4);
  EXPECT_NEAR(card->rotation(), -0.2f, 1e-5);
  // The tween is owned by the game, so it runs on to its end after the card is gone.
  card->free();
  for (int i = 0; i < 10; ++i) frame(s, 0.1);  // must not write into the freed card
  EXPECT_TRUE(tw->is_finished());
}
