#pragma once
// The wife's daily want, as far as the run start and the save file need it:
// the want of the day and the kind of the last roll, their reset and their
// save entry "want". The roll itself comes with the day loop; until then a
// roll leaves the want empty. A want record read from a save is kept exactly
// as it was read.
#include <string>

#include "core/Json.hpp"
#include "core/Signal.hpp"

namespace zt {

class Services;

class WifeWantManager {
public:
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
  // Rolls the want of the day and saves the game.
  void roll_want();

  Json to_save() const;
  // Rolls (and so saves) when the entry holds no want.
  void from_save(const Json& entry);

  Signal<const Json&> want_rolled;

private:
  Services& svc_;
};

}  // namespace zt
