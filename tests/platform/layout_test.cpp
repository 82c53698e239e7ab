/*
 * Checks layout arithmetic without drawing anything: small control trees are built in a SceneTree,
 * laid out, and the resulting rects compared as text. Controls are placed either by anchors and
 * offsets or by a parent container, which hands out space according to minimum sizes, size flags
 * and stretch ratios. Minimum sizes travel up the tree and rects travel down it, so layout() has
 * to run after a change and before a rect is read. Rects are relative to the parent, not to the
 * window.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/Containers.hpp"
#include "platform/Control.hpp"
#include "platform/SceneTree.hpp"

using namespace zt::platform;

namespace {

// Rounds to whole pixels, halves away from zero, so fractional anchors compare cleanly: a top of
// 302.4 reads as 302. A difference of less than a pixel can therefore go unnoticed.
std::string str(Rect2 r) {
  auto n = [](float v) { return std::to_string(std::lround(v)); };
  return n(r.pos.x) + "," + n(r.pos.y) + " " + n(r.size.x) + "x" + n(r.size.y);
}

// The child is returned so that a case can go on to set a stretch ratio or hide it. Siblings made
// here share the name "c", so tests reach them by pointer or by index.
Control* sized(Node& parent, Vec2 min, int hflags = SizeFill, int vflags = SizeFill) {
  auto* c = parent.add<Control>("c");
  c->set_custom_minimum_size(min);
  c->set_h_size_flags(hflags);
  c->set_v_size_flags(vflags);
  return c;
}

}  // namespace

// Anchors are fractions of the parent, offsets pixels; a control never gets
// smaller than its minimum (it grows right and down).
TEST(Layout, AnchorsAndOffsets) {
  // Expected values are anchor x parent size + offset. The fractional point, for instance, gives
  // left 400 x .5 - 130 = 70 and top 300 x .42 - 130 = -4; a negative position is kept, not pushed
  // back inside the parent.
  struct Case {
    const char* what;
    std::function<void(Control&)> set;
    const char* want;  // rect inside a 400x300 parent
  } cases[] = {
      {"full rect", [](Control& c) { c.set_anchors_preset(Preset::FullRect); }, "0,0 400x300"},
      {"full rect inset 12", [](Control& c) { c.set_anchors_preset(Preset::FullRect); c.set_offsets(12, 10, -12, -10); },
       "12,10 376x280"},
      {"centre preset keeps its size",
       [](Control& c) { c.set_custom_minimum_size({100, 60}); c.set_anchors_and_offsets_preset(Preset::Center); },
       "150,120 100x60"},
      {"bottom-right with margin",
       [](Control& c) { c.set_custom_minimum_size({50, 20}); c.set_anchors_and_offsets_preset(Preset::BottomRight, 8); },
       "342,272 50x20"},
      {"box centred on a fractional point",
       [](Control& c) { c.set_anchors(.5f, .42f, .5f, .42f); c.set_offsets(-130, -130, 130, 130); }, "70,-4 260x260"},
      {"right strip: from 160 to 10 left of the right edge",
       [](Control& c) { c.set_anchors(1, 0, 1, 0); c.set_offsets(-160, 6, -10, 28); }, "240,6 150x22"},
      {"minimum wins over a smaller span",
       [](Control& c) { c.set_custom_minimum_size({80, 80}); c.set_offsets(10, 10, 20, 20); }, "10,10 80x80"},
      {"top wide strip", [](Control& c) { c.set_anchors_preset(Preset::TopWide); c.set_offsets(16, 8, -16, 72); },
       "16,8 368x64"},
  };
  for (const auto& tc : cases) {
    // A new tree for each case keeps anchors and minimum sizes from leaking into the next one.
    SceneTree tree;
    auto* parent = tree.root().add<Control>("P");
    parent->set_rect({0, 0, 400, 300});
    auto* c = parent->add<Control>("C");
    tc.set(*c);
    tree.layout();
    EXPECT_EQ(str(c->rect()), tc.want) << tc.what;
  }
}

// Left 0.1 x 1280 = 128, top 0.42 x 720 = 302.4, bottom 720 - 10 = 710, hence a height of 407.6,
// which reads as 408. At 390x844 the same anchors give 39, 354.48 and a height of 479.52.
TEST(Layout, AnchoredControlsFollowTheWindowAndSignalResizeAfterFirstLayout) {
  SceneTree tree;
  auto* screen = tree.root().add<Control>("Screen");
  screen->set_anchors_preset(Preset::FullRect);
  auto* panel = screen->add<Control>("Panel");
  panel->set_anchors(0.1f, 0.42f, 0.9f, 1);
  panel->set_offsets(0, 0, 0, -10);
  int resized = 0;
  screen->resized.connect([&] { ++resized; });

  tree.set_viewport_size({1280, 720});
  tree.layout();
  EXPECT_EQ(resized, 0);  // the first size is not a change
  EXPECT_EQ(str(panel->rect()), "128,302 1024x408");
  // Laying out again at an unchanged size must stay silent, or listeners that rebuild their
  // content on resize would do so on every pass.
  tree.layout();
  EXPECT_EQ(resized, 0);
  tree.set_viewport_size({390, 844});
  tree.layout();
  EXPECT_EQ(resized, 1);
  EXPECT_EQ(str(screen->rect()), "0,0 390x844");
  EXPECT_EQ(str(panel->rect()), "39,354 312x480");
}

// Containers: each case builds children with minimum sizes and flags inside
// a container of a given size and lists the children's rects.
TEST(Layout, Containers) {
  // `want` lists the direct children in tree order, hidden ones included. `want_min` is what the
  // container itself asks of its parent, cut to whole numbers.
  struct Case {
    const char* what;
    std::function<Control*(Node&)> build;  // answers the container
    Vec2 size;
    std::vector<std::string> want;
    const char* want_min;
  } cases[] = {
      {"vbox stacks with separation, fills the width",
       [](Node& p) {
         auto* b = p.add<VBoxContainer>("B");
         b->add_constant_override("separation", 8);
         for (float h : {20.f, 30.f, 40.f}) sized(*b, {10, h});
         return b;
       },
       {100, 200}, {"0,0 100x20", "0,28 100x30", "0,66 100x40"}, "10x106"},
      {"vbox: the expanding child takes the free height",
       [](Node& p) {
         auto* b = p.add<VBoxContainer>("B");
         b->add_constant_override("separation", 8);
         sized(*b, {10, 20});
         // The free height is what remains after gaps and fixed rows: 200 - 2 x 8 - 20 - 40 = 124.
         sized(*b, {10, 30}, SizeFill, SizeExpandFill);
         sized(*b, {10, 40});
         return b;
       },
       {100, 200}, {"0,0 100x20", "0,28 100x124", "0,160 100x40"}, "10x106"},
      {"hbox: expanders share by stretch ratio, a too-small share keeps its minimum",
       [](Node& p) {
         // Gaps leave 380, and ratios 1:3:1 would give 76, 228 and 76. The last child needs 150,
         // so it is taken out at its minimum and the other 230 is shared again 1:3, in whole
         // pixels as 57 and 173. With the gaps that fills exactly 400.
         auto* b = p.add<HBoxContainer>("B");
         b->add_constant_override("separation", 10);
         sized(*b, {10, 10}, SizeExpandFill)->set_stretch_ratio(1);
         sized(*b, {10, 10}, SizeExpandFill)->set_stretch_ratio(3);
         sized(*b, {150, 10}, SizeExpandFill)->set_stretch_ratio(1);
         return b;
       },
       {400, 50}, {"0,0 57x50", "67,0 173x50", "250,0 150x50"}, "190x10"},
      {"hbox: cross-axis shrink flags and centred alignment",
       [](Node& p) {
         auto* b = p.add<HBoxContainer>("B");
         b->add_constant_override("separation", 10);
         // Children and gaps need 140 of 200, so the row starts at half the spare 60. The shrink
         // flags act on the height only: 10 out of 50 sits at 20, 40 or 0.
         b->set_alignment(BoxAlign::Center);
         sized(*b, {40, 10}, SizeFill, SizeShrinkCenter);
         sized(*b, {40, 10}, SizeFill, SizeShrinkEnd);
         sized(*b, {40, 10}, SizeFill, SizeShrinkBegin);
         return b;
       },
       {200, 50}, {"30,20 40x10", "80,40 40x10", "130,0 40x10"}, "140x10"},
      {"hbox: a child that is not widened keeps its width in the row",
       [](Node& p) {
         auto* b = p.add<HBoxContainer>("B");
         b->add_constant_override("separation", 0);
         sized(*b, {50, 10}, SizeShrinkCenter, SizeFill);
         sized(*b, {10, 10}, SizeExpandFill);
         return b;
       },
       {200, 30}, {"0,0 50x30", "50,0 150x30"}, "60x10"},
      {"hidden children take no room",
       [](Node& p) {
         auto* b = p.add<VBoxContainer>("B");
         b->add_constant_override("separation", 5);
         sized(*b, {10, 10});
         // A hidden child also drops its gap: the third child starts at 10 + 5 = 15, and the
         // minimum height is 25, not 30. Its own rect stays empty.
         sized(*b, {10, 99})->hide();
         sized(*b, {10, 10});
         return b;
       },
       {50, 100}, {"0,0 50x10", "0,0 0x0", "0,15 50x10"}, "10x25"},
      {"margin container insets every child",
       [](Node& p) {
         auto* m = p.add<MarginContainer>("M");
         // Margins go left, top, right, bottom, leaving 174x82. Children overlap in that area
         // instead of stacking, so the minimum takes the larger need per axis: 30 + 26 by 40 + 18.
         m->set_margins(12, 10, 14, 8);
         sized(*m, {30, 20});
         sized(*m, {10, 40}, SizeShrinkEnd, SizeShrinkCenter);
         return m;
       },
       {200, 100}, {"12,10 174x82", "176,31 10x40"}, "56x58"},
      {"grid: columns as wide as their widest, rows as high as their highest",
       [](Node& p) {
         auto* g = p.add<GridContainer>("G", 3);
         g->add_constant_override("h_separation", 5);
         g->add_constant_override("v_separation", 3);
         // Four cells in three columns wrap to a second row. Columns become 15, 30 and 20 wide,
         // and with no expanding column the rest of the 200 stays unused.
         for (Vec2 m : {Vec2{10, 10}, Vec2{30, 5}, Vec2{20, 20}, Vec2{15, 8}}) sized(*g, m);
         return g;
       },
       {200, 100}, {"0,0 15x20", "20,0 30x20", "55,0 20x20", "0,23 15x8"}, "75x31"},
      {"grid: expanding columns share the free width",
       [](Node& p) {
         auto* g = p.add<GridContainer>("G", 2);
         g->add_constant_override("h_separation", 10);
         g->add_constant_override("v_separation", 0);
         sized(*g, {20, 10}, SizeExpandFill);
         sized(*g, {20, 10}, SizeExpandFill);
         return g;
       },
       {110, 10}, {"0,0 50x10", "60,0 50x10"}, "50x10"},
      {"centre container centres at the minimum size",
       [](Node& p) {
         auto* c = p.add<CenterContainer>("C");
         sized(*c, {60, 40});
         return c;
       },
       {200, 100}, {"70,30 60x40"}, "60x40"},
      {"panel container lays out inside its style's margins",
       [](Node& p) {
         auto* pc = p.add<PanelContainer>("P");
         auto st = std::make_shared<StyleBox>();
         st->set_margins(18);
         pc->add_style_override("panel", st);
         sized(*pc, {40, 20});
         return pc;
       },
       {200, 100}, {"18,18 164x64"}, "76x56"},
      {"scroll container: content as wide as it needs, never scrolled up and down",
       [](Node& p) {
         // Without an axis argument it scrolls sideways. The row gets its full 4 x 220 + 3 x 10 =
         // 910, while the bar takes 6 of the height. The minimum is 0 along the scrolled axis, so
         // long content does not widen the parent, and 300 + 6 across it.
         auto* s = p.add<ScrollContainer>("S");
         auto* row = s->add<HBoxContainer>("Row");
         row->add_constant_override("separation", 10);
         for (int i = 0; i < 4; ++i) sized(*row, {220, 300});
         return s;
       },
       {390, 400}, {"0,0 910x394"}, "0x306"},
      {"vertical scroll container: content as tall as it needs, as wide as the box less the bar",
       [](Node& p) {
         auto* s = p.add<ScrollContainer>("S", ScrollAxis::Vertical);
         auto* col = s->add<VBoxContainer>("Col");
         col->add_constant_override("separation", 10);
         for (int i = 0; i < 4; ++i) sized(*col, {120, 220});
         return s;
       },
       {390, 400}, {"0,0 384x910"}, "126x0"},
  };
  for (const auto& tc : cases) {
    SceneTree tree;
    Control* c = tc.build(tree.root());
    // The size is given directly, so these cases need no viewport size.
    c->set_rect({{0, 0}, tc.size});
    tree.layout();
    std::vector<std::string> got;
    for (Node* n : c->children()) got.push_back(str(static_cast<Control*>(n)->rect()));
    EXPECT_EQ(got, tc.want) << tc.what;
    Vec2 m = c->combined_minimum_size();
    EXPECT_EQ(std::to_string(static_cast<int>(m.x)) + "x" + std::to_string(static_cast<int>(m.y)), tc.want_min)
        << tc.what;
  }
}

// Widths add up to 100 + 10 + 60 in the top row, plus 40 of margins, which makes 210. At 800x600
// the column is 760x560, and the body gets the 560 - 50 - 8 = 502 left under the top row.
TEST(Layout, NestedContainersPropagateMinimumSizesUpAndRectsDown) {
  SceneTree tree;
  auto* root = tree.root().add<MarginContainer>("UI");
  root->set_anchors_preset(Preset::FullRect);
  root->set_margins(20, 20, 20, 20);
  auto* col = root->add<VBoxContainer>("VBox");
  col->add_constant_override("separation", 8);
  auto* top = col->add<HBoxContainer>("Top");
  top->add_constant_override("separation", 10);
  sized(*top, {100, 40});
  sized(*top, {60, 50}, SizeExpandFill);
  auto* body = sized(*col, {0, 100}, SizeFill, SizeExpandFill);
  tree.set_viewport_size({800, 600});
  tree.layout();
  EXPECT_EQ(str(top->rect()), "0,0 760x50");
  EXPECT_EQ(str(top->child(1) ? static_cast<Control*>(top->child(1))->rect() : Rect2{}), "110,0 650x50");
  EXPECT_EQ(str(body->rect()), "0,58 760x502");
  // The whole column's needs reach the root: 20 + 50 + 8 + 100 + 20 high.
  Vec2 m = root->combined_minimum_size();
  EXPECT_EQ(m.x, 210);
  EXPECT_EQ(m.y, 198);
  // A window smaller than that: the root stays in the window and squeezes
  // its column into it, each row keeping its share of the minimums.
  tree.set_viewport_size({100, 100});
  // After the 8 gap, 52 of height is split by the minimums 50:100 into 17 and 35. In the top row
  // 50 of width is split 100:60 into 31 and 19, so the second child starts at 31 + 10 = 41.
  tree.layout();
  EXPECT_EQ(str(root->rect()), "0,0 100x100");
  EXPECT_EQ(str(col->rect()), "20,20 60x60");
  EXPECT_EQ(str(top->rect()), "0,0 60x17");
  EXPECT_EQ(str(static_cast<Control*>(top->child(1))->rect()), "41,0 19x17");
  EXPECT_EQ(str(body->rect()), "0,25 60x35");
}

// A card with a long line and a row of three answers in a phone-wide
// window: the card stays inside the screen's margins and so does NO.
TEST(Layout, MinimumSizesNeverPushAControlPastItsAnchoredBox) {
  SceneTree tree;
  auto* ui = tree.root().add<MarginContainer>("UI");
  ui->set_anchors_preset(Preset::FullRect);
  ui->set_margins(16, 10, 16, 12);
  auto* col = ui->add<VBoxContainer>("VBox");
  auto* card = col->add<PanelContainer>("CardPanel");
  auto st = std::make_shared<StyleBox>();
  st->set_margins(12);
  card->add_style_override("panel", st);
  auto* inside = card->add<VBoxContainer>("Texts");
  sized(*inside, {515, 30});  // the long line
  auto* row = inside->add<HBoxContainer>("ChoiceRow");
  row->add_constant_override("separation", 12);
  // The three minimums and their gaps need 474, more than the 334 a 390-wide window leaves inside
  // margins and padding. The row then splits 310 into 103, 103 and 104, and the last answer starts
  // at 230.
  for (int i = 0; i < 3; ++i) sized(*row, {150, 64}, SizeExpandFill);
  auto* no = static_cast<Control*>(row->child(2));

  struct Case {
    Vec2 window;
    const char* card;
    const char* no;
  } cases[] = {
      {{1280, 720}, "0,0 1248x122", "824,0 400x64"},  // room enough: as before
      {{390, 844}, "0,0 358x122", "230,0 104x64"},
  };
  for (const auto& c : cases) {
    // Both windows use the same tree, so the phone case also shows that nothing from the wide
    // layout sticks.
    tree.set_viewport_size(c.window);
    tree.layout();
    EXPECT_EQ(str(card->rect()), c.card) << c.window.x;
    EXPECT_EQ(str(no->rect()), c.no) << c.window.x;
    // Checked in window coordinates, since the rects above are relative to their parents: 16 of
    // screen margin and 12 of panel padding must stay free on the right.
    EXPECT_LE(no->global_rect().right(), c.window.x - 16 - 12) << c.window.x;
  }
  // Pinned to a point, a control still grows to its minimum.
  auto* badge = tree.root().add<Control>("Badge");
  // The window is still 390 wide, so the left edge is 390 - 40 = 350. The offsets span only 30x22,
  // and growing to 60x30 moves the right edge to 410, past the window: the squeezing above comes
  // from containers, not from anchors.
  badge->set_anchors(1, 0, 1, 0);
  badge->set_offsets(-40, 6, -10, 28);
  badge->set_custom_minimum_size({60, 30});
  tree.layout();
  EXPECT_EQ(str(badge->rect()), "350,6 60x30");
}

// The furthest scroll is content minus view, 700 - 300 = 400. Two steps of 250 stop there, and a
// negative value is held at 0.
TEST(Layout, ScrollIsHeldInsideTheContent) {
  SceneTree tree;
  auto* s = tree.root().add<ScrollContainer>("S");
  s->set_rect({0, 0, 300, 100});
  auto* content = sized(*s, {700, 50});
  tree.layout();
  EXPECT_EQ(s->max_scroll(), 400);
  s->scroll_by(250);
  s->scroll_by(250);
  EXPECT_EQ(s->scroll(), 400);
  tree.layout();
  // Scrolling shows up as a negative content position, read here after a layout.
  EXPECT_EQ(content->position().x, -400);
  s->set_scroll(-10);
  EXPECT_EQ(s->scroll(), 0);
  EXPECT_TRUE(s->clip_contents());
}
