#pragma once
// Spoiling the wife unasked: the surprise gift (one of twelve, the last of
// which hands over to the gold shop) and the meal put in front of her
// before she asks. Both cost money outside sandbox runs, move marriage and
// stress, may count rice asks, unlock souvenirs, log, and answer a
// bilingual record. Holds no state.
#include <string>
#include <vector>

#include "core/Json.hpp"

namespace zt {

class Services;

struct CareGift {
  std::string id;
  std::string title;
  std::string title_th;
  int cost = 100;
  int rel = 3;
  std::string art;
  std::string food;  // empty for a gift that is not food
  std::string body;
  std::string body_th;
  bool is_gold = false;
};

struct CareFeed {
  std::string id;
  std::string title;
  std::string title_th;
  int cost = 150;
  std::string food;
  std::string body;
  std::string body_th;
};

class CareGestureManager {
public:
  explicit CareGestureManager(Services& svc) : svc_(svc) {}

  static const std::vector<CareGift>& GIFTS();
  static const std::vector<CareFeed>& FEEDS();

  Json bestow_random_gift();
  Json feed_without_permission();

private:
  Json gold_gift();
  Json ordinary_gift(const CareGift& g);
  bool wife_away();
  void finish(const Json& answer, const char* log_kind);
  Services& svc_;
};

}  // namespace zt
