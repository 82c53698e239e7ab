/*
 * Gathers each unbroken stretch of Thai characters as wide characters, lets libthai find the word
 * boundaries in it, and maps those back to byte offsets in the input.
 */
#include "platform/text/ThaiBreaks.hpp"

#include <thai/thbrk.h>
#include <thai/thwbrk.h>

#include "core/Utf8.hpp"

namespace zt::platform::text {

ThaiBreaker::ThaiBreaker() : brk_(th_brk_new(nullptr)) {}

ThaiBreaker::~ThaiBreaker() {
  if (brk_) th_brk_delete(brk_);
}

std::vector<std::size_t> ThaiBreaker::word_breaks(std::string_view s) {
  std::vector<std::size_t> out;
  if (!brk_) return out;
  std::vector<thwchar_t> wide;     // one stretch of Thai, NUL-terminated
  std::vector<std::size_t> offset; // byte offset of each wide character
  std::vector<int> pos;
  auto flush = [&] {
    // A single character has no boundary inside it.
    if (wide.size() > 1) {
      wide.push_back(0);
      pos.assign(wide.size(), 0);
      int n = th_brk_wc_find_breaks(brk_, wide.data(), pos.data(), pos.size());
      for (int k = 0; k < n; ++k) {
        int p = pos[static_cast<std::size_t>(k)];
        // p counts wide characters, and Thai ones take three bytes in UTF-8, so offset turns it
        // into a byte position. The range check leaves out the stretch's start and end.
        if (p > 0 && static_cast<std::size_t>(p) < offset.size()) out.push_back(offset[static_cast<std::size_t>(p)]);
      }
    }
    wide.clear();
    offset.clear();
  };
  for (std::size_t i = 0; i < s.size();) {
    std::size_t at = i;
    char32_t c = zt::utf8::decode(s, i);
    if (is_thai(c)) {
      wide.push_back(static_cast<thwchar_t>(c));
      offset.push_back(at);
    } else {
      flush();
    }
  }
  flush();
  return out;
}

}  // namespace zt::platform::text
