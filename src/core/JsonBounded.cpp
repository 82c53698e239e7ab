/*
 * Counts bracket depth over the raw text in a loop, without recursion, and parses only what stays
 * within the bound.
 */
#include "core/JsonBounded.hpp"

namespace zt {

bool json_too_deep(const std::string& text, int max_depth) {
  int depth = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      // The character after a backslash is skipped, so an escaped quote does not end the string.
      if (c == '\\') ++i;
      else if (c == '"') in_string = false;
    } else if (c == '"') {
      in_string = true;
    } else if (c == '{' || c == '[') {
      if (++depth > max_depth) return true;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return false;
}

Json parse_json_bounded(const std::string& text, int max_depth) {
  if (json_too_deep(text, max_depth)) return Json(nullptr);
  return Json::parse(text, nullptr, false);
}

}  // namespace zt
