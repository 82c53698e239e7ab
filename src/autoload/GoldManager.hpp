#pragma once
// The wife's appetite for gold: days without gold, her gold hunger and the
// gifts given; a gold demand on some nights, the gift that suits the
// moment, and the sale when the player gives gold. Save entry "gold"; keys
// this build does not know are kept as read.
#include <string>
#include <vector>

#include "autoload/EventPayload.hpp"
#include "autoload/KeptKeys.hpp"
#include "core/Json.hpp"
#include "core/Signal.hpp"

namespace zt {

class Services;

struct GoldGift {
  std::string id;
  std::string title;
  std::string title_th;
  int cost = 2000;
  int relationship = 10;
  std::string art;
  std::string body;
  std::string body_th;
  bool empty() const { return id.empty() && title.empty(); }
  Json to_json() const;
};

// What giving gold answers; a refusal has ok false, the texts and the gift.
struct GoldResult {
  bool ok = false;
  bool success = false;  // false when the curse turned the gift sour
  int cost = 0;
  GoldGift gift;
  std::string title;
  std::string title_th;
  std::string body;
  std::string body_th;
};

class GoldManager {
public:
  explicit GoldManager(Services& svc) : svc_(svc) {}

  static const std::vector<GoldGift>& GIFTS();

  int days_without_gold = 0;
  int gold_hunger = 0;
  int gifts_given = 0;

  // The night's gold demand, or empty.
  EventPayload tick_day();
  EventPayload demand_gold();
  // A copy of the tier that suits the run's money, day and hunger.
  GoldGift pick_gift();
  // Sells a gift (the suggested one when none is given); refused outside a
  // sandbox run when the wallet is short.
  GoldResult give_gold(const GoldGift& gift = {});
  // Adds to the hunger, never below 0.
  void note_gold_hunger(int amount = 1);

  // Run start: every field back to its default.
  void reset();
  Json to_save() const;
  // Missing or wrong-typed keys read as their defaults.
  void from_save(const Json& d);

  Signal<const EventPayload&> gold_demanded;
  Signal<const GoldResult&> gold_gifted;

private:
  Services& svc_;
  KeptKeys kept_;
};

}  // namespace zt
