#pragma once
// The seven major twists: rare, life-resetting turns of the story. The
// balcony twist comes in two variants, chosen by the state of the run.
#include <optional>
#include <string>
#include <vector>

#include "core/Json.hpp"

namespace zt {

class Services;

struct TwistVariant {
  std::string mode;  // "wife" or "voluntary"
  std::string title;
  std::string title_th;
  std::string body;
  std::string body_th;
  std::vector<std::string> flags_add;
};

struct TwistRow {
  std::string id;
  std::string title;
  std::string title_th;
  std::string body;
  std::string body_th;
  bool lose_everything = false;
  bool beach_bum = false;
  std::optional<int> money_set;
  std::optional<int> money_delta;
  std::optional<int> relationship_set;
  std::optional<int> buffalo_health;  // sets the buffalo's health
  std::vector<std::string> flags_add;
  bool scramble = false;
  std::vector<TwistVariant> variants;  // none once resolved
  std::string variant;                 // the chosen variant's mode, once resolved

  bool empty() const { return id.empty(); }
  Json to_json() const;
};

class Twists {
public:
  // The seven rows in table order; each call answers its own copy.
  static std::vector<TwistRow> all();
  // One row drawn uniformly, with its variant merged in.
  static TwistRow pick(Services& svc);
  // The row with one variant chosen and merged in (unchanged without
  // variants).
  static TwistRow resolve(TwistRow row, Services& svc);
  // Weighs the wife's hand against his own from the run as it stands.
  static const TwistVariant& _pick_variant(const std::vector<TwistVariant>& variants, Services& svc);
};

}  // namespace zt
