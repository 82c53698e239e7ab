/*
 * Pays the player for returning, by calendar day and by elapsed time. check_on_boot compares the
 * stored local date with today and yesterday to choose between first visit, streak day and missed
 * day. The four-hour reward compares last_pulse_unix with the clock, and claim_pulse draws a prize
 * that lands in the buffs, the deck's cash or the money. Both write their marker before any save
 * they cause, so a reward is not saved as still unclaimed.
 */
#include "autoload/DailyReturnManager.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "autoload/ComfortBuffs.hpp"
#include "autoload/DemandDeck.hpp"
#include "autoload/GameState.hpp"
#include "autoload/SaveManager.hpp"
#include "autoload/TrophyService.hpp"
#include "core/Clock.hpp"
#include "core/Format.hpp"
#include "core/Numbers.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace zt {

// Unset fields give no key at all, and id decides for the four texts together, so the empty answer
// of a repeated daily check becomes {}.
Json CheckInPayload::to_json() const {
  Json j = Json::object();
  if (ok) j["ok"] = *ok;
  if (ready) j["ready"] = *ready;
  if (left) j["left"] = *left;
  if (!id.empty()) {
    j["id"] = id;
    j["title"] = title;
    j["title_th"] = title_th;
    j["body"] = body;
    j["body_th"] = body_th;
  }
  if (streak) j["streak"] = *streak;
  if (bonus) j["bonus"] = *bonus;
  if (!grant.empty()) j["grant"] = grant;
  if (ironic) j["ironic"] = *ironic;
  return j;
}

int64_t DailyReturnManager::now() const { return svc_.clock().unix_now(); }

CheckInPayload DailyReturnManager::check_on_boot() {
  const LocalDate today = svc_.clock().local_date();
  const std::string today_iso = today.iso();
  // Dates are compared as ISO text. This return comes before any change, so opening the game again
  // on the same day neither pays nor punishes.
  if (last_calendar_day == today_iso) return {};

  GameState& gs = svc_.get<GameState>();
  CheckInPayload p;
  if (last_calendar_day.empty()) {
    streak = 1;
    p.id = "first_visit";
    p.title = "She Was Waiting";
    p.title_th = "เธอรออยู่";
    p.body = "First check-in. Streak starts at 1. Ask about rice soon.";
    p.body_th = "เช็กอินครั้งแรก สตรีคเริ่มที่ 1 ถามเรื่องข้าวเร็วๆ";
  } else if (last_calendar_day == today.prev_day().iso()) {
    // A damaged count is taken back into 1..7 before it pays anything.
    streak = std::clamp(streak, 0, MAX_STREAK - 1) + 1;
    const int bonus = 100 * streak;
    gs.money += bonus;
    // The gain follows the streak up to 3 points, and the total stops at 100: on day 2 a
    // relationship of 99 rises to 100, not 101.
    gs.relationship = std::min(100, gs.relationship + std::min(3, streak));
    p.id = "streak_bonus";
    p.title = "Missed You (In A Good Way)";
    p.title_th = "คิดถึง (แบบดี)";
    p.body = strf("Daily streak %d. +%d฿ welcome-back tax. She smiles. Temporarily.", streak, bonus);
    p.body_th = strf("สตรีค %d +%d฿ ภาษีต้อนรับ เธอยิ้ม ชั่วคราว", streak, bonus);
    p.bonus = bonus;
  } else {
    // Any other day, one in the future from a clock set back included.
    streak = 1;
    gs.relationship = std::max(0, gs.relationship - 4);
    gs.stress = std::min(100, gs.stress + 5);
    p.id = "missed_days";
    p.title = "Where Were You?";
    p.title_th = "ไปไหนมา?";
    p.body = "You ghosted. Streak reset to 1. Marriage −4. LINE unread count: unspeakable.";
    p.body_th = "คุณหาย สตรีครีเซ็ตเป็น 1 ความสัมพันธ์ −4 อ่านแล้วไม่ตอบ: พูดไม่ออก";
  }
  p.streak = streak;
  // Set before the autosave below; otherwise a reload on the same day would find the old date and
  // pay the bonus again.
  last_calendar_day = today_iso;
  gs.clamp_stats();
  gs.stats_changed.emit();
  gs.public_log("daily", p.title, p.body, p.body_th);
  svc_.get<SaveManager>().autosave();
  return p;
}

StreakLine DailyReturnManager::streak_line() const {
  return {strf("Daily streak: %d", streak), strf("สตรีครายวัน: %d", streak), streak};
}

int DailyReturnManager::peek_streak_from_disk() const {
  std::ifstream in(svc_.get<SaveManager>().SAVE_PATH(), std::ios::binary);
  if (!in) return streak;
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions turned off, broken text gives a discarded value, which is not an object, so a
  // damaged file falls back to the streak in memory.
  const Json doc = Json::parse(text.str(), nullptr, false);
  if (!doc.is_object()) return streak;
  const Json* entry = js::field(doc, "daily_return");
  if (!entry || !js::opt_i(*entry, "streak")) return streak;
  return js::i(*entry, "streak", streak);
}

bool DailyReturnManager::pulse_ready() const {
  // Zero or less stands for no claim yet and is ready at once. After a claim at 1000000 the next
  // is ready at 1014400, that second included.
  return last_pulse_unix <= 0 || now() - last_pulse_unix >= PULSE_SEC;
}

int64_t DailyReturnManager::pulse_seconds_left() const {
  if (pulse_ready()) return 0;
  // The clock is read anew after pulse_ready, so the wait may have run out in between; the floor
  // keeps the answer from going negative.
  return std::max<int64_t>(0, PULSE_SEC - (now() - last_pulse_unix));
}

CheckInPayload DailyReturnManager::check_pulse(bool auto_claim) {
  CheckInPayload p;
  if (!pulse_ready()) {
    p.ready = false;
    p.left = pulse_seconds_left();
    return p;
  }
  if (!auto_claim) {
    p.ready = true;
    p.left = 0;
    return p;
  }
  return claim_pulse();
}

namespace {

struct Prize {
  const char* body;
  const char* body_th;
  const char* grant;
};
// The order is tied to the switch in claim_pulse: the same draw picks the row here and the case
// there, so a row moved alone would announce one prize and grant another.
const Prize kPrizes[] = {
    {"Prize: No-money asks pack (5 min). Use from Rewards.", "รางวัล: แพ็กไม่ทวงเงิน (5 นาที) ใช้ที่รางวัล", "no_money_5m"},
    {"Prize: Not-mean pack (5 min). She softens… briefly.", "รางวัล: แพ็กไม่โหด (5 นาที) เธออ่อนลง… ชั่วคราว", "nice_5m"},
    {"Instant nice buff + small cash floor bump.", "บัฟไม่โหดทันที + เงินนิด", "nice_active"},
    {"Baht drip. She still expects dinner.", "หยดบาท เธอยังคาดหวังมื้อเย็น", "cash"},
    {"Sticker prize + nice pack. Ironic participation award.", "รางวัลสติกเกอร์ + แพ็กไม่โหด ริบบิ้นเข้าร่วม", "ironic"},
};

}  // namespace

CheckInPayload DailyReturnManager::claim_pulse() {
  CheckInPayload p;
  if (!pulse_ready()) {
    p.ok = false;
    p.ready = false;
    p.left = pulse_seconds_left();
    return p;
  }
  // Stamped before the prize is given, because add_inventory and activate autosave on their own; a
  // save made there with the old time would hold the prize and still allow another claim.
  last_pulse_unix = now();
  const int draw = svc_.rng().randi_range(0, 4);
  const Prize& prize = kPrizes[draw];
  p.ok = true;
  p.ready = true;
  p.id = "pulse";
  p.title = "4-Hour Check-In";
  p.title_th = "เช็กอิน 4 ชั่วโมง";
  p.body = prize.body;
  p.body_th = prize.body_th;
  p.grant = prize.grant;

  ComfortBuffs& buffs = svc_.get<ComfortBuffs>();
  // The deck's cash meter is not the money: it stops at METER_MAX, so a prize near the top adds
  // less than its full amount.
  auto raise_cash = [this](int d) {
    DemandDeck& deck = svc_.get<DemandDeck>();
    deck.cash = std::min(DemandDeck::METER_MAX, deck.cash + d);
  };
  switch (draw) {
    case 0:
      buffs.add_inventory("no_money_5m");
      break;
    case 1:
      buffs.add_inventory("nice_5m");
      break;
    case 2:
      // This prize starts the buff at once, or extends a running one, instead of adding a pack to
      // the inventory.
      buffs.activate(ComfortBuffs::KIND_NICE, ComfortBuffs::DUR_5M, "pulse");
      raise_cash(4);
      break;
    case 3:
      raise_cash(6);
      svc_.get<GameState>().money += 150;
      break;
    // Draw 4 gives the same pack as draw 1; the ironic flag and the texts are what tell them
    // apart.
    default:
      buffs.add_inventory("nice_5m");
      p.ironic = true;
      break;
  }
  svc_.get<TrophyService>().note_pulse();
  svc_.get<GameState>().public_log("pulse", p.title, p.body, p.body_th);
  // Needed although the buff calls save too: the cash prize makes no such call, and in the other
  // cases the trophy count and log entry come after theirs.
  svc_.get<SaveManager>().autosave();
  return p;
}

Json DailyReturnManager::to_save() const {
  Json d = kept_.base();
  d["last_calendar_day"] = last_calendar_day;
  d["streak"] = streak;
  d["last_pulse_unix"] = last_pulse_unix;
  return d;
}

void DailyReturnManager::from_save(const Json& d) {
  kept_.take(d, {"last_calendar_day", "streak", "last_pulse_unix"});
  last_calendar_day = js::s(d, "last_calendar_day", "");
  // The upper limit here is wider than MAX_STREAK, so a loaded value above 7 can stand until
  // check_on_boot clamps it.
  streak = js::ranged(d, "streak", 0, 0, kSaneCount);
  last_pulse_unix = js::i64(d, "last_pulse_unix", 0);
}

}  // namespace zt
