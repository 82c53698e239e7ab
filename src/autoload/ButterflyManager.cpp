/*
 * Runs a mode that, once switched on, costs money and marriage on random nights. The on flag lives
 * in GameState and only the night count lives here, so saving and loading touch both. A night out
 * writes its losses, clamps and emits, and then lets EconomyManager and sometimes TwistManager
 * react to the new state.
 */
#include "autoload/ButterflyManager.hpp"

#include "autoload/EconomyManager.hpp"
#include "autoload/GameState.hpp"
#include "autoload/TwistManager.hpp"
#include "core/Format.hpp"
#include "core/Numbers.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace zt {

void ButterflyManager::activate() {
  GameState& gs = svc_.get<GameState>();
  // Without this guard a second call would zero nights_out and repeat the log entry, the souvenir
  // and the signal.
  if (gs.butterfly_active) return;
  gs.butterfly_active = true;
  nights_out = 0;
  const char* th = "โหมดผีเสื้อเปิดแล้ว ปีกพร้อม ผลลัพธ์รออยู่ อย่าบอกควาย";
  gs.public_log("butterfly", "BUTTERFLY MODE",
                gs.play_as_wife ? th : "Wings equipped. Consequences pending. Do not tell the buffalo.", th);
  gs.gallery_unlock("butterfly_mode");
  butterfly_toggled.emit(true);
}

EventPayload ButterflyManager::tick_day() {
  GameState& gs = svc_.get<GameState>();
  Rng& rng = svc_.rng();
  if (!gs.butterfly_active) return {};
  if (rng.randf() > 0.35) return {};
  nights_out += 1;
  const bool wife_side = gs.play_as_wife;
  // The rolled amount is negated, so the += below drains the wallet and %+d prints the minus sign
  // in the log.
  const int delta = wife_side ? -rng.randi_range(800, 3500) : -rng.randi_range(300, 2000);
  gs.money += delta;
  gs.relationship -= rng.randi_range(3, 12);
  gs.drunk += rng.randi_range(5, 20);
  gs.secrets_unlocked += 1;
  const std::string th = strf("คืนผีเสื้อ กระเป๋าเงิน %+d฿ โทรศัพท์ใครบางคนได้หัวใจปริศนา", delta);
  if (wife_side) {
    gs.public_log("butterfly", "คืนผีเสื้อ", th, th);
  } else {
    gs.public_log("butterfly", "BUTTERFLY NIGHT",
                  strf("Butterfly night out. Wallet %+d฿. Someone’s phone gets a mysterious heart.", delta), th);
  }
  gs.clamp_stats();
  gs.stats_changed.emit();
  svc_.get<EconomyManager>().after_money_change();
  // This night is already counted, so the fifth night out is the first that can force a twist;
  // before that no chance is rolled.
  if (nights_out >= 5 && rng.chance(0.3)) svc_.get<TwistManager>().maybe_force_twist();

  EventPayload rec;
  rec.money_delta = delta;
  return rec;
}

Json ButterflyManager::to_save() const {
  Json d = kept_.base();
  d["nights_out"] = nights_out;
  d["active"] = svc_.get<GameState>().butterfly_active;
  return d;
}

void ButterflyManager::from_save(const Json& d) {
  kept_.take(d, {"nights_out", "active"});
  nights_out = js::ranged(d, "nights_out", 0, 0, kSaneCount);
  GameState& gs = svc_.get<GameState>();
  gs.butterfly_active = js::b(d, "active", gs.butterfly_active);
}

}  // namespace zt
