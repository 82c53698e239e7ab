/*
 * Reads back, value by value, the theme that ThemeFactory builds, and checks that MiniGameChrome's
 * answers follow the main scene tree. Themes are made from the services a test hands over, then
 * queried by type name and item name, so a number changed in the factory has to be changed here
 * too. The chrome queries take no arguments and find their window through the static
 * SceneTree::main(), which is why that test must start with no main tree and then set up its own
 * step by step.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/Log.hpp"
#include "minigames/MiniGameChrome.hpp"
#include "platform/SceneTree.hpp"
#include "platform/text/Fonts.hpp"
#include "support/TestServices.hpp"
#include "ui/ThemeFactory.hpp"

using namespace zt;
using namespace zt::platform;

// Both themes come from one set of services, so comparing pointers shows what they share (the
// fonts) and what each owns (its style boxes and values).
TEST(ThemeFactory, MakesTheSharedLookAfreshEachTime) {
  test::TestServices ts;
  auto a = ui::ThemeFactory::make(*ts);
  auto b = ui::ThemeFactory::make(*ts);
  ASSERT_NE(a, b);
  auto& fonts = ts->get<Fonts>();
  // Stops here if a font is missing: with null on both sides the equalities below would hold and
  // prove nothing.
  ASSERT_TRUE(fonts.regular() && fonts.bold());

  // The same two font objects in both, by weight.
  EXPECT_EQ(a->default_font(), fonts.regular());
  EXPECT_EQ(b->default_font(), fonts.regular());
  EXPECT_EQ(a->font("Button", "font"), fonts.bold());
  for (const char* type : {"Label", "LineEdit", "TextEdit", "OptionButton", "CheckBox", "CheckButton", "ItemList",
                           "Tree", "PopupMenu", "TabBar", "TabContainer"})
    EXPECT_EQ(a->font(type, "font"), fonts.regular()) << type;
  // Five slots are filled from two fonts: italics and mono fall back to regular, and bold italics
  // to bold.
  EXPECT_EQ(a->font("RichTextLabel", "normal_font"), fonts.regular());
  EXPECT_EQ(a->font("RichTextLabel", "bold_font"), fonts.bold());
  EXPECT_EQ(a->font("RichTextLabel", "italics_font"), fonts.regular());
  EXPECT_EQ(a->font("RichTextLabel", "bold_italics_font"), fonts.bold());
  EXPECT_EQ(a->font("RichTextLabel", "mono_font"), fonts.regular());

  // Four button looks from one: same shape, own fill.
  struct Look {
    const char* item;
    Color fill;
  } looks[] = {{"normal", {0.95f, 0.55f, 0.18f, 1}},
               {"hover", {1.0f, 0.72f, 0.32f, 1}},
               {"pressed", {0.78f, 0.38f, 0.10f, 1}},
               {"disabled", {0.35f, 0.38f, 0.40f, 1}}};
  for (const auto& l : looks) {
    StyleRef st = a->style("Button", l.item);
    // An ASSERT, because the lines below dereference the style.
    ASSERT_TRUE(st) << l.item;
    EXPECT_EQ(st->bg, l.fill) << l.item;
    EXPECT_EQ(st->radius_tl, 10);
    EXPECT_EQ(st->radius_br, 10);
    EXPECT_EQ(st->margin_l, 18);
    EXPECT_EQ(st->margin_r, 18);
    EXPECT_EQ(st->margin_t, 12);
    EXPECT_EQ(st->margin_b, 12);
    EXPECT_EQ(st->shadow_color, (Color{0, 0, 0, 0.35f}));
    EXPECT_EQ(st->shadow_size, 4);
    EXPECT_EQ(st->shadow_offset, (Vec2{0, 3}));
  }
  StyleRef panel = a->style("PanelContainer", "panel");
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->bg, (Color{0.05f, 0.14f, 0.18f, 0.92f}));
  EXPECT_EQ(panel->radius_bl, 16);
  EXPECT_EQ(panel->margin_t, 18);
  EXPECT_EQ(panel->border_b, 2);
  EXPECT_EQ(panel->border_color, (Color{0.25f, 0.85f, 0.72f, 0.65f}));

  EXPECT_EQ(a->color("Button", "font_color"), (Color{0.10f, 0.08f, 0.06f, 1}));
  EXPECT_EQ(a->color("Button", "font_hover_color"), (Color{0.10f, 0.08f, 0.06f, 1}));
  EXPECT_EQ(a->color("Button", "font_pressed_color"), (Color{0.08f, 0.06f, 0.04f, 1}));
  EXPECT_EQ(a->color("Label", "font_color"), (Color{0.98f, 0.98f, 0.94f, 1}));
  EXPECT_EQ(a->color("RichTextLabel", "default_color"), (Color{0.96f, 0.96f, 0.90f, 1}));
  EXPECT_EQ(a->font_size("Button", "font_size"), 20);
  EXPECT_EQ(a->font_size("Label", "font_size"), 18);
  EXPECT_EQ(a->font_size("RichTextLabel", "normal_font_size"), 17);
  EXPECT_EQ(a->font_size("RichTextLabel", "bold_font_size"), 17);
  EXPECT_EQ(a->default_font_size(), 18);
  EXPECT_EQ(a->constant("HBoxContainer", "separation"), 10);
  EXPECT_EQ(a->constant("VBoxContainer", "separation"), 8);

  // A screen changing its own theme leaves the other's alone.
  a->set_color("Label", "font_color", {1, 0, 0, 1});
  // Clearing the entry in one theme must not empty the same entry in the other.
  a->set_style("Button", "normal", nullptr);
  EXPECT_EQ(b->color("Label", "font_color"), (Color{0.98f, 0.98f, 0.94f, 1}));
  EXPECT_TRUE(b->style("Button", "normal"));
  // Neither theme's hover box was touched, so differing pointers mean the boxes were separate from
  // the start, and editing one in place cannot reach the other theme.
  EXPECT_NE(a->style("Button", "hover"), b->style("Button", "hover"));
}

TEST(ThemeFactory, WithoutFontsTheThemeStillCarriesEverythingElse) {
  test::TestServices ts;
  // The replacement has to be installed before make, which takes its fonts from the services at
  // that moment.
  ts->install<Fonts, Fonts>(std::make_unique<Fonts>(*ts, ts.dir() / "no_fonts_here"));
  auto t = ui::ThemeFactory::make(*ts);
  EXPECT_TRUE(ts->log().warned("ThemeFactory: the fonts service gave no UI font"));
  // The missing font is reported as a warning and the theme is still returned, so a default font
  // can be null while sizes and styles are set.
  EXPECT_EQ(t->default_font(), nullptr);
  EXPECT_EQ(t->default_font_size(), 18);
  EXPECT_TRUE(t->style("Button", "normal"));
  EXPECT_EQ(t->font_size("Button", "font_size"), 20);
}

TEST(ThemeFactory, CardStyles) {
  struct Case {
    bool good;
    Color fill, border;
  } cases[] = {{true, {0.05f, 0.20f, 0.14f, 0.82f}, {0.55f, 0.95f, 0.55f, 0.95f}},
               {false, {0.22f, 0.08f, 0.08f, 0.82f}, {0.95f, 0.45f, 0.35f, 0.95f}}};
  // The flag picks only the fill and the border colour; shape, margins and shadow are the same for
  // both kinds of card.
  for (const auto& c : cases) {
    auto s = ui::ThemeFactory::card_style(c.good);
    EXPECT_EQ(s->bg, c.fill);
    EXPECT_EQ(s->border_color, c.border);
    EXPECT_EQ(s->radius_tr, 14);
    EXPECT_EQ(s->margin_l, 14);
    EXPECT_EQ(s->margin_b, 14);
    EXPECT_EQ(s->border_l, 2);
    EXPECT_EQ(s->shadow_size, 8);
    EXPECT_EQ(s->shadow_color, (Color{0, 0, 0, 0.35f}));
    EXPECT_NE(ui::ThemeFactory::card_style(c.good), s);  // a new one for every caller
  }
}

TEST(MiniGameChrome, PortraitAndCompactFromTheWindowAtEachCall) {
  // A main tree left over from another test would hide the 1280x720 fallback checked next.
  ASSERT_EQ(SceneTree::main(), nullptr);
  EXPECT_EQ(MiniGameChrome::viewport_size(), (Vec2{1280, 720}));  // no tree at all
  EXPECT_FALSE(MiniGameChrome::is_portrait());
  EXPECT_FALSE(MiniGameChrome::is_compact());

  SceneTree tree;
  tree.make_main();
  tree.set_viewport_size({390, 844});
  EXPECT_EQ(MiniGameChrome::viewport_size(), (Vec2{1280, 720}));  // a tree without a window
  tree.set_has_window(true);

  struct Case {
    float w, h;
    bool portrait, compact;
  } cases[] = {
      {1280, 720, false, false}, {780, 520, false, false}, {779, 520, false, true}, {780, 519, false, true},
      {700, 600, false, true},   {800, 840, false, false}, {800, 841, true, true},  {390, 844, true, true},
      {360, 640, true, true},    {1920, 1080, false, false}, {700, 735, false, true},
  };
  // The cases sit on the edges. 780x520 is not compact, but one less in either direction is.
  // 800x840, a height of exactly 1.05 times the width, is not portrait, while 800x841 is. That
  // last one is also compact although it passes both minimums, so portrait alone is enough.
  for (const auto& c : cases) {
    tree.set_viewport_size({c.w, c.h});
    EXPECT_EQ(MiniGameChrome::viewport_size(), (Vec2{c.w, c.h}));
    EXPECT_EQ(MiniGameChrome::is_portrait(), c.portrait) << c.w << "x" << c.h;
    EXPECT_EQ(MiniGameChrome::is_compact(), c.compact) << c.w << "x" << c.h;
  }
}
