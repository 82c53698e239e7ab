// Wrapping, measuring, alignment and caching of the text engine on the
// game's own fonts.
#include <gtest/gtest.h>

#include <thai/thbrk.h>
#include <thai/thwbrk.h>

#include <algorithm>
#include <set>

#include "core/Utf8.hpp"
#include "core/Rng.hpp"
#include "platform/text/TextEngine.hpp"
#include "support/TestServices.hpp"
#include "text/TextTestSupport.hpp"

namespace zt::platform {
namespace {

// libthai's own word boundaries (byte offsets) of a text with Thai in it,
// asked straight from the library.
std::set<std::size_t> libthai_breaks(const std::string& text) {
  std::vector<thwchar_t> wide;
  std::vector<std::size_t> at;
  for (std::size_t i = 0; i < text.size();) {
    at.push_back(i);
    wide.push_back(static_cast<thwchar_t>(zt::utf8::decode(text, i)));
  }
  wide.push_back(0);
  std::vector<int> pos(wide.size());
  ThBrk* brk = th_brk_new(nullptr);
  const int n = th_brk_wc_find_breaks(brk, wide.data(), pos.data(), pos.size());
  th_brk_delete(brk);
  std::set<std::size_t> out;
  for (int k = 0; k < n; ++k)
    if (pos[static_cast<std::size_t>(k)] < static_cast<int>(at.size())) out.insert(at[static_cast<std::size_t>(pos[k])]);
  return out;
}

TextSpan span(std::string text, bool bold = false, bool italic = false, std::optional<Rgba> color = std::nullopt) {
  return TextSpan{std::move(text), bold, italic, color};
}

class TextLayout : public ::testing::Test {
protected:
  TextEngine engine{test::game_font_dir()};
  TextStyle style;

  // Checks that `lines` are `text` broken only at spaces (which are dropped)
  // or at libthai's boundaries, never inside a cluster, and that each line
  // fits `width`. Answers the byte offsets where lines begin.
  std::vector<std::size_t> check_wrap(const std::string& text, const std::vector<std::string>& lines, int width) {
    const std::set<std::size_t> thai = libthai_breaks(text);
    const std::vector<std::size_t> bounds = zt::utf8::cluster_bounds(text);
    std::vector<std::size_t> starts;
    std::size_t pos = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const std::size_t before = pos;
      if (k > 0)
        while (pos < text.size() && text[pos] == ' ') ++pos;
      EXPECT_EQ(text.compare(pos, lines[k].size(), lines[k]), 0) << "line " << k << ": " << lines[k];
      if (k > 0) {
        EXPECT_TRUE(std::binary_search(bounds.begin(), bounds.end(), pos)) << "break inside a cluster at " << pos;
        if (pos == before) {
          EXPECT_TRUE(thai.count(pos)) << "break at " << pos << " is not a word boundary: " << lines[k];
        }
      }
      EXPECT_LE(engine.measure(lines[k], style, 0).w, width) << lines[k];
      starts.push_back(pos);
      pos += lines[k].size();
    }
    EXPECT_EQ(pos, text.size());
    return starts;
  }
};

TEST_F(TextLayout, ThaiParagraphWrapsAtLibthaiWordBoundaries) {
  const std::string text =
      "วันนี้ภรรยาขอเงินไปซื้อทองให้แม่ของเธออีกแล้วส่วนควายที่บ้านก็ป่วยอีกครั้งผู้ใหญ่บ้านบอกว่าต้องทำบุญใหญ่";
  for (int width : {90, 140, 230, 400}) {
    SCOPED_TRACE(width);
    const std::vector<std::string> lines = engine.wrap(text, style, width);
    ASSERT_GT(lines.size(), 1u);
    const std::vector<std::size_t> starts = check_wrap(text, lines, width);
    // Greedy: the next word would not have fitted on the line before.
    for (std::size_t k = 1; k < lines.size(); ++k) {
      const std::set<std::size_t> thai = libthai_breaks(text);
      auto next = thai.upper_bound(starts[k]);
      const std::size_t end = next == thai.end() ? text.size() : *next;
      const std::string longer = text.substr(starts[k - 1], end - starts[k - 1]);
      EXPECT_GT(engine.measure(longer, style, 0).w, width) << "line " << k - 1 << " could have held more";
    }
  }
}

TEST_F(TextLayout, MixedEnglishAndThaiBreakAtSpacesAndThaiWords) {
  const std::string text =
      "Your wife wants gold again ภรรยาอยากได้ทองอีกแล้ว and the buffalo is sick ควายป่วยอีกแล้วจ้า 100 baht ❤️";
  for (int width : {120, 200, 320}) {
    SCOPED_TRACE(width);
    const std::vector<std::string> lines = engine.wrap(text, style, width);
    ASSERT_GT(lines.size(), 1u);
    check_wrap(text, lines, width);
    for (const std::string& l : lines) {
      EXPECT_NE(l.front(), ' ');
      EXPECT_NE(l.back(), ' ');
    }
  }
  // No width: one line, as long as the whole text.
  EXPECT_EQ(engine.wrap(text, style, 0).size(), 1u);
}

TEST_F(TextLayout, CutsBetweenClustersOnlyWhenAWordCannotFit) {
  // Narrower than any cluster: every line holds exactly one cluster, marks
  // and all.
  EXPECT_EQ(engine.wrap("น้ำปั่น", style, 1), (std::vector<std::string>{"น้ำ", "ปั่", "น"}));
  const std::string word = "Supercalifragilisticexpialidocious";
  const std::vector<std::string> lines = engine.wrap("a " + word, style, 70);
  ASSERT_GT(lines.size(), 2u);
  EXPECT_EQ(lines[0], "a");  // the long word starts its own line first
  std::string joined;
  for (std::size_t k = 1; k < lines.size(); ++k) {
    EXPECT_LE(engine.measure(lines[k], style, 0).w, 70);
    joined += lines[k];
  }
  EXPECT_EQ(joined, word);
}

TEST_F(TextLayout, ExplicitLineBreaksAndEmptyText) {
  const int lh = engine.line_height(style);
  ASSERT_GT(lh, style.size);
  EXPECT_EQ(engine.wrap("one\ntwo\n\nสาม", style, 0), (std::vector<std::string>{"one", "two", "", "สาม"}));
  EXPECT_EQ(engine.measure("one\ntwo\n\nสาม", style, 0).h, 4 * lh);
  EXPECT_EQ(engine.wrap("a\r\nb", style, 0), (std::vector<std::string>{"a", "b"}));
  const TextSize empty = engine.measure("", style, 0);
  EXPECT_EQ(empty.w, 0);
  EXPECT_EQ(empty.h, lh);
  test::Canvas canvas(64, 64);
  const TextBlock b = engine.render(canvas.renderer(), "", style, 0, HAlign::Left);
  EXPECT_EQ(b.texture, nullptr);
  EXPECT_EQ(b.line_count, 1);
}

TEST_F(TextLayout, MeasuresMatchTheRenderedBlock) {
  test::Canvas canvas(64, 64);
  const int lh = engine.line_height(style);
  struct Case {
    std::string text;
    int width;
    int outline;
  };
  const std::vector<Case> cases = {
      {"Hello", 0, 0},
      {"ผู้ใหญ่บ้านปั่นจักรยาน and then some English words", 150, 0},
      {"GOLD ทอง 💰", 0, 3},
      {"ภรรยาอยากได้ทองอีกแล้ว wants gold", 120, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TextStyle s = style;
    s.outline = c.outline;
    const TextSize m = engine.measure(c.text, s, c.width);
    const TextBlock b = engine.render(canvas.renderer(), c.text, s, c.width, HAlign::Left);
    EXPECT_EQ(b.size.w, m.w);
    EXPECT_EQ(b.size.h, m.h);
    EXPECT_EQ(m.h, b.line_count * lh + 2 * c.outline);
    if (c.width > 0) {
      EXPECT_LE(m.w, c.width);
    }
    int w = 0, h = 0;
    ASSERT_EQ(SDL_QueryTexture(b.texture, nullptr, nullptr, &w, &h), 0);
    EXPECT_EQ(w, m.w);
    EXPECT_EQ(h, m.h);
  }
  // An outline grows the block on every side.
  TextStyle o = style;
  o.outline = 5;
  EXPECT_EQ(engine.measure("Hi ไทย", o, 0).w, engine.measure("Hi ไทย", style, 0).w + 10);
  // Bold is wider; a bigger size is taller.
  TextStyle b = style;
  b.bold = true;
  EXPECT_GT(engine.measure("Zovrek Tamblo", b, 0).w, engine.measure("Zovrek Tamblo", style, 0).w);
  TextStyle big = style;
  big.size = 40;
  EXPECT_GT(engine.line_height(big), 2 * lh);
  // Rich spans measure like the plain text they join into, and bold runs add width.
  EXPECT_EQ(engine.measure_rich({span("Hello "), span("ทอง")}, style, 0).w, engine.measure("Hello ทอง", style, 0).w);
  EXPECT_GT(engine.measure_rich({span("Hello "), span("ทอง", true)}, style, 0).w, engine.measure("Hello ทอง", style, 0).w);
}

TEST_F(TextLayout, RichSpansWrapAsOneText) {
  // A Thai word split over two spans still breaks only at word boundaries,
  // and a mark given its own span stays with its base.
  const std::vector<TextSpan> spans = {span("ภรรยาอยากได้ท", false, false, Rgba{255, 0, 0, 255}),
                                       span("องอีกแล้วส่วนควายที่บ้านก็ป่วย", true)};
  const TextSize one = engine.measure_rich(spans, style, 0);
  const TextSize wrapped = engine.measure_rich(spans, style, 120);
  EXPECT_GT(wrapped.h, one.h);
  EXPECT_LE(wrapped.w, 120);
  const std::vector<TextSpan> split_mark = {span("น้"), span("ำ")};
  EXPECT_EQ(engine.measure_rich(split_mark, style, 1).h, engine.line_height(style));
}

// Ink columns of each line band of a drawn block.
struct Ink {
  int left = -1, right = -1;
};
Ink ink_in(const test::Canvas& c, int y0, int y1) {
  Ink ink;
  SDL_Surface* s = c.surface();
  for (int x = 0; x < s->w; ++x)
    if (c.inked_pixels({x, y0, 1, y1 - y0}) > 0) {
      if (ink.left < 0) ink.left = x;
      ink.right = x;
    }
  return ink;
}

TEST_F(TextLayout, AlignsEachLineInsideTheBlock) {
  const std::string text = "A much longer first line\nสั้น";
  const int lh = engine.line_height(style);
  const int block_w = engine.measure(text, style, 0).w;
  for (HAlign a : {HAlign::Left, HAlign::Center, HAlign::Right}) {
    test::Canvas canvas(block_w + 20, 3 * lh);
    const TextBlock b = engine.render(canvas.renderer(), text, style, 0, a);
    canvas.draw(b, 10, 0);
    const Ink first = ink_in(canvas, 0, lh), second = ink_in(canvas, lh, 2 * lh);
    ASSERT_GE(second.left, 0);
    const int left_gap = second.left - 10, right_gap = 10 + block_w - 1 - second.right;
    switch (a) {
      case HAlign::Left: EXPECT_LE(left_gap, 3); break;
      case HAlign::Right: EXPECT_LE(right_gap, 3); break;
      case HAlign::Center: EXPECT_NEAR(left_gap, right_gap, 4); break;
    }
    EXPECT_LE(first.left - 10, 3);
  }
}

TEST_F(TextLayout, OutlineIsDrawnUnderTheFill) {
  test::Canvas canvas(120, 100, {0, 0, 0, 255});
  TextStyle s;
  s.size = 64;
  s.bold = true;
  s.color = {255, 255, 255, 255};
  s.outline = 4;
  s.outline_color = {255, 0, 0, 255};
  const TextBlock b = engine.render(canvas.renderer(), "I", s, 0, HAlign::Left);
  canvas.draw(b, 10, 0);
  // Across the middle of the stem: red outline, white fill, red outline.
  SDL_Surface* surf = canvas.surface();
  const int y = b.size.h / 2;
  std::string seen;
  for (int x = 0; x < surf->w; ++x) {
    const uint8_t* p = static_cast<uint8_t*>(surf->pixels) + y * surf->pitch + x * 4;
    const char k = (p[0] > 200 && p[1] > 200) ? 'W' : (p[0] > 200 && p[1] < 60) ? 'R' : (p[0] < 30 ? '.' : '~');
    if (k != '~' && (seen.empty() || seen.back() != k)) seen += k;
  }
  EXPECT_EQ(seen, ".RWR.");
}

TEST_F(TextLayout, SameTextAndStyleAreShapedOnce) {
  test::Canvas canvas(64, 64);
  const std::string text = "ภรรยาอยากได้ทอง wants gold";
  const auto before = engine.cache_stats();
  const TextSize m = engine.measure(text, style, 150);
  const TextBlock a = engine.render(canvas.renderer(), text, style, 150, HAlign::Left);
  const TextBlock b = engine.render(canvas.renderer(), text, style, 150, HAlign::Left);
  engine.wrap(text, style, 150);
  auto after = engine.cache_stats();
  EXPECT_EQ(after.layouts_built - before.layouts_built, 1u);
  EXPECT_EQ(after.blocks_rendered - before.blocks_rendered, 1u);
  EXPECT_EQ(a.texture, b.texture);
  EXPECT_EQ(a.size.w, m.w);
  // A new colour or alignment draws again but keeps the layout; a new width lays out again.
  TextStyle red = style;
  red.color = {255, 0, 0, 255};
  const TextBlock c = engine.render(canvas.renderer(), text, red, 150, HAlign::Left);
  engine.render(canvas.renderer(), text, style, 150, HAlign::Center);
  EXPECT_NE(c.texture, a.texture);
  after = engine.cache_stats();
  EXPECT_EQ(after.layouts_built - before.layouts_built, 1u);
  EXPECT_EQ(after.blocks_rendered - before.blocks_rendered, 3u);
  engine.measure(text, style, 151);
  EXPECT_EQ(engine.cache_stats().layouts_built - before.layouts_built, 2u);
  // Rich spans with different colours are different blocks.
  const TextBlock r1 = engine.render_rich(canvas.renderer(), {span("ทอง", false, false, Rgba{255, 0, 0, 255})}, style, 0,
                                          HAlign::Left);
  const TextBlock r2 = engine.render_rich(canvas.renderer(), {span("ทอง", false, false, Rgba{0, 255, 0, 255})}, style, 0,
                                          HAlign::Left);
  EXPECT_NE(r1.texture, r2.texture);
  engine.clear_cache();
  EXPECT_EQ(engine.cache_stats().blocks_cached, 0u);
}

TEST_F(TextLayout, ColourEmojiKeepTheirColoursAndFitTheLine) {
  test::Canvas canvas(200, 80, {0, 0, 0, 255});
  TextStyle s;
  s.size = 32;
  s.color = {255, 255, 255, 255};
  const TextBlock b = engine.render(canvas.renderer(), "🐃❤️", s, 0, HAlign::Left);
  ASSERT_NE(b.texture, nullptr);
  EXPECT_EQ(b.size.h, engine.line_height(s));
  EXPECT_GT(b.size.w, s.size);        // two emoji, each about the text's size
  EXPECT_LT(b.size.w, 4 * s.size);
  canvas.draw(b, 0, 0);
  // White text would only ever give greys; the heart is red.
  int red = 0;
  SDL_Surface* surf = canvas.surface();
  for (int y = 0; y < surf->h; ++y)
    for (int x = 0; x < surf->w; ++x) {
      const uint8_t* p = static_cast<uint8_t*>(surf->pixels) + y * surf->pitch + x * 4;
      if (p[0] > 180 && p[1] < 90 && p[2] < 90) ++red;
    }
  EXPECT_GT(red, 50);
}

TEST_F(TextLayout, RandomTextsKeepEveryCharacterAndFitTheWidth) {
  // Mixtures of Latin, Thai with marks, emoji, spaces, line breaks and
  // broken bytes: nothing is lost, nothing is cut inside a cluster, and a
  // line only overflows when it is a single cluster.
  test::TestServices t(777);
  Rng& rng = t->rng();
  const std::vector<std::string> pieces = {"a", "Zovrek", " ", "  ", "\n", "ก", "น้ำ", "ปั่น", "ที่", "ผู้ใหญ่บ้าน",
                                           "ภรรยา", "🐃", "❤️", "👍🏻", "1️⃣", "100฿", "\u200B", "—", "\xff", "e\u0301"};
  for (int round = 0; round < 60; ++round) {
    std::string text;
    const int n = rng.randi_range(0, 24);
    for (int k = 0; k < n; ++k) text += pieces[static_cast<std::size_t>(rng.below(static_cast<int>(pieces.size())))];
    const int width = rng.chance(0.2) ? 0 : rng.randi_range(1, 260);
    SCOPED_TRACE(text + " @" + std::to_string(width));
    const std::vector<std::string> lines = engine.wrap(text, style, width);
    ASSERT_FALSE(lines.empty());
    // What is left once line breaks and the spaces at breaks are taken out.
    auto squeeze = [](const std::string& s) {
      std::string out;
      for (char c : s)
        if (c != ' ' && c != '\n') out += c;
      return out;
    };
    std::string joined;
    for (const std::string& l : lines) {
      joined += l;
      if (width > 0 && zt::utf8::cluster_bounds(l).size() > 2) {
        EXPECT_LE(engine.measure(l, style, 0).w, width) << l;
      }
    }
    // Broken bytes come back as U+FFFD; compare on the cleaned text.
    std::string clean;
    for (std::size_t i = 0; i < text.size();) zt::utf8::append(clean, zt::utf8::decode(text, i));
    EXPECT_EQ(squeeze(joined), squeeze(clean));
    std::size_t newlines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    EXPECT_GE(lines.size(), newlines + 1);
  }
}

}  // namespace
}  // namespace zt::platform
