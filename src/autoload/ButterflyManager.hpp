#pragma once
// Butterfly nights: the nights out since butterfly mode was last switched
// on. The mode itself is `butterfly_active` of the run record. Save entry
// "butterfly"; keys this build does not know are kept as read. There is no
// reset: a new run switches the mode off through the run record.
#include "autoload/KeptKeys.hpp"
#include "core/Json.hpp"

namespace zt {

class Services;

class ButterflyManager {
public:
  explicit ButterflyManager(Services& svc) : svc_(svc) {}

  int nights_out = 0;

  // {"nights_out", "active": the run record's butterfly mode}.
  Json to_save() const;
  // Sets nights_out (0 when missing) and, when "active" is a bool, the run
  // record's butterfly mode; a missing "active" keeps the mode as it is.
  void from_save(const Json& d);

private:
  Services& svc_;
  KeptKeys kept_;
};

}  // namespace zt
