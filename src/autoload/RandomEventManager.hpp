#pragma once
// The random life cards of the day loop: once a night the manager decides
// whether a card falls (always after an unmet want, and at least every
// third night), tilts it towards the bad cards when the want went unmet or
// the up-to-you curse is on, applies it and hands it to the day report. The
// days since the last card are saved as the bare number "events_days".
#include <string>

#include "autoload/GameState.hpp"
#include "core/Json.hpp"
#include "core/Signal.hpp"
#include "data/RandomEvents.hpp"

namespace zt {

class Services;

// A card as applied: its body and Thai body end with the STATS line of
// what was applied, when anything was.
struct AppliedCard {
  RandomEventRow card;
  std::string stat_summary;
  std::string stat_summary_th;
  StatDeltas deltas;
  bool empty() const { return card.empty(); }
  Json to_json() const;
};

class RandomEventManager {
public:
  RandomEventManager() = default;
  explicit RandomEventManager(Services& svc) : svc_(&svc) {}

  int days_since_event = 0;

  // The night's decision; reads and clears the want's unmet marks. Empty
  // when no card falls.
  AppliedCard tick_day();
  // Draws one card of the kind ("good", else bad; empty: either, evenly)
  // and applies it now.
  AppliedCard fire_event(const std::string& kind = {});

  // The recovery path off the beach that a good card stands for.
  static std::string recovery_path_for(const std::string& card_id);

  Json to_save() const;
  // A whole number (cut toward zero); anything else reads as 0.
  void from_save(const Json& v);

  Signal<const AppliedCard&> event_fired;

private:
  Services* svc_ = nullptr;
};

}  // namespace zt
