#pragma once
// The stub ad breaks of the main story: cards answered since the last break and when it was (Unix seconds).
// Save entry "ads"; keys this build does not know are kept as read.
#include <cstdint>

#include "autoload/KeptKeys.hpp"
#include "core/Json.hpp"

namespace zt {

class AdService {
public:
  int reigns_cards_since_break = 0;
  int64_t last_break_unix = 0;

  Json to_save() const;
  // Missing or wrong-typed keys read as their defaults.
  void from_save(const Json& d);

private:
  KeptKeys kept_;
};

}  // namespace zt
