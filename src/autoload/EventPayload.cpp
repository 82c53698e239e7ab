#include "autoload/EventPayload.hpp"

namespace zt {

bool EventPayload::empty() const { return to_json().empty(); }

Json EventPayload::to_json() const {
  Json j = Json::object();
  auto text = [&](const char* key, const std::string& v) {
    if (!v.empty()) j[key] = v;
  };
  auto num = [&](const char* key, const std::optional<int>& v) {
    if (v) j[key] = *v;
  };
  text("id", id);
  text("title", title);
  text("title_th", title_th);
  text("body", body);
  text("body_th", body_th);
  text("react", react);
  if (ok) j["ok"] = *ok;
  text("context", context);
  num("severity", severity);
  num("cost", cost);
  num("gain", gain);
  text("side", side);
  num("amount", amount);
  num("balance", balance);
  num("money_delta", money_delta);
  text("reason", reason);
  num("exposed", exposed);
  num("alimony", alimony);
  text("kind", kind);
  num("money", money);
  num("visits", visits);
  num("prospects", prospects);
  text("prospect", prospect);
  if (!destination.is_null()) j["destination"] = destination;
  text("phase", phase);
  num("days", days);
  num("left", left);
  num("spend", spend);
  num("help", help);
  text("excuse", excuse);
  text("jewellery", jewellery);
  text("art", art);
  if (!suggested.is_null()) j["suggested"] = suggested;
  num("relationship_threat", relationship_threat);
  num("outstanding", outstanding);
  num("paid", paid);
  if (!venue.is_null()) j["venue"] = venue;
  num("asks", asks);
  num("target", target);
  if (ate) j["ate"] = *ate;
  if (spoiled) j["spoiled"] = *spoiled;
  if (skipped) j["skipped"] = *skipped;
  text("food", food);
  if (!interrupt.is_null()) j["interrupt"] = interrupt;
  if (divorce) j["divorce"] = divorce->to_json();
  return j;
}

}  // namespace zt
