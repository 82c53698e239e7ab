/*
 * Builds the shared parts of the minigame screens from plain nodes and style boxes. A game
 * typically clears itself, dresses the backdrop, makes the root column and then adds banner, help
 * and status line to it, in that order, since each builder appends to its parent. Most sizes
 * follow is_compact(), read anew from the window on each call. Fonts and pictures come through the
 * services of the node's tree, and builders do without them when there are none.
 */
#include "minigames/MiniGameChrome.hpp"

#include "autoload/Art.hpp"
#include "core/Services.hpp"
#include "platform/Button.hpp"
#include "platform/Containers.hpp"
#include "platform/Label.hpp"
#include "platform/SceneTree.hpp"
#include "platform/Widgets.hpp"
#include "platform/text/Fonts.hpp"

namespace zt {

using namespace platform;

// The fallback size counts as roomy, so code without a window gets the full layout.
platform::Vec2 MiniGameChrome::viewport_size() {
  platform::SceneTree* tree = platform::SceneTree::main();
  if (!tree || !tree->has_window()) return {1280, 720};
  return tree->viewport_size();
}

bool MiniGameChrome::is_portrait() {
  // The ratio itself is excluded: 800 x 841 is the first whole height at that width that counts as
  // portrait.
  platform::Vec2 v = viewport_size();
  // Whole pixels compared exactly: 800 x 840 is 1.05 and not portrait.
  return static_cast<double>(v.y) > 1.05 * static_cast<double>(v.x) + 1e-9;
}

bool MiniGameChrome::is_compact() {
  platform::Vec2 v = viewport_size();
  // The limits are exclusive, so a window of exactly 780 x 520 is not compact.
  return is_portrait() || v.x < 780 || v.y < 520;
}

namespace {

// Prefers the tree the node is in and falls back to the main one for a node outside a tree. The
// result can be null, and callers must check it.
Services* services_of(const Node* n) {
  if (n && n->tree() && n->tree()->services()) return n->tree()->services();
  if (SceneTree* main = SceneTree::main()) return main->services();
  return nullptr;
}

void bold_font(Control* c, const Node* anchor) {
  if (Services* svc = services_of(anchor)) svc->get<Fonts>().apply_to_control(c, true);
}

// An empty string stands for "no picture", which is also the answer without services.
std::string bg_path(const Node* anchor, std::string_view id) {
  Services* svc = services_of(anchor);
  return svc ? svc->get<Art>().bg(id) : std::string();
}

TextureRect* picture_layer(Control* parent, const char* name, const std::string& path) {
  auto* t = parent->add<TextureRect>(name);
  t->set_anchors_preset(Preset::FullRect);
  t->set_stretch_mode(StretchMode::KeepAspectCovered);
  t->set_expand(true);
  t->set_mouse_filter(MouseFilter::Ignore);
  // Without a path the layer is still added, just with no texture.
  if (!path.empty()) t->set_texture_path(path);
  return t;
}

Label* text_line(Control* parent, const std::string& text, int size, Color color, bool wrap) {
  auto* l = parent->add<Label>("", text);
  l->set_h_align(HAlign::Center);
  l->set_autowrap(wrap);
  l->add_font_size_override("font_size", size);
  l->add_color_override("font_color", color);
  l->set_mouse_filter(MouseFilter::Ignore);
  bold_font(l, parent);
  return l;
}

}  // namespace

// Pointers a game keeps to its old children dangle after this, so it must reset or reassign them
// before using them again.
void MiniGameChrome::clear(Node* node) {
  if (node) node->free_children();
}

Color MiniGameChrome::backdrop_wash(std::string_view mood) {
  if (mood == "night") return {0.02f, 0.06f, 0.16f, 0.38f};
  if (mood == "beach") return {0.05f, 0.14f, 0.2f, 0.32f};
  if (mood == "temple") return {0.12f, 0.06f, 0.02f, 0.36f};
  // Covers "condo" and any mood not named above.
  return {0.08f, 0.05f, 0.02f, 0.34f};
}

// Layers are added from back to front, so this belongs before the root box. Sky and Hills are left
// out when they have no picture; Backdrop, Wash and Vignette are added in any case.
void MiniGameChrome::dress_backdrop(Control* parent, std::string_view mood) {
  if (!parent) return;
  if (std::string sky = bg_path(parent, "sky"); !sky.empty()) {
    TextureRect* s = picture_layer(parent, "Sky", sky);
    // Puts the sky ahead of anything the parent already holds.
    parent->move_child(s, 0);
  }
  if (std::string hills = bg_path(parent, "hills"); !hills.empty()) {
    TextureRect* h = picture_layer(parent, "Hills", hills);
    // Replaces the full-rect anchors, so the hills start 28% down; the zero offsets keep the edges
    // exactly on the anchors.
    h->set_anchors(0, 0.28f, 1, 1);
    h->set_offsets(0, 0, 0, 0);
    h->set_alpha(0.85f);
  }
  std::string scene = bg_path(parent, "scene_" + std::string(mood));
  // A mood without a scene of its own borrows the condo picture.
  if (scene.empty()) scene = bg_path(parent, "scene_condo");
  picture_layer(parent, "Backdrop", scene)->set_alpha(0.92f);
  auto* wash = parent->add<ColorRect>("Wash", backdrop_wash(mood));
  wash->set_anchors_preset(Preset::FullRect);
  wash->set_mouse_filter(MouseFilter::Ignore);
  auto* vignette = parent->add<ColorRect>("Vignette", Color{0, 0, 0, 0.32f});
  // Darkens the lower 38% only.
  vignette->set_anchors(0, 0.62f, 1, 1);
  vignette->set_offsets(0, 0, 0, 0);
  vignette->set_mouse_filter(MouseFilter::Ignore);
}

VBoxContainer* MiniGameChrome::root_box(Control* parent, int spacing) {
  if (!parent) return nullptr;
  const bool compact = is_compact();
  auto* box = parent->add<VBoxContainer>("RootUI");
  box->set_anchors_preset(Preset::FullRect);
  if (compact)
    box->set_offsets(6, 4, -6, -6);
  else
    box->set_offsets(10, 6, -10, -8);
  // The caller's spacing applies to roomy layouts only.
  box->add_constant_override("separation", compact ? 6 : spacing);
  return box;
}

// Returns a new box on each call, so a caller can adjust it without changing other panels.
std::shared_ptr<StyleBox> MiniGameChrome::panel_style(Color bg, Color border, float radius) {
  const bool compact = is_compact();
  auto s = std::make_shared<StyleBox>();
  s->bg = bg;
  s->set_radius(radius);
  s->set_border(compact ? 2 : 3);
  s->border_color = border;
  if (compact)
    s->set_margins(8, 6);
  else
    s->set_margins(14, 10);
  s->shadow_color = {0, 0, 0, 0.5f};
  s->shadow_size = compact ? 8 : 12;
  return s;
}

PanelContainer* MiniGameChrome::goal_banner(Control* parent, const std::string& do_this, const std::string& win_by,
                                            Color accent) {
  if (!parent) return nullptr;
  const bool compact = is_compact();
  auto* panel = parent->add<PanelContainer>("GoalBanner");
  panel->add_style_override("panel", panel_style({0.08f, 0.05f, 0.02f, 0.92f}, accent, compact ? 12 : 16));
  panel->set_mouse_filter(MouseFilter::Ignore);
  auto* box = panel->add<VBoxContainer>("GoalBox");
  box->add_constant_override("separation", compact ? 2 : 4);
  // Compact layouts show the bare goal in smaller type and leave out the win line, so `win_by` is
  // then unused.
  text_line(box, compact ? do_this : "GOAL: " + do_this, compact ? 16 : 24, {1, 1, 0.95f, 1}, true);
  if (!compact) text_line(box, "WIN → " + win_by, 18, {0.55f, 1.0f, 0.7f, 1}, true);
  return panel;
}

PanelContainer* MiniGameChrome::how_to(Control* parent, const std::string& title, const std::vector<std::string>& steps,
                                       const std::string& keys) {
  if (!parent || is_compact()) return nullptr;
  auto* panel = parent->add<PanelContainer>("HowTo");
  panel->add_style_override("panel", panel_style({0.04f, 0.12f, 0.14f, 0.88f}, {0.35f, 0.95f, 0.8f, 0.9f}, 14));
  panel->set_mouse_filter(MouseFilter::Ignore);
  auto* box = panel->add<VBoxContainer>("HowBox");
  box->add_constant_override("separation", 2);
  // Joins the steps into one numbered line, such as "CONTROLS — 1) Read all three clues · 2) ...",
  // which may wrap; the keys line below it doesn't.
  std::string line = title + " — ";
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (i) line += " · ";
    line += std::to_string(i + 1) + ") " + steps[i];
  }
  text_line(box, line, 16, {0.92f, 0.98f, 0.95f, 1}, true);
  if (!keys.empty()) text_line(box, keys, 16, {1.0f, 0.9f, 0.45f, 1}, false);
  return panel;
}

Label* MiniGameChrome::status_label(Control* parent, const std::string& text) {
  if (!parent) return nullptr;
  Label* l = text_line(parent, text, is_compact() ? 16 : 22, {1, 0.98f, 0.9f, 1}, true);
  // text_line() makes its labels without a name, so the name is given afterwards.
  l->set_name("Status");
  return l;
}

MiniGameChrome::Meter MiniGameChrome::meter(Control* parent, double max_value, const std::string& label, Color fill) {
  Meter m;
  // Without a parent all three pointers stay null, and the caller has to check them before use.
  if (!parent) return m;
  m.wrap = parent->add<VBoxContainer>("MeterWrap");
  m.wrap->add_constant_override("separation", 4);
  m.label = text_line(m.wrap, label, 16, {0.85f, 1.0f, 0.9f, 1}, false);
  m.bar = m.wrap->add<ProgressBar>("MeterBar");
  m.bar->set_range(0, max_value);
  m.bar->set_value(0);
  m.bar->set_custom_minimum_size({0, 28});
  m.bar->set_mouse_filter(MouseFilter::Ignore);
  auto back = std::make_shared<StyleBox>();
  back->bg = {0.08f, 0.1f, 0.12f, 0.95f};
  back->set_radius(10);
  back->set_border(2);
  back->border_color = {0.45f, 0.55f, 0.5f, 1};
  auto front = std::make_shared<StyleBox>();
  front->bg = fill;
  // The outer radius of 10 less the border of 2 gives 8, so the fill's corners follow the inside
  // of the frame.
  front->set_radius(8);
  m.bar->add_style_override("background", back);
  m.bar->add_style_override("fill", front);
  return m;
}

// The caller owns the button until it hands it to a parent. With no parent to start from, the font
// comes from the main tree, and is left as it is when that has no services.
std::unique_ptr<Button> MiniGameChrome::primary_button(const std::string& text, float min_height) {
  auto b = std::make_unique<Button>("PrimaryBtn", text);
  b->set_custom_minimum_size({0, min_height});
  b->add_font_size_override("font_size", 18);
  if (SceneTree* main = SceneTree::main(); main && main->services())
    main->services()->get<Fonts>().apply_to_control(b.get(), true);
  return b;
}

std::shared_ptr<StyleBox> MiniGameChrome::round_style(Color color, Color border) {
  auto s = std::make_shared<StyleBox>();
  s->bg = color;
  // Far more than half the side of the holes Connect 4 draws with it, which is 28 at most, so no
  // straight edge is meant to remain.
  s->set_radius(999);
  s->set_border(5);
  s->border_color = border;
  s->shadow_color = {0, 0, 0, 0.45f};
  s->shadow_size = 8;
  return s;
}

// Gives a mood name that dress_backdrop() accepts; an id not listed here gets "beach".
std::string MiniGameChrome::scene_for_game(std::string_view id) {
  if (id == "plates" || id == "books") return "condo";
  if (id == "connect4") return "night";
  if (id == "investigate" || id == "buffalo_boss") return "temple";
  return "beach";
}

// Reads none of its arguments, so a null game does no harm. They are references: a body that waits
// would need the caller to keep the strings alive, as both games do by awaiting it with locals.
platform::Task<> MiniGameTeach::show_and_wait(Node*, const std::string&, const std::string&,
                                              const std::vector<std::string>&, const std::string&) {
  co_return;
}

}  // namespace zt
