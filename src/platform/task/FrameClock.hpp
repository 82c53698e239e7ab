#pragma once
// The monotonic millisecond clock of screen time. In play it reads the
// system's steady clock; tests switch it to stepped mode, where it only moves
// when the main loop (or the test) advances it, never by itself.
#include <chrono>

namespace zt::platform {

class FrameClock {
public:
  FrameClock();

  // Milliseconds since the clock was made (or since stepping began).
  double now_ms() const;

  // Stepped mode (tests): the clock restarts at 0 ms and stands still
  // until advance() moves it.
  void use_stepped();
  bool stepped() const { return stepped_; }
  // Moves a stepped clock on by `seconds` (ignored by the real clock).
  void advance(double seconds);

private:
  std::chrono::steady_clock::time_point start_;
  bool stepped_ = false;
  double stepped_ms_ = 0.0;
};

}  // namespace zt::platform
