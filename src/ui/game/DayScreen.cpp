// The day screen: opening, the layout pass, the refresh that rewrites every
// text, the want panel, the log box, the wife's bubbles and idle chatter,
// the recovery row, and the event card with its prompts. The player's
// actions are in DayScreenActions.cpp, the end of the day in
// DayScreenReport.cpp.
#include "ui/game/DayScreen.hpp"

#include <algorithm>
#include <cmath>

#include "autoload/AdService.hpp"
#include "autoload/Art.hpp"
#include "autoload/AudioBus.hpp"
#include "autoload/BeachBumManager.hpp"
#include "autoload/CoachGuide.hpp"
#include "autoload/DailyReturnManager.hpp"
#include "autoload/DayLoop.hpp"
#include "autoload/DivorceManager.hpp"
#include "autoload/GameState.hpp"
#include "autoload/GinKhaoManager.hpp"
#include "autoload/LifeStatus.hpp"
#include "autoload/LocaleManager.hpp"
#include "autoload/WifeAbsenceManager.hpp"
#include "autoload/WifeSayingsManager.hpp"
#include "autoload/WifeWantManager.hpp"
#include "core/Format.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"
#include "core/Utf8.hpp"
#include "platform/Scene.hpp"
#include "platform/task/TweenProps.hpp"
#include "platform/text/Fonts.hpp"
#include "ui/ComicStage.hpp"
#include "ui/EventAnimator.hpp"
#include "ui/ThemeFactory.hpp"

namespace zt::ui {

using namespace platform;
using LM = LocaleManager;

namespace {

constexpr float kCardFade = 0.18f;

Color rgb(float r, float g, float b) { return {r, g, b, 1}; }

// Tolerates a missing label, as set_text() below does, so callers can pass optional nodes straight
// in.
void tint(Label* l, Color c) {
  if (l) l->add_color_override("font_color", c);
}

void set_text(Label* l, const std::string& text) {
  if (l) l->set_text(text);
}

// Every line break of a goals slide made two blanks, so it reads as one line.
std::string one_line(std::string s) {
  for (std::size_t at = 0; (at = s.find('\n', at)) != std::string::npos;) {
    s.replace(at, 1, "  ");
    // Steps over the two blanks just written, so the search goes on behind them. In "a\nb\nc" the
    // first break is at 1, the search resumes at 3, and the result is "a  b  c".
    at += 2;
  }
  return s;
}

}  // namespace

DayScreen::DayScreen() : Screen("DayScreen") {}

DayScreen::~DayScreen() = default;

ComicStage* DayScreen::stage() const { return stage_.get(); }
bool DayScreen::event_shown() const { return event_panel && event_panel->is_visible(); }
// True while the flag is up or the stored task still runs; either one alone is enough.
bool DayScreen::sequence_running() const { return busy_ || sequence_.running(); }

// When the player plays the wife this is false even during a trip, so the texts, the stage and the
// bubbles all treat her as present.
bool DayScreen::wife_away() const {
  Services& svc = services();
  return svc.get<WifeAbsenceManager>().is_away() && !svc.get<GameState>().play_as_wife;
}

// ---- opening -------------------------------------------------------------------

void DayScreen::on_ready() {
  // The order matters: the stage is built and a want exists before the first refresh(), which
  // reads both, and shown_ goes up after the texts are in, because process() does nothing until
  // then.
  Services& svc = services();
  GameState& gs = svc.get<GameState>();

  // 1. The shared theme.
  set_theme(ThemeFactory::make(svc));

  // 2. What starts hidden.
  event_panel->hide();
  event_panel->set_pivot_centered(true);
  choice_row->hide();
  recovery_row->hide();
  sandbox_row->set_visible(gs.sandbox);
  // Nodes tested for null here and below are optional in the scene. Those used without a test,
  // such as event_panel and recovery_row, must be there.
  if (meters2) meters2->hide();

  // 3. The stage and its animator.
  build_stage();

  // 4. What the screen follows while it is open.
  listen(gs.stats_changed, [this] { refresh(); });
  listen(gs.log_added, [this] { refresh_log(); });
  listen(svc.get<BeachBumManager>().recovered, [this] { refresh(); });
  listen(svc.get<LocaleManager>().locale_changed, [this] { refresh(); });
  connect_buttons();
  set_processing(true);

  // 5. A run resumed mid-day keeps its demand.
  WifeWantManager& wants = svc.get<WifeWantManager>();
  if (!wants.has_want()) wants.roll_want();

  // 6. Every text.
  refresh();
  refresh_log();
  // From here on process() may refit the log and count down to the wife's next chatter.
  shown_ = true;

  // 7 to 12. The opening cards, busy throughout.
  busy_ = true;
  // busy_ is raised before the task starts because opening() clears it as its own last step.
  sequence_ = start(opening());
}

void DayScreen::build_stage() {
  stage_host->set_mouse_filter(MouseFilter::Ignore);
  auto* s = stage_host->add<ComicStage>();
  s->set_anchors_preset(Preset::FullRect);
  s->set_mouse_filter(MouseFilter::Ignore);
  stage_ = s;
  // The bus gets the stage's lifetime token, the same kind of token the subtitle bar tests for
  // expiry before it uses its pointer.
  services().get<AudioBus>().set_caption_stage(s->lifetime());
  // The animator is given the stage as a plain pointer, so it has to be made anew if the stage
  // ever is.
  animator_ = std::make_unique<EventAnimator>(s, this);
}

Task<> DayScreen::opening() {
  Services& svc = services();
  // Gives on_ready() time to return, so the first card comes up on a screen that is already set
  // up.
  co_await next_frame();

  // The daily return, unless the main menu has already made today's check.
  const CheckInPayload daily = svc.get<DailyReturnManager>().check_on_boot();
  // The card needs an id and at least one English text. Thai text alone does not bring it up, and
  // without a card the opening goes straight to the how-to slide.
  if (!daily.id.empty() && (!daily.title.empty() || !daily.body.empty())) {
    // Only this id gives the bad tone and the sad face; any other check-in gets the good tone and
    // the star.
    const bool missed = daily.id == "missed_days";
    const PackedCard card{LM::t(daily.title, daily.title_th), LM::t(daily.body, daily.body_th), "",
                          missed ? "bad" : "good", Icon{"emote", missed ? "sad" : "star"}};
    co_await present_card(card);
  }

  // How to play.
  const CoachBand band = svc.get<CoachGuide>().band();
  const GameState& gs = svc.get<GameState>();
  // The two language versions are formatted apart from the same background and band, so a change
  // to the %s fields must be made in both, in the same order.
  const std::string en = strf(
      "WIN PATH: day 7 → 14 → 30 (marriage ≥35 + not broke).\n"
      "1) WORK banks ฿. 2) YES cheap demands (food/attention). 3) Save for gold later.\n"
      "4) Watch WINNING/LOSING. Read TIP.\n"
      "\n"
      "You start as: %s\n"
      "Right now: %s",
      gs.background.title.c_str(), band.en.c_str());
  const std::string th = strf(
      "ทางชนะ: วัน 7 → 14 → 30 (แต่งงาน ≥35 + ไม่หมดตัว)\n"
      "1) ทำงานเก็บเงิน 2) ทำเต็มคำขอถูก (ข้าว/สนใจ) 3) เก็บไว้ซื้อทองทีหลัง\n"
      "4) ดูป้ายชนะ/แพ้ อ่านทิป\n"
      "\n"
      "เริ่มเป็น: %s\n"
      "ตอนนี้: %s",
      gs.background.title_th.c_str(), band.th.c_str());
  // Any band other than "winning" gives the neutral tone, which show_event() draws with the good
  // frame but the plain life card badge.
  const PackedCard how{LM::t("HOW TO PLAY (1 slide)", "วิธีเล่น (1 สไลด์)"), LM::t(en, th), "",
                       band.id == "winning" ? "good" : "neutral", Icon{"emote", "star"}};
  co_await present_card(how);

  wife_bubble_from_want();
  // The first idle line comes 20 to 32 seconds after the opening. It is set before busy_ drops, as
  // process() starts to count down from then on.
  chatter_cd_ = svc.rng().randf_range(20, 32);
  busy_ = false;
}

// ---- layout -----------------------------------------------------------------------

void DayScreen::on_resize(Vec2 viewport) { apply_layout(viewport); }

void DayScreen::apply_layout(Vec2 viewport) {
  portrait_ = viewport.y > viewport.x * 1.05f;
  const bool up = portrait_;
  Fonts& fonts = services().get<Fonts>();

  // Wide: the coach, the stage and the demand side by side over a bar of
  // the answers beside the steers. Upright: one column, the stage between
  // the coach and the demand, and only what a phone has room for: the
  // first row of meters (the status line carries the energy), no goals
  // line and no hints (the buttons say it).
  if (margin) {
    if (up)
      margin->set_margins(8, 6, 8, 6);
    else
      margin->set_margins(14, 8, 14, 8);
  }
  // Upright, three of the six meter boxes are hidden below, so three columns leave a single row.
  if (meters_grid) meters_grid->set_columns(up ? 3 : 6);
  if (body_grid) body_grid->set_columns(up ? 1 : 3);
  if (actions_grid) actions_grid->set_columns(up ? 1 : 2);
  if (answer_grid) answer_grid->set_columns(up ? 2 : 4);
  if (steer_grid) steer_grid->set_columns(up ? 3 : 5);
  if (stage_gap) stage_gap->set_custom_minimum_size({0, 0});
  if (Control* column = get_as<Control>("Margin/VBox")) column->add_constant_override("separation", up ? 4 : 6);
  if (body_grid) body_grid->add_constant_override("v_separation", up ? 4 : 6);
  if (Control* coach = get_as<Control>("Margin/VBox/Body/CoachPanel"))
    coach->set_custom_minimum_size({up ? 0.f : 340.f, 0});
  if (Control* want = get_as<Control>("Margin/VBox/Body/WantPanel"))
    want->set_custom_minimum_size({up ? 0.f : 430.f, 0});
  for (const char* box : {"Margin/VBox/Meters/EnergyBarBox", "Margin/VBox/Meters/DignityBarBox",
                          "Margin/VBox/Meters/RepBarBox"})
    if (Control* c = get_as<Control>(box)) c->set_visible(!up);
  if (goals_label) goals_label->set_visible(!up);
  if (want_badge) want_badge->set_visible(!up);
  if (action_hint) action_hint->set_visible(!up);
  if (steer_hint) steer_hint->set_visible(!up);

  const int small = up ? 11 : 13;
  // These two labels are used without a null test, unlike the captions below.
  for (Label* l : {day_label.get(), money_label.get()}) l->add_font_size_override("font_size", up ? 12 : 15);
  status_label->add_font_size_override("font_size", small);
  for (Label* l : {marriage_caption.get(), chaos_caption.get(), buffalo_caption.get(), energy_caption.get(),
                   dignity_caption.get(), rep_caption.get()})
    if (l) l->add_font_size_override("font_size", up ? 9 : 12);
  for (ProgressBar* b : {marriage_bar.get(), chaos_bar.get(), buffalo_bar.get(), energy_bar.get(), dignity_bar.get(),
                         rep_bar.get()})
    if (b) b->set_custom_minimum_size({0, up ? 6.f : 9.f});
  for (Label* l : {score_label.get(), want_badge.get()})
    if (l) l->add_font_size_override("font_size", up ? 12 : 15);
  for (Label* l : {goals_label.get(), tip_label.get(), action_hint.get(), steer_hint.get(), want_cost.get()})
    if (l) l->add_font_size_override("font_size", small);
  want_hook->add_font_size_override("font_size", up ? 12 : 15);
  want_body->add_font_size_override("font_size", up ? 11 : 14);
  log_box->add_font_size_override("normal_font_size", up ? 10 : 11);
  // Upright the log may shrink to nothing. Any change of its height is picked up by process(),
  // which fits the entries again.
  log_box->set_custom_minimum_size({0, up ? 0.f : 60.f});

  for (Button* b : {meet_btn.get(), compromise_btn.get(), work_btn.get(), ignore_btn.get(), steer_gift_btn.get(),
                    steer_feed_btn.get(), steer_buffalo_btn.get(), steer_sweet_btn.get(), steer_rest_btn.get()}) {
    if (!b) continue;
    b->add_font_size_override("font_size", up ? 10 : 12);
    b->set_custom_minimum_size({0, up ? 32.f : 40.f});
    // Wide, every label fits its button on its two lines; a phone wraps them.
    b->set_autowrap(up);
    fonts.apply_to_control(b, true);
  }
  for (Button* b : {menu_btn.get(), sandbox_good_btn.get(), sandbox_bad_btn.get(), sandbox_twist_btn.get()}) {
    if (!b) continue;
    b->add_font_size_override("font_size", up ? 11 : 14);
    b->set_custom_minimum_size({0, up ? 26.f : 32.f});
  }

  // The card: over the middle of the stage when wide, across the phone.
  if (up) {
    // Anchored to both sides, the card is the screen's width less 20 px, and 460 px high around
    // the middle.
    event_panel->set_anchors(0, 0.5f, 1, 0.5f);
    event_panel->set_offsets(10, -230, -10, 230);
  } else {
    // Anchored to a single point, the card keeps a fixed 600 by 420 px whatever the screen's size.
    event_panel->set_anchors(0.5f, 0.5f, 0.5f, 0.5f);
    event_panel->set_offsets(-300, -210, 300, 210);
  }
  event_title->add_font_size_override("font_size", up ? 17 : 20);
  event_body->add_font_size_override("normal_font_size", up ? 13 : 15);
  // Buttons already in the row were sized for the earlier shape. New ones get the right size in
  // add_row_button(), so the two pairs of numbers must stay equal.
  for (Node* n : recovery_row->children())
    if (auto* b = dynamic_cast<Button*>(n)) b->add_font_size_override("font_size", up ? 10 : 12);
}

// ---- refresh -----------------------------------------------------------------------

void DayScreen::set_bar(ProgressBar* bar, int value, const std::string& tooltip) {
  if (!bar) return;
  bar->set_range(0, 100);
  bar->set_value(value);
  // An empty tooltip leaves the one already on the bar.
  if (!tooltip.empty()) bar->set_tooltip_text(tooltip);
  auto back = std::make_shared<StyleBox>();
  back->bg = {0.02f, 0.06f, 0.08f, 0.75f};
  back->set_radius(4);
  back->set_border(1);
  back->border_color = {0.25f, 0.85f, 0.72f, 0.45f};
  auto fill = std::make_shared<StyleBox>();
  // High is good here: below 25 is red, 25 to 44 yellow, 45 and up green.
  fill->bg = value < 25 ? Color{1.0f, 0.45f, 0.4f, 1} : value < 45 ? Color{1.0f, 0.85f, 0.4f, 1} : Color{0.55f, 0.95f, 0.7f, 1};
  // For stress high is bad, so the scale is turned round: 75 and up is red, 55 to 74 yellow, the
  // rest green. A value of 30 is yellow on the other bars and green on this one.
  if (bar == chaos_bar.get())
    fill->bg = value >= 75 ? Color{1.0f, 0.45f, 0.4f, 1} : value >= 55 ? Color{1.0f, 0.85f, 0.4f, 1} : Color{0.55f, 0.95f, 0.7f, 1};
  fill->set_radius(4);
  bar->add_style_override("background", back);
  bar->add_style_override("fill", fill);
}

// Rewrites the screen from the services' present state and keeps nothing from the last pass, so it
// can run at any time and as often as wanted. on_ready() calls it once; after that the stats,
// recovery and locale signals do. The log is left to refresh_log(), which has its own signal.
void DayScreen::refresh() {
  if (!is_bound()) return;
  Services& svc = services();
  GameState& gs = svc.get<GameState>();
  LifeStatus& status = svc.get<LifeStatus>();
  // Read once, so the stage, the status line, the badge and the buttons agree within one pass.
  const bool away = wife_away();

  // 1. The top lines, bars and captions.
  const int week = status.week_number();
  day_label->set_text(LM::t(strf("Week %d · Day %d", week, gs.day), strf("สัปดาห์ %d · วัน %d", week, gs.day)));
  const StatusBand money = status.money_band();
  money_label->set_text(
      LM::t(strf("%d฿ (%s)", gs.money, money.en.c_str()), strf("%d฿ (%s)", gs.money, money.th.c_str())));
  // Rock bottom is red whatever the cash. Otherwise below 500 is red, 500 to 15000 is pale, and
  // 15001 is the first green amount.
  if (gs.beach_bum || gs.money < 500)
    tint(money_label.get(), rgb(1.0f, 0.45f, 0.4f));
  else if (gs.money > 15000)
    tint(money_label.get(), rgb(0.55f, 0.95f, 0.7f));
  else
    tint(money_label.get(), rgb(0.85f, 0.95f, 0.75f));

  set_bar(marriage_bar.get(), gs.relationship,
          LM::t("Keep marriage up. Below ~25 = crisis. Near 0 = divorce path.",
                "รักษาความสัมพันธ์ ต่ำกว่า ~25 = วิกฤต ใกล้ 0 = ทางหย่า"));
  const StatusBand marriage = status.marriage_band();
  set_text(marriage_caption.get(), LM::t(strf("Marriage %d — %s", gs.relationship, marriage.en.c_str()),
                                         strf("ความสัมพันธ์ %d — %s", gs.relationship, marriage.th.c_str())));
  // The bar shows stress alone; the drunk value appears only in the caption below.
  set_bar(chaos_bar.get(), gs.stress,
          LM::t("Stress feeds bad days. Drunk feeds bar/temple disasters.", "เครียดทำให้วันแย่ เมาทำให้หายนะบาร์/วัด"));
  set_text(chaos_caption.get(), LM::t(strf("Stress %d · Drunk %d", gs.stress, gs.drunk),
                                      strf("เครียด %d · เมา %d", gs.stress, gs.drunk)));
  set_bar(buffalo_bar.get(), gs.buffalo_health,
          LM::t("Sacred buffalo HP. Surgery / contests hit this hard.", "HP ควายศักดิ์สิทธิ์ ผ่าตัด/ประกวดกระทบหนัก"));
  set_text(buffalo_caption.get(),
           LM::t(strf("Buffalo %d", gs.buffalo_health), strf("ควาย %d", gs.buffalo_health)));
  set_bar(energy_bar.get(), gs.energy, {});
  set_text(energy_caption.get(),
           LM::t(strf("Energy %d — work power", gs.energy), strf("แรง %d — พลังทำงาน", gs.energy)));
  set_bar(dignity_bar.get(), gs.dignity, {});
  set_text(dignity_caption.get(),
           LM::t(strf("Dignity %d — face", gs.dignity), strf("ศักดิ์ศรี %d — หน้า", gs.dignity)));
  set_bar(rep_bar.get(), gs.reputation, {});
  set_text(rep_caption.get(), LM::t(strf("Rep %d — village/family", gs.reputation),
                                    strf("ชื่อเสียง %d — หมู่บ้าน/ญาติ", gs.reputation)));

  // 2. The want panel.
  refresh_want();

  // 3. The stage.
  if (ComicStage* s = stage_.get()) {
    s->set_beach_mode(gs.beach_bum);
    s->set_wife_present(!away);
  }

  // 4. The coach.
  CoachGuide& coach = svc.get<CoachGuide>();
  if (score_label) {
    const CoachBand band = coach.band();
    const int score = coach.score();
    score_label->set_text(LM::t(strf("%s  ·  Score %d/100", band.en.c_str(), score),
                                strf("%s  ·  คะแนน %d/100", band.th.c_str(), score)));
    tint(score_label.get(), rgb(band.r, band.g, band.b));
  }
  // Hidden again on each pass, since the goals line below carries the coach's slide.
  if (score_slide) score_slide->hide();
  if (goals_label) {
    const CoachText slide = coach.goals_slide();
    goals_label->set_text(
        LM::t("GOALS · " + one_line(slide.en), "เป้าหมาย · " + one_line(slide.th)));
  }
  if (tip_label) {
    const CoachText tip = coach.tip();
    tip_label->set_text(LM::t(tip.en, tip.th));
  }

  // 5. The status line.
  if (away) {
    // On a trip the trip's own line takes the place of rice and streak. Energy stays in both
    // forms, because an upright screen hides the energy bar.
    const TripStatusLine trip = svc.get<WifeAbsenceManager>().status_line();
    status_label->set_text(LM::t(strf("%s · Energy %d", trip.en.c_str(), gs.energy),
                                 strf("%s · แรง %d", trip.th.c_str(), gs.energy)));
    tint(status_label.get(), rgb(1.0f, 0.75f, 0.55f));
  } else {
    const RiceMeterLine rice = svc.get<GinKhaoManager>().meter_line();
    const StreakLine streak = svc.get<DailyReturnManager>().streak_line();
    status_label->set_text(LM::t(strf("%s · %s · Energy %d", rice.en.c_str(), streak.en.c_str(), gs.energy),
                                 strf("%s · %s · แรง %d", rice.th.c_str(), streak.th.c_str(), gs.energy)));
    tint(status_label.get(), rgb(0.75f, 0.9f, 0.85f));
  }

  // 6. The recovery row.
  refresh_recovery_row();

  // 7. Both languages always show: no language switch.
  if (lang_btn) lang_btn->hide();

  // 8. The badge over the demand.
  if (want_badge)
    want_badge->set_text(away ? LM::t("SHE’S AWAY — steer the empty house", "เธอไม่อยู่ — บังคับบ้านว่าง")
                              : LM::t("TODAY’S DEMAND — answer this", "คำขอวันนี้ — ตอบอันนี้"));

  // 9. The answer and steer buttons and the two hints.
  auto dress = [](Button* b, const std::string& label, const std::string& tooltip) {
    // Unlike set_bar(), this writes an empty tooltip as well, so no text from an earlier pass
    // stays on a button.
    if (!b) return;
    b->set_text(label);
    b->set_tooltip_text(tooltip);
  };
  if (away) {
    // Only three answers change their words while she is away. The work button and the steers
    // below read the same in both cases.
    dress(meet_btn.get(), LM::t("YES — Send trip help ฿", "ทำเต็ม — โอนช่วยทริป"),
          LM::t("Wire money while she’s gone. Softens the wait.", "โอนเงินตอนเธอไม่อยู่ รอเบาลงหน่อย"));
    dress(compromise_btn.get(), LM::t("COMPROMISE — House / buffalo", "ประนีประนอม — บ้าน/ควาย"),
          LM::t("Keep the house running while she’s plated shopping.", "ดูแลบ้านระหว่างเธอช้อปทอง"));
    dress(ignore_btn.get(), LM::t("REFUSE — Ignore LINE", "ปฏิเสธ — เมินไลน์"),
          LM::t("Leave her on read. Stress rises.", "อ่านไม่ตอบ เครียดขึ้น"));
  } else {
    dress(meet_btn.get(), LM::t("YES — Meet demand", "ทำเต็ม — ตามคำขอ"),
          LM::t("Best for marriage. Costs money/time.", "ดีต่อแต่งงานที่สุด เสียเงิน/เวลา"));
    dress(compromise_btn.get(), LM::t("COMPROMISE", "ประนีประนอม"), LM::t("Half cost, half peace.", "ครึ่งราคา ครึ่งสงบ"));
    dress(ignore_btn.get(), LM::t("REFUSE", "ปฏิเสธ"),
          LM::t("Hard no. Hurts marriage a lot.", "ปฏิเสธหนัก แต่งงานเจ็บมาก"));
  }
  dress(work_btn.get(), LM::t("WORK — Earn ฿", "ทำงาน — หาเงิน"),
        LM::t("Earn cash. Soft unmet demand.", "ได้เงิน คำขอไม่ครบแบบเบา"));
  dress(steer_buffalo_btn.get(), LM::t("CARE BUFFALO", "ดูแลควาย"), {});
  dress(steer_sweet_btn.get(), LM::t("SWEET TALK", "พูดหวาน"), {});
  dress(steer_rest_btn.get(), LM::t("REST", "พัก"), {});
  dress(steer_gift_btn.get(), LM::t("SURPRISE GIFT", "ของขวัญเซอร์ไพรส์"),
        LM::t("Bestow a random gift (flowers, snacks, gold…). Soft unmet demand.",
              "มอบของสุ่ม (ดอกไม้ ขนม ทอง…) คำขอไม่ครบแบบเบา"));
  dress(steer_feed_btn.get(), LM::t("FEED (NO PERMISSION)", "ป้อนข้าว (ไม่ขออนุญาต)"),
        LM::t("Feed them without asking. Fills rice meter. Comedy risk.", "ป้อนโดยไม่ถาม เต็มมิเตอร์ข้าว มีความเสี่ยงตลก"));
  set_text(steer_hint.get(), LM::t("Or steer / spoil them (soft unmet — they still notice a little):",
                                   "หรือบังคับทิศ / ปรนเปรอ (ไม่ครบแบบเบา — รู้อยู่เล็กน้อย):"));
  set_text(action_hint.get(), LM::t("Pick ONE path. Watch the WINNING/LOSING badge update.",
                                    "เลือกหนึ่งทาง ดูป้ายชนะ/แพ้อัปเดต"));
}

void DayScreen::refresh_want() {
  if (!is_bound()) return;
  WifeWantManager& wants = services().get<WifeWantManager>();
  // A reference into the manager, so it shows the present want and is read at once, not stored.
  const Json& w = wants.current_want;
  std::string hook = LM::pick(w, "title", "title_th");
  const std::string line = LM::pick(w, "hook_en", "hook_th");
  // The second line is added only when the want has one, so the title is not followed by an empty
  // line.
  if (!line.empty()) hook += "\n" + line;
  want_hook->set_text(hook);
  const Json card = wants.choice_card_text();
  const std::string cost = js::s(card, "cost");
  // There is one cost text for both languages, while the description comes from a field of its own
  // for each.
  want_body->set_text(LM::t(strf("WHAT: %s\nCost: %s", js::s(card, "what").c_str(), cost.c_str()),
                            strf("ต้องการ: %s\nราคา: %s", js::s(card, "what_th").c_str(), cost.c_str())));
  want_cost->set_text(LM::t("YES = best marriage · WORK = earn ฿ · REFUSE = big hit · Or STEER below",
                            "ทำเต็ม = แต่งงานดีสุด · ทำงาน = ได้เงิน · ปฏิเสธ = เจ็บแรง · หรือบังคับทิศด้านล่าง"));
}

void DayScreen::refresh_log() {
  if (!is_bound()) return;
  const GameState& gs = services().get<GameState>();
  // Only whole entries: those that fit the box as it is laid out now (all
  // of them before the first layout; the next frame fits them again).
  const bool laid_out = laid_out_for().x > 0;
  const float room = log_box->size().y;
  // process() compares the box with this height and calls here again once they differ by more than
  // a pixel.
  log_fitted_for_ = room;
  log_box->clear();
  // While this is on, minimum_size() follows the text, which the fit test in the loop depends on.
  // It is switched off at the end so that the text does not push the layout.
  log_box->set_fit_content(true);
  const Rgba tag = to_rgba({0xf2 / 255.f, 0xc5 / 255.f, 0x7c / 255.f, 1});
  // At most the first eight entries are tried, in the order the game state holds them.
  const std::size_t n = std::min<std::size_t>(gs.log_entries.size(), 8);
  std::size_t kept = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const LogEntry& e = gs.log_entries[i];
    // The break belongs to the entry after it, so when that entry is dropped the break goes too
    // and no blank line is left at the end.
    if (i > 0) log_box->add_text("\n");
    log_box->add_text(e.day > 0 ? strf("D%d", e.day) : std::string("D?"), false, false, tag);
    log_box->add_text(" ");
    log_box->add_text(e.title, true);
    // An entry without Thai text uses its English body for both languages.
    log_box->add_text(" " + LM::t(e.body, e.body_th.empty() ? e.body : e.body_th));
    if (laid_out && log_box->minimum_size().y > room) {
      // Cuts back to the spans counted after the last entry that fitted. With 60 px of room and
      // heights of 20, 40 and 70 after each entry, the third goes and two stay; if the first is
      // already too high, the box ends up empty. The spans are copied into a new vector because
      // the source is the box's own list.
      log_box->set_spans(std::vector<TextSpan>(log_box->spans().begin(), log_box->spans().begin() + kept));
      break;
    }
    // Counted only after the fit test, so it always marks the end of a whole entry.
    kept = log_box->spans().size();
  }
  log_box->set_fit_content(false);
}

// The row owns the button and the next refresh_recovery_row() frees it, so the pointer is for
// connecting a press at once and must not be kept.
Button* DayScreen::add_row_button(const std::string& name, const std::string& text) {
  auto* b = recovery_row->add<Button>(name);
  b->set_text(text);
  b->set_h_size_flags(SizeShrinkBegin);
  b->add_font_size_override("font_size", portrait_ ? 10 : 12);
  services().get<Fonts>().apply_to_control(b, true);
  return b;
}

// Rebuilds the row on each refresh by one order of rank: divorce, then rock bottom, then the ad
// for extra asks. The first case that holds wins, so a divorced player at rock bottom sees the
// divorce paths alone.
void DayScreen::refresh_recovery_row() {
  Services& svc = services();
  GameState& gs = svc.get<GameState>();
  DivorceManager& divorce = svc.get<DivorceManager>();
  AdService& ads = svc.get<AdService>();
  GinKhaoManager& rice = svc.get<GinKhaoManager>();

  if (divorce.is_divorced()) {
    recovery_row->show();
    recovery_row->free_children();
    for (const RecoveryOption& path : divorce.offer_recovery_choices()) {
      Button* b = add_row_button("Divorce_" + path.id, "💍 " + LM::t(path.label, path.label_th));
      // The press comes long after the loop, when `path` no longer exists, so the listener keeps
      // its own copy of the id.
      const std::string id = path.id;
      listen(b->pressed, [this, id] {
        // The recovery starts only when guard() answers false, as with the other buttons in this
        // row.
        if (!guard()) begin(divorce_recover(id));
      });
    }
    return;
  }
  if (gs.beach_bum) {
    recovery_row->show();
    recovery_row->free_children();
    for (const RecoveryOption& path : svc.get<BeachBumManager>().offer_recovery_choices()) {
      Button* b = add_row_button("Recover_" + path.id, "⬆ " + LM::t(path.label, path.label_th));
      const std::string id = path.id;
      listen(b->pressed, [this, id] {
        if (!guard()) begin(recover(id));
      });
    }
    // Added behind the recovery paths, and only while that placement is ready.
    if (ads.is_ready("double_recovery")) {
      Button* b = add_row_button("Ad_double_recovery",
                                 LM::t("▶ Ad: Double recovery bonus", "▶ โฆษณา: โบนัสฟื้นตัว×2"));
      listen(b->pressed, [this] {
        if (!guard()) begin(ad_double_recovery());
      });
    }
    return;
  }
  // Only the extra-asks ad: an earlier rock bottom's buttons go, and the old
  // extra-asks button (found by its placement tag, its name) is replaced.
  recovery_row->free_children();
  const int target = GinKhaoManager::DAILY_ASK_TARGET;
  // Both conditions must hold. Once asks_today reaches the target, or with no ad ready, the row is
  // empty and is hidden.
  if (rice.asks_today < target && ads.is_ready("extra_asks")) {
    recovery_row->show();
    Button* b = add_row_button("Ad_extra_asks",
                               LM::t(strf("▶ Ad: Fill กินข้าวยัง? %d/%d", rice.asks_today, target),
                                     strf("▶ โฆษณา: เต็มมิเตอร์กินข้าวยัง? %d/%d", rice.asks_today, target)));
    listen(b->pressed, [this] {
      if (!guard()) begin(ad_extra_asks());
    });
  } else {
    recovery_row->hide();
  }
}

// ---- the wife's bubbles --------------------------------------------------------------

void DayScreen::wife_bubble_from_want() {
  // Does not look at busy_ or at an open card; process() does that for the idle chatter, and
  // opening() calls it while still busy.
  ComicStage* s = stage_.get();
  if (!s) return;
  Services& svc = services();
  if (wife_away()) {
    std::string en = svc.get<WifeAbsenceManager>().status_line().en;
    // An empty status line would leave the English half of the bubble blank. The Thai half is a
    // fixed text, and the wife's pose is left alone here since she is not on the stage.
    if (en.empty()) en = "Wife away.";
    s->speech_bubble("กำลังยุ่งนะ ❤\uFE0F", en, "zovrek", 3.0);
    return;
  }
  const Json line = svc.get<WifeSayingsManager>().bubble_for_want();
  s->speech_bubble(js::s(line, "th"), js::s(line, "en"), "wife", 3.4);
  s->set_pose("wife", "talk");
}

void DayScreen::process(double dt) {
  // On a phone the two panels make way for the stage while a sequence plays.
  if (shown_) {
    // False only when upright and busy, so a wide screen keeps both panels throughout. They come
    // back on the first frame after busy_ drops, and visibility is written only where it differs.
    const bool panels = !(portrait_ && busy_);
    for (const char* panel : {"Margin/VBox/Body/CoachPanel", "Margin/VBox/Body/WantPanel"})
      if (Control* c = get_as<Control>(panel); c && c->is_visible() != panels) c->set_visible(panels);
  }
  // Stands before the early return below, so the log is fitted again even while cards or sequences
  // run.
  if (shown_ && std::fabs(log_box->size().y - log_fitted_for_) > 1) refresh_log();
  // The countdown stands still during a sequence, a prompt or an open card and goes on afterwards
  // from where it stopped.
  if (!shown_ || busy_ || awaiting_choice_ || event_shown()) return;
  chatter_cd_ -= dt;
  if (chatter_cd_ > 0) return;
  // The next gap is drawn before the bubble, so without a stage the timer still waits its full
  // time instead of trying on every frame.
  chatter_cd_ = services().rng().randf_range(22, 36);
  wife_bubble_from_want();
}

// ---- the event card ----------------------------------------------------------------

DayScreen::ToneClass DayScreen::tone_class(const std::string& tone) {
  // Tones not named in these two tests, the empty one included, count as neutral.
  if (tone == "good" || tone == "recover") return ToneClass::Good;
  if (tone == "bad" || tone == "fart" || tone == "twist" || tone == "beach" || tone == "food_skip")
    return ToneClass::Bad;
  return ToneClass::Neutral;
}

double DayScreen::read_hold(const std::string& body) {
  // Counts characters, not bytes: a Thai letter takes three bytes in UTF-8 and would otherwise
  // hold the card far too long. 90 characters give 5 + 5 = 10 seconds; from 162 on it stays at 14.
  const double length = static_cast<double>(utf8::length(body));
  return std::clamp(5.0 + length / 18.0, 5.0, 14.0);
}

std::string DayScreen::icon_path(const Icon& icon) const {
  Art& art = services().get<Art>();
  if (icon.family == "emote") return art.emote(icon.id);
  if (icon.family == "food") return art.food(icon.id);
  if (icon.family == "gold") return art.gold(icon.id);
  if (icon.family == "prop") return art.prop(icon.id);
  // There is one buffalo picture, so the id plays no part. A family not listed here gives an empty
  // path.
  if (icon.family == "buffalo") return art.buffalo();
  return {};
}

// Sets the whole card anew and returns at once. It neither waits nor closes the card: present()
// adds the timed wait, and await_choice() swaps OK for a column of answers.
void DayScreen::show_event(const std::string& title, const std::string& body, const std::string& tone, Icon icon) {
  // 1. The card shows with OK and without the prompt column.
  event_panel->show();
  choice_row->hide();
  dismiss_btn->show();
  dismiss_btn->set_text(LM::t("OK", "ตกลง"));
  // 2. Its texts.
  event_title->set_text(title);
  event_body->clear();
  event_body->add_text(body);
  // 3. The tone.
  switch (tone_class(tone)) {
    case ToneClass::Good:
      event_panel->add_style_override("panel", ThemeFactory::card_style(true));
      card_badge->set_text(LM::t("CHANCE — GOOD", "โอกาส — ดี"));
      tint(card_badge.get(), rgb(0.6f, 1.0f, 0.65f));
      break;
    case ToneClass::Bad:
      event_panel->add_style_override("panel", ThemeFactory::card_style(false));
      card_badge->set_text(LM::t("COMMUNITY CHEST — CHAOS", "กองกลาง — วุ่นวาย"));
      tint(card_badge.get(), rgb(1.0f, 0.55f, 0.45f));
      break;
    case ToneClass::Neutral:
      // Neutral shares the green frame with the good tone; only the badge's text and colour tell
      // them apart.
      event_panel->add_style_override("panel", ThemeFactory::card_style(true));
      card_badge->set_text(LM::t("LIFE CARD", "ไพ่ชีวิต"));
      tint(card_badge.get(), rgb(1.0f, 0.85f, 0.45f));
      break;
  }
  // 4. The icon, "dots" without one.
  std::string path = icon.family.empty() ? std::string() : icon_path(icon);
  // Covers an icon without a family as well as one whose family or id gave no path.
  if (path.empty()) path = services().get<Art>().emote("dots");
  // The texture is set only when the path changes, so a repeated icon costs nothing.
  if (event_icon->texture_path() != path) event_icon->set_texture_path(path);
  // 5. The fade in.
  event_panel->set_scale({1, 1});
  event_panel->set_alpha(0);
  // An older fade still running would write the same alpha as the new one, so it is stopped first.
  if (fade_) fade_->kill();
  fade_ = tween();
  fade_->tween_property(alpha_of(event_panel.get()), 1.0f, kCardFade);
  // 6. Its sound.
  services().get<AudioBus>().play_sfx("card");
}

// Shows a card and ends when it has been read, dismissed, replaced or turned into a prompt. The
// texts are taken by value because the task lives on across frames, after the caller's strings may
// be gone.
Task<> DayScreen::present(std::string title, std::string body, std::string tone, Icon icon) {
  // Each card gets a new number. A wait that finds another number knows its card has been replaced
  // and ends without hiding the new one.
  const int g = ++auto_dismiss_gen_;
  show_event(title, body, tone, std::move(icon));
  const double hold = read_hold(body);
  const double from = scheduler().time();
  auto current = [this, g] { return event_panel && event_panel->is_visible() && !awaiting_choice_ && g == auto_dismiss_gen_; };
  while (current()) {
    co_await next_frame();
    // Asked again after the frame, since OK, a prompt or a newer card may have come in between;
    // without this the old wait could close the wrong card.
    if (!current()) break;
    // The tiny tolerance keeps a rounding error in the summed time from costing one more frame. A
    // body of 36 characters closes after 5 + 2 = 7 seconds.
    if (scheduler().time() - from >= hold - 1e-9) {
      hide_event();
      break;
    }
  }
}

// Not a coroutine itself: it passes on the task of the full form, which owns the moved texts.
Task<> DayScreen::present(std::string title, std::string body) {
  return present(std::move(title), std::move(body), std::string("neutral"), Icon{});
}

Task<> DayScreen::present_card(PackedCard card) {
  // The card lives in this task's frame, so its fields can be moved out; nothing reads them
  // afterwards.
  co_await present(std::move(card.title), std::move(card.body), std::move(card.tone), std::move(card.icon));
}

void DayScreen::hide_event() {
  // A fade left running would go on changing the alpha after it has been set to full below.
  if (fade_) fade_->kill();
  event_panel->set_alpha(1);
  event_panel->hide();
  choice_row->hide();
  // This also releases a waiting await_choice(), which then returns an empty id if no button was
  // pressed.
  awaiting_choice_ = false;
  choice_row->free_children();
}

void DayScreen::on_dismiss_event() {
  // A prompt has to be answered, so a dismissal is ignored while one is open.
  if (awaiting_choice_) return;
  // Ends a waiting present() even if show_event() puts up another card before that wait looks
  // again.
  ++auto_dismiss_gen_;
  hide_event();
  services().get<AudioBus>().play_sfx("ui_close");
}

// Puts answer buttons on the event card and waits for one to be pressed. It does not show the card
// itself, so show_event() has to come first. With an empty list there is nothing to press, and the
// wait lasts until hide_event() runs.
Task<std::string> DayScreen::await_choice(std::vector<ChoiceEntry> buttons) {
  awaiting_choice_ = true;
  // Cleared so that a prompt closed without a press cannot return the answer to an earlier one.
  choice_id_.clear();
  choice_row->show();
  dismiss_btn->hide();
  choice_row->free_children();
  Fonts& fonts = services().get<Fonts>();
  for (const ChoiceEntry& e : buttons) {
    auto* b = choice_row->add<Button>("Choice_" + e.id);
    b->set_text(e.label);
    b->set_autowrap(true);
    b->set_custom_minimum_size({0, portrait_ ? 40.f : 44.f});
    fonts.apply_to_control(b, true);
    const std::string id = e.id;
    listen(b->pressed, [this, id] {
      // The first press counts: a second one before the next frame finds the flag down and cannot
      // change the answer.
      if (!awaiting_choice_) return;
      choice_id_ = id;
      awaiting_choice_ = false;
    });
  }
  while (awaiting_choice_) co_await next_frame();
  // Runs from the frame loop and not from the press handler, so no button is freed while its own
  // signal is still being sent.
  hide_event();
  dismiss_btn->show();
  co_return choice_id_;
}

Task<> DayScreen::play_kind(std::string kind) {
  // A plain card is taken down to clear the stage, but an open prompt stays, as somebody is still
  // waiting for its answer.
  if (!awaiting_choice_ && event_shown()) hide_event();
  if (!animator_) co_return;
  scene_playing_ = true;
  // Lowers the flag whenever the task's frame goes, also when the task is dropped halfway through
  // the animation or an exception leaves it.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{scene_playing_};
  co_await animator_->play(std::move(kind));
}

ZT_REGISTER_SCENE(DayScreen::kScene, DayScreen);

}  // namespace zt::ui
