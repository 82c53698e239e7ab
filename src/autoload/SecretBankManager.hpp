#pragma once
// The secret bank accounts of both sides: balances, how suspicious each
// side is, and whether either account has been found out. Save entry
// "secret_banks"; keys this build does not know are kept as read.
#include "autoload/KeptKeys.hpp"
#include "core/Json.hpp"

namespace zt {

class Services;

class SecretBankManager {
public:
  explicit SecretBankManager(Services& svc) : svc_(svc) {}

  int husband_balance = 0;
  int wife_balance = 0;
  int husband_suspicion = 0;
  int wife_suspicion = 0;
  bool husband_discovered = false;
  bool wife_discovered = false;
  int days_since_discovery = 99;

  // Run start: new random balances (his 800..3500 baht, hers 2500..12000)
  // and suspicions (his 5..18, hers 8..22); nothing discovered; 99 days
  // since a discovery.
  void reset();
  Json to_save() const;
  // An empty entry resets the service (new random balances); otherwise
  // missing or wrong-typed keys read as 0, false and 99.
  void from_save(const Json& d);

private:
  Services& svc_;
  KeptKeys kept_;
};

}  // namespace zt
