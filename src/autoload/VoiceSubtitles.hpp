#pragma once
// The subtitle bar's state: which caption it shows, where its panel ends and
// how far its keep-and-fade has run. The audio service owns it and advances
// it once a frame; the drawn bar (ui/SubtitleBar) mirrors it on
// its own UI layer above every screen.
//
// Panel: 12 px in from the left and right, top edge 10 px below the top of
// the screen, bottom edge set for each caption: 70 + 36 x lines, the lines
// estimated as 1 + characters / 48, or the measured height of the wrapped
// text when that is taller.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zt {

class VoiceSubtitles {
public:
  static constexpr int LAYER = 200;
  static constexpr int MARGIN_X = 12;
  static constexpr int TOP = 10;
  static constexpr int PAD_LEFT = 20, PAD_RIGHT = 20, PAD_TOP = 12, PAD_BOTTOM = 14;
  static constexpr int LINE_GAP = 6;
  static constexpr int TAG_SIZE = 15;
  static constexpr int CAPTION_SIZE = 30;
  static constexpr double FADE_SECONDS = 0.25;
  static constexpr double VOICE_KEEP = 2.8;
  static constexpr double MIN_KEEP = 3.2;

  enum class Phase { Hidden, Holding, Fading };

  // Measures the panel's bottom edge for a caption from the wrapped text
  // (screen px); set by the drawn bar, which knows the fonts and the screen.
  // Answering 0 means "not measured".
  using Measure = std::function<int(const std::string& tag, const std::string& caption)>;

  // The bottom edge from the character count alone.
  static int estimate_bottom(std::string_view caption);

  // Shows a caption (already trimmed, filtered and not empty) at full
  // opacity for `keep` seconds, then fades it out; replaces any caption on
  // show and restarts the timing.
  void show(std::string tag, std::string caption, double keep);
  void update(double dt);
  void set_measure(Measure m) { measure_ = std::move(m); }

  Phase phase() const { return phase_; }
  bool visible() const { return phase_ != Phase::Hidden; }
  double opacity() const;
  const std::string& tag() const { return tag_; }
  const std::string& caption() const { return caption_; }
  int bottom() const { return bottom_; }
  double keep_left() const { return keep_left_; }
  // Raised by every new caption, so the drawn bar knows to lay out again.
  uint64_t revision() const { return revision_; }

  struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Rect&) const = default;
  };
  Rect panel_rect(int screen_w) const { return {MARGIN_X, TOP, screen_w - 2 * MARGIN_X, bottom_ - TOP}; }

private:
  Phase phase_ = Phase::Hidden;
  std::string tag_ = "THAI AUDIO → ENGLISH";
  std::string caption_;
  int bottom_ = 106;
  double keep_left_ = 0;
  double fade_left_ = 0;
  uint64_t revision_ = 0;
  Measure measure_;
};

}  // namespace zt
