#pragma once
// Comfort power-ups: four buff kinds, each active until a real-time end
// (whole Unix seconds of the clock), and an inventory of packs. For now the
// three questions the deck asks, granting packs, and the save entry
// "comfort"; using packs and starting buffs come with the meta layer.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "autoload/KeptKeys.hpp"
#include "core/Json.hpp"
#include "core/Signal.hpp"

namespace zt {

class Services;

class ComfortBuffs {
public:
  static constexpr const char* KIND_NICE = "nice";
  static constexpr const char* KIND_NO_MONEY = "no_money";
  static constexpr const char* KIND_SPEED = "speed";
  static constexpr const char* KIND_CALM = "calm";

  // The twelve packs, in inventory order.
  static const std::vector<std::string>& pack_ids();

  explicit ComfortBuffs(Services& svc);

  // True while nice, no_money or calm is active.
  bool soft_asks();
  // True while no_money is active.
  bool blocks_money_asks();
  // 4 while calm is active, else 2 while nice is, else 0.
  int chaos_overnight_relief();

  // Whether the kind's end lies after now (ended buffs are dropped first).
  bool is_active(const std::string& kind);

  // Adds n packs of any id (held ids keep their place; new ones go last),
  // announces buffs_changed and saves.
  void add_inventory(const std::string& pack_id, int n = 1);
  int inventory_count(const std::string& pack_id) const;
  const std::vector<std::pair<std::string, int>>& inventory() const { return inventory_; }
  const std::map<std::string, int64_t>& expires() const { return expires_; }

  // {"expires": kind -> end, "inventory": pack -> count}.
  Json to_save() const;
  // Takes "expires" when it is a record (else none), sets the counts that
  // "inventory" names and adds the packs not held yet, then drops every
  // ended buff. Emits nothing and does not save.
  void from_save(const Json& d);

  Signal<> buffs_changed;

private:
  int64_t now() const;
  void prune();

  Services& svc_;
  std::map<std::string, int64_t> expires_;
  std::vector<std::pair<std::string, int>> inventory_;
  KeptKeys kept_;
};

}  // namespace zt
