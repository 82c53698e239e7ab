#pragma once
// A fresh run for the life managers' tests: a mid-game husband with money
// in the wallet and middling stats, and a count of stats announcements.
#include "autoload/GameState.hpp"
#include "core/Rng.hpp"
#include "core/Signal.hpp"
#include "support/TestServices.hpp"

namespace zt::test {

struct LifeRun {
  TestServices svc;
  GameState& gs = svc->get<GameState>();
  Rng& rng = svc->rng();
  int changed = 0;
  Listener listener;
  explicit LifeRun(uint64_t seed = 12345) : svc(seed) {
    gs.money = 5000;
    gs.income = 3000;
    gs.expenses = 1000;
    gs.relationship = 60;
    gs.stress = 20;
    gs.drunk = 0;
    gs.dignity = 20;
    gs.buffalo_health = 50;
    gs.stats_changed.connect(listener, [this] { ++changed; });
  }
  template <class T>
  T& get() {
    return svc->get<T>();
  }
};

}  // namespace zt::test
