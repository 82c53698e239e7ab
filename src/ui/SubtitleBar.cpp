/*
 * Builds the panel with its two labels once, then on each frame moves the audio service on and
 * copies its subtitle state into them. process() updates the service before it calls sync(), so a
 * frame shows the state just worked out. Calls also run the other way: the constructor hands the
 * service a function that measures texts with the labels' own styles, through measured_bottom().
 */
#include "ui/SubtitleBar.hpp"

#include <algorithm>
#include <cmath>

#include "autoload/AudioBus.hpp"
#include "platform/SceneTree.hpp"
#include "platform/text/Fonts.hpp"

namespace zt::ui {

using namespace platform;

namespace {
const Color kBorder{0.55f, 0.95f, 0.55f, 1.f};
const Color kFill{0.03f, 0.12f, 0.07f, 0.97f};
const Color kCaption{0.98f, 0.98f, 0.94f, 1.f};

// With no font service, or no bold font in it, the font override is left out and size, colour and
// alignment still apply.
void style_text(Label* l, int size, Color c, Fonts* fonts) {
  l->add_font_size_override("font_size", size);
  l->add_color_override("font_color", c);
  if (fonts)
    if (FontRef f = fonts->bold()) l->add_font_override("font", f);
  l->set_h_align(HAlign::Center);
  l->set_mouse_filter(MouseFilter::Ignore);
}
}  // namespace

SubtitleBar::SubtitleBar(AudioBus& bus, Fonts* fonts) : UiLayer(NAME, VoiceSubtitles::LAYER), bus_(bus) {
  set_process_mode(ProcessMode::Always);
  set_processing(true);
  panel_ = add<PanelContainer>("Panel");
  panel_->set_anchors(0, 0, 1, 0);
  // The anchors tie the panel to the full top edge, so the right offset is negative to move
  // inwards. The bottom of 106 holds until sync() writes the service's value.
  panel_->set_offsets(VoiceSubtitles::MARGIN_X, VoiceSubtitles::TOP, -VoiceSubtitles::MARGIN_X, 106);
  panel_->set_mouse_filter(MouseFilter::Ignore);
  auto box = std::make_shared<StyleBox>();
  box->bg = kFill;
  box->set_radius(14);
  box->set_border(4);
  box->border_color = kBorder;
  box->shadow_color = {0, 0, 0, 0.6f};
  box->shadow_size = 16;
  box->margin_l = VoiceSubtitles::PAD_LEFT;
  box->margin_r = VoiceSubtitles::PAD_RIGHT;
  box->margin_t = VoiceSubtitles::PAD_TOP;
  box->margin_b = VoiceSubtitles::PAD_BOTTOM;
  panel_->add_style_override("panel", box);

  auto* vbox = panel_->add<VBoxContainer>("VBox");
  vbox->add_constant_override("separation", VoiceSubtitles::LINE_GAP);
  vbox->set_mouse_filter(MouseFilter::Ignore);
  tag_ = vbox->add<Label>("Tag", std::string(AudioBus::CAPTION_TAG));
  style_text(tag_.get(), VoiceSubtitles::TAG_SIZE, kBorder, fonts);
  caption_ = vbox->add<Label>("Caption");
  style_text(caption_.get(), VoiceSubtitles::CAPTION_SIZE, kCaption, fonts);
  caption_->set_autowrap(true);
  caption_->set_h_size_flags(SizeFill);
  panel_->hide();

  // Held by the service; answers nothing once this bar is gone.
  bus_.subtitles().set_measure([this, life = lifetime()](const std::string& tag, const std::string& caption) {
    // Tested before anything reached through `this`, which dangles once the bar is freed.
    if (life.expired()) return 0;
    SceneTree* t = tree();
    float w = t ? t->viewport_size().x : 1280.f;
    return measured_bottom(tag, caption, w);
  });
}

int SubtitleBar::measured_bottom(const std::string& tag, const std::string& caption, float screen_w) const {
  SceneTree* t = tree();
  TextEngine* te = t ? t->text() : nullptr;
  if (!te || !tag_ || !caption_) return 0;
  // The wrap width is what the side margins and paddings leave, and must follow the panel's
  // offsets and style box. On a very narrow screen it can fall below 1, hence the clamp below.
  int width = static_cast<int>(std::floor(screen_w)) - 2 * VoiceSubtitles::MARGIN_X - VoiceSubtitles::PAD_LEFT -
              VoiceSubtitles::PAD_RIGHT;
  TextSize tag_size = te->measure(tag, tag_->text_style(), 0);
  TextSize cap_size = te->measure(caption, caption_->text_style(), std::max(1, width));
  return VoiceSubtitles::TOP + VoiceSubtitles::PAD_TOP + tag_size.h + VoiceSubtitles::LINE_GAP + cap_size.h +
         VoiceSubtitles::PAD_BOTTOM;
}

void SubtitleBar::sync() {
  if (!panel_ || !tag_ || !caption_) return;  // being built anew by the next caption
  const VoiceSubtitles& s = bus_.subtitles();
  // Texts and height are rewritten for a new revision alone; visibility and opacity follow on
  // every call.
  if (s.revision() != shown_revision_) {
    shown_revision_ = s.revision();
    tag_->set_text(s.tag());
    caption_->set_text(s.caption());
    panel_->set_offset(Side::Bottom, static_cast<float>(s.bottom()));
    if (s.visible()) panel_->bring_to_front();
  }
  panel_->set_visible(s.visible());
  panel_->set_alpha(static_cast<float>(s.opacity()));
}

void SubtitleBar::process(double dt) {
  if (is_queued_for_deletion()) return;  // its successor runs the service now
  bus_.update(dt);
  sync();
}

}  // namespace zt::ui
