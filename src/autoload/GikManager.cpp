#include "autoload/GikManager.hpp"

#include "autoload/GameState.hpp"
#include "core/Format.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"
#include "core/Utf8.hpp"

namespace zt {

namespace {
const char* const kKnownKeys[] = {"name", "rich", "danger", "affection", "male"};
}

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
  g.danger = js::i(j, "danger", 1);
  g.affection = js::i(j, "affection", 50);
  g.male = js::b(j, "male", true);
  if (j.is_object()) {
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

Json GikManager::to_save() const {
  Json arr = Json::array();
  for (const auto& g : giks_) arr.push_back(to_json(g));
  return arr;
}

void GikManager::from_save(const Json& arr) {
  giks_.clear();
  if (!arr.is_array()) return;
  for (const auto& e : arr)
    if (e.is_object()) giks_.push_back(gik_record_from_json(e));
}

}  // namespace zt
