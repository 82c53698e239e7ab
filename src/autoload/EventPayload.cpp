/*
 * Decides which keys of a payload count as set, and uses that one walk both to test for emptiness
 * and to write JSON. A new field must be added to each_key(), or empty() will overlook it and
 * to_json() will drop it.
 */
#include "autoload/EventPayload.hpp"

#include <type_traits>

namespace zt {

namespace {

// Walks every key a payload may hold; `out` is told each one that is set.
template <class Out>
void each_key(const EventPayload& p, Out& out) {
  // An empty string counts as unset, while the optionals below count as soon as they hold a value,
  // so 0 and false are written.
  auto text = [&](const char* key, const std::string& v) {
    if (!v.empty()) out(key, v);
  };
  auto num = [&](const char* key, const std::optional<int>& v) {
    if (v) out(key, *v);
  };
  auto flag = [&](const char* key, const std::optional<bool>& v) {
    if (v) out(key, *v);
  };
  // Only null is unset; an empty object {} still counts and is written.
  auto record = [&](const char* key, const Json& v) {
    if (!v.is_null()) out(key, v);
  };
  text("id", p.id);
  text("title", p.title);
  text("title_th", p.title_th);
  text("body", p.body);
  text("body_th", p.body_th);
  text("react", p.react);
  flag("ok", p.ok);
  text("context", p.context);
  num("severity", p.severity);
  num("cost", p.cost);
  num("gain", p.gain);
  text("side", p.side);
  num("amount", p.amount);
  num("balance", p.balance);
  num("money_delta", p.money_delta);
  text("reason", p.reason);
  num("exposed", p.exposed);
  num("alimony", p.alimony);
  text("kind", p.kind);
  num("money", p.money);
  num("visits", p.visits);
  num("prospects", p.prospects);
  text("prospect", p.prospect);
  record("destination", p.destination);
  text("phase", p.phase);
  num("days", p.days);
  num("left", p.left);
  num("spend", p.spend);
  num("help", p.help);
  text("excuse", p.excuse);
  text("jewellery", p.jewellery);
  text("art", p.art);
  record("suggested", p.suggested);
  num("relationship_threat", p.relationship_threat);
  num("outstanding", p.outstanding);
  num("paid", p.paid);
  record("venue", p.venue);
  num("asks", p.asks);
  num("target", p.target);
  flag("ate", p.ate);
  flag("spoiled", p.spoiled);
  flag("skipped", p.skipped);
  text("food", p.food);
  record("interrupt", p.interrupt);
  if (p.divorce) out("divorce", *p.divorce);
}

}  // namespace

// A payload holding nothing but ok = false is not empty.
bool EventPayload::empty() const {
  bool any = false;
  auto seen = [&](const char*, const auto&) { any = true; };
  each_key(*this, seen);
  return !any;
}

Json EventPayload::to_json() const {
  Json j = Json::object();
  auto put = [&](const char* key, const auto& v) {
    // The nested divorce record arrives as an EventPayload and is converted by recursion. An empty
    // one still writes its key, as {}.
    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, EventPayload>) {
      j[key] = v.to_json();
    } else {
      j[key] = v;
    }
  };
  each_key(*this, put);
  return j;
}

}  // namespace zt
