#pragma once
// The frame loop. One frame, in this order:
//   1. input events (queued since the last frame)
//   2. per-node process(dt), in tree order
//   3. tweens (after the per-frame callbacks, so a tween wins over a bob)
//   4. timers, and the tasks they (or frames, signals, tweens) resume
//   5. deferred calls
//   6. queued frees (and the tasks of freed owners are destroyed)
//   7. layout and render
// The frame delta is in seconds. step(dt) runs one frame with a given delta
// (tests, with the frame clock stepped); run() polls SDL events, measures the
// delta on the monotonic frame clock and, on a real display, is paced by
// vsync. Pause is the tree's flag; nodes, timers, tasks and tweens made to
// run while paused carry on. Screens::quit() (or a window close) ends run().
//
// The game's start-up:
//   SceneTree tree;  tree.make_main();  tree.set_services(&svc);
//   MainLoop loop(svc, tree);
//   loop.set_renderer(window->renderer(), &text_engine, window->pixel_scale());
//   svc.get<Screens>().change_to("scenes/menus/boot");
//   return loop.run();            // or run(frames) for a fixed number of frames
// For reproducible runs (screenshots) call svc.get<FrameClock>().use_stepped()
// first: run() then steps 1/60 s per frame whatever the real time.
#include <SDL.h>

#include <cstdint>
#include <functional>

namespace zt {
class Services;
}

namespace zt::platform {

class SceneTree;
class Scheduler;
class Input;
class FrameClock;
class TextEngine;

class MainLoop {
public:
  MainLoop(Services& svc, SceneTree& tree);
  MainLoop(const MainLoop&) = delete;
  MainLoop& operator=(const MainLoop&) = delete;

  // With a renderer, each frame ends by drawing the tree and presenting.
  void set_renderer(SDL_Renderer* renderer, TextEngine* text, float pixel_scale = 1.f);

  // One frame of `dt` seconds (a stepped frame clock moves on by dt).
  void step(double dt);
  // `n` frames of `dt` seconds each.
  void run_frames(int n, double dt = 1.0 / 60);
  // Frames until quit() or a window close (or `max_frames`, when >= 0).
  // Answers the process exit code.
  int run(long max_frames = -1);
  void quit() { quit_ = true; }
  bool quitting() const { return quit_; }

  uint64_t frames() const { return frames_; }
  // Longest delta one frame may take (a stall does not fast-forward).
  static constexpr double kMaxDelta = 0.25;

  // Runs after the tree is drawn and before the frame is presented
  // (screenshots).
  std::function<void(SDL_Renderer*)> after_draw;

  Scheduler& scheduler() { return sched_; }
  Input& input() { return input_; }
  FrameClock& clock() { return clock_; }
  SceneTree& tree() { return tree_; }

private:
  void render();
  bool vsync() const;
  // One turn of run(): the queued SDL events, then one frame. False once
  // the loop should end.
  bool poll_and_step(double& last, long max_frames);

  Services& svc_;
  SceneTree& tree_;
  Scheduler& sched_;
  Input& input_;
  FrameClock& clock_;
  SDL_Renderer* renderer_ = nullptr;
  TextEngine* text_ = nullptr;
  float pixel_scale_ = 1.f;
  uint64_t frames_ = 0;
  bool quit_ = false;
};

}  // namespace zt::platform
