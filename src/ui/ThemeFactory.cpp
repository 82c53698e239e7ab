/*
 * Builds the shared theme and the card boxes in code. make() reads both fonts from the services,
 * then fills a new theme with style boxes, fonts, colours, sizes and spacing under a control type
 * and an item name. card_style() stands apart from the theme: it gives a box that a screen puts on
 * a single panel as an override.
 */
#include "ui/ThemeFactory.hpp"

#include "core/Log.hpp"
#include "core/Services.hpp"
#include "platform/text/Fonts.hpp"

namespace zt::ui {

using platform::Color;
using platform::StyleBox;
using platform::Theme;

std::shared_ptr<Theme> ThemeFactory::make(Services& svc) {
  auto& fonts = svc.get<platform::Fonts>();
  const platform::UiFont* regular = fonts.regular();
  const platform::UiFont* bold = fonts.bold();
  // A missing font is logged and the build goes on, so the caller still gets a theme.
  if (!regular || !bold)
    svc.log().warn("ThemeFactory: the fonts service gave no UI font; UI text will show missing-glyph boxes");

  auto theme = std::make_shared<Theme>();

  // Buttons: one look, and three copies with their own fill.
  StyleBox normal;
  normal.set_radius(10);
  normal.set_margins(18, 12);
  normal.shadow_color = {0, 0, 0, 0.35f};
  normal.shadow_size = 4;
  normal.shadow_offset = {0, 3};
  normal.bg = {0.95f, 0.55f, 0.18f, 1.f};
  // Copies the whole base box and changes the fill alone, so radius, margins and shadow stay equal
  // in all four button states. Change the shape on `normal`, before the first call.
  auto with_fill = [&](Color c) {
    auto s = std::make_shared<StyleBox>(normal);
    s->bg = c;
    return s;
  };
  theme->set_style("Button", "normal", with_fill(normal.bg));
  theme->set_style("Button", "hover", with_fill({1.0f, 0.72f, 0.32f, 1.f}));
  theme->set_style("Button", "pressed", with_fill({0.78f, 0.38f, 0.10f, 1.f}));
  theme->set_style("Button", "disabled", with_fill({0.35f, 0.38f, 0.40f, 1.f}));

  auto panel = std::make_shared<StyleBox>();
  panel->bg = {0.05f, 0.14f, 0.18f, 0.92f};
  panel->set_radius(16);
  panel->set_margins(18);
  panel->set_border(2);
  panel->border_color = {0.25f, 0.85f, 0.72f, 0.65f};
  // Both types hold the same box object, so a later change made through one shows on the other as
  // well.
  theme->set_style("PanelContainer", "panel", panel);
  theme->set_style("Panel", "panel", panel);

  // Text fields: dark wells in the panels, a brighter rim while typing.
  for (bool focus : {false, true}) {
    auto well = std::make_shared<StyleBox>();
    well->bg = {0.02f, 0.05f, 0.07f, 1};
    // One pass makes the resting field and one the focused field, each with its own box: a 1 px
    // green rim becomes a 2 px amber one.
    well->border_color = focus ? Color{1, 0.78f, 0.3f, 1} : Color{0.3f, 0.6f, 0.55f, 1};
    well->set_border(focus ? 2 : 1);
    well->set_radius(8);
    well->set_margins(10, 6);
    theme->set_style("LineEdit", focus ? "focus" : "normal", well);
  }

  // The default font is set only when there is one; the default size does not depend on it.
  if (regular) theme->set_default_font(regular);
  theme->set_default_font_size(18);

  for (const char* type : {"Label", "LineEdit", "TextEdit", "OptionButton", "CheckBox", "CheckButton", "ItemList",
                           "Tree", "PopupMenu", "TabBar", "TabContainer"})
    theme->set_font(type, "font", regular);
  theme->set_font("Button", "font", bold);
  theme->set_font("RichTextLabel", "normal_font", regular);
  theme->set_font("RichTextLabel", "bold_font", bold);
  theme->set_font("RichTextLabel", "italics_font", regular);
  theme->set_font("RichTextLabel", "bold_italics_font", bold);
  theme->set_font("RichTextLabel", "mono_font", regular);

  theme->set_color("Button", "font_color", {0.10f, 0.08f, 0.06f, 1.f});
  theme->set_color("Button", "font_hover_color", {0.10f, 0.08f, 0.06f, 1.f});
  theme->set_color("Button", "font_pressed_color", {0.08f, 0.06f, 0.04f, 1.f});
  theme->set_color("Label", "font_color", {0.98f, 0.98f, 0.94f, 1.f});
  theme->set_color("RichTextLabel", "default_color", {0.96f, 0.96f, 0.90f, 1.f});

  theme->set_font_size("Button", "font_size", 20);
  theme->set_font_size("Label", "font_size", 18);
  theme->set_font_size("RichTextLabel", "normal_font_size", 17);
  theme->set_font_size("RichTextLabel", "bold_font_size", 17);

  theme->set_constant("HBoxContainer", "separation", 10);
  theme->set_constant("VBoxContainer", "separation", 8);
  return theme;
}

// Each call makes a new box, so a caller may alter its own without touching another card. The two
// looks share their shape and differ in fill and border colour.
std::shared_ptr<StyleBox> ThemeFactory::card_style(bool good) {
  auto s = std::make_shared<StyleBox>();
  s->set_radius(14);
  s->set_margins(14);
  s->set_border(2);
  s->shadow_size = 8;
  s->shadow_color = {0, 0, 0, 0.35f};
  if (good) {
    s->bg = {0.05f, 0.20f, 0.14f, 0.82f};
    s->border_color = {0.55f, 0.95f, 0.55f, 0.95f};
  } else {
    s->bg = {0.22f, 0.08f, 0.08f, 0.82f};
    s->border_color = {0.95f, 0.45f, 0.35f, 0.95f};
  }
  return s;
}

}  // namespace zt::ui
