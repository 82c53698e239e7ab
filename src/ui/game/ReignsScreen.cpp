// The main-story screen: what it shows and when (showing, the layout pass,
// the HUD, the card view, the answer buttons, the beat panel, the power row,
// the spoken-caption banner and the caption badge). The sequences of the
// player's actions are in ReignsTurn.cpp.
#include "ui/game/ReignsScreen.hpp"

#include <algorithm>

#include "autoload/AudioBus.hpp"
#include "autoload/ComfortBuffs.hpp"
#include "autoload/DailyReturnManager.hpp"
#include "autoload/DevMode.hpp"
#include "autoload/EconomyHealth.hpp"
#include "autoload/GameState.hpp"
#include "autoload/LocaleManager.hpp"
#include "core/Format.hpp"
#include "core/Log.hpp"
#include "core/Services.hpp"
#include "core/Utf8.hpp"
#include "minigames/MiniGameChrome.hpp"
#include "platform/Scene.hpp"
#include "platform/Screens.hpp"
#include "platform/task/TweenProps.hpp"
#include "platform/text/Fonts.hpp"
#include "ui/ComicStage.hpp"
#include "ui/EventAnimator.hpp"
#include "ui/ThemeFactory.hpp"
#include "ui/game/WomanSelectOverlay.hpp"

namespace zt::ui {

using namespace platform;

namespace {

// The banner and the badge share this rank. The picker's rank is higher, and that order should be
// kept if either number changes.
constexpr int kBannerRank = 50;
constexpr int kPickerRank = 60;

std::string filtered(std::string_view s) { return Fonts::safe_text(s); }

const Color kWhite{1, 1, 1, 1};
// The theme's dark button text.
const Color kButtonInk{0.10f, 0.08f, 0.06f, 1};

// With background set, the colour argument is ignored and a fixed dark trough with a thin border
// is made, which is why set_bar passes an empty colour for it.
std::shared_ptr<StyleBox> bar_style(Color c, bool background) {
  auto s = std::make_shared<StyleBox>();
  s->bg = background ? Color{0.02f, 0.06f, 0.08f, 0.75f} : c;
  s->set_radius(6);
  if (background) {
    s->set_border(1);
    s->border_color = {0.25f, 0.85f, 0.72f, 0.45f};
  }
  return s;
}

std::shared_ptr<StyleBox> chip_style(Color fill, Color border) {
  auto s = std::make_shared<StyleBox>();
  s->bg = fill;
  s->set_border(3);
  s->border_color = border;
  s->set_radius(14);
  s->margin_l = s->margin_r = 8;
  s->margin_t = s->margin_b = 10;
  return s;
}

Color lighten(Color c, float by) {
  return {c.r + (1 - c.r) * by, c.g + (1 - c.g) * by, c.b + (1 - c.b) * by, c.a};
}

// Gives the whole string when the mark is absent and an empty one when the string starts with it.
// chip_words has to allow for the empty case.
std::string cut_before(const std::string& s, std::string_view mark) {
  const auto at = s.find(mark);
  return at == std::string::npos ? s : s.substr(0, at);
}

}  // namespace

ReignsScreen::ReignsScreen() : Screen("ReignsDay") {}
ReignsScreen::~ReignsScreen() = default;

DemandDeck& ReignsScreen::deck() const { return services().get<DemandDeck>(); }
ComicStage* ReignsScreen::stage() const { return stage_.get(); }
// Null until show_card has met a pick card and loaded the overlay.
WomanSelectOverlay* ReignsScreen::picker() const { return picker_.get(); }
HBoxContainer* ReignsScreen::power_row() const { return power_row_.get(); }
Button* ReignsScreen::speed_button() const { return speed_btn_.get(); }
Button* ReignsScreen::calm_button() const { return calm_btn_.get(); }
Label* ReignsScreen::banner() const { return banner_.get(); }
Label* ReignsScreen::badge() const { return badge_.get(); }
// Covers the busy flag and both running tasks. The ending is not part of it and is asked for
// separately through ending_playing().
bool ReignsScreen::sequence_running() const { return busy_ || sequence_.running() || side_beat_.running(); }
bool ReignsScreen::ending_playing() const { return ending_.running(); }

// ---- showing ----------------------------------------------------------------

void ReignsScreen::on_ready() {
  Services& svc = services();
  DemandDeck& d = deck();
  GameState& gs = svc.get<GameState>();
  AudioBus& audio = svc.get<AudioBus>();

  set_theme(ThemeFactory::make(svc));
  hide_beat();
  end_panel->hide();
  outcome_panel->set_pivot_centered(true);

  // The stage has to exist before the first refresh_meters and show_card below. Both skip their
  // stage work when it is null, so a later build would leave the wife, the scene and the mood
  // unset.
  build_stage();
  build_banner_and_badge();
  listen(audio.voice_played, [this](const std::string& id) { on_voice_played(id); });
  listen(d.meters_changed, [this] { refresh_meters(); });
  listen(svc.get<DevMode>().speech_en_changed, [this] { refresh_badge(); });

  // The first card of a run that has none yet.
  if (d.last_card.empty() && !d.run_over) {
    // The run is reset only when both the game and the deck are still on their first day. A run
    // further along that merely lacks a card keeps its state and just draws one, and a run that is
    // over gets none.
    if (gs.day <= 1 && d.day <= 1) d.reset_run(gs.current_mode.empty() ? "main_story" : gs.current_mode);
    d.draw_card();
  }

  // The text is kept in a member so that show_tip_now can put it back after the label has been
  // used or hidden.
  tip_text_ = filtered("She talks most. He wants stupid things rarely (ball / beer / nap / bike).\n" +
                       d.deal_tempo_note_en() + "\nMini-games = skill checks · Esc / SKIP top-right");
  tip_label->set_text(tip_text_);
  meter_hint->set_text(
      filtered("แถบ: รัก/เงิน/ควาย หมด = จบ · วุ่นเต็ม = จบ\nLove / Money / Buffalo at 0 = lose · Chaos at 100 = lose"));

  // The layout pass comes first because it sets portrait_ and compact_, which the meter labels and
  // the answer buttons read.
  apply_responsive_layout();
  refresh_meters();
  show_card(d.last_card);

  // Decided once, when the screen is shown. Opened on day 4, the tip is up in landscape at first
  // and goes with the next card, because show_card and update_visibilities stop at day 3. Opened
  // on day 5, it stays off.
  show_tip_ = d.day <= 4;
  tip_label->set_visible(show_tip_ && !portrait_);
  meter_hint->set_visible(d.day <= 6 && !portrait_);

  // The classic view is offered only in sandbox play or once its flag has been set.
  classic_btn->set_visible(gs.sandbox || gs.has_flag("classic_mode"));
  classic_btn->set_text("Classic");

  feed_btn->set_text(portrait_ ? "FEED" : "ข้าว / FEED");
  bar_btn->set_text(portrait_ ? "BAR" : "บาร์ / BAR");
  dump_btn->set_text(portrait_ ? "DUMP" : "ทิ้ง / DUMP");
  for (Button* b : {feed_btn.get(), bar_btn.get(), dump_btn.get()}) {
    b->set_disabled(false);
    b->set_alpha(1);
    b->set_mouse_filter(MouseFilter::Stop);
  }
  listen(feed_btn->pressed, [this] { on_feed(); });
  listen(bar_btn->pressed, [this] { on_bar(); });
  listen(dump_btn->pressed, [this] { on_dump(); });

  ensure_power_row();
  // The row depends on what is active and in stock, so it is redrawn on the signal and not only
  // when the meters change.
  listen(svc.get<ComfortBuffs>().buffs_changed, [this] { refresh_power_row(); });

  menu_btn->set_text("Menu");
  again_btn->set_text(LocaleManager::t("Play again", "เล่นอีก"));
  listen(menu_btn->pressed, [this] { on_menu(); });
  listen(classic_btn->pressed, [this] { on_classic(); });
  listen(again_btn->pressed, [this] { on_again(); });

  svc.get<DailyReturnManager>().check_pulse(true);

  audio.play_sfx("ui_bong");
  audio.set_music_for_meters(d.love, d.chaos, false);
  audio.play_voice("voice_sawadee");

  // Continuing a run that has already ended shows its end.
  if (d.run_over) show_continued_ending();
  // Set last, so that a resize arriving during the set-up above is ignored by on_resize.
  shown_ = true;
}

// The answer buttons are rebuilt as well as laid out, because their words and styles differ
// between compact and wide screens. During a running sequence they are left as they are, and the
// next card builds them afresh.
void ReignsScreen::on_resize(Vec2) {
  if (!shown_) return;
  apply_responsive_layout();
  if (!busy_ && !deck().last_card.empty()) rebuild_choices(deck().last_card);
}

void ReignsScreen::build_stage() {
  // The host and the stage let the mouse through, so the drawing does not take clicks meant for
  // the controls.
  stage_host->set_mouse_filter(MouseFilter::Ignore);
  auto* s = stage_host->add<ComicStage>();
  s->set_anchors_preset(Preset::FullRect);
  s->set_mouse_filter(MouseFilter::Ignore);
  stage_ = s;
  // The bus is given the stage's lifetime handle, and the animator below works on the same stage,
  // so both lines need the stage to be made already.
  services().get<AudioBus>().set_caption_stage(s->lifetime());
  animator_ = std::make_unique<EventAnimator>(s, this);
}

void ReignsScreen::build_banner_and_badge() {
  Fonts& fonts = services().get<Fonts>();
  auto* b = add<Label>("SpokenEnBanner", "THAI AUDIO → ENGLISH (waiting…)");
  b->set_anchors(0, 0, 1, 0);
  // A strip across the top with 16 at each side, 64 high. These offsets are only a start: each
  // layout pass sets them again for the current orientation.
  b->set_offsets(16, 8, -16, 72);
  b->set_autowrap(true);
  b->set_h_align(HAlign::Center);
  b->set_v_align(VAlign::Center);
  b->add_font_size_override("font_size", 22);
  b->add_color_override("font_color", {0.2f, 1.0f, 0.55f, 1});
  b->add_color_override("font_shadow_color", {0, 0, 0, 0.85f});
  b->add_constant_override("shadow_offset_x", 2);
  b->add_constant_override("shadow_offset_y", 2);
  fonts.apply_to_control(b, true);
  b->set_mouse_filter(MouseFilter::Ignore);
  b->set_rank(kBannerRank);
  banner_ = b;

  auto* g = add<Label>("CaptionBadge", "SPOKEN EN ON");
  g->set_anchors(1, 0, 1, 0);
  // Anchored to the top right corner, so the negative offsets count from the right edge: 150 wide,
  // ending 10 short of it.
  g->set_offsets(-160, 6, -10, 28);
  g->set_h_align(HAlign::Right);
  g->add_font_size_override("font_size", 13);
  g->add_color_override("font_color", {0.55f, 1.0f, 0.65f, 0.95f});
  fonts.apply_to_control(g, true);
  g->set_mouse_filter(MouseFilter::Ignore);
  g->set_rank(kBannerRank);
  badge_ = g;
  refresh_badge();
}

// Only the badge follows this switch. The banner is not hidden by it.
void ReignsScreen::refresh_badge() {
  if (Label* g = badge_.get()) g->set_visible(services().get<DevMode>().show_speech_en());
}

void ReignsScreen::on_voice_played(const std::string& id) {
  Label* b = banner_.get();
  if (!b) return;
  const std::string caption = services().get<AudioBus>().voice_caption_text(id);
  // A voice without a caption leaves the last caption standing instead of blanking the banner.
  if (utf8::trim(caption).empty()) return;
  b->set_text(filtered("🔊 " + caption));
  // Full alpha and the front position are restored with each caption, so it can be read whatever
  // was done to the banner since the last one.
  b->set_alpha(1);
  b->bring_to_front();
}

// ---- layout -----------------------------------------------------------------

void ReignsScreen::apply_responsive_layout() {
  // Both flags are read again on every pass, as the window may have changed shape. The rest of
  // this method, set_bar and the power row all work from these stored values.
  portrait_ = MiniGameChrome::is_portrait();
  compact_ = MiniGameChrome::is_compact();
  Fonts& fonts = services().get<Fonts>();

  if (portrait_)
    ui->set_margins(10, 6, 10, 8);
  else
    ui->set_margins(16, 10, 16, 12);
  if (hud) {
    // The top margin leaves room for the banner, whose lower offset is set further down to 88 in
    // portrait and 72 otherwise. If one of these numbers changes, look at the other.
    if (portrait_)
      hud->set_margins(10, 88, 10, 0);
    else
      hud->set_margins(16, 76, 16, 0);
  }
  if (top_grid) top_grid->set_columns(portrait_ ? 1 : 2);
  // The meters go by compact_ and not by orientation, the same flag with which set_bar shortens
  // their labels, so narrow columns get short text.
  if (meters_grid) meters_grid->set_columns(compact_ ? 2 : 4);
  if (ask_grid) ask_grid->set_columns(portrait_ ? 1 : 2);
  if (side_actions) side_actions->set_columns(portrait_ ? 3 : 1);

  day_label->add_font_size_override("font_size", portrait_ ? 18 : 16);
  card_en->add_font_size_override("font_size", portrait_ ? 30 : compact_ ? 26 : 24);
  card_th->add_font_size_override("font_size", portrait_ ? 22 : 15);
  prompt_label->add_font_size_override("font_size", portrait_ ? 16 : 14);
  outcome_label->add_font_size_override("font_size", portrait_ ? 26 : 20);
  tip_label->add_font_size_override("font_size", portrait_ ? 15 : 14);
  meter_hint->add_font_size_override("font_size", portrait_ ? 14 : 12);
  for (Label* l : {love_lab.get(), cash_lab.get(), chaos_lab.get(), buffalo_lab.get()})
    l->add_font_size_override("font_size", portrait_ ? 15 : 12);
  for (ProgressBar* b : {love_bar.get(), cash_bar.get(), chaos_bar.get(), buffalo_bar.get()})
    b->set_custom_minimum_size({0, portrait_ ? 22.f : 18.f});
  for (Button* b : {feed_btn.get(), bar_btn.get(), dump_btn.get(), menu_btn.get(), classic_btn.get()}) {
    b->set_custom_minimum_size({0, portrait_ ? 44.f : 48.f});
    b->add_font_size_override("font_size", portrait_ ? 16 : 18);
    fonts.apply_to_control(b, true);
  }
  choice_row->add_constant_override("separation", portrait_ ? 8 : 12);

  // In portrait both panels fill the screen's lower part, from 42% and 46% of its height.
  // Otherwise they are fixed boxes around the centre: 640 by 280 for the outcome, 720 by 435 for
  // the ending, which reaches further down than up.
  if (portrait_) {
    outcome_panel->set_anchors(0, 0.42f, 1, 1);
    outcome_panel->set_offsets(10, 0, -10, -10);
  } else {
    outcome_panel->set_anchors(0.5f, 0.5f, 0.5f, 0.5f);
    outcome_panel->set_offsets(-320, -140, 320, 140);
  }
  if (portrait_) {
    end_panel->set_anchors(0, 0.46f, 1, 1);
    end_panel->set_offsets(10, 0, -10, -10);
  } else {
    end_panel->set_anchors(0.5f, 0.5f, 0.5f, 0.5f);
    end_panel->set_offsets(-360, -145, 360, 290);
  }
  // On a phone a two-line caption would run into the badge: the banner
  // starts below it there.
  if (Label* b = banner_.get()) b->set_offsets(16, portrait_ ? 24 : 8, -16, portrait_ ? 88 : 72);
  // show_beat sets the same two strengths. This line is what corrects the dimming when the screen
  // is turned while a beat is up, so keep the values equal.
  beat_dim->set_color({0.02f, 0.04f, 0.06f, portrait_ ? 0.55f : 0.72f});

  auto look = std::make_shared<StyleBox>();
  look->bg = {0.04f, 0.12f, 0.16f, portrait_ ? 0.72f : 0.62f};
  look->set_radius(14);
  look->set_border(2);
  look->border_color = {0.25f, 0.85f, 0.72f, 0.55f};
  look->set_margins(portrait_ ? 10.f : 12.f);
  card_panel->add_style_override("panel", look);

  // The first pass runs before the row has been made. Later passes need this call because its
  // texts and widths depend on the orientation.
  if (power_row_) refresh_power_row();
  update_visibilities();
}

// Runs at the end of each layout pass and applies the limits by day and orientation in one place.
void ReignsScreen::update_visibilities() {
  const int day = deck().day;
  // Once the beach tip has taken over the label, the day limit no longer applies and this line
  // leaves it alone.
  if (!beach_tip_) tip_label->set_visible(show_tip_ && day <= 3 && !portrait_);
  meter_hint->set_visible(day <= 6 && !portrait_ && !busy_ && !deck().run_over);
  // In portrait only a prompt shorter than 60 characters has room. The length is taken with
  // utf8::length because a Thai letter is three bytes long, so a byte count would hide prompts far
  // too early.
  prompt_label->set_visible(!portrait_ || utf8::length(prompt_label->text()) < 60);
}

// ---- HUD ----------------------------------------------------------------------

std::string ReignsScreen::meter_mark(bool chaos, int v) {
  // Chaos is bad when high and the other meters when low. Chaos 69 has no mark, 70 an arrow and 85
  // the exclamation mark; love 36 has none, 35 an arrow and 20 the exclamation mark.
  if (chaos) return v >= 85 ? "!" : v >= 70 ? "↑" : "";
  return v <= 20 ? "!" : v <= 35 ? "↓" : "";
}

Color ReignsScreen::meter_color(bool chaos, int v) {
  // The limits repeat those of meter_mark. Change them together, or the colour and the mark will
  // disagree.
  const bool danger = chaos ? v >= 85 : v <= 20;
  const bool warning = chaos ? v >= 70 : v <= 35;
  if (danger) return {1.0f, 0.45f, 0.4f, 1};
  if (warning) return {1.0f, 0.85f, 0.4f, 1};
  return {0.55f, 0.95f, 0.7f, 1};
}

// The number and the mark come from v, while tint_by can take the colour from another value. On
// the beach the love meter reads 0 with "!", but its fill is coloured by the stored love, so love
// 50 gives a green tint.
void ReignsScreen::set_bar(ProgressBar* bar, Label* lab, int v, const char* en, const char* th, const char* hint,
                           bool chaos, std::optional<int> tint_by) {
  bar->set_range(0, 100);
  bar->set_value(v);
  const std::string mark = meter_mark(chaos, v);
  // Compact labels keep just the Thai name, the number and the mark. The English name and the hint
  // line need the wider layout.
  if (compact_)
    lab->set_text(filtered(strf("%s %d%s", th, v, mark.c_str())));
  else
    lab->set_text(filtered(strf("%s (%s) %d%s\n%s", en, th, v, mark.c_str(), hint)));
  bar->add_style_override("background", bar_style({}, true));
  bar->add_style_override("fill", bar_style(meter_color(chaos, tint_by.value_or(v)), false));
}

// Works mostly from one snapshot, so the day line, buttons and meters agree with each other. It
// can also run in the middle of a sequence, since the deck's signal calls it at any time, and the
// tests of busy_ keep it from disturbing what is being played.
void ReignsScreen::refresh_meters() {
  Services& svc = services();
  DemandDeck& d = deck();
  GameState& gs = svc.get<GameState>();
  const DeckMeters m = d.meters();
  const bool on_beach = m.beach_bum || m.solo;
  const bool paw = gs.play_as_wife;

  // 1. The day line.
  std::string line = strf("ตา %d · %s · เดือน %d · คุณ %d · เธอ %d (%s · %s)", m.day, m.season_th.c_str(),
                          m.month > 0 ? m.month : 1, m.age, m.wife_age, m.wife_name.c_str(),
                          m.deal_en.empty() ? "MEDIUM TIME" : m.deal_en.c_str());
  // Near the end of the run the years left take the place of the countdown to the next year, so
  // the line never shows both. A countdown of 0 or less is written as 4.
  if (m.years_left <= 8)
    line += strf(" · ~%d yrs left", m.years_left);
  else
    line += strf(" · year in %d turns", m.turns_to_year > 0 ? m.turns_to_year : 4);
  if (m.wife_away) line += " · away";
  // A second woman who is absent from the snapshot or has no name is written as "?".
  if (m.dual) line += " · +" + (m.second && !m.second->name.empty() ? m.second->name : std::string("?"));
  if (m.threads > 0) line += strf(" · threads %d", m.threads);
  if (m.horror.household_count > 0)
    line += strf(" · บ้าน %d (บุกรุก %d%%)", m.horror.household_count, m.horror.invasion);
  if (m.horror.gamble_owed > 0) line += strf(" · หนี้ %d", m.horror.gamble_owed);
  // The status text is English whatever the language, and an empty one adds neither text nor a
  // separator. The health band below is treated alike.
  if (const std::string buffs = svc.get<ComfortBuffs>().status_line().en; !buffs.empty()) line += " · " + buffs;
  if (const std::string band = svc.get<EconomyHealth>().assess().band; !band.empty()) line += " · " + band;
  // The holders are listed only once something has moved: with lease and bike held by "you" and
  // land at "none", nothing is added.
  const AssetHolders& a = m.horror.assets;
  if (!m.horror.asset_line.empty() && (a.lease != "you" || a.bike != "you" || a.land != "none"))
    line += " · " + m.horror.asset_line;
  // Hunger takes over from plumpness. With plump 60 and hunger 50 both are shown, and from hunger
  // 70 only the hunger remains.
  if (m.wife_look.plump >= 50 && m.hunger < 70) line += strf(" · plump %d", m.wife_look.plump);
  if (m.hunger >= 45) line += strf(" · hungry %d", m.hunger);
  if (m.sob_rating > 0 && !on_beach && !m.wife_name.empty()) line += strf(" · sob %d/5", m.sob_rating);
  day_label->set_text(line);

  // 2. The side buttons.
  const bool feed_ok = !d.run_over && !on_beach && !m.wife_away && !m.wife_name.empty() && !busy_;
  // Feeding and dumping are the husband's actions, so both buttons are hidden when playing as the
  // wife.
  feed_btn->set_visible(!paw);
  feed_btn->set_disabled(!feed_ok);
  feed_btn->set_alpha(feed_ok ? 1.f : 0.45f);
  // This label outranks the plump one below, so a woman who is both hungry and well fed is shown
  // as hungry.
  const bool hungry = m.hunger >= 70;
  feed_btn->set_text(hungry ? "หิว! FEED" : m.feed_plump >= 30 ? "อ้วน FEED" : "ข้าว / FEED");
  if (hungry && feed_ok) {
    for (const char* item : {"font_color", "font_hover_color", "font_pressed_color"})
      feed_btn->add_color_override(item, {1.0f, 0.55f, 0.35f, 1});
  } else {
    // The colour override stays on the button until replaced, so the dark ink must be set again
    // once the hunger warning is over.
    for (const char* item : {"font_color", "font_hover_color", "font_pressed_color"})
      feed_btn->add_color_override(item, kButtonInk);
  }

  // A wife who is away closes the bar, except on the beach, where the same button serves as the
  // way out.
  const bool bar_ok = !d.run_over && !(m.wife_away && !on_beach);
  bar_btn->set_disabled(!bar_ok);
  bar_btn->set_alpha(busy_ ? 0.45f : 1.f);
  bar_btn->set_text(on_beach ? "บาร์ / ESCAPE" : "บาร์ / BAR");

  // There must be a current woman to leave: every state without one rules it out, as does an empty
  // name, playing as the wife or a running sequence.
  const bool dump_ok = !d.run_over && !m.beach_bum && !m.between_women && !m.solo && !m.wife_name.empty() && !paw &&
                       !busy_;
  dump_btn->set_visible(!paw);
  dump_btn->set_disabled(!dump_ok);
  dump_btn->set_alpha(dump_ok ? 1.f : 0.45f);
  // The number of exes is added only while the button can be used.
  dump_btn->set_text(m.ex_count > 0 && dump_ok ? strf("ทิ้ง / DUMP (%d ex)", m.ex_count) : "ทิ้ง / DUMP");

  // 3. The meters.
  if (on_beach)
    set_bar(love_bar.get(), love_lab.get(), 0, "Love", "รัก", "solo — no woman", false, m.love);
  else
    set_bar(love_bar.get(), love_lab.get(), m.love, "Love", "รัก", "her mood — keep UP", false);
  set_bar(cash_bar.get(), cash_lab.get(), m.cash, "Money", "เงิน", "your wallet — keep UP", false);
  set_bar(chaos_bar.get(), chaos_lab.get(), m.chaos, "Chaos", "วุ่น", "drama/anger — keep LOW", true);
  set_bar(buffalo_bar.get(), buffalo_lab.get(), m.buffalo, "Myth", "เรื่องควาย", "watching buffalo boss — keep UP",
          false);

  // 4. The meter hint.
  meter_hint->set_visible(m.day <= 6 && !busy_ && !portrait_ && !d.run_over);

  // 5. The stage.
  if (ComicStage* s = stage_.get()) {
    s->set_wife_present(!m.wife_away);
    s->apply_wife_look(m.wife_look);
    s->set_buffalo_myth(m.buffalo);
    // The figure is not recast during a sequence, so the woman on stage stays the same until it
    // has finished, even if the deck has already moved on.
    if (!busy_) s->set_wife_cast(m.wife_cast.empty() ? "ploy" : m.wife_cast);
    s->set_emotion(m.love, m.chaos, true);
  }
  AudioBus& audio = svc.get<AudioBus>();
  // The music also waits for the sequence to end, and then follows the meters and whether the card
  // is a bar night.
  if (!busy_) audio.set_music_for_meters(m.love, m.chaos, d.last_card.id == "bar_night");

  // 6. The monsoon voice, once per climb.
  if (m.chaos < 80) {
    // The warning is armed again only below 80, so chaos wavering around 90 does not repeat it.
    // With at least one strike, 92 plays the voice, a dip to 85 and a rise to 93 stay silent, and
    // after a fall to 79 the next 90 plays it again.
    monsoon_warned_ = false;
  } else if (m.chaos >= 90 && d.chaos_strikes >= 1 && !monsoon_warned_) {
    monsoon_warned_ = true;
    audio.play_voice("voice_monsoon");
  }

  // 7. The power row.
  refresh_power_row();
}

// ---- power row ----------------------------------------------------------------

void ReignsScreen::ensure_power_row() {
  // A second call does nothing, so the row and its listeners are made only once.
  if (power_row_) return;
  Fonts& fonts = services().get<Fonts>();
  auto row = std::make_unique<HBoxContainer>("PowerRow");
  row->add_constant_override("separation", 6);
  row->set_mouse_filter(MouseFilter::Stop);
  row->set_h_size_flags(SizeShrinkBegin);
  row->set_v_size_flags(SizeShrinkCenter);
  // The row owns the buttons and is itself moved into the tree below. Only ownership moves, so the
  // returned pointers stay good.
  auto make = [&](const char* name, const char* tip, void (ReignsScreen::*fn)()) {
    auto* b = row->add<Button>(name);
    b->add_font_size_override("font_size", 14);
    fonts.apply_to_control(b, true);
    b->set_tooltip_text(tip);
    listen(b->pressed, [this, fn] { (this->*fn)(); });
    return b;
  };
  speed_btn_ = make("SpeedBtn", "Speed Up — shrink intentional waits", &ReignsScreen::on_speed_power);
  calm_btn_ = make("CalmBtn", "Calm Down — cool overnight chaos", &ReignsScreen::on_calm_power);

  HBoxContainer* host = top_actions.get();
  // The host is looked up by its path when the bound one is missing. Failing both, the row goes
  // directly on the screen at a fixed place.
  if (!host) host = ui->get_as<HBoxContainer>("VBox/Top/TopActions");
  if (host) {
    // The row goes in front of the first ClassicBtn or MenuBtn, whichever comes earlier, and at
    // the end if neither is there. Among FeedBtn, ClassicBtn, MenuBtn it would be inserted at
    // index 1.
    int at = static_cast<int>(host->child_count());
    for (std::size_t i = 0; i < host->child_count(); ++i) {
      const std::string& n = host->child(i)->name();
      if (n == "ClassicBtn" || n == "MenuBtn") {
        at = static_cast<int>(i);
        break;
      }
    }
    power_row_ = host->insert_child(at, std::move(row));
  } else {
    HBoxContainer* r = add_child(std::move(row));
    r->set_position({16, 58});
    r->set_custom_minimum_size({200, 40});
    power_row_ = r;
  }
  // The new buttons have had no text or width set yet; this first refresh gives them both.
  refresh_power_row();
}

void ReignsScreen::refresh_power_row() {
  Button* speed = speed_btn_.get();
  Button* calm = calm_btn_.get();
  // refresh_meters calls this during on_ready, before the row has been built, so missing buttons
  // are an ordinary case.
  if (!speed || !calm) return;
  ComfortBuffs& buffs = services().get<ComfortBuffs>();
  // Three states in order: a running buff hides the stock, and stock hides the price. Speed
  // running with two in hand shows "SPEED ON", afterwards "SPEED ×2", and the price once none are
  // left.
  auto dress = [&](Button* b, const char* kind, bool is_speed) {
    const bool on = buffs.is_active(kind);
    const int n = buffs.inventory_count_for(kind);
    std::string text;
    if (portrait_) {
      text = on ? (is_speed ? "SPD!" : "CLM!")
                : n > 0 ? strf(is_speed ? "SPD×%d" : "CLM×%d", n) : (is_speed ? "SPD$" : "CLM$");
    } else {
      text = on ? (is_speed ? "SPEED ON" : "CALM ON")
                : n > 0 ? strf(is_speed ? "SPEED ×%d" : "CALM ×%d", n) : (is_speed ? "SPEED $0.99" : "CALM $0.99");
    }
    b->set_text(text);
    b->set_custom_minimum_size({portrait_ ? 56.f : 100.f, 40});
    // A running buff tints the button. The other branch must set white again, or the tint would
    // outlast the buff.
    if (on)
      b->set_modulate(is_speed ? Color{0.55f, 1.0f, 0.7f, 1} : Color{0.6f, 0.9f, 1.0f, 1});
    else
      b->set_modulate(kWhite);
  };
  dress(speed, ComfortBuffs::KIND_SPEED, true);
  dress(calm, ComfortBuffs::KIND_CALM, false);
}

// ---- card view ------------------------------------------------------------------

void ReignsScreen::show_card(const DeckCard& card) {
  Services& svc = services();
  DemandDeck& d = deck();
  GameState& gs = svc.get<GameState>();
  // The previous card may have left a beat panel, a speech bubble or an end panel on screen. They
  // are removed before either kind of card is shown.
  hide_beat();
  clear_stage_text();
  end_panel->hide();
  apply_responsive_layout();
  ComicStage* s = stage_.get();

  // A pick card opens the picker instead of the ask view.
  if (card.id == "pick_woman") {
    // The ask view and its buttons go before the picker is loaded, so the last card's answers
    // cannot be pressed behind it.
    set_ask_visible(false);
    clear_choices();
    // The overlay is made at the first pick card and kept. Later pick cards only present new
    // candidates in it.
    if (!picker_) {
      std::string error;
      std::unique_ptr<Node> made = svc.get<Screens>().loader().instantiate(WomanSelectOverlay::kScene, &error);
      // The cast gives null both when nothing was loaded and when the scene is of another type. In
      // either case the node, if there is one, is still owned by made and is freed on return.
      auto* raw = dynamic_cast<WomanSelectOverlay*>(made.get());
      if (!raw) {
        svc.log().warn("Woman picker did not load: " + error);
        return;
      }
      // Ownership passes from the general pointer to one of the right type. It is released only
      // now that the cast has succeeded, so no path leaks the node or frees it twice.
      made.release();
      auto* p = add_child(std::unique_ptr<WomanSelectOverlay>(raw));
      p->set_rank(kPickerRank);
      // Connected only here, at creation. Connecting on each showing would handle one pick several
      // times.
      listen(p->picked, [this](int i) { on_woman_picked(i); });
      picker_ = p;
    }
    // Candidates stored on the card take precedence over the deck's current list, and the pick
    // context below follows the same rule.
    std::vector<Json> candidates;
    if (card.candidates) {
      candidates = *card.candidates;
    } else {
      for (const WomanRecord& w : d.partner_candidates) candidates.push_back(to_json(w));
    }
    picker_->present(candidates, card.pick_context ? *card.pick_context : d.pick_context);
    if (s) {
      s->set_wife_present(false);
      s->hide_bar_prospect();
      s->set_scene("night");
    }
    return;
  }

  // An ordinary card closes a picker that is still open from the card before.
  if (WomanSelectOverlay* p = picker_.get(); p && p->is_visible()) p->dismiss();
  set_ask_visible(true);

  // An empty card shows a bare ellipsis and no buttons. It returns before the audio and the stage,
  // which need a real card.
  if (card.empty()) {
    prompt_label->set_text("…");
    card_th->set_text("");
    card_en->set_text("");
    clear_choices();
    return;
  }

  // The prompt: the setup, else the pack's heading; then the note.
  const std::string setup_en = utf8::trim(card.setup_en.value_or(""));
  const std::string setup_th = utf8::trim(card.setup_th.value_or(""));
  std::string prompt;
  // One language is enough to use the setup instead of a heading. Without Thai the English stands
  // alone; otherwise the two go on separate lines.
  if (!setup_en.empty() || !setup_th.empty()) {
    prompt = setup_th.empty() ? setup_en : setup_en + "\n" + setup_th;
  } else {
    // A missing pack is read as "demand", which has no heading of its own and so ends at the
    // general one, like any unknown pack.
    const std::string pack = card.pack.empty() ? "demand" : card.pack;
    if (pack == "boss")
      prompt = "BUFFALO BOSS / ควายบอส";
    else if (pack == "lie")
      prompt = "Buffalo story / เรื่องควาย";
    else if (pack == "partner")
      prompt = "People trouble / เรื่องผู้คน";
    else if (pack == "absence")
      prompt = "She’s away / เธอไม่อยู่";
    else if (pack == "beach")
      prompt = "Solo beach hustle / หาเงินคนเดียว";
    else
      prompt = "The situation / สถานการณ์";
  }
  // The note is extra text and is dropped in portrait, where the space is short.
  if (const std::string note = utf8::trim(card.note.value_or("")); !note.empty() && !portrait_)
    prompt += "\n→ " + note;
  prompt_label->set_text(filtered(prompt));
  card_en->set_text(filtered(card.en));
  card_th->set_text(filtered("\"" + card.th + "\""));
  prompt_label->set_visible(!portrait_);

  svc.get<AudioBus>().play_card_ask_audio(card);
  rebuild_choices(card);
  if (!beach_tip_) tip_label->set_visible(show_tip_ && d.day <= 3 && !portrait_);

  // The stage, from a fresh snapshot.
  const DeckMeters m = d.meters();
  // Being solo is treated like the beach here, as in refresh_meters.
  const bool on_beach = m.beach_bum || m.solo;
  if (s) {
    s->set_beach_mode(on_beach);
    // A bar night on the beach takes the other branch, so that the figure can be settled below:
    // with a prospect the wife is hidden again, and without one she stays in view.
    if (on_beach && card.id != "bar_night") {
      s->set_wife_present(false);
      s->set_emotion(0, m.chaos, true);
    } else {
      s->set_wife_present(true);
      s->set_wife_cast(m.wife_cast.empty() ? "ploy" : m.wife_cast);
      s->set_emotion(m.love, m.chaos, true);
    }
    s->pulse_emotion(card);
    if (card.id == "buffalo_boss") {
      s->set_scene("temple");
      s->set_buffalo_boss_mode(true);
      svc.get<AudioBus>().play_sfx("buffalo");
    } else {
      // The boss mode is switched off explicitly for every other card, because the stage is kept
      // from card to card.
      s->set_buffalo_boss_mode(false);
    }
    // A prospect needs a bar night, the husband's side and a cast name. If one is missing, any
    // prospect from an earlier card is hidden.
    if (card.id == "bar_night" && !gs.play_as_wife && m.bar_prospect && !m.bar_prospect->cast.empty()) {
      s->show_bar_prospect(m.bar_prospect->cast, "cheer");
      s->set_wife_present(false);
    } else {
      s->hide_bar_prospect();
    }
  }

  // The beach text replaces the stored tip, so show_tip_now will bring back this one. Setting
  // beach_tip_ also lifts the day limit, and the tip is shown in portrait too. It appears only if
  // tips were on when the screen opened.
  if (d.beach_bum && show_tip_) {
    beach_tip_ = true;
    tip_text_ = filtered(LocaleManager::t(
        "BEACH BUM: sell party-boat tickets, Amazon affiliate, or call Mum. BAR = meet someone new.",
        "ชายหาด: ขายตั๋วเรือ / แอฟฟิลิเอตอเมซอน / โทรหาแม่ · บาร์ = เจอคนใหม่"));
    tip_label->set_text(tip_text_);
    tip_label->show();
  }
}

// Short words for the small buttons. Three ids have fixed words; for others the label is cut at
// its first long dash, or at a hyphen if it has no long dash, so "Beer run — cheap" gives "Beer
// run".
std::pair<std::string, std::string> ReignsScreen::chip_words(const CardChoice& c) {
  if (c.id == "yes") return {"YES", "ทำตาม"};
  if (c.id == "work") return {"WORK", "ทำงาน"};
  if (c.id == "no") return {"NO", "ไม่"};
  std::string en = utf8::trim(c.label_en);
  en = en.find("—") != std::string::npos ? cut_before(en, "—") : cut_before(en, "-");
  // Trimmed before cutting, so the space left in front of the dash does not use up one of the ten
  // places.
  en = utf8::cut(utf8::trim(en), 10);
  // A label that is empty or begins with a dash leaves nothing, and the id in capitals then names
  // the button. The Thai word has no such substitute and may be empty.
  if (en.empty()) en = utf8::to_upper(c.id);
  std::string th = utf8::cut(utf8::trim(cut_before(utf8::trim(c.label_th), "—")), 8);
  return {en, th};
}

void ReignsScreen::clear_choices() { MiniGameChrome::clear(choice_row.get()); }

void ReignsScreen::rebuild_choices(const DeckCard& card) {
  // Read again here, so the buttons suit the present screen even when no layout pass has gone
  // before.
  portrait_ = MiniGameChrome::is_portrait();
  compact_ = MiniGameChrome::is_compact();
  clear_choices();
  Fonts& fonts = services().get<Fonts>();
  for (const CardChoice& c : card.choices) {
    auto* b = choice_row->add<Button>("Choice_" + c.id);
    b->set_h_size_flags(SizeExpandFill);
    b->set_autowrap(true);
    fonts.apply_to_control(b, true);
    // Compact screens get short words on coloured chips. Wide ones have room for the full label in
    // both languages and keep the theme's look.
    if (compact_) {
      const auto [en, th] = chip_words(c);
      b->set_text(filtered(en + "\n" + th));
      b->set_custom_minimum_size({0, 72});
      b->add_font_size_override("font_size", 22);
      for (const char* item : {"font_color", "font_hover_color", "font_pressed_color"})
        b->add_color_override(item, kWhite);
      // Orange is the colour for any id outside the three below, so a card with special answers
      // still gets a complete style.
      Color fill{0.95f, 0.55f, 0.18f, 1}, border{1.0f, 0.8f, 0.4f, 1};
      if (c.id == "yes") {
        fill = {0.2f, 0.72f, 0.42f, 1};
        border = {0.55f, 1.0f, 0.7f, 1};
      } else if (c.id == "work") {
        fill = {0.15f, 0.55f, 0.75f, 1};
        border = {0.45f, 0.9f, 1.0f, 1};
      } else if (c.id == "no") {
        fill = {0.75f, 0.28f, 0.28f, 1};
        border = {1.0f, 0.55f, 0.5f, 1};
      }
      b->add_style_override("normal", chip_style(fill, border));
      b->add_style_override("pressed", chip_style(fill, border));
      b->add_style_override("hover", chip_style(lighten(fill, 0.12f), border));
    } else {
      b->set_text(filtered(c.label_en + "\n" + c.label_th));
      b->set_custom_minimum_size({0, 64});
      b->add_font_size_override("font_size", 18);
    }
    // The handler keeps its own copy of the id. The card passed in may have been replaced by the
    // time the button is pressed, so a reference to c would not do.
    const std::string id = c.id;
    listen(b->pressed, [this, id] { on_choice(id); });
  }
}

// ---- beat panel and ask view ----------------------------------------------------

void ReignsScreen::show_beat(const std::string& text, Color tint) {
  // The ask view is hidden while a beat is up. hide_beat does not bring it back; that takes a call
  // to set_ask_visible, as show_card makes.
  clear_stage_text();
  set_ask_visible(false);
  beat_dim->set_color({0.02f, 0.04f, 0.06f, portrait_ ? 0.55f : 0.72f});
  beat_dim->show();
  outcome_label->set_text(filtered(text));
  outcome_label->add_font_size_override("font_size", portrait_ ? 26 : 20);
  outcome_panel->set_modulate(tint);
  outcome_panel->show();
  // The panel starts slightly small and springs to full size in 0.2 seconds, where the Back curve
  // overshoots a little before settling. It grows from its middle because on_ready centred the
  // pivot.
  outcome_panel->set_scale({0.94f, 0.94f});
  auto tw = tween();
  tw->tween_property(scale_of(outcome_panel.get()), Vec2{1, 1}, 0.2).set_trans(Trans::Back).set_ease(Ease::Out);
}

void ReignsScreen::hide_beat() {
  beat_dim->hide();
  outcome_panel->hide();
  // White removes the tint of the last beat, so the panel does not carry it further.
  outcome_panel->set_modulate(kWhite);
}

void ReignsScreen::set_ask_visible(bool on) {
  ui->set_visible(on);
  // Showing the view also restores the answers to full alpha, so buttons that were faded earlier
  // are visible again. Children that are not controls are skipped.
  if (on)
    for (Node* n : choice_row->children())
      if (auto* c = dynamic_cast<Control*>(n)) c->set_alpha(1);
}

void ReignsScreen::clear_stage_text() {
  if (ComicStage* s = stage_.get()) s->clear_speech();
}

void ReignsScreen::hide_tip() { tip_label->hide(); }

// Puts the stored text back before showing the label. Passing true shows it in portrait as well,
// where the tip is otherwise hidden.
void ReignsScreen::show_tip_now(bool every_layout) {
  tip_label->set_text(tip_text_);
  tip_label->set_visible(every_layout || !portrait_);
}

ZT_REGISTER_SCENE(ReignsScreen::kScene, ReignsScreen);

}  // namespace zt::ui
