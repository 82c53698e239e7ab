#pragma once
// The wife's daily want: the want of the day, drawn by weight from nine
// kinds by the state of the run (always "ghost" while she is away on a
// trip), built with all its texts, rolled again at the end of each night,
// and kept in the save entry "want". The four answers (YES, COMPROMISE,
// WORK, REFUSE) and the steers hand the work to the manager that owns the
// kind, and set the two unmet marks the night's managers read. A want
// record read from a save is kept exactly as it was read.
#include <string>
#include <vector>

#include "core/Json.hpp"
#include "core/Signal.hpp"

namespace zt {

class Services;

class WifeWantManager {
public:
  // The kinds a roll draws from, in the order of the draw.
  static const std::vector<std::string>& KINDS();

  explicit WifeWantManager(Services& svc) : svc_(svc) {}

  // The want of the day (a want record); empty before the first roll.
  Json current_want = Json::object();
  std::string last_kind;
  // How the want of the day was answered; never saved.
  bool want_ignored_this_tick = false;
  std::string unmet_severity;

  bool has_want() const { return current_want.is_object() && !current_want.empty(); }

  // Clears the want, its marks and the last kind, then rolls a new one.
  void reset();
  // Rolls the want of the day; saves the game unless `save` is false.
  // Answers current_want.
  const Json& roll_want(bool save = true);
  // The weight of each kind of KINDS() as the run stands now.
  std::vector<int> kind_weights();
  // The record of a want of `kind` for today.
  Json build_want(const std::string& kind);

  bool consume_ignore_flag();
  std::string consume_unmet_severity();

  // The answers; each rolls a want first when none is held. A want is
  // answered once: a second answer before the next roll changes nothing
  // and answers an empty record (a refused gift or meal does not count).
  bool answered() const { return answered_; }
  Json meet_want();
  Json compromise_want();
  // "ignore" and "refuse" are hard; any other reason ("work") soft.
  Json ignore_want(const std::string& reason = "ignore");
  // "gift", "feed", "buffalo", "sweet", "rest"; any other id is "sweet".
  Json steer_action(const std::string& steer_id);
  // The plain explanation card of the current want; empty without one.
  Json choice_card_text() const;

  Json to_save() const;
  // Rolls (without saving) when the entry holds no want.
  void from_save(const Json& entry);

  Signal<const Json&> want_rolled;
  Signal<const Json&> want_met;
  Signal<const Json&> want_ignored;

private:
  bool answered_ = false;
  std::string kind_of_want(const char* fallback);
  void mark_unmet(const char* severity);
  // The lesser of `draw` and the wallet, never below 0, spent with a reason.
  int capped_spend(int draw, const std::string& reason);
  void heal_buffalo(int amount);
  Json meet_kind(const std::string& kind);
  Json compromise_kind(const std::string& kind);
  Services& svc_;
};

}  // namespace zt
