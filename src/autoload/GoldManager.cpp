/*
 * Turns the time since the last gift into demands for gold and settles the gifts themselves.
 * tick_day counts the days and may call demand_gold, which costs relationship and raises
 * gold_hunger; a successful give_gold lowers that hunger and restarts the count. gifts_given
 * raises the tier of later demands, while hunger raises both their chance and the tier pick_gift
 * chooses.
 */
#include "autoload/GoldManager.hpp"

#include <algorithm>

#include "autoload/EconomyManager.hpp"
#include "autoload/GameState.hpp"
#include "autoload/SaveManager.hpp"
#include "autoload/UpToYouManager.hpp"
#include "autoload/WifeAbsenceManager.hpp"
#include "core/Format.hpp"
#include "core/Numbers.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace zt {

Json GoldGift::to_json() const {
  Json j = Json::object();
  j["id"] = id;
  j["title"] = title;
  j["title_th"] = title_th;
  j["cost"] = cost;
  j["relationship"] = relationship;
  j["art"] = art;
  j["body"] = body;
  j["body_th"] = body_th;
  return j;
}

// The position in this list is the tier, from cheapest to dearest. demand_gold and pick_gift index
// it with fixed numbers up to 3, so the order and the four rows matter to both.
const std::vector<GoldGift>& GoldManager::GIFTS() {
  static const std::vector<GoldGift> gifts = {
      {"tiny_ring", "Tiny Gold Ring", "แหวนทองจิ๋ว", 1800, 8, "baht1",
       "Small, shiny, and already being shown to the neighbours.", "เล็ก วาว และถูกเอาไปอวดเพื่อนบ้านเรียบร้อยแล้ว"},
      {"bracelet", "Gold Bracelet", "กำไลทอง", 4500, 14, "baht2",
       "It jingles every time she reminds you she deserves more.", "มันดังกรุ๋งกริ๋งทุกครั้งที่เธอเตือนว่าเธอสมควรได้มากกว่านี้"},
      {"necklace", "Baht Necklace", "สร้อยบาท", 9000, 22, "baht3",
       "A full baht of gold. Her mother approves for a whole afternoon.", "ทองเต็มบาท แม่ยายพอใจไปได้ทั้งบ่าย"},
      {"heavy_chain", "Heavy Ceremony Chain", "สร้อยหนักงานพิธี", 16000, 30, "baht4",
       "Heavy enough to anchor a boat, and to end any argument.", "หนักพอจะถ่วงเรือได้ และหนักพอจะจบทุกการทะเลาะ"},
  };
  return gifts;
}

EventPayload GoldManager::tick_day() {
  Services& svc = svc_;
  GameState& gs = svc.get<GameState>();
  Rng& rng = svc.rng();
  if (svc.get<WifeAbsenceManager>().is_away() && !gs.play_as_wife) return {};
  // Days of absence on the husband side are not counted, since the return above comes first. Days
  // 1 to 3 do count, although no demand can come yet.
  days_without_gold += 1;
  if (gs.day < 4) return {};
  // Hunger adds 0.04 a point up to 0.2, reached at 5. With hunger 3 the chance is 0.26, and in the
  // first week 0.26 * 0.55 = 0.143.
  double chance = 0.14 + std::min(0.2, 0.04 * gold_hunger);
  if (gs.day <= 7) chance *= 0.55;
  if (days_without_gold >= 5 && rng.randf() < chance) return demand_gold();
  // A second roll for the wife side, which ignores how long ago the last gold was.
  if (gs.play_as_wife && gs.day >= 5 && rng.randf() < 0.12) return demand_gold();
  return {};
}

EventPayload GoldManager::demand_gold() {
  Services& svc = svc_;
  GameState& gs = svc.get<GameState>();
  Rng& rng = svc.rng();
  // One tier per two gifts, plus a coin flip, capped at the last row: 5 gifts give tier 2 or 3,
  // and from 6 on it is 3.
  const int tier = std::min(3, gifts_given / 2 + (rng.chance(0.5) ? 1 : 0));
  const GoldGift gift = GIFTS()[static_cast<std::size_t>(tier)];
  const int threat = -rng.randi_range(6, 16);
  gold_hunger += 1;
  // The loss is applied at once, whether or not gold follows; `relationship_threat` in the payload
  // reports the amount rolled.
  gs.relationship += threat;
  gs.clamp_stats();
  gs.stats_changed.emit();

  EventPayload r;
  r.id = "gold_demand";
  r.title = "Gold Is Required";
  r.title_th = "ต้องมีทอง";
  r.body = strf("She mentions gold the way weather mentions monsoon. Suggested: %s (%d฿).", gift.title.c_str(),
                gift.cost);
  r.body_th = strf("เธอพูดถึงทองเหมือนฟ้าพูดถึงมรสุม แนะนำ: %s (%d฿)", gift.title_th.c_str(), gift.cost);
  r.suggested = gift.to_json();
  r.relationship_threat = threat;
  gs.public_log("gold", r.title, r.body, r.body_th);
  gold_demanded.emit(r);
  return r;
}

// The branches are tested in order, so the first week and a thin wallet come before hunger. On day
// 10 with 9000 baht and no hunger the pick is tier 1 or 2. The wallet may not cover the pick;
// give_gold checks that.
GoldGift GoldManager::pick_gift() {
  Services& svc = svc_;
  const GameState& gs = svc.get<GameState>();
  Rng& rng = svc.rng();
  auto one_of = [&](int a, int b) { return rng.chance(0.5) ? a : b; };
  int tier;
  if (gs.day <= 7 || gs.money < 4000) {
    tier = gs.money < 2500 ? 0 : one_of(0, 1);
  } else if (gs.money > 20000 || gold_hunger >= 3) {
    tier = one_of(2, 3);
  } else if (gs.money > 8000 || gold_hunger >= 1) {
    tier = one_of(1, 2);
  } else {
    tier = one_of(0, 1);
  }
  return GIFTS()[static_cast<std::size_t>(tier)];
}

GoldResult GoldManager::give_gold(const GoldGift& given) {
  Services& svc = svc_;
  GameState& gs = svc.get<GameState>();
  const GoldGift gift = given.empty() ? pick_gift() : given;
  const int cost = gift.cost;
  GoldResult out;
  out.gift = gift;
  // A refusal returns before anything is changed, logged, announced or saved.
  if (!gs.sandbox && gs.money < cost) {
    out.title = "Gold Shop Laughs";
    out.title_th = "ร้านทองหัวเราะ";
    out.body = strf("You cannot afford %s. Relationship notices.", gift.title.empty() ? "gold" : gift.title.c_str());
    out.body_th = strf("คุณซื้อ%s ไม่ไหว ความสัมพันธ์สังเกต", gift.title_th.empty() ? "ทอง" : gift.title_th.c_str());
    return out;
  }
  gs.money -= cost;
  int change = gift.relationship;
  std::string body = gift.body, body_th = gift.body_th;
  const bool cursed = svc.get<UpToYouManager>().active();
  if (cursed) {
    // Under the curse the gain turns into a loss of half its size, at least 4: a ring worth 8
    // gives -4, a chain worth 30 gives -15. The day count is left running, so demands can go on.
    change = -std::max(4, std::abs(change) / 2);
    body = "Wrong gold. Wrong timing. Wrong face while giving. " + body;
    body_th = "ทองผิด จังหวะผิด หน้าตอนให้ผิด " + body_th;
    gold_hunger += 1;
  } else {
    days_without_gold = 0;
    gold_hunger = std::max(0, gold_hunger - 2);
  }
  gs.relationship += change;
  // Cursed gifts count too, and so push later demands towards dearer tiers.
  gifts_given += 1;
  gs.set_flag("gave_gold", true);
  gs.gallery_unlock("gold_" + (gift.id.empty() ? std::string("x") : gift.id));
  const std::string title = gift.title.empty() ? "GOLD" : gift.title;
  gs.public_log("gold", title, body + strf(" (\u2212%d฿)", cost), body_th + strf(" (\u2212%d฿)", cost));
  gs.clamp_stats();
  gs.stats_changed.emit();
  // Money was changed directly, so the economy's hook is called by hand; the autosave at the end
  // then covers its effects as well.
  svc.get<EconomyManager>().after_money_change();

  out.ok = true;
  out.success = !cursed;
  out.cost = cost;
  out.title = title;
  out.title_th = gift.title_th.empty() ? "ทอง" : gift.title_th;
  out.body = body;
  out.body_th = body_th;
  gold_gifted.emit(out);
  svc.get<SaveManager>().autosave();
  return out;
}

// A negative amount lowers the hunger, but not below zero.
void GoldManager::note_gold_hunger(int amount) { gold_hunger = std::max(0, gold_hunger + amount); }

void GoldManager::reset() {
  days_without_gold = 0;
  gold_hunger = 0;
  gifts_given = 0;
}

Json GoldManager::to_save() const {
  Json d = kept_.base();
  d["days_without_gold"] = days_without_gold;
  d["gold_hunger"] = gold_hunger;
  d["gifts_given"] = gifts_given;
  return d;
}

void GoldManager::from_save(const Json& d) {
  kept_.take(d, {"days_without_gold", "gold_hunger", "gifts_given"});
  days_without_gold = js::ranged(d, "days_without_gold", 0, 0, kSaneCount);
  gold_hunger = js::ranged(d, "gold_hunger", 0, -kSaneCount, kSaneCount);
  // The lower bound of 0 matters: demand_gold turns half of this number into an index into GIFTS.
  gifts_given = js::ranged(d, "gifts_given", 0, 0, kSaneCount);
}

}  // namespace zt
