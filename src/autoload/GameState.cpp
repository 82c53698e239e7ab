/*
 * Holds the stats, log, flags and souvenirs of a run and the rules for changing them. Effects
 * given as JSON are parsed into an EffectSet, applied one stat at a time, clamped, and reported as
 * deltas with a summary in two languages; only then are listeners and the economy told. One table
 * of delta rows drives the summaries, the delta JSON and the comparison of snapshots. A run begins
 * either from a rolled background or from a saved dictionary, and both paths end by clamping the
 * stats and emitting stats_changed.
 */
#include "autoload/GameState.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cstdint>
#include <string_view>

#include "autoload/EconomyManager.hpp"
#include "autoload/LocaleManager.hpp"
#include "autoload/ModeManager.hpp"
#include "autoload/UpToYouManager.hpp"
#include "core/Format.hpp"
#include "core/Numbers.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace zt {

namespace {

// Money and the books are not clamped, so keep their sums inside int.
int add_sat(int a, int b) {
  // Adding in 64 bits cannot overflow, so INT_MAX + 5 comes out as INT_MAX instead of undefined
  // behaviour.
  const int64_t s = static_cast<int64_t>(a) + b;
  return static_cast<int>(std::clamp<int64_t>(s, INT_MIN, INT_MAX));
}

// The stat keys in the order the summary lines list them.
struct DeltaRow {
  // The member pointer lets one loop reach every field. A null en marks the row printed as a bare
  // amount with the currency sign.
  const char* key;
  std::optional<int> StatDeltas::*field;
  const char* en;
  const char* th;
};
// A StatDeltas field without a row here would be missed by empty(), the JSON conversions,
// format_deltas and deltas_since.
const DeltaRow kDeltaRows[] = {
    {"money", &StatDeltas::money, nullptr, nullptr},
    {"relationship", &StatDeltas::relationship, "Marriage", "แต่งงาน"},
    {"stress", &StatDeltas::stress, "Stress", "เครียด"},
    {"energy", &StatDeltas::energy, "Energy", "แรง"},
    {"dignity", &StatDeltas::dignity, "Dignity", "ศักดิ์ศรี"},
    {"reputation", &StatDeltas::reputation, "Rep", "ชื่อเสียง"},
    {"drunk", &StatDeltas::drunk, "Drunk", "เมา"},
    {"buffalo_health", &StatDeltas::buffalo_health, "Buffalo", "ควาย"},
    {"income", &StatDeltas::income, "Income/wk", "รายได้/สัปดาห์"},
    {"expenses", &StatDeltas::expenses, "Bills/wk", "บิล/สัปดาห์"},
    {"secrets", &StatDeltas::secrets, "Secrets", "ความลับ"},
};

}  // namespace

// ---- records ---------------------------------------------------------------

bool EffectSet::empty() const {
  // Tests presence, not value: a set holding money 0 is not empty, and neither is one with only
  // unknown keys, because extra is set.
  return !extra && !money && !relationship && !stress && !drunk && !energy && !dignity && !reputation &&
         !buffalo_health && !income_delta && !expenses_delta && !secrets;
}

EffectSet EffectSet::from_json(const Json& j) {
  EffectSet e;
  // Anything but an object reads as an empty set, which apply_effects then ignores.
  if (!j.is_object()) return e;
  e.money = js::opt_i(j, "money");
  e.relationship = js::opt_i(j, "relationship");
  e.stress = js::opt_i(j, "stress");
  e.drunk = js::opt_i(j, "drunk");
  e.energy = js::opt_i(j, "energy");
  e.dignity = js::opt_i(j, "dignity");
  e.reputation = js::opt_i(j, "reputation");
  e.buffalo_health = js::opt_i(j, "buffalo_health");
  e.income_delta = js::opt_i(j, "income_delta");
  e.expenses_delta = js::opt_i(j, "expenses_delta");
  e.secrets = js::opt_i(j, "secrets");
  // Has to list the same keys as the reads above; a key left out here would set extra although its
  // value was applied.
  static const char* known[] = {"money",          "relationship", "stress",         "drunk",
                                "energy",         "dignity",      "reputation",     "buffalo_health",
                                "income_delta",   "expenses_delta", "secrets"};
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool is_known = std::any_of(std::begin(known), std::end(known), [&](const char* k) { return it.key() == k; });
    // A known key whose value is not a number counts as a key all the same.
    if (!is_known || !js::as_int64(it.value())) e.extra = true;
  }
  return e;
}

bool StatDeltas::empty() const {
  // A field set to 0 still counts as present.
  return std::none_of(std::begin(kDeltaRows), std::end(kDeltaRows),
                      [&](const DeltaRow& r) { return (this->*r.field).has_value(); });
}

Json StatDeltas::to_json() const {
  Json j = Json::object();
  for (const auto& r : kDeltaRows)
    if ((this->*r.field)) j[r.key] = *(this->*r.field);
  return j;
}

StatDeltas StatDeltas::from_json(const Json& j) {
  StatDeltas d;
  // Each field is assigned whether or not its key is there, so one loop covers the whole record.
  for (const auto& r : kDeltaRows) d.*r.field = js::opt_i(j, r.key);
  return d;
}

Json to_json(const LogEntry& e) {
  return Json{{"day", e.day}, {"kind", e.kind}, {"title", e.title}, {"body", e.body}, {"body_th", e.body_th}};
}

LogEntry log_entry_from_json(const Json& j) {
  LogEntry e;
  e.day = js::i(j, "day", 1);
  e.kind = js::s(j, "kind");
  e.title = js::s(j, "title");
  e.body = js::s(j, "body");
  // An entry without Thai text shows its English body instead.
  e.body_th = js::s(j, "body_th", e.body);
  return e;
}

// ---- stats -------------------------------------------------------------------

EffectReport GameState::apply_effects(const Json& effects, const std::string& reason) {
  return apply_effects(EffectSet::from_json(effects), reason);
}

EffectReport GameState::apply_effects(const EffectSet& fx, const std::string& reason) {
  EffectReport report;
  // Nothing happens for an empty set: no clamp, no log entry, no signal. A set with only extra
  // goes on and still emits stats_changed.
  if (fx.empty()) return report;

  auto& curse = svc_.get<UpToYouManager>();
  StatDeltas& d = report.deltas;

  if (fx.money) {
    int v = *fx.money;
    // The altered value is both applied and reported, so the summary matches what was charged.
    if (curse.active()) v = curse.corrupt_money(v);
    money = add_sat(money, v);
    d.money = v;
  }
  if (fx.relationship) {
    int v = *fx.relationship;
    if (curse.active()) v = curse.corrupt_relationship(v);
    // Low dignity makes every loss hurt more (dignity as it stood before
    // this set's own dignity change).
    if (v < 0 && dignity < 35) v = mul_cut(v, 1.25);
    relationship = add_sat(relationship, v);
    d.relationship = v;
  }
  // The stat may leave its range here until clamp_stats runs. The report keeps the requested
  // change, so stress 95 with +10 ends at 100 but reports +10.
  auto plain = [&](const std::optional<int>& in, int& stat, std::optional<int>& out) {
    if (!in) return;
    stat = add_sat(stat, *in);
    out = *in;
  };
  plain(fx.stress, stress, d.stress);
  plain(fx.drunk, drunk, d.drunk);
  plain(fx.energy, energy, d.energy);
  plain(fx.dignity, dignity, d.dignity);
  plain(fx.reputation, reputation, d.reputation);
  plain(fx.buffalo_health, buffalo_health, d.buffalo_health);
  // The books and the secret count never fall below 0; the report keeps
  // the change as it was asked for.
  auto floored = [&](const std::optional<int>& in, int& stat, std::optional<int>& out) {
    if (!in) return;
    // Expenses of 300 with a change of -500 end at 0, while the report says -500.
    stat = std::max(0, add_sat(stat, *in));
    out = *in;
  };
  floored(fx.income_delta, income, d.income);
  floored(fx.expenses_delta, expenses, d.expenses);
  floored(fx.secrets, secrets_unlocked, d.secrets);

  // Must come before the log entry and the signal, so that whoever they reach reads stats in
  // range.
  clamp_stats();
  DeltaLines lines = format_deltas(d);
  report.summary_en = std::move(lines.en);
  report.summary_th = std::move(lines.th);
  // Without a reason the change stays out of the log, though the caller still gets the summaries.
  if (!reason.empty() && !d.empty()) public_log("stats", reason, report.summary_en, report.summary_th);
  stats_changed.emit();
  // Tests whether money was part of the set, so a change of 0 also gets here. It runs after
  // stats_changed.
  if (d.money) svc_.get<EconomyManager>().after_money_change();
  return report;
}

// Money -300 and stress +5 give "-300฿ · Stress +5", in table order.
DeltaLines GameState::format_deltas(const StatDeltas& deltas) {
  DeltaLines out;
  // "+5" / "-5", as "%+d" writes it.
  char num[16];
  // The returned view points into num and is overwritten by the next call, so each number must be
  // appended before the next is formatted.
  auto signed_text = [&](int v) {
    num[0] = v < 0 ? '-' : '+';
    // Widened first, because the magnitude of INT_MIN does not fit in an int.
    const int64_t magnitude = v < 0 ? -static_cast<int64_t>(v) : v;
    return std::string_view(num, static_cast<std::size_t>(std::to_chars(num + 1, num + sizeof num, magnitude).ptr - num));
  };
  for (const auto& r : kDeltaRows) {
    const auto& v = deltas.*r.field;
    // Unset and zero are both left out, so a set of nothing but zeros ends in the "No stat change"
    // text.
    if (!v || *v == 0) continue;
    if (!out.en.empty()) {
      out.en += " · ";
      out.th += " · ";
    }
    const std::string_view n = signed_text(*v);
    if (!r.en) {
      out.en.append(n).append("฿");
      out.th.append(n).append("฿");
    } else {
      out.en.append(r.en).append(" ").append(n);
      out.th.append(r.th).append(" ").append(n);
    }
  }
  if (out.en.empty()) {
    out.en = "No stat change";
    out.th = "สถิติไม่เปลี่ยน";
  }
  return out;
}

// Leaves secrets unset, so deltas_since never reports a change in it.
StatSnapshot GameState::snapshot_stats() const {
  StatSnapshot s;
  s.money = money;
  s.relationship = relationship;
  s.stress = stress;
  s.drunk = drunk;
  s.energy = energy;
  s.dignity = dignity;
  s.reputation = reputation;
  s.buffalo_health = buffalo_health;
  s.income = income;
  s.expenses = expenses;
  return s;
}

StatDeltas GameState::deltas_since(const StatSnapshot& before) const {
  const StatSnapshot now = snapshot_stats();
  StatDeltas d;
  for (const auto& r : kDeltaRows) {
    const auto& a = now.*r.field;
    const auto& b = before.*r.field;
    // A stat missing on either side cannot be compared and is skipped.
    if (!a || !b) continue;
    const int64_t diff = static_cast<int64_t>(*a) - *b;
    // Unchanged stats stay unset, so empty() on the result means nothing moved. Unlike the report
    // of apply_effects, this is the real change after clamping: stress from 95 to 100 gives 5.
    if (diff != 0) d.*r.field = static_cast<int>(std::clamp<int64_t>(diff, INT_MIN, INT_MAX));
  }
  return d;
}

EffectReport GameState::adjust_money(int amount, const std::string& reason) {
  EffectSet fx;
  fx.money = amount;
  // The fallback reason makes sure that a money change is always logged.
  return apply_effects(fx, reason.empty() ? "Money" : reason);
}

EffectReport GameState::adjust_relationship(int amount) {
  EffectSet fx;
  fx.relationship = amount;
  // No reason is passed, so this leaves no log entry; the same goes for adjust_drunk.
  return apply_effects(fx);
}

EffectReport GameState::adjust_drunk(int amount) {
  EffectSet fx;
  fx.drunk = amount;
  return apply_effects(fx);
}

// Code that writes these stats directly has to call this before emitting stats_changed.
void GameState::clamp_stats() {
  relationship = clamp100(relationship);
  drunk = clamp100(drunk);
  stress = clamp100(stress);
  energy = clamp100(energy);
  dignity = clamp100(dignity);
  reputation = clamp100(reputation);
  buffalo_health = clamp100(buffalo_health);
}

// ---- log, souvenirs, flags -----------------------------------------------------

void GameState::public_log(const std::string& kind, const std::string& title, const std::string& body,
                           const std::string& body_th) {
  // Filled in place: once the log is full this is the oldest entry's slot,
  // and its strings keep their storage.
  LogEntry& e = log_entries.add_newest();
  // Every field must be assigned, because a reused slot still holds the old entry's text.
  e.day = day;
  e.kind = kind;
  e.title = title;
  e.body = body;
  e.body_th = body_th.empty() ? body : body_th;
  log_added.emit(e);
}

void GameState::gallery_unlock(const std::string& id) {
  if (id.empty()) return;
  // A repeat unlock ends here, so each id is stored once and logged only the first time.
  if (std::find(gallery_unlocks.begin(), gallery_unlocks.end(), id) != gallery_unlocks.end()) return;
  if (gallery_unlocks.size() >= MAX_SOUVENIRS) return;  // only a doctored save gets here
  gallery_unlocks.push_back(id);
  public_log("gallery", "GALLERY", strf("Unlocked: %s", id.c_str()), strf("ปลดล็อก: %s", id.c_str()));
}

void GameState::set_flag(const std::string& key, bool value) { flags[key] = value; }

// A flag never set and one set to false look the same. Using find avoids adding the key, which
// operator[] would do.
bool GameState::has_flag(const std::string& key) const {
  auto it = flags.find(key);
  return it != flags.end() && it->second;
}

// ---- runs and the save entry ---------------------------------------------------

void GameState::reset_new_game(const std::string& mode_id, bool as_wife, bool is_real_husband) {
  current_mode = mode_id;
  play_as_wife = as_wife;
  real_husband = is_real_husband;
  // Derived from the mode at the start of a run; from_dict reads it as a saved flag of its own.
  sandbox = mode_id == "sandbox";
  day = 1;

  background = Backgrounds::pick_random(svc_.rng());
  // A background gives only the values it wants to change, and the rest fall back to these
  // defaults.
  money = background.money.value_or(1000);
  income = background.income.value_or(0);
  expenses = background.expenses.value_or(1500);
  relationship = background.relationship.value_or(50);
  drunk = background.drunk.value_or(0);
  // No background carries these; they always start at their defaults.
  stress = 10;
  energy = 70;
  dignity = 60;
  reputation = 55;
  buffalo_health = 80;

  beach_bum = false;
  times_recovered = 0;
  secrets_unlocked = 0;
  butterfly_active = false;

  flags.clear();
  // Set after the clear, so the run holds its background's flags and none from the run before.
  for (const auto& f : background.flags) set_flag(f, true);

  log_entries.clear();
  endless_days_survived = 0;
  arcade_score = 0;
  challenge_id.clear();
  // Souvenirs outlive runs: gallery_unlocks stays.

  svc_.get<LocaleManager>().set_locale();

  const std::string title = background.title.empty() ? "?" : background.title;
  // Logged after the log is cleared and day is set to 1, which makes it the first entry of the new
  // run.
  public_log("start", "LIFE ROLL", strf("You start as: %s", title.c_str()), background.title_th);

  clamp_stats();
  stats_changed.emit();
}

// Key names must match those read in from_dict, where a missing key silently takes its default.
Json GameState::to_dict() const {
  Json d = Json::object();
  d["day"] = day;
  d["money"] = money;
  d["income"] = income;
  d["expenses"] = expenses;
  d["relationship"] = relationship;
  d["drunk"] = drunk;
  d["stress"] = stress;
  d["energy"] = energy;
  d["dignity"] = dignity;
  d["reputation"] = reputation;
  d["buffalo_health"] = buffalo_health;
  d["beach_bum"] = beach_bum;
  d["times_recovered"] = times_recovered;
  d["secrets_unlocked"] = secrets_unlocked;
  d["butterfly_active"] = butterfly_active;
  d["background"] = to_json(background);
  Json fl = Json::object();
  for (const auto& [k, v] : flags) fl[k] = v;
  d["flags"] = fl;
  Json log = Json::array();
  for (const auto& e : log_entries) log.push_back(to_json(e));
  d["log_entries"] = std::move(log);
  d["gallery_unlocks"] = gallery_unlocks;
  d["play_as_wife"] = play_as_wife;
  d["real_husband"] = real_husband;
  d["current_mode"] = current_mode;
  d["challenge_id"] = challenge_id;
  d["endless_days_survived"] = endless_days_survived;
  d["arcade_score"] = arcade_score;
  d["sandbox"] = sandbox;
  return d;
}

namespace {
// A truth value as saved: a bool, or a number (not zero is true).
std::optional<bool> truth(const Json& v) {
  // Text, null, arrays and objects give no value, which leaves the fallback to the caller.
  if (v.is_boolean()) return v.get<bool>();
  if (auto n = js::as_int64(v)) return *n != 0;
  return std::nullopt;
}
// A souvenir id as the game makes them: a short word of letters, digits and
// underscores.
bool is_souvenir_id(const std::string& id) {
  // Ids built from a venue, such as "gamble_win_line_huay", fit this form.
  if (id.empty() || id.size() > 64) return false;
  for (char c : id)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  return true;
}
// A mode a run can be in (every row of the mode table but the gallery).
bool is_run_mode(const std::string& id) {
  // The gallery has a row in the table but is not a run, so it is turned away before the search.
  if (id == "gallery") return false;
  for (const auto& row : ModeManager::MODES())
    if (row.id == id) return true;
  return false;
}
bool is_challenge(const std::string& id) {
  // An empty id is valid and stands for a run without a challenge.
  return id.empty() || id == ModeManager::CHALLENGE_BROKE || id == ModeManager::CHALLENGE_BUFFALO_ER ||
         id == ModeManager::CHALLENGE_TWIST_ROULETTE;
}
bool flag_of(const Json& d, const char* key, bool def) {
  // A missing key and an unreadable value both end in the default.
  const Json* v = js::field(d, key);
  if (!v) return def;
  return truth(*v).value_or(def);
}
}  // namespace

void GameState::from_dict(const Json& d) {
  // Every number within what play can reach (see Numbers.hpp), so the
  // next turn's sums cannot overflow whatever the file held.
  day = js::ranged(d, "day", 1, 1, kSaneCount);
  money = js::ranged(d, "money", 0, -kSaneMoney, kSaneMoney);
  income = js::ranged(d, "income", 0, -kSaneMoney, kSaneMoney);
  expenses = js::ranged(d, "expenses", 0, -kSaneMoney, kSaneMoney);
  // The seven percentage stats are read without bounds here; clamp_stats at the end brings them
  // into range.
  relationship = js::i(d, "relationship", 50);
  drunk = js::i(d, "drunk", 0);
  stress = js::i(d, "stress", 10);
  energy = js::i(d, "energy", 70);
  dignity = js::i(d, "dignity", 60);
  reputation = js::i(d, "reputation", 55);
  buffalo_health = js::i(d, "buffalo_health", 80);
  beach_bum = flag_of(d, "beach_bum", false);
  times_recovered = js::ranged(d, "times_recovered", 0, 0, kSaneCount);
  secrets_unlocked = js::ranged(d, "secrets_unlocked", 0, 0, kSaneCount);
  butterfly_active = flag_of(d, "butterfly_active", false);
  background = life_background_from_json(js::obj(d, "background"));

  flags.clear();
  // Kept in a named variable so that begin and end in the loop below belong to the same object.
  const Json fl = js::obj(d, "flags");
  for (auto it = fl.begin(); it != fl.end(); ++it)
    if (auto v = truth(it.value())) flags[it.key()] = *v;

  log_entries.clear();
  if (const Json* list = js::field(d, "log_entries"); list && list->is_array()) {
    // The save lists the newest first; the oldest kept goes in first.
    std::vector<const Json*> kept;
    // Collects pointers rather than copies; they stay valid because d is not changed here. Entries
    // that are not objects are skipped and do not count towards the limit.
    for (const auto& e : *list) {
      if (kept.size() >= static_cast<std::size_t>(MAX_LOG)) break;
      if (e.is_object()) kept.push_back(&e);
    }
    // A saved list of C, B, A is added as A, B, C, so C ends up newest again.
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) log_entries.add_newest() = log_entry_from_json(**it);
  }

  gallery_unlocks.clear();
  if (const Json* list = js::field(d, "gallery_unlocks"); list && list->is_array())
    for (const auto& e : *list) {
      if (gallery_unlocks.size() >= MAX_SOUVENIRS) break;
      // The type check must come first, since get_ref for a string throws on any other type.
      if (!e.is_string() || !is_souvenir_id(e.get_ref<const std::string&>())) continue;
      const std::string& id = e.get_ref<const std::string&>();
      // Keeps the rule of gallery_unlock that an id appears once, but adds no log entry, since
      // nothing new was unlocked.
      if (std::find(gallery_unlocks.begin(), gallery_unlocks.end(), id) == gallery_unlocks.end())
        gallery_unlocks.push_back(id);
    }
  play_as_wife = flag_of(d, "play_as_wife", false);
  real_husband = flag_of(d, "real_husband", false);
  current_mode = js::s(d, "current_mode", "main_story");
  // An unknown mode, or the gallery, resumes as the main story instead of failing the load.
  if (!is_run_mode(current_mode)) current_mode = "main_story";
  challenge_id = js::s(d, "challenge_id");
  if (!is_challenge(challenge_id)) challenge_id.clear();
  endless_days_survived = js::ranged(d, "endless_days_survived", 0, 0, kSaneCount);
  arcade_score = js::ranged(d, "arcade_score", 0, 0, kSaneMoney);
  sandbox = flag_of(d, "sandbox", false);

  // Has to follow all the reads and precede the signal, so listeners see a complete state with its
  // stats in range.
  clamp_stats();
  stats_changed.emit();
}

}  // namespace zt
