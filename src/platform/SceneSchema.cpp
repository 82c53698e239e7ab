/*
 * Checks scene JSON against tables of allowed keys and passes mismatches as text to a callback,
 * without changing the JSON or rejecting it. check_node() gathers the tables of the groups that
 * the already built node's C++ type matches, check_keys() looks up the row for each key, and
 * check_value() tests the value. Override sections and spans get a second pass, since their rows
 * in the node tables test just the outer shape. Style boxes are reached from check_value() through
 * check_style(), which leads back into check_keys(). The tables are function-local statics,
 * constant once built, so pointers to their rows stay valid.
 */
#include "platform/SceneSchema.hpp"

#include <algorithm>

#include "platform/Button.hpp"
#include "platform/Containers.hpp"
#include "platform/Control.hpp"
#include "platform/Label.hpp"
#include "platform/UiLayer.hpp"
#include "platform/Widgets.hpp"
#include "platform/input/TextField.hpp"

namespace zt::platform::scene_schema {

namespace {

using Values = std::vector<std::string>;

struct Key {
  std::string name;
  Kind kind;
  Values values = {};  // for a String: the names it may hold (empty: any)
};

struct Group {
  std::function<bool(const Node&)> is_a;
  std::vector<Key> keys;
};

// Tests by dynamic_cast, so a class derived from T passes as well; a screen class built on a
// listed type needs no group of its own.
template <class T>
std::function<bool(const Node&)> is() {
  return [](const Node& n) { return dynamic_cast<const T*>(&n) != nullptr; };
}

// groups() copies these lists into its rows on its first call, so that call has to come after this
// file's statics are initialised, not from another file's static initialiser.
const Values kPresets = {"top_left",     "top_right",    "bottom_left", "bottom_right", "center_left",
                         "center_top",   "center_right", "center_bottom", "center",     "left_wide",
                         "top_wide",     "right_wide",   "bottom_wide", "vcenter_wide", "hcenter_wide",
                         "full_rect"};
const Values kSizeFlags = {"fill", "expand", "expand_fill", "shrink_begin", "shrink_center", "shrink_end"};
const Values kHAlign = {"left", "center", "right"};
const Values kVAlign = {"top", "center", "bottom"};

// Groups run from general to specific because check_keys() searches the matched ones from the
// back. A type placed before its base would lose to the base's row for a key they share.
const std::vector<Group>& groups() {
  static const std::vector<Group> g = {
      {[](const Node&) { return true; },
       {{"type", Kind::String},
        {"name", Kind::String},
        {"children", Kind::Array},
        {"instance", Kind::String},
        {"process_mode", Kind::String, {"inherit", "pausable", "always"}}}},
      {is<UiLayer>(), {{"layer", Kind::Number}, {"visible", Kind::Bool}}},
      {is<Control>(),
       {{"preset", Kind::String, kPresets},
        {"anchors", Kind::Four},
        {"offsets", Kind::Four},
        {"min_size", Kind::Vec2},
        {"size_flags_h", Kind::String, kSizeFlags},
        {"size_flags_v", Kind::String, kSizeFlags},
        {"stretch_ratio", Kind::Number},
        {"visible", Kind::Bool},
        {"modulate", Kind::Color},
        {"mouse_filter", Kind::String, {"stop", "pass", "ignore"}},
        {"clip", Kind::Bool},
        {"rank", Kind::Number},
        {"tooltip", Kind::String},
        {"pivot", Kind::StringOrVec2},
        {"scale", Kind::Vec2},
        {"rotation", Kind::Number},
        {"theme_overrides", Kind::Object},
        {"variation", Kind::String},
        {"font", Kind::String, font_names()},
        {"font_size", Kind::Number}}},
      {is<Label>(),
       {{"text", Kind::String}, {"autowrap", Kind::Bool}, {"align", Kind::String, kHAlign},
        {"valign", Kind::String, kVAlign}, {"overrun", Kind::String, {"overflow", "clip", "ellipsis"}}}},
      {is<RichTextLabel>(), {{"spans", Kind::Array}, {"fit_content", Kind::Bool}, {"align", Kind::String, kHAlign}}},
      {is<Button>(),
       {{"text", Kind::String}, {"disabled", Kind::Bool}, {"flat", Kind::Bool}, {"align", Kind::String, kHAlign},
        {"autowrap", Kind::Bool}}},
      {is<TextureRect>(),
       {{"texture", Kind::String},
        {"stretch", Kind::String, {"stretch", "keep_aspect_centered", "keep_aspect_covered", "keep"}},
        {"expand", Kind::Bool}}},
      {is<ColorRect>(), {{"color", Kind::Color}}},
      {is<ProgressBar>(), {{"min", Kind::Number}, {"max", Kind::Number}, {"value", Kind::Number}}},
      {is<GridContainer>(), {{"columns", Kind::Number}}},
      {is<BoxContainer>(), {{"alignment", Kind::String, {"begin", "center", "end"}}}},
      {is<MarginContainer>(), {{"margins", Kind::Four}}},
      {is<TextField>(), {{"text", Kind::String}, {"secret", Kind::Bool}}},
      {is<ScrollContainer>(), {{"axis", Kind::String, {"horizontal", "vertical"}}}},
  };
  return g;
}

const std::vector<Key>& style_keys() {
  static const std::vector<Key> k = {
      {"bg", Kind::Color},          {"draw_center", Kind::Bool},   {"radius", Kind::Four},
      {"border", Kind::Four},       {"border_color", Kind::Color}, {"margins", Kind::Four},
      {"shadow_color", Kind::Color}, {"shadow_size", Kind::Number}, {"shadow_offset", Kind::Vec2}};
  return k;
}

const std::vector<Key>& span_keys() {
  static const std::vector<Key> k = {
      {"text", Kind::String}, {"bold", Kind::Bool}, {"italic", Kind::Bool}, {"color", Kind::Color},
      {"link", Kind::String}};
  return k;
}

// Only the section names are fixed here; item names inside a section are free, and just their
// values are tested.
const std::vector<Key>& override_keys() {
  static const std::vector<Key> k = {{"colors", Kind::ObjectOfColors},
                                     {"constants", Kind::ObjectOfNumbers},
                                     {"font_sizes", Kind::ObjectOfNumbers},
                                     {"styles", Kind::ObjectOfStyles},
                                     {"fonts", Kind::ObjectOfFonts}};
  return k;
}

// Bounds are inclusive, and only length and type count, not range: with 3 and 4, [1, 0.5, 0]
// passes, [1, 0] is too short and [1, "0", 0] fails on the string.
bool numbers(const Json& v, std::size_t lo, std::size_t hi) {
  if (!v.is_array() || v.size() < lo || v.size() > hi) return false;
  return std::all_of(v.begin(), v.end(), [](const Json& x) { return x.is_number(); });
}

const char* kind_name(Kind k) {
  switch (k) {
    case Kind::String: return "a string";
    case Kind::Number: return "a number";
    case Kind::Bool: return "true or false";
    case Kind::Array: return "a list";
    case Kind::Object:
    case Kind::ObjectOfStyles: return "an object";
    case Kind::Color: return "a colour [r,g,b] or [r,g,b,a]";
    case Kind::Vec2: return "a pair [x,y]";
    case Kind::Four: return "a number or four numbers";
    case Kind::StringOrVec2: return "\"center\" or a pair [x,y]";
    case Kind::ObjectOfColors: return "an object of colours";
    case Kind::ObjectOfNumbers: return "an object of numbers";
    case Kind::ObjectOfFonts: return "an object of font names";
  }
  // Reached only for a value outside the enumerators. Without a default label, compilers that
  // check switches can point out a Kind added without a phrase.
  return "?";
}

bool known(const Values& values, const std::string& s) {
  return std::find(values.begin(), values.end(), s) != values.end();
}

std::string joined(const Values& values) {
  std::string out;
  for (const auto& v : values) out += (out.empty() ? "" : ", ") + v;
  return out;
}

using Warn = std::function<void(const std::string&)>;

void check_value(const Key& key, const Json& v, const Warn& warn) {
  bool ok = false;
  switch (key.kind) {
    case Kind::String: ok = v.is_string(); break;
    case Kind::Number: ok = v.is_number(); break;
    case Kind::Bool: ok = v.is_boolean(); break;
    case Kind::Array: ok = v.is_array(); break;
    case Kind::Object: ok = v.is_object(); break;
    case Kind::Color: ok = numbers(v, 3, 4); break;
    case Kind::Vec2: ok = numbers(v, 2, 2); break;
    case Kind::Four: ok = v.is_number() || numbers(v, 4, 4); break;
    // The is_string() test has to come first, so that get<std::string>() is reached only for a
    // string.
    case Kind::StringOrVec2: ok = (v.is_string() && v.get<std::string>() == "center") || numbers(v, 2, 2); break;
    case Kind::ObjectOfColors:
      ok = v.is_object() && std::all_of(v.begin(), v.end(), [](const Json& x) { return numbers(x, 3, 4); });
      break;
    case Kind::ObjectOfNumbers:
      ok = v.is_object() && std::all_of(v.begin(), v.end(), [](const Json& x) { return x.is_number(); });
      break;
    case Kind::ObjectOfStyles:
      ok = v.is_object() && std::all_of(v.begin(), v.end(), [](const Json& x) { return x.is_object(); });
      // Goes inside only when each item is an object; a single one that is not fails the whole
      // section with one warning. The item's name goes in front of inner messages, as in: style
      // panel: unknown key "bgg".
      if (ok)
        for (auto it = v.begin(); it != v.end(); ++it)
          check_style(it.value(), [&](const std::string& m) { warn("style " + it.key() + ": " + m); });
      break;
    case Kind::ObjectOfFonts:
      // An unknown font name fails the shape test itself, so the warning asks for "an object of
      // font names" and does not list the choices.
      ok = v.is_object() && std::all_of(v.begin(), v.end(), [](const Json& x) {
             return x.is_string() && known(font_names(), x.get<std::string>());
           });
      break;
  }
  if (!ok) {
    warn("\"" + key.name + "\" wants " + kind_name(key.kind));
    return;
  }
  // For "align": "middle" on a Label this reads: "align" is "middle", not one of left, center,
  // right. The return above guarantees a string here.
  if (key.kind == Kind::String && !key.values.empty() && !known(key.values, v.get<std::string>()))
    warn("\"" + key.name + "\" is \"" + v.get<std::string>() + "\", not one of " + joined(key.values));
}

// `sets` goes from general to specific. Anything but an object is passed over silently, so callers
// that want it reported must do so themselves, as check_span() does.
void check_keys(const Json& j, const std::vector<const std::vector<Key>*>& sets, const Warn& warn) {
  if (!j.is_object()) return;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const Key* found = nullptr;
    // The most specific type's row wins (a Label's "align" over nothing).
    for (auto s = sets.rbegin(); s != sets.rend() && !found; ++s)
      for (const Key& k : **s)
        if (k.name == it.key()) {
          found = &k;
          // Leaves only the inner loop; the `!found` condition of the outer one then keeps a more
          // general group from replacing the row.
          break;
        }
    if (!found) warn("unknown key \"" + it.key() + "\"");
    else check_value(*found, it.value(), warn);
  }
}

}  // namespace

const std::vector<std::string>& font_names() {
  static const Values names = {"regular", "bold"};
  return names;
}

void check_node(const Node& node, const Json& j, const Warn& warn) {
  std::vector<const std::vector<Key>*> sets;
  for (const Group& g : groups())
    if (g.is_a(node)) sets.push_back(&g.keys);
  check_keys(j, sets, warn);
  // The node's own row only asks for an object, so the sections are checked here. A value that is
  // no object has already been warned about above, hence the guard.
  if (const Json* ov = js::field(j, "theme_overrides"); ov && ov->is_object())
    check_keys(*ov, {&override_keys()}, [&](const std::string& m) { warn("theme_overrides: " + m); });
  if (const Json* spans = js::field(j, "spans"); spans && spans->is_array() && dynamic_cast<const RichTextLabel*>(&node))
    for (const Json& s : *spans) check_span(s, warn);
}

void check_style(const Json& j, const Warn& warn) { check_keys(j, {&style_keys()}, warn); }

void check_span(const Json& j, const Warn& warn) {
  if (!j.is_object()) {
    warn("a span that is not an object");
    return;
  }
  check_keys(j, {&span_keys()}, [&](const std::string& m) { warn("span: " + m); });
}

}  // namespace zt::platform::scene_schema
