// Pictures of shaped text compared with golden images (rerun with --bless
// after a deliberate change, and look at the new image).
#include <gtest/gtest.h>

#include "platform/text/TextEngine.hpp"
#include "support/TestServices.hpp"
#include "text/TextTestSupport.hpp"

namespace zt::platform {
namespace {

TEST(TextGolden, ThaiMarksStackAndScriptsShareABaseline) {
  TextEngine engine(test::game_font_dir());
  ASSERT_TRUE(engine.has_latin() && engine.has_thai());
  test::Canvas canvas(560, 330);
  struct Row {
    std::string text;
    TextStyle style;
  };
  TextStyle big;
  big.size = 44;
  TextStyle mixed;
  mixed.size = 24;
  TextStyle outlined;
  outlined.size = 26;
  outlined.bold = true;
  outlined.outline = 3;
  outlined.color = {255, 214, 90, 255};
  TextStyle small;
  small.size = 12;
  const std::vector<Row> rows = {
      {"ที่ ผู้ น้ำ ปั่น", big},
      {"Hello สวัสดี 123 ❤️ 🐃 → ★ ✔ ⚠", mixed},
      {"ปั้ ฟั่ น้ำใจ GOLD ทอง", outlined},
      {"ฟั่ ปั่น ที่นี่ small / เล็ก ๆ", small},
  };
  int y = 8;
  for (const Row& r : rows) {
    TextBlock b = engine.render(canvas.renderer(), r.text, r.style, 0, HAlign::Left);
    ASSERT_NE(b.texture, nullptr) << r.text;
    canvas.draw(b, 10, y);
    y += b.size.h + 10;
  }
  // Rich text: bold, italic and coloured runs wrapped in a narrow box.
  TextStyle rich;
  rich.size = 18;
  const std::vector<TextSpan> spans = {{"Bold ", true, false, std::nullopt},
                                       {"italic ", false, true, Rgba{120, 200, 255, 255}},
                                       {"แล้วก็ภาษาไทยสีชมพู", false, false, Rgba{255, 140, 200, 255}}};
  TextBlock b = engine.render_rich(canvas.renderer(), spans, rich, 220, HAlign::Center);
  canvas.draw(b, 10, y);
  EXPECT_EQ(test::compare_golden(canvas.surface(), test::source_dir() / "tests/golden/text/thai_marks.png"), "");
}

}  // namespace
}  // namespace zt::platform
