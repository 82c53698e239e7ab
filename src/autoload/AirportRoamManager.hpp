#pragma once
// The husband's airport trips: he climbs the sad stairs on a visa run, the
// one left behind goes on outings (money, stats, new prospects, giks,
// butterfly mode), and after three to six days he comes back with a
// suspicion hit that grows with the outings and every prospect of the run.
// Save entry "airport"; keys this build does not know are kept as read.
#include <string>
#include <vector>

#include "autoload/EventPayload.hpp"
#include "autoload/KeptKeys.hpp"
#include "core/Json.hpp"
#include "core/Signal.hpp"

namespace zt {

class Services;

struct RoamDestination {
  std::string id;
  std::string title;
  std::string title_th;
  std::string blurb;
  std::string blurb_th;
  std::string emoji;
  Json to_json() const;
};

class AirportRoamManager {
public:
  explicit AirportRoamManager(Services& svc) : svc_(svc) {}

  static const std::vector<RoamDestination>& DESTINATIONS();
  // The outing's kind ("arrivals", "bar", "beach", "shop", ...).
  static std::string kind_of(const std::string& dest_id);

  bool husband_away = false;
  int days_away = 0;
  int visits_while_away = 0;  // the current (or last finished) trip's outings
  int new_prospects = 0;      // over the whole run

  bool is_away() const { return husband_away; }
  // The departure; refused while he is away.
  EventPayload wave_goodbye();
  // One outing (departing first when he is at home); an unknown id takes a
  // random destination.
  EventPayload visit(const std::string& dest_id);
  // At home 6 % a night he leaves; away, gossip or, from the third day, the
  // return.
  EventPayload tick_day();
  EventPayload husband_comes_back();

  // Run start: every field back to its default.
  void reset();
  Json to_save() const;
  // Missing or wrong-typed keys read as their defaults.
  void from_save(const Json& d);

  Signal<const EventPayload&> farewell_started;
  Signal<const EventPayload&> destination_resolved;
  Signal<const EventPayload&> husband_returned;

private:
  // Pays a drawn outlay by the trip's rule and answers what is reported.
  int spend(int amount);
  Services& svc_;
  KeptKeys kept_;
};

}  // namespace zt
