#pragma once
// The roster of giks (casual partners). Records are stored so that a
// reference handed out by add_random_gik stays valid while the roster grows;
// the deck changes the record of each new sponsor after adding it. The daily
// drama comes with the day loop.
#include <deque>
#include <vector>
#include <string>

#include "core/Json.hpp"
#include "core/Signal.hpp"

namespace zt {

class Services;

struct GikRecord {
  std::string name;
  bool rich = false;
  int danger = 1;      // 1..5
  int affection = 50;  // 20..80
  bool male = true;
  Json extra = Json::object();  // keys of a saved record that this build does not know
  bool operator==(const GikRecord&) const = default;
};

Json to_json(const GikRecord& g);
GikRecord gik_record_from_json(const Json& j);

class GikManager {
public:
  explicit GikManager(Services& svc) : svc_(svc) {}

  // Names drawn on the husband side (the giks are men) and on the wife side.
  static const std::vector<std::string>& names_m();
  static const std::vector<std::string>& names_f();

  // Adds a gik and answers the stored record itself. A blank name draws one
  // from the side's pool. Logs "GIK ACQUIRED"; never fails.
  GikRecord& add_random_gik(const std::string& forced_name = {});

  void reset() { giks_.clear(); }
  const std::deque<GikRecord>& giks() const { return giks_; }

  // Save entry "giks": a bare array of records.
  Json to_save() const;
  void from_save(const Json& arr);

  Signal<const GikRecord&> gik_added;

private:
  Services& svc_;
  std::deque<GikRecord> giks_;
};

}  // namespace zt
