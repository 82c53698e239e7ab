// The day screen's end of the day: the night's tick, then its report told
// card by card in a fixed order with caps (a fresh rock bottom alone; the
// divorce and secret-account events; the wife's sayings; at most two
// ordinary events; the weekly books; one milestone; the new demand), the
// card of each kind of event, and the gold-peace ad offer.
#include <string_view>

#include "autoload/AdService.hpp"
#include "autoload/CoachGuide.hpp"
#include "autoload/DayLoop.hpp"
#include "autoload/DivorceManager.hpp"
#include "autoload/GameState.hpp"
#include "autoload/LocaleManager.hpp"
#include "autoload/SaveManager.hpp"
#include "core/Format.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"
#include "core/Utf8.hpp"
#include "ui/ComicStage.hpp"
#include "ui/game/DayScreen.hpp"

namespace zt::ui {

using namespace platform;
using LM = LocaleManager;

namespace {

// The substr call clamps to the length of s, so a string shorter than the prefix simply compares
// unequal and an empty one needs no special case.
bool begins(std::string_view s, std::string_view with) { return s.substr(0, with.size()) == with; }

// These kinds yield to the lighter ones in prioritize_chaos, which tells at most one of them in an
// evening. A secret_bank event reaches this test there only as a near miss, because the other
// account events are filtered out before it.
bool heavy_kind(const std::string& kind) {
  return kind == "gik" || kind == "butterfly" || kind == "secret" || kind == "airport" || kind == "secret_bank" ||
         kind == "twist";
}

// Divorce events and every secret-account event but a near miss are told
// before everything else.
bool told_first(const DayEvent& e) {
  // The id decides for account events: one starting with "near_miss" gives false here and competes
  // with the ordinary events, while a secret_bank record with no id counts as told first.
  return e.kind == "divorce" || (e.kind == "secret_bank" && !begins(js::s(e.data, "id"), "near_miss"));
}

// A missing field, a null and an empty object all mean that no gift is suggested. Any other value
// counts as a suggestion, which turns a gold event into a demand in pack_event and brings on the
// ad offer in advance().
bool carries_suggestion(const Json& record) {
  const Json* s = js::field(record, "suggested");
  return s && !s->is_null() && !(s->is_object() && s->empty());
}

std::string or_default(const std::string& s, const std::string& fallback) { return s.empty() ? fallback : s; }

}  // namespace

// ---- the cards of the report ---------------------------------------------------------

DayScreen::PackedCard DayScreen::pack_event(const std::string& kind, const Json& r,
                                            const std::function<bool(const Icon&)>& has_image) {
  // The lines down to c.react set defaults from the record, and the chain below then overrides
  // them by kind. A kind the chain does not know keeps its upper-cased title, its own name as the
  // reaction, and the tone and icon that PackedCard starts with.
  PackedCard c;
  const std::string id = js::s(r, "id");
  const std::string title = js::s(r, "title");
  c.title = utf8::to_upper(title.empty() ? kind : title);
  const std::string body = js::s(r, "body");
  // A record without a Thai body shows its English one in both languages.
  c.body = LM::t(body, or_default(js::s(r, "body_th"), body));
  if (c.body.empty()) c.body = LM::t("Something happened.", "มีอะไรเกิดขึ้น");
  c.react = kind;
  // For kinds with a heading of their own. It replaces the default title, so a title from the
  // record keeps its own letter case here and the fixed heading is used only when the record has
  // none.
  auto own_title = [&](const char* en, const char* th) {
    c.title = or_default(LM::pick(r, "title", "title_th"), LM::t(en, th));
    c.body = LM::t(body, js::s(r, "body_th"));
  };
  // Looks for a picture name inside the suggested gift and takes the fallback when there is no
  // gift or it names no art.
  auto suggested_art = [&](const std::string& fallback) {
    const Json s = js::obj(r, "suggested");
    return or_default(js::s(s, "art"), fallback);
  };

  if (kind == "fart") {
    c.react = js::s(r, "context") == "temple" ? "temple" : "fart";
    c.tone = "bad";
    c.icon = {"emote", "poop"};
    // The checker may be an empty function, and then the first icon is kept untested. With a
    // checker, a missing picture is swapped for the cloud.
    if (has_image && !has_image(c.icon)) c.icon.id = "cloud";
  } else if (kind == "buffalo") {
    c.react = "buffalo";
    // A missing cost reads as 0, so a buffalo event that costs nothing is told as a good one.
    c.tone = js::i(r, "cost", 0) > 0 ? "bad" : "good";
    c.icon = {"buffalo", ""};
  } else if (kind == "card") {
    const Json d = js::obj(r, "deltas");
    const int money = js::i(d, "money", 0);
    // Dignity and reputation are judged as one sum, so two small losses can make a bad card:
    // dignity -6 with reputation -5 gives -11, past the -10 limit below.
    const int shame = js::i(d, "dignity", 0) + js::i(d, "reputation", 0);
    const int rel = js::i(d, "relationship", 0);
    // This is the icon for a card whose id has no picture of its own. The id branches below may
    // replace it, so it has to be set before them.
    c.icon = money >= 0 ? Icon{"emote", "cash"} : Icon{"prop", "motorcycle_red"};
    if (id == "crypto_wakes") {
      c.react = "crypto";
    } else if (id == "family_visit" || id == "mil_owns") {
      c.react = "family";
    } else if (id == "gold_shop_tour") {
      c.react = "gold_gift";
      c.icon = {"gold", "baht2"};
    } else if (id == "bar_deposit_scam" || id == "bar_tab") {
      c.react = "bar_fail";
      c.icon = {"prop", "bar_bottle"};
    } else if (id == "temple_fart") {
      c.react = "temple";
    } else if (id == "buffalo_contest" || id == "buffalo_surgery") {
      c.react = "buffalo";
    } else {
      c.react = money >= 0 ? "good" : "bad";
    }
    // Losses are tested first and win over gains. A card with money +500 and relationship -12 is
    // bad in tone, although its reaction may still be "good", since that follows the id or the
    // money alone. With money at 0, a relationship change from -9 to 7 stays neutral unless shame
    // is -10 or lower.
    if (money < 0 || shame <= -10 || rel <= -10)
      c.tone = "bad";
    else if (money > 0 || rel >= 8)
      c.tone = "good";
    else
      c.tone = "neutral";
  } else if (kind == "twist") {
    c.react = "twist";
    c.tone = "bad";
    c.icon = {"emote", "heartbreak"};
  } else if (kind == "secret" || kind == "gik" || kind == "butterfly") {
    // The reaction is not set here, so each of the three kinds keeps its own name from the default
    // above.
    c.tone = "neutral";
    c.icon = {"emote", "question"};
  } else if (kind == "gold") {
    // advance() makes the same test before it offers the gold-peace ad. Keep the two alike, or the
    // offer will no longer follow exactly the cards told as demands.
    const bool demand = id == "gold_demand" || carries_suggestion(r);
    c.react = demand ? "gold_demand" : "gold_gift";
    c.tone = demand ? "bad" : "good";
    c.icon = {"gold", suggested_art("coin")};
  } else if (kind == "gin_khao") {
    // The two choices differ on purpose of the ids: random_eating changes both reaction and tone,
    // while ask_quota_fail keeps the asking reaction and only turns the tone bad.
    c.react = id == "random_eating" ? "food_spoil" : "food_ask";
    c.tone = id == "ask_quota_fail" || id == "random_eating" ? "bad" : "neutral";
    c.icon = {"food", or_default(js::s(r, "food"), "rice")};
  } else if (kind == "gamble") {
    // This "kind" is a field inside the record, not the event's kind. When it is absent the id
    // stands in for it, and wife_keeps_win counts as a win whatever the field says.
    const std::string k = or_default(js::s(r, "kind"), id);
    const bool win = k == "win" || id == "wife_keeps_win";
    c.react = win ? "gamble_win" : "gamble_debt";
    c.tone = win ? "neutral" : "bad";
    c.icon = {"emote", win ? "cash" : "shock"};
  } else if (kind == "secret_bank") {
    if (begins(id, "discover")) {
      c.react = "secret_bank";
      c.tone = "bad";
    } else if (begins(id, "near_miss")) {
      c.react = "secret_bank_near";
      c.tone = "neutral";
    } else {
      // Other account events may bring their own reaction. The tone is then worked out from the
      // result, so a record that names none ends as "secret_bank" and bad.
      c.react = or_default(js::s(r, "react"), "secret_bank");
      c.tone = c.react == "secret_bank" ? "bad" : "neutral";
    }
    // The icon is read off the tone, so each branch above must have set the tone by now.
    c.icon = {"emote", c.tone == "bad" ? "shock" : "question"};
    own_title("SECRET BANK", "บัญชีลับ");
  } else if (kind == "divorce") {
    // The final divorce has a fixed reaction that the record cannot change. The other ids may
    // bring one, and differ only in what is used when they do not.
    if (id == "divorced")
      c.react = "divorce_final";
    else if (id == "divorce_threat" || id == "divorce_cooled")
      c.react = or_default(js::s(r, "react"), "divorce_threat");
    else
      c.react = or_default(js::s(r, "react"), "divorce");
    c.tone = "bad";
    c.icon = {"emote", "heartbreak"};
    own_title("DIVORCE", "หย่า");
  } else if (kind == "airport") {
    if (id == "saddest_staircase") {
      c.react = "staircase";
      c.tone = "bad";
      c.icon = {"emote", "sad"};
    } else if (id == "husband_returns") {
      c.react = "airport";
      c.tone = "bad";
      c.icon = {"emote", "shock"};
    } else {
      c.react = "airport_roam";
      c.tone = "neutral";
      c.icon = {"emote", "music"};
    }
  } else if (kind == "wife_trip") {
    if (id == "wife_returns") {
      c.react = "gold_gift";
      c.tone = "good";
      // The picture is looked for in three places in turn: the suggested gift's art, the record's
      // own art, then "baht2".
      c.icon = {"gold", suggested_art(or_default(js::s(r, "art"), "baht2"))};
    } else if (id == "wife_leaves") {
      c.react = "airport_roam";
      c.tone = "neutral";
      c.icon = {"emote", "question"};
    } else {
      c.react = "saying";
      c.tone = "neutral";
      c.icon = {"emote", "dots"};
    }
    own_title("WIFE TRIP", "ทริปเมีย");
  }
  return c;
}

// Events keep the night's order within their group, but lighter ones come before a heavy one even
// if it happened first. From gik, fart the result is fart, gik; from fart, buffalo, gik it is
// fart, buffalo; from gik, twist it is gik alone.
std::vector<DayEvent> DayScreen::prioritize_chaos(const std::vector<DayEvent>& events) {
  std::vector<DayEvent> laughs, heavy;
  for (const DayEvent& e : events) {
    // Sayings and the events told first have their own passes in advance(). This line and the next
    // must exclude exactly what told_first accepts, or an event would be told twice or dropped.
    if (e.kind == "saying" || e.kind == "divorce") continue;
    if (e.kind == "secret_bank" && !begins(js::s(e.data, "id"), "near_miss")) continue;
    (heavy_kind(e.kind) ? heavy : laughs).push_back(e);
  }
  std::vector<DayEvent> out;
  for (const DayEvent& e : laughs) {
    if (out.size() == 2) break;
    out.push_back(e);
  }
  // Only the first heavy event can fill a free place, so an evening of nothing but heavy events
  // still tells just one.
  if (out.size() < 2 && !heavy.empty()) out.push_back(heavy.front());
  return out;
}

// ---- the end of the day ----------------------------------------------------------------

Task<> DayScreen::advance() {
  Services& svc = services();
  GameState& gs = svc.get<GameState>();
  // pack_event gets this test as a plain function, so it can choose an icon without knowing how
  // the screen finds its pictures.
  const auto has_image = [this](const Icon& i) { return !icon_path(i).empty(); };

  // 1 to 3. The night, then the new day on the HUD before any card.
  const bool was_on_beach = gs.beach_bum;
  day_owed_ = false;
  const DayReport report = DayLoop::advance(svc);
  refresh();
  refresh_log();

  // 4. A fresh rock bottom is the whole evening.
  if (!was_on_beach && gs.beach_bum) {
    // The beach state was read before the tick, so this card appears only on the night the state
    // changes. Later nights on the beach go through the usual report. Returning here leaves out
    // the night's events, the books, the milestone and the new demand.
    const PackedCard card{LM::t("BEACH BUM", "โหมดชายหาด"),
                          LM::t("Rock bottom! NOT game over — climb back with recovery options.",
                                "ก้นเหว! ไม่ใช่เกมโอเวอร์ — ไต่กลับด้วยตัวเลือกฟื้นตัว"),
                          "beach", "beach", Icon{"emote", "sad"}};
    co_await play_kind(card.react);
    co_await present_card(card);
    co_return;
  }

  // 5. Divorce and discovered accounts.
  for (const DayEvent& e : report.events) {
    if (!told_first(e)) continue;
    // The loop holds references into the local report, which stays in the coroutine's frame while
    // the cards wait for the player.
    const PackedCard c = pack_event(e.kind, e.data, has_image);
    wife_bubble_from_want();
    co_await play_kind(c.react);
    co_await present(c.title, c.body, c.tone, c.icon);
    // The divorce state is checked after every card of this pass, whatever its kind. Once it is
    // final, the rest of the evening is skipped and only the HUD is brought up to date.
    if (svc.get<DivorceManager>().is_divorced()) {
      refresh();
      co_return;
    }
  }

  // 6. Every saying of the night.
  for (const DayEvent& e : report.events) {
    if (e.kind != "saying") continue;
    const std::string th = js::s(e.data, "th"), en = js::s(e.data, "en"), note = js::s(e.data, "note");
    // The bubble and the pose need a stage, but the card below does not, so a saying is told
    // either way.
    if (ComicStage* s = stage()) {
      s->speech_bubble(th, en, "wife", 3.4);
      s->set_pose("wife", "talk");
    }
    // The title prefers the Thai words in both languages, then the record's title, then an
    // ellipsis, so it is never blank.
    const PackedCard card{or_default(th, or_default(js::s(e.data, "title"), "…")),
                          LM::t(en + "\n\n" + note, th + "\n\n" + note), "saying", "neutral", Icon{"emote", "music"}};
    co_await play_kind(card.react);
    co_await present_card(card);
  }

  // 7. At most two ordinary events.
  int shown = 0;
  for (const DayEvent& e : prioritize_chaos(report.events)) {
    const PackedCard c = pack_event(e.kind, e.data, has_image);
    // The bubble comes with about one ordinary event in four, while the pass for divorces and
    // accounts shows it every time.
    if (svc.rng().chance(0.25)) wife_bubble_from_want();
    co_await play_kind(c.react);
    co_await present(c.title, c.body, c.tone, c.icon);
    if (e.kind == "gold" && (js::s(e.data, "id") == "gold_demand" || carries_suggestion(e.data)))
      co_await offer_gold_peace_ad();
    // Only cards of this pass are counted. Sayings and events told first do not use up the room
    // for the weekly books.
    ++shown;
  }

  // 8. The weekly books on a quiet evening.
  if (report.has_week && shown < 2) {
    const WeeklyBooks& w = report.week;
    // A net of exactly 0 counts as a good week and is printed as "+0฿", because %+d writes the
    // sign for zero as well.
    const bool up = w.net >= 0;
    const PackedCard card{
        LM::t("WEEKLY BOOKS", "บัญชีสัปดาห์"),
        LM::t(strf("Net %+d฿ (income %d, bills %d, wife chaos %d)", w.net, w.earned, w.spent, w.wife_spend),
              strf("สุทธิ %+d฿ (รายได้ %d ค่าใช้จ่าย %d ความวุ่นวายเมีย %d)", w.net, w.earned, w.spent, w.wife_spend)),
        up ? "good" : "bad", up ? "good" : "bad", Icon{"emote", "cash"}};
    co_await play_kind(card.react);
    co_await present_card(card);
  }

  // 9. One milestone at most.
  co_await check_victory_milestones();

  // 10. The new demand.
  refresh_want();
  // The want must be refreshed before this call, or the bubble would still speak of the previous
  // demand.
  wife_bubble_from_want();
  chatter_cd_ = svc.rng().randf_range(20, 32);
}

// Awards the first milestone in the table that is due and not yet flagged, then returns. A player
// who first meets the conditions on day 30 gets the day 7 card that evening, and the later two on
// following evenings while the conditions still hold.
Task<> DayScreen::check_victory_milestones() {
  Services& svc = services();
  GameState& gs = svc.get<GameState>();
  if (gs.beach_bum || svc.get<DivorceManager>().is_divorced()) co_return;
  struct Milestone {
    int day;
    const char* en;
    const char* th;
    int next;
  };
  static const Milestone kMilestones[] = {{7, "WEEK SURVIVED", "รอดสัปดาห์", 14},
                                          {14, "FORTNIGHT CLEAR", "รอดสองสัปดาห์", 30},
                                          {30, "MONTH CHAMPION", "แชมป์เดือน", 60}};
  for (const Milestone& m : kMilestones) {
    const std::string flag = strf("cleared_day_%d", m.day);
    if (gs.day < m.day || gs.has_flag(flag)) continue;
    // Falling short here sets no flag, so the milestone stays open and is tried again at the end
    // of the next day.
    if (gs.relationship < 35 || gs.money < 300) continue;
    // The flag is set before the card is awaited, so the milestone counts as taken while its card
    // is still up. Meanwhile unlock_owed_ names the gallery entry that is not granted yet, and it
    // is cleared once the entry has been unlocked.
    gs.set_flag(flag);
    unlock_owed_ = flag;
    CoachGuide& coach = svc.get<CoachGuide>();
    const CoachBand band = coach.band();
    const int score = coach.score();
    const std::string en =
        strf("Day %d clear!\nStrategy working: WORK to fund YES days, keep marriage ≥35, stay solvent.\n"
             "Status: %s · Score %d/100\nNext goal: day %d.",
             m.day, or_default(band.en, "OKAY").c_str(), score, m.next);
    const std::string th =
        strf("วันที่ %d เคลียร์!\nกลยุทธ์: ทำงานเก็บเงิน → ทำเต็มวันสำคัญ รักษาแต่งงาน ≥35 อย่าหมดตัว\n"
             "สถานะ: %s · คะแนน %d/100\nเป้าถัดไป: วัน %d",
             m.day, or_default(band.th, "พอไปได้").c_str(), score, m.next);
    const PackedCard card{LM::t(m.en, m.th), LM::t(en, th), "recover", "good", Icon{"emote", "star"}};
    co_await play_kind(card.react);
    co_await present_card(card);
    gs.gallery_unlock(flag);
    unlock_owed_.clear();
    // Saving comes after the unlock, so the flag and the gallery entry are both in place when the
    // save is made.
    svc.get<SaveManager>().autosave();
    co_return;
  }
}

// Ends quietly when no ad is ready. Otherwise the offer replaces the demand's card and the
// function waits for a button; any answer but "ad" ends it without a further card.
Task<> DayScreen::offer_gold_peace_ad() {
  AdService& ads = services().get<AdService>();
  if (!ads.is_ready("gold_peace")) co_return;
  show_event(LM::t("AUNTIE DISCOUNT?", "ส่วนลดป้า?"),
             LM::t("Watch a stub ad to cool gold hunger a notch.", "ดูโฆษณาปลอมเพื่อลดความอยากทองลงนิด"), "neutral",
             Icon{"gold", "coin"});
  std::vector<ChoiceEntry> buttons{{"ad", LM::t("▶ Watch — gold peace", "▶ ดู — สงบทอง")},
                                   {"no", LM::t("No thanks", "ไม่เอา")}};
  const std::string picked = co_await await_choice(std::move(buttons));
  if (picked != "ad") co_return;
  ads.show_rewarded("gold_peace");
  // The reaction is left empty because this card is presented without a play_kind call.
  const PackedCard card{LM::t("AUNTIE APPROVES", "ป้าพอใจ"),
                        LM::t("Gold hunger cooled. Wallet sighs.", "ความอยากทองลด กระเป๋าถอนหายใจ"), "", "good",
                        Icon{"gold", "baht2"}};
  co_await present_card(card);
}

}  // namespace zt::ui
