/*
 * Plays out one attempt at opening a bar on the shared run record in GameState. attempt_open draws
 * a price, checks it, takes the money, rolls for success, picks a text from the matching table and
 * applies the effects; then it clamps, signals and saves. estimate_cost and can_afford are its
 * first steps but can also be called alone, and each estimate is a new random draw. A refusal
 * leaves early, with the money untouched and nothing saved.
 */
#include "autoload/BarManager.hpp"

#include <algorithm>

#include "autoload/EconomyManager.hpp"
#include "autoload/GameState.hpp"
#include "autoload/GoldManager.hpp"
#include "autoload/SaveManager.hpp"
#include "autoload/UpToYouManager.hpp"
#include "core/Format.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace zt {

// The ids are used as keys: attempt_open builds the gallery key from them (flood_week gives
// bar_fail_flood_week) and tests for wife_rebrand, so a renamed id breaks those links. The table
// must not be empty, since a row is picked by index.
const std::vector<BarOutcome>& BarManager::FAILURES() {
  static const std::vector<BarOutcome> rows = {
      {"partner_vanishes", "Partner Vanishes With Deposit", "พาร์ทเนอร์หายพร้อมมัดจำ",
       "Your business partner took the deposit to “sort out the paperwork”. The paperwork was a flight to Dubai.",
       "หุ้นส่วนเอาเงินมัดจำไป “จัดการเอกสาร” เอกสารที่ว่าคือตั๋วเครื่องบินไปดูไบ"},
      {"license_maze", "License Maze Wins", "เขาวงกตใบอนุญาตชนะ",
       "Seven offices, nine stamps, one missing form that nobody has ever seen.",
       "เจ็ดสำนักงาน เก้าตราประทับ และแบบฟอร์มที่หายไปหนึ่งใบซึ่งไม่มีใครเคยเห็น"},
      {"landlord_flip", "Landlord Flips The Lease", "เจ้าของที่พลิกสัญญา",
       "The landlord tripled the rent the morning after you painted the walls.",
       "เจ้าของที่ขึ้นค่าเช่าสามเท่าในเช้าวันหลังจากคุณทาสีผนังเสร็จ"},
      {"renovation_blackhole", "Renovation Black Hole", "หลุมดำรีโนเวท",
       "The builder found a problem behind every wall, and a bill behind every problem.",
       "ช่างเจอปัญหาหลังผนังทุกด้าน และเจอบิลหลังปัญหาทุกอย่าง"},
      {"name_taken", "Name Already Taken By Auntie", "ชื่อถูกป้าใช้ไปแล้ว",
       "Auntie registered your bar's name last week for her noodle stall.",
       "ป้าจดชื่อบาร์ของคุณไปเมื่อสัปดาห์ก่อน เอาไปตั้งเป็นชื่อร้านก๋วยเตี๋ยว"},
      {"flood_week", "Monsoon Opens First", "มรสุมเปิดก่อน",
       "The monsoon held a soft opening of its own. The bar stools are now boats.",
       "มรสุมจัดซอฟต์โอเพนนิ่งของตัวเองก่อน ตอนนี้เก้าอี้บาร์กลายเป็นเรือไปแล้ว"},
      {"staff_drama", "Staff Drama Before Day One", "ดราม่าพนักงานก่อนวันแรก",
       "The two bartenders turned out to be exes. Nobody is pouring anything.",
       "บาร์เทนเดอร์สองคนเป็นแฟนเก่ากัน ไม่มีใครยอมรินอะไรให้ใครเลย"},
      {"visa_vs_bar", "Visa Run Ate The Float", "วิซ่ารันกินทุนหมุนเวียน",
       "The opening float went on a surprise visa run. So did you.", "เงินทุนหมุนเวียนหมดไปกับวิซ่ารันกะทันหัน คุณก็หมดไปด้วย"},
      {"influencer_curse", "Influencer Soft Opening Curse", "คำสาปซอฟต์โอเพนนิ่ง",
       "One influencer came, drank for free, and gave you one star.", "อินฟลูเอนเซอร์มาคนเดียว ดื่มฟรี แล้วให้คุณหนึ่งดาว"},
      {"wife_rebrand", "Wife Rebrands Into Gold Shop", "เมียรีแบรนด์เป็นร้านทอง",
       "By opening day the sign says “Gold Shop”. Your wife is behind the counter.",
       "พอถึงวันเปิด ป้ายกลายเป็น “ร้านทอง” และเมียคุณยืนอยู่หลังเคาน์เตอร์"},
  };
  return rows;
}

// Both wins unlock the same gallery key, bar_miracle, so these ids don't reach the gallery.
const std::vector<BarOutcome>& BarManager::RARE_WINS() {
  static const std::vector<BarOutcome> rows = {
      {"miracle_soft", "Soft Opening… Softly Works?", "ซอฟต์โอเพน… พอไปได้?",
       "Six customers, two of them paying. By local standards, a roaring success.",
       "ลูกค้าหกคน จ่ายเงินสองคน ตามมาตรฐานแถวนี้ถือว่าปังมาก"},
      {"tourist_accident", "Lost Tourists Find You", "นักท่องเที่ยวหลงทางเจอคุณ",
       "A lost tour bus parks outside and its passengers drink the bar dry.",
       "รถทัวร์หลงทางมาจอดหน้าร้าน แล้วนักท่องเที่ยวก็ดื่มจนบาร์แห้ง"},
  };
  return rows;
}

// The order of the tests matters: on the beach the low range applies even when bar_dream is set.
int BarManager::estimate_cost() {
  const GameState& gs = svc_.get<GameState>();
  Rng& rng = svc_.rng();
  if (gs.beach_bum) return rng.randi_range(2500, 5000);
  if (gs.has_flag("bar_dream")) return rng.randi_range(6000, 12000);
  return rng.randi_range(9000, 22000);
}

// Sandbox answers before any draw. Without a cost, the price judged is not the one attempt_open
// will charge: this may say yes at 9500, and the attempt then draws 20000 and refuses.
bool BarManager::can_afford(int cost) {
  const GameState& gs = svc_.get<GameState>();
  if (gs.sandbox) return true;
  if (cost < 0) cost = estimate_cost();
  return gs.money >= cost;
}

BarResult BarManager::attempt_open() {
  GameState& gs = svc_.get<GameState>();
  Rng& rng = svc_.rng();
  // Drawn once and passed on, so the price checked is also the price paid and reported.
  const int cost = estimate_cost();
  BarResult out;
  if (!can_afford(cost)) {
    out.outcome.title = "Not Enough Money For A Bar Fantasy";
    out.outcome.title_th = "เงินไม่พอสำหรับฝันบาร์";
    out.outcome.body = "Bars require deposits, dreams, and dignity. You are short on all three.";
    out.outcome.body_th = "บาร์ต้องใช้มัดจำ ความฝัน และศักดิ์ศรี คุณขาดทั้งสาม";
    bar_attempted.emit(out);
    return out;
  }
  gs.money -= cost;
  gs.drunk += rng.randi_range(5, 20);
  gs.stress += rng.randi_range(10, 25);
  // The plain chance of success is 8%. On the beach a failed roll gets a second one at 12%, which
  // makes 0.08 + 0.92 * 0.12, about 19%.
  bool success = rng.randf() >= FAIL_CHANCE;
  if (!success && gs.beach_bum && rng.randf() < 0.12) success = true;
  // Stands after both rolls so that it overrides a lucky one; placed earlier, the beach reroll
  // could undo it.
  if (svc_.get<UpToYouManager>().force_bar_fail()) success = false;
  out.ok = true;
  out.success = success;
  out.cost = cost;
  if (success) {
    const auto& wins = RARE_WINS();
    out.outcome = wins[static_cast<std::size_t>(rng.pick_index(wins.size()))];
    // A floor, not a raise: an income of 500 becomes 800, one of 1500 stays.
    gs.income = std::max(gs.income, 800);
    gs.set_flag("owns_bar_technically", true);
    gs.relationship += 4;
    gs.gallery_unlock("bar_miracle");
    gs.public_log("bar", out.outcome.title, out.outcome.body, out.outcome.body_th);
  } else {
    const auto& fails = FAILURES();
    out.outcome = fails[static_cast<std::size_t>(rng.pick_index(fails.size()))];
    gs.relationship -= rng.randi_range(3, 12);
    gs.set_flag("bar_scarred", true);
    if (out.outcome.id == "wife_rebrand") svc_.get<GoldManager>().note_gold_hunger(2);
    gs.gallery_unlock("bar_fail_" + out.outcome.id);
    // The price is added to the logged text only; the outcome sent with bar_attempted keeps the
    // plain body.
    gs.public_log("bar", out.outcome.title, out.outcome.body + strf(" (\u2212%d฿)", cost),
                  out.outcome.body_th + strf(" (\u2212%d฿)", cost));
  }
  // Clamping follows all the stat changes and precedes stats_changed, so listeners don't read
  // unclamped values. The save is last, after EconomyManager has reacted to the new balance.
  gs.clamp_stats();
  gs.stats_changed.emit();
  svc_.get<EconomyManager>().after_money_change();
  bar_attempted.emit(out);
  svc_.get<SaveManager>().autosave();
  return out;
}

}  // namespace zt
