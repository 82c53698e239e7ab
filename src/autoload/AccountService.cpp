#include "autoload/AccountService.hpp"

#include "autoload/DemandDeck.hpp"
#include "autoload/GameState.hpp"
#include "core/Format.hpp"
#include "core/Services.hpp"
#include "core/Utf8.hpp"

namespace zt {

namespace {
std::string name_in(const Json& record) {
  const Json* v = js::field(record, "display_name");
  if (!v || v->is_null()) return {};
  return utf8::trim(utf8::plain(v->is_string() ? v->get<std::string>() : v->dump()));
}
}  // namespace

bool AccountService::is_linked() const {
  if (!js::b(couple, "linked", false)) return false;
  const Json* partner = js::field(couple, "partner");
  return partner && !partner->is_null();
}

std::string AccountService::partner_name() const {
  const Json* partner = js::field(couple, "partner");
  return partner ? name_in(*partner) : std::string();
}

std::string AccountService::display_name() const { return name_in(user); }

void AccountService::apply_partner_to_run() {
  if (!is_linked()) return;
  const std::string partner = partner_name();
  if (partner.empty()) return;
  auto& gs = svc_.get<GameState>();
  auto& deck = svc_.get<DemandDeck>();
  gs.set_flag("linked_partner");
  if (in_wife_seat() || gs.play_as_wife) {
    const std::string own = display_name();
    if (!own.empty()) {
      deck.wife_name = own;
      deck.wife_cast = DemandDeck::_cast_for_name(own);
    }
    gs.public_log("partner", "PLAYING AS PARTNER",
                  strf("Linked with %s. You’re the wife seat — farm the zovrek.", partner.c_str()),
                  strf("คู่กับ %s คุณเป็นฝั่งเมีย — ฟาร์มzovrek", partner.c_str()));
  } else {
    deck.wife_name = partner;
    deck.wife_cast = DemandDeck::_cast_for_name(partner);
    gs.public_log("partner", "PARTNER LINKED",
                  strf("Your in-game wife is %s (real partner account).", partner.c_str()),
                  strf("เมียในเกมคือ %s (บัญชีคู่จริง)", partner.c_str()));
  }
}

}  // namespace zt
