#pragma once
// What a scene file may say: every key each node type takes, with the kind
// of value it wants (and, for names, the values it knows). The scene loader
// checks each node against it and warns about an unknown key, a value of
// the wrong kind and an unknown name, so a typo in a file shows when it
// loads. A new property parsed by the loader gets its row here.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Json.hpp"

namespace zt::platform {

class Node;

namespace scene_schema {

enum class Kind {
  String,
  Number,
  Bool,
  Array,
  Object,
  Color,        // [r,g,b] or [r,g,b,a]
  Vec2,         // [x,y]
  Four,         // a number, or [l,t,r,b]
  StringOrVec2, // "center" or [x,y]
  ObjectOfColors,
  ObjectOfNumbers,
  ObjectOfStyles,
  ObjectOfFonts,
};

// Warns through `warn` about every key of `j` that a node like `node` does
// not take, and every value of the wrong kind or with an unknown name.
void check_node(const Node& node, const Json& j, const std::function<void(const std::string&)>& warn);
// The same for a style box ("styles" items), a rich-text span and a
// theme_overrides object.
void check_style(const Json& j, const std::function<void(const std::string&)>& warn);
void check_span(const Json& j, const std::function<void(const std::string&)>& warn);

// Font names a file may give ("regular", "bold").
const std::vector<std::string>& font_names();

}  // namespace scene_schema
}  // namespace zt::platform
