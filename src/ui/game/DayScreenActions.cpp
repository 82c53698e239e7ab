// The day screen's player actions: the four answers, the five steers, the
// two prompts an answer can raise (the undo-refuse ad and the sudden meal),
// the three sandbox buttons, the recovery and ad buttons, and Menu.
#include "autoload/AdService.hpp"
#include "autoload/AudioBus.hpp"
#include "autoload/BeachBumManager.hpp"
#include "autoload/DayLoop.hpp"
#include "autoload/DivorceManager.hpp"
#include "autoload/EconomyManager.hpp"
#include "autoload/GameState.hpp"
#include "autoload/GinKhaoManager.hpp"
#include "autoload/LifeStatus.hpp"
#include "autoload/LocaleManager.hpp"
#include "autoload/RandomEventManager.hpp"
#include "autoload/SaveManager.hpp"
#include "autoload/TwistManager.hpp"
#include "autoload/WifeWantManager.hpp"
#include "core/Format.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"
#include "platform/Screens.hpp"
#include "ui/game/DayScreen.hpp"

namespace zt::ui {

using namespace platform;
using LM = LocaleManager;

namespace {

// A result without an "ok" field counts as a success, so only an explicit false turns an outcome
// into a failure.
bool ok_of(const Json& result) { return js::b(result, "ok", true); }

std::string or_default(const std::string& s, const std::string& fallback) { return s.empty() ? fallback : s; }

}  // namespace

// Starting actions pass through the busy check at the moment of the press, while OK and Menu are
// wired without it because they have to work during a sequence.
void DayScreen::connect_buttons() {
  // Most of these controls are bound as optional, so a button the scene lacks is skipped here.
  auto wire = [this](Button* b, auto fn) {
    if (b) listen(b->pressed, fn);
  };
  // Takes a function that makes the task, not the task itself, so the coroutine is created only
  // once a press has been accepted and an ignored press runs none of its code.
  auto guarded = [this](auto make) {
    return [this, make] {
      if (!guard()) begin(make());
    };
  };
  wire(meet_btn.get(), guarded([this] { return answer(Answer::Meet); }));
  wire(compromise_btn.get(), guarded([this] { return answer(Answer::Compromise); }));
  wire(work_btn.get(), guarded([this] { return answer(Answer::Work); }));
  wire(ignore_btn.get(), guarded([this] { return answer(Answer::Refuse); }));
  wire(steer_gift_btn.get(), guarded([this] { return run_steer("gift"); }));
  wire(steer_feed_btn.get(), guarded([this] { return run_steer("feed"); }));
  wire(steer_buffalo_btn.get(), guarded([this] { return run_steer("buffalo"); }));
  wire(steer_sweet_btn.get(), guarded([this] { return run_steer("sweet"); }));
  wire(steer_rest_btn.get(), guarded([this] { return run_steer("rest"); }));
  wire(sandbox_good_btn.get(), guarded([this] { return sandbox(0); }));
  wire(sandbox_bad_btn.get(), guarded([this] { return sandbox(1); }));
  wire(sandbox_twist_btn.get(), guarded([this] { return sandbox(2); }));
  wire(dismiss_btn.get(), [this] { on_dismiss_event(); });
  wire(menu_btn.get(), [this] { on_menu(); });
}

// Only raises the flag. Each sequence has to lower busy_ itself on every path that ends it, early
// returns included, or the guarded buttons stay dead.
void DayScreen::begin(Task<> sequence) {
  // The task has already run up to its first wait when start answers, so
  // the flag goes up first.
  busy_ = true;
  // A sequence that finishes without waiting has already cleared busy_ by the time this returns,
  // and raising the flag afterwards would leave it stuck.
  sequence_ = start(std::move(sequence));
}

// ---- the answers -------------------------------------------------------------------

Task<> DayScreen::answer(Answer which) {
  Services& svc = services();
  GameState& gs = svc.get<GameState>();
  WifeWantManager& wants = svc.get<WifeWantManager>();

  wife_bubble_from_want();
  // Taken before the want manager acts, so the footer on the outcome card covers both the
  // manager's changes and the screen's own.
  const StatSnapshot snap = gs.snapshot_stats();
  // The kind and the relationship are copied before the want is answered, because the follow-up
  // further down needs the values from before the answer.
  const std::string kind = js::s(wants.current_want, "kind");
  const int relationship_before = gs.relationship;

  // The want manager.
  Json result;
  int pay = 0;
  switch (which) {
    case Answer::Meet: result = wants.meet_want(); break;
    case Answer::Compromise: result = wants.compromise_want(); break;
    case Answer::Work: result = wants.ignore_want("work"); break;
    case Answer::Refuse: result = wants.ignore_want("refuse"); break;
  }
  // A want already answered answers nothing: nothing more happens then.
  if (!result.is_object() || result.empty()) {
    refresh();
    busy_ = false;
    co_return;
  }
  // Set before the first wait, so Menu pressed at any later point of the answer finds the day
  // still owed and runs the night.
  day_owed_ = true;
  // Read once and used for both the money effect and the card's text, so the two show the same
  // sum.
  if (which == Answer::Work) pay = svc.get<EconomyManager>().work_pay();

  // The screen's own stat change.
  const bool ok = ok_of(result);
  // The costs depend on how the want turned out: meeting it gives energy -4, dignity +2 and stress
  // -2 on success, but -3, -2 and +4 on failure. Work and Refuse have fixed values that don't look
  // at ok.
  EffectSet fx;
  std::string reason;
  switch (which) {
    case Answer::Meet:
      fx.energy = ok ? -4 : -3;
      fx.dignity = ok ? 2 : -2;
      fx.stress = ok ? -2 : 4;
      break;
    case Answer::Compromise:
      fx.energy = -3;
      fx.stress = 2;
      fx.dignity = ok ? 1 : -2;
      break;
    case Answer::Work:
      fx.money = pay;
      fx.energy = -10;
      fx.stress = 3;
      fx.dignity = 1;
      reason = LM::t("Work shift", "กะงาน");
      break;
    case Answer::Refuse:
      fx.stress = 6;
      fx.dignity = -4;
      fx.energy = -2;
      fx.reputation = -2;
      break;
  }
  // Applied before any scene plays, so leaving through Menu can't dodge the cost. The Work text
  // below also relies on this order, as it prints the energy left after the shift: from 50 it
  // would say 40/100.
  gs.apply_effects(fx, reason);

  // The scene, then the outcome card.
  std::string title = LM::pick(result);
  std::string body = LM::body(result);
  std::string tone = ok ? "good" : "bad";
  Icon icon{"emote", ok ? "love" : "shock"};
  std::string react = js::s(result, "react");
  if (which == Answer::Compromise) icon.id = ok ? "idea" : "shock";
  // A refusal is told as bad even when the manager's result says ok.
  if (which == Answer::Refuse) {
    tone = "bad";
    icon.id = "shock";
  }
  // Work replaces the result's title, tone and scene, and keeps only its body as the last line
  // under the pay.
  if (which == Answer::Work) {
    react = "work";
    title = LM::t("WORKED INSTEAD", "เลือกไปทำงาน");
    tone = "good";
    icon.id = "cash";
    // The Thai line falls back to the English one when the result has no translation.
    const std::string soft = js::s(result, "body");
    const std::string soft_th = or_default(js::s(result, "body_th"), soft);
    body = LM::t(strf("You earned %d฿ (Energy %d/100).\nWORK is the solvency strategy — fund YES days later.\n%s", pay,
                      gs.energy, soft.c_str()),
                 strf("คุณได้ %d฿ (แรง %d/100)\nทำงานคือทางรอด — เก็บเงินไว้ทำเต็มทีหลัง\n%s", pay, gs.energy,
                      soft_th.c_str()));
  }
  co_await play_kind(react);
  const std::string outcome = body + "\n\n" + svc.get<LifeStatus>().outcome_footer(snap);
  co_await present(title, outcome, tone, icon);

  // The follow-up.
  switch (which) {
    // A food want goes on to the meal roll only 15% of the time, other kinds always do. The random
    // number is drawn only for a food want, since the first test short-circuits.
    case Answer::Meet:
      if (kind != "food" || svc.rng().chance(0.15)) co_await maybe_food_interrupt("meet");
      break;
    case Answer::Compromise: co_await maybe_food_interrupt("compromise"); break;
    case Answer::Work: co_await maybe_food_interrupt("work"); break;
    case Answer::Refuse:
      // The ad is offered only if the refusal really lowered the relationship, measured against
      // the value from before the answer, and only when the ad is ready.
      if (gs.relationship < relationship_before && svc.get<AdService>().is_ready("undo_refuse"))
        co_await offer_undo_refuse();
      break;
  }

  // The night comes after every prompt, so what the player chose there is already in the stats it
  // works on. The screen stays busy until the report is over.
  co_await advance();
  busy_ = false;
}

Task<> DayScreen::offer_undo_refuse() {
  // Putting the card up doesn't wait; the sequence pauses at the choice below, with this card
  // still showing.
  show_event(LM::t("SOFTEN THE MONSOON?", "ลดมรสุมไหม?"),
             LM::t("Watch a stub ad to thaw her a little (half the emotional damage).",
                   "ดูโฆษณาปลอมเพื่อละลายอารมณ์เธอนิดหน่อย"),
             "neutral", Icon{"emote", "heartbreak"});
  std::vector<ChoiceEntry> buttons{{"ad", LM::t("▶ Watch ad — soften her", "▶ ดูโฆษณา — ใจอ่อน")},
                                   {"no", LM::t("Stay stubborn", "ดื้อต่อ")}};
  const std::string picked = co_await await_choice(std::move(buttons));
  if (picked != "ad") co_return;
  services().get<AdService>().show_rewarded("undo_refuse");
  // The fields go in the order title, body, react, tone, icon. The react is empty because no scene
  // is played for this card.
  const PackedCard softened{LM::t("SOFTENED", "ใจอ่อนลง"),
                            LM::t("Marriage thawed a bit. Ad tax paid.", "ความสัมพันธ์ละลายนิด จ่ายภาษีโฆษณาแล้ว"), "",
                            "good", Icon{"emote", "love"}};
  co_await present_card(softened);
}

// The id is taken by value, as are the other sequences' string parameters: a coroutine outlives
// the call that made it, and a reference could dangle after the first wait.
Task<> DayScreen::maybe_food_interrupt(std::string action_id) {
  GinKhaoManager& rice = services().get<GinKhaoManager>();
  const FoodInterrupt meal = rice.roll_interrupt(action_id);
  // An empty roll means no meal today, and the caller carries on straight to the end of the day.
  if (meal.empty()) co_return;
  const std::string spoil = "food_spoil";
  co_await play_kind(spoil);
  const int cost = meal.cost;
  // The price is only announced here. The rolled meal is handed back to the manager once the
  // player picks, so the meal settled is the one shown.
  show_event(LM::t(meal.title, meal.title_th),
             LM::t(meal.body + "\n\n" +
                       strf("Eat with her (pays ~%d฿, marriage up, +1 ask) or SKIP (she sulks hard).", cost),
                   meal.body_th + "\n\n" + strf("กินด้วย (~%d฿ ความสัมพันธ์ขึ้น +1 ถาม) หรือข้าม (งอนหนัก)", cost)),
             "bad", Icon{"food", or_default(meal.food, "rice")});
  std::vector<ChoiceEntry> buttons{{"eat", LM::t("EAT WITH HER", "กินด้วย")},
                                   {"skip", LM::t("SKIP — Sulk", "ข้าม — งอน")}};
  const std::string picked = co_await await_choice(std::move(buttons));
  if (picked == "eat") {
    // The manager settles the meal before the scene plays, so Menu during the scene or the card
    // doesn't undo the choice. Skipping works the same way.
    const EventPayload r = rice.accept_eating(meal);
    const PackedCard ate{or_default(LM::t(r.title, r.title_th), "กินข้าว"), LM::t(r.body, r.body_th), "food_ask",
                         "neutral", Icon{"food", or_default(r.food, "rice")}};
    co_await play_kind(ate.react);
    co_await present_card(ate);
  } else if (picked == "skip") {
    const EventPayload r = rice.skip_eating(meal);
    const PackedCard skipped{or_default(LM::t(r.title, r.title_th), LM::t("Skipped", "ข้าม")),
                             LM::t(r.body, r.body_th), "food_skip", "bad", Icon{"food", "broken"}};
    co_await play_kind(skipped.react);
    co_await present_card(skipped);
  }
}

// ---- the steers ----------------------------------------------------------------------

DayScreen::Icon DayScreen::steer_icon(const std::string& id, const Json& result) const {
  // The rules are tried in order, and a food or gift icon without a picture falls through to the
  // later ones. A feed whose picture is missing therefore ends as the "idea" emote.
  const std::string food = js::s(result, "food");
  const std::string art = js::s(result, "art");
  auto exists = [this](const Icon& i) { return !icon_path(i).empty(); };
  if (id == "feed" || !food.empty()) {
    // The result's food comes first, then its art, then "rice": a feed with no food and art "soup"
    // looks for the food picture "soup".
    const Icon i{"food", or_default(food, or_default(art, "rice"))};
    if (exists(i)) return i;
  }
  if (id == "gift") {
    const std::string a = or_default(art, "coin");
    // The rfind at position 0 is a prefix test, so art starting with "baht", or exactly "coin", is
    // looked up among the gold pictures, and other gifts show the cash emote.
    const Icon i = a.rfind("baht", 0) == 0 || a == "coin" ? Icon{"gold", a} : Icon{"emote", "cash"};
    if (exists(i)) return i;
  }
  if (id == "sweet") return {"emote", "star"};
  if (id == "buffalo") return {"buffalo", ""};
  return {"emote", "idea"};
}

Task<> DayScreen::run_steer(std::string id) {
  Services& svc = services();
  GameState& gs = svc.get<GameState>();
  wife_bubble_from_want();
  const StatSnapshot snap = gs.snapshot_stats();
  const Json result = svc.get<WifeWantManager>().steer_action(id);
  const bool ok = ok_of(result);
  // Owed only when the steer went through; a refused one must not cost the day if Menu is pressed
  // while its card is up.
  if (ok) day_owed_ = true;

  // The result's own tone wins, and the fallback is neutral for rest and good for the other
  // steers.
  const std::string tone = or_default(js::s(result, "tone"), id == "rest" ? "neutral" : "good");
  const Icon icon = steer_icon(id, result);
  const PackedCard card{LM::pick(result), LM::body(result) + "\n\n" + svc.get<LifeStatus>().outcome_footer(snap),
                        js::s(result, "react"), tone, icon};
  co_await play_kind(card.react);
  co_await present_card(card);

  // A steer the wallet refused leaves the day open.
  if (!ok) {
    refresh();
    busy_ = false;
    co_return;
  }
  // Rest, feed and any steer whose result already brought food skip the sudden meal. The others
  // roll under a prefixed id, such as "steer_gift".
  if (id != "rest" && id != "feed" && js::s(result, "food").empty()) {
    const std::string action = "steer_" + id;
    co_await maybe_food_interrupt(action);
  }
  co_await advance();
  busy_ = false;
}

// ---- the sandbox buttons ------------------------------------------------------------

Task<> DayScreen::sandbox(int which) {
  // 0 fires a good event, 1 a bad one and 2 a twist. The day isn't owed or advanced here, so
  // today's want stays open and the screen refreshes itself at the end.
  Services& svc = services();
  Json row;
  std::string react, tone;
  Icon icon;
  if (which == 2) {
    row = svc.get<TwistManager>().fire_twist().to_json();
    react = "twist";
    tone = "bad";
    icon = {"emote", "heartbreak"};
  } else {
    const bool good = which == 0;
    row = svc.get<RandomEventManager>().fire_event(good ? "good" : "bad").to_json();
    react = good ? "good" : "bad";
    tone = react;
    icon = good ? Icon{"emote", "cash"} : Icon{"prop", "motorcycle_red"};
  }
  co_await play_kind(react);
  co_await present(LM::pick(row), LM::body(row), tone, icon);
  refresh();
  busy_ = false;
}

// ---- the recovery and ad buttons ------------------------------------------------------

Task<> DayScreen::recover(std::string id) {
  // An empty id in the returned path means no recovery happened; then no card is shown and the
  // press only refreshes the screen.
  const RecoveryOption path = services().get<BeachBumManager>().try_recovery(id);
  if (!path.id.empty()) {
    const PackedCard card{LM::t("RECOVERY!", "ฟื้นตัว!"),
                          LM::t(path.label, path.label_th) + "\n\n" +
                              LM::t("You climbed out of beach bum status.", "คุณไต่พ้นชายหาดแล้ว"),
                          "recover", "good", Icon{"emote", "star"}};
    co_await play_kind(card.react);
    co_await present_card(card);
  }
  refresh();
  busy_ = false;
}

Task<> DayScreen::ad_double_recovery() {
  Services& svc = services();
  // Outside beach bum status the press runs no ad and no recovery.
  if (svc.get<GameState>().beach_bum) {
    const RecoveryOption path = svc.get<BeachBumManager>().try_recovery();
    svc.get<AdService>().show_rewarded("double_recovery");
    const PackedCard card{LM::t("RECOVERY + AD BONUS", "ฟื้นตัว + โบนัสโฆษณา"),
                          LM::t(path.label, path.label_th) + "\n\n" +
                              LM::t("Stub ad doubled the bounce.", "โฆษณาปลอมทำให้เด้งแรงขึ้น"),
                          "recover", "good", Icon{"emote", "star"}};
    co_await play_kind(card.react);
    co_await present_card(card);
  }
  refresh();
  busy_ = false;
}

Task<> DayScreen::divorce_recover(std::string id) {
  const EventPayload r = services().get<DivorceManager>().try_recovery(id);
  if (!r.empty()) {
    // A refusal still gets its card, with the bad tone and the heartbreak, whereas an empty
    // payload shows nothing.
    const bool ok = !r.refused();
    const PackedCard card{or_default(LM::t(r.title, r.title_th), LM::t("Divorce Path", "ทางหย่า")),
                          LM::t(r.body, r.body_th), or_default(r.react, ok ? "recover" : "divorce"), ok ? "good" : "bad",
                          Icon{"emote", ok ? "star" : "heartbreak"}};
    co_await play_kind(card.react);
    co_await present_card(card);
  }
  refresh();
  busy_ = false;
}

Task<> DayScreen::ad_extra_asks() {
  AdService& ads = services().get<AdService>();
  ads.show_rewarded("extra_asks");
  // Read right after the ad and before any wait, so the card tells the grant of this ad and not of
  // a later one.
  const Json grant = ads.last_grant().to_json();
  const PackedCard card{or_default(LM::pick(grant), LM::t("Meter full", "มิเตอร์เต็ม")), LM::body(grant), "food_ask",
                        "good", Icon{"food", "rice"}};
  co_await play_kind(card.react);
  co_await present_card(card);
  refresh();
  busy_ = false;
}

// ---- Menu ---------------------------------------------------------------------------------

void DayScreen::on_menu() {
  // The running sequence is cancelled first, so it can't resume and end the day a second time.
  // busy_ is left as it was, so a press on an action button still finds an interrupted screen
  // busy.
  Services& svc = services();
  svc.get<AudioBus>().play_sfx("ui_select");
  // What is under way stops here; the day an answer began still ends (its
  // stats are applied already, the night's tick runs now, untold), so the
  // answered want can never be answered again.
  sequence_.cancel();
  if (day_owed_) {
    // Cleared before the tick, so the same day can't be run twice.
    day_owed_ = false;
    DayLoop::advance(svc);
  }
  if (!unlock_owed_.empty()) {
    svc.get<GameState>().gallery_unlock(unlock_owed_);
    unlock_owed_.clear();
  }
  // Saved after the owed night and gallery entry, so the save holds both, and before the screen is
  // changed.
  svc.get<SaveManager>().save_game();
  svc.get<Screens>().change_to(kMainMenu);
}

}  // namespace zt::ui
