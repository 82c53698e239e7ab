// The partner-account client against the fake service: every endpoint, the
// couple naming the run's wife, the service's failures, and the token kept
// out of every file and log.
#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "account/AccountFixture.hpp"
#include "autoload/DemandDeck.hpp"
#include "autoload/GameState.hpp"
#include "autoload/ModeManager.hpp"
#include "autoload/SaveManager.hpp"
#include "core/Log.hpp"

using namespace zt;
using namespace zt::test;

namespace {

// A missing file reads as an empty string instead of failing.
std::string file_text(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Broken or empty text gives a discarded value instead of an exception, so callers can ask
// is_object() of the result.
Json file_json(const std::filesystem::path& p) { return Json::parse(file_text(p), nullptr, false); }

// Another player on the same service, logged in.
struct OtherPlayer {
  // Services of its own give this player a separate client and token store; the two players share
  // nothing but the fake service.
  TestServices t;
  AccountService* account;
  explicit OtherPlayer(FakePartnerService& service, const std::string& login, const std::string& password) {
    account = &install_account(*t, service.api_base());
    // The outcome is not checked here, so a test has to look at is_logged_in() itself before
    // relying on this player.
    account->login(login, password);
    finish_call(*account);
  }
};

}  // namespace

// Follows one couple from registration to unlinking, with two clients on one service. The steps
// build on each other, so their order matters.
TEST_F(AccountTest, RegisterInviteAcceptAndUnlinkAsACouple) {
  // Register: the answer's token and records are taken and written down.
  Finished f = run([](AccountService& a) { a.register_account("mali@example.com", "Mali", "s3cret-pw"); });
  EXPECT_TRUE(f.ok);
  EXPECT_EQ(f.endpoint, "register.php");
  EXPECT_TRUE(account->is_logged_in());
  EXPECT_EQ(account->display_name(), "Mali");
  EXPECT_FALSE(account->is_linked());
  EXPECT_EQ(account->last_error, "");
  // Requests are recorded before they are answered, so once run() returns the newest entry is the
  // call just made.
  const Json sent = Json::parse(service->seen().back().body);
  EXPECT_EQ(sent, (Json{{"email", "mali@example.com"}, {"display_name", "Mali"}, {"password", "s3cret-pw"}}));
  EXPECT_EQ(file_json(account->SAVE_PATH())["user"]["display_name"], "Mali");

  // Mali invites Somchai; he accepts the code.
  f = run([](AccountService& a) { a.invite("somchai@example.com"); });
  ASSERT_TRUE(f.ok);
  EXPECT_EQ(f.endpoint, "invite_create.php");
  // Read from the answer because the service numbers codes from a counter shared with its
  // sessions: registering took 1, so this one is "INV-2".
  const std::string code = f.data["invite"]["code"];
  // Added after the invitation on purpose of order only: invite_create.php stores the target
  // without looking it up, so the invited account need not exist yet.
  service->add_account("somchai@example.com", "Somchai", "buffalo99");
  OtherPlayer somchai(*service, "somchai@example.com", "buffalo99");
  ASSERT_TRUE(somchai.account->is_logged_in());
  int couple_signals = 0;
  // Connected after the login, so the one signal counted below comes from accepting the
  // invitation.
  somchai.account->couple_changed.connect([&] { ++couple_signals; });
  somchai.account->accept_invite(code);
  finish_call(*somchai.account);
  EXPECT_EQ(couple_signals, 1);
  EXPECT_TRUE(somchai.account->is_linked());
  EXPECT_EQ(somchai.account->partner_name(), "Mali");
  EXPECT_EQ(Json::parse(service->seen().back().body), (Json{{"token", code}}));

  // Mali's refresh finds her partner.
  f = run([](AccountService& a) { a.refresh_me(); });
  EXPECT_TRUE(f.ok);
  EXPECT_EQ(f.endpoint, "me.php");
  // Mali's client learns of the link only by asking; the acceptance was between the other client
  // and the service.
  EXPECT_TRUE(account->is_linked());
  EXPECT_EQ(account->partner_name(), "Somchai");

  // Husband's seat: the partner names the wife.
  t->get<ModeManager>().start_mode("main_story");
  EXPECT_EQ(t->get<DemandDeck>().wife_name, "Somchai");
  EXPECT_EQ(t->get<GameState>().current_mode, "main_story");
  // Wife's seat: the player plays as the wife, under her own name.
  account->seat = "wife";
  ASSERT_TRUE(account->persist_local());
  t->get<ModeManager>().start_mode("main_story");
  // The mode asked for is the same "main_story" as before; the seat alone turns it into
  // play_as_wife.
  EXPECT_EQ(t->get<GameState>().current_mode, "play_as_wife");
  EXPECT_EQ(t->get<DemandDeck>().wife_name, "Mali");
  EXPECT_EQ(file_json(account->SAVE_PATH())["seat"], "wife");

  f = run([](AccountService& a) { a.unlink_partner(); });
  EXPECT_TRUE(f.ok);
  EXPECT_EQ(f.endpoint, "unlink.php");
  // A POST with nothing to say still carries an empty JSON object.
  EXPECT_EQ(service->seen().back().body, "{}");
  EXPECT_FALSE(account->is_linked());
  EXPECT_EQ(file_json(account->SAVE_PATH())["couple"]["linked"], false);
}

TEST_F(AccountTest, LoginSendsItsBodyAndOnlyTokenCallsCarryTheToken) {
  // The returned token is dropped, so the client starts logged out and has to get a token of its
  // own through login.
  service->add_account("ploy@example.com", "Ploy", "hunter22");
  // Logged out: me goes out without token headers and the service refuses.
  Finished f = run([](AccountService& a) { a.refresh_me(); });
  // Without a bearer header the service finds no session and answers 401.
  EXPECT_FALSE(f.ok);
  EXPECT_EQ(service->seen().back().method, "GET");
  EXPECT_EQ(service->seen().back().authorization, "");
  EXPECT_EQ(service->seen().back().api_token, "");
  EXPECT_EQ(service->seen().back().body, "");

  f = run([](AccountService& a) { a.login("Ploy", "hunter22"); });
  ASSERT_TRUE(f.ok);
  const FakePartnerService::Seen login = service->seen().back();
  EXPECT_EQ(login.method, "POST");
  EXPECT_EQ(login.content_type, "application/json");
  EXPECT_EQ(login.accept, "application/json");
  EXPECT_EQ(login.authorization, "");
  EXPECT_EQ(Json::parse(login.body), (Json{{"login", "Ploy"}, {"password", "hunter22"}}));
  // The answer's token stays inside the client.
  EXPECT_FALSE(f.data.contains("token"));

  run([](AccountService& a) { a.invite("mint"); });
  const FakePartnerService::Seen invite = service->seen().back();
  // rfind with position 0 tests how the string starts. It is an ASSERT because substr(7) below
  // would throw on an empty header.
  ASSERT_EQ(invite.authorization.rfind("Bearer sess-", 0), 0u);
  // "Bearer " is seven characters long, so the rest is the bare token, and both headers must agree
  // on it.
  EXPECT_EQ(invite.api_token, invite.authorization.substr(7));
  EXPECT_EQ(Json::parse(invite.body), (Json{{"target", "mint"}}));
}

TEST_F(AccountTest, SetTokenTrimsWritesAndRefreshes) {
  const std::string token = service->add_account("fern@example.com", "Fern", "longpass");
  // The service looks tokens up by exact match, so the spaces and the tab must be gone before the
  // token is sent.
  account->set_token("  " + token + "\t ");
  EXPECT_TRUE(file_json(account->SAVE_PATH()).is_object());
  // set_token() starts the me.php call by itself; the call is still in flight here because nothing
  // has polled yet.
  ASSERT_TRUE(account->busy());
  EXPECT_EQ(account->in_flight_endpoint(), "me.php");
  finish_call(*account);
  EXPECT_TRUE(account->is_logged_in());
  EXPECT_EQ(account->display_name(), "Fern");
  EXPECT_EQ(service->seen().back().api_token, token);

  const std::size_t sent = service->seen().size();
  // Blanks alone trim to nothing, which logs the client out without a request: the number of
  // requests seen stays the same.
  account->set_token("   ");
  EXPECT_FALSE(account->busy());
  EXPECT_FALSE(account->is_logged_in());
  EXPECT_EQ(service->seen().size(), sent);
}

// Puts one bad answer after another in front of invite_create.php while the client is logged in.
// Each must fail with the expected message, raise no account or couple signal and leave the
// session and the file as they were.
TEST_F(AccountTest, FailedAnswersShowTheirMessageAndChangeNothing) {
  const std::string token = service->add_account("may@example.com", "May", "password1");
  account->set_token(token);
  finish_call(*account);
  ASSERT_TRUE(account->is_logged_in());
  // Taken once, before the loop, so a change made by any case would also show in the ones after
  // it.
  const std::string file_before = file_text(account->SAVE_PATH());
  // 2u << 20 is 2,097,152 bytes. Two answers below hold this string by reference and run on the
  // server's threads, so it must outlive their overrides.
  const std::string big(2u << 20, 'x');

  struct Case {
    const char* what;
    FakePartnerService::Override answer;
    const char* error;
  };
  using Req = const httplib::Request&;
  using Res = httplib::Response&;
  // The lambdas use the comma operator: the answer is filled in, then true tells the service to
  // add nothing. The expected message is the answer's own "error" where it has a usable one,
  // otherwise "HTTP" and the status, so {"ok":false} with status 200 gives "HTTP 200". A status of
  // 500 fails even when the body says ok.
  const Case cases[] = {
      {"200, ok false, an error",
       [](Req, Res r) { return r.set_content(R"({"ok":false,"error":"Invite quota reached"})", "application/json"), true; },
       "Invite quota reached"},
      {"200, ok false, no error", [](Req, Res r) { return r.set_content(R"({"ok":false})", "application/json"), true; },
       "HTTP 200"},
      {"500, ok true", [](Req, Res r) { return r.status = 500, r.set_content(R"({"ok":true})", "application/json"), true; },
       "HTTP 500"},
      {"500 with an error",
       [](Req, Res r) { return r.status = 500, r.set_content(R"({"ok":true,"error":"Database on fire"})", "application/json"), true; },
       "Database on fire"},
      {"not JSON", [](Req, Res r) { return r.set_content("<html>oops</html>", "text/html"), true; }, "HTTP 200"},
      {"a JSON list", [](Req, Res r) { return r.set_content(R"([{"ok":true}])", "application/json"), true; }, "HTTP 200"},
      {"a redirect",
       [this](Req, Res r) {
         // The target is a real endpoint, so a client that followed the redirect would show up as
         // a second request in the count below.
         r.set_redirect(service->api_base() + "/me.php");
         return true;
       },
       "HTTP 302"},
      {"2 MiB with its length",
       [&big](Req, Res r) { return r.set_content(R"({"ok":true,"pad":")" + big + "\"}", "application/json"), true; },
       "Answer too large"},
      {"2 MiB in chunks",
       [&big](Req, Res r) {
         // A chunked answer announces no length, so the limit has to take effect while the body is
         // arriving.
         r.set_chunked_content_provider("application/json", [&big](size_t, httplib::DataSink& sink) {
           sink.write(R"({"ok":true,"pad":")", 17);
           sink.write(big.data(), big.size());
           sink.write("\"}", 2);
           sink.done();
           return true;
         });
         return true;
       },
       "Answer too large"},
      {"slower than the time-out",
       [](Req, Res r) {
         // Three times the 0.5 s time-out set below, so the client gives up before any status
         // arrives: hence "HTTP 0". The override runs without the service's lock, so seen() does
         // not wait for the sleep.
         std::this_thread::sleep_for(std::chrono::milliseconds(1500));
         return r.set_content(R"({"ok":true})", "application/json"), true;
       },
       "HTTP 0"},
  };
  // Shorter than the slow answer's 1.5 s, yet it has to leave time for 2 MiB over loopback.
  account->set_timeout(0.5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    service->override_endpoint("invite_create.php", c.answer);
    const std::size_t sent = service->seen().size();
    int auth = 0, couple = 0;
    // The lambdas refer to this pass's counters, so the connections are kept to the same scope and
    // do not outlive them.
    ScopedConnection a = account->auth_changed.connect([&] { ++auth; });
    ScopedConnection b = account->couple_changed.connect([&] { ++couple; });
    Finished f = run([](AccountService& acc) { acc.invite("Nong Mint"); });
    EXPECT_FALSE(f.ok);
    EXPECT_EQ(f.endpoint, "invite_create.php");
    EXPECT_EQ(account->last_error, c.error);
    // Exactly one more request: the client neither retries nor goes elsewhere after a failure.
    EXPECT_EQ(service->seen().size(), sent + 1);  // a redirect is not followed
    EXPECT_EQ(auth + couple, 0);
    EXPECT_TRUE(account->is_logged_in());
    EXPECT_EQ(file_text(account->SAVE_PATH()), file_before);
  }
  service->clear_overrides();
  // With the override gone the same call succeeds, which shows that the token survived all the
  // failures and that a success clears last_error.
  EXPECT_TRUE(run([](AccountService& acc) { acc.invite("Nong Mint"); }).ok);
  EXPECT_EQ(account->last_error, "");
}

// Sets two 401 answers side by side: a refused login, with no session to lose, and a refused token
// call, which ends the session.
TEST_F(AccountTest, AnUnauthorisedAnswerToATokenCallLogsOut) {
  service->add_account("namwan@example.com", "Namwan", "pw123456");
  run([](AccountService& a) { a.login("namwan@example.com", "wrong"); });
  EXPECT_EQ(account->last_error, "Wrong login or password");
  EXPECT_FALSE(account->is_logged_in());

  run([](AccountService& a) { a.login("namwan@example.com", "pw123456"); });
  ASSERT_TRUE(account->is_logged_in());
  // The service forgot the session.
  service->override_endpoint("me.php", [](const httplib::Request&, httplib::Response& r) {
    r.status = 401;
    r.set_content(R"({"ok":false,"error":"Session expired"})", "application/json");
    return true;
  });
  int auth = 0;
  // Connected after the login, so the single signal counted is the logout.
  account->auth_changed.connect([&] { ++auth; });
  Finished f = run([](AccountService& a) { a.refresh_me(); });
  EXPECT_FALSE(f.ok);
  EXPECT_EQ(account->last_error, "Session expired");
  EXPECT_FALSE(account->is_logged_in());
  EXPECT_EQ(auth, 1);
  // The record stays in the file as an empty object; the key itself is not removed.
  EXPECT_EQ(file_json(account->SAVE_PATH())["user"], Json::object());
  // Logged out, the next call carries no token.
  service->clear_overrides();
  run([](AccountService& a) { a.refresh_me(); });
  EXPECT_EQ(service->seen().back().authorization, "");
}

// Feeds me.php answers of many shapes to one client and checks what it keeps of the couple and the
// token.
TEST_F(AccountTest, AnswersShapeTheRecords) {
  const std::string token = service->add_account("fa@example.com", "Fa", "pw123456");
  account->set_token(token);
  finish_call(*account);
  // A session the service knows, handed over by a later answer.
  const std::string fresh = service->add_account("fa2@example.com", "Fa too", "pw123456");
  struct Case {
    Json answer;
    bool linked;
    std::string partner;
    std::string token_after;  // a new token the answer may bring
  };
  // The cases run in order on the same client and build on each other. A null couple unlinks; a
  // partner given as plain text links without a name; "Beer\nBot\x01" loses its control characters
  // and becomes "BeerBot". The later answers bring no couple, so that name stays while only the
  // token varies.
  const Case cases[] = {
      {{{"ok", true}, {"couple", nullptr}}, false, "", token},
      {{{"ok", true}, {"couple", {{"linked", true}, {"partner", "Beer"}}}}, true, "", token},
      {{{"ok", true}, {"couple", {{"linked", true}, {"partner", {{"display_name", "Beer\nBot\x01"}}}}}}, true, "BeerBot", token},
      {{{"ok", true}, {"token", 42}}, true, "BeerBot", token},                   // not text: ignored
      {{{"ok", true}, {"token", ""}}, true, "BeerBot", token},                   // empty: ignored
      {{{"ok", true}, {"token", "evil\r\nX-Other: 1"}}, true, "BeerBot", token},  // no header smuggling
      {{{"ok", true}, {"token", fresh}}, true, "BeerBot", fresh},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer.dump());
    const Json body = c.answer;
    service->override_endpoint("me.php", [body](const httplib::Request&, httplib::Response& r) {
      r.set_content(body.dump(), "application/json");
      return true;
    });
    EXPECT_TRUE(run([](AccountService& a) { a.refresh_me(); }).ok);
    EXPECT_EQ(account->is_linked(), c.linked);
    EXPECT_EQ(account->partner_name(), c.partner);
    service->clear_overrides();
    // The invite is a probe: the service records the X-Api-Token header, which shows the token the
    // client now holds. The fresh token must be a session the service knows, or this call would
    // get a 401 and log the client out.
    run([](AccountService& a) { a.invite("x"); });
    EXPECT_EQ(service->seen().back().api_token, c.token_after);
  }
  // A token from any other answer is not taken.
  service->override_endpoint("unlink.php", [](const httplib::Request&, httplib::Response& r) {
    r.set_content(R"({"ok":true,"token":"sess-stolen"})", "application/json");
    return true;
  });
  // Unlinking is a token call that succeeds here, so the token in its answer is ignored because of
  // the endpoint, not because of a failure.
  run([](AccountService& a) { a.unlink_partner(); });
  service->clear_overrides();
  run([](AccountService& a) { a.invite("x"); });
  EXPECT_EQ(service->seen().back().api_token, fresh);
}

// Holds login.php back for 600 ms to look at the client while a call is in flight.
TEST_F(AccountTest, OneCallAtATimeAndTheFrameLoopNeverWaits) {
  service->override_endpoint("login.php", [](const httplib::Request&, httplib::Response& r) {
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    r.set_content(R"({"ok":false,"error":"Slow no"})", "application/json");
    return true;
  });
  account->login("a", "b");
  ASSERT_TRUE(account->busy());
  EXPECT_EQ(account->in_flight_endpoint(), "login.php");
  const auto t0 = std::chrono::steady_clock::now();
  // poll() without an argument must return at once. Waiting for the answer even once would take
  // about 600 ms, well over the 200 ms allowed for all twenty.
  for (int i = 0; i < 20; ++i) account->poll();
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(200));
  EXPECT_TRUE(account->busy());

  // A second call is turned away on the spot: it sets last_error, emits nothing and leaves the
  // login running.
  account->register_account("x@example.com", "X", "pw123456");
  EXPECT_EQ(account->last_error, "Busy");
  EXPECT_TRUE(finished.empty());
  finish_call(*account);
  ASSERT_EQ(finished.size(), 1u);
  // The login's own result replaces the "Busy" message once it finishes.
  EXPECT_EQ(account->last_error, "Slow no");
  EXPECT_EQ(service->count("register.php"), 0);
}

// Tries one login per combination of address, served certificate and trusted CA, each against a
// new service and client.
TEST(AccountTransport, OnlyTrustedHttpsOrLoopbackHttpIsCalled) {
  struct Case {
    const char* what;
    // Empty stands for the address of the service started for the case, and "-" for no address at
    // all.
    std::string base;
    const TestCertificate* served;  // null: plain http
    std::string ca;
    bool ok;
    const char* error;
  };
  const std::string ca = service_certificate().cert_file.string();
  // In the case of another host the client trusts the very certificate it is shown, so only the
  // name can fail: it is valid for partner.example.invalid, while the call goes to 127.0.0.1.
  const Case cases[] = {
      {"trusted https", "", &service_certificate(), ca, true, ""},
      {"loopback http", "", nullptr, ca, true, ""},
      {"a certificate nobody vouches for", "", &service_certificate(), "", false, "HTTP 0"},
      {"a certificate for another host", "", &wrong_name_certificate(), wrong_name_certificate().cert_file.string(),
       false, "HTTP 0"},
      {"http off the machine", "http://partner.example.com/zovrek/api", nullptr, ca, false,
       "Partner service address must use https"},
      {"not an address", "zovrek/api", nullptr, ca, false, "Partner service address must use https"},
      {"no address", "-", nullptr, ca, false, AccountService::NOT_CONFIGURED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakePartnerService service(c.served);
    service.add_account("a@example.com", "A", "pw123456");
    TestServices t;
    AccountService& a = install_account(*t, c.base.empty() ? service.api_base() : c.base == "-" ? "" : c.base);
    // Replaces the CA file that install_account() has set, which would otherwise have the client
    // trust the service certificate in every case.
    a.set_ca_file(c.ca);
    std::vector<Finished> got;
    a.request_finished.connect([&](bool ok, const std::string& e, const Json& d) { got.push_back({ok, e, d}); });
    a.login("a@example.com", "pw123456");
    finish_call(a);
    // A refused address also reports through request_finished, once, so a listener is not left
    // waiting.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].ok, c.ok);
    EXPECT_EQ(a.is_logged_in(), c.ok);
    EXPECT_EQ(a.last_error, c.error);
    // Messages starting with H are the "HTTP 0" cases, where a connection was tried. The others
    // are refused beforehand: the message comes back as the data and no request reaches the
    // service.
    if (!c.ok && c.error[0] != 'H') {
      EXPECT_EQ(got[0].data, (Json{{"error", c.error}}));
      EXPECT_EQ(service.seen().size(), 0u);
    }
  }
}

// Builds a client on account files of varying quality and checks what it takes from them.
TEST(AccountFile, ReadsWhatItCanAndMovesAnOldTokenOut) {
  struct Case {
    const char* text;
    const char* seat;
    bool logged_in;
    std::string name;
  };
  // Fields are judged one by one: the unknown seat "boss" falls back to "husband" while the name
  // beside it is still read. Text that is not a JSON object leaves the defaults.
  const Case cases[] = {
      {R"({"user":{"display_name":"Mint"},"couple":{"linked":true,"partner":{"display_name":"Beer"}},"seat":"wife"})",
       "wife", false, "Mint"},
      {R"({"user":{"display_name":"Mint"},"seat":"boss"})", "husband", false, "Mint"},
      {R"({"user":"Mint","couple":[1],"seat":7})", "husband", false, ""},
      {R"({"user":{"display_name":"Mint"},"token":"  sess-old  "})", "husband", true, "Mint"},
      {R"({"user":{"display_name":"Mint"},"token":17})", "husband", false, "Mint"},
      {R"([1,2,3])", "husband", false, ""},
      {"{broken", "husband", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TestServices t;
    const auto path = t->data_dir() / AccountService::ACCOUNT_FILE_NAME;
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // client is built and reads it.
    std::ofstream(path) << c.text;
    auto store = std::make_unique<MemoryCredentialStore>();
    // The client takes over the store, so a plain pointer is kept to look into it afterwards.
    CredentialStore* kept = store.get();
    AccountService a(*t, std::move(store));
    EXPECT_EQ(a.seat, c.seat);
    EXPECT_EQ(a.is_logged_in(), c.logged_in);
    EXPECT_EQ(a.display_name(), c.name);
    if (std::string(c.text).find("token") != std::string::npos) {
      // Gone from the file at once; kept in the store when it was text.
      EXPECT_EQ(file_text(path).find("token"), std::string::npos);
      // "  sess-old  " reaches the store trimmed; the number 17 is dropped from the file and not
      // stored.
      EXPECT_EQ(kept->load(), c.logged_in ? "sess-old" : "");
    }
  }
}

TEST_F(AccountTest, AFileThatCannotBeWrittenIsReported) {
  const std::string token = service->add_account("ploy@example.com", "Ploy", "pw123456");
  // The data folder is a file: nothing can be written under it.
  const auto blocker = t.dir() / "not_a_folder";
  std::ofstream(blocker) << "x";
  t->set_data_dir(blocker);
  account->set_token(token);
  finish_call(*account);
  // A failed write does not undo the login: the token is held in the memory store, and the session
  // goes on.
  EXPECT_TRUE(account->is_logged_in());
  EXPECT_TRUE(account->file_write_failed());
  EXPECT_TRUE(t->log().warned("Partner account file could not be written"));
  t->set_data_dir(t.dir());
  // With the folder back in place, a save that succeeds clears the failure flag.
  EXPECT_TRUE(account->persist_local());
  EXPECT_FALSE(account->file_write_failed());
}

// Takes the client through success, failure and time-out, then searches everything it left behind
// for the tokens it used.
TEST_F(AccountTest, TheTokenNeverReachesTheFilesOrTheLog) {
  const std::string token = service->add_account("mint@example.com", "Mint", "pw123456");
  account->set_token(token);
  finish_call(*account);
  run([](AccountService& a) { a.login("mint@example.com", "pw123456"); });
  run([](AccountService& a) { a.invite("nobody"); });
  // Shorter than the 500 ms answer below, so accept_invite() ends in a time-out and that path's
  // messages are searched too.
  account->set_timeout(0.2);
  service->override_endpoint("invite_accept.php", [](const httplib::Request&, httplib::Response& r) {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    r.set_content("{}", "application/json");
    return true;
  });
  run([](AccountService& a) { a.accept_invite("INV-404"); });
  t->get<ModeManager>().start_mode("main_story");
  ASSERT_TRUE(t->get<SaveManager>().save_game());

  // The login brought a second token that the test is never handed; it is picked up from the
  // header of the invite that followed.
  std::vector<std::string> tokens{token};
  for (const auto& s : service->seen())
    if (!s.api_token.empty()) tokens.push_back(s.api_token);
  std::string everything = file_text(account->SAVE_PATH()) + file_text(t->get<SaveManager>().SAVE_PATH());
  for (const std::string& w : t->log().warnings()) everything += w;
  for (const Finished& f : finished) everything += f.data.dump();
  for (const LogEntry& e : t->get<GameState>().log_entries) everything += e.title + e.body + e.body_th;
  for (const std::string& tok : tokens) {
    SCOPED_TRACE(tok);
    EXPECT_EQ(everything.find(tok), std::string::npos);
  }
  // The service starts its tokens with "sess-", so this also catches one that no request carried,
  // or one cut short.
  EXPECT_EQ(everything.find("sess-"), std::string::npos);
}
