#pragma once
// The partner account as the run start sees it: whether the account is
// linked to a partner, which seat the player takes, and naming the run's
// partner after the couple. The web client that fills these records, and
// the account's own file, come with the partner hub.
#include <string>

#include "core/Json.hpp"

namespace zt {

class Services;

class AccountService {
public:
  explicit AccountService(Services& svc) : svc_(svc) {}

  // The player's account record (only "display_name" is read) and the
  // couple record ("linked", and "partner" with its "display_name").
  Json user = Json::object();
  Json couple = Json::object();
  // "husband" or "wife"; any other value counts as "husband".
  std::string seat = "husband";

  bool is_linked() const;
  bool in_wife_seat() const { return seat == "wife"; }
  // Both names as plain text (they come from outside); empty when absent.
  std::string partner_name() const;
  std::string display_name() const;

  // Called by the run start while linked, after the run's state is reset
  // and before its first card: names the deck's partner and logs it.
  void apply_partner_to_run();

private:
  Services& svc_;
};

}  // namespace zt
