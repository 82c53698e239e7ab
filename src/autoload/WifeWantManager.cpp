#include "autoload/WifeWantManager.hpp"

#include "autoload/SaveManager.hpp"
#include "core/Services.hpp"

namespace zt {

void WifeWantManager::reset() {
  current_want = Json::object();
  want_ignored_this_tick = false;
  unmet_severity.clear();
  last_kind.clear();
  roll_want();
}

void WifeWantManager::roll_want() {
  // The day loop's weighted roll fills the want here; until it lands the
  // day has no want.
  current_want = Json::object();
  want_rolled.emit(current_want);
  svc_.get<SaveManager>().autosave();
}

Json WifeWantManager::to_save() const {
  return Json{{"current_want", current_want.is_object() ? current_want : Json::object()}, {"last_kind", last_kind}};
}

void WifeWantManager::from_save(const Json& entry) {
  current_want = js::obj(entry, "current_want");
  last_kind = js::s(entry, "last_kind");
  if (!has_want()) roll_want();
}

}  // namespace zt
