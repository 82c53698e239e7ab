#pragma once
// Parsing outside JSON text (a file, a web answer) without trusting its
// shape: text nested deeper than a bound is refused before the parser sees
// it, so parsing, copying or writing it back can never run out of stack.
#include <string>

#include "core/Json.hpp"

namespace zt {

// Deeper than anything the game writes or reads from its service.
inline constexpr int MAX_JSON_DEPTH = 256;

// Whether objects and arrays in `text` nest deeper than `max_depth`.
bool json_too_deep(const std::string& text, int max_depth = MAX_JSON_DEPTH);
// The parsed value; a discarded (null-like) value when the text is not JSON
// or nests too deep. Never throws.
Json parse_json_bounded(const std::string& text, int max_depth = MAX_JSON_DEPTH);

}  // namespace zt
