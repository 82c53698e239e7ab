#pragma once
// Scene files: JSON node trees under scenes/ ("scenes/menus/main_menu" is
// scenes/menus/main_menu.json), each bound to the C++ class registered for
// its path. Loading makes the registered class as the root, applies the
// file's root properties to it and builds the file's children under it; the
// class then looks its nodes up by name or path (in ready(), or right after
// loading). A scene "exists" when its file is there and its class is
// registered.
//
// Scene paths are ids: segments of [A-Za-z0-9_] joined by "/"; anything
// else is not found. Picture paths in a file must be relative and stay
// inside the asset folders (no "..").
//
// A node in a file:
//   { "type": "VBoxContainer", "name": "Buttons",
//     "preset": "full_rect" | "center" | ..., "anchors": [l,t,r,b], "offsets": [l,t,r,b],
//     "min_size": [w,h], "size_flags_h": "fill" | "expand" | "expand_fill" | "shrink_center" | "shrink_end",
//     "size_flags_v": ..., "stretch_ratio": 1, "visible": true, "modulate": [r,g,b,a],
//     "mouse_filter": "stop" | "pass" | "ignore", "clip": true, "rank": 0, "tooltip": "...",
//     "pivot": "center" | [x,y], "scale": [x,y], "rotation": 0.0, "process_mode": "always",
//     "font": "regular" | "bold", "font_size": 24,
//     "variation": "ChipButton",   (a theme type variation: its own theme
//                                   items first, then the control's type's)
//     "theme_overrides": { "colors": {item: colour}, "constants": {item: n},
//                          "font_sizes": {item: n}, "styles": {item: style box},
//                          "fonts": {item: "regular" | "bold"} },
//     ...the type's own keys (text, autowrap, align, valign, spans, fit_content,
//        disabled, flat, texture, stretch, expand, color, min, max, value,
//        columns, alignment, margins, layer, secret, axis),
//     "children": [ ... ] }
// Colours are [r,g,b] or [r,g,b,a] as fractions of 1. SceneSchema lists
// every key; an unknown key, a value of the wrong kind or an unknown name
// is warned about with the file and the node path (and the wrong value
// takes the default), and so is a node of an unknown type (it is skipped).
// The warnings are kept (warnings()): the tests fail on any. A name used
// twice in one file is renumbered with a warning, so names stay unique
// within the screen.
//
// Another scene inside this one: { "instance": "scenes/parts/meter_row",
// "name": "LoveRow", ...keys, "children": [...] } builds that file's tree
// (as its registered class when it has one) in this node's place; the keys
// here are applied over the file's and the children go after its own.
// Names inside an instance are its own (two instances may both hold a
// "Bar": reach them by path, "LoveRow/Bar").
//
// Nesting is bounded: a file nested deeper than kMaxJsonDepth, or a tree
// deeper than kMaxDepth nodes (instances included), or a scene that
// instances itself, does not load, with an error that says so.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Json.hpp"
#include "platform/Node.hpp"
#include "platform/Theme.hpp"

namespace zt {
class Log;
}

namespace zt::platform {

struct UiFont;

// Screen classes by scene path.
class SceneRegistry {
public:
  using Factory = std::function<std::unique_ptr<Node>()>;
  static SceneRegistry& global();
  void add(std::string path, Factory make);
  bool registered(std::string_view path) const;
  std::unique_ptr<Node> make(std::string_view path) const;
  void remove(std::string_view path);
  // Every registered path, sorted.
  std::vector<std::string> paths() const;
  template <class T>
  bool add_class(std::string path) {
    add(std::move(path), [] { return std::make_unique<T>(); });
    return true;
  }

private:
  std::map<std::string, Factory, std::less<>> factories_;
};

// Registers a screen class for its scene path in the global registry, from
// the screen's own source file:  ZT_REGISTER_SCENE("scenes/menus/main_menu", MainMenu);
#define ZT_SCENE_CAT2(a, b) a##b
#define ZT_SCENE_CAT(a, b) ZT_SCENE_CAT2(a, b)
#define ZT_REGISTER_SCENE(path, Class)                                          \
  [[maybe_unused]] static const bool ZT_SCENE_CAT(zt_scene_registered_, __LINE__) = \
      ::zt::platform::SceneRegistry::global().add_class<Class>(path)

class SceneLoader {
public:
  // `root` holds the scenes/ folder (default: default_root()).
  explicit SceneLoader(std::filesystem::path root = default_root(), SceneRegistry* registry = nullptr,
                       Log* log = nullptr);

  // The working folder when it holds scenes/, else the source tree.
  static std::filesystem::path default_root();
  // Whether a scene path is a well-formed id path.
  static bool valid_path(std::string_view path);
  // The file a path names (empty when the path is not valid).
  std::filesystem::path file_for(std::string_view path) const;
  bool exists(std::string_view path) const;

  // Builds the scene: nullptr with `error` set when the path is not valid,
  // not registered, its file is missing or unreadable, the file's root
  // type does not fit the registered class, or (for a Screen) a declared
  // node is missing or of the wrong type.
  std::unique_ptr<Node> instantiate(std::string_view path, std::string* error = nullptr) const;

  // Builds a node tree from JSON alone (the root's own type from "type").
  std::unique_ptr<Node> build(const Json& j, std::string* error = nullptr) const;
  // Applies a node's properties and builds its children into `node`.
  void apply(Node& node, const Json& j) const;

  // Node types a file may name ("Control", "Label", ...); more can be added.
  using TypeFactory = std::function<std::unique_ptr<Node>()>;
  static void register_type(std::string type, TypeFactory make, std::function<bool(const Node&)> is_a);
  static bool known_type(std::string_view type);

  static std::shared_ptr<StyleBox> parse_style(const Json& j);

  // Deepest tree of nodes a scene may build, and deepest JSON nesting a
  // scene file may have (the same bound as the save file's).
  static constexpr int kMaxDepth = 100;
  static constexpr int kMaxJsonDepth = 256;

  // Where "font": "regular" | "bold" finds its font (the Fonts service;
  // without it font names are checked but set nothing).
  void set_fonts(std::function<const UiFont*(bool bold)> fonts) { fonts_ = std::move(fonts); }

  // Every warning since the loader was made (or cleared), with its file and
  // node path.
  const std::vector<std::string>& warnings() const { return warnings_; }
  void clear_warnings() { warnings_.clear(); }

private:
  struct Walk;
  std::unique_ptr<Node> load_file(std::string_view path, Walk& w, int depth, std::string* error) const;
  Json read_json(std::string_view path, std::string* error) const;
  std::unique_ptr<Node> make_child(const Json& cj, Walk& w, const std::string& at, int depth) const;
  void apply_props(Node& node, const Json& j, Walk& w, const std::string& at) const;
  bool build_children(Node& node, const Json& j, std::map<std::string, int>& names, Walk& w, const std::string& at,
                      int depth) const;
  void warn(const std::string& msg) const;

  std::filesystem::path root_;
  SceneRegistry* registry_;
  Log* log_;
  std::function<const UiFont*(bool bold)> fonts_;
  mutable std::vector<std::string> warnings_;
};

}  // namespace zt::platform
