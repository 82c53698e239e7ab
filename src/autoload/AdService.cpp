#include "autoload/AdService.hpp"

namespace zt {

Json AdService::to_save() const {
  Json d = kept_.base();
  d["reigns_cards_since_break"] = reigns_cards_since_break;
  d["last_break_unix"] = last_break_unix;
  return d;
}

void AdService::from_save(const Json& d) {
  kept_.take(d, {"reigns_cards_since_break", "last_break_unix"});
  reigns_cards_since_break = js::i(d, "reigns_cards_since_break", 0);
  last_break_unix = js::i64(d, "last_break_unix", 0);
}

}  // namespace zt
