#pragma once
// The run record every mode shares: the wallet and the weekly books, seven
// 0..100 stats, the beach-bum state, the start profile, the run's flags, the
// run log (newest first), the gallery souvenirs and the mode fields.
//
// Two ways to change stats are in use:
//  - `apply_effects`, which passes money and relationship through the
//    up-to-you curse, clamps, logs (when given a reason), announces
//    `stats_changed` and runs the money hook of the weekly economy;
//  - writing the fields directly, then `clamp_stats()` and
//    `stats_changed.emit()` (the deck's mirror writes and stays silent).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "autoload/NewestFirst.hpp"
#include "core/Json.hpp"
#include "core/Signal.hpp"
#include "data/Backgrounds.hpp"

namespace zt {

class Services;

// A set of stat changes. Every key is optional; `extra` says the record it
// came from also carried keys outside this table (those are ignored, but the
// set then still counts as not empty).
struct EffectSet {
  std::optional<int> money;
  std::optional<int> relationship;
  std::optional<int> stress;
  std::optional<int> drunk;
  std::optional<int> energy;
  std::optional<int> dignity;
  std::optional<int> reputation;
  std::optional<int> buffalo_health;
  std::optional<int> income_delta;
  std::optional<int> expenses_delta;
  std::optional<int> secrets;
  bool extra = false;

  // No key at all (known or not).
  bool empty() const;
  // Picks the known keys of a richer record (a life card hands over its
  // whole row); numbers are cut toward zero, values that are not numbers
  // are left out. Any other key only sets `extra`.
  static EffectSet from_json(const Json& j);
  bool operator==(const EffectSet&) const = default;
};

// Per-stat values by key; used for the deltas that `apply_effects` reports,
// for a snapshot of the stats, and for the differences since one. A key is
// present only when it was recorded.
struct StatDeltas {
  std::optional<int> money;
  std::optional<int> relationship;
  std::optional<int> stress;
  std::optional<int> drunk;
  std::optional<int> energy;
  std::optional<int> dignity;
  std::optional<int> reputation;
  std::optional<int> buffalo_health;
  std::optional<int> income;
  std::optional<int> expenses;
  std::optional<int> secrets;

  bool empty() const;
  Json to_json() const;
  // Known keys only; numbers cut toward zero; anything else left out.
  static StatDeltas from_json(const Json& j);
  bool operator==(const StatDeltas&) const = default;
};
using StatSnapshot = StatDeltas;

// The English and the Thai summary line of a set of deltas.
struct DeltaLines {
  std::string en;
  std::string th;
  bool operator==(const DeltaLines&) const = default;
};

struct EffectReport {
  StatDeltas deltas;  // as requested after the curse and the dignity rule, before clamping
  std::string summary_en;
  std::string summary_th;
  bool operator==(const EffectReport&) const = default;
};

struct LogEntry {
  int day = 1;
  std::string kind;
  std::string title;
  std::string body;
  std::string body_th;
  bool operator==(const LogEntry&) const = default;
};
Json to_json(const LogEntry& e);
LogEntry log_entry_from_json(const Json& j);

class GameState {
public:
  static constexpr int MAX_LOG = 80;
  // More souvenirs than the gallery will ever hold; a save's list stops here.
  static constexpr std::size_t MAX_SOUVENIRS = 1000;

  explicit GameState(Services& svc) : svc_(svc) {}

  // ---- the run ----------------------------------------------------------
  int day = 1;
  int money = 0;     // baht, not clamped, may go below 0
  int income = 0;    // baht a week
  int expenses = 0;  // baht a week
  int relationship = 50;
  int stress = 10;
  int drunk = 0;
  int energy = 70;
  int dignity = 60;  // below 35 relationship losses grow
  int reputation = 55;
  int buffalo_health = 80;
  bool beach_bum = false;
  int times_recovered = 0;
  int secrets_unlocked = 0;
  bool butterfly_active = false;
  LifeBackground background;
  // Read through has_flag, written through set_flag.
  std::map<std::string, bool> flags;
  // Newest first, at most MAX_LOG; written through public_log.
  NewestFirst<LogEntry> log_entries{MAX_LOG};
  // Souvenir ids, each once, in the order of unlocking; outlive runs.
  std::vector<std::string> gallery_unlocks;
  bool play_as_wife = false;
  bool real_husband = false;
  std::string current_mode = "main_story";
  std::string challenge_id;
  int endless_days_survived = 0;
  int arcade_score = 0;
  bool sandbox = false;

  // ---- signals ------------------------------------------------------------
  Signal<> stats_changed;
  Signal<const LogEntry&> log_added;
  Signal<int> day_advanced;  // the new day; announced by the day tick

  // ---- stats --------------------------------------------------------------
  EffectReport apply_effects(const EffectSet& effects, const std::string& reason = {});
  EffectReport apply_effects(const Json& effects, const std::string& reason = {});
  static DeltaLines format_deltas(const StatDeltas& deltas);
  // money, relationship, stress, drunk, energy, dignity, reputation,
  // buffalo_health, income and expenses as they stand.
  StatSnapshot snapshot_stats() const;
  // Now minus the snapshot for every key that changed; a key missing from
  // the snapshot counts as unchanged.
  StatDeltas deltas_since(const StatSnapshot& before) const;
  // Always writes a "stats" log line ("Money" when the reason is empty).
  EffectReport adjust_money(int amount, const std::string& reason = {});
  EffectReport adjust_relationship(int amount);
  EffectReport adjust_drunk(int amount);
  // relationship, drunk, stress, energy, dignity, reputation and
  // buffalo_health to 0..100; money and the books untouched; silent.
  void clamp_stats();

  // ---- log, souvenirs, flags ----------------------------------------------
  // Does not save; callers save.
  void public_log(const std::string& kind, const std::string& title, const std::string& body,
                  const std::string& body_th = {});
  void gallery_unlock(const std::string& id);
  void set_flag(const std::string& key, bool value = true);
  bool has_flag(const std::string& key) const;

  // ---- runs and the save entry "game" -------------------------------------
  // Called only by the run start.
  void reset_new_game(const std::string& mode_id = "main_story", bool as_wife = false,
                      bool is_real_husband = false);
  Json to_dict() const;
  // Every missing or mistyped key takes its default (which for money and
  // the books is 0, not the run-start fallbacks).
  void from_dict(const Json& d);

private:
  Services& svc_;
};

}  // namespace zt
