/*
 * Keeps a growing list of characters and lets at most one of them act per night. add_random_gik
 * rolls a record, stores it, logs it and then announces it; tick_day picks a stored record and
 * writes its effect straight into GameState's fields. Both draw from the shared Rng in Services,
 * so adding or moving a draw shifts the results of later ones.
 */
#include "autoload/GikManager.hpp"

#include "autoload/BeachBumManager.hpp"
#include "autoload/GameState.hpp"
#include "core/Format.hpp"
#include "core/Numbers.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"
#include "core/Utf8.hpp"

namespace zt {

namespace {
const char* const kKnownKeys[] = {"name", "rich", "danger", "affection", "male"};
}

// Starting from `extra` carries the unknown keys of a loaded record into the next save. The known
// fields are written afterwards, so they win over a key of the same name.
Json to_json(const GikRecord& g) {
  Json j = g.extra.is_object() ? g.extra : Json::object();
  j["name"] = g.name;
  j["rich"] = g.rich;
  j["danger"] = g.danger;
  j["affection"] = g.affection;
  j["male"] = g.male;
  return j;
}

GikRecord gik_record_from_json(const Json& j) {
  GikRecord g;
  g.name = js::s(j, "name");
  g.rich = js::b(j, "rich", false);
  g.danger = js::ranged(j, "danger", 1, -kSaneCount, kSaneCount);
  g.affection = js::ranged(j, "affection", 50, -kSaneCount, kSaneCount);
  g.male = js::b(j, "male", true);
  if (j.is_object()) {
    // With the known keys erased, `extra` holds just the foreign ones, and no stale copy of a
    // field takes part in comparing two records.
    g.extra = j;
    for (const char* key : kKnownKeys) g.extra.erase(key);
  }
  return g;
}

const std::vector<std::string>& GikManager::names_m() {
  static const std::vector<std::string> names{"Nong Boom", "Khun Art", "Hia Beer", "P’Golf", "Nong Bass", "P’Dan"};
  return names;
}

const std::vector<std::string>& GikManager::names_f() {
  static const std::vector<std::string> names{"Ploy", "Mint", "Fern", "Namwan", "Fa", "May"};
  return names;
}

GikRecord& GikManager::add_random_gik(const std::string& forced_name) {
  GameState& gs = svc_.get<GameState>();
  Rng& rng = svc_.rng();
  const bool wife_side = gs.play_as_wife;
  GikRecord g;
  g.name = utf8::trim(forced_name);
  if (g.name.empty()) {
    const auto& pool = wife_side ? names_f() : names_m();
    g.name = pool[static_cast<std::size_t>(rng.below(static_cast<int>(pool.size())))];
  }
  g.rich = rng.chance(0.25);
  g.danger = rng.randi_range(1, 5);
  g.affection = rng.randi_range(20, 80);
  g.male = !wife_side;
  GikRecord& stored = giks_.emplace_back(std::move(g));

  const char* role = wife_side ? "other woman" : "guy (sponsor/gik)";
  const char* rich = stored.rich ? "true" : "false";
  gs.public_log("gik", "GIK ACQUIRED",
                strf("%s enters the chat (%s). Rich=%s Danger=%d", stored.name.c_str(), role, rich, stored.danger),
                strf("%s เข้าแชท (%s) รวย=%s อันตราย=%d", stored.name.c_str(), role, rich, stored.danger));
  gik_added.emit(stored);
  return stored;
}

const GikRecord* GikManager::tick_day() {
  if (giks_.empty()) return nullptr;
  GameState& gs = svc_.get<GameState>();
  Rng& rng = svc_.rng();
  if (rng.randf() > 0.18) return nullptr;
  GikRecord& g = giks_[static_cast<std::size_t>(rng.pick_index(giks_.size()))];
  // The coin is drawn only for a rich gik while the player is a beach bum. If it fails, the same
  // gik goes on to cause drama.
  if (g.rich && gs.beach_bum && rng.chance(0.5)) {
    gs.money += rng.randi_range(3000, 8000);
    gs.public_log("gik", "RICH GIK BAIL OUT", strf("%s wires ‘rice money’. Yacht emoji included.", g.name.c_str()),
                  strf("%s โอนเงินข้าว มีอิโมจิยอชต์", g.name.c_str()));
    // The wallet can start below zero, so a wire does not guarantee a recovery attempt: -5000 plus
    // 3000 leaves -2000, which is under 1500.
    if (gs.money >= 1500) svc_.get<BeachBumManager>().try_recovery("rich_gik");
    gik_drama.emit(g);
    return &g;
  }
  const int hit = rng.randi_range(5, 20);
  gs.relationship -= hit;
  gs.stress += rng.randi_range(5, 15);
  gs.clamp_stats();
  gs.stats_changed.emit();
  // The line reports the rolled loss, not the clamped one: relationship 10 with a hit of 15 ends
  // at 0 and still reads -15.
  gs.public_log("gik", "GIK DRAMA", strf("%s causes chaos. Relationship %+d. Secrets are stupid.", g.name.c_str(), -hit),
                strf("%s ก่อChaos ความสัมพันธ์ %+d ความลับโง่และอันตราย", g.name.c_str(), -hit));
  gik_drama.emit(g);
  return &g;
}

Json GikManager::to_save() const {
  Json arr = Json::array();
  for (const auto& g : giks_) arr.push_back(to_json(g));
  return arr;
}

// The old roster goes first, so an entry that is not an array leaves it empty. Elements that are
// not objects are skipped, and gik_added stays silent.
void GikManager::from_save(const Json& arr) {
  giks_.clear();
  if (!arr.is_array()) return;
  for (const auto& e : arr)
    if (e.is_object()) giks_.push_back(gik_record_from_json(e));
}

}  // namespace zt
