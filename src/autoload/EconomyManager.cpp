#include "autoload/EconomyManager.hpp"

#include "autoload/BeachBumManager.hpp"
#include "autoload/GameState.hpp"
#include "core/Services.hpp"

namespace zt {

void EconomyManager::after_money_change() {
  auto& gs = svc_.get<GameState>();
  if (gs.sandbox) return;
  if (gs.money >= FLOAT_CLEAR_AT && gs.has_flag(FLOAT_FLAG)) gs.set_flag(FLOAT_FLAG, false);
  if (gs.money > 0 || gs.beach_bum) return;
  if (!gs.has_flag(FLOAT_FLAG)) {
    gs.set_flag(FLOAT_FLAG, true);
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
  if (beach_bum_entry) {
    beach_bum_entry(reason);
    return;
  }
  svc_.get<BeachBumManager>().enter_beach_bum(reason);
  svc_.get<GameState>().stats_changed.emit();
}

}  // namespace zt
