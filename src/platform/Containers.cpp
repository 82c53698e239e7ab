/*
 * Measures and places the children of box, margin, grid, centre, panel and scroll containers. Each
 * kind works out a minimum size from its visible children's combined minimums, and its layout pass
 * measures them again before handing every child a rectangle, so no measurement is kept between
 * the two passes. Both passes must therefore use the same separations and margins. The scroll
 * container also holds state: an offset that wheel, drag and fling change and layout subtracts
 * from the child positions, and a velocity sampled during a drag and spent afterwards in the
 * per-frame step.
 */
#include "platform/Containers.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Canvas.hpp"

namespace zt::platform {

namespace {
// Bar thickness in UI pixels. Minimum size, layout and drawing of ScrollContainer all use it, so
// the strip left free by layout is the one the bar is painted in.
constexpr float kScrollBar = 6;
}

// A derived constructor runs after this one and may set another filter, as PanelContainer does
// with Stop.
Container::Container(std::string name) : Control(std::move(name)) { set_mouse_filter(MouseFilter::Pass); }

// ---- BoxContainer ----

BoxContainer::BoxContainer(std::string name, bool vertical) : Container(std::move(name)), vertical_(vertical) {}

// Separation counts only between visible children: three children 20 long with a separation of 4
// need 20 * 3 + 4 * 2 = 68.
Vec2 BoxContainer::minimum_size() const {
  float main = 0, cross = 0;
  int n = 0;
  each_visible_child([&](Control& c) {
    Vec2 m = c.combined_minimum_size();
    main += vertical_ ? m.y : m.x;
    cross = std::max(cross, vertical_ ? m.x : m.y);
    ++n;
  });
  if (n > 1) main += static_cast<float>(separation() * (n - 1));
  return vertical_ ? Vec2{cross, main} : Vec2{main, cross};
}

namespace {
// One visible child during a box layout. `final` starts at `min`, the minimum rounded up;
// `stretch` is cleared once the child no longer takes part in sharing the free room.
struct Slot {
  Control* c;
  int min;
  int final;
  bool stretch;
};

// Hands `room` (less than `total`, the sum of the minimums) out in
// proportion to each minimum, in whole pixels that add up to the room.
void squeeze_slots(std::vector<Slot>& slots, int room, int total) {
  // Each slot runs between two rounded positions of the running sum, so rounding losses cannot
  // pile up. Minimums 10, 10, 10 in a room of 20 give edges 0, 6, 13, 20 and so sizes 6, 7, 7. The
  // sum is 64-bit because a product of two ints may not fit in an int.
  long long before = 0;
  for (auto& s : slots) {
    const long long from = before * room / total;
    before += s.min;
    const long long to = before * room / total;
    s.final = static_cast<int>(to - from);
    s.stretch = false;
  }
}
}  // namespace

void BoxContainer::layout_children() {
  std::vector<Slot> slots;
  int stretch_min = 0, stretch_avail = 0;
  float ratio_total = 0;
  each_visible_child([&](Control& c) {
    Vec2 m = c.combined_minimum_size();
    int need = static_cast<int>(std::ceil(vertical_ ? m.y : m.x));
    bool expand = ((vertical_ ? c.v_size_flags() : c.h_size_flags()) & SizeExpand) != 0;
    slots.push_back({&c, need, need, expand});
    stretch_min += need;
    if (expand) {
      stretch_avail += need;
      ratio_total += c.stretch_ratio();
    }
  });
  if (slots.empty()) return;
  const int sep = separation();
  // The room is rounded down while minimums were rounded up, so the sharing below works in whole
  // pixels and does not promise a fraction that isn't there.
  const int room = static_cast<int>(std::floor(vertical_ ? size().y : size().x));
  const int cross = static_cast<int>(std::floor(vertical_ ? size().x : size().y));
  const int stretch_max = room - sep * (static_cast<int>(slots.size()) - 1);
  const int diff = std::max(0, stretch_max - stretch_min);
  // The expanding children share their own minimums plus the free room, not the free room alone;
  // that is what makes their final sizes, rather than their growth, follow the ratios.
  stretch_avail += diff;
  if (stretch_min > stretch_max) {
    // Too small for its children: each keeps its share of the minimums.
    squeeze_slots(slots, std::max(0, stretch_max), stretch_min);
    ratio_total = 0;
  }

  // Hand the free room to the expanding children by ratio; one whose share
  // is under its minimum keeps its minimum and the rest share again.
  bool stretched = false;
  // With 100 to share at equal ratios and minimums 70 and 10, the first share of 50 is under 70,
  // so that child is set to 70 and leaves. The next pass gives the other all of the remaining 30.
  // A pass that isn't the last takes one child out, so the loop ends.
  while (ratio_total > 0) {
    stretched = true;
    bool refit = true;
    float error = 0;
    for (auto& s : slots) {
      if (!s.stretch) continue;
      float share = static_cast<float>(stretch_avail) * s.c->stretch_ratio() / ratio_total;
      error += share - std::floor(share);
      if (share < static_cast<float>(s.min)) {
        s.stretch = false;
        ratio_total -= s.c->stretch_ratio();
        refit = false;
        stretch_avail -= s.min;
        s.final = s.min;
        // The remaining room and ratio have changed, so shares given earlier in this pass are
        // stale; the next pass writes them again and starts `error` from zero.
        break;
      }
      s.final = static_cast<int>(std::floor(share));
      // Fractions cut off by rounding down are carried to a later child: 67 shared by two gives
      // 33.5 each, which becomes 33 and then 34.
      if (error >= 1) {
        s.final += 1;
        error -= 1;
      }
    }
    if (refit) break;
  }

  int ofs = 0;
  // Alignment matters only when no sharing took place. After a squeeze `diff` is 0, so the
  // children start at the edge whatever the alignment.
  if (!stretched) {
    if (align_ == BoxAlign::Center) ofs = diff / 2;
    else if (align_ == BoxAlign::End) ofs = diff;
  }
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (i > 0) ofs += sep;
    int from = ofs, to = ofs + slots[i].final;
    // Float rounding can leave a pixel over, so a stretching child in last place is drawn out to
    // the far edge.
    if (slots[i].stretch && i + 1 == slots.size()) to = std::max(to, room);
    Rect2 r = vertical_ ? Rect2(0, static_cast<float>(from), static_cast<float>(cross), static_cast<float>(to - from))
                        : Rect2(static_cast<float>(from), 0, static_cast<float>(to - from), static_cast<float>(cross));
    fit_child(*slots[i].c, r);
    ofs = to;
  }
}

// ---- MarginContainer ----

void MarginContainer::set_margins(int l, int t, int r, int b) {
  // The margins live as theme overrides; inner() and minimum_size() read them back under these
  // same names.
  add_constant_override("margin_left", l);
  add_constant_override("margin_top", t);
  add_constant_override("margin_right", r);
  add_constant_override("margin_bottom", b);
}

Rect2 MarginContainer::inner() const {
  float l = static_cast<float>(theme_constant("margin_left", 0));
  float t = static_cast<float>(theme_constant("margin_top", 0));
  float r = static_cast<float>(theme_constant("margin_right", 0));
  float b = static_cast<float>(theme_constant("margin_bottom", 0));
  // Margins wider than the control leave an empty rectangle rather than a negative size.
  return {l, t, std::max(0.f, size().x - l - r), std::max(0.f, size().y - t - b)};
}

Vec2 MarginContainer::minimum_size() const {
  Vec2 m;
  each_visible_child([&](Control& c) {
    Vec2 cm = c.combined_minimum_size();
    m = {std::max(m.x, cm.x), std::max(m.y, cm.y)};
  });
  float l = static_cast<float>(theme_constant("margin_left", 0));
  float t = static_cast<float>(theme_constant("margin_top", 0));
  float r = static_cast<float>(theme_constant("margin_right", 0));
  float b = static_cast<float>(theme_constant("margin_bottom", 0));
  return {m.x + l + r, m.y + t + b};
}

void MarginContainer::layout_children() {
  Rect2 in = inner();
  each_visible_child([&](Control& c) { fit_child(c, in); });
}

// ---- GridContainer ----

namespace {
struct GridMetrics {
  std::vector<float> col_w, row_h;
  std::vector<bool> col_expand, row_expand;
};

// Visible children fill the grid row by row, and hidden ones take no cell: with 3 columns the
// child counted as 4 lands in column 1, row 1. One expanding child makes its whole column or row
// expand. `columns` must be above zero since it divides, and layout_children must count cells the
// same way.
template <class Each>
GridMetrics grid_metrics(int columns, Each&& each) {
  GridMetrics g;
  int i = 0;
  each([&](Control& c) {
    std::size_t col = static_cast<std::size_t>(i % columns), row = static_cast<std::size_t>(i / columns);
    if (g.col_w.size() <= col) g.col_w.resize(col + 1, 0), g.col_expand.resize(col + 1, false);
    if (g.row_h.size() <= row) g.row_h.resize(row + 1, 0), g.row_expand.resize(row + 1, false);
    Vec2 m = c.combined_minimum_size();
    g.col_w[col] = std::max(g.col_w[col], m.x);
    g.row_h[row] = std::max(g.row_h[row], m.y);
    if (c.h_size_flags() & SizeExpand) g.col_expand[col] = true;
    if (c.v_size_flags() & SizeExpand) g.row_expand[row] = true;
    ++i;
  });
  return g;
}

float sum(const std::vector<float>& v) {
  float s = 0;
  for (float x : v) s += x;
  return s;
}

// Shares `free_room` among the expanding tracks, never shrinking one.
void spread(std::vector<float>& tracks, const std::vector<bool>& expand, float free_room) {
  int n = static_cast<int>(std::count(expand.begin(), expand.end(), true));
  if (n == 0 || free_room <= 0) return;
  // Expanding tracks become equal where the room allows.
  std::vector<std::size_t> idx;
  for (std::size_t i = 0; i < tracks.size(); ++i)
    if (expand[i]) idx.push_back(i);
  float total = free_room;
  for (auto i : idx) total += tracks[i];
  std::vector<bool> fixed(tracks.size(), false);
  bool again = true;
  // Tracks of 50, 10 and 10 with 20 free share 90. An even 30 is less than 50, so that track is
  // fixed, and the other two split the remaining 40 as 20 each. Fixed tracks stay fixed, which
  // bounds the loop.
  while (again) {
    again = false;
    int left = 0;
    float room = total;
    for (auto i : idx) {
      if (fixed[i]) room -= tracks[i];
      else ++left;
    }
    // Rounding down can fix every track, for example a single 10.5 with 0.2 free; without this the
    // next line would divide by zero.
    if (left == 0) break;
    float each = std::floor(room / static_cast<float>(left));
    for (auto i : idx)
      if (!fixed[i] && tracks[i] > each) {
        fixed[i] = true;
        again = true;
      }
    if (!again)
      for (auto i : idx)
        if (!fixed[i]) tracks[i] = each;
  }
}
// Tracks that need more than there is (free_room < 0) shrink in proportion.
void squeeze(std::vector<float>& tracks, float free_room) {
  const float total = sum(tracks);
  if (free_room >= 0 || total <= 0) return;
  // Tracks 60 and 40 that are 50 short are halved to 30 and 20. A shortage larger than the tracks
  // themselves gives 0, not negative sizes.
  const float k = std::max(0.f, total + free_room) / total;
  for (float& t : tracks) t = std::floor(t * k);
}
}  // namespace

Vec2 GridContainer::minimum_size() const {
  GridMetrics g = grid_metrics(columns_, [&](auto&& f) { each_visible_child(f); });
  float hs = static_cast<float>(theme_constant("h_separation", 4));
  float vs = static_cast<float>(theme_constant("v_separation", 4));
  float w = sum(g.col_w) + (g.col_w.empty() ? 0 : hs * static_cast<float>(g.col_w.size() - 1));
  float h = sum(g.row_h) + (g.row_h.empty() ? 0 : vs * static_cast<float>(g.row_h.size() - 1));
  return {w, h};
}

void GridContainer::layout_children() {
  GridMetrics g = grid_metrics(columns_, [&](auto&& f) { each_visible_child(f); });
  if (g.col_w.empty()) return;
  float hs = static_cast<float>(theme_constant("h_separation", 4));
  float vs = static_cast<float>(theme_constant("v_separation", 4));
  // Separations are taken off in full, so when room is short only the tracks shrink. A positive
  // result makes spread() act and a negative one squeeze(), never both on one axis.
  float free_w = size().x - (sum(g.col_w) + hs * static_cast<float>(g.col_w.size() - 1));
  float free_h = size().y - (sum(g.row_h) + vs * static_cast<float>(g.row_h.size() - 1));
  spread(g.col_w, g.col_expand, free_w);
  spread(g.row_h, g.row_expand, free_h);
  squeeze(g.col_w, free_w);
  squeeze(g.row_h, free_h);
  std::vector<float> col_x(g.col_w.size()), row_y(g.row_h.size());
  for (std::size_t i = 1; i < col_x.size(); ++i) col_x[i] = col_x[i - 1] + g.col_w[i - 1] + hs;
  for (std::size_t i = 1; i < row_y.size(); ++i) row_y[i] = row_y[i - 1] + g.row_h[i - 1] + vs;
  int i = 0;
  each_visible_child([&](Control& c) {
    std::size_t col = static_cast<std::size_t>(i % columns_), row = static_cast<std::size_t>(i / columns_);
    fit_child(c, {col_x[col], row_y[row], g.col_w[col], g.row_h[row]});
    ++i;
  });
}

// ---- CenterContainer ----

Vec2 CenterContainer::minimum_size() const {
  Vec2 m;
  each_visible_child([&](Control& c) {
    Vec2 cm = c.combined_minimum_size();
    m = {std::max(m.x, cm.x), std::max(m.y, cm.y)};
  });
  return m;
}

void CenterContainer::layout_children() {
  each_visible_child([&](Control& c) {
    Vec2 m = c.combined_minimum_size();
    // A child larger than the container is cut to its size, which keeps the offset below from
    // going negative.
    m = {std::min(m.x, size().x), std::min(m.y, size().y)};
    Vec2 at{std::floor((size().x - m.x) * 0.5f), std::floor((size().y - m.y) * 0.5f)};
    c.place({at, m});
  });
}

// ---- PanelContainer ----

PanelContainer::PanelContainer(std::string name) : Container(std::move(name)) { set_mouse_filter(MouseFilter::Stop); }

Vec2 PanelContainer::minimum_size() const {
  Vec2 m;
  each_visible_child([&](Control& c) {
    Vec2 cm = c.combined_minimum_size();
    m = {std::max(m.x, cm.x), std::max(m.y, cm.y)};
  });
  if (StyleRef st = theme_style("panel")) m += st->margin_size();
  return m;
}

void PanelContainer::layout_children() {
  Rect2 in{{0, 0}, size()};
  if (StyleRef st = theme_style("panel")) {
    // The content is inset by the style's margins, while draw() paints the same style over the
    // full size.
    in.pos = st->margin_offset();
    in.size = {std::max(0.f, size().x - st->margin_size().x), std::max(0.f, size().y - st->margin_size().y)};
  }
  each_visible_child([&](Control& c) { fit_child(c, in); });
}

void PanelContainer::draw(Canvas& canvas) {
  if (StyleRef st = theme_style("panel")) canvas.draw_style_box(*st, {{0, 0}, size()});
}

// ---- ScrollContainer ----

ScrollContainer::ScrollContainer(std::string name, ScrollAxis axis) : Container(std::move(name)), axis_(axis) {
  set_clip_contents(true);
}

void ScrollContainer::set_axis(ScrollAxis a) {
  if (a == axis_) return;
  axis_ = a;
  // The old offset was measured along the other axis and means nothing on the new one.
  scroll_ = 0;
  stop();
}

// Children lie on top of each other here, so the longest one counts, not their sum.
float ScrollContainer::content_length() const {
  float len = 0;
  each_visible_child([&](Control& c) { len = std::max(len, along(c.combined_minimum_size())); });
  return len;
}

float ScrollContainer::max_scroll() const { return std::max(0.f, content_length() - along(size())); }

void ScrollContainer::set_scroll(float x) { scroll_ = std::clamp(x, 0.f, max_scroll()); }

// Zero along the scroll axis lets a parent make the view shorter than its content. Across it the
// bar's strip is counted even while the content fits, so a bar appearing later does not push
// children below their minimum.
Vec2 ScrollContainer::minimum_size() const {
  float cross = 0;
  each_visible_child([&](Control& c) { cross = std::max(cross, across(c.combined_minimum_size())); });
  return vertical() ? Vec2{cross + kScrollBar, 0} : Vec2{0, cross + kScrollBar};
}

void ScrollContainer::layout_children() {
  // Content or view size may have changed since the offset was set, so it is brought back into
  // range before use.
  scroll_ = std::clamp(scroll_, 0.f, max_scroll());
  const float need = content_length();
  const float room = along(size());
  const float bar = need > room ? kScrollBar : 0;
  // Short content is stretched to fill the view.
  const float len = std::max(need, room);
  const float cross = std::max(0.f, across(size()) - bar);
  each_visible_child([&](Control& c) {
    c.place(vertical() ? Rect2{0, -scroll_, cross, len} : Rect2{-scroll_, 0, len, cross});
  });
}

void ScrollContainer::draw(Canvas& canvas) {
  const float need = content_length();
  const float room = along(size());
  if (need <= room || need <= 0) return;
  const float cross = across(size());
  auto rect = [&](float at, float from, float len, float thick) {
    return vertical() ? Rect2{from, at, thick, len} : Rect2{at, from, len, thick};
  };
  canvas.fill_rect(rect(0, cross - kScrollBar, room, kScrollBar), theme_color("scroll_track", {0, 0, 0, 0.25f}));
  // A view of 200 over content of 800 gets a grabber 50 long; at offset 300 of 600 it sits halfway
  // along its free 150, at 75. The lower bound of 24 keeps it visible for very long content.
  const float len = std::max(24.f, room * room / need);
  const float at = (room - len) * (scroll_ / std::max(1.f, need - room));
  StyleBox grab;
  grab.bg = theme_color("scroll_grabber", {1, 1, 1, 0.55f});
  grab.set_radius(kScrollBar * 0.5f);
  canvas.draw_style_box(grab, rect(at, cross - kScrollBar + 1, len, kScrollBar - 2));
}

bool ScrollContainer::wheel(Vec2 steps, float step) {
  const float before = scroll_;
  // A horizontal view follows both wheel axes, so an ordinary vertical wheel moves it too.
  // Positive y steps lower the offset.
  const float turn = vertical() ? -steps.y : steps.x - steps.y;
  scroll_by(turn * step);
  return scroll_ != before;
}

void ScrollContainer::drag_begin() {
  dragging_ = true;
  drag_start_ = scroll_;
  last_sample_ = scroll_;
  velocity_ = 0;
  // process() must run during the drag, since it is what samples the speed for the fling.
  set_processing(true);
}

void ScrollContainer::drag_to(Vec2 travel) {
  // Travel counts from the start of the drag, not from the last call: starting at 100, a travel of
  // -30 gives 130.
  if (dragging_) set_scroll(drag_start_ - along(travel));
}

void ScrollContainer::drag_end() {
  if (!dragging_) return;
  // Cleared before stop(), which leaves processing on while a drag lasts. A fast enough release
  // skips stop() and keeps its velocity for process() to spend.
  dragging_ = false;
  if (std::fabs(velocity_) < kFlingMinSpeed) stop();
}

bool ScrollContainer::stop() {
  const bool moving = flinging();
  velocity_ = 0;
  if (!dragging_) set_processing(false);
  return moving;
}

void ScrollContainer::process(double dt) {
  // The sampling below divides by the time step.
  if (dt <= 0) return;
  const float t = static_cast<float>(dt);
  if (dragging_) {
    // The speed of the last frames, weighted to the latest: a finger that
    // stops before it lets go leaves (nearly) nothing to fling.
    const float now = (scroll_ - last_sample_) / t;
    // At 1000 pixels a second, two still frames bring the speed down to 300 and then 90.
    velocity_ = velocity_ * 0.3f + now * 0.7f;
    last_sample_ = scroll_;
    return;
  }
  const float before = scroll_;
  scroll_by(velocity_ * t);
  // Exponential decay slows the fling equally at any frame rate: two half steps multiply to the
  // same factor as one whole step.
  velocity_ *= std::exp(-kFlingFriction * t);
  // An unchanged offset also ends the fling, so it does not go on running against an end of the
  // range.
  if (scroll_ == before || std::fabs(velocity_) < kFlingMinSpeed) stop();
}

}  // namespace zt::platform
