#pragma once
// Where a line of text may break: after spaces, after U+200B, and at Thai
// word boundaries, never inside a grapheme cluster.
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/text/ThaiBreaks.hpp"

namespace zt::platform::text {

// A space that a line may break at (the no-break spaces are not).
bool is_break_space(char32_t c);
// Characters that draw nothing and never pick a face: joiners, variation
// selectors, U+200B, direction marks, the soft hyphen, tag characters.
bool is_invisible(char32_t c);

// Byte offsets inside `para` (one paragraph, no "\n") where a new line may
// begin. Every offset is a cluster start of `bounds` (from
// zt::utf8::cluster_bounds), never 0 and never the end. Sorted.
std::vector<std::size_t> line_break_offsets(std::string_view para, const std::vector<std::size_t>& bounds,
                                            ThaiBreaker& thai);

}  // namespace zt::platform::text
