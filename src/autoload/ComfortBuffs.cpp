/*
 * Turns owned packs into timed buffs and answers which buffs run now. Each kind has a single end
 * time in expires_, compared with the clock whenever someone asks, so ended buffs vanish on the
 * next query and no timer is needed. A pack is spent from inventory_ first and then goes through
 * activate, which moves the end time, logs, emits buffs_changed and autosaves. Loading replaces
 * the end times but lays the saved counts over the slots made by the constructor.
 */
#include "autoload/ComfortBuffs.hpp"

#include <algorithm>
#include <climits>

#include "autoload/GameState.hpp"
#include "autoload/SaveManager.hpp"
#include "core/Clock.hpp"
#include "core/Format.hpp"
#include "core/Services.hpp"

namespace zt {

Json BuffActivation::to_json() const { return Json{{"kind", kind}, {"until", until}, {"left", left}}; }

// Keys without a value are left out: a failed use reads {"ok": false, "reason": "empty"}, a good
// one has ok and result only.
Json PackUseResult::to_json() const {
  Json j{{"ok", ok}};
  if (!reason.empty()) j["reason"] = reason;
  if (result) j["result"] = result->to_json();
  return j;
}

const std::vector<ComfortBuffs::PackDef>& ComfortBuffs::packs() {
  static const std::vector<PackDef> table{
      {"nice_5m", {KIND_NICE}, DUR_5M},
      {"nice_30m", {KIND_NICE}, DUR_30M},
      {"no_money_5m", {KIND_NO_MONEY}, DUR_5M},
      {"no_money_30m", {KIND_NO_MONEY}, DUR_30M},
      {"no_money_1d", {KIND_NO_MONEY}, DUR_1D},
      {"mega_peace", {KIND_NICE, KIND_CALM, KIND_NO_MONEY}, DUR_1D},
      {"speed_5m", {KIND_SPEED}, DUR_5M},
      {"speed_15m", {KIND_SPEED}, DUR_15M},
      {"speed_30m", {KIND_SPEED}, DUR_30M},
      {"calm_5m", {KIND_CALM}, DUR_5M},
      {"calm_30m", {KIND_CALM}, DUR_30M},
      {"calm_1d", {KIND_CALM}, DUR_1D},
  };
  return table;
}

const std::vector<std::string>& ComfortBuffs::pack_ids() {
  // Built once from packs(), so a pack added to that table also gets its id here and its inventory
  // slot in the constructor.
  static const std::vector<std::string> ids = [] {
    std::vector<std::string> out;
    for (const PackDef& p : packs()) out.push_back(p.id);
    return out;
  }();
  return ids;
}

namespace {

struct KindRow {
  const char* kind;
  const char* en;
  const char* th;
  const char* word;  // in the status line
};
// In the order of the status line.
const KindRow kKinds[] = {
    {ComfortBuffs::KIND_SPEED, "Speed Up", "เร่งเร็ว", "SPEED"},
    {ComfortBuffs::KIND_CALM, "Calm Down", "ใจเย็น", "CALM"},
    {ComfortBuffs::KIND_NO_MONEY, "No money asks", "ไม่ทวงเงิน", "No-money"},
    {ComfortBuffs::KIND_NICE, "Not mean", "ไม่โหด", "Nice"},
};

// The packs use_best tries for a kind, first to last.
const std::vector<std::string>* best_order(const std::string& kind) {
  // A kind's own packs stand shortest first, and mega_peace, which starts three buffs at once,
  // comes last where it is listed, so use_best spends it only when nothing before it is owned.
  static const std::map<std::string, std::vector<std::string>> orders{
      {ComfortBuffs::KIND_SPEED, {"speed_5m", "speed_15m", "speed_30m"}},
      {ComfortBuffs::KIND_CALM, {"calm_5m", "calm_30m", "calm_1d", "nice_5m", "mega_peace"}},
      {ComfortBuffs::KIND_NICE, {"nice_5m", "nice_30m", "mega_peace"}},
      {ComfortBuffs::KIND_NO_MONEY, {"no_money_5m", "no_money_30m", "no_money_1d", "mega_peace"}},
  };
  auto it = orders.find(kind);
  return it == orders.end() ? nullptr : &it->second;
}

// Rounded up, for a >= 0 (an end read from a damaged save may lie near the
// largest whole number, so no a + b - 1 here).
int64_t ceil_div(int64_t a, int64_t b) { return a / b + (a % b != 0); }

}  // namespace

TextPair ComfortBuffs::kind_label(const std::string& kind) {
  for (const KindRow& k : kKinds)
    if (kind == k.kind) return {k.en, k.th};
  return {kind, kind};
}

// The unit is chosen before rounding up, so a value just under a limit stays in the smaller unit:
// 3599 gives "60m", 3601 gives "2h" and 86399 gives "24h".
std::string ComfortBuffs::short_time(int64_t s) {
  if (s >= 86400) return std::to_string(ceil_div(s, 86400)) + "d";
  if (s >= 3600) return std::to_string(ceil_div(s, 3600)) + "h";
  if (s >= 60) return std::to_string(ceil_div(s, 60)) + "m";
  return std::to_string(s) + "s";
}

ComfortBuffs::ComfortBuffs(Services& svc) : svc_(svc) {
  // Every known pack starts with a slot at 0, which fixes the order of inventory() and lets packs
  // never owned appear in it and in the save.
  for (const auto& id : pack_ids()) inventory_.emplace_back(id, 0);
}

int64_t ComfortBuffs::now() const { return svc_.clock().unix_now(); }

void ComfortBuffs::prune() {
  const int64_t t = now();
  for (auto it = expires_.begin(); it != expires_.end();) {
    // An end equal to the present second counts as over. erase returns the next element, so the
    // iterator moves forward by itself only when nothing was removed.
    if (it->second <= t)
      it = expires_.erase(it);
    else
      ++it;
  }
}

bool ComfortBuffs::is_active(const std::string& kind) {
  prune();
  auto it = expires_.find(kind);
  // The clock is read again after prune, and a second may have passed in between, so finding the
  // entry is not enough.
  return it != expires_.end() && it->second > now();
}

int64_t ComfortBuffs::seconds_left(const std::string& kind) {
  prune();
  auto it = expires_.find(kind);
  // The floor of 0 covers an end reached between prune and this second reading of the clock.
  return it == expires_.end() ? 0 : std::max<int64_t>(0, it->second - now());
}

bool ComfortBuffs::soft_asks() { return is_active(KIND_NICE) || is_active(KIND_NO_MONEY) || is_active(KIND_CALM); }

bool ComfortBuffs::blocks_money_asks() { return is_active(KIND_NO_MONEY); }

double ComfortBuffs::pace_mult() { return is_active(KIND_SPEED) ? SPEED_PACE : 1.0; }

// The two reliefs do not add up: with calm and nice both running the answer is 4, not 6.
int ComfortBuffs::chaos_overnight_relief() {
  if (is_active(KIND_CALM)) return 4;
  if (is_active(KIND_NICE)) return 2;
  return 0;
}

BuffActivation ComfortBuffs::activate(const std::string& kind, int64_t duration, const std::string& source) {
  // Ended entries must go first: the code below takes any entry it finds as still running and
  // would otherwise extend from a moment already past.
  prune();
  const int64_t t = now();
  const int64_t span = std::max(duration, MIN_SPAN);
  auto it = expires_.find(kind);
  // A running buff is extended from its end, not from now. At time 1000 with an end of 1200, 300
  // more seconds give 1500; with no entry they give 1300.
  const int64_t from = it == expires_.end() ? t : it->second;
  // The test is made by subtraction because from + span could overflow when a loaded end lies near
  // INT64_MAX; such an end stops at the maximum.
  const int64_t until = from > INT64_MAX - span ? INT64_MAX : from + span;
  expires_[kind] = until;

  const TextPair label = kind_label(kind);
  // This is the whole time left, earlier time included, so a 5-minute pack on a buff with 10
  // minutes to go logs "15m".
  const std::string left = short_time(until - t);
  svc_.get<GameState>().public_log("buff", "POWER-UP", strf("%s active ~%s (from %s).", label.en.c_str(), left.c_str(), source.c_str()),
                                   strf("%s ใช้งาน ~%s (จาก %s)", label.th.c_str(), left.c_str(), source.c_str()));
  buffs_changed.emit();
  svc_.get<SaveManager>().autosave();
  return {kind, until, seconds_left(kind)};
}

// The pointer leads into inventory_ and is good only until a pack is added there, since growth may
// move the elements. Null means the id has no slot.
int* ComfortBuffs::count_of(const std::string& pack_id) {
  for (auto& [id, count] : inventory_)
    if (id == pack_id) return &count;
  return nullptr;
}

void ComfortBuffs::add_inventory(const std::string& pack_id, int n) {
  int* count = count_of(pack_id);
  if (!count) count = &inventory_.emplace_back(pack_id, 0).second;
  // Summed in 64 bits so that a full count plus n cannot overflow before the clamp. A negative n
  // takes packs away, down to 0.
  const int64_t sum = static_cast<int64_t>(*count) + n;
  *count = static_cast<int>(std::clamp<int64_t>(sum, 0, INT_MAX));
  buffs_changed.emit();
  svc_.get<SaveManager>().autosave();
}

PackUseResult ComfortBuffs::use_inventory(const std::string& pack_id) {
  int* count = count_of(pack_id);
  // Ownership is checked before the table, so an unknown id that nobody holds answers "empty".
  // "unknown" needs a positive count for an id outside packs(), which add_inventory or a save can
  // bring in; that count is not spent.
  if (!count || *count <= 0) return {false, "empty", std::nullopt};
  auto def = std::find_if(packs().begin(), packs().end(), [&](const PackDef& p) { return p.id == pack_id; });
  if (def == packs().end()) return {false, "unknown", std::nullopt};
  // Spent before the buffs start, because activate autosaves: a save made there must not hold the
  // new buff together with the unspent pack.
  --*count;
  BuffActivation last;
  // Each kind logs, signals and saves on its own, and the last one is reported: mega_peace starts
  // nice, calm and no_money, so its result describes no_money.
  for (const std::string& kind : def->kinds) last = activate(kind, def->span, pack_id);
  return {true, "", last};
}

PackUseResult ComfortBuffs::use_best(const std::string& kind) {
  const std::vector<std::string>* order = best_order(kind);
  if (!order) return {false, "kind", std::nullopt};
  for (const std::string& id : *order)
    if (inventory_count(id) > 0) return use_inventory(id);
  return {false, "empty", std::nullopt};
}

int ComfortBuffs::inventory_count_for(const std::string& kind) const {
  const char* const* ids = nullptr;
  static const char* const speed[] = {"speed_5m", "speed_15m", "speed_30m"};
  static const char* const calm[] = {"calm_5m", "calm_30m", "calm_1d"};
  if (kind == KIND_SPEED) ids = speed;
  if (kind == KIND_CALM) ids = calm;
  if (!ids) return 0;
  // Three counts of up to INT_MAX each fit in 64 bits but not in an int, so the limit is applied
  // after the sum.
  int64_t sum = 0;
  for (int i = 0; i < 3; ++i) sum += inventory_count(ids[i]);
  return static_cast<int>(std::min<int64_t>(sum, INT_MAX));
}

int ComfortBuffs::inventory_count(const std::string& pack_id) const {
  for (const auto& [id, count] : inventory_)
    if (id == pack_id) return count;
  return 0;
}

TextPair ComfortBuffs::status_line() {
  prune();
  std::string line;
  for (const KindRow& k : kKinds) {
    auto it = expires_.find(k.kind);
    if (it == expires_.end()) continue;
    if (!line.empty()) line += " · ";
    line += std::string(k.word) + " " + short_time(it->second - now());
  }
  return {line, line};
}

// The ends are saved as absolute Unix times, so a buff goes on running down while the game is
// closed. The two own entries are written over the kept base.
Json ComfortBuffs::to_save() const {
  Json d = kept_.base();
  Json expires = Json::object();
  for (const auto& [kind, end] : expires_) expires[kind] = end;
  Json inventory = Json::object();
  for (const auto& [id, count] : inventory_) inventory[id] = count;
  d["expires"] = std::move(expires);
  d["inventory"] = std::move(inventory);
  return d;
}

void ComfortBuffs::from_save(const Json& d) {
  kept_.take(d, {"expires", "inventory"});
  expires_.clear();
  const Json expires = js::obj(d, "expires");
  for (auto it = expires.begin(); it != expires.end(); ++it)
    if (auto end = js::as_int64(*it)) expires_[it.key()] = *end;
  // Without a usable inventory record the present counts stay as they are, unlike the ends, which
  // were cleared above. A pack the record does not name also keeps its count.
  if (const Json* inv = js::field(d, "inventory"); inv && inv->is_object()) {
    for (auto it = inv->begin(); it != inv->end(); ++it) {
      auto count = js::as_int64(*it);
      if (!count) continue;
      // Clamped in 64 bits before narrowing: -3 becomes 0, and a count too large for an int
      // becomes INT_MAX.
      const int n = static_cast<int>(std::clamp<int64_t>(*count, 0, INT_MAX));
      if (int* held = count_of(it.key()))
        *held = n;
      else
        inventory_.emplace_back(it.key(), n);
    }
  }
  prune();
}

}  // namespace zt
