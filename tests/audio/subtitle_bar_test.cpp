// The drawn subtitle bar: built hidden, lets the pointer through, follows
// the caption's geometry on a wide and a phone screen (golden images; rerun
// with --bless after a deliberate change and look at the new pictures).
#include <gtest/gtest.h>

#include "audio/RecordingAudioBackend.hpp"
#include "autoload/AudioBus.hpp"
#include "core/Log.hpp"
#include "data/PhraseVoices.hpp"
#include "data/VoiceLines.hpp"
#include "platform/Canvas.hpp"
#include "platform/SceneTree.hpp"
#include "platform/text/Fonts.hpp"
#include "support/TestServices.hpp"
#include "text/TextTestSupport.hpp"
#include "ui/AudioSetup.hpp"
#include "ui/SubtitleBar.hpp"

namespace zt::platform {
namespace {

using ui::ensure_subtitle_bar;
using ui::SubtitleBar;

struct BarFixture : ::testing::Test {
  test::TestServices ts;
  AudioBus& bus = ts->get<AudioBus>();
  Fonts& fonts = ts->get<Fonts>();
  SceneTree tree;

  BarFixture() {
    bus.set_asset_root(test::RecordingAudioBackend::ROOT);
    bus.set_backend(std::make_unique<test::RecordingAudioBackend>());
    tree.set_services(&ts.svc());
    tree.set_text(&fonts.engine());
    bus.set_bar_keeper([this] { return ensure_subtitle_bar(ts.svc(), tree) != nullptr; });
  }
  ~BarFixture() override { fonts.engine().clear_cache(); }
  SubtitleBar* bar() {
    for (Node* n : tree.root().children())
      if (auto* b = dynamic_cast<SubtitleBar*>(n); b && !b->is_queued_for_deletion()) return b;
    return nullptr;
  }
  void frame(double dt = 1.0 / 60) {
    tree.process(dt);
    tree.layout();
  }
  Rect2 panel_rect() { return bar()->panel()->global_rect(); }
};

TEST_F(BarFixture, BuiltHiddenAboveEverythingAndLetsThePointerThrough) {
  SubtitleBar* b = ensure_subtitle_bar(ts.svc(), tree);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->layer(), 200);
  EXPECT_EQ(b->name(), "VoiceSubtitles");
  frame();
  EXPECT_FALSE(b->panel()->is_visible());
  EXPECT_EQ(b->tag_label()->text(), "THAI AUDIO → ENGLISH");

  bus.play_voice("voice_yay");
  frame();
  EXPECT_TRUE(b->panel()->is_visible_in_tree());
  EXPECT_EQ(b->caption_label()->text(), "Yay! I love you most!");
  EXPECT_EQ(tree.hit_test({640, 50}), nullptr);

  // The bar runs the service's clock: 2.8 s, then a 0.25 s fade, then hidden.
  for (int i = 0; i < 180; ++i) frame();
  EXPECT_LT(b->panel()->modulate().a, 1.f);
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_FALSE(b->panel()->is_visible());
  EXPECT_FLOAT_EQ(b->panel()->modulate().a, 1.f);
}

TEST_F(BarFixture, AMissingBarIsBuiltAgainByTheNextCaption) {
  ensure_subtitle_bar(ts.svc(), tree);
  bar()->free();
  EXPECT_EQ(bar(), nullptr);
  bus.show_spoken_front("Back again");
  ASSERT_NE(bar(), nullptr);
  frame();
  EXPECT_EQ(bar()->caption_label()->text(), "Back again");
  EXPECT_TRUE(bar()->panel()->is_visible());

  // A bar whose panel is gone is freed and built anew, and the old one no
  // longer runs the service's clock.
  SubtitleBar* old = bar();
  old->panel()->free();
  EXPECT_EQ(old->panel(), nullptr);
  frame();  // nothing left to mirror: no crash
  bus.show_spoken_front("Whole again");
  ASSERT_NE(bar(), nullptr);
  EXPECT_NE(bar(), old);
  EXPECT_TRUE(old->is_queued_for_deletion());
  frame(1.0);
  EXPECT_NEAR(bus.subtitles().keep_left(), 3.0, 1e-9);  // 4 s less one frame of 1 s, counted once
  tree.flush_frees();
  ASSERT_NE(bar()->panel(), nullptr);
  EXPECT_EQ(bar()->caption_label()->text(), "Whole again");
  EXPECT_TRUE(bar()->panel()->is_visible());

  // A panel that lost a line is no bar to show captions on: console error,
  // caption dropped.
  bar()->tag_label()->free();
  bus.show_spoken_front("Half a bar");
  EXPECT_TRUE(ts->log().warned("Voice subtitle UI failed to build"));
  EXPECT_EQ(bus.subtitles().caption(), "Whole again");
  ts->log().clear();
  frame();
  // When it cannot be built, the caption is dropped with a console error.
  bus.set_bar_keeper([] { return false; });
  bus.show_spoken_front("Never shown");
  EXPECT_TRUE(ts->log().warned("Voice subtitle UI failed to build"));
  EXPECT_EQ(bus.subtitles().caption(), "Whole again");
}

TEST_F(BarFixture, GeometryOnWideAndPhoneScreens) {
  ASSERT_TRUE(fonts.engine().has_latin() && fonts.engine().has_thai());
  struct Case {
    int w, h;
    std::string caption;
    const char* golden;
  } cases[] = {
      {1280, 720, "So handsome today! Dinner's on you.", "bar_1280x720.png"},
      {390, 844, "ดูบอลได้ แต่ต้องจ่ายภาษีบอลก่อน — You can watch football, but first pay the football tax.",
       "bar_390x844.png"},
  };
  for (const Case& c : cases) {
    tree.set_viewport_size({float(c.w), float(c.h)});
    ensure_subtitle_bar(ts.svc(), tree);
    bus.show_spoken_front(c.caption, "THAI AUDIO → ENGLISH");
    frame(0);
    Rect2 r = panel_rect();
    EXPECT_FLOAT_EQ(r.pos.x, 12) << c.w;
    EXPECT_FLOAT_EQ(r.pos.y, 10) << c.w;
    EXPECT_FLOAT_EQ(r.size.x, float(c.w - 24)) << c.w;
    int estimate = VoiceSubtitles::estimate_bottom(bus.subtitles().caption());
    int measured = bar()->measured_bottom(bus.subtitles().tag(), bus.subtitles().caption(), float(c.w));
    EXPECT_EQ(bus.subtitles().bottom(), std::max(estimate, measured)) << c.w;
    EXPECT_FLOAT_EQ(r.pos.y + r.size.y, float(bus.subtitles().bottom())) << c.w;
    // The wrapped caption fits inside the panel's content box.
    Rect2 cap = bar()->caption_label()->global_rect();
    EXPECT_LE(cap.pos.y + cap.size.y, r.pos.y + r.size.y - VoiceSubtitles::PAD_BOTTOM + 0.5f) << c.w;
    if (c.w == 390) {
      EXPECT_GT(measured, estimate);  // four wrapped lines on a phone, estimated at two
      EXPECT_GE(bar()->caption_label()->line_count(), 3);
    }

    test::Canvas shot(c.w, c.h, {40, 120, 200, 255});
    Canvas canvas(shot.renderer(), &fonts.engine());
    tree.draw(canvas);
    SDL_RenderPresent(shot.renderer());
    EXPECT_EQ(test::compare_golden(shot.surface(), test::source_dir() / "tests/golden/audio" / c.golden), "");
    fonts.engine().clear_cache();
  }
}

TEST_F(BarFixture, EveryVoiceLineAndCaptionCanBeDrawn) {
  std::vector<std::string> texts = {std::string(AudioBus::CAPTION_TAG), std::string(AudioBus::CAPTION_TAG_TH)};
  for (const auto& [id, line] : VoiceLines::all()) {
    texts.push_back(line.th);
    texts.push_back(line.en);
  }
  for (const auto* family : {&PhraseVoices::event_rows(), &PhraseVoices::nag_rows(), &PhraseVoices::saying_rows()})
    for (const PhraseRow& r : *family) {
      texts.push_back(r.th);
      texts.push_back(r.en);
    }
  EXPECT_EQ(test::undrawable_report(fonts.engine(), texts), std::vector<std::string>{});
}

}  // namespace
}  // namespace zt::platform
