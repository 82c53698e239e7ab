// Spinning plates, played in the real overlay through the real input path.
#include <gtest/gtest.h>

#include <optional>

#include "autoload/MiniGameManager.hpp"
#include "minigames/MinigameHost.hpp"
#include "minigames/PlatesGame.hpp"
#include "platform/Button.hpp"
#include "platform/Label.hpp"
#include "platform/Screens.hpp"
#include "platform/input/Input.hpp"
#include "platform/task/Scheduler.hpp"
#include "support/ScreenHarness.hpp"

using namespace zt;
using namespace zt::platform;
using test::ScreenHarness;

namespace {

// The time one harness frame adds, used below to work out what a single update does to the hold.
constexpr double kFrame = 1.0 / 60;

// Writes through a reference when the game ends, so the optional has to stay where it is until
// then. An empty optional means the game is still going.
Task<> play(MiniGameManager& m, std::optional<MinigameResult>& out) { out = co_await m.run("plates"); }

// The plates game mounted in the overlay over a plain screen.
struct PlatesRun {
  // When the scene does not open or something other than the plates is mounted, game stays null;
  // the tests check that before anything else. The two frames give the overlay time to mount the
  // game.
  explicit PlatesRun(test::ScreenSize size) : h(size) {
    if (!h.open("tests/minigames/scenes/caller")) return;
    h.svc().get<Scheduler>().start(h.screen()->lifetime(), play(h.svc().get<MiniGameManager>(), result));
    h.frames(2);
    if (auto* host = dynamic_cast<MinigameHost*>(h.svc().get<Screens>().root_child("MinigameHost")))
      game = dynamic_cast<PlatesGame*>(host->game());
  }
  // Past the countdown, into play.
  void go() {
    while (game && game->counting_down()) h.frames(1);
  }
  ScreenHarness h;
  std::optional<MinigameResult> result;
  PlatesGame* game = nullptr;
};

class PlatesTest : public test::ScreenSizes {};

TEST_P(PlatesTest, KeepingEveryPlateSpinningFillsTheBarAndWins) {
  PlatesRun r(GetParam());
  ASSERT_TRUE(r.game) << r.h.error();
  EXPECT_TRUE(r.game->counting_down());
  r.go();
  r.h.run(0.5);
  EXPECT_EQ(r.h.compare_golden("minigame_plates"), "");
  // Tap each plate's SPIN button in turn, as a player would.
  for (int round = 0; round < 12 && !r.result; ++round) {
    // Button names count from 1 while the game's plates count from 0. The result is checked before
    // each tap because a win closes the overlay, after which the button can no longer be tapped
    // and the assertion would fail.
    for (int i = 1; i <= PlatesGame::PLATE_COUNT && !r.result; ++i)
      ASSERT_TRUE(r.h.tap("SpinBtn" + std::to_string(i)));
    r.h.run(0.3);
  }
  ASSERT_TRUE(r.result);
  EXPECT_EQ(r.result->id, "plates");
  EXPECT_EQ(r.result->tier, "win");
  EXPECT_EQ(r.result->score, 3);
  EXPECT_GE(js::f(r.result->payload, "held", 0), PlatesGame::WIN_HOLD);
}

ZT_AT_GOLDEN_SIZES(PlatesTest);

TEST(Plates, NothingBoostsDuringTheCountdownAndKeysPassThrough) {
  PlatesRun r(test::kWide);
  ASSERT_TRUE(r.game) << r.h.error();
  int unhandled = 0;
  // This handler gets only the keys that nothing else took, so a count of one proves the game let
  // the key through.
  r.h.svc().get<Input>().set_unhandled_key([&](const InputEvent& e) {
    if (e.pressed && e.key == SDLK_1) ++unhandled;
  });
  const double before = r.game->spin(0);
  r.h.press_key(SDLK_1);
  // The tap itself succeeds, since the button is there and can be pressed; only its effect is held
  // back until play begins.
  EXPECT_TRUE(r.h.tap("SpinBtn1"));
  EXPECT_LT(r.game->spin(0), before + 1e-9) << "a countdown boost does nothing";
  EXPECT_EQ(unhandled, 1) << "the key is not taken during the countdown";
  EXPECT_TRUE(r.game->counting_down());
}

TEST(Plates, KeysOneToFourOnBothRowsBoostTheirPlateUpToFull) {
  PlatesRun r(test::kWide);
  ASSERT_TRUE(r.game) << r.h.error();
  r.go();
  struct Case {
    SDL_Keycode key;
    int plate;
  };
  for (Case k : {Case{SDLK_1, 0}, {SDLK_2, 1}, {SDLK_3, 2}, {SDLK_4, 3}, {SDLK_KP_1, 0}, {SDLK_KP_4, 3}}) {
    // From 0.6 one boost reaches the cap, and the 0.01 allowed below covers the spin lost during
    // the press. The untouched plates lose a little as well, which is why they are checked for
    // less than 0.6 and not for equality.
    for (int i = 0; i < 4; ++i) r.game->set_spin(i, 0.6);
    r.h.press_key(k.key);
    for (int i = 0; i < 4; ++i) {
      if (i == k.plate)
        EXPECT_NEAR(r.game->spin(i), 1.0, 0.01) << "key " << k.key << " caps plate " << i << " at 1.0";
      else
        EXPECT_LT(r.game->spin(i), 0.6) << "key " << k.key << " leaves plate " << i;
    }
  }
  for (int i = 0; i < 4; ++i) r.game->set_spin(i, 0.6);
  r.h.press_key(SDLK_1, /*repeat=*/true);
  r.h.press_key(SDLK_5);
  for (int i = 0; i < 4; ++i) EXPECT_LT(r.game->spin(i), 0.6) << "repeats and other keys do nothing";
}

TEST(Plates, TheTierIsTheHoldAtTheMomentAPlateFalls) {
  struct Case {
    double hold;
    const char* tier;
    int score;
  };
  // A fail scores the whole seconds held, so 1.99 gives 1 and 0.5 gives 0. An ok scores 1 however
  // long the hold, and exactly 2.0 is still a fail.
  for (Case k : {Case{2.0, "fail", 2}, Case{0.5, "fail", 0}, Case{1.99, "fail", 1}, Case{2.2, "ok", 1},
                 Case{4.9, "ok", 1}}) {
    PlatesRun r(test::kWide);
    ASSERT_TRUE(r.game) << r.h.error();
    r.go();
    for (int i = 0; i < 4; ++i) r.game->set_spin(i, 0.9);
    // Just enough spin to run out in the next frame. It has to be the first plate: the update
    // stops at the one that falls, so plate 3 keeps exactly the value read below.
    r.game->set_spin(0, 0.0405);
    const double last_before = r.game->spin(3);
    r.game->set_hold(k.hold);
    r.h.frames(1);
    EXPECT_TRUE(r.game->over());
    EXPECT_EQ(r.game->spin(3), last_before) << "the plates after the fallen one are not updated";
    EXPECT_EQ(r.game->hold(), k.hold) << "nor is the hold";
    // The game is over at once, but its report needs a few more frames to pass through the overlay
    // to the waiting task.
    r.h.frames(3);
    ASSERT_TRUE(r.result) << k.hold;
    EXPECT_EQ(r.result->tier, k.tier) << k.hold;
    EXPECT_EQ(r.result->score, k.score) << k.hold;
    EXPECT_DOUBLE_EQ(js::f(r.result->payload, "held", -1), k.hold);
  }
}

TEST(Plates, TheHoldGrowsWhenAllAreHealthyAndDrainsOtherwise) {
  PlatesRun r(test::kWide);
  ASSERT_TRUE(r.game) << r.h.error();
  r.go();
  struct Case {
    double start;
    double slow_spin;  // one plate's spin (1.0 = every plate healthy)
    double expect;
    const char* label;
  };
  // A full bar is 5.5 s, so 2.75 shows 50%. The percentage is cut, not rounded: 5.49 is 99.8% and
  // shows 99%. One slow plate drains 0.28 per second, so 1.0 falls to about 0.9953, or 18%.
  // Draining 0.001 would go below zero and stops at 0.
  for (Case k : {Case{2.75 - kFrame, 1.0, 2.75, "RUSH SURVIVED  50%"}, Case{5.49 - kFrame, 1.0, 5.49, "RUSH SURVIVED  99%"},
                 Case{1.0, 0.3, 1.0 - 0.28 * kFrame, "RUSH SURVIVED  18%"}, Case{0.001, 0.3, 0.0, "RUSH SURVIVED  0%"}}) {
    for (int i = 0; i < 4; ++i) r.game->set_spin(i, 1.0);
    r.game->set_spin(2, k.slow_spin);
    r.game->set_hold(k.start);
    r.h.frames(1);
    EXPECT_NEAR(r.game->hold(), k.expect, 1e-9) << k.label;
    EXPECT_EQ(r.game->meter_label()->text(), k.label);
  }
  // The lines of a plate by its spin.
  for (int i = 0; i < 4; ++i) r.game->set_spin(i, 1.0);
  // One plate for each state: full, slow and falling. The status line speaks for the worst of
  // them, so the falling plate outranks the slow one.
  r.game->set_spin(1, 0.5);
  r.game->set_spin(2, 0.3);
  r.game->set_hold(0);
  r.h.frames(1);
  EXPECT_EQ(r.game->state_line(0)->text(), "SPINNING ✓");
  EXPECT_EQ(r.game->state_line(1)->text(), "SLOW — TAP!");
  EXPECT_EQ(r.game->state_line(2)->text(), "⚠ FALLING");
  EXPECT_EQ(r.game->spin_button(2)->text(), "CATCH IT!");
  EXPECT_EQ(r.game->spin_button(1)->text(), "SPIN  ▶");
  EXPECT_EQ(r.game->status()->text(), "⚠ FALLING — tap that plate NOW (keys 1–4)");
}

}  // namespace
