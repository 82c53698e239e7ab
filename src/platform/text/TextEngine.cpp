/*
 * Turns styled text into sizes, lines and textures through two least-recently-used caches. Each
 * request packs its inputs into a byte key; laid_out() returns the cached layout for that key or
 * builds one, and measuring, wrapping and hit testing read from it. Rendering adds renderer,
 * alignment, density and colours to the key, and on a miss draws the shared layout into a texture
 * that the block cache owns. The key buffers are shared members, so a key is only good until the
 * next request builds its own. Loading a missing face empties both caches.
 */
#include "platform/text/TextEngine.hpp"

#include <algorithm>
#include <list>
#include <unordered_map>

#include "core/Utf8.hpp"
#include "platform/text/FontFaces.hpp"
#include "platform/text/LineBreaks.hpp"
#include "platform/text/TextLayout.hpp"

namespace zt::platform {

namespace {

// Keys hold every input that changes the result, packed as bytes.
struct KeyWriter {
  std::string& out;
  template <class T>
  void raw(const T& v) {
    // Copies the object's bytes as they lie in memory, so T has to be a plain value without
    // padding or pointers to text.
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
  }
  void rgba(const Rgba& c) {
    const uint8_t b[4] = {c.r, c.g, c.b, c.a};
    out.append(reinterpret_cast<const char*>(b), 4);
  }
  void span(std::string_view text, bool bold, bool italic, bool underline = false) {
    // The length goes in front of the text so that neighbouring spans cannot run together: "ab" +
    // "c" and "a" + "bc" give different keys.
    raw(static_cast<uint32_t>(text.size()));
    raw(static_cast<uint8_t>((bold ? 1 : 0) | (italic ? 2 : 0) | (underline ? 4 : 0)));
    out.append(text);
  }
};

void layout_key(std::string& key, const TextStyle& s, int max_width) {
  // Colours are left out on purpose: they do not move glyphs, so texts that differ only in colour
  // share one layout.
  KeyWriter w{key};
  w.raw(s.size);
  w.raw(static_cast<uint8_t>((s.bold ? 1 : 0) | (s.italic ? 2 : 0) | (s.mono ? 4 : 0)));
  w.raw(s.outline);
  // Every width of zero or less means no wrapping, so all of them share one key.
  w.raw(max_width > 0 ? max_width : 0);
}

// A small least-recently-used map from keys to values.
template <class V>
class LruCache {
public:
  V* find(const std::string& key) {
    auto it = map_.find(key);
    if (it == map_.end()) return nullptr;
    // Moves the entry to the front as the most recently used. Splicing keeps list iterators valid,
    // so the stored pos needs no update.
    order_.splice(order_.begin(), order_, it->second.pos);
    return &it->second.value;
  }
  // Callers insert only after a miss.
  V& insert(const std::string& key, V value) {
    // For a key already present, emplace would keep the old value while the list gained a second
    // node, and the two containers would no longer match.
    order_.push_front(key);
    auto it = map_.emplace(key, Entry{std::move(value), order_.begin()}).first;
    return it->second.value;
  }
  // Drops the oldest entry; false when empty.
  template <class Drop>
  bool pop_oldest(Drop&& drop) {
    if (order_.empty()) return false;
    auto it = map_.find(order_.back());
    drop(it->second.value);
    map_.erase(it);
    order_.pop_back();
    return true;
  }
  template <class Drop>
  void clear(Drop&& drop) {
    for (auto& [k, e] : map_) drop(e.value);
    map_.clear();
    order_.clear();
  }
  std::size_t size() const { return map_.size(); }

private:
  struct Entry {
    V value;
    std::list<std::string>::iterator pos;
  };
  std::unordered_map<std::string, Entry> map_;
  std::list<std::string> order_;
};

constexpr std::size_t kMaxLayouts = 4096;
constexpr std::size_t kMaxBlocks = 4096;
// 96 MiB of pixels at 4 bytes each; a 1920 x 1080 block takes 8294400 bytes, so twelve of that
// size fit.
constexpr std::size_t kMaxBlockBytes = 96u << 20;

}  // namespace

struct TextEngine::Impl {
  struct LaidOut {
    text::StyledText text;
    text::Layout layout;
  };
  // A cached texture with the bytes it adds to block_bytes.
  struct Block {
    TextBlock block;
    std::size_t bytes = 0;
  };

  Impl(std::filesystem::path dir, zt::Log* log) : faces(std::move(dir), log) {}

  text::FontFaces faces;
  std::unique_ptr<text::ThaiBreaker> thai;  // opened at the first layout
  LruCache<LaidOut> layouts;
  LruCache<Block> blocks;
  std::size_t block_bytes = 0;
  CacheStats stats;
  std::string key, bkey;  // reused buffers

  text::ThaiBreaker& breaker() {
    if (!thai) thai = std::make_unique<text::ThaiBreaker>();
    return *thai;
  }

  template <class MakeText>
  const LaidOut& laid_out(const std::string& k, const TextStyle& style, int max_width, MakeText&& make) {
    // make() runs only on a miss, so a hit skips building the styled text as well as shaping it.
    if (LaidOut* hit = layouts.find(k)) return *hit;
    LaidOut lo;
    lo.text = make();
    lo.layout = text::lay_out(faces, breaker(), lo.text, style, max_width);
    ++stats.layouts_built;
    // Room is made before the insert, so the new layout cannot be the one dropped. The returned
    // reference lasts until that entry is evicted or the cache is cleared.
    while (layouts.size() >= kMaxLayouts && layouts.pop_oldest([](LaidOut&) {})) {
    }
    return layouts.insert(k, std::move(lo));
  }

  static TextSize size_of(const text::Layout& l, const TextStyle& style) {
    const int pad = std::max(0, style.outline);
    const int lines = static_cast<int>(l.lines.size());
    // The outline is added on both sides, but a block of width 0 stays 0 wide. Width 100 with 3
    // lines of 24 and outline 2 gives 104 x 76.
    return {l.width > 0 ? l.width + 2 * pad : 0, lines * l.line_height + 2 * pad};
  }

  void drop_block(Block& b) {
    if (b.block.texture) SDL_DestroyTexture(b.block.texture);
    block_bytes -= b.bytes;
  }

  template <class MakeText>
  TextBlock block(SDL_Renderer* renderer, const std::string& lkey, const TextStyle& style, int max_width,
                  HAlign align, float density, const std::vector<Rgba>& colors, MakeText&& make) {
    // Works on a copy because lkey is still needed unchanged for the layout lookup below.
    bkey = lkey;
    KeyWriter w{bkey};
    // Textures belong to one renderer, so its address is part of the key.
    w.raw(renderer);
    w.raw(static_cast<uint8_t>(align));
    w.raw(density);
    w.rgba(style.color);
    w.rgba(style.outline_color);
    for (const Rgba& c : colors) w.rgba(c);
    if (Block* hit = blocks.find(bkey)) return hit->block;
    const LaidOut& lo = laid_out(lkey, style, max_width, make);
    Block b;
    b.block.size = size_of(lo.layout, style);
    b.block.line_count = static_cast<int>(lo.layout.lines.size());
    // Without a renderer the block still gets its size and line count and is cached with no
    // texture and 0 bytes.
    if (renderer) {
      // The layout is shared by every colour of the same text: the runs are
      // painted in this block's colours, not in those it was laid out with.
      text::StyledText painted = lo.text;
      for (text::SpanAttr& sp : painted.spans)
        sp.color = sp.source < colors.size() ? colors[sp.source] : style.color;
      if (SDL_Surface* surf = text::draw_layout(faces, painted, lo.layout, style, align, density)) {
        b.block.texture = SDL_CreateTextureFromSurface(renderer, surf);
        if (b.block.texture) SDL_SetTextureBlendMode(b.block.texture, SDL_BLENDMODE_BLEND);
        // Counts the surface's own pixels, which grow with density, rather than the size in UI
        // pixels.
        b.bytes = static_cast<std::size_t>(surf->w) * static_cast<std::size_t>(surf->h) * 4;
        SDL_FreeSurface(surf);
      }
    }
    ++stats.blocks_rendered;
    // Drops old blocks until both limits hold. A block larger than the whole budget empties the
    // cache, pop_oldest() then returns false, and the block is stored anyway.
    while ((blocks.size() >= kMaxBlocks || block_bytes + b.bytes > kMaxBlockBytes) &&
           blocks.pop_oldest([this](Block& old) { drop_block(old); })) {
    }
    block_bytes += b.bytes;
    return blocks.insert(bkey, b).block;
  }
};

TextEngine::TextEngine(std::filesystem::path font_dir, zt::Log* log)
    : impl_(std::make_unique<Impl>(std::move(font_dir), log)) {}

// Blocks hold raw texture pointers that nothing else here releases, so they are destroyed while
// impl_ is still alive.
TextEngine::~TextEngine() { clear_cache(); }

bool TextEngine::has_latin() const {
  return impl_->faces.loaded(FontFace::LatinRegular) || impl_->faces.loaded(FontFace::LatinBold);
}

bool TextEngine::has_thai() const {
  return impl_->faces.loaded(FontFace::ThaiRegular) || impl_->faces.loaded(FontFace::ThaiBold);
}

bool TextEngine::has_face(FontFace face) const { return impl_->faces.loaded(face); }

const std::filesystem::path& TextEngine::font_dir() const { return impl_->faces.dir(); }

bool TextEngine::retry_missing_faces() {
  if (!impl_->faces.retry_missing()) return false;
  clear_cache();
  // clear_cache() keeps layouts, but these were shaped with the old set of faces and have to go
  // too.
  impl_->layouts.clear([](Impl::LaidOut&) {});
  return true;
}

namespace {
// Fills the caller's buffer and returns it, so the result changes with the next key built in the
// same buffer.
const std::string& plain_key(std::string& key, std::string_view text, const TextStyle& style, int max_width) {
  key.clear();
  layout_key(key, style, max_width);
  KeyWriter{key}.span(text, false, false);
  return key;
}
const std::string& rich_key(std::string& key, const std::vector<TextSpan>& spans, const TextStyle& style, int max_width) {
  key.clear();
  layout_key(key, style, max_width);
  KeyWriter w{key};
  w.raw(static_cast<uint32_t>(spans.size()));
  // Only whether a link exists matters to the layout, since it sets the underline; the target is
  // left out. Span colours enter the block key instead.
  for (const TextSpan& s : spans) w.span(s.text, s.bold, s.italic, !s.link.empty());
  return key;
}
}  // namespace

std::vector<std::string> TextEngine::wrap(std::string_view text, const TextStyle& style, int max_width) {
  const std::string& k = plain_key(impl_->key, text, style, max_width);
  const Impl::LaidOut& lo =
      impl_->laid_out(k, style, max_width, [&] { return text::styled_plain(text, style); });
  std::vector<std::string> out;
  // begin and end are byte offsets into the laid-out text, not character counts.
  for (const text::Line& l : lo.layout.lines) out.push_back(lo.text.text.substr(l.begin, l.end - l.begin));
  return out;
}

TextSize TextEngine::measure(std::string_view text, const TextStyle& style, int max_width) {
  const std::string& k = plain_key(impl_->key, text, style, max_width);
  const Impl::LaidOut& lo =
      impl_->laid_out(k, style, max_width, [&] { return text::styled_plain(text, style); });
  return Impl::size_of(lo.layout, style);
}

TextSize TextEngine::measure_rich(const std::vector<TextSpan>& spans, const TextStyle& style, int max_width) {
  const std::string& k = rich_key(impl_->key, spans, style, max_width);
  const Impl::LaidOut& lo =
      impl_->laid_out(k, style, max_width, [&] { return text::styled_rich(spans, style); });
  return Impl::size_of(lo.layout, style);
}

int TextEngine::line_height(const TextStyle& style) { return text::line_metrics(impl_->faces, style).line_height; }

int TextEngine::widest_word(std::string_view text, const TextStyle& style) {
  // Goes past the layout cache, so the text is styled and measured again on each call.
  return text::widest_word(impl_->faces, impl_->breaker(), text::styled_plain(text, style), style);
}

std::string TextEngine::ellipsize(std::string_view text, const TextStyle& style, int max_width) {
  static constexpr std::string_view kEllipsis = "\u2026";
  std::string out;
  std::size_t start = 0;
  while (true) {
    const std::size_t nl = text.find('\n', start);
    const std::string_view line = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    // Width 0 turns wrapping off, so this is the full width of the line.
    if (measure(line, style, 0).w <= max_width) {
      out.append(line);
    } else {
      // The most whole clusters that fit with the ellipsis after them
      // (spaces before it dropped); at the least the ellipsis alone.
      const std::vector<std::size_t> bounds = zt::utf8::cluster_bounds(line);
      std::string best(kEllipsis), trial;
      // Binary search over cluster counts, taking width to grow with the count. The whole line is
      // known not to fit, so hi stops one cluster short. With 10 clusters hi is 9: 5 fits, 7 does
      // not, 6 fits, and 6 is kept. lo starts at 1, so mid - 1 cannot wrap below zero.
      std::size_t lo = 1, hi = bounds.size() >= 2 ? bounds.size() - 2 : 0;
      while (lo <= hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        std::string_view head = line.substr(0, bounds[mid]);
        while (!head.empty() && head.back() == ' ') head.remove_suffix(1);
        trial.assign(head);
        trial.append(kEllipsis);
        if (measure(trial, style, 0).w <= max_width) {
          best = trial;
          lo = mid + 1;
        } else {
          hi = mid - 1;
        }
      }
      out += best;
    }
    if (nl == std::string_view::npos) break;
    out += '\n';
    start = nl + 1;
  }
  return out;
}

int TextEngine::span_at(const std::vector<TextSpan>& spans, const TextStyle& style, int max_width, HAlign align,
                        float x, float y) {
  const std::string& k = rich_key(impl_->key, spans, style, max_width);
  const Impl::LaidOut& lo =
      impl_->laid_out(k, style, max_width, [&] { return text::styled_rich(spans, style); });
  const text::Layout& l = lo.layout;
  const float pad = static_cast<float>(std::max(0, style.outline));
  // Points above the first line leave here, because a negative value must not reach the unsigned
  // cast below.
  if (l.line_height <= 0 || y < pad) return -1;
  // With outline 2 and line height 24, y = 50 gives (50 - 2) / 24 = 2, the third line.
  const auto line = static_cast<std::size_t>((y - pad) / static_cast<float>(l.line_height));
  if (line >= l.lines.size()) return -1;
  const float at = x - static_cast<float>(text::line_x(l, style, line, align));
  // The right edge is excluded, so a point where two segments touch belongs to the second.
  for (const text::Seg& s : l.lines[line].segs)
    if (at >= static_cast<float>(s.x) && at < static_cast<float>(s.x + s.w)) return lo.text.spans[s.span].source;
  return -1;
}

TextBlock TextEngine::render(SDL_Renderer* renderer, std::string_view text, const TextStyle& style, int max_width,
                             HAlign align, float density) {
  const std::string& k = plain_key(impl_->key, text, style, max_width);
  // An empty colour list makes every run fall back to the style's colour in block().
  static const std::vector<Rgba> none;
  return impl_->block(renderer, k, style, max_width, align, density, none,
                      [&] { return text::styled_plain(text, style); });
}

TextBlock TextEngine::render_rich(SDL_Renderer* renderer, const std::vector<TextSpan>& spans,
                                  const TextStyle& style, int max_width, HAlign align, float density) {
  const std::string& k = rich_key(impl_->key, spans, style, max_width);
  std::vector<Rgba> colors;
  colors.reserve(spans.size());
  // One colour per span in span order, because block() looks them up by each run's source index.
  for (const TextSpan& s : spans) colors.push_back(s.color.value_or(style.color));
  return impl_->block(renderer, k, style, max_width, align, density, colors,
                      [&] { return text::styled_rich(spans, style); });
}

bool TextEngine::can_draw(char32_t cp) const {
  // Line breaks and tabs are accepted before the control range below, which would otherwise refuse
  // them.
  if (cp == U'\n' || cp == U'\t' || cp == U'\r') return true;
  if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp <= 0x9F)) return false;
  if (text::is_invisible(cp)) return true;
  return impl_->faces.coverage(cp) != 0;
}

std::vector<char32_t> TextEngine::undrawable(std::string_view text) const {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    // decode() moves i past the code point, which is why the loop has no step of its own.
    const char32_t c = zt::utf8::decode(text, i);
    if (!can_draw(c) && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  }
  return out;
}

void TextEngine::clear_cache() {
  // Only textures go. Layouts stay, so rendering the same text again can draw from its cached
  // layout without shaping it anew.
  impl_->blocks.clear([this](Impl::Block& b) { impl_->drop_block(b); });
  impl_->block_bytes = 0;
}

TextEngine::CacheStats TextEngine::cache_stats() const {
  // The built and rendered counts are running totals that clearing does not reset; the cached
  // counts are taken at this moment.
  CacheStats s = impl_->stats;
  s.layouts_cached = impl_->layouts.size();
  s.blocks_cached = impl_->blocks.size();
  return s;
}

}  // namespace zt::platform
