#pragma once
// The keys of a save entry that this build does not know, kept exactly as
// they were read and written back, so an entry saved by a later build loses
// nothing here.
#include <initializer_list>

#include "core/Json.hpp"

namespace zt {

class KeptKeys {
public:
  // Keeps every key of `entry` outside `known` (nothing when the entry is
  // not a record).
  void take(const Json& entry, std::initializer_list<const char*> known) {
    rest_ = entry.is_object() ? entry : Json::object();
    for (const char* key : known) rest_.erase(key);
  }
  void clear() { rest_ = Json::object(); }
  // The kept keys, to be completed with the known ones.
  Json base() const { return rest_; }

private:
  Json rest_ = Json::object();
};

}  // namespace zt
