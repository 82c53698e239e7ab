#pragma once
// The husband's dream of owning a bar, one attempt at a time: a deposit by
// his situation, and an outcome that almost always fails in one of ten ways,
// with two rare ways to end up technically open. No state, no save entry.
#include <string>
#include <vector>

#include "core/Signal.hpp"

namespace zt {

class Services;

struct BarOutcome {
  std::string id;
  std::string title;
  std::string title_th;
  std::string body;
  std::string body_th;
};

// An attempt: the drawn outcome with ok, success and the cost paid; a
// refusal has ok false and cost 0.
struct BarResult {
  BarOutcome outcome;
  bool ok = false;
  bool success = false;
  int cost = 0;
};

class BarManager {
public:
  static constexpr double FAIL_CHANCE = 0.92;

  explicit BarManager(Services& svc) : svc_(svc) {}

  static const std::vector<BarOutcome>& FAILURES();
  static const std::vector<BarOutcome>& RARE_WINS();

  // A fresh draw: 2500..5000 on the beach, 6000..12000 with the bar dream,
  // else 9000..22000.
  int estimate_cost();
  // A negative cost draws a fresh estimate.
  bool can_afford(int cost = -1);
  BarResult attempt_open();

  Signal<const BarResult&> bar_attempted;

private:
  Services& svc_;
};

}  // namespace zt
