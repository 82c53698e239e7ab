#pragma once
// A partner-account service for tests, on cpp-httplib: over https with a
// certificate made when the test starts (or over plain http on loopback).
// It keeps accounts, sessions, invitations and couples in memory and speaks
// register, login, me, invite_create, invite_accept and unlink under
// /zovrek/api/. A test can put an answer of its own in front of any
// endpoint (an error, a 401, a redirect, a slow or oversized answer) and
// reads back every request it got.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/Json.hpp"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace zt::test {

// A self-signed certificate and its key, written as PEM files in `dir`.
struct TestCertificate {
  std::filesystem::path cert_file, key_file;
  // `names` as in a subjectAltName: "IP:127.0.0.1,DNS:localhost".
  static TestCertificate make(const std::filesystem::path& dir, const std::string& stem, const std::string& names);
};

class FakePartnerService {
public:
  struct Seen {
    std::string method, endpoint, authorization, api_token, content_type, accept, body;
  };
  // Answers in place of the service when it returns true.
  using Override = std::function<bool(const httplib::Request&, httplib::Response&)>;

  // Over https with `cert`, or over http when `cert` is null.
  explicit FakePartnerService(const TestCertificate* cert);
  ~FakePartnerService();

  // "https://127.0.0.1:<port>/zovrek/api" (or http://).
  std::string api_base() const;
  int port() const { return port_; }

  // The next answers to `endpoint` ("login.php") come from `fn`.
  void override_endpoint(const std::string& endpoint, Override fn);
  void clear_overrides();

  // An account as the service knows it, and its session token.
  std::string add_account(const std::string& email, const std::string& name, const std::string& password);
  std::vector<Seen> seen() const;
  int count(const std::string& endpoint) const;

private:
  struct Account {
    std::string email, name, password;
    int partner = -1;
  };
  void route(const httplib::Request& req, httplib::Response& res, const std::string& endpoint);
  Json user_json(int id) const;
  Json couple_json(int id) const;
  int session(const httplib::Request& req) const;
  std::string new_session(int id);

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  bool tls_ = false;
  mutable std::mutex mu_;
  std::vector<Account> accounts_;
  std::map<std::string, int> sessions_;
  std::map<std::string, std::pair<int, std::string>> invites_;  // code -> inviter, target
  std::map<std::string, Override> overrides_;
  std::vector<Seen> seen_;
  int next_ = 1;
};

}  // namespace zt::test
