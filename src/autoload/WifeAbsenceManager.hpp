#pragma once
// The wife's trips: now and then she leaves with an excuse, stays away
// eight to twelve days while money quietly leaks away, and comes home in new
// jewellery nobody may ask about; then she stays home eighteen to
// twenty-eight days. The husband may wire trip help meanwhile. She never
// leaves when the player plays her. Save entry "wife_trip"; keys this build
// does not know are kept as read.
#include <string>
#include <vector>

#include "autoload/EventPayload.hpp"
#include "autoload/KeptKeys.hpp"
#include "core/Json.hpp"
#include "core/Signal.hpp"

namespace zt {

class Services;

struct TripExcuse {
  const char* id;
  const char* title;
  const char* title_th;
  const char* leave;
  const char* leave_th;
  const char* ghost;
  const char* ghost_th;
};

struct ReturnLoot {
  const char* id;
  const char* title;
  const char* title_th;
  const char* body;
  const char* body_th;
  const char* art;
  int rel;
};

struct TripStatusLine {
  std::string en;
  std::string th;
};

class WifeAbsenceManager {
public:
  explicit WifeAbsenceManager(Services& svc) : svc_(svc) {}

  static const std::vector<TripExcuse>& EXCUSES();
  static const std::vector<ReturnLoot>& RETURNS();

  bool wife_away = false;
  int days_away = 0;
  int return_after = 12;
  std::string excuse_id;
  std::string jewellery_id;
  int mystery_spend = 0;
  int help_sent = 0;
  int cooldown_days = 0;

  bool is_away() const { return wife_away; }
  int days_left() const;
  // Empty texts at home.
  TripStatusLine status_line();

  EventPayload tick_day();
  // Empty while she is away or when the player plays her.
  EventPayload leave_for_trip(const std::string& force_excuse = {});
  // A random 1000..4500 when no amount is given.
  EventPayload send_help(int amount = 0);
  EventPayload come_back();

  // Run start: every field back to its default.
  void reset();
  Json to_save() const;
  // Missing or wrong-typed keys read as their defaults.
  void from_save(const Json& d);

  Signal<const EventPayload&> trip_started;
  Signal<const EventPayload&> trip_update;
  Signal<const EventPayload&> trip_returned;

private:
  // The current trip's excuse, or a random one when it has none.
  const TripExcuse& excuse();
  EventPayload ghost_update();
  Services& svc_;
  KeptKeys kept_;
};

}  // namespace zt
