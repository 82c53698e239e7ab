/*
 * Exercises the controls without a real pointer or screen. Button tests call the pointer handlers
 * directly and watch states and signals, the theme test looks values up through a small tree, and
 * the text test lays out real fonts in a RenderHarness. The progress bar needs neither tree nor
 * window.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Button.hpp"
#include "platform/Containers.hpp"
#include "platform/Label.hpp"
#include "platform/RenderHarness.hpp"
#include "platform/Widgets.hpp"

using namespace zt;
using namespace zt::platform;

TEST(Controls, ButtonStatesAndPressedFollowThePointer) {
  using S = Button::State;
  // One call on the button and the state expected straight after it. Since the handlers are called
  // directly, the test itself says through the last argument of pointer_released whether the
  // pointer is still inside.
  struct Step {
    const char* what;
    std::function<void(Button&)> act;
    S state;
  };
  // The two counts are totals over all the steps: pressed for completed clicks, downs for presses
  // that began. A press dragged off the button gives 0 and 1, while click() gives 1 and 0 because
  // it skips the button_down signal.
  struct Case {
    const char* what;
    bool disabled;
    std::vector<Step> steps;
    int pressed;
    int downs;
  } cases[] = {
      {"click: hover, press, release inside",
       false,
       {{"enter", [](Button& b) { b.pointer_entered(); }, S::Hover},
        {"press", [](Button& b) { b.pointer_pressed({5, 5}, 1); }, S::Pressed},
        {"release", [](Button& b) { b.pointer_released({5, 5}, 1, true); }, S::Hover},
        {"leave", [](Button& b) { b.pointer_exited(); }, S::Normal}},
       1, 1},
      {"dragged off before the release: no press",
       false,
       {{"enter", [](Button& b) { b.pointer_entered(); }, S::Hover},
        {"press", [](Button& b) { b.pointer_pressed({5, 5}, 1); }, S::Pressed},
        {"leave while held", [](Button& b) { b.pointer_exited(); }, S::Normal},
        {"release outside", [](Button& b) { b.pointer_released({500, 5}, 1, false); }, S::Normal}},
       0, 1},
      {"a release without a press does nothing",
       false,
       {{"enter", [](Button& b) { b.pointer_entered(); }, S::Hover},
        {"release", [](Button& b) { b.pointer_released({5, 5}, 1, true); }, S::Hover}},
       0, 0},
      {"right button is not a click",
       false,
       {{"enter", [](Button& b) { b.pointer_entered(); }, S::Hover},
        {"press right", [](Button& b) { b.pointer_pressed({5, 5}, 3); }, S::Hover},
        {"release right", [](Button& b) { b.pointer_released({5, 5}, 3, true); }, S::Hover}},
       0, 0},
      {"disabled takes the pointer but says nothing",
       true,
       {{"enter", [](Button& b) { b.pointer_entered(); }, S::Disabled},
        {"press", [](Button& b) { EXPECT_TRUE(b.pointer_pressed({5, 5}, 1)); }, S::Disabled},
        {"release", [](Button& b) { b.pointer_released({5, 5}, 1, true); }, S::Disabled},
        {"click()", [](Button& b) { b.click(); }, S::Disabled}},
       0, 0},
      {"click() presses without the pointer", false, {{"click()", [](Button& b) { b.click(); }, S::Normal}}, 1, 0},
  };
  for (const auto& tc : cases) {
    // A fresh button per case, so that no hover or held press carries over from the case before.
    Button b("B", "YES");
    b.set_disabled(tc.disabled);
    int pressed = 0, downs = 0;
    b.pressed.connect([&] { ++pressed; });
    b.button_down.connect([&] { ++downs; });
    for (const auto& st : tc.steps) {
      st.act(b);
      EXPECT_EQ(b.state(), st.state) << tc.what << " / " << st.what;
    }
    EXPECT_EQ(pressed, tc.pressed) << tc.what;
    EXPECT_EQ(downs, tc.downs) << tc.what;
  }
}

// A button whose handler closes the panel it sits on (the usual "OK").
TEST(Controls, AHandlerMayFreeTheButtonThatCalledIt) {
  // The three ways free the panel itself, everything under the root, or only the panel's children.
  // In each the button goes away while its own pressed signal is still being sent.
  SceneTree tree;
  for (int way = 0; way < 3; ++way) {
    auto* panel = tree.root().add<Control>("Panel");
    auto* ok = panel->add<Button>("Ok", "OK");
    // The raw pointer may dangle once the handler has run, so the checks ask this reference
    // instead.
    NodeRef<Button> ref(ok);
    int after = 0;
    ok->pressed.connect([&, panel, way] {
      if (way == 0) panel->free();
      if (way == 1) tree.root().free_children();
      if (way == 2) panel->free_children();
    });
    ok->pressed.connect([&] { ++after; });  // later listeners still hear it
    ok->pointer_entered();
    ok->pointer_pressed({1, 1}, 1);
    ok->pointer_released({1, 1}, 1, true);
    // The reference must be dead as soon as the release returns, before flush_frees() runs.
    EXPECT_FALSE(ref.valid()) << way;
    EXPECT_EQ(after, 1) << way;
    tree.flush_frees();
    // Freeing only the panel's children leaves the panel itself behind; this clears it so that the
    // next round starts with an empty root.
    tree.root().free_children();
  }
}

// The tree is Screen (far) with Overlay (nearer) and Lone in it, and L and B inside Overlay. A
// lookup climbs from the control towards the root, so L and B meet nearer first, while Lone sees
// only far.
TEST(Controls, ThemeValuesComeFromOverridesThenNearestThemeThenTreeDefault) {
  SceneTree tree;
  auto far = std::make_shared<Theme>();
  far->set_color("Label", "font_color", {1, 0, 0, 1});
  far->set_font_size("Label", "font_size", 30);
  far->set_constant("VBoxContainer", "separation", 3);
  auto nearer = std::make_shared<Theme>();
  nearer->set_color("Label", "font_color", {0, 1, 0, 1});
  nearer->set_default_font_size(21);
  auto fallback = std::make_shared<Theme>();
  fallback->set_color("Button", "font_color", {0, 0, 1, 1});
  tree.set_default_theme(fallback);

  auto* screen = tree.root().add<Control>("Screen");
  screen->set_theme(far);
  auto* overlay = screen->add<VBoxContainer>("Overlay");
  overlay->set_theme(nearer);
  auto* label = overlay->add<Label>("L");
  auto* lone = screen->add<Label>("Lone");
  auto* button = overlay->add<Button>("B");

  EXPECT_EQ(label->theme_color("font_color"), (Color{0, 1, 0, 1}));  // the nearer theme wins
  EXPECT_EQ(lone->theme_color("font_color"), (Color{1, 0, 0, 1}));
  EXPECT_EQ(label->theme_font_size("font_size"), 30);  // an item beats a nearer default size
  EXPECT_EQ(button->theme_font_size("font_size"), 21);  // no item anywhere: nearest default size
  EXPECT_EQ(button->theme_color("font_color"), (Color{0, 0, 1, 1}));  // the tree's theme last
  // The nearer theme sits on the overlay itself but has no separation, so the search goes on to
  // far and finds 3.
  EXPECT_EQ(overlay->separation(), 3);
  // An override belongs to one control and comes before all themes; it leaves Lone as it was.
  label->add_color_override("font_color", {1, 1, 1, 0.5f});
  EXPECT_EQ(label->theme_color("font_color"), (Color{1, 1, 1, 0.5f}));
  // A name that no theme knows gives the fallback passed by the caller.
  EXPECT_EQ(lone->theme_color("missing", {0.2f, 0.2f, 0.2f, 1}), (Color{0.2f, 0.2f, 0.2f, 1}));
}

TEST(Controls, TextSizesDriveMinimumSizes) {
  test::RenderHarness h(800, 600);
  ASSERT_TRUE(h.ok());
  auto* col = h.tree.root().add<VBoxContainer>("Col");
  auto* para = col->add<Label>("Para", "ภรรยาของคุณอยากได้ทองคำอีกหนึ่งบาท ส่วนควายศักดิ์สิทธิ์ที่บ้านก็ป่วยอีกแล้ว");
  para->set_autowrap(true);
  auto* line = h.tree.root().add<Label>("Line", "A line that never wraps\nand a second one");
  auto* row = h.tree.root().add<HBoxContainer>("Row");
  auto* button = row->add<Button>("Btn", "YES\nได้เลย");
  // Keeps the button at its own height instead of stretching it to the row's, which the last check
  // on its size relies on.
  button->set_v_size_flags(SizeShrinkBegin);
  auto style = std::make_shared<StyleBox>();
  style->set_margins(18, 12);
  button->add_style_override("normal", style);

  col->set_rect({0, 0, 800, 600});
  h.tree.layout();
  // Measured while the text still fits on one line at width 800; it is the yardstick for the
  // wrapped height below.
  const float one_line = para->combined_minimum_size().y;
  EXPECT_EQ(para->line_count(), 1);
  EXPECT_EQ(para->combined_minimum_size().x, 0);  // wrapping text never forces a width

  col->set_rect({0, 0, 160, 600});
  // The wrapped height depends on the width the label was given, so a new layout has to run before
  // the line count and minimum height are read again.
  h.tree.layout();
  EXPECT_GE(para->line_count(), 3);
  // One pixel of slack allows for rounding in the line heights.
  EXPECT_GE(para->combined_minimum_size().y, 3 * one_line - 1);
  EXPECT_EQ(para->size().x, 160);

  // Unwrapped text and buttons ask for their whole text (and the margins).
  TextSize text = h.fonts->engine().measure(line->text(), line->text_style(), 0);
  EXPECT_EQ(line->combined_minimum_size(), (Vec2{float(text.w), float(text.h)}));
  EXPECT_GT(line->combined_minimum_size().x, 160);
  TextSize label = h.fonts->engine().measure(button->text(), button->text_style(), 0);
  // The margins count on both sides: 2 x 18 = 36 across and 2 x 12 = 24 down.
  EXPECT_EQ(button->combined_minimum_size(), (Vec2{label.w + 36.f, label.h + 24.f}));
  EXPECT_EQ(button->size(), button->combined_minimum_size());
}

TEST(Controls, ProgressBarHoldsItsValueInRange) {
  ProgressBar bar("Bar");
  struct Case {
    // The ratio is the held value's place in the range: 25 in 20..40 gives 5 / 20 = 0.25. In the
    // empty range 5..5 the value 9 becomes 5 and the ratio is 0, with no division by a zero width.
    double lo, hi, value, want, ratio;
  } cases[] = {{0, 100, 50, 50, 0.5}, {0, 100, 130, 100, 1.0}, {0, 100, -4, 0, 0.0},
               {20, 40, 25, 25, 0.25}, {5, 5, 9, 5, 0.0}};
  for (const auto& c : cases) {
    // The bar is reused, so the range is set first; otherwise the new value would meet the range
    // of the previous case.
    bar.set_range(c.lo, c.hi);
    bar.set_value(c.value);
    EXPECT_DOUBLE_EQ(bar.value(), c.want);
    EXPECT_DOUBLE_EQ(bar.ratio(), c.ratio);
  }
}
