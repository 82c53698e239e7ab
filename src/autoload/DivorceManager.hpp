#pragma once
// Divorce: the marriage's legal state (ok, threat, proceedings, divorced),
// the settlement that splits the wallet and both secret accounts, the
// alimony paid day by day afterwards, and the four ways back. Nothing of it
// runs in a sandbox run. Save entry "divorce"; keys this build does not know
// are kept as read.
#include <string>
#include <vector>

#include "autoload/EventPayload.hpp"
#include "autoload/KeptKeys.hpp"
#include "core/Json.hpp"
#include "core/Signal.hpp"

namespace zt {

class Services;

class DivorceManager {
public:
  static constexpr const char* STATE_OK = "ok";
  static constexpr const char* STATE_THREAT = "threat";
  static constexpr const char* STATE_PROCEEDINGS = "proceedings";
  static constexpr const char* STATE_DIVORCED = "divorced";

  explicit DivorceManager(Services& svc) : svc_(svc) {}

  std::string state = STATE_OK;
  std::string reason;
  int alimony = 0;  // baht a divorced day, and once more in the weekly bills
  int days_divorced = 0;
  int days_low_rel = 0;
  bool papers_served = false;

  bool is_divorced() const { return state == STATE_DIVORCED; }
  bool in_proceedings() const { return state == STATE_PROCEEDINGS; }

  // The night's step of the machine; empty when nothing happened.
  EventPayload tick_day();
  // Starts proceedings; when they already run, ends the marriage at once
  // under this reason. Empty once divorced or in a sandbox run.
  EventPayload start_proceedings(const std::string& why, int exposed_balance = 0);
  // The settlement; empty when already divorced.
  EventPayload finalize(const std::string& why = "court");

  static const std::vector<RecoveryOption>& recovery_paths();
  // The four ways back while divorced, else none.
  std::vector<RecoveryOption> offer_recovery_choices() const;
  // One way back; empty when not divorced or for an unknown id.
  EventPayload try_recovery(const std::string& path_id);
  EventPayload remarry();

  // Run start: back to "ok" and clears the flags "divorced" and
  // "divorce_proceedings" of the run record.
  void reset();
  Json to_save() const;
  // An empty entry resets the service (flags included); otherwise missing
  // or wrong-typed keys read as their defaults.
  void from_save(const Json& d);

  Signal<const std::string&, int> proceedings_started;  // reason, exposed amount
  Signal<const std::string&, int, int> divorced;        // reason, alimony, money kept
  Signal<int> remarried;                                // the cost

private:
  EventPayload divorced_chaos();
  EventPayload alimony_deal();
  EventPayload buffalo_mediation();
  EventPayload flee_beach();
  void save();
  Services& svc_;
  KeptKeys kept_;
};

}  // namespace zt
