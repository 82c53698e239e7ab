#pragma once
// UTF-8 helpers. "Characters" are code points; a cut never splits a grapheme
// cluster (a Thai consonant keeps its vowel and tone marks, an emoji keeps its
// modifiers and joined parts).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zt::utf8 {

// Decodes the code point at byte `i` and moves `i` past it. Malformed bytes
// decode as U+FFFD one byte at a time.
char32_t decode(std::string_view s, std::size_t& i);
void append(std::string& out, char32_t cp);
std::string encode(char32_t cp);
std::vector<char32_t> codepoints(std::string_view s);
std::string from_codepoints(const std::vector<char32_t>& cps);

// Number of code points.
std::size_t length(std::string_view s);

// True for code points that attach to the one before them in a cluster.
bool is_cluster_extender(char32_t cp);
// Byte offset where the grapheme cluster starting at byte `i` ends.
std::size_t cluster_end(std::string_view s, std::size_t i);
// Byte offsets of every cluster start, plus s.size() at the end.
std::vector<std::size_t> cluster_bounds(std::string_view s);

// The first `n` code points, extended to the end of the cluster the n-th one
// belongs to.
std::string cut(std::string_view s, std::size_t n);

// Strips whitespace and control characters from both ends (ASCII space and
// below, NBSP, zero-width space and the Unicode spaces).
std::string trim(std::string_view s);
bool is_space(char32_t cp);

// Latin case mapping (ASCII and Latin-1); every other script is unchanged.
std::string to_upper(std::string_view s);
std::string to_lower(std::string_view s);
// First letter upper, rest lower (Latin).
std::string capitalize(std::string_view s);

// Text from outside (a display name, an id read from a file) made safe to
// show as plain text: control characters and line breaks removed, malformed
// bytes replaced.
std::string plain(std::string_view s);

// Whether the text is well-formed UTF-8.
bool valid(std::string_view s);

}  // namespace zt::utf8
