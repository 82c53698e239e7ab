#pragma once
// Gold demands and gifts: the counters the day loop's gold rules will drive.
// Save entry "gold"; keys this build does not know are kept as read.

#include "autoload/KeptKeys.hpp"
#include "core/Json.hpp"

namespace zt {

class GoldManager {
public:
  int days_without_gold = 0;
  int gold_hunger = 0;
  int gifts_given = 0;

  // Run start: every field back to its default.
  void reset();
  Json to_save() const;
  // Missing or wrong-typed keys read as their defaults.
  void from_save(const Json& d);

private:
  KeptKeys kept_;
};

}  // namespace zt
