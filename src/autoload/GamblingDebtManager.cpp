/*
 * Keeps the running gambling debt and decides each night whether a collector calls, a new episode
 * happens or nothing does. An episode picks a venue and a stake, then either adds to the wife's
 * own winnings or to the debt; the player's money moves only when the debt is paid. Each outcome
 * comes back as an EventPayload with English and Thai text, and those that change stats clamp them
 * before emitting stats_changed.
 */
#include "autoload/GamblingDebtManager.hpp"

#include <algorithm>

#include "autoload/EconomyManager.hpp"
#include "autoload/GameState.hpp"
#include "autoload/SaveManager.hpp"
#include "core/Format.hpp"
#include "core/Numbers.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace zt {

namespace {

// Fills only the four text fields; callers set id, kind, amounts and the ok flag themselves where
// the outcome needs them.
EventPayload texts(const char* title, const char* title_th, std::string body, std::string body_th) {
  EventPayload r;
  r.title = title;
  r.title_th = title_th;
  r.body = std::move(body);
  r.body_th = std::move(body_th);
  return r;
}

}  // namespace

// Lets an episode's payload carry the whole venue, with min and max as the bounds of the stake.
Json GamblingVenue::to_json() const {
  return Json{{"id", id}, {"title", title}, {"title_th", title_th}, {"min", min}, {"max", max}};
}

const std::vector<GamblingVenue>& GamblingDebtManager::VENUES() {
  // Built once on the first call and shared afterwards, so the returned reference stays valid for
  // the rest of the program.
  static const std::vector<GamblingVenue> venues = {
      {"line_huay", "LINE Huay Tip", "หวยไลน์", 800, 4500},
      {"casino_bus", "Casino Bus Weekend", "บัสคาสิโนสุดสัปดาห์", 3000, 18000},
      {"cockfight_tip", "Friendly Cockfight Tip", "ทิปไก่ชนมิตรภาพ", 1200, 7000},
      {"online_slots", "Phone Slots at 3am", "สล็อตมือถือตีสาม", 500, 6000},
      {"poker_aunties", "Auntie Poker Circle", "วงโป๊กเกอร์ป้าๆ", 1500, 9000},
      {"football_spread", "Premier League Spread", "แทงบอลพรีเมียร์", 1000, 12000},
      {"boat_race", "Secret Boat Race", "แข่งเรือลับ", 2000, 10000},
      {"temple_lottery", "Temple Lottery ‘Charity’", "หวยวัดการกุศล", 600, 3500},
  };
  return venues;
}

EventPayload GamblingDebtManager::tick_day() {
  const GameState& gs = svc_.get<GameState>();
  Rng& rng = svc_.rng();
  // Counted before the collector roll, so a night taken by the collector still raises the chance
  // of a later episode.
  days_since_episode += 1;
  // Without a debt the random draw is skipped altogether. With one, the 65% of nights without a
  // collector fall through to the episode roll, so debts can pile up.
  if (outstanding_debt > 0 && rng.randf() < 0.35) return collector_nudge();
  // The first night after an episode gives 0.18 + 0.03 = 0.21. The growth stops at 0.2 on the
  // seventh night, for 0.38, or 0.56 with both additions below.
  double chance = 0.18 + std::min(0.2, 0.03 * days_since_episode);
  if (gs.play_as_wife) chance += 0.1;
  if (gs.drunk > 40) chance += 0.08;
  if (rng.randf() < chance) return gamble_episode();
  return {};
}

EventPayload GamblingDebtManager::gamble_episode() {
  GameState& gs = svc_.get<GameState>();
  Rng& rng = svc_.rng();
  // Wins and losses both restart the count, so the chance falls back after any episode.
  days_since_episode = 0;
  const auto& venues = VENUES();
  const GamblingVenue v = venues[static_cast<std::size_t>(rng.pick_index(venues.size()))];
  const int stake = rng.randi_range(v.min, v.max);

  if (rng.randf() < 0.32) {
    // A stake of 1000 wins between 1400 and 3200. The sum goes to her tally only and never touches
    // gs.money.
    const int winnings = cut(stake * rng.randf_range(1.4, 3.2));
    her_winnings_pocketed += winnings;
    gs.relationship += rng.randi_range(2, 8);
    gs.set_flag("wife_keeps_winnings", true);
    gs.gallery_unlock("gamble_win_" + v.id);
    EventPayload r = texts(
        "She Won — She Keeps It", "เธอชนะ — เธอเก็บเอง",
        strf("%s Paid off %d฿ in vibes. Actual winnings (%d฿) go in her bag. Your bag remains philosophical.",
             v.title.c_str(), stake, winnings),
        strf("%s เดิมพันอารมณ์ %d฿ เงินรางวัลจริง (%d฿) เข้ากระเป๋าเธอ กระเป๋าคุณยังเป็นปรัชญา", v.title_th.c_str(), stake,
             winnings));
    r.id = "wife_keeps_win";
    r.kind = "win";
    r.venue = v.to_json();
    r.amount = winnings;
    gs.public_log("gamble", r.title, r.body, r.body_th);
    gs.clamp_stats();
    gs.stats_changed.emit();
    she_won.emit(r);
    return r;
  }
  // Added before the text is built, so the message shows the new total: a stake of 1500 on a debt
  // of 3000 reports amount 1500 and outstanding 4500.
  outstanding_debt += stake;
  gs.stress += rng.randi_range(4, 12);
  gs.relationship -= rng.randi_range(1, 5);
  gs.gallery_unlock("gamble_debt_" + v.id);
  EventPayload r = texts(
      "Gambling Debt (Yours to Pay)", "หนี้พนัน (คุณจ่าย)",
      strf("%s She lost %d฿. New outstanding: %d฿. Winnings policy unchanged: if she’d won, she’d keep it.",
           v.title.c_str(), stake, outstanding_debt),
      strf("%s เธอเสีย %d฿ ค้างรวม %d฿ นโยบายเงินรางวัลเหมือนเดิม: ถ้าชนะ เธอเก็บ", v.title_th.c_str(), stake,
           outstanding_debt));
  r.id = "wife_gambling_debt";
  r.kind = "debt";
  r.venue = v.to_json();
  r.amount = stake;
  r.outstanding = outstanding_debt;
  gs.public_log("gamble", r.title, r.body, r.body_th);
  gs.clamp_stats();
  gs.stats_changed.emit();
  debt_created.emit(r);
  // Saved last, once the debt, the stats and the log entry are all in place.
  svc_.get<SaveManager>().autosave();
  return r;
}

EventPayload GamblingDebtManager::collector_nudge() {
  GameState& gs = svc_.get<GameState>();
  // A debt of 9000 gives 6 + 4 = 10, which costs 5 relationship and adds 10 stress. The cap of 20
  // is reached at 28000. The debt itself is left as it is.
  const int heat = std::min(20, 6 + outstanding_debt / 2000);
  gs.relationship -= heat / 2;
  gs.stress += heat;
  gs.clamp_stats();
  gs.stats_changed.emit();
  EventPayload r =
      texts("Debt Collector Mood", "อารมณ์เจ้าหนี้",
            strf("Someone ‘polite’ asked about %d฿. She smiled. You are the smile’s funding source.", outstanding_debt),
            strf("คนสุภาพถามถึง %d฿ เธอยิ้ม คุณคือแหล่งทุนของรอยยิ้ม", outstanding_debt));
  r.id = "collector_nudge";
  r.kind = "collector";
  r.amount = outstanding_debt;
  gs.public_log("gamble", r.title, r.body, r.body_th);
  return r;
}

EventPayload GamblingDebtManager::pay_debt() {
  GameState& gs = svc_.get<GameState>();
  // Both refusals return before anything is changed, logged or emitted; ok = false is how the
  // caller tells them from a payment.
  if (outstanding_debt <= 0) {
    EventPayload r = texts("No Debt Today", "วันนี้ไม่มีหนี้", "Miraculously clear — until the next LINE tip.",
                           "ปาฏิหาริย์โล่ง — จนกว่าทิปไลน์ครั้งถัดไป");
    r.ok = false;
    return r;
  }
  const int pay = outstanding_debt;
  // All or nothing: there is no part payment. A sandbox run skips the check, so money can go below
  // zero there.
  if (!gs.sandbox && gs.money < pay) {
    EventPayload r = texts("Can’t Cover Her Loss", "จ่ายส่วนเสียของเธอไม่ไหว",
                           strf("You need %d฿. She still owes the table. The table knows your face.", pay),
                           strf("คุณต้องใช้ %d฿ เธอยังค้างโต๊ะ โต๊ะจำหน้าคุณ", pay));
    r.ok = false;
    r.outstanding = pay;
    return r;
  }
  // The amount lives on in pay, because the debt is zeroed before the text and the payload are
  // built.
  gs.money -= pay;
  outstanding_debt = 0;
  debts_paid_total += pay;
  gs.relationship += svc_.rng().randi_range(4, 12);
  gs.set_flag("paid_wife_gambling", true);
  gs.gallery_unlock("gamble_paid");
  EventPayload r = texts(
      "Debt Paid — Winnings Still Hers", "จ่ายหนี้แล้ว — เงินรางวัลยังของเธอ",
      strf("You paid %d฿. Remaining debt: %d฿. Her lifetime pocketed winnings: %d฿ (not yours).", pay,
           outstanding_debt, her_winnings_pocketed),
      strf("คุณจ่าย %d฿ หนี้เหลือ %d฿ เงินรางวัลที่เธอเก็บสะสม: %d฿ (ไม่ใช่ของคุณ)", pay, outstanding_debt,
           her_winnings_pocketed));
  r.ok = true;
  r.paid = pay;
  r.outstanding = 0;
  gs.public_log("gamble", r.title, r.body, r.body_th);
  gs.clamp_stats();
  gs.stats_changed.emit();
  // Money was changed directly rather than through apply_effects, which would have made this call
  // itself.
  svc_.get<EconomyManager>().after_money_change();
  debt_paid.emit(r);
  svc_.get<SaveManager>().autosave();
  return r;
}

void GamblingDebtManager::reset() {
  outstanding_debt = 0;
  debts_paid_total = 0;
  her_winnings_pocketed = 0;
  days_since_episode = 0;
}

Json GamblingDebtManager::to_save() const {
  // Starts from the kept unknown keys, then writes this class's own four over them.
  Json d = kept_.base();
  d["outstanding_debt"] = outstanding_debt;
  d["debts_paid_total"] = debts_paid_total;
  d["her_winnings_pocketed"] = her_winnings_pocketed;
  d["days_since_episode"] = days_since_episode;
  return d;
}

void GamblingDebtManager::from_save(const Json& d) {
  // These names must match the keys written by to_save; a new saved field has to be added in both
  // places.
  kept_.take(d, {"outstanding_debt", "debts_paid_total", "her_winnings_pocketed", "days_since_episode"});
  // The range admits a negative debt, which behaves as no debt: the nightly collector check needs
  // more than 0 and pay_debt refuses 0 or less.
  outstanding_debt = js::ranged(d, "outstanding_debt", 0, -kSaneMoney, kSaneMoney);
  debts_paid_total = js::ranged(d, "debts_paid_total", 0, -kSaneMoney, kSaneMoney);
  her_winnings_pocketed = js::ranged(d, "her_winnings_pocketed", 0, -kSaneMoney, kSaneMoney);
  days_since_episode = js::ranged(d, "days_since_episode", 0, 0, kSaneCount);
}

}  // namespace zt
