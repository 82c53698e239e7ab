#pragma once
// Divorce: the state of the marriage's paperwork, the alimony and the
// counters that lead there. Save entry "divorce"; keys this build does not
// know are kept as read.
#include <string>

#include "autoload/KeptKeys.hpp"
#include "core/Json.hpp"

namespace zt {

class Services;

class DivorceManager {
public:
  explicit DivorceManager(Services& svc) : svc_(svc) {}

  std::string state = "ok";
  std::string reason;
  int alimony = 0;
  int days_divorced = 0;
  int days_low_rel = 0;
  bool papers_served = false;

  // Run start: back to "ok" and clears the flags "divorced" and
  // "divorce_proceedings" of the run record.
  void reset();
  Json to_save() const;
  // An empty entry resets the service (flags included); otherwise missing
  // or wrong-typed keys read as their defaults.
  void from_save(const Json& d);

private:
  Services& svc_;
  KeptKeys kept_;
};

}  // namespace zt
