/*
 * Runs the program frame by frame. The run loop, native or in a browser, calls poll_and_step,
 * which feeds SDL events to the tree and the input, works out the delta and calls step; step
 * advances clock, scheduler and tree in a fixed order and ends with render. The services and the
 * tree are held by reference, so they must outlive the loop.
 */
#include "platform/MainLoop.hpp"

#include <algorithm>

#include "core/Services.hpp"
#include "platform/Canvas.hpp"
#include "platform/SceneTree.hpp"
#include "platform/Screens.hpp"
#include "platform/input/Input.hpp"
#include "platform/task/FrameClock.hpp"
#include "platform/task/Scheduler.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace zt::platform {

MainLoop::MainLoop(Services& svc, SceneTree& tree)
    : svc_(svc),
      tree_(tree),
      sched_(svc.get<Scheduler>()),
      input_(svc.get<Input>()),
      clock_(svc.get<FrameClock>()) {
  input_.attach(&tree_);
  svc_.get<Screens>().attach(&tree_);
  // Services already set on the tree are kept; set_renderer treats the tree's text engine the same
  // way.
  if (!tree_.services()) tree_.set_services(&svc_);
}

void MainLoop::set_renderer(SDL_Renderer* renderer, TextEngine* text, float pixel_scale) {
  renderer_ = renderer;
  text_ = text;
  pixel_scale_ = pixel_scale;
  if (text && !tree_.text()) tree_.set_text(text);
}

void MainLoop::step(double dt) {
  // A negative delta becomes 0, and a stall of 2 s counts as 0.25 s.
  dt = std::clamp(dt, 0.0, kMaxDelta);
  clock_.advance(dt);  // moves a stepped clock only
  sched_.set_paused(tree_.paused());
  sched_.begin_frame(dt);

  // Hit-testing needs rects: lay out first when there is input to route.
  if (input_.pending()) tree_.layout();
  input_.dispatch(dt);
  tree_.process(dt);
  sched_.step_tweens();
  sched_.step_timers_and_tasks();
  tree_.flush_deferred();
  // Comes before render, so nodes queued for freeing up to here are gone when the tree is drawn.
  tree_.flush_frees();
  sched_.collect();
  render();
  tree_.end_frame();
  ++frames_;
  if (svc_.get<Screens>().quit_requested()) quit_ = true;
}

void MainLoop::run_frames(int n, double dt) {
  for (int i = 0; i < n && !quit_; ++i) step(dt);
}

void MainLoop::render() {
  // Runs without a renderer too, so rectangles are up to date in runs that draw nothing.
  tree_.layout();
  if (!renderer_) return;
  Canvas canvas(renderer_, text_ ? text_ : tree_.text(), pixel_scale_);
  canvas.clear({0, 0, 0, 1});
  tree_.draw(canvas);
  if (after_draw) after_draw(renderer_);
  SDL_RenderPresent(renderer_);
}

bool MainLoop::vsync() const {
  SDL_RendererInfo info;
  return renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
}

bool MainLoop::poll_and_step(double& last, long max_frames) {
  // The limit is compared with all frames since construction: after run(100), a second run(100)
  // returns without stepping.
  if (quit_ || (max_frames >= 0 && static_cast<long>(frames_) >= max_frames)) return false;
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    if (ev.type == SDL_QUIT) {
      quit_ = true;
    } else if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      tree_.set_viewport_size({static_cast<float>(ev.window.data1), static_cast<float>(ev.window.data2)});
    } else {
      input_.push_sdl(ev);
    }
  }
  if (quit_) return false;
  double now = clock_.now_ms();
  double dt = clock_.stepped() ? 1.0 / 60 : (now - last) / 1000.0;
  last = now;
  step(dt);
  return true;
}

int MainLoop::run(long max_frames) {
  double last = clock_.now_ms();
#ifdef __EMSCRIPTEN__
  // In a web page the browser runs the frames: one per animation frame,
  // until the game quits. This call does not come back (the caller's
  // objects stay alive for the page's life).
  struct Frames {
    MainLoop* loop;
    double last;
    long max_frames;
  };
  // Static because the browser calls back after run's own stack frame is gone.
  static Frames frames;
  frames = {this, last, max_frames};
  emscripten_set_main_loop_arg(
      [](void* arg) {
        auto* f = static_cast<Frames*>(arg);
        if (!f->loop->poll_and_step(f->last, f->max_frames)) emscripten_cancel_main_loop();
      },
      &frames, 0, 1);
#else
  while (true) {
    double before = clock_.now_ms();
    if (!poll_and_step(last, max_frames)) break;
    // Without vsync (the dummy driver), hold the pace near 60 frames a second.
    if (!clock_.stepped() && !vsync()) {
      // Covers events, frame and present: 6 ms spent leaves a delay of 10 ms.
      double spent = clock_.now_ms() - before;
      if (spent < 16.0) SDL_Delay(static_cast<Uint32>(16.0 - spent));
    }
  }
#endif
  return 0;
}

}  // namespace zt::platform
