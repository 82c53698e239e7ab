#pragma once
// The day loop's money rules. For now the money hook: after a write to the
// wallet it grants the one emergency float of a run when the wallet runs
// dry, and sends the husband to the beach when it runs dry again. The
// weekly books and the work pay land with the day loop.
#include <functional>
#include <string>

#include "core/Signal.hpp"

namespace zt {

class Services;

class EconomyManager {
public:
  static constexpr const char* FLOAT_FLAG = "emergency_cash_float";
  static constexpr int FLOAT_AMOUNT = 1800;
  static constexpr int FLOAT_CLEAR_AT = 2500;

  explicit EconomyManager(Services& svc) : svc_(svc) {}

  // Does nothing in a sandbox run.
  void after_money_change();

  // How the husband is sent to the beach when set; otherwise the
  // beach-bum manager's whole entry (broke, alone, bills of 400).
  std::function<void(const std::string& reason)> beach_bum_entry;

  Signal<> broke_detected;

private:
  void enter_beach_bum(const std::string& reason);
  Services& svc_;
};

}  // namespace zt
