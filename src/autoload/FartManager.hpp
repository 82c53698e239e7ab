#pragma once
// Drunken farts: the husband's drunkenness turned into public incidents that
// cost marriage, money and calm. No state of its own; everything it changes
// lives in the run record.
#include <array>
#include <string>

#include "autoload/EventPayload.hpp"
#include "core/Signal.hpp"

namespace zt {

class Services;

class FartManager {
public:
  static constexpr std::array<const char*, 8> CONTEXTS = {
      "temple", "family_dinner", "visa_office", "buffalo_blessing", "romantic_moment", "mother_in_law_call",
      "live_stream", "elevator"};
  static constexpr const char* TITLE = "DRUNK FART INCIDENT";

  explicit FartManager(Services& svc) : svc_(svc) {}

  // The night's roll: an incident somewhere, or (empty answer) perhaps a
  // small drift of drunk. Nothing at all when the player plays the wife.
  EventPayload tick_day();
  // An incident now, at the given place, on either side.
  EventPayload force_incident(const std::string& context);

  // 1 + drunk div 33, held to 1..3.
  static int severity_for(int drunk);
  static std::string body_en(const std::string& context, int severity);
  static std::string body_th(const std::string& context, int severity);

  Signal<const std::string&, int> fart_incident;

private:
  Services& svc_;
};

}  // namespace zt
