#pragma once
// Laying out text: spans cleaned and joined into one string, split into
// paragraphs at "\n", each paragraph itemised into runs by span and face,
// and wrapped greedily at its break offsets.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/FontFaces.hpp"
#include "platform/text/ThaiBreaks.hpp"
#include "platform/text/TextEngine.hpp"

namespace zt::platform::text {

struct SpanAttr {
  uint32_t begin = 0, end = 0;  // bytes of StyledText::text
  bool bold = false;
  bool italic = false;
  Rgba color{};
  bool underline = false;
  uint16_t source = 0;  // index of the TextSpan it came from
};

// The text to lay out: every span's text joined, with tabs made spaces and
// the other control characters (but "\n") removed.
struct StyledText {
  std::string text;
  std::vector<SpanAttr> spans;
};
StyledText styled_plain(std::string_view text, const TextStyle& style);
StyledText styled_rich(const std::vector<TextSpan>& spans, const TextStyle& style);

// One shaped piece of a line: one span, one face.
struct Seg {
  uint32_t begin = 0, end = 0;
  uint16_t span = 0;
  FontFace face = FontFace::LatinRegular;
  int x = 0;  // from the line's start
  int w = 0;
};

struct Line {
  uint32_t begin = 0, end = 0;  // the shown text, spaces at the break left out
  std::vector<Seg> segs;
  int width = 0;
};

struct Layout {
  std::vector<Line> lines;
  int width = 0;        // the widest line
  int line_height = 0;
  int ascent = 0;       // baseline below each line's top
};

struct LineMetrics {
  int line_height = 0;
  int ascent = 0;
};
LineMetrics line_metrics(FontFaces& faces, const TextStyle& style);

Layout lay_out(FontFaces& faces, ThaiBreaker& thai, const StyledText& st, const TextStyle& style, int max_width);

// The widest run between two break offsets, spaces left out.
int widest_word(FontFaces& faces, ThaiBreaker& thai, const StyledText& st, const TextStyle& style);

// Where line `line` of a laid-out block starts (block pixels, outline pad
// included) when aligned.
int line_x(const Layout& layout, const TextStyle& style, std::size_t line, HAlign align);

// The surface of a laid-out block (null when it has no width), at `density`
// output pixels per UI pixel: the same lines shaped at the scaled size on a
// surface `density` times the block's size.
SDL_Surface* draw_layout(FontFaces& faces, const StyledText& st, const Layout& layout, const TextStyle& style,
                         HAlign align, float density = 1.f);

}  // namespace zt::platform::text
