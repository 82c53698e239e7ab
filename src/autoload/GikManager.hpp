#pragma once
// The roster of giks (casual partners) and their daily drama, or a rich
// gik's bail-out of a beach bum. Records are stored so that a reference
// handed out by add_random_gik stays valid while the roster grows; the deck
// changes the record of each new sponsor after adding it. No gik ever leaves
// the roster within a run.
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
  // 18 % of nights one gik acts: drama, or a rich one wiring money to a
  // beach bum. Answers the gik that acted, or none.
  const GikRecord* tick_day();

  void reset() { giks_.clear(); }
  const std::deque<GikRecord>& giks() const { return giks_; }

  // Save entry "giks": a bare array of records.
  Json to_save() const;
  void from_save(const Json& arr);

  Signal<const GikRecord&> gik_added;
  Signal<const GikRecord&> gik_drama;

private:
  Services& svc_;
  std::deque<GikRecord> giks_;
};

}  // namespace zt
