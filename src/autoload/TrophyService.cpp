/*
 * Turns play into one-time trophies by keeping lifetime counters and testing them, together with
 * the deck's present state, against fixed thresholds. The note functions bump a counter, and three
 * of them try their own trophy at once. note_reigns_tick copies the deck's state into the counters
 * first and then runs evaluate, which covers the remaining rules here. Wins go through unlock,
 * which ignores an id already held, so rules can be tried again and again without paying twice.
 * The won ids and the counters are what is saved.
 */
#include "autoload/TrophyService.hpp"

#include <algorithm>
#include <climits>

#include "autoload/ComfortBuffs.hpp"
#include "autoload/DemandDeck.hpp"
#include "autoload/GameState.hpp"
#include "autoload/SaveManager.hpp"
#include "core/Numbers.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace zt {

// The table order is the order of list_for_ui. An id is also stored in the save and used in the
// gallery key "trophy_" + id, so renaming one detaches it from trophies already won. The last
// field, ironic, selects the reward in unlock.
const std::vector<TrophyDef>& TrophyService::defs() {
  static const std::vector<TrophyDef> table = {
      {"still_here_8", "Still Here (Month 2)", "ยังอยู่ (เดือน 2)", "Two months of seasons. Pet marriage: online.",
       false},
      {"still_here_32", "Anniversary Sticker", "สติกเกอร์ครบรอบ", "Eight seasons. She still asks about rice.", false},
      {"still_here_64", "Longest Husband (So Far)", "สามียาวนาน (ตอนนี้)", "Sixteen seasons. The pet lives.", false},
      {"still_here_120", "Legendary Zovrek", "zovrekตำนาน", "Thirty seasons. Gallery material.", false},
      {"sponsor_supported", "Sponsored Husband", "สามีสปอนเซอร์",
       "Her sponsors floated you more than your job. Man… wins?", true},
      {"roster_three", "Expected Economy", "เศรษฐกิจปกติ", "Three sponsors on the roster. Village shrugs.", true},
      {"man_wins_dump", "Man Wins (?)", "ผู้ชายชนะ (?)", "You dumped her. Bags. Stickers. Loneliness trophy.", true},
      {"beach_graduate", "Beach Alumni", "ศิษย์เก่าชายหาด", "Went broke, came back. Dignity optional.", true},
      {"buffalo_true_believer", "Buffalo Believer", "คนเชื่อควาย", "Myth meter maxed. Photos may never arrive.", true},
      {"buffalo_boss_slayer", "Buffalo Boss", "ควายบอส", "Faced the watching buffalo and won. It still stares.",
       false},
      {"shame_collector", "1000 Years Starter Pack", "แพ็กเริ่มต้น 1000 ปี",
       "You called out a real buffalo. Eternal stigma.", true},
      {"business_owner", "Soft-Open Survivor", "รอดซอฟต์โอเพน", "Opened a bar/salon/massage. Plates were involved.",
       false},
      {"pulse_loyal", "4-Hour Loyalist", "ภักดีทุก 4 ชม.", "Claimed ten pulse rewards. She noticed the pattern.",
       false},
      {"ad_taxpayer", "Ad Taxpayer", "ผู้เสียภาษีโฆษณา", "Watched five stub ads. Real AdMob later.", true},
      {"care_machine", "YES Machine", "เครื่อง YES", "Care streak 12. Expectation inflation incoming.", true},
      {"rut_dweller", "Comfortably Stuck", "ติดหล่มสบาย", "EconomyHealth says rut — neither bankrupt nor thriving.",
       true},
      {"thriving_pet", "Thriving Pet Marriage", "แต่งงานเลี้ยงดูรุ่ง", "Cash + love healthy. The farm is green.", false},
  };
  return table;
}

// This list decides which counters are zeroed at construction and which are read back from a save.
// to_save writes the whole map, so a counter used elsewhere but left out of this list would be
// written and then not restored.
const std::vector<std::string>& TrophyService::counter_names() {
  static const std::vector<std::string> names{"max_day",          "max_years_together", "max_sponsors",
                                              "sponsor_cash_seasons", "work_cash_seasons", "beach_entries",
                                              "dumps",            "buffalo_believes",   "shame_hits",
                                              "business_opens",   "pulses_claimed",     "ads_watched",
                                              "longest_care_streak"};
  return names;
}

TrophyService::TrophyService(Services& svc) : svc_(svc) {
  // Zeroing the counters up front means a first save already names each of them.
  for (const auto& name : counter_names()) stats_[name] = 0;
}

bool TrophyService::has(const std::string& id) const {
  return std::find(unlocked_.begin(), unlocked_.end(), id) != unlocked_.end();
}

// The id is recorded before the log entry and the signal, so a listener that tries the same id
// again gets false. The reward is handed out before the autosave at the end.
bool TrophyService::unlock(const std::string& id) {
  if (id.empty() || has(id)) return false;
  // Starts as a plain, non-ironic trophy titled with its id; a matching table row then replaces
  // it. An id outside the table therefore takes the non-ironic reward branch.
  TrophyDef def{id, id, "", "", false};
  for (const auto& d : defs())
    if (d.id == id) def = d;
  unlocked_.push_back(id);
  GameState& gs = svc_.get<GameState>();
  gs.gallery_unlock("trophy_" + id);
  gs.public_log("trophy", def.title, def.body, def.title_th.empty() ? def.title : def.title_th);
  trophy_unlocked.emit(id);
  ComfortBuffs& buffs = svc_.get<ComfortBuffs>();
  if (def.ironic) {
    // An ironic trophy pays its pack only about 35 times in 100, while the other kind pays a
    // different pack each time.
    if (svc_.rng().chance(0.35)) buffs.add_inventory("nice_5m", 1);
  } else {
    buffs.add_inventory("no_money_5m", 1);
  }
  svc_.get<SaveManager>().autosave();
  return true;
}

void TrophyService::note_dump() {
  bump("dumps");
  unlock("man_wins_dump");
}

// The reference from the map creates a missing counter at 0, so its first bump answers 1. Stopping
// at INT_MAX avoids signed overflow, which is undefined.
int TrophyService::bump(const char* counter) {
  int& v = stats_[counter];
  if (v < INT_MAX) ++v;
  return v;
}

// The test is >= rather than ==, so a count already past ten, for instance from a loaded save,
// still wins the trophy on the next claim. Later calls reach unlock and return false there.
void TrophyService::note_pulse() {
  if (bump("pulses_claimed") >= 10) unlock("pulse_loyal");
}

void TrophyService::note_ad() {
  if (bump("ads_watched") >= 5) unlock("ad_taxpayer");
}

Json TrophyRow::to_json() const {
  return Json{{"id", id}, {"title", title}, {"title_th", title_th}, {"body", body}, {"ironic", ironic}, {"have", have}};
}

// Rows come from the table, so a won id that is not in it does not appear here, though unlocked()
// still lists it.
std::vector<TrophyRow> TrophyService::list_for_ui() const {
  std::vector<TrophyRow> rows;
  for (const TrophyDef& d : defs()) rows.push_back({d, has(d.id)});
  return rows;
}

// Without a deck the counters stay as they are and only evaluate runs.
void TrophyService::note_reigns_tick() {
  if (const DemandDeck* deck = svc_.find<DemandDeck>()) {
    // Lifetime maxima never fall here: with max_day at 40, a new run on day 3 leaves 40 in place.
    auto raise = [this](const char* key, int value) { stats_[key] = std::max(stats_[key], value); };
    raise("max_day", deck->day);
    // Integer division counts completed years only, and the outer max keeps a negative day from
    // giving a negative count.
    raise("max_years_together", std::max(0, deck->day / DemandDeck::SEASONS_PER_YEAR));
    raise("max_sponsors", deck->sponsor_count());
    raise("longest_care_streak", deck->care_streak);
    // This one adds up: each tick with the meter at 95 or more counts, so three such ticks reach
    // the threshold in evaluate. The lines below use raise with 1, which marks that something
    // happened however long it lasts.
    if (deck->buffalo >= 95) bump("buffalo_believes");
    if (deck->shame_eternal) raise("shame_hits", 1);
    if (deck->business.has_value()) raise("business_opens", 1);
    if (deck->beach_bum) raise("beach_entries", 1);
  }
  evaluate();
}

// The rules are independent ifs, so one call can win several: day 32 tries both the 8 and the 32
// trophy. A missing deck counts as day 0, and the rules based on stored counters still work.
void TrophyService::evaluate() {
  const DemandDeck* deck = svc_.find<DemandDeck>();
  const int day = deck ? deck->day : 0;
  if (day >= 8) unlock("still_here_8");
  if (day >= 32) unlock("still_here_32");
  if (day >= 64) unlock("still_here_64");
  if (day >= 120) unlock("still_here_120");
  if (deck && deck->sponsor_count() >= 3) unlock("roster_three");
  // Both halves must hold, and the comparison is strict: 8 sponsor seasons against 7 work seasons
  // win, 8 against 8 do not.
  if (stats_["sponsor_cash_seasons"] >= 8 && stats_["sponsor_cash_seasons"] > stats_["work_cash_seasons"])
    unlock("sponsor_supported");
  if (stats_["beach_entries"] >= 1) unlock("beach_graduate");
  if (stats_["buffalo_believes"] >= 3) unlock("buffalo_true_believer");
  if ((deck && deck->shame_eternal) || stats_["shame_hits"] >= 1) unlock("shame_collector");
  if (stats_["business_opens"] >= 1) unlock("business_owner");
  if (deck && deck->care_streak >= 12) unlock("care_machine");
  // "rut_dweller" and "thriving_pet" follow the economy rating once it lands.
}

// Starts from the kept unknown keys and then writes the two entries owned here.
Json TrophyService::to_save() const {
  Json d = kept_.base();
  d["unlocked"] = unlocked_;
  Json stats = Json::object();
  for (const auto& [name, value] : stats_) stats[name] = value;
  d["stats"] = std::move(stats);
  return d;
}

// The won ids are replaced as a whole, but a counter missing from the entry keeps its current
// value because that value is also the fallback.
void TrophyService::from_save(const Json& d) {
  kept_.take(d, {"unlocked", "stats"});
  unlocked_ = js::strings(d, "unlocked");
  if (const Json* s = js::field(d, "stats"); s && s->is_object())
    for (const auto& name : counter_names())
      if (js::field(*s, name.c_str()))
        stats_[name] = js::ranged(*s, name.c_str(), stats_[name], -kSaneMoney, kSaneMoney);
}

}  // namespace zt
