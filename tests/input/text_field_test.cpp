/*
 * Checks the editing rules of the text field by handing it events directly, with no main loop or
 * pointer in between. A Field gives the control its focus by hand, after which each key or text
 * event acts at once and the text, selection, composition and clipboard can be read straight away.
 * Caret moves and deletions are expected to go by whole Thai clusters, not by bytes or code
 * points.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/SceneTree.hpp"
#include "platform/input/InputEvent.hpp"
#include "platform/input/TextField.hpp"
#include "support/FakeClipboard.hpp"
#include "support/TestServices.hpp"

using namespace zt;
using namespace zt::platform;

namespace {

using test::FakeClipboard;

struct Field {
  // Comes before the tree so that the services outlive the nodes that use them.
  test::TestServices t;
  SceneTree tree;
  TextField* f = nullptr;
  FakeClipboard* clip = nullptr;
  Field() {
    clip = &t->install<Clipboard>(std::make_unique<FakeClipboard>());
    tree.set_services(&*t);
    tree.set_default_theme(std::make_shared<Theme>());
    f = tree.root().add<TextField>("PassEdit");
    // Stands in for a click: an unfocused field refuses text and keys.
    f->focus_entered();
  }
  // Sends the press alone, with no release, since editing acts on the press.
  void press(SDL_Keycode k, uint16_t mods = 0) { f->gui_input(InputEvent::key_event(k, true, false, mods)); }
  void type(const std::string& s) { f->gui_input(InputEvent::text_input(s)); }
};

}  // namespace

TEST(TextField, EditingKeysWorkOnWholeClusters) {
  // "กี่" is one cluster (consonant, vowel, tone mark); "น้ำ" is one too.
  struct Case {
    std::string start;
    std::vector<SDL_Keycode> keys;
    std::string want;
    // Text typed after the keys, which shows where they left the caret.
    std::string typed_after;
  } cases[] = {
      {"ราคากี่บาท", {SDLK_BACKSPACE}, "ราคากี่บา", ""},
      {"กี่บาท", {SDLK_HOME, SDLK_DELETE}, "บาท", ""},
      {"กี่บาท", {SDLK_LEFT, SDLK_LEFT, SDLK_LEFT, SDLK_BACKSPACE}, "บาท", ""},
      {"น้ำปั่น", {SDLK_HOME, SDLK_RIGHT}, "น้ำXปั่น", "X"},
      {"abc", {SDLK_LEFT, SDLK_BACKSPACE}, "ac", ""},
      {"", {SDLK_BACKSPACE, SDLK_DELETE, SDLK_LEFT}, "", ""},
  };
  for (auto& c : cases) {
    Field fx;
    // Leaves the caret at the end, so the first Backspace takes the last cluster and three steps
    // left in "กี่บาท" stop just behind "กี่".
    fx.f->set_text(c.start);
    for (SDL_Keycode k : c.keys) fx.press(k);
    if (!c.typed_after.empty()) fx.type(c.typed_after);
    EXPECT_EQ(fx.f->text(), c.want) << c.start;
  }
}

// Each edit announces the text once. Typing over a selection is one change, not a removal and an
// insertion, and selecting announces nothing, so six inputs give three entries.
TEST(TextField, SelectionIsReplacedByTypingAndCutGoesToTheClipboard) {
  Field fx;
  std::vector<std::string> changes;
  fx.f->text_changed.connect([&](const std::string& s) { changes.push_back(s); });
  fx.type("ploy@example.com");
  fx.press(SDLK_a, KMOD_LCTRL);
  fx.type("มิ้นท์");
  EXPECT_EQ(fx.f->text(), "มิ้นท์");
  fx.press(SDLK_HOME, KMOD_LSHIFT);
  EXPECT_EQ(fx.f->selected_text(), "มิ้นท์");
  fx.press(SDLK_x, KMOD_LCTRL);
  EXPECT_EQ(fx.f->text(), "");
  EXPECT_EQ(fx.clip->held, "มิ้นท์");
  EXPECT_EQ(changes, (std::vector<std::string>{"ploy@example.com", "มิ้นท์", ""}));
}

TEST(TextField, MaskedFieldShowsDotsAndNeverCopiesItsText) {
  Field fx;
  fx.f->set_secret(true);
  fx.clip->held = "hunter2";
  fx.type("รหัส");
  fx.press(SDLK_v, KMOD_LCTRL);
  EXPECT_EQ(fx.f->text(), "รหัสhunter2");
  // One dot per character the player sees (ร ห สั... clusters), not per byte.
  EXPECT_EQ(fx.f->display_text(), "••••••••••");
  fx.clip->held = "";
  // Without a selection, copy and cut would have nothing to take and the checks below would prove
  // nothing. The refused cut must also leave the text in place.
  fx.press(SDLK_a, KMOD_LCTRL);
  fx.press(SDLK_c, KMOD_LCTRL);
  fx.press(SDLK_x, KMOD_LCTRL);
  EXPECT_EQ(fx.clip->held, "");
  EXPECT_EQ(fx.f->text(), "รหัสhunter2");
}

TEST(TextField, ACompositionOwnsTheKeysUntilItIsCommitted) {
  Field fx;
  fx.type("ab");
  fx.f->gui_input(InputEvent::text_editing("ก", 1));
  fx.press(SDLK_BACKSPACE);  // the input method's, not the field's
  EXPECT_EQ(fx.f->text(), "ab");
  EXPECT_EQ(fx.f->composition(), "ก");
  // Committed text replaces the composition and does not join it, so "ก" is not left in front of
  // "กา".
  fx.type("กา");
  EXPECT_EQ(fx.f->text(), "abกา");
  EXPECT_EQ(fx.f->composition(), "");
  // Without focus nothing is taken.
  fx.f->focus_exited();
  // The false result tells the caller that the event was not taken and may go elsewhere.
  EXPECT_FALSE(fx.f->gui_input(InputEvent::text_input("z")));
  EXPECT_FALSE(fx.f->gui_input(InputEvent::key_event(SDLK_SPACE, true)));
  EXPECT_EQ(fx.f->text(), "abกา");
}
