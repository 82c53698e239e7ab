/*
 * Owns the services as untyped pointers, each paired with the function that deletes it. Typed
 * lookups in the header go through this list, and creation and installation both end in store().
 */
#include "core/Services.hpp"

#include <cstdlib>

#include "core/Clock.hpp"
#include "core/Log.hpp"
#include "core/Rng.hpp"

namespace zt {

Services::Services() : data_dir_(default_user_data_dir()) {}

Services::~Services() {
  // Reverse order of creation, so a service outlives the ones made after it.
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) it->del(it->ptr);
}

// Takes ownership of ptr. A replacement deletes the old service at once, so references to it end
// there, and it keeps the old place in the destruction order.
void Services::store(std::type_index type, void* ptr, void (*del)(void*)) {
  for (auto& e : entries_) {
    if (e.type == type) {
      e.del(e.ptr);
      e.ptr = ptr;
      e.del = del;
      return;
    }
  }
  entries_.push_back({type, ptr, del});
}

Rng& Services::rng() { return get<Rng>(); }
Clock& Services::clock() { return get<Clock>(); }
Log& Services::log() { return get<Log>(); }

std::filesystem::path default_user_data_dir() {
  // A variable that is set but empty counts as unset, here and below.
  if (const char* over = std::getenv("ZOVREK_DATA_DIR"); over && *over) return over;
  std::filesystem::path base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::filesystem::path(home) / ".local" / "share";
  } else {
    base = std::filesystem::temp_directory_path();
  }
  return base / "zovrek_tamblo";
}

}  // namespace zt
