// The kit sampler: one screen that shows each part of the screen kit (the
// stage backdrop with a see-through cast over it, a scrolled list, a run of
// links, a cut caption, a long answer button, a text field), driven through
// the screen harness at both golden sizes.
#include <gtest/gtest.h>

#include <string>

#include "platform/Button.hpp"
#include "platform/Canvas.hpp"
#include "platform/Containers.hpp"
#include "platform/Label.hpp"
#include "platform/Scene.hpp"
#include "platform/Screen.hpp"
#include "platform/input/TextField.hpp"
#include "minigames/MiniGameChrome.hpp"
#include "support/ScreenHarness.hpp"

using namespace zt;
using namespace zt::platform;
using test::ScreenHarness;

namespace {

constexpr const char* kSampler = "tests/platform/scenes/kit_sampler";

class KitSampler : public Screen {
public:
  Bind<GridContainer> panels{this, "Panels"};
  Bind<GridContainer> answers{this, "Answers"};
  Bind<Button> answer{this, "Answer"};
  Bind<ScrollContainer> gallery{this, "Gallery"};
  Bind<VBoxContainer> rows{this, "Rows"};
  Bind<Button> tap{this, "TapBtn"};
  Bind<Label> taps{this, "Taps"};
  Bind<TextField> name_field{this, "NameField"};
  Bind<Label> greeting{this, "Greeting"};
  int rebuilds = 0;

protected:
  void on_ready() override {
    auto chip = std::make_shared<Theme>();
    auto look = std::make_shared<StyleBox>();
    look->bg = {0.16f, 0.62f, 0.58f, 1};
    look->set_radius(999);
    look->set_margins(16, 8);
    chip->set_style("ChipButton", "normal", look);
    chip->set_font_size("ChipButton", "font_size", 16);
    for (const char* state : {"normal", "focus"}) {
      auto field = std::make_shared<StyleBox>();
      field->bg = {0.02f, 0.06f, 0.08f, 0.9f};
      field->set_radius(8);
      field->set_border(state == std::string("focus") ? 2 : 1);
      field->border_color = {0.25f, 0.85f, 0.72f, 0.8f};
      field->set_margins(10, 6);
      chip->set_style("LineEdit", state, field);
    }
    set_theme(chip);

    listen(tap->pressed, [this] {
      ++count_;
      taps->set_text("Taps " + std::to_string(count_) + " · แตะ " + std::to_string(count_) + " ครั้ง");
    });
    listen(name_field->text_changed, [this](const std::string& name) {
      greeting->set_text(name.empty() ? "" : "Hello, " + name + "! · สวัสดี " + name);
    });
  }

  // The list is built again for each size: long rows on a wide window,
  // short ones on a phone, and the two panels side by side or stacked.
  void on_resize(Vec2) override {
    ++rebuilds;
    const bool compact = MiniGameChrome::is_compact();
    panels->set_columns(compact ? 1 : 2);
    answers->set_columns(compact ? 1 : 2);
    rows->free_children();
    static const char* kItems[][2] = {{"Lucky buffalo bell", "กระดิ่งควายนำโชค"}, {"Temple amulet", "พระเครื่อง"},
                                      {"Beach towel", "ผ้าเช็ดตัวชายหาด"},        {"Gold chain", "สร้อยทอง"},
                                      {"Rice cooker", "หม้อหุงข้าว"},             {"Karaoke mic", "ไมค์คาราโอเกะ"},
                                      {"Tuk-tuk keyring", "พวงกุญแจตุ๊กตุ๊ก"},    {"Mango sticky rice", "ข้าวเหนียวมะม่วง"},
                                      {"Football shirt", "เสื้อฟุตบอล"},          {"Lottery ticket", "ลอตเตอรี่"},
                                      {"Elephant pants", "กางเกงช้าง"},            {"Durian candy", "ลูกอมทุเรียน"},
                                      {"Spirit house", "ศาลพระภูมิ"},             {"Fish sauce", "น้ำปลา"},
                                      {"Silk scarf", "ผ้าไหม"},                   {"Coconut shell", "กะลามะพร้าว"}};
    int i = 0;
    for (const auto& item : kItems) {
      auto* row = rows->add<Label>("Row" + std::to_string(i++));
      row->set_text(compact ? std::string(item[1]) : std::string(item[0]) + " · " + item[1]);
    }
    gallery->set_scroll(40);
  }

private:
  int count_ = 0;
};

ZT_REGISTER_SCENE(kSampler, KitSampler);

class KitSamplerTest : public test::ScreenSizes {};

}  // namespace

TEST_P(KitSamplerTest, TapsTypesAndShowsItsText) {
  ScreenHarness h(GetParam());
  ASSERT_TRUE(h.ok()) << h.error();
  auto* s = dynamic_cast<KitSampler*>(h.open(kSampler));
  ASSERT_TRUE(s) << h.error();
  EXPECT_EQ(s->panels->columns(), GetParam().w < 780 ? 1 : 2);

  EXPECT_TRUE(h.click("TapBtn"));
  EXPECT_EQ(h.shown_text("Taps"), "Taps 1 · แตะ 1 ครั้ง");
  EXPECT_TRUE(h.tap("TapBtn"));
  EXPECT_EQ(h.shown_text("Taps"), "Taps 2 · แตะ 2 ครั้ง");

  EXPECT_TRUE(h.type("NameField", "Somchai สมชาย, who has been saving for a gold chain"));
  EXPECT_EQ(h.shown_text("NameField"), "Somchai สมชาย, who has been saving for a gold chain");
  EXPECT_EQ(h.shown_text("Greeting"),
            "Hello, Somchai สมชาย, who has been saving for a gold chain! · สวัสดี Somchai สมชาย, who has been saving "
            "for a gold chain");

  // The harness says why a control cannot be reached.
  EXPECT_FALSE(h.click("NoSuchButton"));
  s->tap->hide();
  EXPECT_FALSE(h.click("TapBtn"));
  EXPECT_FALSE(h.type("Taps", "x"));
  EXPECT_TRUE(h.unlaid_frames().empty()) << h.unlaid_frames().front();
}

TEST_P(KitSamplerTest, MatchesItsGolden) {
  ScreenHarness h(GetParam());
  ASSERT_TRUE(h.ok()) << h.error();
  ASSERT_TRUE(h.open(kSampler)) << h.error();
  ASSERT_TRUE(h.type("NameField", "Somchai สมชาย"));
  h.run(0.5);
  // The long caption ends in an ellipsis, each answer takes two lines, the
  // list is scrolled, and nothing else reaches past the window.
  EXPECT_TRUE(h.shown_text("Caption").ends_with("…")) << h.shown_text("Caption");
  for (const char* name : {"Answer", "Refuse"})
    EXPECT_EQ(static_cast<Button*>(h.control(name))->line_count(), 2) << name;
  EXPECT_GT(static_cast<ScrollContainer*>(h.control("Gallery"))->scroll(), 0);
  for (const auto& item : h.tree().draw_list()) {
    if (item.clipped) continue;
    Rect2 r = item.control->global_rect();
    EXPECT_TRUE(r.left() >= -1 && r.top() >= -1 && r.right() <= GetParam().w + 1 && r.bottom() <= GetParam().h + 1)
        << item.control->name();
  }
  EXPECT_EQ(h.compare_golden("kit_sampler"), "");
}

ZT_AT_GOLDEN_SIZES(KitSamplerTest);

namespace {
// Moves itself while it is drawn: the frame shows it where layout no longer puts it.
class Drifter : public Control {
public:
  Drifter() : Control("Drifter") {}
  void draw(Canvas&) override { set_offsets(offset(Side::Left) + 3, 0, offset(Side::Left) + 23, 20); }
};
}  // namespace

TEST(KitSampler, ResizingNeverDrawsAFrameBeforeItsLayout) {
  ScreenHarness h(test::kWide);
  ASSERT_TRUE(h.ok()) << h.error();
  auto* s = dynamic_cast<KitSampler*>(h.open(kSampler));
  ASSERT_TRUE(s) << h.error();
  EXPECT_EQ(s->rebuilds, 1);
  h.frames(5);
  // Rows rebuilt and the panels stacked on the very frame the size changes.
  for (test::ScreenSize size : {test::kPhone, test::ScreenSize{800, 600}, test::kWide, test::ScreenSize{360, 640}}) {
    h.resize(size);
    h.frames(3);
    EXPECT_EQ(s->panels->columns(), size.w < 780 ? 1 : 2) << test::size_name(size);
  }
  EXPECT_EQ(s->rebuilds, 5);
  EXPECT_TRUE(h.unlaid_frames().empty()) << h.unlaid_frames().front();

  // The check itself: a control that moves while it is drawn is caught.
  h.tree().root().add<Drifter>();
  h.frames(1);
  ASSERT_EQ(h.unlaid_frames().size(), 1u);
  EXPECT_NE(h.unlaid_frames()[0].find("Drifter"), std::string::npos) << h.unlaid_frames()[0];
}
