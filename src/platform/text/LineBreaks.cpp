/*
 * Finds the wrap points of a paragraph by walking its cluster starts and testing each against the
 * spaces beside it and the word breaks from ThaiBreaker.
 */
#include "platform/text/LineBreaks.hpp"

#include <algorithm>

#include "core/Utf8.hpp"

namespace zt::platform::text {

bool is_break_space(char32_t c) {
  // U+2007 lies inside the 2000..200A range but is a no-break space, so it is taken out.
  return c == U' ' || c == U'\t' || c == 0x1680 || (c >= 0x2000 && c <= 0x200A && c != 0x2007) || c == 0x205F ||
         c == 0x3000;
}

bool is_invisible(char32_t c) {
  return c == 0x00AD || c == 0x034F || (c >= 0x180B && c <= 0x180F) || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || (c >= 0xFE00 && c <= 0xFE0F) ||
         c == 0xFEFF || (c >= 0xE0000 && c <= 0xE0FFF);
}

std::vector<std::size_t> line_break_offsets(std::string_view para, const std::vector<std::size_t>& bounds,
                                            ThaiBreaker& thai) {
  std::vector<std::size_t> out;
  // Fewer than three bounds means at most one cluster, which has no inner boundary.
  if (bounds.size() < 3) return out;
  const std::vector<std::size_t> words = thai.word_breaks(para);
  auto first_cp = [&](std::size_t at) {
    std::size_t i = at;
    return zt::utf8::decode(para, i);
  };
  char32_t prev = first_cp(bounds[0]);
  for (std::size_t k = 1; k + 1 < bounds.size(); ++k) {
    const std::size_t at = bounds[k];
    const char32_t cur = first_cp(at);
    bool ok = false;
    // A space never starts a line, so a run of spaces breaks only after its last: "ab  cd" gives
    // 4, not 3.
    if (!is_break_space(cur)) {
      if (is_break_space(prev) || prev == 0x200B) ok = true;
      else if (std::binary_search(words.begin(), words.end(), at)) ok = true;
    }
    if (ok) out.push_back(at);
    prev = cur;
  }
  return out;
}

}  // namespace zt::platform::text
