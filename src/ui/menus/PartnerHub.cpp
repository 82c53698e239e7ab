/*
 * Sends form input to the account service and shows what comes back. Button handlers start a call
 * and return; the frame pump polls it until it is done, and the service's signals lead to answered
 * or redraw. Login state lives in the service, so redraw reads it afresh to choose between the
 * logged-out and logged-in boxes. Status and outcome messages use separate labels, so a redraw
 * leaves the last message standing.
 */
#include "ui/menus/PartnerHub.hpp"

#include <SDL.h>

#include "autoload/AccountService.hpp"
#include "autoload/AudioBus.hpp"
#include "autoload/LocaleManager.hpp"
#include "core/Format.hpp"
#include "core/Json.hpp"
#include "core/Services.hpp"
#include "core/Utf8.hpp"
#include "minigames/MiniGameChrome.hpp"
#include "platform/Scene.hpp"
#include "platform/Screens.hpp"
#include "platform/task/Scheduler.hpp"
#include "platform/text/Fonts.hpp"

namespace zt::ui {

using namespace platform;

namespace {
// Spelled the same as menus::kMainMenu, and the two must stay equal.
constexpr const char* kMainMenu = "scenes/menus/main_menu";
constexpr const char* kNotSaved = " · The login could not be saved on this device.";
}  // namespace

SystemBrowser::SystemBrowser() {
  // SDL_OpenURL returns 0 on success, which becomes true here.
  open = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
}

namespace {
void pump_next_frame(platform::Scheduler& sched, AccountService& account) {
  // Each callback polls once and books the next only while the account is busy, so the chain ends
  // by itself. PauseMode::Always keeps a call moving while the game is paused, and lifetime() ties
  // the callback to the account it captures by reference.
  sched.after(account.lifetime(), 0, [&sched, &account] {
    account.poll();
    if (account.busy()) pump_next_frame(sched, account);
  }, PauseMode::Always);
}
}  // namespace

void install_account_pump(Services& svc) {
  AccountService& account = svc.get<AccountService>();
  // The pump belongs to the service, not to the screen, so opening the hub again must not install
  // a second one.
  if (account.has_frame_pump()) return;
  platform::Scheduler& sched = svc.get<platform::Scheduler>();
  account.set_frame_pump([&sched, &account] { pump_next_frame(sched, account); });
}

void PartnerHub::on_ready() {
  install_account_pump(services());
  AccountService& account = services().get<AccountService>();
  listen(account.request_finished,
         [this](bool ok, const std::string& endpoint, const Json& data) { answered(ok, endpoint, data); });
  listen(account.auth_changed, [this] { redraw(); });
  listen(account.couple_changed, [this] { redraw(); });

  listen(register_btn->pressed, [this, &account] {
    // The password is passed as typed, here and at login. Trimming it in only one of them would
    // make a password with outer spaces fail to match.
    account.register_account(utf8::trim(email_edit->text()), utf8::trim(name_edit->text()), pass_edit->text());
  });
  listen(login_btn->pressed, [this, &account] { account.login(utf8::trim(login_edit->text()), pass_edit->text()); });
  listen(token_btn->pressed, [this] { on_token(); });
  listen(invite_btn->pressed, [this, &account] { account.invite(utf8::trim(invite_edit->text())); });
  listen(accept_btn->pressed, [this, &account] { account.accept_invite(utf8::trim(accept_edit->text())); });
  listen(unlink_btn->pressed, [&account] { account.unlink_partner(); });
  listen(husband_btn->pressed,
         [this] { choose_seat("husband", "You play Main Story; partner’s name is your wife."); });
  listen(wife_btn->pressed, [this] { choose_seat("wife", "You play as Partner (Play-as-Wife); they farm you."); });
  listen(web_btn->pressed, [this] { on_web_page(); });
  listen(back_btn->pressed, [this] { services().get<Screens>().change_to(kMainMenu); });

  // Comes after the listeners and the pump are in place, so even an answer given at once reaches
  // this screen.
  if (account.is_logged_in()) account.refresh_me();
  redraw();
}

void PartnerHub::on_resize(Vec2) {
  const bool compact = MiniGameChrome::is_compact();
  form_box->set_columns(compact ? 1 : 2);
  linked_box->set_columns(compact ? 1 : 2);
  const int side = compact ? 10 : 24, top = compact ? 10 : 16;
  margin->set_margins(side, top, side, top);
  title->add_font_size_override("font_size", compact ? 19 : 26);
}

void PartnerHub::redraw() {
  AccountService& account = services().get<AccountService>();
  const bool in = account.is_logged_in();
  form_box->set_visible(!in);
  linked_box->set_visible(in);
  if (!in) {
    status_lab->set_text(LocaleManager::t("Create an account on the website or here. Then invite by email or account name.",
                                          "สร้างบัญชีบนเว็บหรือที่นี่ แล้วเชิญด้วยอีเมลหรือชื่อบัญชี"));
    return;
  }
  // The names come from the service: plain text only.
  std::string text = strf("Logged in as %s", account.display_name().c_str());
  if (account.is_linked())
    text += strf("\nPartner: %s\nSeat: %s", account.partner_name().c_str(), account.in_wife_seat() ? "wife" : "husband");
  else
    text += "\nNo partner linked yet — send an invite.";
  if (!account.token_remembered())
    text += "\n" + LocaleManager::t("No keyring on this device: this login is forgotten when the game closes.",
                                    "เครื่องนี้ไม่มีที่เก็บรหัส ปิดเกมแล้วต้องล็อกอินใหม่");
  status_lab->set_text(Fonts::safe_text(text));
}

void PartnerHub::answered(bool ok, const std::string& endpoint, const Json& data) {
  ++answers_;
  AccountService& account = services().get<AccountService>();
  std::string text;
  if (ok) {
    text = "OK: " + endpoint;
    if (account.file_write_failed()) text += kNotSaved;
  } else {
    const Json* e = js::field(data, "error");
    // The reply's error is used only when it is a string; a missing or other value falls back to
    // the service's last_error.
    text = e && e->is_string() ? e->get<std::string>() : account.last_error;
  }
  services().get<AudioBus>().play_sfx(ok ? "cheer" : "fail");
  show_message(text);
  redraw();
}

void PartnerHub::on_token() {
  const std::string token = utf8::trim(token_edit->text());
  if (token.empty()) {
    show_message("Paste a token first");
    return;
  }
  // If answers_ goes from 3 to 4 during set_token, answered has already shown the outcome, and the
  // refreshing message must not cover it.
  const int before = answers_;
  services().get<AccountService>().set_token(token);
  // A refresh that could not even start has already answered.
  if (answers_ == before) show_message("Token saved — refreshing…");
}

void PartnerHub::choose_seat(const char* seat, const char* message) {
  AccountService& account = services().get<AccountService>();
  // The seat changes in memory even when saving fails; the message then gets kNotSaved added.
  account.seat = seat;
  const bool saved = account.persist_local();
  redraw();
  show_message(std::string(message) + (saved ? "" : kNotSaved));
}

void PartnerHub::on_web_page() {
  const std::string url = services().get<AccountService>().account_page_url();
  if (url.empty()) {
    show_message(AccountService::NOT_CONFIGURED);
    return;
  }
  services().get<SystemBrowser>().open(url);
}

// Both text filters are applied here, error text from the service included, so callers hand over
// raw strings.
void PartnerHub::show_message(const std::string& text) { msg_lab->set_text(Fonts::safe_text(utf8::plain(text))); }

// Must match menus::kPartnerHub, the shared constant for this screen's path.
ZT_REGISTER_SCENE("scenes/menus/partner_hub", PartnerHub);

}  // namespace zt::ui
