/*
 * Runs the wife's trips as a two-state cycle, home or away, advanced by tick_day. At home a
 * cooldown runs down and leave_for_trip may start a trip; away, the days count up with occasional
 * skims and messages until come_back ends it. send_help can be used in between and may shorten the
 * trip. The excuse and the jewellery are fixed at departure and kept by id, so the whole trip
 * tells one story. Money taken along the way gathers in mystery_spend, which come_back reports and
 * then clears.
 */
#include "autoload/WifeAbsenceManager.hpp"

#include <algorithm>

#include "autoload/EconomyManager.hpp"
#include "autoload/GameState.hpp"
#include "autoload/GoldManager.hpp"
#include "autoload/SaveManager.hpp"
#include "core/Format.hpp"
#include "core/Numbers.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace zt {

// Each row carries the texts for two moments: the leave pair is shown at departure and the ghost
// pair in messages during the trip. The ids go into the save and into gallery keys, so a renamed
// id no longer matches a trip in progress.
const std::vector<TripExcuse>& WifeAbsenceManager::EXCUSES() {
  static const std::vector<TripExcuse> rows = {
      {"family", "Gone To Visit Family", "ไปหาครอบครัว",
       "She packs one small bag and three big boxes of snacks “for Mum”.",
       "เธอแพ็กกระเป๋าใบเล็กหนึ่งใบกับกล่องขนมใบใหญ่อีกสามกล่อง “ไปฝากแม่”",
       "Her status says “with family”. The photos say rooftop bar.",
       "สถานะเขียนว่า “อยู่กับครอบครัว” แต่รูปบอกว่าบาร์บนดาดฟ้า"},
      {"cousin_wedding", "Cousin Wedding (Allegedly)", "งานแต่งลูกพี่ลูกน้อง (ตามที่อ้าง)",
       "A cousin you have never heard of is getting married. The dress was bought months ago.",
       "ลูกพี่ลูกน้องที่คุณไม่เคยได้ยินชื่อกำลังจะแต่งงาน ชุดซื้อไว้ตั้งหลายเดือนแล้ว",
       "The wedding has apparently lasted five days and moved to Hua Hin.",
       "งานแต่งดูเหมือนจะจัดมาห้าวันแล้ว และย้ายไปหัวหินแล้วด้วย"},
      {"temple", "Temple Merit Tour", "ทัวร์ทำบุญ",
       "She leaves on a merit tour with the aunties, in her very best sunglasses.",
       "เธอออกไปทัวร์ทำบุญกับกลุ่มป้า ๆ พร้อมแว่นกันแดดอันที่ดีที่สุด",
       "One blurry temple photo, then silence, then a check-in at a shopping mall.",
       "รูปวัดเบลอ ๆ หนึ่งรูป แล้วก็เงียบ ตามด้วยเช็กอินที่ห้างสรรพสินค้า"},
      {"clinic", "Clinic / Spa Retreat", "คลินิก / สปารีทรีต",
       "A “small check-up” at a clinic with a spa menu and a pool.",
       "“ตรวจสุขภาพนิดหน่อย” ที่คลินิกซึ่งมีเมนูสปาและสระว่ายน้ำ",
       "Read, not answered. Her face-mask selfie is doing very well, though.",
       "อ่านแล้วไม่ตอบ แต่เซลฟี่มาส์กหน้ายอดไลก์พุ่งกระฉูด"},
      {"pattaya_spirit", "Pattaya Spiritual Shopping", "ช้อปจิตวิญญาณพัทยา",
       "She must go to Pattaya for spiritual reasons. The reasons came with a shopping list.",
       "เธอต้องไปพัทยาด้วยเหตุผลทางจิตวิญญาณ และเหตุผลนั้นมีรายการช้อปปิ้งแนบมาด้วย",
       "A voice note of waves and laughter. Spiritual, apparently.",
       "ข้อความเสียงมีแต่เสียงคลื่นกับเสียงหัวเราะ เห็นว่าเป็นเรื่องทางจิตวิญญาณ"},
      {"auntie_help", "Helping Auntie (Indefinitely)", "ช่วยป้า (ไม่กำหนดวัน)",
       "Auntie needs help with something. Nobody says what, or for how long.",
       "ป้าต้องการให้ช่วยอะไรบางอย่าง ไม่มีใครบอกว่าเรื่องอะไร หรือนานแค่ไหน",
       "Auntie answers her phone and says she is very busy helping.",
       "ป้าเป็นคนรับสายแทน แล้วบอกว่าเธอกำลังยุ่งช่วยงานอยู่มาก"},
  };
  return rows;
}

// The last two fields are the art key passed on in the payload and the marriage points added on
// return, 6 to 12. The id is saved as jewellery_id while she is away.
const std::vector<ReturnLoot>& WifeAbsenceManager::RETURNS() {
  static const std::vector<ReturnLoot> rows = {
      {"bracelet", "Back With A New Bracelet", "กลับมาพร้อมกำไลใหม่",
       "She walks in humming, a new bracelet catching the light. “This old thing? Auntie gave it.”",
       "เธอเดินเข้าบ้านพร้อมฮัมเพลง กำไลใหม่วิบวับรับแสง “อันนี้น่ะเหรอ ป้าให้มา”", "baht2", 8},
      {"necklace", "Baht Necklace Entrance", "เข้าบ้านด้วยสร้อยบาท",
       "The door opens and a baht necklace comes in first. She follows a moment later.",
       "ประตูเปิด สร้อยทองเส้นหนึ่งบาทเข้าบ้านมาก่อน แล้วเธอค่อยเดินตามมา", "baht3", 10},
      {"ring_stack", "New Rings, Old Excuses", "แหวนใหม่ ข้ออ้างเดิม",
       "Three new rings and one story about a lucky raffle. The raffle has no name.",
       "แหวนใหม่สามวงกับเรื่องเล่าว่าจับฉลากได้ แต่งานจับฉลากนั้นไม่มีชื่อ", "baht1", 6},
      {"heavy_chain", "Ceremony Chain Flex", "โชว์สร้อยหนักงานพิธี",
       "She comes back in a chain heavy enough for a ceremony. Which ceremony is not discussed.",
       "เธอกลับมาพร้อมสร้อยเส้นหนาพอจะใส่ไปงานพิธี ส่วนงานพิธีอะไรนั้นห้ามถาม", "baht4", 12},
      {"clinic_glow", "New Face, New Jewellery", "หน้าใหม่ ทองใหม่",
       "Her face is somehow younger and her jewellery somehow heavier.",
       "หน้าเธอดูเด็กลงอย่างไม่มีสาเหตุ และทองก็หนักขึ้นอย่างไม่มีสาเหตุเช่นกัน", "baht3", 9},
      {"hair_and_hoops", "New Hair + Gold Hoops", "ผมใหม่ + ห่วงทอง",
       "New hair, gold hoops and a smile that says the subject is closed.",
       "ผมทรงใหม่ ต่างหูห่วงทอง และรอยยิ้มที่บอกว่าเรื่องนี้ปิดแล้ว", "baht2", 7},
  };
  return rows;
}

// An empty or unknown id falls back to a random row, so callers get a valid excuse in either case.
// The drawn id is not stored here; leave_for_trip does that. The reference points into the static
// table and stays valid.
const TripExcuse& WifeAbsenceManager::excuse() {
  const auto& rows = EXCUSES();
  for (const TripExcuse& e : rows)
    if (excuse_id == e.id) return e;
  return rows[static_cast<std::size_t>(svc_.rng().pick_index(rows.size()))];
}

// Reads 0 at home, where return_after still holds an old trip's length, and never goes below 0.
int WifeAbsenceManager::days_left() const { return wife_away ? std::max(0, return_after - days_away) : 0; }

TripStatusLine WifeAbsenceManager::status_line() {
  if (!wife_away) return {};
  const TripExcuse& e = excuse();
  return {strf("WIFE AWAY · day %d/%d · %s", days_away, return_after, e.title),
          strf("เมียไม่อยู่ · วัน %d/%d · %s", days_away, return_after, e.title_th)};
}

// Order matters on a night away: the day is counted, then the skim is taken, then the return is
// tested. A skim on the last night is thus part of the total come_back reports, and a return
// leaves no room for a message that night.
EventPayload WifeAbsenceManager::tick_day() {
  GameState& gs = svc_.get<GameState>();
  Rng& rng = svc_.rng();
  if (gs.play_as_wife) return {};
  if (!wife_away) {
    // The cooldown falls before it is tested, so the night it reaches 0 can already start a trip.
    // Before day 8 none starts from here, and after that each free night has a 4% chance.
    if (cooldown_days > 0) cooldown_days -= 1;
    if (cooldown_days <= 0 && gs.day >= 8 && rng.chance(0.04)) return leave_for_trip();
    return {};
  }
  days_away += 1;
  if (!gs.sandbox && gs.money > 1200 && rng.chance(0.28)) {
    // The smallest of three limits wins. With 5000 in the wallet the 12% share caps the draw at
    // 600. The last term keeps at least 400 in the wallet.
    const int skim = std::min({rng.randi_range(200, 900), mul_cut(gs.money, 0.12), gs.money - 400});
    if (skim > 0) {
      gs.money -= skim;
      mystery_spend += skim;
      svc_.get<EconomyManager>().after_money_change();
    }
  }
  if (days_away >= return_after) return come_back();
  if (rng.chance(0.28)) return ghost_update();
  return {};
}

// Does nothing when she is already away or the player plays the wife, so a trip in progress is not
// restarted. The trip's totals are cleared before the opening spend is added to them.
EventPayload WifeAbsenceManager::leave_for_trip(const std::string& force_excuse) {
  GameState& gs = svc_.get<GameState>();
  Rng& rng = svc_.rng();
  if (wife_away || gs.play_as_wife) return {};
  wife_away = true;
  days_away = 0;
  return_after = rng.randi_range(8, 12);
  help_sent = 0;
  mystery_spend = 0;
  // The requested id may be empty or unknown. excuse() resolves it to a real row, and storing that
  // row's id back keeps later messages and the status line on the same excuse instead of drawing
  // anew.
  excuse_id = force_excuse;
  const TripExcuse& e = excuse();
  excuse_id = e.id;
  // Chosen now rather than on return, so the choice is saved with the trip.
  jewellery_id = RETURNS()[static_cast<std::size_t>(rng.pick_index(RETURNS().size()))].id;

  int spend = 0;
  if (!gs.sandbox && gs.money > 800) {
    // At 1000 baht the 18% share gives 180, below the smallest draw of 400, so 180 is spent. At
    // 5000 the share caps the draw at 900. At least 500 stays in the wallet.
    spend = std::max(0, std::min({rng.randi_range(400, 1400), mul_cut(gs.money, 0.18), gs.money - 500}));
    if (spend > 0) {
      gs.money -= spend;
      mystery_spend += spend;
      svc_.get<EconomyManager>().after_money_change();
    }
  }
  gs.stress += rng.randi_range(4, 12);
  // The range leans downward but includes small gains, so a departure can leave the marriage
  // slightly better.
  gs.relationship += rng.randi_range(-4, 2);
  gs.set_flag("wife_vanished_once", true);
  gs.gallery_unlock(std::string("wife_trip_") + e.id);

  EventPayload r;
  r.ok = true;
  r.id = "wife_leaves";
  r.phase = "leave";
  r.days = return_after;
  r.spend = spend;
  r.excuse = e.id;
  r.title = e.title;
  r.title_th = e.title_th;
  r.body = std::string(e.leave) + "\n\n" +
           strf("Estimated return: ~%d days. Opening mystery spend: %d฿. House suddenly very quiet. Buffalo looks "
                "judgmental.",
                return_after, spend);
  r.body_th = std::string(e.leave_th) + "\n\n" +
              strf("คาดว่าจะกลับ: ~%d วัน ค่าใช้จ่ายปริศนาตอนออกเดินทาง: %d฿ บ้านเงียบลงทันที ควายมองอย่างตัดสิน",
                   return_after, spend);
  gs.public_log("wife_trip", r.title, r.body, r.body_th);
  // Clamping comes before the change signal so that listeners read values in range. The trip
  // signal goes out last, after the save call.
  gs.clamp_stats();
  gs.stats_changed.emit();
  svc_.get<SaveManager>().autosave();
  trip_started.emit(r);
  return r;
}

// A message costs only stress: no money moves, so the economy hook is not called. The excuse is
// looked up again by its stored id, which keeps the text in line with the departure.
EventPayload WifeAbsenceManager::ghost_update() {
  GameState& gs = svc_.get<GameState>();
  const TripExcuse& e = excuse();
  EventPayload r;
  r.id = "wife_ghost";
  r.phase = "ghost";
  r.days = days_away;
  r.left = days_left();
  r.title = "LINE From Nowhere";
  r.title_th = "ไลน์จากที่ไหนก็ไม่รู้";
  r.body = strf("Day %d/%d away. %s", days_away, return_after, e.ghost) +
           "\n\nHouse chores: yours. Buffalo: yours. Explanations: pending.";
  r.body_th = strf("ไม่อยู่วันที่ %d/%d %s", days_away, return_after, e.ghost_th) +
              "\n\nงานบ้าน: ของคุณ ควาย: ของคุณ คำอธิบาย: รอไปก่อน";
  gs.stress += svc_.rng().randi_range(1, 4);
  gs.public_log("wife_trip", r.title, r.body, r.body_th);
  gs.clamp_stats();
  gs.stats_changed.emit();
  trip_update.emit(r);
  return r;
}

EventPayload WifeAbsenceManager::send_help(int amount) {
  GameState& gs = svc_.get<GameState>();
  Rng& rng = svc_.rng();
  EventPayload r;
  // The refusal is a filled card with ok false rather than an empty payload, so there is a text to
  // show. Nothing in the run has changed by then.
  if (!wife_away) {
    r.ok = false;
    r.title = "She’s Home";
    r.title_th = "เธออยู่บ้าน";
    r.body = "No trip to fund.";
    r.body_th = "ไม่มีทริปให้โอน";
    return r;
  }
  // Zero or less means no amount was chosen, and one between 1000 and 4500 is drawn.
  if (amount <= 0) amount = rng.randi_range(1000, 4500);
  int paid = amount;
  if (!gs.sandbox) {
    // Keeps 100 baht back: with 1500 in the wallet a request for 4500 pays 1400. The inner max
    // matters because std::clamp needs an upper bound no lower than 0, which a wallet under 100
    // would break. In the sandbox the full amount counts but the wallet is not touched.
    paid = std::clamp(amount, 0, std::max(0, gs.money - 100));
    gs.money -= paid;
  }
  // Help is counted in both totals, so help_sent is a part of mystery_spend and the two must not
  // be added together.
  help_sent += paid;
  mystery_spend += paid;
  gs.relationship += rng.randi_range(2, 6);
  gs.stress = std::max(0, gs.stress - rng.randi_range(2, 6));
  // A transfer of 2000 or more has a 40% chance to bring her home a day sooner. Needing more than
  // 3 days left means at least 3 remain afterwards.
  if (paid >= 2000 && return_after - days_away > 3 && rng.chance(0.4)) return_after -= 1;
  svc_.get<EconomyManager>().after_money_change();
  gs.clamp_stats();
  gs.stats_changed.emit();

  r.ok = true;
  r.id = "trip_help";
  r.money = -paid;
  r.title = "LINE Transfer Sent";
  r.title_th = "โอนไลน์แล้ว";
  r.body = strf("You sent %d฿ ‘for food / Grab / temple / don’t ask’. She replies: ❤️ then goes offline for 9 hours.",
                paid);
  r.body_th = strf("คุณโอนไป %d฿ ‘ค่ากิน / แกร็บ / ทำบุญ / อย่าถาม’ เธอตอบกลับ: ❤️ แล้วก็ออฟไลน์ไป 9 ชั่วโมง", paid);
  gs.public_log("wife_trip", r.title, r.body, r.body_th);
  svc_.get<SaveManager>().autosave();
  return r;
}

// Closes the trip: settles the last costs, builds the payload from the trip's totals, and only
// then clears them. Returns an empty payload when she is at home.
EventPayload WifeAbsenceManager::come_back() {
  GameState& gs = svc_.get<GameState>();
  Rng& rng = svc_.rng();
  if (!wife_away) return {};
  wife_away = false;
  const auto& loot = RETURNS();
  const ReturnLoot* j = nullptr;
  for (const ReturnLoot& l : loot)
    if (jewellery_id == l.id) j = &l;
  // Covers an empty or unknown saved id, so j is not null from here on.
  if (!j) j = &loot[static_cast<std::size_t>(rng.pick_index(loot.size()))];

  int taxi = 0;
  if (!gs.sandbox && gs.money > 400) {
    // Holds back 100 baht: with 500 in the wallet the fare is at most 400. It joins mystery_spend
    // before the payload reads that total.
    taxi = std::min(rng.randi_range(200, 1200), gs.money - 100);
    gs.money -= taxi;
    mystery_spend += taxi;
  }
  gs.relationship += j->rel;
  GoldManager& gold = svc_.get<GoldManager>();
  // The new jewellery counts as a gift of gold: the days without gold restart, hunger drops by 2
  // but not below 0, and the gift count rises.
  gold.days_without_gold = 0;
  gold.gold_hunger = std::max(0, gold.gold_hunger - 2);
  gold.gifts_given += 1;
  gs.gallery_unlock(std::string("wife_return_") + j->id);
  gs.set_flag("wife_returned_plated", true);

  EventPayload r;
  r.ok = true;
  r.id = "wife_returns";
  r.phase = "return";
  // These totals must be read before the resets further down, or the card would report a trip of 0
  // days and 0 baht.
  r.days = days_away;
  r.spend = mystery_spend;
  r.help = help_sent;
  r.jewellery = j->id;
  r.art = j->art;
  r.suggested = Json{{"title", j->title}, {"title_th", j->title_th}, {"art", j->art}};
  r.title = j->title;
  r.title_th = j->title_th;
  r.body = std::string(j->body) + "\n\n" +
           strf("Gone %d days. Mystery spend while away: %d฿ (help you sent: %d฿). Final Grab: %d฿. Jewellery: "
                "unexplained. Marriage: slightly improved. Questions: discouraged.",
                days_away, mystery_spend, help_sent, taxi);
  r.body_th = std::string(j->body_th) + "\n\n" +
              strf("หายไป %d วัน ค่าใช้จ่ายปริศนาระหว่างไม่อยู่: %d฿ (เงินที่คุณโอนช่วย: %d฿) แกร็บเที่ยวสุดท้าย: %d฿ "
                   "ทอง: ไม่มีคำอธิบาย ชีวิตคู่: ดีขึ้นนิดหน่อย คำถาม: ไม่แนะนำ",
                   days_away, mystery_spend, help_sent, taxi);
  days_away = 0;
  // tick_day lowers this by one a night, so the next trip from there starts on the 18th to 28th
  // night at the earliest.
  cooldown_days = rng.randi_range(18, 28);
  excuse_id.clear();
  jewellery_id.clear();
  mystery_spend = 0;
  help_sent = 0;
  svc_.get<EconomyManager>().after_money_change();
  gs.public_log("wife_trip", r.title, r.body, r.body_th);
  gs.clamp_stats();
  gs.stats_changed.emit();
  // Saved after the trip fields are cleared, so a reload finds her at home with the cooldown
  // running.
  svc_.get<SaveManager>().autosave();
  trip_returned.emit(r);
  return r;
}

// Puts back the values from_save uses for missing keys. With the cooldown at 0, only the day 8
// rule in tick_day holds back the first trip. Kept unknown keys are left alone.
void WifeAbsenceManager::reset() {
  wife_away = false;
  days_away = 0;
  return_after = 12;
  excuse_id.clear();
  jewellery_id.clear();
  mystery_spend = 0;
  help_sent = 0;
  cooldown_days = 0;
}

// The trip's ids and totals are written too, so a trip can go on after a reload with the same
// excuse and jewellery.
Json WifeAbsenceManager::to_save() const {
  Json d = kept_.base();
  d["wife_away"] = wife_away;
  d["days_away"] = days_away;
  d["return_after"] = return_after;
  d["excuse_id"] = excuse_id;
  d["jewellery_id"] = jewellery_id;
  d["mystery_spend"] = mystery_spend;
  d["help_sent"] = help_sent;
  d["cooldown_days"] = cooldown_days;
  return d;
}

// Missing keys give the state of a wife at home. The two ids are taken as read without a check
// against the tables; excuse() and come_back draw a random row when one does not match.
void WifeAbsenceManager::from_save(const Json& d) {
  kept_.take(d, {"wife_away", "days_away", "return_after", "excuse_id",
                 "jewellery_id", "mystery_spend", "help_sent", "cooldown_days"});
  wife_away = js::b(d, "wife_away", false);
  days_away = js::ranged(d, "days_away", 0, 0, kSaneCount);
  return_after = js::ranged(d, "return_after", 12, 0, kSaneCount);
  excuse_id = js::s(d, "excuse_id", "");
  jewellery_id = js::s(d, "jewellery_id", "");
  mystery_spend = js::ranged(d, "mystery_spend", 0, -kSaneMoney, kSaneMoney);
  help_sent = js::ranged(d, "help_sent", 0, -kSaneMoney, kSaneMoney);
  cooldown_days = js::ranged(d, "cooldown_days", 0, 0, kSaneCount);
}

}  // namespace zt
