/*
 * Turns text and a style into measured, wrapped lines, then paints those lines onto a surface.
 * styled_plain or styled_rich makes the StyledText; lay_out and widest_word cut it at "\n" and
 * hand each piece to a Paragraph, which picks faces, finds words and measures them. Offsets in
 * runs, segments and lines are bytes of the whole StyledText::text, and a segment's span is an
 * index into its spans, so draw_layout needs the same StyledText that was laid out. A Layout's
 * width leaves the outline out; drawing and aligning add it as padding.
 */
#include "platform/text/TextLayout.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/Utf8.hpp"
#include "platform/text/LineBreaks.hpp"
#include "platform/text/Raster.hpp"

namespace zt::platform::text {

namespace {

// decode moves i past the character it reads, so the bytes from at to i are that character and a
// dropped one needs no extra step. A carriage return counts as a control character: "a\r\nb"
// becomes "a\nb".
void append_clean(std::string& out, std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    std::size_t at = i;
    const char32_t c = zt::utf8::decode(s, i);
    if (c == U'\t') {
      out += ' ';
    } else if (c == U'\n') {
      out += '\n';
    } else if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F)) {
      continue;  // other control characters draw nothing
    } else if (c == 0xFFFD && i - at == 1) {
      zt::utf8::append(out, c);  // a malformed byte shows as the replacement sign
    } else {
      // A real U+FFFD takes three bytes, so it lands here and is copied like other text.
      out.append(s.substr(at, i - at));
    }
  }
}

}  // namespace

StyledText styled_plain(std::string_view text, const TextStyle& style) {
  StyledText st;
  append_clean(st.text, text);
  st.spans.push_back({0, static_cast<uint32_t>(st.text.size()), style.bold, style.italic, style.color});
  return st;
}

StyledText styled_rich(const std::vector<TextSpan>& spans, const TextStyle& style) {
  StyledText st;
  for (std::size_t k = 0; k < spans.size(); ++k) {
    const TextSpan& sp = spans[k];
    const auto begin = static_cast<uint32_t>(st.text.size());
    append_clean(st.text, sp.text);
    const auto end = static_cast<uint32_t>(st.text.size());
    // Dropping spans that add no text keeps the rest non-empty and end to end. Spans "a", "" and
    // "b" give bytes 0-1 with source 0 and bytes 1-2 with source 2.
    if (end == begin) continue;
    st.spans.push_back({begin, end, style.bold || sp.bold, style.italic || sp.italic, sp.color.value_or(style.color),
                        !sp.link.empty(), static_cast<uint16_t>(k)});
  }
  // With no text left, one empty span in the base style stands in, as styled_plain gives for empty
  // text.
  if (st.spans.empty()) st.spans.push_back({0, 0, style.bold, style.italic, style.color});
  return st;
}

LineMetrics line_metrics(FontFaces& faces, const TextStyle& style) {
  const FaceChain chain = faces.chain(style.bold, style.italic, style.mono);
  LineMetrics m;
  int below = 0;
  // The Latin (or mono) face and the Thai face set the line; symbols and
  // emoji fit inside it.
  for (int i = 0; i < chain.count; ++i) {
    const FontFace f = chain.faces[static_cast<std::size_t>(i)];
    const bool sets_line = f != FontFace::Symbols && f != FontFace::SymbolsBold && f != FontFace::Symbols2 &&
                           f != FontFace::Emoji;
    if (!sets_line) continue;
    const FontFaces::Metrics fm = faces.metrics(f, style.size);
    // Ascent and depth take their maximum separately, since they may come from different faces.
    // Ascent 15 of height 20 and ascent 13 of height 22 give 15 + 9 = 24, taller than either face.
    m.ascent = std::max(m.ascent, fm.ascent);
    below = std::max(below, fm.height - fm.ascent);
  }
  // No face gave a measure, so the size stands in and lines keep some height: size 24 gives ascent
  // 24 and line height 32.
  if (m.ascent == 0 && below == 0) {
    m.ascent = std::max(1, style.size);
    below = std::max(1, style.size / 3);
  }
  m.line_height = m.ascent + below;
  return m;
}

namespace {

struct Run {
  uint32_t begin, end;
  uint16_t span;
  FontFace face;
};

bool chain_has(const FaceChain& c, FontFace f) {
  for (int i = 0; i < c.count; ++i)
    if (c.faces[static_cast<std::size_t>(i)] == f) return true;
  return false;
}

// The face that draws one grapheme cluster.
FontFace pick_face(FontFaces& faces, const FaceChain& chain, std::string_view cluster, const Run* prev) {
  // Characters past the sixteenth are still read for variation selectors, but their coverage is
  // not checked.
  char32_t visible[16];
  int n = 0;
  bool emoji_style = false, text_style = false;
  for (std::size_t i = 0; i < cluster.size();) {
    const char32_t c = zt::utf8::decode(cluster, i);
    // U+FE0F asks for the emoji look of the character before it, U+FE0E for the text look.
    if (c == 0xFE0F) emoji_style = true;
    if (c == 0xFE0E) text_style = true;
    if (is_invisible(c)) continue;
    if (n < 16) visible[n++] = c;
  }
  const FontFace first = chain.faces[0];
  // A cluster with nothing to draw stays with its neighbour's face, so it does not split the run.
  if (n == 0) return prev ? prev->face : first;
  auto holds_all = [&](FontFace f) {
    const uint32_t bit = 1u << FontFaces::index(f);
    for (int k = 0; k < n; ++k)
      if (!(faces.coverage(visible[k]) & bit)) return false;
    return true;
  };
  // Spaces inside Thai stay in the Thai run, so a Thai phrase with spaces
  // is shaped as one run. (Elsewhere they take the Latin face: the emoji
  // face's space is far too wide.)
  const bool thai_run = prev && (prev->face == FontFace::ThaiRegular || prev->face == FontFace::ThaiBold);
  if (thai_run && (is_break_space(visible[0]) || visible[0] == 0xA0) && n == 1 && holds_all(prev->face))
    return prev->face;
  if (emoji_style && !text_style && chain_has(chain, FontFace::Emoji) && holds_all(FontFace::Emoji))
    return FontFace::Emoji;
  // Chain order is the preference: the first face holding the whole cluster wins, so a mark is
  // drawn by the same face as its base.
  for (int i = 0; i < chain.count; ++i) {
    const FontFace f = chain.faces[static_cast<std::size_t>(i)];
    if (text_style && f == FontFace::Emoji) continue;
    if (holds_all(f)) return f;
  }
  // No face holds the whole cluster, so settle for one that has at least its first visible
  // character.
  const uint32_t base = faces.coverage(visible[0]);
  for (int i = 0; i < chain.count; ++i) {
    const FontFace f = chain.faces[static_cast<std::size_t>(i)];
    if (base & (1u << FontFaces::index(f))) return f;
  }
  return first;  // nothing holds it: the missing-glyph box of the main face
}

// One paragraph, the bytes from begin_ to end_ without the "\n". It keeps references to the faces
// and the StyledText, so both must outlive it. Faces are chosen once in the constructor; measuring
// and wrapping then work on the finished runs_.
class Paragraph {
public:
  Paragraph(FontFaces& faces, ThaiBreaker& thai, const StyledText& st, const std::vector<FaceChain>& chains,
            const TextStyle& style, uint32_t begin, uint32_t end)
      : faces_(faces), st_(st), size_(style.size), begin_(begin), end_(end) {
    const std::string_view para = std::string_view(st.text).substr(begin, end - begin);
    bounds_ = zt::utf8::cluster_bounds(para);
    for (auto& b : bounds_) b += begin;
    itemise(chains);
    // The break finder works on offsets within the paragraph, while the members hold offsets into
    // the whole text, hence the shift down here and back up below.
    std::vector<std::size_t> local = bounds_;
    for (auto& b : local) b -= begin;
    breaks_ = line_break_offsets(para, local, thai);
    for (auto& b : breaks_) b += begin;
  }

  // Words: from one break offset to the next, spaces at the end included.
  struct Word {
    uint32_t begin, ink_end, end;
    int ink, trail;
  };

  // Measures ink and trailing spaces apart, so a line can drop the spaces at its end. "ab cd" with
  // a break at 3 gives a word with begin 0, ink_end 2, end 3 and one with begin 3, ink_end 5, end
  // 5. A word of spaces alone has ink_end equal to begin.
  std::vector<Word> words() {
    std::vector<Word> words;
    std::vector<uint32_t> starts;
    starts.push_back(begin_);
    for (std::size_t b : breaks_) starts.push_back(static_cast<uint32_t>(b));
    starts.push_back(end_);
    for (std::size_t k = 0; k + 1 < starts.size(); ++k) {
      Word w{starts[k], starts[k], starts[k + 1], 0, 0};
      // The word's ink ends after its last cluster that is not a space.
      for (auto it = std::lower_bound(bounds_.begin(), bounds_.end(), w.begin); it != bounds_.end() && *it < w.end;
           ++it) {
        // decode advances its index, so it gets a copy and the cluster bound stays unchanged.
        std::size_t i = *it;
        if (!is_break_space(zt::utf8::decode(st_.text, i)))
          w.ink_end = static_cast<uint32_t>(*std::next(it));
      }
      w.ink = width(w.begin, w.ink_end);
      w.trail = width(w.ink_end, w.end);
      words.push_back(w);
    }
    return words;
  }

  int widest_word() {
    int w = 0;
    for (const Word& word : words()) w = std::max(w, word.ink);
    return w;
  }

  // Greedy filling: cur holds the words of the open line and cur_full their width with trailing
  // spaces. A word that does not fit closes the line and is looked at again with cur empty, which
  // is why that path continues without advancing i.
  void wrap(int avail, std::vector<Line>& out) {
    const std::vector<Word> words = this->words();
    if (words.empty()) {
      out.push_back(make_line(begin_, begin_));
      return;
    }
    std::vector<std::size_t> cur;  // word indices of the line being filled
    uint32_t cur_begin = 0;        // may lie inside the first word after a cut
    int cur_full = 0;
    std::size_t i = 0;
    while (i < words.size()) {
      const Word& w = words[i];
      // Only the new word's ink has to fit; its trailing spaces may hang over the edge. With avail
      // 100, a word of ink 40 and trail 5 takes a next word of ink 55, since 45 + 55 = 100.
      if (!cur.empty() && cur_full + w.ink <= avail) {
        cur.push_back(i);
        cur_full += w.ink + w.trail;
        ++i;
        continue;
      }
      if (!cur.empty()) {
        // Shaped whole the line may come out a pixel wider than its words
        // measured apart: then its last word moves down.
        Line line = make_line(cur_begin, words[cur.back()].ink_end);
        if (line.width > avail && cur.size() > 1) {
          // Going back to the moved word makes it start the next line. At least one word stays
          // behind, so the loop still moves forward.
          i = cur.back();
          cur.pop_back();
          line = make_line(cur_begin, words[cur.back()].ink_end);
        }
        out.push_back(std::move(line));
        cur.clear();
        continue;
      }
      // A new line starts with this word; one wider than the whole line is
      // cut between clusters.
      uint32_t start = w.begin;
      int ink = w.ink;
      // With avail 50, a word of twelve 10-pixel clusters gives two full lines and leaves 20
      // pixels open for the words after it. fit takes at least one cluster, so start advances on
      // each pass; a last cluster wider than the line ends the loop and sticks out.
      while (ink > avail) {
        const uint32_t cut = fit(start, w.ink_end, avail);
        if (cut >= w.ink_end) break;
        out.push_back(make_line(start, cut));
        start = cut;
        ink = width(start, w.ink_end);
      }
      cur.push_back(i);
      cur_begin = start;
      cur_full = ink + w.trail;
      ++i;
    }
    if (!cur.empty()) {
      Line line = make_line(cur_begin, words[cur.back()].ink_end);
      // The same check as in the loop, for the line still open at the end. No words are left to
      // fill up with, so the moved word gets a line to itself; it fits, as its ink was within
      // avail when it was added.
      if (line.width > avail && cur.size() > 1) {
        // Rare: re-wrap the tail on its own line.
        const std::size_t last = cur.back();
        cur.pop_back();
        out.push_back(make_line(cur_begin, words[cur.back()].ink_end));
        out.push_back(make_line(words[last].begin, words[last].ink_end));
      } else {
        out.push_back(std::move(line));
      }
    }
  }

private:
  // Walks clusters and spans forward together, so span never has to go back. Runs come out in text
  // order, which each_piece relies on to stop early.
  void itemise(const std::vector<FaceChain>& chains) {
    std::size_t span = 0;
    for (std::size_t k = 0; k + 1 < bounds_.size(); ++k) {
      const auto a = static_cast<uint32_t>(bounds_[k]), b = static_cast<uint32_t>(bounds_[k + 1]);
      // A cluster belongs to the span of its first character (marks keep
      // the look of their base).
      while (span + 1 < st_.spans.size() && st_.spans[span].end <= a) ++span;
      const FaceChain& chain = chains[span];
      if (chain.count == 0) continue;
      // A run counts as the neighbour only when it ends exactly where this cluster starts; a
      // skipped cluster leaves a gap.
      const Run* prev = (!runs_.empty() && runs_.back().end == a) ? &runs_.back() : nullptr;
      const FontFace f = pick_face(faces_, chain, std::string_view(st_.text).substr(a, b - a), prev);
      // A new span starts a new run even in the same face, since a run carries one span's colour
      // and underline.
      if (prev && prev->face == f && prev->span == span) {
        runs_.back().end = b;
      } else {
        runs_.push_back({a, b, static_cast<uint16_t>(span), f});
      }
    }
  }

  template <class F>
  void each_piece(uint32_t a, uint32_t b, F&& f) const {
    // Clips each run to the range from a to b, so a cut inside a run yields only the part asked
    // for.
    for (const Run& r : runs_) {
      if (r.end <= a) continue;
      if (r.begin >= b) break;
      f(r, std::max(a, r.begin), std::min(b, r.end));
    }
  }

  // Each piece is measured as its own string, so widths of neighbouring ranges need not add up to
  // the width of both together. wrap therefore checks the finished line again.
  int width(uint32_t a, uint32_t b) {
    int w = 0;
    each_piece(a, b, [&](const Run& r, uint32_t x, uint32_t y) {
      w += faces_.width(r.face, size_, st_.text.substr(x, y - x));
    });
    return w;
  }

  Line make_line(uint32_t a, uint32_t b) {
    Line line;
    line.begin = a;
    line.end = b;
    each_piece(a, b, [&](const Run& r, uint32_t x, uint32_t y) {
      // line.width is still the sum of the earlier pieces here, which makes it this piece's x.
      Seg s{x, y, r.span, r.face, line.width, faces_.width(r.face, size_, st_.text.substr(x, y - x))};
      line.width += s.w;
      line.segs.push_back(s);
    });
    return line;
  }

  // The end of the longest run of whole clusters from `a` that fits, at
  // least one cluster.
  uint32_t fit(uint32_t a, uint32_t b, int avail) {
    // upper_bound skips a itself, so the smallest answer is one whole cluster, even when that is
    // too wide.
    auto lo = std::upper_bound(bounds_.begin(), bounds_.end(), static_cast<std::size_t>(a));
    auto hi = std::lower_bound(bounds_.begin(), bounds_.end(), static_cast<std::size_t>(b));
    if (lo == bounds_.end() || lo > hi) return b;
    // Widest prefix ending at a cluster bound in [lo, hi] that fits.
    auto best = lo;
    auto l = lo, h = hi;
    // Binary search, taking width to grow with the prefix. With bounds 0, 3, 6, 9 and a at 0, it
    // tries 6 first; if that fits and 9 does not, best stays 6.
    while (l <= h) {
      auto mid = l + (h - l) / 2;
      if (width(a, static_cast<uint32_t>(*mid)) <= avail) {
        best = mid;
        l = mid + 1;
      } else {
        // Stops before h would step in front of lo.
        if (mid == lo) break;
        h = mid - 1;
      }
    }
    return static_cast<uint32_t>(*best);
  }

  FontFaces& faces_;
  const StyledText& st_;
  int size_;
  uint32_t begin_, end_;
  std::vector<std::size_t> bounds_;
  std::vector<std::size_t> breaks_;
  std::vector<Run> runs_;
};

}  // namespace

Layout lay_out(FontFaces& faces, ThaiBreaker& thai, const StyledText& st, const TextStyle& style, int max_width) {
  Layout layout;
  const LineMetrics m = line_metrics(faces, style);
  layout.line_height = m.line_height;
  layout.ascent = m.ascent;
  std::vector<FaceChain> chains;
  for (const SpanAttr& sp : st.spans) chains.push_back(faces.chain(sp.bold, sp.italic, style.mono));
  // The outline takes room on both sides: max_width 200 with outline 3 leaves 194 for text. Zero
  // or less means no limit, so only "\n" ends a line.
  const int avail = max_width > 0 ? std::max(1, max_width - 2 * std::max(0, style.outline)) : INT_MAX;
  uint32_t start = 0;
  const auto size = static_cast<uint32_t>(st.text.size());
  // Runs at least once, so empty text still gives one line, and "a\n" gives two, the second empty.
  while (true) {
    uint32_t end = start;
    while (end < size && st.text[end] != '\n') ++end;
    Paragraph(faces, thai, st, chains, style, start, end).wrap(avail, layout.lines);
    if (end >= size) break;
    start = end + 1;
  }
  for (const Line& l : layout.lines) layout.width = std::max(layout.width, l.width);
  return layout;
}

int widest_word(FontFaces& faces, ThaiBreaker& thai, const StyledText& st, const TextStyle& style) {
  std::vector<FaceChain> chains;
  for (const SpanAttr& sp : st.spans) chains.push_back(faces.chain(sp.bold, sp.italic, style.mono));
  int widest = 0;
  uint32_t start = 0;
  const auto size = static_cast<uint32_t>(st.text.size());
  while (true) {
    uint32_t end = start;
    while (end < size && st.text[end] != '\n') ++end;
    widest = std::max(widest, Paragraph(faces, thai, st, chains, style, start, end).widest_word());
    if (end >= size) break;
    start = end + 1;
  }
  // The outline is added back, so this value as lay_out's max_width leaves just enough room for
  // the widest word uncut.
  return widest + 2 * std::max(0, style.outline);
}

// Block width 101, line width 50 and outline 2 give 2 + 51 / 2 = 27 when centred. A line index out
// of range gives the left pad.
int line_x(const Layout& layout, const TextStyle& style, std::size_t line, HAlign align) {
  const int pad = std::max(0, style.outline);
  if (line >= layout.lines.size()) return pad;
  const int w = layout.lines[line].width;
  if (align == HAlign::Center) return pad + (layout.width - w) / 2;
  if (align == HAlign::Right) return pad + layout.width - w;
  return pad;
}

// The caller owns the returned surface. Runs are rendered and placed first and painted afterwards,
// because outlines and fills go down in separate passes.
SDL_Surface* draw_layout(FontFaces& faces, const StyledText& st, const Layout& layout, const TextStyle& style,
                         HAlign align, float density) {
  if (layout.width <= 0) return nullptr;
  const bool scaled = density > 0 && density != 1.f;
  const float d = scaled ? density : 1.f;
  auto px = [&](float v) { return scaled ? static_cast<int>(std::lround(v * d)) : static_cast<int>(v); };
  // At another density the same lines are shaped again at the scaled size;
  // each line keeps its place in the block.
  TextStyle ds = style;
  ds.size = std::max(1, px(static_cast<float>(style.size)));
  // Scaling down never loses an outline: 1 pixel at density 0.25 rounds to 0 and is raised to 1.
  ds.outline = style.outline > 0 ? std::max(1, px(static_cast<float>(style.outline))) : 0;
  const int pad = std::max(0, style.outline);
  const int dpad = std::max(0, ds.outline);
  const int lines = static_cast<int>(layout.lines.size());
  const int out_w = px(static_cast<float>(layout.width + 2 * pad));
  SDL_Surface* out = new_argb(out_w, px(static_cast<float>(lines * layout.line_height + 2 * pad)));
  if (!out) return nullptr;
  struct Placed {
    RunImage img;
    int x, y, w;
    uint8_t opacity;
    uint16_t span;
  };
  std::vector<Placed> placed;
  const SDL_Color ocolor{style.outline_color.r, style.outline_color.g, style.outline_color.b, 255};
  const int ascent = px(static_cast<float>(layout.ascent));
  for (int i = 0; i < lines; ++i) {
    const Line& line = layout.lines[static_cast<std::size_t>(i)];
    std::vector<int> xs, ws;
    int line_w = 0;
    for (const Seg& s : line.segs) {
      // Glyph widths need not grow exactly with the size, so a scaled line is measured again and
      // its pieces are placed end to end by the new widths.
      const int w = scaled ? faces.width(s.face, ds.size, st.text.substr(s.begin, s.end - s.begin)) : s.w;
      xs.push_back(scaled ? line_w : s.x);
      ws.push_back(w);
      line_w += w;
    }
    if (!scaled) line_w = line.width;
    const int room = out_w - 2 * dpad;
    int off = 0;
    if (align == HAlign::Center) off = (room - line_w) / 2;
    else if (align == HAlign::Right) off = room - line_w;
    // Scales the line's offset as a whole, so rounding does not add up: line height 25 at density
    // 1.5 puts lines at 0, 38 and 75, not 76.
    const int top = dpad + px(static_cast<float>(i * layout.line_height));
    for (std::size_t k = 0; k < line.segs.size(); ++k) {
      const Seg& s = line.segs[k];
      const Rgba c = st.spans[s.span].color;
      RunImage img = faces.render(s.face, ds.size, dpad, st.text.substr(s.begin, s.end - s.begin),
                                  SDL_Color{c.r, c.g, c.b, 255}, ocolor);
      if (!img.fill) continue;
      // Subtracting each image's own baseline sets pieces in different faces on one common
      // baseline. Colours were rendered opaque; the span's alpha is applied when blending.
      placed.push_back({img, dpad + off + xs[k], top + ascent - img.baseline, ws[k], c.a, s.span});
      placed.back().img.baseline = top + ascent;  // kept for the underline
    }
  }
  // Every outline first, then every fill, so no outline covers a letter.
  if (dpad > 0)
    for (const Placed& p : placed)
      if (p.img.outline) blend_over(p.img.outline, out, p.x - dpad, p.y - dpad, style.outline_color.a);
  // A fourteenth of the scaled size, at least one pixel: size 28 gives 2, size 20 gives 1.
  const int thick = std::max(1, px(static_cast<float>(style.size) / 14.f));
  for (Placed& p : placed) {
    blend_over(p.img.fill, out, p.x, p.y, p.opacity);
    const SpanAttr& sp = st.spans[p.span];
    if (sp.underline && p.w > 0) {
      // A link: a line under the run, a little below the baseline.
      SDL_Rect bar{p.x, p.img.baseline + std::max(1, thick), p.w, thick};
      SDL_Surface* ink = new_argb(bar.w, bar.h);
      if (ink) {
        SDL_FillRect(ink, nullptr, SDL_MapRGBA(ink->format, sp.color.r, sp.color.g, sp.color.b, 255));
        blend_over(ink, out, bar.x, bar.y, p.opacity);
        SDL_FreeSurface(ink);
      }
    }
    p.img.release();
  }
  return out;
}

}  // namespace zt::platform::text
