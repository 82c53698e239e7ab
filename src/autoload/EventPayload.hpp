#pragma once
// What a life manager's nightly tick or action answers: a bilingual record
// of what happened, empty when nothing did. Each kind of event fills the
// keys of its own; `to_json` writes only the keys that are set, which is the
// record the day report and the screens read.
#include <memory>
#include <optional>
#include <string>

#include "core/Json.hpp"

namespace zt {

struct EventPayload {
  std::string id;
  std::string title;
  std::string title_th;
  std::string body;
  std::string body_th;
  std::string react;
  std::optional<bool> ok;  // actions only; false means refused
  // A fart incident.
  std::string context;
  std::optional<int> severity;
  // The buffalo's surgery and blessing.
  std::optional<int> cost;
  std::optional<int> gain;
  // The secret accounts.
  std::string side;
  std::optional<int> amount;
  std::optional<int> balance;
  // A butterfly night out.
  std::optional<int> money_delta;
  // Divorce.
  std::string reason;
  std::optional<int> exposed;
  std::optional<int> alimony;
  // The husband's airport trips.
  std::string kind;
  std::optional<int> money;
  std::optional<int> visits;
  std::optional<int> prospects;
  std::string prospect;
  Json destination;  // a copy of the destination's row; null when none
  // The wife's trips.
  std::string phase;
  std::optional<int> days;
  std::optional<int> left;
  std::optional<int> spend;
  std::optional<int> help;
  std::string excuse;
  std::string jewellery;
  std::string art;
  Json suggested;  // {title, title_th, art} of the jewellery; null when none
  // Gold and gambling.
  std::optional<int> relationship_threat;
  std::optional<int> outstanding;
  std::optional<int> paid;
  Json venue;  // a copy of the venue's row; null when none
  // The rice asks and meals.
  std::optional<int> asks;
  std::optional<int> target;
  std::optional<bool> ate;
  std::optional<bool> spoiled;
  std::optional<bool> skipped;
  std::string food;
  Json interrupt;  // the meal skipped ({} when none); null when not a skip
  // A discovery's divorce record (set on every discovery, empty when the
  // discovery started nothing).
  std::shared_ptr<const EventPayload> divorce;

  bool empty() const;
  bool refused() const { return ok.has_value() && !*ok; }
  Json to_json() const;
};

// One way out of rock bottom or of a divorce, offered as a button.
struct RecoveryOption {
  std::string id;
  std::string label;
  std::string label_th;
  bool operator==(const RecoveryOption&) const = default;
};

// What a cost takes from the wallet: the cost, but never more than the
// wallet holds, and nothing from an overdraft (a cost never raises it).
inline int affordable_part(int money, int cost) {
  if (money <= 0 || cost <= 0) return 0;
  return cost < money ? cost : money;
}

}  // namespace zt
