#include "autoload/HusbandWantManager.hpp"

#include "core/Numbers.hpp"
#include "core/Rng.hpp"
#include "data/ComedyBeats.hpp"

namespace zt {

void HusbandWantManager::reset() {
  current = Json::object();
  turns_since_surface = 2;
  last_kind.clear();
  sulk_left = 0;
}

Json HusbandWantManager::to_save() const {
  Json d = kept_.base();
  d["current"] = current.is_object() ? current : Json::object();
  d["turns_since_surface"] = turns_since_surface;
  d["last_kind"] = last_kind;
  d["sulk_left"] = sulk_left;
  return d;
}

void HusbandWantManager::from_save(const Json& d) {
  kept_.take(d, {"current", "turns_since_surface", "last_kind", "sulk_left"});
  current = js::obj(d, "current");
  turns_since_surface = js::ranged(d, "turns_since_surface", 2, 0, kSaneCount);
  last_kind = js::s(d, "last_kind");
  sulk_left = js::ranged(d, "sulk_left", 0, 0, kSaneCount);
}

ComedyLine HusbandWantManager::maybe_mumble_line(Rng& rng, bool quiet) const {
  static constexpr const char* kThemes[] = {"football", "bar", "soju", "broke", "love", "nap", "wifi", "quiet"};
  if (quiet || !rng.chance(0.14)) return {};
  return ComedyBeats::pick(rng, kThemes[rng.below(8)], "zovrek");
}

}  // namespace zt
