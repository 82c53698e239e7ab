#include "autoload/ComfortBuffs.hpp"

#include <algorithm>

#include "autoload/SaveManager.hpp"
#include "core/Clock.hpp"
#include "core/Services.hpp"

namespace zt {

const std::vector<std::string>& ComfortBuffs::pack_ids() {
  static const std::vector<std::string> ids{"nice_5m",   "nice_30m", "no_money_5m", "no_money_30m",
                                            "no_money_1d", "mega_peace", "speed_5m",  "speed_15m",
                                            "speed_30m", "calm_5m",  "calm_30m",    "calm_1d"};
  return ids;
}

ComfortBuffs::ComfortBuffs(Services& svc) : svc_(svc) {
  for (const auto& id : pack_ids()) inventory_.emplace_back(id, 0);
}

int64_t ComfortBuffs::now() const { return svc_.clock().unix_now(); }

void ComfortBuffs::prune() {
  const int64_t t = now();
  for (auto it = expires_.begin(); it != expires_.end();) {
    if (it->second <= t)
      it = expires_.erase(it);
    else
      ++it;
  }
}

bool ComfortBuffs::is_active(const std::string& kind) {
  prune();
  auto it = expires_.find(kind);
  return it != expires_.end() && it->second > now();
}

bool ComfortBuffs::soft_asks() { return is_active(KIND_NICE) || is_active(KIND_NO_MONEY) || is_active(KIND_CALM); }

bool ComfortBuffs::blocks_money_asks() { return is_active(KIND_NO_MONEY); }

int ComfortBuffs::chaos_overnight_relief() {
  if (is_active(KIND_CALM)) return 4;
  if (is_active(KIND_NICE)) return 2;
  return 0;
}

void ComfortBuffs::add_inventory(const std::string& pack_id, int n) {
  auto it = std::find_if(inventory_.begin(), inventory_.end(), [&](const auto& e) { return e.first == pack_id; });
  if (it == inventory_.end()) it = inventory_.insert(inventory_.end(), {pack_id, 0});
  it->second = std::max(0, it->second + n);
  buffs_changed.emit();
  svc_.get<SaveManager>().autosave();
}

int ComfortBuffs::inventory_count(const std::string& pack_id) const {
  for (const auto& [id, count] : inventory_)
    if (id == pack_id) return count;
  return 0;
}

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
  if (const Json* inv = js::field(d, "inventory"); inv && inv->is_object()) {
    for (auto it = inv->begin(); it != inv->end(); ++it) {
      auto count = js::as_int64(*it);
      if (!count) continue;
      const int n = static_cast<int>(std::clamp<int64_t>(*count, 0, INT32_MAX));
      auto held = std::find_if(inventory_.begin(), inventory_.end(), [&](const auto& e) { return e.first == it.key(); });
      if (held == inventory_.end())
        inventory_.emplace_back(it.key(), n);
      else
        held->second = n;
    }
  }
  prune();
}

}  // namespace zt
