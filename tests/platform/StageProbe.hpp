/*
 * Builds a detached tree of controls from fixed tables; the caller adds it to a scene tree, which
 * lays it out and draws it. The root carries the theme and holds a clipped stage, the card and the
 * button row. Sprites, card and row sit at anchors plus pixel offsets, so they keep their sizes
 * while their places follow the root. Picture paths are relative and need a texture cache rooted
 * at the source folder, as in RenderHarness.
 */
#pragma once
// A stage-like screen built in code, for the drawing benchmark and tests:
// the four tinted full-screen backdrop layers (two of them brightening),
// the warm wash, the whole cast of sprites, a card with its text and three
// buttons under it. Everything is at rest: no tint or opacity changes from
// one frame to the next.
#include <memory>
#include <string>

#include "core/Services.hpp"
#include "platform/Button.hpp"
#include "platform/Containers.hpp"
#include "platform/Control.hpp"
#include "platform/Label.hpp"
#include "platform/Widgets.hpp"
#include "ui/ThemeFactory.hpp"

namespace zt::test {

// The caller owns the returned root and, through it, the nodes added here; the raw pointers from
// add() are only borrowed for the set-up.
inline std::unique_ptr<platform::Control> make_stage_probe(Services& svc) {
  using namespace platform;
  auto root = std::make_unique<Control>("StageProbe");
  root->set_anchors_preset(Preset::FullRect);
  root->set_theme(ui::ThemeFactory::make(svc));

  auto* stage = root->add<Control>("Stage");
  stage->set_anchors_preset(Preset::FullRect);
  stage->set_clip_contents(true);
  stage->set_mouse_filter(MouseFilter::Ignore);
  struct Layer {
    const char* file;
    Color tint;
  } layers[] = {
      {"sky", {1.05f, 0.95f, 0.85f, 1}},
      {"clouds", {1.1f, 1.0f, 0.95f, 1}},
      {"hills", {0.85f, 1.0f, 0.9f, 1}},
      {"ground", {1.05f, 1.0f, 0.9f, 1}},
  };
  for (const Layer& l : layers) {
    auto* pic = stage->add<TextureRect>(l.file);
    pic->set_texture_path(std::string("assets/art/bg/") + l.file + ".png");
    // Fills the whole rectangle and crops the rest: a 100 x 50 picture in a 200 x 200 box shows
    // only its middle 50 x 50.
    pic->set_stretch_mode(StretchMode::KeepAspectCovered);
    pic->set_expand(true);
    pic->set_anchors_preset(Preset::FullRect);
    pic->set_modulate(l.tint);
  }
  stage->add<ColorRect>("WarmWash", Color{0.95f, 0.45f, 0.15f, 0.1f})->set_anchors_preset(Preset::FullRect);

  auto* cast = stage->add<Control>("Cast");
  cast->set_anchors_preset(Preset::FullRect);
  struct Sprite {
    const char* file;
    float ax, ay, w, h;
    Color tint;
  } sprites[] = {
      {"cast/zovrek_idle", 0.20f, 0.40f, 230, 270, {1, 1, 1, 1}},
      {"cast/wife_idle", 0.46f, 0.38f, 230, 270, {0.9f, 0.82f, 0.76f, 1}},
      {"cast/women/mint/wife_cheer", 0.72f, 0.38f, 210, 250, {1, 1, 1, 1}},
      {"cast/buffalo", 0.88f, 0.46f, 170, 170, {0.875f, 0.925f, 1.0f, 0.56f}},
      {"emotes/dots", 0.46f, 0.10f, 64, 64, {1, 1, 1, 1}},
      {"props/motorcycle_red", 0.68f, 0.52f, 140, 100, {1, 1, 1, 1}},
      {"food/beer", 0.38f, 0.54f, 80, 80, {1, 1, 1, 1}},
      {"fx/smoke", 0.30f, 0.36f, 120, 120, {1, 1, 1, 1}},
      {"cards/chance_good", 0.50f, 0.30f, 130, 170, {1, 1, 1, 1}},
  };
  for (const Sprite& s : sprites) {
    auto* pic = cast->add<TextureRect>(s.file);
    pic->set_texture_path(std::string("assets/art/") + s.file + ".png");
    pic->set_stretch_mode(StretchMode::KeepAspectCentered);
    pic->set_expand(true);
    pic->set_anchors(s.ax, s.ay, s.ax, s.ay);
    // Both anchor pairs name one point, so the offsets alone give the size and centre the sprite
    // on it: 230 x 270 becomes -115..115 by -135..135.
    pic->set_offsets(-s.w / 2, -s.h / 2, s.w / 2, s.h / 2);
    pic->set_modulate(s.tint);
  }

  auto* card = root->add<PanelContainer>("Card");
  card->add_style_override("panel", ui::ThemeFactory::card_style(true));
  card->set_anchors(0.5f, 1, 0.5f, 1);
  // Measured from the bottom centre: 600 wide and 250 to 110 above the lower edge. The row spans
  // 96 to 24, which leaves a gap of 14.
  card->set_offsets(-300, -250, 300, -110);
  auto* text = card->add<Label>("CardText", "Your wife wants gold again.\nภรรยาอยากได้ทองอีกแล้ว");
  text->set_autowrap(true);
  text->set_h_align(HAlign::Center);

  auto* row = root->add<HBoxContainer>("Choices");
  row->set_anchors(0.5f, 1, 0.5f, 1);
  row->set_offsets(-300, -96, 300, -24);
  for (const char* t : {"YES\nได้เลย", "WORK\nไปทำงาน", "NO\nไม่ให้"}) {
    auto* b = row->add<Button>(std::string("Btn") + t[0], t);
    b->set_h_size_flags(SizeExpandFill);
  }
  return root;
}

}  // namespace zt::test
