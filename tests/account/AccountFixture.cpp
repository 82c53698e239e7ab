/*
 * Makes the test certificates on first use, points an account client at a service address and
 * drives that client until its call is over. The certificates are function-local statics, so tests
 * in one process share them and the PEM files behind them, which sit in one folder under the temp
 * directory.
 */
#include "account/AccountFixture.hpp"

#include <filesystem>

namespace zt::test {

namespace {
std::filesystem::path cert_dir() {
  static const std::filesystem::path dir = [] {
    // The process id keeps test programs that run side by side out of each other's folder.
    std::filesystem::path d = std::filesystem::temp_directory_path() / ("zt_certs_" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  return dir;
}
}  // namespace

const TestCertificate& service_certificate() {
  static const TestCertificate c = TestCertificate::make(cert_dir(), "service", "IP:127.0.0.1,DNS:localhost");
  return c;
}

const TestCertificate& wrong_name_certificate() {
  static const TestCertificate c = TestCertificate::make(cert_dir(), "elsewhere", "DNS:partner.example.invalid");
  return c;
}

AccountService& install_account(Services& svc, const std::string& base, std::unique_ptr<CredentialStore> store) {
  if (!store) store = std::make_unique<MemoryCredentialStore>();
  AccountService& a = svc.install(std::make_unique<AccountService>(svc, std::move(store)));
  a.set_api_base(base);
  a.set_ca_file(service_certificate().cert_file.string());
  return a;
}

bool finish_call(AccountService& account) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (account.busy() && std::chrono::steady_clock::now() < until) account.poll(20);
  // False means the ten seconds ran out with the call still in flight.
  return !account.busy();
}

}  // namespace zt::test
