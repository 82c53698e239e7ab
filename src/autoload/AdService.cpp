/*
 * Pays out the rewards of stub ads and decides when the card story pauses for one. show_rewarded()
 * is the single path for a payout: it logs the ad, lets grant() change the game and fill in an
 * AdGrant, then clamps, signals and saves. note_reigns_card() counts answered cards and takes the
 * same path when a break is due.
 */
#include "autoload/AdService.hpp"

#include <algorithm>

#include "autoload/ComfortBuffs.hpp"
#include "autoload/DemandDeck.hpp"
#include "autoload/GameState.hpp"
#include "autoload/GinKhaoManager.hpp"
#include "autoload/GoldManager.hpp"
#include "autoload/SaveManager.hpp"
#include "autoload/TrophyService.hpp"
#include "core/Clock.hpp"
#include "core/Format.hpp"
#include "core/Log.hpp"
#include "core/Numbers.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace zt {

// Writes just the fields the placement filled in, so a missing key means that reward was not part
// of this ad. With a rice meter answer the record's own ok is left out.
Json AdGrant::to_json() const {
  if (empty()) return Json::object();
  // The rice meter's answer stands in for the record, placement added.
  Json j = fill ? fill->to_json() : Json{{"ok", ok}};
  j["placement"] = placement;
  if (relationship) j["relationship"] = *relationship;
  if (money) j["money"] = *money;
  if (saved) j["saved"] = *saved;
  if (buff) j["buff"] = *buff;
  if (store) j["store"] = *store;
  if (brk) j["break"] = *brk;
  return j;
}

const std::vector<std::string>& AdService::PLACEMENTS() {
  static const std::vector<std::string> ids{"undo_refuse", "double_recovery", "extra_asks", "gold_peace",
                                            "comfort_5m",  "store_pack",      "reigns_break"};
  return ids;
}

bool AdService::is_ready(const std::string&) const { return true; }

void AdService::show_rewarded(const std::string& placement) {
  const auto& known = PLACEMENTS();
  if (std::find(known.begin(), known.end(), placement) == known.end())
    svc_.log().warn(strf("AdService: unknown placement %s", placement.c_str()));
  GameState& gs = svc_.get<GameState>();
  gs.public_log("ad", "AD PLACEHOLDER",
                strf("Watched a stub ad for '%s'. (Real AdMob on Android next.)", placement.c_str()),
                strf("ดูโฆษณาปลอมสำหรับ '%s' (AdMob จริงบนแอนดรอยด์ต่อไป)", placement.c_str()));

  AdGrant g;
  g.placement = placement;
  // The record is built apart and replaces last_ after grant() has returned, so last_grant() still
  // gives the previous ad while the reward is being applied.
  grant(g);
  last_ = std::move(g);
  // Clamping comes before the signal and the save, so both carry stats within their limits.
  gs.clamp_stats();
  gs.stats_changed.emit();
  svc_.get<SaveManager>().autosave();

  svc_.get<TrophyService>().note_ad();
}

void AdService::grant(AdGrant& g) {
  GameState& gs = svc_.get<GameState>();
  const std::string& p = g.placement;
  if (p == "undo_refuse") {
    // The cap holds the stat at 100 while the record keeps the nominal gain: from 97 the marriage
    // rises by 3, and the grant still says 6.
    gs.relationship = std::min(100, gs.relationship + 6);
    gs.stress = std::max(0, gs.stress - 4);
    g.relationship = 6;
    gs.public_log("ad", "SOFTENED", strf("Ad tax paid. Marriage %+d. Monsoon face thaws slightly.", 6),
                  strf("จ่ายภาษีโฆษณา ความสัมพันธ์ %+d หน้ามรสุมละลายนิด", 6));
  } else if (p == "double_recovery") {
    gs.money += 2000;
    gs.relationship = std::min(100, gs.relationship + 8);
    g.money = 2000;
    gs.public_log("ad", "DOUBLE RECOVERY", "+2000฿ ad bonus. Climb faster. Dignity optional.",
                  "+2000฿ จากโฆษณา ไต่เร็วขึ้น ศักดิ์ศรีเป็นทางเลือก");
  } else if (p == "extra_asks") {
    g.fill = svc_.get<GinKhaoManager>().fill_asks_from_ad();
  } else if (p == "gold_peace") {
    svc_.get<GoldManager>().note_gold_hunger(-2);
    gs.relationship = std::min(100, gs.relationship + 3);
    // The saving is drawn for the text and the record alone; no money is added here.
    const int saved = svc_.rng().randi_range(400, 1200);
    g.saved = saved;
    gs.public_log("ad", "AUNTIE DISCOUNT", strf("Gold hunger cools. Imaginary auntie discount ~%d฿.", saved),
                  strf("ความอยากทองลด ส่วนลดป้าในจินตนาการ ~%d฿", saved));
  } else if (p == "comfort_5m") {
    svc_.get<ComfortBuffs>().activate(ComfortBuffs::KIND_NO_MONEY, ComfortBuffs::DUR_5M, "ad");
    g.buff = "no_money_5m";
    gs.public_log("ad", "COMFORT AD", "5 minutes without money asks. Ads: the modern auntie discount.",
                  "5 นาทีไม่ทวงเงิน โฆษณา: ส่วนลดป้ายุคใหม่");
  } else if (p == "store_pack") {
    g.store = true;
    gs.public_log("ad", "STORE AD", "Stub ad for a store pack. Inventory updated by StoreService.",
                  "โฆษณาปลอมสำหรับแพ็กในร้าน StoreService อัปเดตคลัง");
  } else if (p == "reigns_break") {
    DemandDeck& deck = svc_.get<DemandDeck>();
    deck.chaos = std::max(0, deck.chaos - 2);
    if (svc_.rng().chance(0.4)) svc_.get<ComfortBuffs>().add_inventory("nice_5m");
    g.brk = true;
    gs.public_log("ad", "AD BREAK", "Commercial break. Chaos −2. The farm waits.", "พักโฆษณา วุ่น −2 ฟาร์มรอ");
  }
}

bool AdService::note_reigns_card() {
  if (reigns_cards_since_break < INT32_MAX) ++reigns_cards_since_break;
  const int64_t t = svc_.clock().unix_now();
  // A last break of 0 means there was none yet, so the spacing test is skipped. A break held back
  // by the clock is not lost, since the count goes on: a sixth card 60 s after the last break
  // gives none, a seventh at 95 s does.
  if (reigns_cards_since_break < REIGNS_BREAK_EVERY ||
      (last_break_unix > 0 && t - last_break_unix < BREAK_SPACING_SEC)) {
    // The card is counted after the answer's own save: save the count too,
    // or a game closed before the next answer loses it.
    svc_.get<SaveManager>().autosave();
    return false;
  }
  // Both values are set before the ad is shown because show_rewarded() autosaves; set afterwards,
  // the save would still hold the old count and time.
  reigns_cards_since_break = 0;
  last_break_unix = t;
  show_rewarded("reigns_break");
  return true;
}

Json AdService::to_save() const {
  Json d = kept_.base();
  d["reigns_cards_since_break"] = reigns_cards_since_break;
  d["last_break_unix"] = last_break_unix;
  return d;
}

void AdService::from_save(const Json& d) {
  kept_.take(d, {"reigns_cards_since_break", "last_break_unix"});
  reigns_cards_since_break = js::ranged(d, "reigns_cards_since_break", 0, 0, kSaneCount);
  last_break_unix = js::i64(d, "last_break_unix", 0);
}

}  // namespace zt
