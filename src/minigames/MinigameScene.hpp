#pragma once
// The contract of every minigame scene as the host plays it.
//
// The scene's root is a UI control; the host adds it to its stage stretched
// over the whole stage, catching the pointer, clipping its drawing and
// processing even while the game is paused. begin() is called once, right
// after that, with the request's options; the game builds its UI, awaits
// the teaching step and starts play. It reports once through `finished`
// ({tier, score, payload}); the overlay closes right after, so a game that
// wants its end seen pauses before it reports. A game that sizes a board to
// its stage answers true from fits_board() and gets fit_board() one frame
// and again two frames after begin(). Escape, Space and Enter belong to the
// host; every other key is the game's own.
//
// A scene whose root is a plain control is mounted and left alone: it can
// end only by SKIP or the time cap.
#include <string>

#include "core/Json.hpp"
#include "core/Signal.hpp"
#include "platform/Screen.hpp"

namespace zt {

class MinigameScene : public platform::Screen {
public:
  using Screen::Screen;

  virtual void begin(const Json& ctx) = 0;
  virtual bool fits_board() const { return false; }
  virtual void fit_board() {}

  Signal<const Json&> finished;

protected:
  // Emits `finished` with {tier, score, payload}.
  void report(const std::string& tier, int score, Json payload = Json::object());
};

// Stands in for every id without a game of its own: 0.15 s after begin()
// it reports "ok", score 0, payload {stub: true}. It shows nothing itself.
class AutoStubGame : public MinigameScene {
public:
  AutoStubGame() : MinigameScene("AutoStubGame") {}
  void begin(const Json& ctx) override;
  static constexpr double kDelay = 0.15;
};

}  // namespace zt
