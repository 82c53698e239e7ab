#pragma once
// Comfort power-ups: four buff kinds, each active until a real-time end
// (whole Unix seconds of the clock), and an inventory of packs that start
// buffs for a fixed time. They belong to the player, not to a run: no run
// start touches them. Save entry "comfort".
//
// The deck asks soft_asks and blocks_money_asks while drawing and
// chaos_overnight_relief overnight; timed waits on screen scale by
// pace_mult.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "autoload/KeptKeys.hpp"
#include "core/Json.hpp"
#include "core/Signal.hpp"

namespace zt {

class Services;

// What starting a buff answers: the kind, its new end and the seconds left.
struct BuffActivation {
  std::string kind;
  int64_t until = 0;
  int64_t left = 0;
  bool operator==(const BuffActivation&) const = default;
  Json to_json() const;
};

// What using a pack answers: ok with the last buff started, or a reason:
// "empty" (none owned), "unknown" (an id no pack table knows) or "kind"
// (a kind use_best does not serve).
struct PackUseResult {
  bool ok = false;
  std::string reason;
  std::optional<BuffActivation> result;
  Json to_json() const;
};

// An English and a Thai text.
struct TextPair {
  std::string en;
  std::string th;
  bool operator==(const TextPair&) const = default;
};

class ComfortBuffs {
public:
  static constexpr const char* KIND_NICE = "nice";
  static constexpr const char* KIND_NO_MONEY = "no_money";
  static constexpr const char* KIND_SPEED = "speed";
  static constexpr const char* KIND_CALM = "calm";

  static constexpr int64_t DUR_5M = 300;
  static constexpr int64_t DUR_15M = 900;
  static constexpr int64_t DUR_30M = 1800;
  static constexpr int64_t DUR_1D = 86400;
  // No buff runs shorter than this.
  static constexpr int64_t MIN_SPAN = 60;
  static constexpr double SPEED_PACE = 0.28;

  // One pack: the buffs it starts, in order, each for `span` seconds.
  struct PackDef {
    std::string id;
    std::vector<std::string> kinds;
    int64_t span = 0;
  };
  // The twelve packs, in inventory order.
  static const std::vector<PackDef>& packs();
  static const std::vector<std::string>& pack_ids();
  // The English and Thai label of a kind ("Not mean" / "ไม่โหด"); a kind
  // outside the four is its own label.
  static TextPair kind_label(const std::string& kind);
  // 86400 s and more in days, 3600 s in hours, 60 s in minutes, each
  // rounded up ("2d", "1h", "5m"); below a minute the seconds ("59s").
  static std::string short_time(int64_t seconds);

  explicit ComfortBuffs(Services& svc);

  // The present moment, whole Unix seconds of the clock.
  int64_t now() const;

  // True while nice, no_money or calm is active.
  bool soft_asks();
  // True while no_money is active.
  bool blocks_money_asks();
  // 0.28 while speed is active, else 1.0.
  double pace_mult();
  // 4 while calm is active, else 2 while nice is, else 0.
  int chaos_overnight_relief();

  // Whether the kind's end lies after now (ended buffs are dropped first).
  bool is_active(const std::string& kind);
  // Whole seconds until the kind's end; 0 when it is not running.
  int64_t seconds_left(const std::string& kind);

  // Starts the kind for `duration` seconds (at least a minute), or extends a
  // running one by that much; logs it, announces buffs_changed and saves.
  BuffActivation activate(const std::string& kind, int64_t duration, const std::string& source = "grant");

  // Adds n packs of any id (held ids keep their place; new ones go last),
  // announces buffs_changed and saves.
  void add_inventory(const std::string& pack_id, int n = 1);
  // Spends one pack and starts its buffs.
  PackUseResult use_inventory(const std::string& pack_id);
  // Spends the first owned pack of the kind's order of preference.
  PackUseResult use_best(const std::string& kind);
  // The owned packs counted on the SPEED and CALM buttons: the three speed
  // or the three calm packs; 0 for the other kinds.
  int inventory_count_for(const std::string& kind) const;
  int inventory_count(const std::string& pack_id) const;
  const std::vector<std::pair<std::string, int>>& inventory() const { return inventory_; }
  const std::map<std::string, int64_t>& expires() const { return expires_; }

  // The running buffs with their time left, speed, calm, no_money, nice:
  // "SPEED 2m · Nice 4h" in both texts; empty with nothing running.
  TextPair status_line();

  // {"expires": kind -> end, "inventory": pack -> count}.
  Json to_save() const;
  // Takes "expires" when it is a record (else none), sets the counts that
  // "inventory" names and adds the packs not held yet, then drops every
  // ended buff. Emits nothing and does not save.
  void from_save(const Json& d);

  Signal<> buffs_changed;

private:
  void prune();
  int* count_of(const std::string& pack_id);

  Services& svc_;
  std::map<std::string, int64_t> expires_;
  std::vector<std::pair<std::string, int>> inventory_;
  KeptKeys kept_;
};

}  // namespace zt
