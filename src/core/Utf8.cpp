/*
 * Works on UTF-8 text by code point and by cluster, a base character with the marks that belong to
 * it. Reading goes through decode(), which moves a byte index forward, and rebuilt text goes
 * through append(). Because decode() advances even on bad bytes, the loops here end on malformed
 * input, and functions that rebuild text turn each such byte into U+FFFD.
 */
#include "core/Utf8.hpp"

namespace zt::utf8 {

// Needs i < s.size(). On success i moves past the whole sequence; on failure it moves one byte, so
// a good character after a bad byte is still found.
char32_t decode(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  // Gives the six payload bits of the byte k places on, or -1 when the text ends or that byte is
  // no continuation.
  auto cont = [&](std::size_t k) -> int {
    if (i + k >= s.size()) return -1;
    auto b = static_cast<unsigned char>(s[i + k]);
    return (b & 0xC0) == 0x80 ? (b & 0x3F) : -1;
  };
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int need = 0;
  char32_t cp = 0;
  char32_t min = 0;
  // The lead byte sets the length, and min is the smallest value that needs it. E0 B8 81 has need
  // 2 and builds up 0, 0x38, 0xE01.
  if ((b0 & 0xE0) == 0xC0) { need = 1; cp = b0 & 0x1F; min = 0x80; }
  else if ((b0 & 0xF0) == 0xE0) { need = 2; cp = b0 & 0x0F; min = 0x800; }
  else if ((b0 & 0xF8) == 0xF0) { need = 3; cp = b0 & 0x07; min = 0x10000; }
  else { ++i; return 0xFFFD; }
  for (int k = 1; k <= need; ++k) {
    int c = cont(k);
    if (c < 0) { ++i; return 0xFFFD; }
    cp = (cp << 6) | static_cast<char32_t>(c);
  }
  // Refuses overlong forms (C0 80 would give 0, below min 0x80), surrogates and values past the
  // Unicode range.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) { ++i; return 0xFFFD; }
  i += need + 1;
  return cp;
}

// The reverse of decode(): 0xE01 is split into 4, 6 and 6 bits and written as E0 B8 81.
void append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string encode(char32_t cp) {
  std::string s;
  append(s, cp);
  return s;
}

std::vector<char32_t> codepoints(std::string_view s) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < s.size();) out.push_back(decode(s, i));
  return out;
}

std::string from_codepoints(const std::vector<char32_t>& cps) {
  std::string s;
  for (char32_t c : cps) append(s, c);
  return s;
}

// Counts code points, not clusters: a consonant with a tone mark counts as 2, and a malformed byte
// as 1.
std::size_t length(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); ++n) decode(s, i);
  return n;
}

bool is_cluster_extender(char32_t c) {
  // Thai above/below vowels, tone marks and SARA AM (a spacing mark that
  // still belongs to its consonant).
  if (c == 0x0E31 || (c >= 0x0E33 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E)) return true;
  // Lao marks, the same shape of rule.
  if (c == 0x0EB1 || (c >= 0x0EB3 && c <= 0x0EBC) || (c >= 0x0EC8 && c <= 0x0ECD)) return true;
  // General combining marks.
  if ((c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
      (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F))
    return true;
  // Variation selectors, zero-width joiner, emoji skin tones, tag characters,
  // the keycap mark.
  if ((c >= 0xFE00 && c <= 0xFE0F) || c == 0x200D || (c >= 0x1F3FB && c <= 0x1F3FF) ||
      (c >= 0xE0020 && c <= 0xE007F) || c == 0x20E3 || (c >= 0xE0100 && c <= 0xE01EF))
    return true;
  return false;
}

namespace {
bool is_regional_indicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }
}  // namespace

// Gives the byte index just after the cluster starting at i, which must be the start of a code
// point.
std::size_t cluster_end(std::string_view s, std::size_t i) {
  if (i >= s.size()) return s.size();
  char32_t first = decode(s, i);
  // A pair of regional indicators is one flag.
  if (is_regional_indicator(first) && i < s.size()) {
    // Reads ahead on a copy, so an indicator without a partner leaves i in place. Three in a row
    // make one flag and then a new cluster.
    std::size_t j = i;
    if (is_regional_indicator(decode(s, j))) i = j;
  }
  // CR LF stays together.
  if (first == U'\r' && i < s.size() && s[i] == '\n') return i + 1;
  while (i < s.size()) {
    // Only an extender moves i; the character that ends the loop stays unread for the next
    // cluster.
    std::size_t j = i;
    char32_t c = decode(s, j);
    if (!is_cluster_extender(c)) break;
    i = j;
    // After a joiner the next code point is part of the same emoji.
    if (c == 0x200D && i < s.size()) decode(s, i);
  }
  return i;
}

// Gives the start of each cluster plus the text's end, so neighbouring entries enclose one
// cluster. An empty text gives just {0}.
std::vector<std::size_t> cluster_bounds(std::string_view s) {
  std::vector<std::size_t> out;
  std::size_t i = 0;
  while (i < s.size()) {
    out.push_back(i);
    i = cluster_end(s, i);
  }
  out.push_back(s.size());
  return out;
}

// Here n counts code points, and the result can hold more of them: cutting a consonant, a tone
// mark and a vowel to 1 keeps the consonant with its mark.
std::string cut(std::string_view s, std::size_t n) {
  std::size_t i = 0;
  for (std::size_t k = 0; k < n && i < s.size(); ++k) decode(s, i);
  // Extend over what still belongs to the last cluster.
  while (i < s.size()) {
    std::size_t j = i;
    char32_t c = decode(s, j);
    if (!is_cluster_extender(c)) break;
    i = j;
    if (c == 0x200D && i < s.size()) decode(s, i);
  }
  return std::string(s.substr(0, i));
}

// Wider than whitespace: control characters, the zero-width space and the byte order mark count
// too.
bool is_space(char32_t c) {
  return c <= 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200B) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000 || c == 0xFEFF;
}

std::string trim(std::string_view s) {
  std::size_t start = 0;
  while (start < s.size()) {
    std::size_t j = start;
    if (!is_space(decode(s, j))) break;
    start = j;
  }
  // Decoding only runs forward, so the end is found by remembering where the last non-space
  // stopped. Inner spaces stay, and a text of spaces alone leaves end equal to start and gives "".
  std::size_t end = start;
  for (std::size_t i = start; i < s.size();) {
    char32_t c = decode(s, i);
    if (!is_space(c)) end = i;
  }
  return std::string(s.substr(start, end - start));
}

namespace {
char32_t upper_cp(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  // 0xF7 is the division sign; subtracting 32 would turn it into the multiplication sign.
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
  if (c == 0xFF) return 0x178;
  if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
    // Latin Extended-A alternates upper/lower in pairs, with two runs offset by one.
    bool odd_lower = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    // Usually the odd code is the lower case, as 0x101 to 0x100; in the two offset runs it is the
    // even one, as 0x13A to 0x139. The codes excluded above do not fit this pairing.
    if (odd_lower ? (c % 2 == 0) : (c % 2 == 1)) return c - 1;
  }
  return c;
}
char32_t lower_cp(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
  // Handled before the pair rule, which would turn the even 0x178 into 0x179, an unrelated letter.
  if (c == 0x178) return 0xFF;
  if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
    bool odd_lower = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (odd_lower ? (c % 2 == 1) : (c % 2 == 0)) return c + 1;
  }
  return c;
}
template <class F>
std::string map_cps(std::string_view s, F f) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) append(out, f(decode(s, i)));
  return out;
}
}  // namespace

std::string to_upper(std::string_view s) { return map_cps(s, upper_cp); }
std::string to_lower(std::string_view s) { return map_cps(s, lower_cp); }

// Lowers everything after the first code point, so "éCOLE" becomes "École" and later words lose
// their capitals.
std::string capitalize(std::string_view s) {
  std::string out;
  bool first = true;
  for (std::size_t i = 0; i < s.size();) {
    char32_t c = decode(s, i);
    append(out, first ? upper_cp(c) : lower_cp(c));
    first = false;
  }
  return out;
}

std::string plain(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    char32_t c = decode(s, i);
    // Line breaks and tabs are dropped without a space in their place, so "a\nb" becomes "ab".
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029) continue;
    append(out, c);
  }
  return out;
}

bool valid(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    std::size_t before = i;
    char32_t c = decode(s, i);
    // U+FFFD may be real text. The genuine character takes three bytes, while a decoding failure
    // moves on by one, which tells them apart.
    if (c == 0xFFFD && !(i - before == 3 && s.substr(before, 3) == "\xEF\xBF\xBD")) return false;
  }
  return true;
}

}  // namespace zt::utf8
