// The solo beach chapter: a refused float and an empty wallet send the
// husband to the sand with four hustles until one of them, Mum, or a woman
// from the bar lifts him out.
#include <algorithm>
#include <initializer_list>

#include "autoload/DeckCatalog.hpp"
#include "autoload/DemandDeck.hpp"
#include "autoload/GameState.hpp"
#include "core/Format.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace zt {

// Supplies the table for each beach draw. _draw_beach_card weighs its rows, and
// _apply_beach_choice matches the same card ids by text, then calls _exit_beach_bum once the cash
// goal is met. A new catalogue row therefore needs a branch there too, or its answers change no
// cash.
std::vector<DeckCard> DemandDeck::_beach_cards() const { return DeckCatalog::beach_cards(); }

void DemandDeck::_activate_beach_bum() {
  // A second call while the chapter runs would push her as an ex again and overwrite last_leave,
  // so it stops here.
  if (beach_bum) return;
  broke_floats = 0;
  // With no wife name the earlier left_wife_name stays, and the leave record below takes its name
  // from there.
  if (!wife_name.empty()) left_wife_name = wife_name;
  const std::string cast = is_cast(wife_cast) ? wife_cast : std::string("ploy");
  if (!wife_name.empty()) _push_ex(wife_name, cast, wife_age, 40);
  LeaveRecord leave;
  leave.old_cast = cast;
  leave.old_name = left_wife_name;
  leave.solo = true;
  last_leave = leave;

  // Both flags matter: draw_card tests beach_bum before its single branch, so the beach table
  // comes first, and solo catches the draw when that table yields nothing.
  beach_bum = true;
  solo = true;
  between_women = false;
  // Partner state goes with her. A reckoning or sponsor event left queued here could still surface
  // in a draw after the chapter ends.
  second.reset();
  dual_pressure = 0;
  sponsors.clear();
  bar_prospect.reset();
  force_reckoning = false;
  pending_sponsor_event.clear();
  wife_away = false;
  away_left = 0;
  love = 0;
  // A floor, not a grant: cash 3 becomes 8, cash 15 stays 15.
  cash = std::max(cash, 8);
  add_chaos(10);
  care_streak = 0;
  _finalize_leave("broke");

  GameState& g = gs();
  // GameState holds its own copy of the flag; _exit_beach_bum clears both together.
  g.beach_bum = true;
  g.set_flag("wife_left_temp", true);
  g.gallery_unlock("beach_bum_soft");
  const std::string her = left_wife_name.empty() ? std::string("She") : left_wife_name;
  g.public_log("beach", "BEACH BUM (SOLO)",
               strf("%s walked down the sad staircase. What is left: party-boat tickets, affiliate links and Mum.",
                    her.c_str()),
               strf("%s เดินลงบันไดแห่งความเศร้าไปแล้ว ที่เหลืออยู่คือ ตั๋วเรือปาร์ตี้ ลิงก์แอฟฟิลิเอต และแม่",
                    her.c_str()));
  meters_changed.emit();
}

DeckCard DemandDeck::_draw_beach_card() {
  const std::vector<DeckCard> table = _beach_cards();
  std::vector<int> weights;
  weights.reserve(table.size());
  for (const DeckCard& c : table) {
    int w = c.weight;
    // At cash 8 Mum gains three weight; at cash 21 she keeps her catalogue weight.
    if (c.id == "mum_bailout" && cash <= 20) w += 3;
    if (c.id == "party_boat" || c.id == "amazon_affiliate") w += 2;
    weights.push_back(w);
  }
  const int i = rng().weighted_index(weights);
  // A negative index means no pick; the empty card lets draw_card go on to its single branch.
  if (i < 0) return {};
  return _enrich_card(table[static_cast<std::size_t>(i)]);
}

// Starts from the texts passed in and replaces them when the card is known. For a known card, an
// answer outside the tested ones lands in the last branch, which adds no cash. An unknown card
// returns the passed texts with cash untouched.
OutcomeRecord DemandDeck::_apply_beach_choice(const std::string& card_id, const std::string& a,
                                              const std::string& outcome_en, const std::string& outcome_th,
                                              const std::string& react) {
  OutcomeRecord o{outcome_en, outcome_th, react};
  int extra = 0;
  int exit_at = -1;  // cash that ends the chapter after the answer
  std::string reason, close_en, close_th;
  if (card_id == "party_boat") {
    if (a == "yes") {
      extra = 12;
      o = {"The boat sells out and the captain pays your cut in cash.", "ตั๋วเรือขายหมดเกลี้ยง กัปตันจ่ายส่วนแบ่งเป็นเงินสด",
           "work"};
      // The goal is compared after the cut is added: 28 + 12 = 40 ends the chapter, 27 + 12 = 39
      // does not. The work answer sets no goal, so it cannot end the chapter at any cash.
      exit_at = 40;
      reason = "party_boat";
      close_en = " Enough money at last: the beach chapter closes, and someone new is already smiling at you.";
      close_th = " ในที่สุดก็มีเงินพอ บทชายหาดปิดลง และมีใครคนใหม่กำลังยิ้มให้คุณอยู่แล้ว";
    } else if (a == "work") {
      extra = 7;
      o = {"Pier work: ropes, coolers, sunburn. A little cash for it.", "งานท่าเรือ: เชือก ถังน้ำแข็ง แดดเผา ได้เงินมานิดหน่อย",
           "work"};
    } else {
      o = {"You nap on the pier. The boats honk; you do not.", "คุณงีบบนท่าเรือ เรือบีบแตร แต่คุณไม่ขยับ", "beach"};
    }
  } else if (card_id == "amazon_affiliate") {
    if (a == "yes") {
      extra = 10;
      o = {"Somebody bought forty towels. Your commission actually arrives.",
           "มีคนซื้อผ้าเช็ดตัวไปสี่สิบผืน ค่าคอมมิชชันเข้ามาจริง ๆ", "crypto"};
      exit_at = 40;
      reason = "amazon";
      close_en = " The commission target is reached: taxis, and new asks, are affordable again.";
      close_th = " ถึงเป้าค่าคอมมิชชันแล้ว ค่าแท็กซี่กับคำขอใหม่ ๆ ก็กลับมาจ่ายไหวอีกครั้ง";
    } else if (a == "work") {
      extra = 6;
      o = {"Keyword after keyword. The links crawl up the search page.", "คีย์เวิร์ดแล้วคีย์เวิร์ดเล่า ลิงก์ค่อย ๆ คลานขึ้นหน้าค้นหา",
           "work"};
    } else {
      o = {"You touch grass. It is sand, but close enough.", "คุณออกไปสัมผัสหญ้า จริง ๆ เป็นทราย แต่ก็ใกล้เคียง", "beach"};
    }
  } else if (card_id == "mum_bailout") {
    if (a == "yes") {
      extra = 30;
      o = {"Mum transfers the money, and a lecture. The beach chapter is over.",
           "แม่โอนเงินมาพร้อมคำเทศนา บทชีวิตบนชายหาดจบลงแล้ว", "recover"};
      // A goal of 0 right after adding 30 lets Mum end the chapter from any cash of -30 or more.
      // The closing texts stay empty because her outcome already says it is over.
      exit_at = 0;
      reason = "mum";
    } else if (a == "work") {
      extra = 5;
      o = {"You promise Mum you will work first. You do, a little.", "คุณสัญญากับแม่ว่าจะทำงานก่อน แล้วก็ทำจริง นิดหน่อย",
           "work"};
    } else {
      o = {"Pride intact, wallet empty. The waves do not care.", "ศักดิ์ศรียังอยู่ครบ กระเป๋าตังค์ว่างเปล่า คลื่นไม่สนใจหรอก",
           "beach"};
    }
  } else if (card_id == "beach_grind") {
    // Both answers share one result: 34 + 8 = 42 is enough to leave.
    if (a == "yes" || a == "work") {
      extra = 8;
      o = {"Smoothies, towels, passwords. The tips pile up in a coconut shell.",
           "สมูทตี้ ผ้าเช็ดตัว รหัสไวไฟ ทิปกองพูนอยู่ในกะลามะพร้าว", "work"};
      exit_at = 42;
      reason = "grind";
      close_en = " Enough money to leave the sand behind.";
      close_th = " มีเงินพอจะทิ้งผืนทรายไว้ข้างหลังแล้ว";
    } else {
      o = {"You scroll until the battery dies. So does the afternoon.", "คุณเลื่อนจอจนแบตหมด บ่ายวันนั้นก็หมดไปด้วย", "beach"};
    }
  } else {
    return o;
  }
  cash = std::min(METER_MAX, cash + extra);
  if (exit_at >= 0 && cash >= exit_at) {
    if (reason != "mum") o.react = "recover";
    o.outcome_en += close_en;
    o.outcome_th += close_th;
    // The exit applies its own floor of 32, so Mum's 30 on an empty wallet ends as 32.
    _exit_beach_bum(reason);
  }
  return o;
}

// Clears the chapter, then settles who comes next: an ex taken back, or the woman picker queued
// for the next draw. With the reason "bar" it does neither and leaves the partner fields alone.
void DemandDeck::_exit_beach_bum(const std::string& reason) {
  GameState& g = gs();
  beach_bum = false;
  solo = false;
  between_women = false;
  g.beach_bum = false;
  g.set_flag("wife_left_temp", false);
  cash = std::max(cash, 32);
  add_chaos(-8);

  bool took_back = false;
  // The roll comes last, so no random number is spent without exes. If _pick_ex finds nobody,
  // took_back stays false and the picker below takes over.
  if (reason != "bar" && !exes.empty() && rng().chance(0.45)) {
    if (const std::optional<ExRecord> ex = _pick_ex()) {
      _take_ex_back(*ex);
      took_back = true;
    }
  }
  if (!took_back && reason != "bar") {
    wife_name.clear();
    wife_profile.reset();
    love = 0;
    // Puts back the solo flag cleared above, since there is still no partner. draw_card reads
    // force_woman_pick ahead of its single branch.
    solo = true;
    between_women = true;
    force_woman_pick = "beach_recover";
  }

  g.times_recovered += 1;
  // The reason becomes part of the gallery id, for example "recovery_beach_mum", so renaming a
  // reason changes which entry is unlocked.
  g.gallery_unlock("recovery_beach_" + reason);
  g.public_log("recover", "LEFT THE BEACH",
               strf("Out of the beach chapter (%s). The wallet survived the beach.", reason.c_str()),
               strf("ออกจากบทชายหาดแล้ว (%s) กระเป๋าตังค์รอดจากชายหาดมาได้", reason.c_str()));
  meters_changed.emit();
}

}  // namespace zt
