#include "autoload/RandomEventManager.hpp"

#include <algorithm>
#include <cstdint>

namespace zt {

Json RandomEventManager::to_save() const { return Json(days_since_event); }

void RandomEventManager::from_save(const Json& v) {
  days_since_event = 0;
  if (auto n = js::as_int64(v)) days_since_event = static_cast<int>(std::clamp<int64_t>(*n, INT32_MIN, INT32_MAX));
}

}  // namespace zt
