// The token in a real Secret Service. These run only inside the private
// keyring session of tests/account/with_keyring.sh (ctest's account_keyring);
// anywhere else they skip, so no desktop keyring is touched.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "account/AccountFixture.hpp"
#include "autoload/SaveManager.hpp"

using namespace zt;
using namespace zt::test;

namespace {

bool in_keyring_session() { return std::getenv("ZT_KEYRING_TEST") != nullptr; }

std::string file_text(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A client on the system's store, as the game makes it.
AccountService& system_account(Services& svc, const std::string& base) {
  AccountService& a = svc.install(std::make_unique<AccountService>(svc));
  a.set_api_base(base);
  a.set_ca_file(service_certificate().cert_file.string());
  return a;
}

}  // namespace

TEST(AccountKeyring, TheTokenSurvivesARestartOfTheClient) {
  if (!in_keyring_session()) GTEST_SKIP() << "needs the private keyring session (ctest account_keyring)";
  FakePartnerService service(&service_certificate());
  service.add_account("mali@example.com", "Mali", "pw123456");
  TestServices first;
  {
    AccountService& a = system_account(*first, service.api_base());
    ASSERT_TRUE(a.token_remembered());
    a.login("mali@example.com", "pw123456");
    finish_call(a);
    ASSERT_TRUE(a.is_logged_in());
  }
  // The game starts again on the same data folder.
  TestServices later;
  later->set_data_dir(first.dir());
  AccountService& b = system_account(*later, service.api_base());
  EXPECT_TRUE(b.is_logged_in());
  b.refresh_me();
  finish_call(b);
  EXPECT_EQ(b.last_error, "");
  const std::string sent = service.seen().back().api_token;
  EXPECT_EQ(sent.rfind("sess-", 0), 0u);
  EXPECT_EQ(file_text(b.SAVE_PATH()).find(sent), std::string::npos);

  // Another data folder has a token of its own (none).
  TestServices other;
  EXPECT_FALSE(system_account(*other, service.api_base()).is_logged_in());

  // Setting a blank token forgets it in the keyring too.
  b.set_token("");
  TestServices third;
  third->set_data_dir(first.dir());
  EXPECT_FALSE(system_account(*third, service.api_base()).is_logged_in());
}

TEST(AccountKeyring, AnOldFileTokenMovesIntoTheKeyring) {
  if (!in_keyring_session()) GTEST_SKIP() << "needs the private keyring session (ctest account_keyring)";
  TestServices t;
  const auto path = t->data_dir() / AccountService::ACCOUNT_FILE_NAME;
  std::ofstream(path) << R"({"user":{"display_name":"Fern"},"token":"sess-legacy-1"})";
  { EXPECT_TRUE(system_account(*t, "").is_logged_in()); }
  EXPECT_EQ(file_text(path).find("sess-legacy-1"), std::string::npos);
  TestServices later;
  later->set_data_dir(t.dir());
  EXPECT_TRUE(system_account(*later, "").is_logged_in());
}
