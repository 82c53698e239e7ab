#pragma once
// The power-up store, stubbed: nine packs with a listed price that is only a
// label. Buying one grants its comfort packs (and any buff it starts) at once;
// a pack priced "AD" shows a stub ad first. Nothing is charged, counted or
// saved here.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Json.hpp"

namespace zt {

class Services;

struct StorePack {
  std::string id;
  std::string title;
  std::string title_th;
  std::string body;   // English only
  std::string price;  // "$0.99", "AD" or "FREE"
  // Comfort pack id -> how many, in the order granted.
  std::vector<std::pair<std::string, int>> grants;
  // A buff started at once: its kind and span in seconds.
  std::optional<std::pair<std::string, int64_t>> activate;
  bool ironic = false;
};

// A row of the store's list: the pack with its shown price and the switch.
struct StoreRow : StorePack {
  std::string price_label;
  bool dev_free = false;
  Json to_json() const;
};

// What a purchase answers: ok with the pack, the switch and the listed
// price, or ok false with reason "missing" for an id not in the list.
struct PurchaseResult {
  bool ok = false;
  std::string reason;
  std::string pack;
  bool dev_free = false;
  std::string price;
  Json to_json() const;
};

class StoreService {
public:
  static const std::vector<StorePack>& PACKS();

  explicit StoreService(Services& svc) : svc_(svc) {}

  // Every pack in list order, with its price label and the switch.
  std::vector<StoreRow> pack_list() const;
  // "WATCH AD" for "AD", "FREE" for "FREE", else the price (with
  // " · DEV FREE" while purchases are free in this build).
  std::string price_label(const std::string& price) const;
  // Buys one pack; via_ad shows the store's stub ad first, as an "AD"
  // price does.
  PurchaseResult purchase(const std::string& pack_id, bool via_ad = false);

private:
  bool free_switch() const;

  Services& svc_;
};

}  // namespace zt
