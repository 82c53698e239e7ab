#include "autoload/SecretBankManager.hpp"

#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace zt {

void SecretBankManager::reset() {
  Rng& rng = svc_.rng();
  husband_balance = rng.randi_range(800, 3500);
  wife_balance = rng.randi_range(2500, 12000);
  husband_suspicion = rng.randi_range(5, 18);
  wife_suspicion = rng.randi_range(8, 22);
  husband_discovered = false;
  wife_discovered = false;
  days_since_discovery = 99;
}

Json SecretBankManager::to_save() const {
  Json d = kept_.base();
  d["husband_balance"] = husband_balance;
  d["wife_balance"] = wife_balance;
  d["husband_suspicion"] = husband_suspicion;
  d["wife_suspicion"] = wife_suspicion;
  d["husband_discovered"] = husband_discovered;
  d["wife_discovered"] = wife_discovered;
  d["days_since_discovery"] = days_since_discovery;
  return d;
}

void SecretBankManager::from_save(const Json& d) {
  if (!d.is_object() || d.empty()) {
    kept_.clear();
    reset();
    return;
  }
  kept_.take(d, {"husband_balance", "wife_balance", "husband_suspicion", "wife_suspicion", "husband_discovered",
                 "wife_discovered", "days_since_discovery"});
  husband_balance = js::i(d, "husband_balance", 0);
  wife_balance = js::i(d, "wife_balance", 0);
  husband_suspicion = js::i(d, "husband_suspicion", 0);
  wife_suspicion = js::i(d, "wife_suspicion", 0);
  husband_discovered = js::b(d, "husband_discovered", false);
  wife_discovered = js::b(d, "wife_discovered", false);
  days_since_discovery = js::i(d, "days_since_discovery", 99);
}

}  // namespace zt
