#include "autoload/WifeAbsenceManager.hpp"

namespace zt {

void WifeAbsenceManager::reset() {
  wife_away = false;
  days_away = 0;
  return_after = 12;
  excuse_id.clear();
  jewellery_id.clear();
  mystery_spend = 0;
  help_sent = 0;
  cooldown_days = 0;
}

Json WifeAbsenceManager::to_save() const {
  Json d = kept_.base();
  d["wife_away"] = wife_away;
  d["days_away"] = days_away;
  d["return_after"] = return_after;
  d["excuse_id"] = excuse_id;
  d["jewellery_id"] = jewellery_id;
  d["mystery_spend"] = mystery_spend;
  d["help_sent"] = help_sent;
  d["cooldown_days"] = cooldown_days;
  return d;
}

void WifeAbsenceManager::from_save(const Json& d) {
  kept_.take(d, {"wife_away", "days_away", "return_after", "excuse_id",
                 "jewellery_id", "mystery_spend", "help_sent", "cooldown_days"});
  wife_away = js::b(d, "wife_away", false);
  days_away = js::i(d, "days_away", 0);
  return_after = js::i(d, "return_after", 12);
  excuse_id = js::s(d, "excuse_id", "");
  jewellery_id = js::s(d, "jewellery_id", "");
  mystery_spend = js::i(d, "mystery_spend", 0);
  help_sent = js::i(d, "help_sent", 0);
  cooldown_days = js::i(d, "cooldown_days", 0);
}

}  // namespace zt
