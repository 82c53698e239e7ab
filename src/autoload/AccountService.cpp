/*
 * Keeps the partner account (user, couple, seat and token) and makes the web calls that change it.
 * Each web method hands its endpoint and any JSON body to call(), which takes one request at a
 * time; poll() must then be called until the answer comes, and answered() updates the fields,
 * writes the file and emits the signals. The token lives in the credential store, the rest in a
 * JSON file under the data folder. apply_partner_to_run() carries a linked couple over into the
 * game's state and deck.
 */
#include "autoload/AccountService.hpp"

#include <cstdio>
#include <cstdlib>

#include "autoload/DemandDeck.hpp"
#include "autoload/GameState.hpp"
#include "core/AtomicFile.hpp"
#include "core/Format.hpp"
#include "core/JsonBounded.hpp"
#include "core/Log.hpp"
#include "core/Services.hpp"
#include "core/Utf8.hpp"

namespace zt {

namespace {

// A name that is not a string is taken as its JSON text, so the number 42 gives "42"; a missing or
// null one gives an empty string.
std::string name_in(const Json& record) {
  const Json* v = js::field(record, "display_name");
  if (!v || v->is_null()) return {};
  return utf8::trim(utf8::plain(v->is_string() ? v->get<std::string>() : v->dump()));
}

// A token goes into two request headers: one with a control character in
// it (a line break could add headers of its own) is not a token of ours.
bool usable_token(const std::string& t) {
  if (t.empty()) return false;
  // Read as unsigned, so bytes from 0x80 up pass; as negative chars they would count as below
  // 0x20.
  for (unsigned char c : t)
    if (c < 0x20 || c == 0x7f) return false;
  return true;
}

// A file that cannot be opened gives the same empty text as an empty one. The size is checked
// before each append, so the text can pass MAX_BODY_BYTES by less than one 16 KiB buffer.
std::string read_text(const std::filesystem::path& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return {};
  std::string text;
  char buf[16 * 1024];
  std::size_t n;
  // An account file is a few hundred bytes; a huge one is not ours.
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0 && text.size() < HttpsClient::MAX_BODY_BYTES) text.append(buf, n);
  std::fclose(f);
  return text;
}

}  // namespace

AccountService::AccountService(Services& svc, std::unique_ptr<CredentialStore> store) : svc_(svc) {
  // The store must be in place before read_file(), which loads the token from it first.
  store_ = store ? std::move(store) : make_system_credential_store(SAVE_PATH().string());
  if (const char* env = std::getenv("ZOVREK_PARTNER_API")) set_api_base(env);
  read_file();
}

AccountService::~AccountService() = default;

std::filesystem::path AccountService::SAVE_PATH() const { return svc_.data_dir() / ACCOUNT_FILE_NAME; }

void AccountService::read_file() {
  token_ = store_->load();
  if (!usable_token(token_)) token_.clear();
  const std::string text = read_text(SAVE_PATH());
  // With no file, or one that is not a JSON object, the other fields keep their initial values and
  // the token from the store still counts.
  if (text.empty()) return;
  const Json doc = parse_json_bounded(text);
  if (!doc.is_object()) return;
  user = js::obj(doc, "user");
  couple = js::obj(doc, "couple");
  seat = js::s(doc, "seat", "husband");
  if (seat != "husband" && seat != "wife") seat = "husband";
  // An older file kept the token in the clear: move it to the store and
  // write the file again without it.
  if (const Json* t = js::field(doc, "token")) {
    // A usable token in the file wins over the one just loaded from the store.
    if (t->is_string() && usable_token(utf8::trim(t->get<std::string>()))) {
      token_ = utf8::trim(t->get<std::string>());
      store_->save(token_);
    }
    persist_local();
  }
}

// Writes the whole document anew from the fields, without the token. A user or couple that is not
// an object is written as an empty one.
bool AccountService::persist_local() {
  Json doc = Json::object();
  doc["user"] = user.is_object() ? user : Json::object();
  doc["couple"] = couple.is_object() ? couple : Json::object();
  doc["seat"] = in_wife_seat() ? "wife" : "husband";
  // The replace handler swaps invalid UTF-8 for a substitute character; the default one would
  // throw.
  const std::string text = doc.dump(1, '\t', false, Json::error_handler_t::replace);
  write_failed_ = !write_file_atomically(SAVE_PATH(), text);
  if (write_failed_) svc_.log().warn("Partner account file could not be written: " + SAVE_PATH().string());
  return !write_failed_;
}

bool AccountService::is_linked() const {
  // The flag alone is not enough: linked true with a null partner counts as not linked.
  if (!js::b(couple, "linked", false)) return false;
  const Json* partner = js::field(couple, "partner");
  return partner && !partner->is_null();
}

std::string AccountService::partner_name() const {
  const Json* partner = js::field(couple, "partner");
  return partner ? name_in(*partner) : std::string();
}

std::string AccountService::display_name() const { return name_in(user); }

// Trailing slashes go because call() puts its own before the endpoint. An empty base is allowed
// and makes each call fail with NOT_CONFIGURED.
void AccountService::set_api_base(std::string base) {
  base = utf8::trim(base);
  while (!base.empty() && base.back() == '/') base.pop_back();
  base_ = std::move(base);
}

std::string AccountService::account_page_url() const {
  if (base_.empty() || !HttpsClient::allowed_address(base_)) return {};
  // If the base has no folder after the host, its last slash is part of "://", which ends at
  // find() + 3. There is then nothing to step out of, and the page name is added to the whole
  // base.
  const std::size_t slash = base_.rfind('/');
  // The page sits beside the API folder: .../zovrek/api -> .../zovrek/account.php
  if (slash == std::string::npos || slash < base_.find("://") + 3) return base_ + "/account.php";
  return base_.substr(0, slash) + "/account.php";
}

// ---- web calls -------------------------------------------------------------

void AccountService::register_account(const std::string& email, const std::string& name,
                                      const std::string& password) {
  const Json body{{"email", email}, {"display_name", name}, {"password", password}};
  call("POST", "register.php", &body, false);
}

void AccountService::login(const std::string& login_id, const std::string& password) {
  const Json body{{"login", login_id}, {"password", password}};
  call("POST", "login.php", &body, false);
}

void AccountService::refresh_me() { call("GET", "me.php", nullptr, true); }

void AccountService::invite(const std::string& target) {
  const Json body{{"target", target}};
  call("POST", "invite_create.php", &body, true);
}

void AccountService::accept_invite(const std::string& code) {
  const Json body{{"token", code}};
  call("POST", "invite_accept.php", &body, true);
}

void AccountService::unlink_partner() {
  const Json body = Json::object();
  call("POST", "unlink.php", &body, true);
}

// Text that is no usable token clears the current one, in the store too, and sends nothing. A
// usable one is stored first and then tried with me.php, which brings the user it belongs to.
void AccountService::set_token(const std::string& text) {
  const std::string t = utf8::trim(text);
  token_ = usable_token(t) ? t : std::string();
  store_->save(token_);
  persist_local();
  if (!token_.empty()) refresh_me();
}

void AccountService::call(const char* method, const std::string& endpoint, const Json* body, bool with_token) {
  // A call made while busy is dropped: the running request goes on, and no request_finished is
  // emitted for the dropped one.
  if (busy()) {
    last_error = "Busy";
    return;
  }
  if (base_.empty()) return fail_now(endpoint, NOT_CONFIGURED);
  if (!HttpsClient::allowed_address(base_)) return fail_now(endpoint, NOT_HTTPS);
  HttpsRequest req;
  req.method = method;
  req.url = base_ + "/" + endpoint;
  req.timeout_s = timeout_s_;
  req.headers = {"Content-Type: application/json", "Accept: application/json"};
  // Remembered for answered(), which logs out on a 401 only if a token was sent. A wrong password
  // at login.php goes out without one, so it cannot end an existing login.
  sent_token_ = with_token && !token_.empty();
  if (sent_token_) {
    req.headers.push_back("Authorization: Bearer " + token_);
    req.headers.push_back("X-Api-Token: " + token_);
  }
  if (body) req.body = body->dump(-1, ' ', false, Json::error_handler_t::replace);
  if (!http_.start(req)) return fail_now(endpoint, "HTTP start failed");
  in_flight_ = endpoint;
  if (frame_pump_) frame_pump_();
}

// Reports a call that never went out through the same signal as a failed answer. The signal fires
// before the web method returns, so listeners must be connected before the call.
void AccountService::fail_now(const std::string& endpoint, const std::string& error) {
  in_flight_.clear();
  last_error = error;
  request_finished.emit(false, endpoint, Json{{"error", error}});
}

void AccountService::poll(int wait_ms) {
  if (std::optional<HttpsAnswer> a = http_.poll(wait_ms)) answered(*a);
}

// An unusable or unchanged token leaves the store untouched.
void AccountService::take_token(const std::string& token) {
  if (!usable_token(token) || token == token_) return;
  token_ = token;
  store_->save(token_);
}

void AccountService::answered(const HttpsAnswer& a) {
  // Taken out and cleared before any signal, so a listener that starts the next call does not get
  // its in_flight_ wiped afterwards.
  const std::string endpoint = std::move(in_flight_);
  in_flight_.clear();
  Json data = Json::object();
  if (!a.body.empty()) {
    Json parsed = parse_json_bounded(a.body);
    if (parsed.is_object()) data = std::move(parsed);
  }
  // A 2xx status is not enough: the body must also say ok true. A 200 with a page of HTML leaves
  // data empty and counts as a failure.
  const bool ok = a.status >= 200 && a.status < 300 && js::b(data, "ok", false);
  // Whatever came, the token in an answer is for this class only.
  std::string new_token;
  if (const Json* t = js::field(data, "token"); t && t->is_string()) new_token = t->get<std::string>();
  data.erase("token");

  if (!ok) {
    if (const Json* e = js::field(data, "error"); e && !e->is_null())
      last_error = e->is_string() ? e->get<std::string>() : e->dump();
    else if (a.too_large)
      last_error = "Answer too large";
    else
      last_error = strf("HTTP %ld", a.status);
    if (a.status == 0 && !a.transport_error.empty())
      svc_.log().warn("Partner service call " + endpoint + " failed: " + a.transport_error);
    // A token the service no longer takes: log out, so the player can log in again.
    if (a.status == 401 && sent_token_) {
      // Only the token and the user go; couple and seat stay and are written back.
      token_.clear();
      store_->save(token_);
      user = Json::object();
      persist_local();
      auth_changed.emit();
    }
    request_finished.emit(false, endpoint, data);
    return;
  }

  // Only these three endpoints may change the token; one in any other answer has already been
  // dropped from data.
  if (endpoint == "register.php" || endpoint == "login.php" || endpoint == "me.php") take_token(new_token);
  // A missing key leaves the field as it was, while a present one that is not an object, such as
  // null, empties it. The same goes for couple below.
  if (const Json* u = js::field(data, "user")) {
    user = u->is_object() ? *u : Json::object();
    user.erase("token");
    auth_changed.emit();
  }
  if (const Json* c = js::field(data, "couple")) {
    couple = c->is_object() ? *c : Json::object();
    couple_changed.emit();
  }
  // The file is written and the error cleared before request_finished, so its listeners find the
  // finished state.
  persist_local();
  last_error.clear();
  request_finished.emit(true, endpoint, data);
}

// Does nothing without a linked partner who has a name.
void AccountService::apply_partner_to_run() {
  if (!is_linked()) return;
  const std::string partner = partner_name();
  if (partner.empty()) return;
  auto& gs = svc_.get<GameState>();
  auto& deck = svc_.get<DemandDeck>();
  gs.set_flag("linked_partner");
  // Either the account's seat or the run's own play_as_wife is enough. The wife in the deck is
  // then the player, so she gets the player's name, or keeps hers if that is empty; the partner
  // appears only in the log.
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
