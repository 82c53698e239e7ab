// The UI fonts service: composing per weight, its failure paths and
// messages, retrying, and the symbol filter.
#include <gtest/gtest.h>

#include <fstream>

#include "core/Log.hpp"
#include "platform/Label.hpp"
#include "platform/SceneTree.hpp"
#include "platform/text/Fonts.hpp"
#include "support/TestServices.hpp"
#include "text/TextTestSupport.hpp"

namespace zt::platform {
namespace {

// A font folder of this test's own holding only the given faces.
std::filesystem::path font_folder(test::TestServices& t, std::initializer_list<FontFace> faces) {
  const std::filesystem::path dir = t.dir() / "fonts";
  std::filesystem::create_directories(dir);
  for (FontFace f : faces)
    std::filesystem::copy_file(test::game_font_dir() / font_file(f), dir / font_file(f),
                               std::filesystem::copy_options::overwrite_existing);
  return dir;
}

TEST(Fonts, ComposesBothWeightsOnceFromTheGameFonts) {
  test::TestServices t;
  Fonts& fonts = t->install(std::make_unique<Fonts>(*t, test::game_font_dir()));
  const UiFont* regular = fonts.regular();
  const UiFont* bold = fonts.bold();
  ASSERT_NE(regular, nullptr);
  ASSERT_NE(bold, nullptr);
  EXPECT_FALSE(regular->bold);
  EXPECT_TRUE(bold->bold);
  EXPECT_TRUE(regular->with_thai && bold->with_thai);
  EXPECT_EQ(regular->engine, &fonts.engine());
  // The same two objects for every theme and control.
  EXPECT_EQ(fonts.regular(), regular);
  EXPECT_EQ(fonts.bold(), bold);
  EXPECT_FALSE(t->log().warned("Fonts:"));
  // Bold Latin and bold Thai in one button text.
  TextStyle s = bold->style(20);
  EXPECT_TRUE(s.bold);
  EXPECT_EQ(s.size, 20);
  EXPECT_GT(fonts.engine().measure("YES ใช่", s, 0).w, fonts.engine().measure("YES ใช่", regular->style(20), 0).w);
}

TEST(Fonts, MissingThaiFileGivesLatinAloneAndSaysWhere) {
  test::TestServices t;
  const auto dir = font_folder(t, {FontFace::LatinRegular, FontFace::LatinBold});
  Fonts& fonts = t->install(std::make_unique<Fonts>(*t, dir));
  const UiFont* regular = fonts.regular();
  ASSERT_NE(regular, nullptr);
  ASSERT_NE(fonts.bold(), nullptr);
  EXPECT_FALSE(regular->with_thai);
  EXPECT_TRUE(t->log().warned("Fonts: missing Thai font at " + (dir / "NotoSansThai-Regular.ttf").string()));
  EXPECT_TRUE(t->log().warned("Fonts: missing Thai font at " + (dir / "NotoSansThai-Bold.ttf").string()));
  EXPECT_FALSE(t->log().warned("Fonts: failed to compose"));
  // Both fonts exist, so nothing is composed again.
  t->log().clear();
  fonts.regular();
  EXPECT_TRUE(t->log().warnings().empty());
  // Latin text still draws; the Thai letters are the ones left undrawable.
  EXPECT_GT(fonts.engine().measure("Hello", regular->style(18), 0).w, 20);
  EXPECT_TRUE(fonts.engine().undrawable("Hello").empty());
  EXPECT_FALSE(fonts.engine().undrawable("ไทย").empty());
}

TEST(Fonts, MissingOrBrokenLatinFileAnswersNothingAndRetriesEachRequest) {
  test::TestServices t;
  const auto dir = font_folder(t, {FontFace::ThaiRegular, FontFace::ThaiBold});
  {
    std::ofstream junk(dir / "NotoSans-Bold.ttf");
    junk << "this is not a font";
  }
  Fonts& fonts = t->install(std::make_unique<Fonts>(*t, dir));
  EXPECT_EQ(fonts.regular(), nullptr);
  EXPECT_TRUE(t->log().warned("Fonts: missing Latin font at " + (dir / "NotoSans-Regular.ttf").string()));
  EXPECT_TRUE(t->log().warned("Fonts: missing Latin font at " + (dir / "NotoSans-Bold.ttf").string()));
  EXPECT_TRUE(t->log().warned("Fonts: failed to compose Latin+Thai UI fonts"));
  // Every request tries again and says so again.
  t->log().clear();
  EXPECT_EQ(fonts.bold(), nullptr);
  EXPECT_TRUE(t->log().warned("Fonts: missing Latin font at"));
  EXPECT_TRUE(t->log().warned("Fonts: failed to compose Latin+Thai UI fonts"));
  // Once the files are there, the next request composes them.
  font_folder(t, {FontFace::LatinRegular, FontFace::LatinBold});
  t->log().clear();
  const UiFont* regular = fonts.regular();
  ASSERT_NE(regular, nullptr);
  EXPECT_TRUE(regular->with_thai);
  EXPECT_NE(fonts.bold(), nullptr);
  EXPECT_FALSE(t->log().warned("Fonts:"));
  EXPECT_TRUE(fonts.engine().undrawable("Hello ไทย").empty());
}

TEST(Fonts, ServiceFindsTheGameFontsByItself) {
  test::TestServices t;
  Fonts& fonts = t->get<Fonts>();
  EXPECT_TRUE(std::filesystem::exists(fonts.font_dir() / "NotoSans-Regular.ttf"));
  EXPECT_NE(fonts.regular(), nullptr);
}

// A control built in code keeps the UI font whatever theme it sits under;
// a rich-text label gets the fonts of its runs too, bold ones included.
TEST(Fonts, ApplyToControlSetsTheFontsAndLeavesSizesAlone) {
  test::TestServices t;
  Fonts& fonts = t->install(std::make_unique<Fonts>(*t, test::game_font_dir()));
  fonts.apply_to_control(nullptr);
  fonts.apply_to_control(nullptr, true);

  SceneTree tree;
  auto theme = std::make_shared<Theme>();
  theme->set_font("Label", "font", fonts.regular());
  theme->set_font_size("Label", "font_size", 22);
  auto* root = tree.root().add<Control>("Root");
  root->set_theme(theme);
  auto* caption = root->add<Label>("Caption");
  auto* plain = root->add<Label>("Plain");
  auto* rich = root->add<RichTextLabel>("Rich");
  fonts.apply_to_control(caption, true);
  fonts.apply_to_control(plain);
  fonts.apply_to_control(rich, false);

  EXPECT_EQ(caption->theme_font("font"), fonts.bold());
  EXPECT_TRUE(caption->text_style().bold);
  EXPECT_EQ(caption->theme_font_size("font_size"), 22);
  EXPECT_EQ(plain->theme_font("font"), fonts.regular());
  EXPECT_FALSE(plain->text_style().bold);
  const std::pair<const char*, const UiFont*> run_fonts[] = {
      {"font", fonts.regular()},         {"normal_font", fonts.regular()}, {"bold_font", fonts.bold()},
      {"italics_font", fonts.regular()}, {"bold_italics_font", fonts.bold()}, {"mono_font", fonts.regular()},
  };
  for (const auto& [item, font] : run_fonts) EXPECT_EQ(rich->theme_font(item), font) << item;
  EXPECT_NE(plain->theme_font("bold_font"), fonts.bold()) << "only rich text gets run fonts";
}

TEST(Fonts, SafeTextSwapsOnlyTheListedSymbols) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Pick one → then", "Pick one -> then"},
      {"「Buffalo」 and 『ควาย』", "\"Buffalo\" and \"ควาย\""},
      {"✔ done ✗ not ← back ⇒ so", "OK done X not <- back => so"},
      {"I ❤ you ⭐⭐", "I <3 you **"},
      {"ภรรยาอยากได้ทอง 100฿ ✓", "ภรรยาอยากได้ทอง 100฿ ✓"},
      {"", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(Fonts::safe_text(in), out) << in;
}

}  // namespace
}  // namespace zt::platform
