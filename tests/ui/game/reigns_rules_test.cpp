// The main-story screen's small rules, as tables: the delta summary, the
// meter marks and colours, the chip words of an answer, the picker's texts
// by context and its rating colours.
#include <gtest/gtest.h>

#include "ui/game/ReignsScreen.hpp"
#include "ui/game/WomanSelectOverlay.hpp"

using namespace zt;
using ui::ReignsScreen;
using ui::WomanSelectOverlay;

// The rules are static functions of the screen and the picker, so these tests call them with plain
// values and need no fixture, services or open screen. Each table holds values on both sides of a
// limit, or an input outside the usual range. The four numbers of a delta are love, cash, chaos
// and myth in that order; zeros are left out, and no change at all gives an empty string.
TEST(StoryRules, DeltaSummary) {
  EXPECT_EQ(ReignsScreen::delta_summary({0, -4, 6, 0}), "CASH -4 · CHAOS +6");
  EXPECT_EQ(ReignsScreen::delta_summary({5, 0, 0, -3}), "LOVE +5 · MYTH -3");
  EXPECT_EQ(ReignsScreen::delta_summary({}), "");
}

TEST(StoryRules, MeterMarksAndColours) {
  const platform::Color red{1.0f, 0.45f, 0.4f, 1}, amber{1.0f, 0.85f, 0.4f, 1}, green{0.55f, 0.95f, 0.7f, 1};
  struct Row {
    bool chaos;
    int v;
    const char* mark;
    platform::Color color;
  };
  // Chaos is bad when high and the other meters when low. Chaos turns red at 85; the others are
  // red at 20, still amber at 35 and green from 36.
  for (const Row& r : {Row{true, 84, "↑", amber}, Row{true, 85, "!", red}, Row{true, 69, "", green},
                       Row{false, 35, "↓", amber}, Row{false, 36, "", green}, Row{false, 20, "!", red},
                       Row{false, 0, "!", red}}) {
    EXPECT_EQ(ReignsScreen::meter_mark(r.chaos, r.v), r.mark) << r.v;
    const platform::Color c = ReignsScreen::meter_color(r.chaos, r.v);
    // Alpha is not compared, only the three colour parts, and those exactly.
    EXPECT_TRUE(c.r == r.color.r && c.g == r.color.g && c.b == r.color.b) << r.v;
  }
}

TEST(StoryRules, ChipWords) {
  auto words = [](const char* id, const char* en, const char* th) {
    CardChoice c;
    c.id = id;
    c.label_en = en;
    c.label_th = th;
    return ReignsScreen::chip_words(c);
  };
  // The Thai word for "yes" is fixed: the label's own word is passed over, as it is for "no"
  // below.
  EXPECT_EQ(words("yes", "YES — pay", "จ่าย"), (std::pair<std::string, std::string>{"YES", "ทำตาม"}));
  EXPECT_EQ(words("work", "x", "y").first, "WORK");
  EXPECT_EQ(words("no", "x", "y").second, "ไม่");
  // Eleven characters before the dash: the first ten.
  EXPECT_EQ(words("maybe", " Negotiation — later ", "ต่อรองกันก่อนนะ — ทีหลัง"),
            (std::pair<std::string, std::string>{"Negotiatio", "ต่อรองกั"}));
  // A plain hyphen cuts the label just as the long dash does.
  EXPECT_EQ(words("haggle", "Half-price", "ครึ่ง").first, "Half");
  // With nothing before the dash, the id in capitals stands in, so a chip is never blank here.
  EXPECT_EQ(words("shrug", " — ", "").first, "SHRUG");
}

TEST(StoryRules, PickerTextsAndRatingColours) {
  EXPECT_EQ(WomanSelectOverlay::texts_for("bar_scout").title, "Who are you eyeing at the bar?");
  EXPECT_EQ(WomanSelectOverlay::texts_for("beach_recover").title, "Arrivals — who walks off the beach with you?");
  // Contexts without a text of their own, the empty one included, share the general title.
  for (const char* other : {"bar_meet", "", "bar_leave"})
    EXPECT_EQ(WomanSelectOverlay::texts_for(other).title, "Pick your next chapter") << other;
  auto same = [](platform::Color a, platform::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
  // Ratings outside 1 to 5 take the colour of the nearest end: 0 looks like 1, and 9 like 5.
  EXPECT_TRUE(same(WomanSelectOverlay::rating_color(0), WomanSelectOverlay::rating_color(1)));
  EXPECT_TRUE(same(WomanSelectOverlay::rating_color(9), WomanSelectOverlay::rating_color(5)));
  EXPECT_FALSE(same(WomanSelectOverlay::rating_color(2), WomanSelectOverlay::rating_color(4)));
}
