// The minigames' shared look: every builder on one sampler screen at both
// golden sizes, and what the compact layouts leave out.
#include <gtest/gtest.h>

#include "minigames/MiniGameChrome.hpp"
#include "platform/Button.hpp"
#include "platform/Containers.hpp"
#include "platform/Label.hpp"
#include "platform/Scene.hpp"
#include "platform/Screen.hpp"
#include "platform/Widgets.hpp"
#include "support/ScreenHarness.hpp"

using namespace zt;
using namespace zt::platform;
using test::ScreenHarness;

namespace {

constexpr const char* kSampler = "tests/minigames/scenes/chrome_sampler";

// Builds everything once in on_ready and keeps the pointers the tests need, so one opening of the
// scene serves the layout checks, the golden picture and the fallback test below.
class ChromeSampler : public Screen {
public:
  Bind<Control> board{this, "Board"};
  VBoxContainer* root = nullptr;
  // Stays null in compact layouts, where how_to adds no panel, so it has to be tested before use.
  PanelContainer* how = nullptr;
  MiniGameChrome::Meter energy;

protected:
  void on_ready() override {
    MiniGameChrome::dress_backdrop(board.get(), "temple");
    // The 12 asked for here holds in the wide layout only; the compact one uses its own spacing
    // whatever is passed in.
    root = MiniGameChrome::root_box(board.get(), 12);
    MiniGameChrome::goal_banner(root, "keep every plate spinning", "fill the green bar before the curry burns");
    how = MiniGameChrome::how_to(root, "HOW", {"tap a wobbling plate", "watch the next one", "fill the bar"},
                                 "Keys 1–4 spin plates 1 to 4");
    MiniGameChrome::status_label(root, "Three plates up · จานหมุนอยู่สามใบ");
    energy = MiniGameChrome::meter(root, 100, "ENERGY · พลัง");
    energy.bar->set_value(62);
    auto* row = root->add<HBoxContainer>("Chips");
    row->set_alignment(BoxAlign::Center);
    auto* disc = row->add<PanelContainer>("Disc");
    disc->set_custom_minimum_size({64, 64});
    disc->add_style_override("panel", MiniGameChrome::round_style({0.95f, 0.93f, 0.85f, 1}));
    auto* card = row->add<PanelContainer>("Card");
    card->set_custom_minimum_size({96, 64});
    card->add_style_override("panel", MiniGameChrome::panel_style({0.1f, 0.2f, 0.3f, 0.9f}, {0.9f, 0.8f, 0.3f, 1}));
    root->add_child(MiniGameChrome::primary_button("BELIEVE · เชื่อ"));
  }
};
ZT_REGISTER_SCENE(kSampler, ChromeSampler);

class MinigameChromeTest : public test::ScreenSizes {};

TEST_P(MinigameChromeTest, EveryBuilderOnOneScreen) {
  ScreenHarness h(GetParam());
  auto* s = dynamic_cast<ChromeSampler*>(h.open(kSampler));
  ASSERT_TRUE(s) << h.error();
  h.frames(2);
  const bool compact = MiniGameChrome::is_compact();
  // The switch depends on width alone: a screen 779 wide is compact, one 780 wide is not.
  EXPECT_EQ(compact, GetParam().w < 780);
  // Compact layouts: no how-to panel, the goal without its prefix and no
  // winning line, and the root column's spacing fixed at 6.
  EXPECT_EQ(s->how == nullptr, compact);
  EXPECT_EQ(s->root->separation(), compact ? 6 : 12);
  auto* goal = s->root->find_as<VBoxContainer>("GoalBox");
  ASSERT_TRUE(goal);
  EXPECT_EQ(goal->child_count(), compact ? 1u : 2u);
  EXPECT_EQ(static_cast<Label*>(goal->child(0))->text(),
            compact ? "keep every plate spinning" : "GOAL: keep every plate spinning");
  // The backdrop's five layers come first, in order, none taking the pointer.
  std::vector<std::string> names;
  // Comparing the whole list catches a missing, extra or reordered child. RootUI comes last
  // because on_ready dresses the backdrop before it makes the root box; with those two calls
  // swapped, this comparison would fail.
  for (Node* n : s->board->children()) names.push_back(n->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Sky", "Hills", "Backdrop", "Wash", "Vignette", "RootUI"}));
  for (const char* layer : {"Sky", "Hills", "Backdrop", "Wash", "Vignette"})
    EXPECT_EQ(s->board->find_as<Control>(layer)->mouse_filter(), MouseFilter::Ignore) << layer;
  EXPECT_EQ(h.compare_golden("minigame_chrome"), "");
}

ZT_AT_GOLDEN_SIZES(MinigameChromeTest);

TEST(MinigameChrome, MoodsAndTheBackdropFallback) {
  // The first entry spells out std::pair so that the list's element type can be deduced, and the
  // bare braces after it take that type. The last two pairs show that the stub's id and an empty
  // id both get the beach.
  for (auto [id, mood] : {std::pair{"plates", "condo"}, {"books", "condo"}, {"connect4", "night"},
                          {"investigate", "temple"}, {"buffalo_boss", "temple"}, {"auto", "beach"}, {"", "beach"}})
    EXPECT_EQ(MiniGameChrome::scene_for_game(id), mood) << id;

  // A mood without a scene picture of its own shows the condo's; the
  // backdrop layer is there even without any picture.
  ScreenHarness h(test::kWide);
  ASSERT_TRUE(h.open(kSampler)) << h.error();
  auto* parent = h.screen()->find_as<Control>("Board");
  // No frame runs between clearing and counting, so children that were only queued for removal
  // would still be counted. The lookups by name further down also rely on the sampler's own
  // Backdrop and Wash being gone.
  MiniGameChrome::clear(parent);
  EXPECT_EQ(parent->child_count(), 0u) << "clear frees at once";
  MiniGameChrome::dress_backdrop(parent, "nowhere");
  auto* backdrop = parent->find_as<TextureRect>("Backdrop");
  ASSERT_TRUE(backdrop);
  EXPECT_NE(backdrop->texture_path().string().find("scene_condo"), std::string::npos) << backdrop->texture_path();
  // The wash has to follow the picture that is really shown: with "nowhere" falling back to the
  // condo's scene, the tint is the condo's too.
  EXPECT_EQ(parent->find_as<ColorRect>("Wash")->color(), MiniGameChrome::backdrop_wash("condo"));
}

TEST(MinigameChrome, TheTeachingStepAnswersAtOnce) {
  // Nothing starts or awaits this task, so done() can only be true if the step finished inside the
  // call itself. It also shows that a null parent is accepted here.
  auto t = MiniGameTeach::show_and_wait(nullptr, "T", "G", {"a"}, "keys");
  EXPECT_TRUE(t.done());
}

}  // namespace
