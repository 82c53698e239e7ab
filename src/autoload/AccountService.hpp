#pragma once
// The partner account: a client of the partner-account web service through
// which two players link as a couple. It registers, logs in, refreshes the
// account, invites, accepts an invitation and unlinks, one web call at a
// time, driven from the frame loop; it keeps the user and couple records and
// the seat in its own file (zovrek_account.json, apart from the save) and
// the access token only in the credential store. A linked account names the
// run's wife (apply_partner_to_run).
//
// The service's address is a setting: $ZOVREK_PARTNER_API (for example
// "https://example.com/zovrek/api") or set_api_base(). Without one every
// call fails at once with "Partner service not configured".
//
// The token never leaves this class except in the two request headers: it
// is not written to the account file, the save or the log, and it is taken
// out of the answers handed to listeners.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "autoload/CredentialStore.hpp"
#include "autoload/HttpsClient.hpp"
#include "core/Json.hpp"
#include "core/Signal.hpp"

namespace zt {

class Services;

class AccountService {
public:
  static constexpr const char* ACCOUNT_FILE_NAME = "zovrek_account.json";
  static constexpr double TIMEOUT_S = 20.0;
  static constexpr const char* NOT_CONFIGURED = "Partner service not configured";
  static constexpr const char* NOT_HTTPS = "Partner service address must use https";

  // Reads the account file and the kept token. Without a store of its own
  // it uses the system's credential store.
  explicit AccountService(Services& svc, std::unique_ptr<CredentialStore> store = nullptr);
  ~AccountService();

  // The player's account record (only "display_name" is read) and the
  // couple record ("linked", and "partner" with its "display_name").
  Json user = Json::object();
  Json couple = Json::object();
  // "husband" or "wife"; any other value counts as "husband".
  std::string seat = "husband";
  // The text of the last failure; empty after a success.
  std::string last_error;

  std::filesystem::path SAVE_PATH() const;

  bool is_logged_in() const { return !token_.empty() && !user.empty(); }
  bool is_linked() const;
  bool in_wife_seat() const { return seat == "wife"; }
  // Both names as plain text (they come from outside); empty when absent.
  std::string partner_name() const;
  std::string display_name() const;
  // Whether the token is kept across restarts (a keyring answers).
  bool token_remembered() const { return store_->remembers(); }
  // The last write of the account file failed (the login lives only in
  // memory until a write succeeds).
  bool file_write_failed() const { return write_failed_; }

  // ---- the service's address ----
  void set_api_base(std::string base);
  const std::string& api_base() const { return base_; }
  // The account web page beside the API folder ("" when not configured).
  std::string account_page_url() const;
  // Extra trusted certificates (PEM file) and the answer time-out (tests).
  void set_ca_file(std::string path) { http_.set_ca_file(std::move(path)); }
  void set_timeout(double seconds) { timeout_s_ = seconds; }

  // ---- web calls (one at a time; results through request_finished) ----
  void register_account(const std::string& email, const std::string& name, const std::string& password);
  void login(const std::string& login_id, const std::string& password);
  void refresh_me();
  void invite(const std::string& target);
  void accept_invite(const std::string& code);
  void unlink_partner();

  bool busy() const { return http_.busy(); }
  const std::string& in_flight_endpoint() const { return in_flight_; }
  // Moves a running call on without blocking; tests may let it wait on
  // the socket. The screens' side hands in a pump that calls this every
  // frame once a call has started (set_frame_pump), for as long as
  // `lifetime()` lives.
  void poll(int wait_ms = 0);
  void set_frame_pump(std::function<void()> pump) { frame_pump_ = std::move(pump); }
  bool has_frame_pump() const { return static_cast<bool>(frame_pump_); }
  std::weak_ptr<void> lifetime() const { return lifetime_; }
  // Waits at most `ms` for the network without moving the call on.
  void wait_for_network(int ms) { http_.wait(ms); }

  // The token with surrounding blanks removed; written, then refreshed.
  void set_token(const std::string& text);
  // Writes the account file now; false (with a warning) when it cannot.
  bool persist_local();

  // Called by the run start while linked, after the run's state is reset
  // and before its first card: names the deck's partner and logs it.
  void apply_partner_to_run();

  Signal<> auth_changed;
  Signal<> couple_changed;
  Signal<bool, const std::string&, const Json&> request_finished;

private:
  void read_file();
  void call(const char* method, const std::string& endpoint, const Json* body, bool with_token);
  void answered(const HttpsAnswer& answer);
  void fail_now(const std::string& endpoint, const std::string& error);
  void take_token(const std::string& token);

  Services& svc_;
  std::unique_ptr<CredentialStore> store_;
  HttpsClient http_;
  std::string token_;
  std::string base_;
  double timeout_s_ = TIMEOUT_S;
  std::string in_flight_;
  bool sent_token_ = false;
  bool write_failed_ = false;
  std::function<void()> frame_pump_;
  std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace zt
