/*
 * Filters a text through a fixed table, one full pass per glyph, each pass reading the result of
 * the one before.
 */
#include "core/CaptionText.hpp"

#include <utility>

namespace zt {

std::string safe_text(std::string_view s) {
  static const std::pair<std::string_view, std::string_view> swaps[] = {
      {"「", "\""}, {"」", "\""}, {"『", "\""}, {"』", "\""}, {"→", "->"}, {"←", "<-"},
      {"⇒", "=>"},  {"✔", "OK"},  {"✗", "X"},   {"❤", "<3"},  {"⭐", "*"},
  };
  std::string out(s);
  // The replacements are ASCII and the glyphs are not, so no swap creates work for another and the
  // order is free.
  for (const auto& [from, to] : swaps) {
    std::string next;
    next.reserve(out.size());
    std::size_t pos = 0;
    while (true) {
      std::size_t hit = out.find(from, pos);
      if (hit == std::string::npos) break;
      next.append(out, pos, hit - pos);
      next.append(to);
      pos = hit + from.size();
    }
    next.append(out, pos, std::string::npos);
    out = std::move(next);
  }
  return out;
}

}  // namespace zt
