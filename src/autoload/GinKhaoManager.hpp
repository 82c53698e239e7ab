#pragma once
// The wife's daily rice ritual: he is expected to ask "กินข้าวยัง?" five times
// a day although she has eaten. A meter of today's asks with a small
// reward per ask and a bonus when full, meals that interrupt the player's
// action (eat along and pay, or skip and suffer), and at night perhaps a
// meal at random and a penalty for every missing ask. The counters belong
// to one game day and are renewed by the first call of the next. Save entry
// "gin_khao"; keys this build does not know are kept as read.
#include <string>
#include <vector>

#include "autoload/EventPayload.hpp"
#include "autoload/KeptKeys.hpp"
#include "core/Json.hpp"
#include "core/Signal.hpp"

namespace zt {

class Services;

struct FoodInterrupt {
  std::string id;
  std::string title;     // "กินข้าว" when empty
  std::string title_th;  // "กินข้าว" when empty
  std::string body;
  std::string body_th;
  int cost = 200;
  std::string food = "rice";
  std::string action;  // the player's action the meal spoils
  bool spoiled = false;
  bool empty() const { return id.empty() && title.empty(); }
  Json to_json() const;
};

struct RiceMeterLine {
  std::string en;
  std::string th;
  int asks = 0;
  int target = 0;
  bool full = false;
};

class GinKhaoManager {
public:
  static constexpr int DAILY_ASK_TARGET = 5;
  static constexpr double INTERRUPT_CHANCE = 0.28;

  explicit GinKhaoManager(Services& svc) : svc_(svc) {}

  static const std::vector<FoodInterrupt>& INTERRUPTS();

  int asks_today = 0;
  int meals_today = 0;
  int skips_today = 0;
  int last_ask_day = -1;
  bool food_want_today = false;

  // Renews the counters when the run's day has moved on.
  void sync_day();
  void mark_food_want();
  RiceMeterLine meter_line();
  void note_skipped_ask();
  EventPayload ask_eaten();
  EventPayload fill_asks_from_ad();
  // A meal that spoils the action, or an empty one.
  FoodInterrupt roll_interrupt(const std::string& action_id = {});
  EventPayload accept_eating(const FoodInterrupt& meal);
  EventPayload skip_eating(const FoodInterrupt& meal = {});
  // The night: perhaps a meal at random, then the quota penalty.
  std::vector<EventPayload> tick_day();

  // Run start: every field back to its default.
  void reset();
  Json to_save() const;
  // Missing or wrong-typed keys read as their defaults.
  void from_save(const Json& d);

  Signal<int> asked;
  Signal<const FoodInterrupt&> interrupt_rolled;
  Signal<const EventPayload&> eating_resolved;

private:
  EventPayload eat(const FoodInterrupt& meal);
  Services& svc_;
  KeptKeys kept_;
};

}  // namespace zt
