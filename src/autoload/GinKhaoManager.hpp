#pragma once
// The rice asks of the day: how often she asked, how often he ate or skipped.
// Save entry "gin_khao"; keys this build does not know are kept as read.

#include "autoload/KeptKeys.hpp"
#include "core/Json.hpp"

namespace zt {

class GinKhaoManager {
public:
  int asks_today = 0;
  int meals_today = 0;
  int skips_today = 0;
  int last_ask_day = -1;
  bool food_want_today = false;

  // Run start: every field back to its default.
  void reset();
  Json to_save() const;
  // Missing or wrong-typed keys read as their defaults.
  void from_save(const Json& d);

private:
  KeptKeys kept_;
};

}  // namespace zt
