#pragma once
// An account client talking to the fake partner service over https, its
// token kept in memory, with every finished call recorded.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "account/FakePartnerService.hpp"
#include "autoload/AccountService.hpp"
#include "support/TestServices.hpp"

namespace zt::test {

struct Finished {
  bool ok;
  std::string endpoint;
  Json data;
};

// The certificate the fake service shows, made once per test program.
const TestCertificate& service_certificate();
// One signed for another host name only (trusted all the same).
const TestCertificate& wrong_name_certificate();

// Installs a client under `svc` with its own store (memory when null),
// pointed at `base` and trusting the test certificate.
AccountService& install_account(Services& svc, const std::string& base,
                                std::unique_ptr<CredentialStore> store = nullptr);

// Lets the client's call finish, waiting on its socket (at most 10 s).
bool finish_call(AccountService& account);

class AccountTest : public ::testing::Test {
protected:
  void SetUp() override {
    service = std::make_unique<FakePartnerService>(&service_certificate());
    account = &install_account(*t, service->api_base());
    account->request_finished.connect(
        [this](bool ok, const std::string& endpoint, const Json& data) { finished.push_back({ok, endpoint, data}); });
  }
  // Runs one call to its end and answers what it finished with.
  Finished run(const std::function<void(AccountService&)>& call) {
    const std::size_t before = finished.size();
    call(*account);
    finish_call(*account);
    if (finished.size() == before) return {false, "(nothing)", Json()};
    return finished.back();
  }

  TestServices t;
  std::unique_ptr<FakePartnerService> service;
  AccountService* account = nullptr;
  std::vector<Finished> finished;
};

}  // namespace zt::test
