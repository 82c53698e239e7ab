/*
 * Builds a row of candidate cards and tracks which one is selected. present() rebuilds the cards
 * and shows the overlay; a card's button calls select(), which enables the confirm button and
 * repaints the row; confirming emits the selected position. present() and dismiss() both put
 * selected_ back to -1 and disable the confirm button, so the two stay in step. A card is known
 * throughout by its position in the candidate list.
 */
#include "ui/game/WomanSelectOverlay.hpp"

#include <algorithm>
#include <memory>

#include "autoload/Art.hpp"
#include "autoload/AudioBus.hpp"
#include "core/Format.hpp"
#include "core/Services.hpp"
#include "core/Utf8.hpp"
#include "data/SobStories.hpp"
#include "platform/Scene.hpp"
#include "platform/text/Fonts.hpp"

namespace zt::ui {

using namespace platform;

namespace {

// Makes a new box on each call, so giving one card another look leaves the rest as they were.
std::shared_ptr<StyleBox> panel_look(Color fill, Color border) {
  auto s = std::make_shared<StyleBox>();
  s->bg = fill;
  s->set_radius(12);
  s->set_border(2);
  s->border_color = border;
  s->set_margins(10);
  return s;
}

const Color kFill{0.08f, 0.16f, 0.20f, 0.92f};
const Color kTeal{0.30f, 0.70f, 0.65f, 0.55f};

// Text goes through Fonts::safe_text here, so callers pass raw strings. The label ignores the
// mouse and takes no clicks from the nodes around it.
Label* add_line(Control* parent, const char* name, const std::string& text, int size, bool wrap = true) {
  auto* l = parent->add<Label>(name, Fonts::safe_text(text));
  l->set_autowrap(wrap);
  l->set_h_align(HAlign::Center);
  l->add_font_size_override("font_size", size);
  l->set_mouse_filter(MouseFilter::Ignore);
  return l;
}

}  // namespace

WomanSelectOverlay::WomanSelectOverlay() : Screen("WomanSelectOverlay") {}

void WomanSelectOverlay::on_ready() {
  set_anchors_preset(Preset::FullRect);
  set_mouse_filter(MouseFilter::Stop);
  backdrop->set_mouse_filter(MouseFilter::Stop);
  listen(confirm->pressed, [this] { on_confirm(); });
}

WomanSelectOverlay::Texts WomanSelectOverlay::texts_for(const std::string& context) {
  if (context == "bar_scout")
    return {"Who are you eyeing at the bar?", "Pick one → then YES keep both / WORK leave for her / NO stay loyal",
            "เลือกคน → แล้วค่อยตัดสินใจ"};
  if (context == "beach_recover")
    return {"Arrivals — who walks off the beach with you?", "Sob stories included. Stats are real enough.",
            "ทุกคนมีเรื่องเศร้า สเตตัสจริงพอ"};
  return {"Pick your next chapter", "Each woman starts with a sob story (1–5) + deal + stats",
          "ทุกคนเริ่มด้วยเรื่องเศร้า (1–5) + ดีล + สเตตัส"};
}

Color WomanSelectOverlay::rating_color(int rating) {
  // The clamp leaves only 5 for the default branch: a rating of 0 gets the colour of 1, and 9 gets
  // the colour of 5.
  switch (std::clamp(rating, 1, 5)) {
    case 1: return {0.70f, 0.95f, 0.75f, 1};
    case 2: return {0.85f, 0.95f, 0.55f, 1};
    case 3: return {1.0f, 0.85f, 0.40f, 1};
    case 4: return {1.0f, 0.55f, 0.40f, 1};
    default: return {1.0f, 0.35f, 0.45f, 1};
  }
}

// An index outside 0 to panel_count() - 1 gives null, so callers may probe without checking first.
PanelContainer* WomanSelectOverlay::panel(int i) const {
  return i >= 0 && i < panel_count() ? panels_[static_cast<std::size_t>(i)].panel.get() : nullptr;
}

void WomanSelectOverlay::present(const std::vector<Json>& candidates, const std::string& context) {
  selected_ = -1;
  confirm->set_disabled(true);
  // The references are dropped before the cards they point to are freed.
  panels_.clear();
  row->free_children();

  const Texts t = texts_for(context);
  title->set_text(Fonts::safe_text(t.title));
  hint->set_text(Fonts::safe_text(t.hint_en + "\n" + t.hint_th));

  int i = 0;
  for (const Json& c : candidates) {
    // A candidate that is not an object still gets a card instead of being skipped, which keeps
    // card positions equal to candidate positions. In a list of a record, a null and a record, the
    // last one keeps index 2, and that is the number `picked` reports.
    const Json w = c.is_object() ? c : Json::object();
    PanelContainer* p = build_panel(w, i);
    panels_.push_back({NodeRef<PanelContainer>(p), i});
    ++i;
  }
  // A new showing starts at the beginning of the row, wherever the strip was left before.
  strip->set_scroll(0);
  show();
  bring_to_front();
}

// Adds the card to the row at once, so the returned pointer is for reference and not for the
// caller to delete. Fields the record lacks take the defaults given below: an empty object yields
// a card named "?" with rating 3 and 50 for each number.
PanelContainer* WomanSelectOverlay::build_panel(const Json& w, int index) {
  Services& svc = services();
  const std::string cast = js::s(w, "cast", "ploy");
  const std::string name = js::s(w, "name", "?");

  auto* p = row->add<PanelContainer>("Woman" + std::to_string(index));
  p->set_custom_minimum_size({220, 360});
  p->set_h_size_flags(SizeExpandFill);
  p->set_v_size_flags(SizeFill);
  p->set_mouse_filter(MouseFilter::Pass);
  p->add_style_override("panel", panel_look(kFill, kTeal));

  auto* box = p->add<VBoxContainer>("Box");
  box->add_constant_override("separation", 6);
  box->set_mouse_filter(MouseFilter::Ignore);

  auto* face = box->add<TextureRect>("Portrait");
  face->set_custom_minimum_size({0, 110});
  // The portrait and the sob line are the two children that expand, so they share the card's spare
  // height, the portrait with a weight of 1.2.
  face->set_v_size_flags(SizeExpandFill);
  face->set_stretch_ratio(1.2f);
  face->set_expand(true);
  face->set_stretch_mode(StretchMode::KeepAspectCentered);
  face->set_mouse_filter(MouseFilter::Ignore);
  // Without a picture the portrait stays blank but keeps its minimum height, so the card's layout
  // holds.
  if (std::string path = svc.get<Art>().wife("cheer", cast); !path.empty()) face->set_texture_path(path);

  Fonts& fonts = svc.get<Fonts>();
  Label* name_line = add_line(box, "Name", strf("%s · %s", name.c_str(), utf8::to_upper(cast).c_str()), 16);
  fonts.apply_to_control(name_line, true);
  add_line(box, "Deal", strf("%s · Aff %d", js::s(w, "deal_en", "MEDIUM").c_str(), js::i(w, "affection", 50)), 12);
  const int rating = js::i(w, "sob_rating", 3);
  Label* r = add_line(box, "Rating", SobStories::rating_label_en(rating), 12);
  r->add_color_override("font_color", rating_color(rating));
  Label* sob = add_line(box, "Sob", js::s(w, "sob_en"), 11);
  sob->set_h_align(HAlign::Left);
  sob->set_v_size_flags(SizeExpandFill);
  // A story too long for the height it is given ends in an ellipsis instead of pushing the button
  // down.
  sob->set_overrun(Overrun::Ellipsis);
  add_line(box, "Stats",
           strf("Need %d · Drama %d\nGold %d · Loyalty %d", js::i(w, "need", 50), js::i(w, "drama", 50),
                js::i(w, "gold", 50), js::i(w, "loyalty", 50)),
           12);
  auto* pick = box->add<Button>("SelectBtn" + std::to_string(index), "SELECT");
  pick->add_font_size_override("font_size", 16);
  // The index is captured by value because the handler runs long after this call has returned.
  listen(pick->pressed, [this, index] { select(index); });
  return p;
}

void WomanSelectOverlay::select(int index) {
  // A bad index leaves the present selection as it was; before the first present() there are no
  // panels, so any index is refused.
  if (index < 0 || index >= panel_count()) return;
  selected_ = index;
  confirm->set_disabled(false);
  services().get<AudioBus>().play_sfx("ui_select");
  restyle();
}

// Repaints the whole row, since the card selected before must lose its highlight too. Cards are
// built undimmed, so the unchosen ones darken only from the first selection on.
void WomanSelectOverlay::restyle() {
  for (const Shown& s : panels_) {
    PanelContainer* p = s.panel.get();
    if (!p) continue;
    if (s.index == selected_) {
      p->add_style_override("panel", panel_look({0.12f, 0.22f, 0.20f, 0.95f}, {1.0f, 0.85f, 0.35f, 1}));
      p->set_modulate({1.05f, 1.05f, 1, 1});
    } else {
      // Same colours as a new card with lower opacity: the fill goes from 0.92 to 0.88 and the
      // border from 0.55 to 0.45.
      p->add_style_override("panel", panel_look({kFill.r, kFill.g, kFill.b, 0.88f}, {kTeal.r, kTeal.g, kTeal.b, 0.45f}));
      p->set_modulate({0.85f, 0.85f, 0.85f, 1});
    }
  }
}

void WomanSelectOverlay::on_confirm() {
  // Keeps -1 from ever being emitted as a position.
  if (selected_ < 0) return;
  services().get<AudioBus>().play_sfx("ui_select");
  emit_signal(picked, selected_);
}

// The cards stay in place until the next present(), so panel_count() still counts them after this.
void WomanSelectOverlay::dismiss() {
  hide();
  selected_ = -1;
  confirm->set_disabled(true);
}

ZT_REGISTER_SCENE(WomanSelectOverlay::kScene, WomanSelectOverlay);

}  // namespace zt::ui
