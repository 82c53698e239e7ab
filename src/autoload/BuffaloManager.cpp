/*
 * Rolls a daily change to the buffalo's health, lets the resulting level trigger at most one
 * event, and sells a treatment that raises it. Effects are written straight into the shared
 * GameState, while the returned EventPayload only describes them to the caller. Paths that change
 * the run clamp the stats before emitting stats_changed, so its listeners see clamped values.
 */
#include "autoload/BuffaloManager.hpp"

#include "autoload/AudioBus.hpp"
#include "autoload/EconomyManager.hpp"
#include "autoload/GameState.hpp"
#include "core/Format.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace zt {

EventPayload BuffaloManager::tick_day() {
  GameState& gs = svc_.get<GameState>();
  Rng& rng = svc_.rng();
  // The rolls are chained, so a day's drift moves health at most once. Without beach_bum the first
  // roll is skipped, which leaves a 12 % loss and a 0.88 × 0.10 = 8.8 % gain; with it the three
  // odds are 25 %, 9 % and 6.6 %.
  if (gs.beach_bum && rng.chance(0.25)) {
    gs.buffalo_health -= rng.randi_range(3, 10);
  } else if (rng.chance(0.12)) {
    gs.buffalo_health -= rng.randi_range(1, 6);
  } else if (rng.chance(0.10)) {
    gs.buffalo_health += rng.randi_range(1, 5);
  }
  gs.clamp_stats();
  // Both events emit stats_changed themselves, so returning early here loses no update.
  if (gs.buffalo_health <= 25 && rng.chance(0.4)) return sick_emergency();
  if (gs.buffalo_health >= 90 && rng.chance(0.08)) return bless();
  gs.stats_changed.emit();
  return {};
}

EventPayload BuffaloManager::sick_emergency() {
  GameState& gs = svc_.get<GameState>();
  Rng& rng = svc_.rng();
  const int cost = rng.randi_range(2500, 7000);
  // The bill is not compared with the wallet first; after_money_change runs at the end, once the
  // new balance is in place.
  gs.money -= cost;
  gs.buffalo_health += rng.randi_range(20, 40);
  gs.relationship += 5;

  EventPayload rec;
  rec.title = "SICK BUFFALO NATIONAL EMERGENCY";
  rec.body = strf("Vet sirens wail across the rice fields and the village group chat explodes with prayers and "
                  "voice notes. Surgery invoice: %d฿.",
                  cost);
  rec.body_th = strf("ไซเรนรถหมอสัตว์ดังลั่นทุ่งนา กลุ่มไลน์หมู่บ้านแตกตื่นทั้งสวดทั้งส่งข้อความเสียง ค่าผ่าตัด %d฿", cost);
  rec.cost = cost;

  gs.public_log("buffalo", rec.title, rec.body, rec.body_th);
  gs.clamp_stats();
  gs.stats_changed.emit();
  gs.gallery_unlock("buffalo_surgery");
  svc_.get<AudioBus>().play_sfx("buffalo");
  buffalo_crisis.emit("surgery");
  svc_.get<EconomyManager>().after_money_change();
  return rec;
}

EventPayload BuffaloManager::bless() {
  GameState& gs = svc_.get<GameState>();
  const int gain = svc_.rng().randi_range(500, 2000);
  gs.money += gain;
  gs.relationship += 4;
  gs.clamp_stats();

  EventPayload rec;
  rec.title = "BUFFALO BLESSING";
  rec.body = strf("The buffalo sneezes on a lottery stall and the monks call it livestock theology. Fortune +%d฿.",
                  gain);
  rec.body_th = strf("ควายจามใส่แผงลอตเตอรี่ หลวงพ่อบอกว่านี่คือเทววิทยาแห่งปศุสัตว์ โชค +%d฿", gain);
  rec.gain = gain;

  gs.public_log("buffalo", rec.title, rec.body, rec.body_th);
  gs.stats_changed.emit();
  buffalo_blessing.emit();
  return rec;
}

EventPayload BuffaloManager::care_for_buffalo() {
  GameState& gs = svc_.get<GameState>();
  EventPayload rec;
  // A refusal leaves the run untouched, and a wallet holding exactly the price is enough.
  if (!gs.sandbox && gs.money < CARE_PRICE) {
    rec.ok = false;
    rec.body = "Not enough money to spoil the buffalo.";
    rec.body_th = "เงินไม่พอเอาใจควาย";
    return rec;
  }
  gs.money -= CARE_PRICE;
  gs.buffalo_health += svc_.rng().randi_range(10, 25);
  gs.relationship += 3;
  gs.clamp_stats();
  gs.stats_changed.emit();
  gs.public_log("buffalo", "BUFFALO SPA DAY", "Mud massage. Judgmental eye contact. Worth it.",
                "นวดโคลน สายตาตัดสิน คุ้ม");
  rec.ok = true;
  rec.title = "BUFFALO SPA DAY";
  rec.body = "Mud massage complete.";
  rec.body_th = "นวดโคลนเสร็จ";
  return rec;
}

}  // namespace zt
