/*
 * Loads one sample scene into a render harness at a wide and a phone-like window size, draws one
 * frame and holds it against a stored image. Before the image comparison, the tree is checked for
 * missing glyphs, controls outside the window and text that fails to wrap, so a failure names the
 * control and not just a differing picture.
 */
#include <gtest/gtest.h>

#include "platform/Button.hpp"
#include "platform/Golden.hpp"
#include "platform/Label.hpp"
#include "platform/RenderHarness.hpp"
#include "platform/SampleScreen.hpp"

using namespace zt;
using namespace zt::platform;

namespace {

struct Size {
  int w, h;
};

class SampleScreenGolden : public ::testing::TestWithParam<Size> {};

TEST_P(SampleScreenGolden, MatchesItsImage) {
  const Size s = GetParam();
  test::RenderHarness h(s.w, s.h);
  ASSERT_TRUE(h.ok()) << Window::error();
  test::register_sample_screen(h.registry);
  std::string why;
  Node* screen = h.load(test::kSampleScene, &why);
  ASSERT_TRUE(screen) << why;
  h.frame();

  // Nothing the screen shows may fall back to a missing-glyph box.
  for (const char* name : {"Title", "Marks", "Paragraph", "Symbols", "BadgeText"}) {
    auto* l = screen->find_as<Label>(name);
    ASSERT_TRUE(l) << name;
    EXPECT_TRUE(h.fonts->engine().undrawable(l->text()).empty()) << name;
  }
  // Nothing is cut off: every control lies inside the window.
  for (const auto& item : h.tree.draw_list()) {
    Rect2 r = item.control->global_rect();
    EXPECT_GE(r.left(), -1) << item.control->name();
    EXPECT_LE(r.right(), s.w + 1) << item.control->name();
    EXPECT_LE(r.bottom(), s.h + 1) << item.control->name();
  }
  // Wrapped texts really wrap on the narrow screen.
  if (s.w < 500) {
    // Of the two sizes only 390x844 is below 500, so the 1280 wide run skips this check.
    EXPECT_GE(screen->find_as<Label>("Paragraph")->line_count(), 3);
  }

  SDL_Surface* frame = h.read();
  std::string diff = test::match_golden(frame, "sample_screen_" + std::to_string(s.w) + "x" + std::to_string(s.h));
  SDL_FreeSurface(frame);
  EXPECT_EQ(diff, "");
}

INSTANTIATE_TEST_SUITE_P(Sizes, SampleScreenGolden, ::testing::Values(Size{1280, 720}, Size{390, 844}),
                         [](const auto& info) {
                           // The suffix, such as 390x844, also ends the golden image's name, so a
                           // failing test points at its picture. Googletest accepts only letters,
                           // digits and underscores here.
                           return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace
