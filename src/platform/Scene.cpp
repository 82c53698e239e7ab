#include "platform/Scene.hpp"

#include <algorithm>
#include <fstream>
#include <type_traits>
#include <sstream>
#include <system_error>

#include "core/Log.hpp"
#include "platform/Button.hpp"
#include "platform/Containers.hpp"
#include "platform/Control.hpp"
#include "platform/Label.hpp"
#include "platform/SceneSchema.hpp"
#include "platform/Screen.hpp"
#include "platform/input/TextField.hpp"
#include "platform/UiLayer.hpp"
#include "platform/Widgets.hpp"

namespace zt::platform {

// ---- registry ----

SceneRegistry& SceneRegistry::global() {
  static SceneRegistry r;
  return r;
}

void SceneRegistry::add(std::string path, Factory make) { factories_[std::move(path)] = std::move(make); }

bool SceneRegistry::registered(std::string_view path) const { return factories_.find(path) != factories_.end(); }

std::unique_ptr<Node> SceneRegistry::make(std::string_view path) const {
  auto it = factories_.find(path);
  if (it == factories_.end() || !it->second) return nullptr;
  return it->second();
}

std::vector<std::string> SceneRegistry::paths() const {
  std::vector<std::string> out;
  for (const auto& [path, make] : factories_) out.push_back(path);
  return out;
}

void SceneRegistry::remove(std::string_view path) {
  auto it = factories_.find(path);
  if (it != factories_.end()) factories_.erase(it);
}

// ---- node types ----

namespace {
struct TypeEntry {
  SceneLoader::TypeFactory make;
  std::function<bool(const Node&)> is_a;
};

template <class T>
TypeEntry entry() {
  return {[] { return std::make_unique<T>(); },
          [](const Node& n) {
            if constexpr (std::is_same_v<T, Node>) return true;
            else return dynamic_cast<const T*>(&n) != nullptr;
          }};
}

std::map<std::string, TypeEntry, std::less<>>& types() {
  static std::map<std::string, TypeEntry, std::less<>> t = {
      {"Node", entry<Node>()},
      {"Control", entry<Control>()},
      {"UiLayer", entry<UiLayer>()},
      {"Label", entry<Label>()},
      {"RichTextLabel", entry<RichTextLabel>()},
      {"Button", entry<Button>()},
      {"TextureRect", entry<TextureRect>()},
      {"ColorRect", entry<ColorRect>()},
      {"Panel", entry<Panel>()},
      {"ProgressBar", entry<ProgressBar>()},
      {"VBoxContainer", entry<VBoxContainer>()},
      {"HBoxContainer", entry<HBoxContainer>()},
      {"MarginContainer", entry<MarginContainer>()},
      {"GridContainer", entry<GridContainer>()},
      {"CenterContainer", entry<CenterContainer>()},
      {"PanelContainer", entry<PanelContainer>()},
      {"ScrollContainer", entry<ScrollContainer>()},
      {"LineEdit", entry<TextField>()},
  };
  return t;
}

bool is_id_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::optional<Color> color_of(const Json& j) {
  if (!j.is_array() || j.size() < 3 || j.size() > 4) return std::nullopt;
  float v[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return std::nullopt;
    v[i] = j[i].get<float>();
  }
  return Color{v[0], v[1], v[2], v[3]};
}

std::optional<Vec2> vec2_of(const Json& j) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return std::nullopt;
  return Vec2{j[0].get<float>(), j[1].get<float>()};
}

// One number for all four, or four numbers.
bool four_of(const Json& j, float out[4]) {
  if (j.is_number()) {
    out[0] = out[1] = out[2] = out[3] = j.get<float>();
    return true;
  }
  if (!j.is_array() || j.size() != 4) return false;
  for (int i = 0; i < 4; ++i) {
    if (!j[i].is_number()) return false;
    out[i] = j[i].get<float>();
  }
  return true;
}

int flags_of(const std::string& s, int def) {
  static const std::map<std::string, int> m = {{"fill", SizeFill},
                                               {"expand", SizeExpand},
                                               {"expand_fill", SizeExpandFill},
                                               {"shrink_begin", SizeShrinkBegin},
                                               {"shrink_center", SizeShrinkCenter},
                                               {"shrink_end", SizeShrinkEnd}};
  auto it = m.find(s);
  return it == m.end() ? def : it->second;
}

std::optional<Preset> preset_of(const std::string& s) {
  static const std::map<std::string, Preset> m = {
      {"top_left", Preset::TopLeft},         {"top_right", Preset::TopRight},
      {"bottom_left", Preset::BottomLeft},   {"bottom_right", Preset::BottomRight},
      {"center_left", Preset::CenterLeft},   {"center_top", Preset::CenterTop},
      {"center_right", Preset::CenterRight}, {"center_bottom", Preset::CenterBottom},
      {"center", Preset::Center},            {"left_wide", Preset::LeftWide},
      {"top_wide", Preset::TopWide},         {"right_wide", Preset::RightWide},
      {"bottom_wide", Preset::BottomWide},   {"vcenter_wide", Preset::VCenterWide},
      {"hcenter_wide", Preset::HCenterWide}, {"full_rect", Preset::FullRect}};
  auto it = m.find(s);
  if (it == m.end()) return std::nullopt;
  return it->second;
}

HAlign halign_of(const std::string& s, HAlign def) {
  if (s == "left") return HAlign::Left;
  if (s == "center") return HAlign::Center;
  if (s == "right") return HAlign::Right;
  return def;
}

// Whole numbers from a file (ranks, layers, columns, margins, sizes,
// constants) are kept within what a screen can use, so nothing worked out
// from them can overflow.
constexpr int64_t kSceneIntLimit = 1'000'000;
int bounded(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, -kSceneIntLimit, kSceneIntLimit)); }
int bounded(double v) {
  if (!(v == v)) return 0;
  return static_cast<int>(std::clamp<double>(v, -kSceneIntLimit, kSceneIntLimit));
}
int int_of(const Json& j, const char* key, int def) { return bounded(js::i64(j, key, def)); }

// A picture path from a file: relative, no "..", id-like characters.
bool safe_asset_path(const std::string& p) {
  if (p.empty() || p.front() == '/' || p.find("..") != std::string::npos || p.find('\\') != std::string::npos)
    return false;
  for (char c : p)
    if (!is_id_char(c) && c != '/' && c != '.' && c != '-') return false;
  return true;
}
}  // namespace

void SceneLoader::register_type(std::string type, TypeFactory make, std::function<bool(const Node&)> is_a) {
  types()[std::move(type)] = {std::move(make), std::move(is_a)};
}

bool SceneLoader::known_type(std::string_view type) { return types().find(type) != types().end(); }

// ---- loader ----

SceneLoader::SceneLoader(std::filesystem::path root, SceneRegistry* registry, Log* log)
    : root_(std::move(root)), registry_(registry ? registry : &SceneRegistry::global()), log_(log) {}

std::filesystem::path SceneLoader::default_root() {
  std::error_code ec;
  std::filesystem::path here = std::filesystem::current_path(ec);
  if (!ec && std::filesystem::is_directory(here / "scenes", ec)) return here;
  return ZT_SOURCE_DIR;
}

bool SceneLoader::valid_path(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.back() == '/') return false;
  bool segment_empty = true;
  for (char c : path) {
    if (c == '/') {
      if (segment_empty) return false;
      segment_empty = true;
    } else if (is_id_char(c)) {
      segment_empty = false;
    } else {
      return false;
    }
  }
  return !segment_empty;
}

std::filesystem::path SceneLoader::file_for(std::string_view path) const {
  if (!valid_path(path)) return {};
  return root_ / (std::string(path) + ".json");
}

bool SceneLoader::exists(std::string_view path) const {
  if (!valid_path(path) || !registry_->registered(path)) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(file_for(path), ec);
}

void SceneLoader::warn(const std::string& msg) const {
  warnings_.push_back(msg);
  if (log_) log_->warn(msg);
}

// What one load is walking through: the file (for messages), the scenes
// being instanced (to catch one that includes itself) and a fatal error.
struct SceneLoader::Walk {
  std::string file;
  std::vector<std::string> chain;
  std::string error;
  void fail(std::string why) {
    if (error.empty()) error = std::move(why);
  }
};

namespace {
// The DOM parser, stopped as soon as the nesting passes `limit`.
class BoundedDom : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
  BoundedDom(Json& out, int limit) : json_sax_dom_parser(out, false), limit_(limit) {}
  bool start_object(std::size_t n) { return enter() && json_sax_dom_parser::start_object(n); }
  bool start_array(std::size_t n) { return enter() && json_sax_dom_parser::start_array(n); }
  bool end_object() {
    --depth_;
    return json_sax_dom_parser::end_object();
  }
  bool end_array() {
    --depth_;
    return json_sax_dom_parser::end_array();
  }
  bool too_deep = false;

private:
  bool enter() {
    if (++depth_ <= limit_) return true;
    too_deep = true;
    return false;
  }
  int depth_ = 0;
  int limit_;
};

std::string child_path(const std::string& at, const std::string& name) { return at == "." ? name : at + "/" + name; }
}  // namespace

Json SceneLoader::read_json(std::string_view path, std::string* error) const {
  std::ifstream in(file_for(path), std::ios::binary);
  if (!in) {
    *error = "file missing";
    return {};
  }
  std::stringstream buf;
  buf << in.rdbuf();
  const std::string text = buf.str();
  Json j;
  BoundedDom dom(j, kMaxJsonDepth);
  const bool parsed = Json::sax_parse(text, &dom, nlohmann::detail::input_format_t::json, false);
  if (dom.too_deep) {
    *error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return {};
  }
  if (!parsed || !j.is_object()) {
    *error = "not a JSON object";
    return {};
  }
  return j;
}

std::unique_ptr<Node> SceneLoader::instantiate(std::string_view path, std::string* error) const {
  Walk w;
  std::string why;
  std::unique_ptr<Node> root;
  if (!valid_path(path)) why = "not a scene path";
  else if (!registry_->registered(path)) why = "no class registered";
  else root = load_file(path, w, 0, &why);
  if (!root && !w.error.empty()) why = w.error;
  if (!root) {
    if (error) *error = why;
    warn("Scene " + std::string(valid_path(path) ? path : "(bad path)") + ": " + why);
  }
  return root;
}

// Builds a file's tree, its root at `depth`: as its registered class when
// it has one (else by its root's type), then binds a screen's declared
// nodes. A file that cannot be built answers nullptr with `error`; nesting
// too deep and a scene that includes itself stop the whole load (w.error).
std::unique_ptr<Node> SceneLoader::load_file(std::string_view path, Walk& w, int depth, std::string* error) const {
  const std::string p(path);
  if (depth > kMaxDepth) {
    w.fail(w.file + ": nested deeper than " + std::to_string(kMaxDepth) + " nodes");
    return nullptr;
  }
  if (std::find(w.chain.begin(), w.chain.end(), p) != w.chain.end()) {
    std::string loop;
    for (const auto& c : w.chain) loop += c + " > ";
    w.fail("scene " + p + " includes itself (" + loop + p + ")");
    return nullptr;
  }
  Json j = read_json(path, error);
  if (j.is_null()) return nullptr;
  std::string type = js::s(j, "type");
  auto it = types().find(type.empty() ? "Control" : type);
  std::unique_ptr<Node> root = registry_->make(path);
  if (root) {
    if (!type.empty() && it != types().end() && !it->second.is_a(*root)) {
      *error = "root is not a " + type;
      return nullptr;
    }
  } else if (registry_->registered(path)) {
    *error = "class made nothing";
    return nullptr;
  } else if (it == types().end()) {
    *error = "unknown type " + type;
    return nullptr;
  } else {
    root = it->second.make();
  }

  Walk inner{p + ".json", w.chain, {}};
  inner.chain.push_back(p);
  std::map<std::string, int> names;
  if (!root->name().empty()) names[root->name()] = 1;
  std::string own = js::s(j, "name");
  if (!own.empty() && root->name().empty()) {
    root->set_name(own);
    names[own] = 1;
  }
  apply_props(*root, j, inner, ".");
  if (!build_children(*root, j, names, inner, ".", depth)) {
    w.fail(inner.error);
    return nullptr;
  }
  if (auto* screen = dynamic_cast<Screen*>(root.get())) {
    std::string why;
    if (!screen->bind_nodes(&why)) {
      *error = inner.file + ": " + why;
      return nullptr;
    }
  }
  return root;
}

std::unique_ptr<Node> SceneLoader::build(const Json& j, std::string* error) const {
  std::string type = js::s(j, "type", "Control");
  auto it = types().find(type);
  if (!j.is_object() || it == types().end()) {
    if (error) *error = "unknown type " + type;
    return nullptr;
  }
  std::unique_ptr<Node> n = it->second.make();
  Walk w{"(built)", {}, {}};
  std::map<std::string, int> names;
  std::string own = js::s(j, "name");
  if (!own.empty()) {
    n->set_name(own);
    names[own] = 1;
  }
  apply_props(*n, j, w, ".");
  if (!build_children(*n, j, names, w, ".", 0)) {
    if (error) *error = w.error;
    return nullptr;
  }
  return n;
}

void SceneLoader::apply(Node& node, const Json& j) const {
  Walk w{"(applied)", {}, {}};
  std::map<std::string, int> names;
  if (!node.name().empty()) names[node.name()] = 1;
  std::string own = js::s(j, "name");
  if (!own.empty() && node.name().empty()) {
    node.set_name(own);
    names[own] = 1;
  }
  apply_props(node, j, w, ".");
  if (!build_children(node, j, names, w, ".", 0)) warn(w.error);
}

std::unique_ptr<Node> SceneLoader::make_child(const Json& cj, Walk& w, const std::string& at, int depth) const {
  if (const Json* inst = js::field(cj, "instance")) {
    const std::string path = inst->is_string() ? inst->get<std::string>() : "";
    std::string why = "not a scene path";
    std::unique_ptr<Node> n = valid_path(path) ? load_file(path, w, depth + 1, &why) : nullptr;
    if (!w.error.empty()) return nullptr;
    if (n) {
      const std::string type = js::s(cj, "type");
      auto it = types().find(type);
      if (type.empty() || (it != types().end() && it->second.is_a(*n))) return n;
      why = "its root is not a " + type;
    }
    warn(w.file + ": " + at + ": instance " + path + " skipped: " + why);
    return nullptr;
  }
  std::string type = js::s(cj, "type", "Control");
  auto it = types().find(type);
  if (it == types().end()) {
    warn(w.file + ": " + at + ": node of unknown type " + type + " skipped");
    return nullptr;
  }
  return it->second.make();
}

bool SceneLoader::build_children(Node& node, const Json& j, std::map<std::string, int>& names, Walk& w,
                                 const std::string& at, int depth) const {
  const Json* kids = js::field(j, "children");
  if (!kids) return true;
  if (!kids->is_array()) return true;  // the schema has warned
  if (depth + 1 > kMaxDepth && !kids->empty()) {
    w.fail(w.file + ": " + at + ": nested deeper than " + std::to_string(kMaxDepth) + " nodes");
    return false;
  }
  for (const Json& cj : *kids) {
    if (!cj.is_object()) {
      warn(w.file + ": " + at + ": a child that is not an object skipped");
      continue;
    }
    std::string fallback = js::s(cj, "type", js::field(cj, "instance") ? "" : "Control");
    std::unique_ptr<Node> child = make_child(cj, w, child_path(at, js::s(cj, "name", fallback)), depth);
    if (!w.error.empty()) return false;
    if (!child) continue;
    std::string name = js::s(cj, "name", child->name().empty() ? fallback : child->name());
    if (int& seen = names[name]; seen++ > 0) {
      std::string fresh = name + std::to_string(seen);
      while (names.count(fresh)) fresh = name + std::to_string(++seen);
      warn(w.file + ": " + at + ": name " + name + " used twice; the second is " + fresh);
      names[fresh] = 1;
      name = fresh;
    }
    child->set_name(name);
    const std::string here = child_path(at, name);
    apply_props(*child, cj, w, here);
    Node* raw = node.add_child(std::move(child));
    if (!build_children(*raw, cj, names, w, here, depth + 1)) return false;
  }
  return true;
}

std::shared_ptr<StyleBox> SceneLoader::parse_style(const Json& j) {
  auto s = std::make_shared<StyleBox>();
  if (!j.is_object()) return s;
  if (const Json* v = js::field(j, "bg"))
    if (auto c = color_of(*v)) s->bg = *c;
  s->draw_center = js::b(j, "draw_center", true);
  float f4[4];
  if (const Json* v = js::field(j, "radius"); v && four_of(*v, f4)) {
    s->radius_tl = f4[0];
    s->radius_tr = f4[1];
    s->radius_br = f4[2];
    s->radius_bl = f4[3];
  }
  if (const Json* v = js::field(j, "border"); v && four_of(*v, f4)) {
    s->border_l = f4[0];
    s->border_t = f4[1];
    s->border_r = f4[2];
    s->border_b = f4[3];
  }
  if (const Json* v = js::field(j, "border_color"))
    if (auto c = color_of(*v)) s->border_color = *c;
  if (const Json* v = js::field(j, "margins"); v && four_of(*v, f4)) {
    s->margin_l = f4[0];
    s->margin_t = f4[1];
    s->margin_r = f4[2];
    s->margin_b = f4[3];
  }
  if (const Json* v = js::field(j, "shadow_color"))
    if (auto c = color_of(*v)) s->shadow_color = *c;
  s->shadow_size = static_cast<float>(js::f(j, "shadow_size", 0));
  if (const Json* v = js::field(j, "shadow_offset"))
    if (auto o = vec2_of(*v)) s->shadow_offset = *o;
  return s;
}

void SceneLoader::apply_props(Node& node, const Json& j, Walk& w, const std::string& at) const {
  scene_schema::check_node(node, j, [&](const std::string& m) { warn(w.file + ": " + at + ": " + m); });
  if (const Json* v = js::field(j, "process_mode"); v && v->is_string()) {
    std::string m = v->get<std::string>();
    node.set_process_mode(m == "always" ? ProcessMode::Always
                          : m == "pausable" ? ProcessMode::Pausable
                                            : ProcessMode::Inherit);
  }
  if (auto* layer = dynamic_cast<UiLayer*>(&node)) {
    layer->set_layer(int_of(j, "layer", layer->layer()));
    layer->set_visible(js::b(j, "visible", layer->is_visible()));
    return;
  }
  auto* c = dynamic_cast<Control*>(&node);
  if (!c) return;
  float f4[4];
  if (const Json* v = js::field(j, "preset"); v && v->is_string())
    if (auto p = preset_of(v->get<std::string>())) c->set_anchors_preset(*p);
  if (const Json* v = js::field(j, "anchors"); v && v->is_array() && four_of(*v, f4))
    c->set_anchors(f4[0], f4[1], f4[2], f4[3]);
  if (const Json* v = js::field(j, "offsets"); v && v->is_array() && four_of(*v, f4))
    c->set_offsets(f4[0], f4[1], f4[2], f4[3]);
  if (const Json* v = js::field(j, "min_size"))
    if (auto m = vec2_of(*v)) c->set_custom_minimum_size(*m);
  c->set_h_size_flags(flags_of(js::s(j, "size_flags_h"), c->h_size_flags()));
  c->set_v_size_flags(flags_of(js::s(j, "size_flags_v"), c->v_size_flags()));
  c->set_stretch_ratio(static_cast<float>(js::f(j, "stretch_ratio", c->stretch_ratio())));
  c->set_visible(js::b(j, "visible", c->is_visible()));
  if (const Json* v = js::field(j, "modulate"))
    if (auto col = color_of(*v)) c->set_modulate(*col);
  if (const Json* v = js::field(j, "mouse_filter"); v && v->is_string()) {
    std::string m = v->get<std::string>();
    if (m == "stop") c->set_mouse_filter(MouseFilter::Stop);
    else if (m == "pass") c->set_mouse_filter(MouseFilter::Pass);
    else if (m == "ignore") c->set_mouse_filter(MouseFilter::Ignore);
  }
  c->set_clip_contents(js::b(j, "clip", c->clip_contents()));
  c->set_rank(int_of(j, "rank", c->rank()));
  if (const Json* v = js::field(j, "tooltip"); v && v->is_string()) c->set_tooltip_text(v->get<std::string>());
  if (const Json* v = js::field(j, "pivot")) {
    if (v->is_string() && v->get<std::string>() == "center") c->set_pivot_centered(true);
    else if (auto p = vec2_of(*v)) c->set_pivot_offset(*p);
  }
  if (const Json* v = js::field(j, "scale"))
    if (auto s = vec2_of(*v)) c->set_scale(*s);
  c->set_rotation(static_cast<float>(js::f(j, "rotation", c->rotation())));

  const Json ov = js::obj(j, "theme_overrides");
  const Json colors = js::obj(ov, "colors"), constants = js::obj(ov, "constants");
  const Json sizes = js::obj(ov, "font_sizes"), styles = js::obj(ov, "styles");
  for (auto it = colors.begin(); it != colors.end(); ++it)
    if (auto col = color_of(it.value())) c->add_color_override(it.key(), *col);
  for (auto it = constants.begin(); it != constants.end(); ++it)
    if (auto n = js::as_int64(it.value())) c->add_constant_override(it.key(), bounded(*n));
  for (auto it = sizes.begin(); it != sizes.end(); ++it)
    if (auto n = js::as_int64(it.value())) c->add_font_size_override(it.key(), bounded(*n));
  for (auto it = styles.begin(); it != styles.end(); ++it)
    if (it.value().is_object()) c->add_style_override(it.key(), parse_style(it.value()));
  const Json fonts = js::obj(ov, "fonts");
  for (auto it = fonts.begin(); it != fonts.end(); ++it)
    if (it.value().is_string() && fonts_) c->add_font_override(it.key(), fonts_(it.value().get<std::string>() == "bold"));

  // The font and its size, on the items the control's type reads.
  const bool rich = dynamic_cast<RichTextLabel*>(c) != nullptr;
  if (const Json* v = js::field(j, "font"); v && v->is_string() && fonts_) {
    const std::string face = v->get<std::string>();
    if (face == "bold" || face == "regular") c->add_font_override(rich ? "normal_font" : "font", fonts_(face == "bold"));
  }
  if (const Json* v = js::field(j, "font_size"); v && v->is_number()) {
    const int size = bounded(v->get<double>());
    if (rich) {
      c->add_font_size_override("normal_font_size", size);
      c->add_font_size_override("bold_font_size", size);
    } else {
      c->add_font_size_override("font_size", size);
    }
  }
  if (const Json* v = js::field(j, "variation"); v && v->is_string()) c->set_theme_type(v->get<std::string>());

  if (auto* l = dynamic_cast<Label*>(c)) {
    l->set_text(js::s(j, "text", l->text()));
    l->set_autowrap(js::b(j, "autowrap", l->autowrap()));
    l->set_h_align(halign_of(js::s(j, "align"), l->h_align()));
    std::string va = js::s(j, "valign");
    if (va == "top") l->set_v_align(VAlign::Top);
    else if (va == "center") l->set_v_align(VAlign::Center);
    else if (va == "bottom") l->set_v_align(VAlign::Bottom);
    std::string ov = js::s(j, "overrun");
    if (ov == "overflow") l->set_overrun(Overrun::Overflow);
    else if (ov == "clip") l->set_overrun(Overrun::Clip);
    else if (ov == "ellipsis") l->set_overrun(Overrun::Ellipsis);
  }
  if (auto* r = dynamic_cast<RichTextLabel*>(c)) {
    if (js::field(j, "spans")) {
      r->clear();
      const Json spans = js::arr(j, "spans");
      for (const Json& sj : spans) {
        if (!sj.is_object()) continue;
        TextSpan span;
        span.text = js::s(sj, "text");
        span.bold = js::b(sj, "bold", false);
        span.italic = js::b(sj, "italic", false);
        span.link = js::s(sj, "link");
        if (const Json* cv = js::field(sj, "color"))
          if (auto col = color_of(*cv)) span.color = to_rgba(*col);
        r->append(std::move(span));
      }
    }
    r->set_fit_content(js::b(j, "fit_content", r->fit_content()));
    r->set_h_align(halign_of(js::s(j, "align"), r->h_align()));
  }
  if (auto* b = dynamic_cast<Button*>(c)) {
    b->set_text(js::s(j, "text", b->text()));
    b->set_disabled(js::b(j, "disabled", b->disabled()));
    b->set_flat(js::b(j, "flat", b->flat()));
    b->set_autowrap(js::b(j, "autowrap", b->autowrap()));
    b->set_h_align(halign_of(js::s(j, "align"), b->h_align()));
  }
  if (auto* t = dynamic_cast<TextureRect*>(c)) {
    std::string tex = js::s(j, "texture");
    if (!tex.empty()) {
      if (safe_asset_path(tex)) t->set_texture_path(tex);
      else warn(w.file + ": " + at + ": picture path refused: " + tex);
    }
    std::string st = js::s(j, "stretch");
    if (st == "stretch") t->set_stretch_mode(StretchMode::Stretch);
    else if (st == "keep_aspect_centered") t->set_stretch_mode(StretchMode::KeepAspectCentered);
    else if (st == "keep_aspect_covered") t->set_stretch_mode(StretchMode::KeepAspectCovered);
    else if (st == "keep") t->set_stretch_mode(StretchMode::Keep);
    t->set_expand(js::b(j, "expand", t->expand()));
  }
  if (auto* cr = dynamic_cast<ColorRect*>(c))
    if (const Json* v = js::field(j, "color"))
      if (auto col = color_of(*v)) cr->set_color(*col);
  if (auto* pb = dynamic_cast<ProgressBar*>(c)) {
    pb->set_range(js::f(j, "min", pb->min_value()), js::f(j, "max", pb->max_value()));
    pb->set_value(js::f(j, "value", pb->value()));
  }
  if (auto* g = dynamic_cast<GridContainer*>(c)) g->set_columns(int_of(j, "columns", g->columns()));
  if (auto* bx = dynamic_cast<BoxContainer*>(c)) {
    std::string a = js::s(j, "alignment");
    if (a == "begin") bx->set_alignment(BoxAlign::Begin);
    else if (a == "center") bx->set_alignment(BoxAlign::Center);
    else if (a == "end") bx->set_alignment(BoxAlign::End);
  }
  if (auto* sc = dynamic_cast<ScrollContainer*>(c)) {
    std::string axis = js::s(j, "axis");
    if (axis == "vertical") sc->set_axis(ScrollAxis::Vertical);
    else if (axis == "horizontal") sc->set_axis(ScrollAxis::Horizontal);
  }
  if (auto* f = dynamic_cast<TextField*>(c)) {
    if (const Json* v = js::field(j, "text"); v && v->is_string()) f->set_text(v->get<std::string>());
    f->set_secret(js::b(j, "secret", f->secret()));
  }
  if (auto* m = dynamic_cast<MarginContainer*>(c))
    if (const Json* v = js::field(j, "margins"); v && four_of(*v, f4))
      m->set_margins(bounded(double(f4[0])), bounded(double(f4[1])), bounded(double(f4[2])), bounded(double(f4[3])));
}

}  // namespace zt::platform
