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
  if (divorce) j["divorce"] = divorce->to_json();
  return j;
}

}  // namespace zt
