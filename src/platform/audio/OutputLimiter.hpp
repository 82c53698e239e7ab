#pragma once
// The last stage of the sound device's mix: however many sounds play at
// once, no sample leaves it above the ceiling. The gain drops at once to
// what a frame needs and comes back up smoothly (the release), the same
// gain on every channel of a frame, so the stereo image holds. Works on the
// mixer's float frames, in place.
#include <algorithm>
#include <cmath>
#include <cstddef>

namespace zt::platform {

class OutputLimiter {
public:
  explicit OutputLimiter(int rate, double ceiling = 0.97, double release_s = 0.12)
      : ceiling_(ceiling), recover_(std::exp(-1.0 / (release_s * std::max(1, rate)))) {}

  void process(float* samples, std::size_t frames, int channels) {
    for (std::size_t f = 0; f < frames; ++f) {
      float* frame = samples + f * static_cast<std::size_t>(channels);
      double peak = 0;
      for (int c = 0; c < channels; ++c) peak = std::max(peak, static_cast<double>(std::fabs(frame[c])));
      gain_ = 1.0 - (1.0 - gain_) * recover_;  // coming back up
      if (peak * gain_ > ceiling_) gain_ = ceiling_ / peak;
      if (gain_ < 1.0)
        for (int c = 0; c < channels; ++c) frame[c] = static_cast<float>(frame[c] * gain_);
    }
  }
  double gain() const { return gain_; }

private:
  double ceiling_, recover_;
  double gain_ = 1.0;
};

}  // namespace zt::platform
