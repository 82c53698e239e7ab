#pragma once
// The wife's stock sayings: 173 short spoken lines in Thai and English with
// a deadpan aside, filed under one to three topic tags. Static lookups with
// no state; every lookup answers fresh copies.
#include <string>
#include <vector>

#include "core/Json.hpp"

namespace zt {

class Rng;

struct SayingRow {
  std::string id;
  std::vector<std::string> tags;
  std::string th;
  std::string en;
  std::string note;
  Json to_json() const;
};

struct WifeSayings {
  // Every row, in table order.
  static std::vector<SayingRow> all();
  // The rows carrying `tag`, in table order; the whole table when none does.
  static std::vector<SayingRow> by_tag(const std::string& tag);
  // One row of by_tag(tag) (of the whole table for the empty tag), uniformly.
  static SayingRow pick(Rng& rng, const std::string& tag = {});
};

}  // namespace zt
