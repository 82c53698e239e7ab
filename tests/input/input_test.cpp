/*
 * Drives the input layer with scripted events and checks what buttons, a text field, a scroll
 * strip, key listeners and tooltips make of them. All but the key helper test build a Fixture,
 * push events into the loop's Input and step the loop, because the effects show once a frame has
 * run. Several events may share one frame and are then handled in the order they were pushed.
 * Positions are in UI pixels on a 1280 by 720 screen, so the fixed rectangles of the controls
 * decide what each pointer event hits.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "autoload/DevMode.hpp"
#include "platform/Button.hpp"
#include "platform/Containers.hpp"
#include "platform/MainLoop.hpp"
#include "platform/SceneTree.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/TextField.hpp"
#include "platform/task/FrameClock.hpp"
#include "support/FakeClipboard.hpp"
#include "support/TestServices.hpp"
#include "ui/GameStart.hpp"

using namespace zt;
using namespace zt::platform;

namespace {

using test::FakeClipboard;

// A screen with a button and a text field, driven frame by frame.
struct Fixture {
  // Declared first so that it is destroyed last: the tree and the loop are both given these
  // services, and the loop is built on the tree. Moving the members around would leave one of them
  // outliving what it refers to.
  test::TestServices t;
  SceneTree tree;
  std::unique_ptr<MainLoop> loop;
  // This pointer and the three below it own nothing. The controls are made through the tree, and
  // the clipboard is handed over to the services.
  Control* screen = nullptr;
  Button* ok = nullptr;
  TextField* field = nullptr;
  FakeClipboard* clip = nullptr;

  Fixture() {
    clip = &t->install<Clipboard>(std::make_unique<FakeClipboard>());
    // Time then moves with the frames a test runs and not with the wall clock, which keeps the
    // tooltip delay repeatable.
    t->get<FrameClock>().use_stepped();
    tree.set_services(&*t);
    tree.set_default_theme(std::make_shared<Theme>());
    loop = std::make_unique<MainLoop>(*t, tree);
    screen = tree.root().add<Control>("Screen");
    screen->set_anchors_preset(Preset::FullRect);
    ok = screen->add<Button>("OkBtn", "OK");
    ok->set_rect({100, 100, 200, 60});
    ok->set_cursor_shape(CursorShape::PointingHand);
    field = screen->add<TextField>("NameEdit");
    field->set_rect({100, 200, 300, 40});
    loop->step(1.0 / 60);
  }
  Input& in() { return loop->input(); }
  // A mouse click moves the pointer there first, while a finger has no position before it touches,
  // so a tap skips the motion. Press and release go into the same frame.
  void click(Vec2 at, bool touch = false) {
    if (!touch) in().push(InputEvent::pointer_motion(at));
    in().push(InputEvent::pointer_button(at, true, 1, touch));
    in().push(InputEvent::pointer_button(at, false, 1, touch));
    loop->step(1.0 / 60);
  }
  // Sends a full stroke in one frame, so a listener is called for the release as well. Only the
  // press can be an echo.
  void key(SDL_Keycode k, uint16_t mods = 0, bool echo = false) {
    in().push(InputEvent::key_event(k, true, echo, mods));
    in().push(InputEvent::key_event(k, false, false, mods));
    loop->step(1.0 / 60);
  }
};

}  // namespace

TEST(Input, ScriptedSessionPressesAButtonTypesMixedTextAndPastes) {
  Fixture f;
  int presses = 0;
  f.ok->pressed.connect([&] { ++presses; });

  // Hover shows the pointing hand; a press and release on the button fires it.
  f.in().push(InputEvent::pointer_motion({150, 120}));
  f.loop->step(1.0 / 60);
  EXPECT_EQ(f.in().hovered(), f.ok);
  EXPECT_EQ(f.in().cursor(), CursorShape::PointingHand);
  f.click({150, 120});
  EXPECT_EQ(presses, 1);
  f.click({150, 120}, /*touch=*/true);  // a tap takes the same path
  EXPECT_EQ(presses, 2);
  f.click({50, 50});  // beside it
  EXPECT_EQ(presses, 2);

  // Into the field: English, an input-method composition, then Thai.
  f.click({150, 220});
  // Stops the test here if the click did not give focus, since all the typing below depends on it.
  ASSERT_EQ(f.in().focused(), f.field);
  EXPECT_EQ(f.in().cursor(), CursorShape::IBeam);
  f.in().push(InputEvent::text_input("Hello "));
  f.in().push(InputEvent::text_editing("ส", 1));
  f.loop->step(1.0 / 60);
  EXPECT_EQ(f.field->text(), "Hello ");
  EXPECT_EQ(f.field->composition(), "ส");
  f.in().push(InputEvent::text_input("สวัสดี"));
  f.loop->step(1.0 / 60);
  EXPECT_EQ(f.field->text(), "Hello สวัสดี");
  EXPECT_EQ(f.field->composition(), "");

  // Paste: line breaks and control characters never enter a one-line field.
  f.clip->held = "ครับ\n\x07OK";
  // The pasted line break turns into a space and the control character vanishes, which is why the
  // field ends in "ครับ OK".
  f.key(SDLK_v, KMOD_LCTRL);
  EXPECT_EQ(f.field->text(), "Hello สวัสดีครับ OK");

  // Select the Thai word with Shift+Left over whole clusters and copy it.
  for (int i = 0; i < 3; ++i) f.key(SDLK_LEFT);           // back over " OK"
  // Four steps cover บ, รั, ค and ดี. The vowel signs belong to their consonants, so the selection
  // cannot begin in the middle of ดี.
  for (int i = 0; i < 4; ++i) f.key(SDLK_LEFT, KMOD_LSHIFT);  // ค รั บ ... by clusters
  EXPECT_EQ(f.field->selected_text(), "ดีครับ");
  f.key(SDLK_c, KMOD_LCTRL);
  EXPECT_EQ(f.clip->held, "ดีครับ");

  // A click elsewhere takes the focus away; typing goes nowhere then.
  f.click({150, 120});
  // The click lands on the button, which does not take the focus itself, so no control has it
  // afterwards.
  EXPECT_EQ(f.in().focused(), nullptr);
  f.in().push(InputEvent::text_input("x"));
  f.loop->step(1.0 / 60);
  EXPECT_EQ(f.field->text(), "Hello สวัสดีครับ OK");
}

// Two ways a press can fail to fire: the pointer is released away from the button it went down on,
// or another control lies over the button and receives the click.
TEST(Input, ReleaseOffTheButtonAndCoveringControlsFollowTheMouseFilter) {
  Fixture f;
  int presses = 0;
  f.ok->pressed.connect([&] { ++presses; });
  f.in().push(InputEvent::pointer_button({150, 120}, true));
  f.in().push(InputEvent::pointer_motion({500, 500}));
  f.in().push(InputEvent::pointer_button({500, 500}, false));
  f.loop->step(1.0 / 60);
  EXPECT_EQ(presses, 0);

  // Added after the button under the same parent, so it lies on top. Pass does not help the
  // button, because the two are siblings and neither is the other's parent.
  auto* cover = f.screen->add<Control>("Cover");
  cover->set_rect({0, 0, 1280, 720});
  struct Case {
    MouseFilter filter;
    int presses;
  } cases[] = {{MouseFilter::Ignore, 1}, {MouseFilter::Stop, 0}, {MouseFilter::Pass, 0}};
  for (auto c : cases) {
    // The counter is shared by the cases, so each starts again from zero.
    presses = 0;
    cover->set_mouse_filter(c.filter);
    f.click({150, 120});
    EXPECT_EQ(presses, c.presses) << int(c.filter);
  }
}

// SDL can report one touch both as a finger event and as an imitated mouse event. Taking both
// would count a tap twice, so the imitated one is refused and push_sdl returns false.
TEST(Input, SdlTouchMadeMouseEventsAreDropped) {
  Fixture f;
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.which = SDL_TOUCH_MOUSEID;
  e.button.button = SDL_BUTTON_LEFT;
  EXPECT_FALSE(f.in().push_sdl(e));
  // The same event from a real mouse is accepted. Its position is still 0,0, off the button, so it
  // adds nothing to the presses counted below.
  e.button.which = 0;
  EXPECT_TRUE(f.in().push_sdl(e));
  // A finger maps from the window's 0..1 range onto UI pixels.
  int presses = 0;
  f.ok->pressed.connect([&] { ++presses; });
  SDL_Event down{};
  down.type = SDL_FINGERDOWN;
  // 150/1280 and 120/720 come back as the point 150,120, inside the button's 100..300 by 100..160
  // area.
  down.tfinger.x = 150.f / 1280;
  down.tfinger.y = 120.f / 720;
  SDL_Event up = down;
  up.type = SDL_FINGERUP;
  f.in().push_sdl(down);
  f.in().push_sdl(up);
  f.loop->step(1.0 / 60);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(f.in().hovered(), nullptr);  // a lifted finger hovers nothing
}

TEST(Input, KeysGoToListenersInReverseTreeOrderUntilHandled) {
  Fixture f;
  auto* host = f.tree.root().add<Node>("Host");
  auto* game = host->add<Node>("Game");
  auto* late = f.tree.root().add<Node>("Late");
  std::vector<std::string> heard;
  // Each listener notes its name for a press and reports the key as handled only if it is the one
  // it takes. Releases are ignored, otherwise every stroke could be noted twice.
  auto listen = [&](Node* n, std::string name, SDL_Keycode takes) {
    return f.in().listen_keys(n, [&heard, name, takes](const InputEvent& e) {
      if (!e.pressed) return false;
      heard.push_back(name);
      return e.key == takes;
    });
  };
  ScopedConnection a = listen(host, "host", SDLK_ESCAPE);
  ScopedConnection b = listen(game, "game", SDLK_1);
  ScopedConnection c = listen(late, "late", SDLK_UNKNOWN);
  // "late" takes neither key used here and lets both through. "game" takes the 1, so "host" never
  // hears it.
  f.key(SDLK_1);
  EXPECT_EQ(heard, (std::vector<std::string>{"late", "game"}));
  heard.clear();
  f.key(SDLK_ESCAPE);
  EXPECT_EQ(heard, (std::vector<std::string>{"late", "game", "host"}));

  // A freed node hears nothing more; a pausable one hears nothing while paused.
  heard.clear();
  late->free();
  host->set_process_mode(ProcessMode::Pausable);
  // "game" sits under the pausable "host" but has its own mode, so it still hears keys during the
  // pause. It does not take Escape, so only the pause keeps "host" silent.
  game->set_process_mode(ProcessMode::Always);
  f.tree.set_paused(true);
  f.key(SDLK_ESCAPE);
  EXPECT_EQ(heard, (std::vector<std::string>{"game"}));
  f.tree.set_paused(false);

  // While the text field has focus, typing keys stay in it.
  f.click({150, 220});
  heard.clear();
  // "game" would note either key if it got through, so an empty list proves that the field kept
  // both.
  f.key(SDLK_SPACE);
  f.key(SDLK_1);
  EXPECT_TRUE(heard.empty());
  f.key(SDLK_ESCAPE);  // Escape is not the field's
  EXPECT_EQ(heard, (std::vector<std::string>{"game", "host"}));
}

TEST(Input, F10GoesToDevModeOnlyWhenNobodyHandledIt) {
  Fixture f;
  ui::install_game_keys(*f.t);
  std::vector<bool> announced;
  f.t->get<DevMode>().speech_en_changed.connect([&](bool en) { announced.push_back(en); });
  f.key(SDLK_F10);
  EXPECT_EQ(announced, (std::vector<bool>{true}));
  f.key(SDLK_F10, 0, /*echo=*/true);  // an automatic repeat does nothing
  EXPECT_EQ(announced.size(), 1u);
  // This listener handles F10 before dev mode can see it, so the count of announcements stays at
  // one.
  auto* taker = f.tree.root().add<Node>("Taker");
  ScopedConnection c = f.in().listen_keys(taker, [](const InputEvent& e) { return e.key == SDLK_F10; });
  f.key(SDLK_F10);
  EXPECT_EQ(announced.size(), 1u);
}

// Zero means the key is not a digit from 1 to 4, as with 5. The keypad digits count like the main
// row, but the keypad's Enter is not the main Enter.
TEST(InputEvent, KeyHelpers) {
  struct Case {
    SDL_Keycode key;
    int digit;
    bool main_enter;
  } cases[] = {{SDLK_1, 1, false},    {SDLK_KP_1, 1, false}, {SDLK_4, 4, false},      {SDLK_KP_4, 4, false},
               {SDLK_5, 0, false},    {SDLK_KP_5, 0, false}, {SDLK_RETURN, 0, true}, {SDLK_KP_ENTER, 0, false},
               {SDLK_SPACE, 0, false}};
  for (auto c : cases) {
    InputEvent e = InputEvent::key_event(c.key, true);
    EXPECT_EQ(e.digit_1_to_4(), c.digit) << c.key;
    EXPECT_EQ(e.is_main_enter(), c.main_enter) << c.key;
  }
  EXPECT_TRUE(InputEvent::key_event(SDLK_SPACE, true).is_key_press());
  // A key press is a fresh one: both an echo and a release are turned down.
  EXPECT_FALSE(InputEvent::key_event(SDLK_SPACE, true, true).is_key_press());
  EXPECT_FALSE(InputEvent::key_event(SDLK_SPACE, false).is_key_press());
}

TEST(Input, SidewaysStripScrollsByWheelAndDragWithoutPressingTheButtonUnderneath) {
  Fixture f;
  auto* strip = f.screen->add<ScrollContainer>("Strip");
  strip->set_rect({0, 400, 400, 100});
  auto* row = strip->add<HBoxContainer>("Row");
  std::vector<Button*> panels;
  int presses = 0;
  for (int i = 0; i < 4; ++i) {
    auto* b = row->add<Button>("Panel" + std::to_string(i));
    b->set_custom_minimum_size({220, 90});
    b->pressed.connect([&] { ++presses; });
    panels.push_back(b);
  }
  f.loop->step(1.0 / 60);
  // Four panels of 220 px need at least 880 px in a 400 px strip, leaving 480 or more to scroll.
  // The exact distances below need that room, or the end of the strip would cut them short.
  ASSERT_GT(strip->max_scroll(), 400.f);

  f.in().push(InputEvent::pointer_motion({200, 450}));
  f.in().push(InputEvent::wheel_at({200, 450}, {0, -1}));  // wheel down: content moves left
  f.loop->step(1.0 / 60);
  EXPECT_FLOAT_EQ(strip->scroll(), Input::kWheelStep);

  const float before = strip->scroll();
  // The finger goes from x 300 to 150, so the strip moves on by 150 and the 2 px of vertical drift
  // count for nothing. It is lifted over a panel, yet the drag has cancelled the press.
  f.in().push(InputEvent::pointer_button({300, 450}, true, 1, true));
  f.in().push(InputEvent::pointer_motion({250, 450}, true));
  f.in().push(InputEvent::pointer_motion({150, 452}, true));
  f.in().push(InputEvent::pointer_button({150, 452}, false, 1, true));
  f.loop->step(1.0 / 60);
  EXPECT_FLOAT_EQ(strip->scroll(), before + 150);
  EXPECT_EQ(presses, 0);

  // A tap without travel still presses the panel under it.
  f.click({150, 450}, true);
  EXPECT_EQ(presses, 1);
}

TEST(Input, TooltipShowsAfterAHoverAndHidesOnLeaving) {
  Fixture f;
  f.ok->set_tooltip_text("Skip the game");
  f.in().push(InputEvent::pointer_motion({150, 120}));
  f.loop->run_frames(20);  // 0.33 s
  EXPECT_EQ(f.tree.tooltip_text(), "");
  // 32 frames make about 0.53 s, so the delay must lie between the two checks. Changing it beyond
  // 0.33 to 0.53 s means changing these frame counts.
  f.loop->run_frames(12);
  EXPECT_EQ(f.tree.tooltip_text(), "Skip the game");
  f.in().push(InputEvent::pointer_motion({600, 600}));
  f.loop->step(1.0 / 60);
  EXPECT_EQ(f.tree.tooltip_text(), "");
}
