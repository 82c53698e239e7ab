// Text in the widgets: labels that clip or end in "…", rich text with links
// clicked through the real input path, buttons whose text wraps, and text
// drawn at the output's pixel density.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Utf8.hpp"
#include "platform/Button.hpp"
#include "platform/Canvas.hpp"
#include "platform/Containers.hpp"
#include "platform/Label.hpp"
#include "platform/MainLoop.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneTree.hpp"
#include "platform/input/Input.hpp"
#include "platform/task/FrameClock.hpp"
#include "support/TestServices.hpp"
#include "text/TextTestSupport.hpp"

using namespace zt;
using namespace zt::platform;

namespace {

const std::string kEllipsis = "\u2026";

struct TextTree {
  TextEngine engine{test::game_font_dir()};
  SceneTree tree;
  TextTree() {
    tree.set_text(&engine);
    tree.set_default_theme(std::make_shared<Theme>());
  }
};

bool ends_with(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// Each line too wide for the box ends in "…" after as many whole clusters
// as fit; a Thai letter is never parted from its vowels and tone marks.
TEST(TextWidgets, EllipsisCutsAfterWholeClustersAndFillsTheWidth) {
  TextTree t;
  TextStyle st;
  st.size = 18;
  const std::string texts[] = {
      "Buffalo Instagram story — rented?",
      "น้ำปั่นที่ผู้ใหญ่บ้านชอบกินทุกวันตอนเย็น",
      "ทำตาม / Sure, honey, whatever you say",
      "ก็ได้ค่ะ 🐃 ควายรอด",
  };
  for (const std::string& text : texts) {
    const int full = t.engine.measure(text, st, 0).w;
    EXPECT_EQ(t.engine.ellipsize(text, st, full), text) << "fits: left alone";
    const std::vector<std::size_t> bounds = utf8::cluster_bounds(text);
    for (int width : {40, 90, 150, full - 1}) {
      if (width >= full) continue;
      const std::string shown = t.engine.ellipsize(text, st, width);
      ASSERT_TRUE(ends_with(shown, kEllipsis)) << text << " @" << width;
      EXPECT_LE(t.engine.measure(shown, st, 0).w, width) << shown;
      std::string head = shown.substr(0, shown.size() - kEllipsis.size());
      ASSERT_EQ(text.compare(0, head.size(), head), 0) << shown;
      // The head ends on a cluster boundary (spaces before "…" dropped).
      std::size_t end = head.size();
      while (end < text.size() && text[end] == ' ') ++end;
      EXPECT_TRUE(std::binary_search(bounds.begin(), bounds.end(), head.size())) << shown;
      // One more cluster would not have fitted.
      if (end < text.size()) {
        const std::size_t next = utf8::cluster_end(text, end);
        EXPECT_GT(t.engine.measure(text.substr(0, next) + kEllipsis, st, 0).w, width) << shown;
      }
    }
  }
  // Lines are cut one by one.
  EXPECT_EQ(t.engine.ellipsize("OK\nBuffalo Instagram story", st, 60).substr(0, 3), "OK\n");
}

TEST(TextWidgets, AClippedOrEllipsizedLabelAsksForNoWidthAndShowsWhatFits) {
  TextTree t;
  auto* row = t.tree.root().add<HBoxContainer>("Row");
  row->set_rect({0, 0, 200, 200});
  auto* fixed = row->add<Label>("Plain", "A long line that never wraps at all");
  auto* cut = row->add<Label>("Cut", "A long line that never wraps at all");
  cut->set_overrun(Overrun::Ellipsis);
  cut->set_h_size_flags(SizeExpandFill);
  t.tree.layout();
  EXPECT_GT(fixed->combined_minimum_size().x, 150);
  EXPECT_EQ(cut->combined_minimum_size().x, 0);
  EXPECT_EQ(cut->combined_minimum_size().y, fixed->combined_minimum_size().y);

  // Wrapped into two lines of height: the second line closes with "…".
  auto* para = t.tree.root().add<Label>("Para", "She talks most. He wants stupid things rarely (ball / beer / nap / bike).");
  para->set_autowrap(true);
  para->set_overrun(Overrun::Ellipsis);
  const TextStyle st = para->text_style();
  const int lh = t.engine.line_height(st);
  EXPECT_EQ(para->combined_minimum_size().y, lh);
  para->set_rect({0, 0, 180, static_cast<float>(2 * lh + lh / 2)});
  t.tree.layout();
  para->set_rect({0, 0, 180, static_cast<float>(2 * lh + lh / 2)});
  const std::string shown = para->shown_text();
  ASSERT_EQ(std::count(shown.begin(), shown.end(), '\n'), 1) << shown;
  EXPECT_TRUE(ends_with(shown, kEllipsis)) << shown;
  EXPECT_LE(t.engine.measure(shown, st, 0).w, 180);
  para->set_rect({0, 0, 180, 400});
  EXPECT_EQ(para->shown_text(), para->text());  // room for everything: as written
}

TEST(TextWidgets, ClipAndEllipsisDrawNothingOutsideTheBox) {
  struct Case {
    Overrun overrun;
    bool ink_outside;
  } cases[] = {{Overrun::Overflow, true}, {Overrun::Clip, false}, {Overrun::Ellipsis, false}};
  for (const auto& c : cases) {
    TextTree t;
    test::Canvas pic(400, 80);
    auto* label = t.tree.root().add<Label>("L", "Economy: Wobbly — the buffalo pays the rent");
    label->set_overrun(c.overrun);
    label->set_anchors(0, 0, 0, 0);
    label->set_offsets(20, 20, 140, 50);
    t.tree.layout();
    Canvas canvas(pic.renderer(), &t.engine);
    t.tree.draw(canvas);
    SDL_RenderFlush(pic.renderer());
    EXPECT_GT(pic.inked_pixels({20, 20, 120, 30}), 50) << static_cast<int>(c.overrun);
    EXPECT_EQ(pic.inked_pixels({140, 0, 260, 80}) > 0, c.ink_outside) << static_cast<int>(c.overrun);
  }
}

// A list of "USE" and "GET" links built from runs, clicked through the
// real input path on the stepped clock.
TEST(TextWidgets, LinkRunsAreClickedThroughTheInputPath) {
  test::TestServices svc;
  svc->get<FrameClock>().use_stepped();
  TextTree t;
  t.tree.set_services(&*svc);
  MainLoop loop(*svc, t.tree);
  auto* list = t.tree.root().add<RichTextLabel>("List");
  list->set_rect({10, 10, 600, 300});
  const std::string item = "\u2022 beer_pack \u00d72  ";
  list->add_text("Inventory\n", true);
  list->add_text(item);
  list->add_link("USE", "use:beer_pack");
  list->add_text("\n[url=buy:free]FREE[/url] ");  // outside text stays plain text
  list->add_link("GET", "buy:starter_peace", true);
  std::vector<std::string> clicked;
  list->link_clicked.connect([&](const std::string& target) { clicked.push_back(target); });
  loop.step(1.0 / 60);

  const TextStyle st = list->text_style();
  const float lh = static_cast<float>(t.engine.line_height(st));
  TextStyle bold = st;
  bold.bold = true;
  const float use_x = 10 + static_cast<float>(t.engine.measure(item, st, 0).w + t.engine.measure("USE", st, 0).w / 2);
  const float get_x = 10 + static_cast<float>(t.engine.measure("[url=buy:free]FREE[/url] ", st, 0).w +
                                              t.engine.measure("GET", bold, 0).w / 2);
  const Vec2 use{use_x, 10 + lh * 1.5f}, get{get_x, 10 + lh * 2.5f}, plain{30, 10 + lh * 2.5f};
  auto press = [&](Vec2 down, Vec2 up) {
    loop.input().push(InputEvent::pointer_motion(down));
    loop.input().push(InputEvent::pointer_button(down, true));
    loop.input().push(InputEvent::pointer_motion(up));
    loop.input().push(InputEvent::pointer_button(up, false));
    loop.step(1.0 / 60);
  };
  struct Case {
    const char* what;
    Vec2 down, up;
    std::vector<std::string> want;
  } cases[] = {
      {"a click on USE", use, use, {"use:beer_pack"}},
      {"a click on GET", get, get, {"use:beer_pack", "buy:starter_peace"}},
      {"plain text that looks like markup is no link", plain, plain, {"use:beer_pack", "buy:starter_peace"}},
      {"pressed on USE, let go on GET", use, get, {"use:beer_pack", "buy:starter_peace"}},
  };
  for (const auto& c : cases) {
    press(c.down, c.up);
    EXPECT_EQ(clicked, c.want) << c.what;
  }
  EXPECT_EQ(list->link_at(use - Vec2{10, 10}), "use:beer_pack");
  EXPECT_EQ(list->link_at({20, lh * 0.5f}), "");
  // The pointer turns into a hand over a link only.
  for (auto [at, shape] : {std::pair{use, CursorShape::PointingHand}, std::pair{plain, CursorShape::Arrow},
                           std::pair{get, CursorShape::PointingHand}}) {
    loop.input().push(InputEvent::pointer_motion(at));
    loop.step(1.0 / 60);
    EXPECT_EQ(loop.input().cursor(), shape) << at.x << "," << at.y;
  }
}

// Two-line clue buttons in a phone-wide row: the text wraps to each
// button's width instead of widening the row.
TEST(TextWidgets, WrappingButtonTextTakesLinesNotWidth) {
  TextTree t;
  auto* row = t.tree.root().add<HBoxContainer>("ChoiceRow");
  row->set_anchors_preset(Preset::TopWide);
  row->add_constant_override("separation", 8);
  t.tree.set_viewport_size({390, 844});
  const std::string texts[] = {
      "A\nVet receipt from last week",
      "B\nBuffalo Instagram story — rented?",
      "C\nห้องฉุกเฉินควายตอนตีสามของคืนวันเสาร์",
  };
  std::vector<Button*> buttons;
  for (const std::string& text : texts) {
    auto* b = row->add<Button>("Clue", text);
    b->set_autowrap(true);
    b->set_h_size_flags(SizeExpandFill);
    buttons.push_back(b);
  }
  t.tree.layout();
  const TextStyle st = buttons[0]->text_style();
  float right = 0;
  for (Button* b : buttons) {
    const int inner = static_cast<int>(b->size().x);
    EXPECT_GE(b->line_count(), 3) << b->text();
    for (const std::string& line : t.engine.wrap(b->text(), st, inner))
      EXPECT_LE(t.engine.measure(line, st, 0).w, inner) << line;
    EXPECT_GE(b->size().y, t.engine.measure(b->text(), st, inner).h) << b->text();
    EXPECT_LT(b->combined_minimum_size().x, t.engine.measure(b->text(), st, 0).w) << b->text();
    right = std::max(right, b->global_rect().right());
  }
  EXPECT_LE(right, 390);
  // Without wrapping a button asks for its whole text.
  buttons[1]->set_autowrap(false);
  t.tree.layout();
  EXPECT_EQ(buttons[1]->combined_minimum_size().x, t.engine.measure(texts[1], st, 0).w);
}

// On a 2x output the text is drawn from a texture shaped at twice the size,
// not from the 1x one pixel-doubled.
TEST(TextWidgets, TextIsRasterisedAtTheOutputsPixelDensity) {
  TextTree t;
  TextStyle st;
  st.size = 18;
  test::Canvas scratch(8, 8);
  const std::string text = "Choose Your Chaos เลือกความวุ่นวาย";
  TextBlock one = t.engine.render(scratch.renderer(), text, st, 0, HAlign::Left);
  TextBlock two = t.engine.render(scratch.renderer(), text, st, 0, HAlign::Left, 2.f);
  EXPECT_EQ(two.size.w, one.size.w);
  EXPECT_EQ(two.size.h, one.size.h);
  int w = 0, h = 0;
  SDL_QueryTexture(two.texture, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 2 * one.size.w);
  EXPECT_EQ(h, 2 * one.size.h);

  // Drawn by a label on a 2x canvas: most inked 2x2 cells are not one flat colour.
  auto* label = t.tree.root().add<Label>("Title", text);
  label->set_rect({0, 0, 400, 40});
  test::Canvas pic(800, 80);
  Canvas canvas(pic.renderer(), &t.engine, 2.f);
  t.tree.layout();
  t.tree.draw(canvas);
  SDL_RenderFlush(pic.renderer());
  SDL_Surface* s = pic.surface();
  auto at = [&](int x, int y) { return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x]; };
  int inked = 0, flat = 0;
  for (int y = 0; y + 1 < s->h; y += 2)
    for (int x = 0; x + 1 < s->w; x += 2) {
      if (pic.inked_pixels({x, y, 2, 2}) == 0) continue;
      ++inked;
      if (at(x, y) == at(x + 1, y) && at(x, y) == at(x, y + 1) && at(x, y) == at(x + 1, y + 1)) ++flat;
    }
  ASSERT_GT(inked, 200);
  EXPECT_LT(flat, inked / 2) << flat << " of " << inked << " cells are doubled pixels";
  // And the block it drew is the 2x one: asking for it again shapes nothing.
  const std::size_t rendered = t.engine.cache_stats().blocks_rendered;
  t.engine.render(pic.renderer(), text, label->text_style(), 0, HAlign::Left, 2.f);
  EXPECT_EQ(t.engine.cache_stats().blocks_rendered, rendered);
}

TEST(TextWidgets, SceneFilesSetOverrunWrappingAndLinks) {
  SceneLoader loader(test::source_dir());
  auto root = loader.build(Json::parse(R"({"type":"VBoxContainer","children":[
      {"type":"Label","name":"Verdict","text":"Economy: wobbly","overrun":"ellipsis"},
      {"type":"Label","name":"Note","text":"Cut","overrun":"clip"},
      {"type":"Button","name":"Clue","text":"A\nVet receipt from last week","autowrap":true},
      {"type":"RichTextLabel","name":"List","spans":[{"text":"• beer ×2  "},{"text":"USE","link":"use:beer"}]}]})"));
  ASSERT_TRUE(root);
  EXPECT_EQ(loader.warnings(), std::vector<std::string>{});
  EXPECT_EQ(root->find_as<Label>("Verdict")->overrun(), Overrun::Ellipsis);
  EXPECT_EQ(root->find_as<Label>("Note")->overrun(), Overrun::Clip);
  EXPECT_TRUE(root->find_as<Button>("Clue")->autowrap());
  const auto& spans = root->find_as<RichTextLabel>("List")->spans();
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_EQ(spans[0].link, "");
  EXPECT_EQ(spans[1].link, "use:beer");
}

// A long page of rich text in a vertical list: it wraps to the list's width
// less the bar, the list scrolls over all of it, and a drag that starts on
// a link scrolls without clicking it.
TEST(TextWidgets, ALongRichPageWrapsInsideAVerticalListAndScrolls) {
  test::TestServices svc;
  svc->get<FrameClock>().use_stepped();
  TextTree t;
  t.tree.set_services(&*svc);
  t.tree.set_viewport_size({390, 844});
  MainLoop loop(*svc, t.tree);
  auto* list = t.tree.root().add<ScrollContainer>("Scroll", ScrollAxis::Vertical);
  list->set_anchors_preset(Preset::FullRect);
  list->set_offsets(0, 100, 0, -344);  // 390 x 400
  auto* page = list->add<RichTextLabel>("List");
  page->set_fit_content(true);
  for (int i = 0; i < 30; ++i) {
    page->add_text("\u2022 Souvenir number " + std::to_string(i) + " from a temple fart that nobody forgot  ");
    page->add_link("USE", "use:" + std::to_string(i));
    page->add_text("\n");
  }
  std::vector<std::string> clicked;
  page->link_clicked.connect([&](const std::string& target) { clicked.push_back(target); });
  loop.step(1.0 / 60);
  loop.step(1.0 / 60);

  EXPECT_FLOAT_EQ(page->size().x, 390 - 6);
  const TextSize need = t.engine.measure_rich(page->spans(), page->text_style(), 384);
  EXPECT_FLOAT_EQ(page->size().y, static_cast<float>(need.h));
  EXPECT_FLOAT_EQ(list->max_scroll(), static_cast<float>(need.h - 400));

  // Find a USE on screen by its target, then drag from it.
  Vec2 link;
  for (float y = 2; y < 400 && link == Vec2{}; y += 4)
    for (float x = 0; x < 384; x += 4)
      if (page->link_at({x, y}) == "use:5") {
        link = {x, y + 100};
        break;
      }
  ASSERT_NE(link, Vec2{});
  loop.input().push(InputEvent::pointer_button(link, true, 1, true));
  loop.step(1.0 / 60);
  for (int i = 1; i <= 5; ++i) {
    loop.input().push(InputEvent::pointer_motion(link - Vec2{0, 20.f * static_cast<float>(i)}, true));
    loop.step(1.0 / 60);
  }
  loop.run_frames(10);
  loop.input().push(InputEvent::pointer_button(link - Vec2{0, 100}, false, 1, true));
  loop.step(1.0 / 60);
  EXPECT_FLOAT_EQ(list->scroll(), 100);
  EXPECT_TRUE(clicked.empty());
  // Still a link to click where it now stands.
  const Vec2 now = link - Vec2{0, 100};
  loop.input().push(InputEvent::pointer_button(now, true, 1, true));
  loop.input().push(InputEvent::pointer_button(now, false, 1, true));
  loop.step(1.0 / 60);
  EXPECT_EQ(clicked, std::vector<std::string>{"use:5"});
}
