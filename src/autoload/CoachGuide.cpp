/*
 * Condenses the run into a number, a verdict, a goal list and one piece of advice. score weighs
 * five measures, band puts crisis checks ahead of that score, and tip uses the band for its
 * second-to-last rule. goals_slide only renders what goals returns. Nothing is cached, so each
 * call works from the managers' current values.
 */
#include "autoload/CoachGuide.hpp"

#include <algorithm>
#include <cmath>

#include "autoload/DivorceManager.hpp"
#include "autoload/GameState.hpp"
#include "autoload/GinKhaoManager.hpp"
#include "autoload/GoldManager.hpp"
#include "autoload/WifeAbsenceManager.hpp"
#include "autoload/WifeWantManager.hpp"
#include "core/Format.hpp"
#include "core/Services.hpp"

namespace zt {

namespace {
// Keeps a ratio within 0 to 1, so no single measure can exceed its weight or pull the sum down.
double unit(double v) { return std::clamp(v, 0.0, 1.0); }
}  // namespace

bool CoachGuide::wife_away() const {
  return svc_.get<WifeAbsenceManager>().is_away() && !svc_.get<GameState>().play_as_wife;
}

// The weights add up to 100: marriage 40, money 25, buffalo 15, rice 10, calm 10. Marriage 60,
// 3000 in cash, buffalo 80, no rice and stress 20 give 24 + 18 + 12 + 0 + 8 = 62. Money counts in
// steps rather than in proportion, and a beach bum gets nothing for it.
int CoachGuide::score() const {
  const auto& gs = svc_.get<GameState>();
  const auto& divorce = svc_.get<DivorceManager>();
  double sum = 40 * unit(gs.relationship / 100.0);
  if (!gs.beach_bum) sum += gs.money >= 15000 ? 25 : gs.money >= 3000 ? 18 : gs.money >= 500 ? 10 : 3;
  sum += 15 * unit(gs.buffalo_health / 100.0);
  // The double keeps this from being an integer division, which would give 0 until the target is
  // met.
  sum += 10 * unit(svc_.get<GinKhaoManager>().asks_today / double(std::max(1, GinKhaoManager::DAILY_ASK_TARGET)));
  sum += 10 * unit(1 - gs.stress / 100.0);
  sum = std::min(sum, 100.0);
  int s = 0;
  // Divorce caps the score at 15 and a threat or open proceedings at 35, however good the other
  // measures are. Both caps lie below the 40 that band asks for OKAY.
  if (divorce.is_divorced()) {
    s = std::min(static_cast<int>(sum), 15);
  } else if (divorce.in_proceedings() || divorce.state == DivorceManager::STATE_THREAT) {
    s = std::min(static_cast<int>(sum), 35);
  } else {
    s = static_cast<int>(std::round(sum));
  }
  return std::clamp(s, 0, 100);
}

// The first match wins, so the label names the gravest cause: a divorced beach bum reads as
// divorced.
CoachBand CoachGuide::band() const {
  const auto& gs = svc_.get<GameState>();
  const auto& divorce = svc_.get<DivorceManager>();
  if (divorce.is_divorced()) return {"losing", "LOSING — Divorced", "แพ้ — หย่าแล้ว", 1.0f, 0.4f, 0.45f};
  if (gs.beach_bum) return {"losing", "LOSING — Beach bum", "แพ้ — ชายหาด", 1.0f, 0.55f, 0.35f};
  if (divorce.in_proceedings() || divorce.state == DivorceManager::STATE_THREAT || gs.relationship < 25)
    return {"losing", "LOSING — Marriage crisis", "แพ้ — วิกฤตแต่งงาน", 1.0f, 0.5f, 0.4f};
  const int s = score();
  // A high score alone is not enough. A run at 70 with only 2000 in cash fails the money condition
  // and lands in OKAY.
  if (s >= 65 && gs.relationship >= 55 && gs.money >= 3000) return {"winning", "WINNING", "ชนะอยู่", 0.45f, 0.95f, 0.65f};
  if (s >= 40) return {"okay", "OKAY — Holding on", "พอไปได้ — ประคองอยู่", 1.0f, 0.88f, 0.45f};
  return {"losing", "LOSING — Slippery slope", "แพ้ — กำลังไถล", 1.0f, 0.55f, 0.4f};
}

std::vector<CoachGoal> CoachGuide::goals() const {
  const auto& gs = svc_.get<GameState>();
  auto& rice = svc_.get<GinKhaoManager>();
  // The meter has to pass its day check before asks_today is read, or the rice goal could show
  // yesterday's count.
  rice.sync_day();
  std::vector<CoachGoal> out;
  // Later checks override earlier ones, so the highest cleared day decides the next gate.
  int gate = 7;
  if (gs.has_flag("cleared_day_7")) gate = 14;
  if (gs.has_flag("cleared_day_14")) gate = 30;
  if (gs.has_flag("cleared_day_30")) gate = 60;
  // Gates 7, 14 and 30 are chosen only while their own flag is unset, so this goal is ticked only
  // at gate 60, where the day 30 flag counts.
  const bool campaign_done =
      gate <= 30 ? gs.has_flag("cleared_day_" + std::to_string(gate)) : gs.has_flag("cleared_day_30");
  out.push_back({"campaign", strf("Survive to day %d", gate), strf("รอดถึงวัน %d", gate), std::min(gs.day, gate), gate,
                 campaign_done});
  out.push_back({"marriage", "Marriage ≥ 45", "แต่งงาน ≥ 45", gs.relationship, 45,
                 gs.relationship >= 45 && !svc_.get<DivorceManager>().is_divorced()});
  out.push_back({"wallet", "Cash ≥ 1500฿", "เงิน ≥ 1500฿", gs.beach_bum ? 0 : std::min(gs.money, 1500), 1500,
                 !gs.beach_bum && gs.money >= 1500});
  // The fourth goal depends on whether she is at home, since the rice meter gives way to the trip
  // while she is gone.
  if (wife_away()) {
    const auto& trip = svc_.get<WifeAbsenceManager>();
    const int need = std::max(1, trip.return_after);
    out.push_back({"wife_return", strf("Survive absence (%d/%d)", trip.days_away, need),
                   strf("รอดช่วงหาย (%d/%d)", trip.days_away, need), trip.days_away, need, trip.days_left() <= 0});
  } else {
    const int target = GinKhaoManager::DAILY_ASK_TARGET;
    out.push_back({"rice", strf("Rice %d/%d", rice.asks_today, target), strf("ข้าว %d/%d", rice.asks_today, target),
                   rice.asks_today, target, rice.asks_today >= target});
  }
  return out;
}

CoachText CoachGuide::goals_slide() const {
  CoachText t;
  for (const CoachGoal& g : goals()) {
    const char* mark = g.done ? "✓" : "·";
    // Both languages grow together, so testing the English text is enough to place the line breaks
    // in both.
    if (!t.en.empty()) {
      t.en += "\n";
      t.th += "\n";
    }
    t.en += strf("%s %s (%d/%d)", mark, g.en.c_str(), g.progress, g.target);
    t.th += strf("%s %s (%d/%d)", mark, g.th.c_str(), g.progress, g.target);
  }
  return t;
}

// The order of the rules is their priority. With marriage at 25 and 500 in cash the gift tip wins,
// so the advice to press YES below 30 is reached only with less than 200 in the wallet.
CoachText CoachGuide::tip() const {
  const auto& gs = svc_.get<GameState>();
  const CoachBand b = band();
  const int asks = svc_.get<GinKhaoManager>().asks_today;
  if (gs.beach_bum)
    return {"TIP: Tap a green recovery button. Buffalo miracle is strong.", "ทิป: กดปุ่มฟื้นตัวสีเขียว ปาฏิหาริย์ควายแข็งแรง"};
  if (svc_.get<DivorceManager>().is_divorced())
    return {"TIP: Remarry when you can afford it, or settle the alimony lump.",
            "ทิป: แต่งใหม่เมื่อไหว หรือจ่ายค่าเลี้ยงดูก้อน"};
  if (wife_away()) {
    const int left = svc_.get<WifeAbsenceManager>().days_left();
    return {strf("TIP: She’s gone ~%d days left. YES wires trip help; COMPROMISE runs the house. She’ll return… plated.",
                 left),
            strf("ทิป: เธอหาย เหลือ ~%d วัน ทำเต็ม = โอนช่วย ประนีประนอม = ดูแลบ้าน เธอจะกลับ… พร้อมทอง", left)};
  }
  if (gs.relationship < 40 && gs.money >= 200)
    return {"TIP: Try SURPRISE GIFT or FEED (NO PERMISSION) — proactive spoiling can lift marriage.",
            "ทิป: ลองของขวัญเซอร์ไพรส์ หรือป้อนข้าวไม่ขออนุญาต — ปรนเปรอก่อนถูกขอช่วยแต่งงานได้"};
  if (gs.relationship < 30)
    return {"TIP: Press YES on her demand, or SWEET TALK. Avoid REFUSE.", "ทิป: กดทำเต็ม หรือพูดหวาน อย่าปฏิเสธ"};
  if (asks < 5 && js::s(svc_.get<WifeWantManager>().current_want, "kind") == "food")
    return {"TIP: Food day — YES fills the rice meter. That’s an easy win.", "ทิป: วันข้าว — ทำเต็มจะเต็มมิเตอร์ ชนะง่าย"};
  if (asks < 2)
    return {"TIP: She may ambush you to eat after other actions. EAT keeps peace.",
            "ทิป: หลังแอคชันอื่นเธออาจซุ่มให้กิน กินด้วยจะสงบ"};
  if (svc_.get<GoldManager>().gold_hunger >= 2)
    return {"TIP: Gold hunger is high. YES a gold demand or watch the auntie-discount ad.",
            "ทิป: อยากทองสูง ทำตามคำขอทอง หรือดูโฆษณาส่วนลดป้า"};
  if (gs.money < 2000)
    return {"TIP: Strategy — WORK to bank ฿, then YES on food/attention days. Gold waits until you’re funded.",
            "ทิป: กลยุทธ์ — ทำงานเก็บเงิน แล้วทำเต็มวันข้าว/สนใจ ทองรอให้มีทุนก่อน"};
  if (gs.day < 7)
    return {"TIP: First win gate = day 7 with marriage ≥35 and cash left. WORK is your stabilizer.",
            "ทิป: เป้าแรก = วัน 7 ความสัมพันธ์ ≥35 และยังมีเงิน ทำงานคือตัวพยุง"};
  if (gs.buffalo_health < 40)
    return {"TIP: Buffalo is sickly. Use CARE BUFFALO to steer the village mood.",
            "ทิป: ควายอ่อนแอ ใช้ดูแลควายเพื่อดึงอารมณ์หมู่บ้าน"};
  if (gs.energy < 30)
    return {"TIP: Exhausted — REST restores energy. Tired work pays poorly.", "ทิป: หมดแรง — พักฟื้นแรง ทำงานตอนเหนื่อยได้เงินน้อย"};
  // Reached only when no rule above found something to improve, so a winning run can still be told
  // about gold hunger or a tired player first.
  if (b.id == "winning")
    return {"TIP: You’re doing well. Don’t get cocky — one REFUSE can start monsoon season.",
            "ทิป: ไปได้ดี อย่าเหลิง — ปฏิเสธครั้งเดียวเริ่มมรสุมได้"};
  return {"TIP: Each day: answer her demand, watch the WINNING/LOSING badge, chase the goals.",
          "ทิป: แต่ละวัน: ตอบคำขอ ดูป้ายชนะ/แพ้ ไล่ตามเป้าหมาย"};
}

}  // namespace zt
