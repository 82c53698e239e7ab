#pragma once
// The day loop's money rules: the weekly books of every seventh night, the
// money hook (after a write to the wallet it grants the one emergency float
// of a run when the wallet runs dry, and sends the husband to the beach
// when it runs dry again) and the pay of a WORK answer. Keeps no state; the
// float is the run flag FLOAT_FLAG.
#include <functional>
#include <string>

#include "core/Json.hpp"
#include "core/Signal.hpp"

namespace zt {

class Services;

// One week's books, in whole baht.
struct WeeklyBooks {
  int earned = 0;
  int spent = 0;
  int wife_spend = 0;
  int net = 0;
  int secret_skim = 0;
  Json to_json() const;
};

class EconomyManager {
public:
  static constexpr const char* FLOAT_FLAG = "emergency_cash_float";
  static constexpr int FLOAT_AMOUNT = 1800;
  static constexpr int FLOAT_CLEAR_AT = 2500;

  explicit EconomyManager(Services& svc) : svc_(svc) {}

  // The books of the day that is ending (day of the run record).
  WeeklyBooks apply_week_economy();
  // Does nothing in a sandbox run.
  void after_money_change();
  // The pay of one WORK answer, at least 80.
  int work_pay();

  // How the husband is sent to the beach when set; otherwise the
  // beach-bum manager's whole entry (broke, alone, bills of 400).
  std::function<void(const std::string& reason)> beach_bum_entry;

  Signal<> broke_detected;
  Signal<int> month_settled;

private:
  void enter_beach_bum(const std::string& reason);
  Services& svc_;
};

}  // namespace zt
