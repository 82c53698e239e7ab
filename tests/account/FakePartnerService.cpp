/*
 * Serves the partner-account endpoints from background threads: one handler records a request,
 * offers it to an override and otherwise routes it to the built-in answers. The test's thread and
 * the server's threads share the records, overrides, accounts, sessions and invitations, and mu_
 * guards them. route and the private helpers it calls take no lock themselves and count on the
 * caller holding it. An account's id is its index in accounts_; accounts are only ever appended,
 * so an id stays valid.
 */
#include "account/FakePartnerService.hpp"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <stdexcept>

namespace zt::test {

namespace {

constexpr const char* kPrefix = "/zovrek/api/";

void answer(httplib::Response& res, int status, const Json& body) {
  res.status = status;
  res.set_content(body.dump(), "application/json");
}

void fail(httplib::Response& res, int status, const std::string& error) {
  answer(res, status, Json{{"ok", false}, {"error", error}});
}

// `write` returns non-zero on success, as OpenSSL's PEM writers do; a zero, like a file that
// cannot be opened, ends in an exception.
void write_pem(const std::filesystem::path& path, const std::function<int(FILE*)>& write) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f || !write(f)) throw std::runtime_error("cannot write " + path.string());
  std::fclose(f);
}

}  // namespace

TestCertificate TestCertificate::make(const std::filesystem::path& dir, const std::string& stem,
                                      const std::string& names) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* x = X509_new();
  // X.509 versions are stored counting from zero, so 2 means v3, the version that allows the
  // extensions added below.
  X509_set_version(x, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
  X509_gmtime_adj(X509_getm_notBefore(x), -3600);
  X509_gmtime_adj(X509_getm_notAfter(x), 24 * 3600);
  X509_set_pubkey(x, key);
  X509_NAME* name = X509_get_subject_name(x);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Zovrek test service"),
                             -1, -1, 0);
  // Issuer and subject are the same name and the certificate is signed with its own key, so a
  // client given this file as its CA can verify the server with it.
  X509_set_issuer_name(x, name);
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
  // The alternative names are what a client compares the host with, and CA:TRUE lets the
  // certificate act as its own trust anchor.
  for (auto [nid, value] : {std::pair{NID_subject_alt_name, names}, std::pair{NID_basic_constraints, std::string("critical,CA:TRUE")}}) {
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
    // X509_add_ext stores a copy, so this one still has to be freed here.
    X509_add_ext(x, ext, -1);
    X509_EXTENSION_free(ext);
  }
  // The signature covers everything set above, so signing comes last.
  X509_sign(x, key, EVP_sha256());
  TestCertificate c{dir / (stem + ".crt"), dir / (stem + ".key")};
  write_pem(c.cert_file, [&](FILE* f) { return PEM_write_X509(f, x); });
  // No cipher and no passphrase: the server can load the key without asking for one.
  write_pem(c.key_file, [&](FILE* f) { return PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr); });
  X509_free(x);
  EVP_PKEY_free(key);
  return c;
}

FakePartnerService::FakePartnerService(const TestCertificate* cert) : tls_(cert != nullptr) {
  if (cert)
    server_ = std::make_unique<httplib::SSLServer>(cert->cert_file.c_str(), cert->key_file.c_str());
  else
    server_ = std::make_unique<httplib::Server>();
  auto handler = [this](const httplib::Request& req, httplib::Response& res) {
    // The route pattern starts with kPrefix, so the cut is in range: "/zovrek/api/login.php"
    // leaves "login.php".
    const std::string endpoint = req.path.substr(std::string(kPrefix).size());
    {
      // Recorded before an answer is made, so a request counts as seen even if the client gives up
      // waiting for it.
      std::lock_guard<std::mutex> lock(mu_);
      seen_.push_back({req.method, endpoint, req.get_header_value("Authorization"),
                       req.get_header_value("X-Api-Token"), req.get_header_value("Content-Type"),
                       req.get_header_value("Accept"), req.body});
    }
    Override fn;
    {
      // The override is copied out and called after the lock is released: one that sleeps does not
      // hold up seen() or other requests.
      std::lock_guard<std::mutex> lock(mu_);
      if (auto it = overrides_.find(endpoint); it != overrides_.end()) fn = it->second;
    }
    // An override that returns false falls through to the built-in answer.
    if (fn && fn(req, res)) return;
    std::lock_guard<std::mutex> lock(mu_);
    route(req, res, endpoint);
  };
  server_->set_keep_alive_timeout(1);
  // Only lower-case names with underscores match; other paths get the library's own 404 and are
  // not recorded.
  const std::string pattern = std::string(kPrefix) + R"(([a-z_]+\.php))";
  server_->Get(pattern, handler);
  server_->Post(pattern, handler);
  // The system picks a free port, so several services can run at once.
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("the fake partner service could not bind");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // stop() before the loop runs would be missed and leave it waiting for
  // ever: hand the service out only once it listens.
  while (!server_->is_running()) std::this_thread::yield();
}

FakePartnerService::~FakePartnerService() {
  // stop() makes listen_after_bind() return, which lets the join finish; destroying a thread that
  // is still joinable would end the program.
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string FakePartnerService::api_base() const {
  return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + "/zovrek/api";
}

void FakePartnerService::override_endpoint(const std::string& endpoint, Override fn) {
  // A second override for an endpoint replaces the first, and it stays in force until
  // clear_overrides().
  std::lock_guard<std::mutex> lock(mu_);
  overrides_[endpoint] = std::move(fn);
}

void FakePartnerService::clear_overrides() {
  std::lock_guard<std::mutex> lock(mu_);
  overrides_.clear();
}

std::string FakePartnerService::add_account(const std::string& email, const std::string& name,
                                            const std::string& password) {
  std::lock_guard<std::mutex> lock(mu_);
  // Nothing is checked here, unlike in register.php: a short password or a repeated e-mail goes in
  // as given.
  accounts_.push_back({email, name, password});
  return new_session(static_cast<int>(accounts_.size()) - 1);
}

std::vector<FakePartnerService::Seen> FakePartnerService::seen() const {
  std::lock_guard<std::mutex> lock(mu_);
  return seen_;
}

int FakePartnerService::count(const std::string& endpoint) const {
  int n = 0;
  // seen() takes the lock and returns a copy; locking here as well would deadlock, since the mutex
  // is not recursive.
  for (const Seen& s : seen()) n += s.endpoint == endpoint;
  return n;
}

std::string FakePartnerService::new_session(int id) {
  // Invitation codes draw on the same counter, so numbers are not repeated between the two.
  // Earlier sessions of the account stay valid.
  const std::string token = "sess-" + std::to_string(next_++) + "-f00dcafe";
  sessions_[token] = id;
  return token;
}

int FakePartnerService::session(const httplib::Request& req) const {
  std::string auth = req.get_header_value("Authorization");
  const std::string bearer = "Bearer ";
  // Gives the account id, or -1 unless both headers carry the same known token.
  if (auth.rfind(bearer, 0) != 0) return -1;
  auto it = sessions_.find(auth.substr(bearer.size()));
  if (it == sessions_.end() || req.get_header_value("X-Api-Token") != it->first) return -1;
  return it->second;
}

Json FakePartnerService::user_json(int id) const {
  return Json{{"id", id}, {"email", accounts_[id].email}, {"display_name", accounts_[id].name}};
}

Json FakePartnerService::couple_json(int id) const {
  const int p = accounts_[id].partner;
  if (p < 0) return Json{{"linked", false}, {"partner", nullptr}};
  return Json{{"linked", true}, {"partner", user_json(p)}};
}

void FakePartnerService::route(const httplib::Request& req, httplib::Response& res, const std::string& endpoint) {
  // Broken JSON parses to a discarded value instead of throwing; that is no object, so a POST with
  // it gets the 400 below. An empty body counts as {}.
  const Json body = req.body.empty() ? Json::object() : Json::parse(req.body, nullptr, false);
  if (req.method == "POST" && (!body.is_object() || req.get_header_value("Content-Type") != "application/json"))
    return fail(res, 400, "Bad request");
  auto text = [&](const char* key) { return js::s(body, key); };

  if (endpoint == "register.php") {
    if (text("email").find('@') == std::string::npos) return fail(res, 422, "That e-mail address looks fake");
    if (text("password").size() < 6) return fail(res, 422, "Password too short");
    for (const Account& a : accounts_)
      if (a.email == text("email")) return fail(res, 409, "E-mail already registered");
    accounts_.push_back({text("email"), text("display_name"), text("password")});
    const int id = static_cast<int>(accounts_.size()) - 1;
    return answer(res, 200, Json{{"ok", true}, {"token", new_session(id)}, {"user", user_json(id)}, {"couple", couple_json(id)}});
  }
  if (endpoint == "login.php") {
    for (std::size_t i = 0; i < accounts_.size(); ++i) {
      const Account& a = accounts_[i];
      // E-mail and display name both work as login; the first account whose password also fits
      // wins.
      if ((a.email == text("login") || a.name == text("login")) && a.password == text("password")) {
        const int id = static_cast<int>(i);
        return answer(res, 200,
                      Json{{"ok", true}, {"token", new_session(id)}, {"user", user_json(id)}, {"couple", couple_json(id)}});
      }
    }
    return fail(res, 401, "Wrong login or password");
  }

  // register.php and login.php have returned by now; whatever follows needs a session.
  const int me = session(req);
  if (me < 0) return fail(res, 401, "Not logged in");
  if (endpoint == "me.php") return answer(res, 200, Json{{"ok", true}, {"user", user_json(me)}, {"couple", couple_json(me)}});
  if (endpoint == "invite_create.php") {
    const std::string target = text("target");
    if (target.empty()) return fail(res, 422, "Invite whom?");
    const std::string code = "INV-" + std::to_string(next_++);
    invites_[code] = {me, target};
    return answer(res, 200, Json{{"ok", true}, {"invite", {{"code", code}, {"target", target}}}});
  }
  if (endpoint == "invite_accept.php") {
    auto it = invites_.find(text("token"));
    if (it == invites_.end()) return fail(res, 404, "No such invitation");
    const int other = it->second.first;
    // Refused before the erase, so the code can still be accepted by someone else.
    if (other == me) return fail(res, 409, "You cannot marry yourself");
    accounts_[me].partner = other;
    accounts_[other].partner = me;
    // The inviter's id was copied out above, since erasing invalidates the iterator. A code works
    // once.
    invites_.erase(it);
    return answer(res, 200, Json{{"ok", true}, {"couple", couple_json(me)}});
  }
  if (endpoint == "unlink.php") {
    const int p = accounts_[me].partner;
    // Both sides are released, so neither account still points at the other. Without a partner the
    // call succeeds all the same.
    if (p >= 0) accounts_[p].partner = -1;
    accounts_[me].partner = -1;
    return answer(res, 200, Json{{"ok", true}, {"couple", couple_json(me)}});
  }
  fail(res, 404, "No such endpoint");
}

}  // namespace zt::test
