/*
 * Settles the weekly books, works out pay for a WORK answer and reacts when the wallet runs dry.
 * The wallet and the float flag live in GameState, which these methods share. The weekly books
 * write the wallet and then run after_money_change() themselves, whereas work_pay() only returns
 * an amount and leaves the wallet alone.
 */
#include "autoload/EconomyManager.hpp"

#include <algorithm>

#include "autoload/BeachBumManager.hpp"
#include "autoload/GameState.hpp"
#include "autoload/SecretBankManager.hpp"
#include "core/Format.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace zt {

Json WeeklyBooks::to_json() const {
  return Json{{"earned", earned}, {"spent", spent}, {"wife_spend", wife_spend}, {"net", net},
              {"secret_skim", secret_skim}};
}

WeeklyBooks EconomyManager::apply_week_economy() {
  auto& gs = svc_.get<GameState>();
  Rng& rng = svc_.rng();
  const int day = gs.day;
  WeeklyBooks b;
  b.earned = gs.income;
  if (day <= 7) {
    // Bills ease in: expenses of 4000 cost 2600 in the first week, 3200 in the second and 4000
    // later. The LL factor keeps the product from overflowing int.
    b.spent = static_cast<int>(gs.expenses * 65LL / 100);
  } else if (day <= 14) {
    b.spent = static_cast<int>(gs.expenses * 8LL / 10);
  } else {
    b.spent = gs.expenses;
  }
  if (!gs.beach_bum && !gs.sandbox) {
    if (day <= 7) {
      b.wife_spend = rng.randi_range(40, 280);
    } else if (day <= 14) {
      b.wife_spend = rng.randi_range(80, 450);
    } else {
      b.wife_spend = rng.randi_range(120, 700);
    }
    // Scaled before the inheritance extra, which is therefore added unscaled: a roll of 200
    // becomes 270, plus 100 to 350.
    if (gs.play_as_wife) b.wife_spend = b.wife_spend * 135 / 100;
    if (gs.has_flag("inheritance")) b.wife_spend += rng.randi_range(100, 350);
  }
  b.net = b.earned - b.spent - b.wife_spend;
  if (!gs.sandbox && day <= 7 && b.net < 0) {
    // Caps a first-week loss at 400 or 35% of the wallet, whichever is larger: with 5000 in hand,
    // a loss of 2100 is booked as 1750.
    const int floor = -std::max(400, static_cast<int>(gs.money * 35LL / 100));
    if (b.net < floor) b.net = floor;
  }
  gs.money += b.net;
  b.secret_skim = svc_.get<SecretBankManager>().week_wife_skim(b.wife_spend);
  std::string en = strf("Week settled: +%d income, -%d bills, -%d wife chaos = %+d฿", b.earned, b.spent,
                        b.wife_spend, b.net);
  std::string th = strf("สรุปสัปดาห์: รายได้ +%d ค่าใช้จ่าย -%d ความวุ่นวายเมีย -%d = %+d฿", b.earned, b.spent,
                        b.wife_spend, b.net);
  if (b.secret_skim > 0) {
    en += strf(" (her secret vault absorbed ~%d฿ of the chaos)", b.secret_skim);
    th += strf(" (ตู้เซฟลับเธอดูด ~%d฿ จากความวุ่นวาย)", b.secret_skim);
  }
  if (day <= 7) {
    en += " Soft-week shield active.";
    th += " โล่สัปดาห์อ่อนโยนทำงาน";
  }
  gs.public_log("economy", "WEEKLY BOOKS", en, th);
  // Emitted before the money hook, so listeners run before any float or beach entry.
  month_settled.emit(b.net);
  after_money_change();
  return b;
}

int EconomyManager::work_pay() {
  auto& gs = svc_.get<GameState>();
  Rng& rng = svc_.rng();
  int pay = 0;
  if (gs.beach_bum) {
    pay = rng.randi_range(120, 350);
  } else {
    pay = rng.randi_range(550, 1200);
    if (gs.has_flag("remote_work") || gs.has_flag("english_teacher") || gs.has_flag("online_biz"))
      pay += rng.randi_range(350, 850);
    if (gs.has_flag("inheritance")) pay += rng.randi_range(100, 300);
  }
  // Each step truncates to whole baht: 800 at energy 20 on day 3 becomes 440, then 506. Energy
  // from 45 to 75 changes nothing.
  if (gs.energy < 25) {
    pay = pay * 55 / 100;
  } else if (gs.energy < 45) {
    pay = pay * 75 / 100;
  } else if (gs.energy > 75) {
    pay = pay * 12 / 10;
  }
  if (gs.day >= 1 && gs.day <= 5) pay = pay * 115 / 100;
  return std::max(80, pay);
}

void EconomyManager::after_money_change() {
  auto& gs = svc_.get<GameState>();
  if (gs.sandbox) return;
  // Reaching this mark makes a new float possible. The float itself, 1800, stays below it and so
  // can't clear its own flag.
  if (gs.money >= FLOAT_CLEAR_AT && gs.has_flag(FLOAT_FLAG)) gs.set_flag(FLOAT_FLAG, false);
  if (gs.money > 0 || gs.beach_bum) return;
  if (!gs.has_flag(FLOAT_FLAG)) {
    gs.set_flag(FLOAT_FLAG, true);
    // Set, not added, so an overdraft of any size is wiped out.
    gs.money = FLOAT_AMOUNT;
    gs.public_log("economy", "EMERGENCY FLOAT",
                  "Wallet hit zero — Mum / overtime float (+1800฿). Beach bum waits for a second scrape.",
                  "เงินหมด — แม่ / โอทีโอนมา (+1800฿) ชายหาดรอครั้งที่สอง");
    gs.stats_changed.emit();
    return;
  }
  broke_detected.emit();
  enter_beach_bum("Money hit rock bottom — again.");
}

void EconomyManager::enter_beach_bum(const std::string& reason) {
  // The callback replaces the whole default entry, including the stats_changed emit below.
  if (beach_bum_entry) {
    beach_bum_entry(reason);
    return;
  }
  svc_.get<BeachBumManager>().enter_beach_bum(reason);
  svc_.get<GameState>().stats_changed.emit();
}

}  // namespace zt
