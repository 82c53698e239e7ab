/*
 * Reports elapsed milliseconds from the steady clock or a hand-advanced counter.
 */
#include "platform/task/FrameClock.hpp"

namespace zt::platform {

FrameClock::FrameClock() : start_(std::chrono::steady_clock::now()) {}

double FrameClock::now_ms() const {
  if (stepped_) return stepped_ms_;
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
}

void FrameClock::use_stepped() {
  // Repeated calls keep the time already stepped; only the first switch resets it.
  if (!stepped_) stepped_ms_ = 0.0;
  stepped_ = true;
}

void FrameClock::advance(double seconds) {
  if (stepped_ && seconds > 0.0) stepped_ms_ += seconds * 1000.0;
}

}  // namespace zt::platform
