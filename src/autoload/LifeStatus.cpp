/*
 * Puts the run's current GameState numbers and the DivorceManager's state into labels in both
 * languages. Nothing is stored between calls, so an answer holds only for the moment it is asked
 * for. The footer reuses the marriage band and GameState's own delta helpers, and LocaleManager
 * joins the two languages at the end.
 */
#include "autoload/LifeStatus.hpp"

#include <algorithm>

#include "autoload/DivorceManager.hpp"
#include "autoload/LocaleManager.hpp"
#include "core/Format.hpp"
#include "core/Services.hpp"

namespace zt {

int LifeStatus::week_number() const {
  // Days 1 to 7 give week 1 and day 8 gives (8 - 1) / 7 + 1 = 2; the max holds the answer at 1 for
  // any day below 1.
  return std::max(1, (svc_.get<GameState>().day - 1) / 7 + 1);
}

StatusBand LifeStatus::marriage_band() const {
  const auto& divorce = svc_.get<DivorceManager>();
  const int r = svc_.get<GameState>().relationship;
  // The divorce state comes before the number, so a divorced player with relationship 80 still
  // reads DIVORCED. Below it the first threshold met wins, which needs them in falling order.
  if (divorce.is_divorced()) return {"divorced", "DIVORCED", "หย่าแล้ว"};
  if (divorce.in_proceedings()) return {"proceedings", "DIVORCE IN PROGRESS", "กำลังหย่า"};
  if (r >= 70) return {"steady", "Steady", "มั่นคง"};
  if (r >= 45) return {"okay", "Okay", "พอไปได้"};
  if (r >= 25) return {"shaky", "Shaky", "สั่นคลอน"};
  if (r >= 13) return {"crisis", "Crisis — divorce talk soon", "วิกฤต — ใกล้พูดเรื่องหย่า"};
  return {"breaking", "Breaking — papers incoming", "พัง — เอกสารใกล้มา"};
}

StatusBand LifeStatus::money_band() const {
  const auto& gs = svc_.get<GameState>();
  // Beach bum outranks the wallet: even 20000 in hand reads as broke while the flag is set.
  if (gs.beach_bum) return {"beach", "BEACH BUM (broke)", "ชายหาด (หมดตัว)"};
  if (gs.money < 500) return {"critical", "Wallet critical", "เงินวิกฤต"};
  if (gs.money < 3000) return {"tight", "Tight", "ตึง"};
  if (gs.money < 15000) return {"ok", "Managing", "พอใช้"};
  return {"flush", "Flush", "เหลือเฟือ"};
}

std::string LifeStatus::outcome_footer(const StatSnapshot& snap) const {
  const auto& gs = svc_.get<GameState>();
  const StatusBand band = marriage_band();
  const std::string now_en = strf("Now: %d฿ · Marriage %d (%s) · Energy %d · Dignity %d · Stress %d", gs.money,
                                  gs.relationship, band.en.c_str(), gs.energy, gs.dignity, gs.stress);
  const std::string now_th = strf("ตอนนี้: %d฿ · แต่งงาน %d (%s) · แรง %d · ศักดิ์ศรี %d · เครียด %d", gs.money,
                                  gs.relationship, band.th.c_str(), gs.energy, gs.dignity, gs.stress);
  // With no change since the snapshot, the footer is the "Now" line alone.
  const StatDeltas changes = gs.deltas_since(snap);
  if (changes.empty()) return LocaleManager::t(now_en, now_th);
  const DeltaLines lines = GameState::format_deltas(changes);
  return LocaleManager::t("STATS CHANGED: " + lines.en + "\n" + now_en, "สถิติเปลี่ยน: " + lines.th + "\n" + now_th);
}

}  // namespace zt
