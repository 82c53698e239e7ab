#pragma once
// Tasks, timers and tweens that belong to a node: owned by its lifetime and
// running while the game is paused exactly when the node itself processes
// then (its process mode, inherited, as it stands when they are made).
#include <functional>
#include <memory>
#include <utility>

#include "platform/Node.hpp"
#include "platform/task/Scheduler.hpp"

namespace zt::platform {

inline PauseMode pause_mode_of(const Node& n) {
  return n.effective_process_mode() == ProcessMode::Always ? PauseMode::Always : PauseMode::Pausable;
}

inline void start_on(Scheduler& s, const Node& n, Task<> task) {
  s.start(n.lifetime(), std::move(task), pause_mode_of(n));
}

inline TimerHandle after_on(Scheduler& s, const Node& n, double seconds, std::function<void()> fn) {
  return s.after(n.lifetime(), seconds, std::move(fn), pause_mode_of(n));
}

inline std::shared_ptr<Tween> tween_on(Scheduler& s, const Node& n) { return s.tween(n.lifetime(), pause_mode_of(n)); }

}  // namespace zt::platform
