/*
 * Runs one caption through holding, fading and hidden as update feeds it time, with show
 * restarting the cycle.
 */
#include "autoload/VoiceSubtitles.hpp"

#include <algorithm>

#include "core/Utf8.hpp"

namespace zt {

// 47 characters give one line and 106 px; 48 already give two lines and 142 px.
int VoiceSubtitles::estimate_bottom(std::string_view caption) {
  int lines = 1 + static_cast<int>(utf8::length(caption) / 48);
  return 70 + 36 * lines;
}

void VoiceSubtitles::show(std::string tag, std::string caption, double keep) {
  tag_ = std::move(tag);
  caption_ = std::move(caption);
  bottom_ = estimate_bottom(caption_);
  // The measurement can only enlarge the estimate, so an answer of 0 changes nothing.
  if (measure_) bottom_ = std::max(bottom_, measure_(tag_, caption_));
  phase_ = Phase::Holding;
  keep_left_ = keep;
  fade_left_ = FADE_SECONDS;
  ++revision_;
}

void VoiceSubtitles::update(double dt) {
  constexpr double eps = 1e-9;
  // Leftover time carries into the fade: with 0.1 s left to hold, a 0.2 s step also fades 0.1 s.
  while (dt > 0 && phase_ != Phase::Hidden) {
    if (phase_ == Phase::Holding) {
      double step = std::min(dt, keep_left_);
      keep_left_ -= step;
      dt -= step;
      if (keep_left_ <= eps) {
        keep_left_ = 0;
        phase_ = Phase::Fading;
      }
    } else {
      double step = std::min(dt, fade_left_);
      fade_left_ -= step;
      dt -= step;
      if (fade_left_ <= eps) phase_ = Phase::Hidden;  // hidden, opacity restored
    }
  }
}

double VoiceSubtitles::opacity() const {
  if (phase_ == Phase::Fading) return std::clamp(fade_left_ / FADE_SECONDS, 0.0, 1.0);
  return 1.0;
}

}  // namespace zt
