/*
 * Turns a pack id into comfort packs and buffs. Every query goes through the fixed table from
 * PACKS(): pack_list copies it into rows with display prices, and purchase looks one pack up,
 * shows an ad or writes a log line, then hands the goods to ComfortBuffs. The listed price only
 * picks which of those notices appears. The DevMode switch is read afresh on each call, so
 * flipping it shows in the next list or purchase.
 */
#include "autoload/StoreService.hpp"

#include "autoload/AdService.hpp"
#include "autoload/ComfortBuffs.hpp"
#include "autoload/DevMode.hpp"
#include "autoload/GameState.hpp"
#include "autoload/SaveManager.hpp"
#include "autoload/TrophyService.hpp"
#include "core/Format.hpp"
#include "core/Services.hpp"

namespace zt {

// Built once on the first call and kept until the program ends, so pointers and references into it
// stay valid. Rows are filled by position and must follow the field order of StorePack. The prices
// "AD" and "FREE" are compared as exact text elsewhere. The 432000 seconds of the five-day pack
// are 5 × 86400.
const std::vector<StorePack>& StoreService::PACKS() {
  static const std::vector<StorePack> table{
      {"speed_shot", "Speed Up — 5 min", "เร่งเร็ว — 5 นาที",
       "Skip the intentional waits. Outcome + season beats fly. The game is slower without this.", "$0.99",
       {{"speed_5m", 2}}, std::nullopt, false},
      {"speed_stack", "Speed Up — 30 min", "เร่งเร็ว — 30 นาที",
       "Half-hour of fast seasons. binge the farm without staring at timers.", "$2.99",
       {{"speed_30m", 1}, {"speed_5m", 1}}, std::nullopt, false},
      {"calm_shot", "Calm Down — 5 min", "ใจเย็น — 5 นาที", "Chaos cools overnight. Softer asks. Monsoon takes a seat.",
       "$0.99", {{"calm_5m", 2}}, std::nullopt, false},
      {"calm_evening", "Calm Down — 30 min", "ใจเย็น — 30 นาที",
       "Extended calm. Drama still exists — it just breathes slower.", "$1.99", {{"calm_30m", 1}, {"nice_5m", 1}},
       std::nullopt, false},
      {"starter_peace", "Starter Peace", "สันติภาพเริ่มต้น",
       "1× no-money 30m + 1× nice 5m + 1× speed 5m. Free once via ad.", "AD",
       {{"no_money_30m", 1}, {"nice_5m", 1}, {"speed_5m", 1}}, std::nullopt, false},
      {"mega_peace", "Mega Peace Pack", "แพ็กสันติภาพเมกะ", "1 day nice + calm + no-money, plus speed shots.", "$4.99",
       {{"mega_peace", 1}, {"no_money_5m", 2}, {"speed_5m", 2}, {"calm_5m", 1}}, std::nullopt, false},
      {"five_day_quiet", "Five-Day Quiet", "เงียบ 5 วัน", "Activates no-money asks for 5 days immediately.", "$6.99",
       {}, std::make_pair(std::string(ComfortBuffs::KIND_NO_MONEY), int64_t{432000}), false},
      {"binge_bundle", "Binge Bundle", "แพ็กดูเพลิน", "Speed 30m + Calm 30m. For people who hate waiting and monsoons.",
       "$3.99", {{"speed_30m", 1}, {"calm_30m", 1}, {"speed_5m", 1}}, std::nullopt, false},
      {"trophy_boost", "Participation Ribbon", "ริบบิ้นเข้าร่วม", "Ironic: unlocks nothing useful. +1 nice 5m vibe.",
       "FREE", {{"nice_5m", 1}}, std::nullopt, true},
  };
  return table;
}

Json StoreRow::to_json() const {
  Json grants_j = Json::array();
  for (const auto& [id, n] : grants) grants_j.push_back(Json{{"id", id}, {"count", n}});
  Json j{{"id", id},       {"title", title},          {"title_th", title_th}, {"body", body},
         {"price", price}, {"grants", grants_j},      {"price_label", price_label},
         {"dev_free", dev_free}};
  // "activate" and "ironic" are written only when set, so a reader has to take a missing key as no
  // buff and not ironic.
  if (activate) j["activate"] = Json{{"kind", activate->first}, {"sec", activate->second}};
  if (ironic) j["ironic"] = true;
  return j;
}

Json PurchaseResult::to_json() const {
  // A failed purchase carries only the reason, without pack or price keys.
  if (!ok) return Json{{"ok", false}, {"reason", reason}};
  return Json{{"ok", true}, {"pack", pack}, {"dev_free", dev_free}, {"price", price}};
}

bool StoreService::free_switch() const { return svc_.get<DevMode>().free_store_purchases(); }

std::string StoreService::price_label(const std::string& price) const {
  // These two return before the switch is looked at, so they never get the suffix; "$0.99" becomes
  // "$0.99 · DEV FREE" while the switch is on.
  if (price == "AD") return "WATCH AD";
  if (price == "FREE") return "FREE";
  return free_switch() ? price + " · DEV FREE" : price;
}

std::vector<StoreRow> StoreService::pack_list() const {
  std::vector<StoreRow> rows;
  const bool dev_free = free_switch();
  for (const StorePack& p : PACKS()) rows.push_back({p, price_label(p.price), dev_free});
  return rows;
}

PurchaseResult StoreService::purchase(const std::string& pack_id, bool via_ad) {
  const StorePack* pack = nullptr;
  for (const StorePack& p : PACKS())
    if (p.id == pack_id) pack = &p;
  // An unknown id leaves here, before anything is logged, granted or saved.
  if (!pack) return {false, "missing", "", false, ""};

  const bool dev_free = free_switch();
  GameState& gs = svc_.get<GameState>();
  const char* id = pack->id.c_str();
  const char* price = pack->price.c_str();
  // The ad test comes first, so via_ad on a priced pack shows the ad even while purchases are
  // free, and no store line is logged here.
  if (pack->price == "AD" || via_ad) {
    svc_.get<AdService>().show_rewarded("store_pack");
  } else if (pack->price == "FREE" || dev_free) {
    // A pack listed as "FREE" is logged as FREE PACK even with the switch on; DEV FREE is for
    // packs that have a real price.
    gs.public_log("store", dev_free && pack->price != "FREE" ? "DEV FREE" : "FREE PACK",
                  strf("Granted %s (listed %s).", id, price), strf("ได้รับ %s (ราคา %s)", id, price));
  } else {
    gs.public_log("store", "STUB IAP", strf("Pretend purchase: %s @ %s", id, price), strf("แกล้งซื้อ: %s", id));
  }

  ComfortBuffs& buffs = svc_.get<ComfortBuffs>();
  for (const auto& [comfort_pack, n] : pack->grants) buffs.add_inventory(comfort_pack, n);
  // This buff starts running now and does not pass through the inventory as the grants do.
  if (pack->activate) buffs.activate(pack->activate->first, pack->activate->second, pack->id);
  if (pack->ironic) svc_.get<TrophyService>().unlock("ad_taxpayer");
  // Comes after the grants, the buff and the trophy, so that the save is asked for once everything
  // has changed.
  svc_.get<SaveManager>().autosave();
  return {true, "", pack->id, dev_free, pack->price};
}

}  // namespace zt
