#pragma once
// The ten life backgrounds a run can start from: where his money comes
// from, what his weeks earn and cost, how the marriage starts, how much he
// drinks, and one flag later rules read. A constant table; every answer is a
// fresh copy, so a run may change its own copy freely.
#include <optional>
#include <string>
#include <vector>

#include "core/Json.hpp"

namespace zt {

class Rng;

struct LifeBackground {
  std::string id;
  std::string title;
  std::string title_th;
  std::string blurb;  // one English joke line; kept with the record, shown nowhere
  // Absent in an empty record (the run record before any run); the rows of
  // the table carry all five.
  std::optional<int> money;
  std::optional<int> income;
  std::optional<int> expenses;
  std::optional<int> relationship;
  std::optional<int> drunk;
  std::vector<std::string> flags;

  bool empty() const;
  bool operator==(const LifeBackground&) const = default;
};

// Only the keys the record holds are written, so an empty record stays {}.
Json to_json(const LifeBackground& bg);
// Forgiving: a missing key or one of the wrong type is left out.
LifeBackground life_background_from_json(const Json& j);

class Backgrounds {
public:
  static constexpr int COUNT = 10;
  // The ten rows in table order, a new list at every call.
  static std::vector<LifeBackground> all();
  // A copy of one row, each with probability 1/10.
  static LifeBackground pick_random(Rng& rng);
};

}  // namespace zt
