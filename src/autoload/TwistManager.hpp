#pragma once
// Major twists: which ones this player has seen and the days since the
// last. Save entry "twists"; keys this build does not know are kept as
// read. There is no reset: twists carry across runs.
#include <string>
#include <vector>

#include "autoload/KeptKeys.hpp"
#include "core/Json.hpp"

namespace zt {

class TwistManager {
public:
  std::vector<std::string> twists_seen;
  int days_since_twist = 0;

  // A twist forced by a wild night out. The twist table is not in this
  // build yet, so for now nothing fires and the answer is empty.
  Json maybe_force_twist() { return Json::object(); }

  Json to_save() const;
  // Missing keys read as an empty list and 0; entries of the list that are
  // not texts are skipped.
  void from_save(const Json& d);

private:
  KeptKeys kept_;
};

}  // namespace zt
