#include "platform/Control.hpp"

#include <algorithm>

#include "platform/SceneTree.hpp"
#include "platform/UiLayer.hpp"

namespace zt::platform {

Control::Control(std::string name) : Node(std::move(name)) {}
Control::~Control() = default;

void Control::set_anchors(float l, float t, float r, float b) {
  anchors_[0] = l;
  anchors_[1] = t;
  anchors_[2] = r;
  anchors_[3] = b;
}

void Control::set_offsets(float l, float t, float r, float b) {
  offsets_[0] = l;
  offsets_[1] = t;
  offsets_[2] = r;
  offsets_[3] = b;
}

namespace {
struct PresetAnchors {
  float l, t, r, b;
};
PresetAnchors preset_anchors(Preset p) {
  switch (p) {
    case Preset::TopLeft: return {0, 0, 0, 0};
    case Preset::TopRight: return {1, 0, 1, 0};
    case Preset::BottomLeft: return {0, 1, 0, 1};
    case Preset::BottomRight: return {1, 1, 1, 1};
    case Preset::CenterLeft: return {0, .5f, 0, .5f};
    case Preset::CenterTop: return {.5f, 0, .5f, 0};
    case Preset::CenterRight: return {1, .5f, 1, .5f};
    case Preset::CenterBottom: return {.5f, 1, .5f, 1};
    case Preset::Center: return {.5f, .5f, .5f, .5f};
    case Preset::LeftWide: return {0, 0, 0, 1};
    case Preset::TopWide: return {0, 0, 1, 0};
    case Preset::RightWide: return {1, 0, 1, 1};
    case Preset::BottomWide: return {0, 1, 1, 1};
    case Preset::VCenterWide: return {.5f, 0, .5f, 1};
    case Preset::HCenterWide: return {0, .5f, 1, .5f};
    case Preset::FullRect: return {0, 0, 1, 1};
  }
  return {0, 0, 0, 0};
}

// Offsets for one axis: anchors a0..a1, wanted extent `len`, margin m.
void axis_offsets(float a0, float a1, float len, float m, float& o0, float& o1) {
  if (a0 == a1) {
    if (a0 == 0.f) {
      o0 = m;
      o1 = m + len;
    } else if (a0 == 1.f) {
      o0 = -m - len;
      o1 = -m;
    } else {
      o0 = -len * 0.5f;
      o1 = len * 0.5f;
    }
  } else {
    o0 = m;
    o1 = -m;
  }
}
}  // namespace

void Control::set_anchors_preset(Preset p) {
  auto a = preset_anchors(p);
  set_anchors(a.l, a.t, a.r, a.b);
}

void Control::set_anchors_and_offsets_preset(Preset p, float margin) {
  set_anchors_preset(p);
  Vec2 min = combined_minimum_size();
  Vec2 want{std::max(rect_.size.x, min.x), std::max(rect_.size.y, min.y)};
  axis_offsets(anchors_[0], anchors_[2], want.x, margin, offsets_[0], offsets_[2]);
  axis_offsets(anchors_[1], anchors_[3], want.y, margin, offsets_[1], offsets_[3]);
}

static Vec2 parent_size_of(const Control& c) {
  if (Control* p = c.parent_control()) return p->size();
  if (c.tree()) return c.tree()->viewport_size();
  return {};
}

void Control::set_position(Vec2 p) {
  Vec2 ps = parent_size_of(*this);
  Vec2 sz = rect_.size;
  offsets_[0] = p.x - anchors_[0] * ps.x;
  offsets_[1] = p.y - anchors_[1] * ps.y;
  offsets_[2] = p.x + sz.x - anchors_[2] * ps.x;
  offsets_[3] = p.y + sz.y - anchors_[3] * ps.y;
  rect_.pos = p;
}

void Control::set_size(Vec2 s) {
  Vec2 ps = parent_size_of(*this);
  offsets_[2] = rect_.pos.x + s.x - anchors_[2] * ps.x;
  offsets_[3] = rect_.pos.y + s.y - anchors_[3] * ps.y;
  // Keep the left/top edges where they are.
  offsets_[0] = rect_.pos.x - anchors_[0] * ps.x;
  offsets_[1] = rect_.pos.y - anchors_[1] * ps.y;
  rect_.size = s;
}

Vec2 Control::combined_minimum_size() const {
  Vec2 m = min_valid_ ? min_cache_ : minimum_size();
  return {std::max(m.x, custom_min_.x), std::max(m.y, custom_min_.y)};
}

Xform Control::local_xform() const {
  Vec2 pv = pivot_offset();
  if (rotation_ == 0.f && scale_ == Vec2{1, 1}) return Xform::translation(rect_.pos);
  return Xform::translation(rect_.pos + pv) * Xform::rotation(rotation_) * Xform::scaling(scale_) *
         Xform::translation(-pv);
}

Xform Control::global_xform() const {
  Xform x = local_xform();
  for (Control* p = parent_control(); p; p = p->parent_control()) x = p->local_xform() * x;
  return x;
}

void Control::set_visible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  emit_signal(visibility_changed);
}

bool Control::is_visible_in_tree() const {
  for (const Node* n = this; n; n = n->parent()) {
    if (auto* c = dynamic_cast<const Control*>(n)) {
      if (!c->visible_) return false;
    } else if (auto* l = dynamic_cast<const UiLayer*>(n)) {
      return l->is_visible();
    }
  }
  return true;
}

Control* Control::parent_control() const {
  Node* p = parent();
  if (!p || dynamic_cast<UiLayer*>(p)) return nullptr;
  return dynamic_cast<Control*>(p);
}

bool Control::gui_input(const InputEvent&) { return false; }

void Control::pointer_entered() {
  hovered_ = true;
  emit_signal(mouse_entered);
}

void Control::pointer_exited() {
  hovered_ = false;
  emit_signal(mouse_exited);
}

bool Control::pointer_pressed(Vec2, int) { return false; }
void Control::pointer_released(Vec2, int, bool) {}

// ---- theme ----

void Control::add_color_override(const std::string& item, Color c) {
  if (!overrides_) overrides_ = std::make_unique<Overrides>();
  overrides_->colors[item] = c;
}
void Control::add_constant_override(const std::string& item, int v) {
  if (!overrides_) overrides_ = std::make_unique<Overrides>();
  overrides_->constants[item] = v;
}
void Control::add_font_size_override(const std::string& item, int v) {
  if (!overrides_) overrides_ = std::make_unique<Overrides>();
  overrides_->sizes[item] = v;
}
void Control::add_font_override(const std::string& item, FontRef f) {
  if (!overrides_) overrides_ = std::make_unique<Overrides>();
  overrides_->fonts[item] = f;
}
void Control::add_style_override(const std::string& item, StyleRef s) {
  if (!overrides_) overrides_ = std::make_unique<Overrides>();
  overrides_->styles[item] = std::move(s);
}
void Control::remove_overrides() { overrides_.reset(); }
bool Control::has_color_override(const std::string& item) const {
  return overrides_ && overrides_->colors.count(item);
}

template <class F>
void Control::for_each_theme(F&& f) const {
  for (const Node* n = this; n; n = n->parent()) {
    if (auto* c = dynamic_cast<const Control*>(n)) {
      if (c->theme_ && f(*c->theme_)) return;
    }
  }
  if (tree() && tree()->default_theme() && f(*tree()->default_theme())) return;
}

std::vector<std::string> Control::theme_types() const {
  std::vector<std::string> types{theme_type()};
  if (!theme_type_override_.empty() && types[0] != type_name()) types.emplace_back(type_name());
  return types;
}

Color Control::theme_color(const std::string& item, Color fallback) const {
  if (overrides_) {
    auto it = overrides_->colors.find(item);
    if (it != overrides_->colors.end()) return it->second;
  }
  std::optional<Color> out;
  for (const std::string& type : theme_types())
    if (!out) for_each_theme([&](const Theme& t) { return bool(out = t.color(type, item)); });
  return out.value_or(fallback);
}

int Control::theme_constant(const std::string& item, int fallback) const {
  if (overrides_) {
    auto it = overrides_->constants.find(item);
    if (it != overrides_->constants.end()) return it->second;
  }
  std::optional<int> out;
  for (const std::string& type : theme_types())
    if (!out) for_each_theme([&](const Theme& t) { return bool(out = t.constant(type, item)); });
  return out.value_or(fallback);
}

int Control::theme_font_size(const std::string& item, int fallback) const {
  if (overrides_) {
    auto it = overrides_->sizes.find(item);
    if (it != overrides_->sizes.end()) return it->second;
  }
  std::optional<int> out;
  for (const std::string& type : theme_types())
    if (!out) for_each_theme([&](const Theme& t) { return bool(out = t.font_size(type, item)); });
  if (!out) for_each_theme([&](const Theme& t) { return bool(out = t.default_font_size()); });
  return out.value_or(fallback);
}

FontRef Control::theme_font(const std::string& item) const {
  if (overrides_) {
    auto it = overrides_->fonts.find(item);
    if (it != overrides_->fonts.end() && it->second) return it->second;
  }
  FontRef out = nullptr;
  for (const std::string& type : theme_types())
    if (!out) for_each_theme([&](const Theme& t) { return bool(out = t.font(type, item)); });
  if (!out) for_each_theme([&](const Theme& t) { return bool(out = t.default_font()); });
  return out;
}

StyleRef Control::theme_style(const std::string& item) const {
  if (overrides_) {
    auto it = overrides_->styles.find(item);
    if (it != overrides_->styles.end()) return it->second;
  }
  StyleRef out;
  for (const std::string& type : theme_types())
    if (!out) for_each_theme([&](const Theme& t) { return bool(out = t.style(type, item)); });
  return out;
}

// ---- layout ----

Rect2 Control::anchored_rect(Vec2 ps) const {
  float l = anchors_[0] * ps.x + offsets_[0];
  float t = anchors_[1] * ps.y + offsets_[1];
  float r = anchors_[2] * ps.x + offsets_[2];
  float b = anchors_[3] * ps.y + offsets_[3];
  // Stretched between two anchors, an edge pair is the box: the minimum
  // size never pushes the control past it. Pinned to one anchor, the
  // control grows from its offsets to its minimum.
  Vec2 min = combined_minimum_size();
  float w = anchors_[0] != anchors_[2] ? std::max(0.f, r - l) : std::max(r - l, min.x);
  float h = anchors_[1] != anchors_[3] ? std::max(0.f, b - t) : std::max(b - t, min.y);
  return {l, t, w, h};
}

void Control::fit_child(Control& child, Rect2 area) {
  Vec2 min = child.combined_minimum_size();
  Rect2 r = area;
  // A slot smaller than the child's minimum (a squeezed container) cuts
  // the child to the slot.
  auto fit_axis = [](int flags, float start, float len, float need, float& out_pos, float& out_len) {
    len = std::max(0.f, len);
    if (flags & SizeFill) {
      out_pos = start;
      out_len = len;
      return;
    }
    out_len = std::min(need, len);
    if (flags & SizeShrinkCenter) out_pos = start + std::floor((len - need) * 0.5f);
    else if (flags & SizeShrinkEnd) out_pos = start + len - need;
    else out_pos = start;
  };
  fit_axis(child.h_flags_, area.pos.x, area.size.x, min.x, r.pos.x, r.size.x);
  fit_axis(child.v_flags_, area.pos.y, area.size.y, min.y, r.pos.y, r.size.y);
  child.place(r);
}

void Control::layout_children() {
  for (std::size_t i = 0; i < child_count(); ++i) {
    auto* c = dynamic_cast<Control*>(child(i));
    if (!c) continue;
    c->place(c->anchored_rect(rect_.size));
  }
}

bool Control::refresh_minimum_size() {
  pre_layout();
  Vec2 m = minimum_size();
  bool changed = !min_valid_ || !(m == min_cache_);
  min_cache_ = m;
  min_valid_ = true;
  return changed;
}

bool Control::take_size_change() {
  bool changed = laid_out_ && !(rect_.size == last_size_);
  laid_out_ = true;
  last_size_ = rect_.size;
  return changed;
}

void Control::notify_resized() { emit_signal(resized); }

void Control::draw(Canvas&) {}

}  // namespace zt::platform
