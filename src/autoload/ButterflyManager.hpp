#pragma once
// Butterfly mode, the night-life state (`butterfly_active` of the run
// record): once on, nights out drain money and marriage, and after enough
// of them a night may force a major twist. Nothing switches it off within a
// run. Save entry "butterfly"; keys this build does not know are kept as
// read. There is no reset: a new run switches the mode off through the run
// record, and the nights out carry over until the next activation.
#include "autoload/EventPayload.hpp"
#include "autoload/KeptKeys.hpp"
#include "core/Json.hpp"
#include "core/Signal.hpp"

namespace zt {

class Services;

class ButterflyManager {
public:
  explicit ButterflyManager(Services& svc) : svc_(svc) {}

  int nights_out = 0;

  // Switches butterfly mode on (nothing when it already is).
  void activate();
  // 35 % of nights while the mode is on: a night out, answered as a record
  // with only `money_delta`.
  EventPayload tick_day();

  // {"nights_out", "active": the run record's butterfly mode}.
  Json to_save() const;
  // Sets nights_out (0 when missing) and, when "active" is a bool, the run
  // record's butterfly mode; a missing "active" keeps the mode as it is.
  void from_save(const Json& d);

  Signal<bool> butterfly_toggled;

private:
  Services& svc_;
  KeptKeys kept_;
};

}  // namespace zt
