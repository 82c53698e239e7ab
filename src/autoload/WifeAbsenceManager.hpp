#pragma once
// The wife's trips home: whether she is away, for how long, and what came back.
// Save entry "wife_trip"; keys this build does not know are kept as read.
#include <string>

#include "autoload/KeptKeys.hpp"
#include "core/Json.hpp"

namespace zt {

class WifeAbsenceManager {
public:
  bool wife_away = false;
  int days_away = 0;
  int return_after = 12;
  std::string excuse_id;
  std::string jewellery_id;
  int mystery_spend = 0;
  int help_sent = 0;
  int cooldown_days = 0;

  // Run start: every field back to its default.
  void reset();
  Json to_save() const;
  // Missing or wrong-typed keys read as their defaults.
  void from_save(const Json& d);

private:
  KeptKeys kept_;
};

}  // namespace zt
