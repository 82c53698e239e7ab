// The rewards hub and the partner hub through the screen harness: their
// texts, forms and buttons, the partner calls answered by the fake service
// through the frame loop, and goldens of both at both sizes.
#include <gtest/gtest.h>

#include <httplib.h>

#include "account/AccountFixture.hpp"
#include "autoload/ComfortBuffs.hpp"
#include "autoload/DailyReturnManager.hpp"
#include "autoload/EconomyHealth.hpp"
#include "autoload/StoreService.hpp"
#include "autoload/TrophyService.hpp"
#include "core/Clock.hpp"
#include "platform/Button.hpp"
#include "platform/Containers.hpp"
#include "platform/Label.hpp"
#include "support/ScreenHarness.hpp"
#include "ui/menus/PartnerHub.hpp"
#include "ui/menus/RewardsHub.hpp"

using namespace zt;
using namespace zt::test;
using platform::Button;
using platform::RichTextLabel;

namespace {

constexpr const char* kRewards = "scenes/menus/rewards_hub";
constexpr const char* kPartner = "scenes/menus/partner_hub";

// A name the harness does not find counts as not visible, so an EXPECT_FALSE alone cannot tell a
// hidden box from a misspelled one. FormBox and LinkedBox are therefore each expected to be
// visible at some point as well.
bool visible(ScreenHarness& h, const char* name) {
  platform::Control* c = h.control(name);
  return c && c->is_visible_in_tree();
}

// Frames until the account's call has been answered through the frame loop.
void frames_until_answered(ScreenHarness& h, AccountService& a) {
  // The 600 rounds are a limit: a call that is never answered ends in a failed expectation in the
  // caller instead of a hang. If no call is running, the loop is skipped.
  for (int i = 0; i < 600 && a.busy(); ++i) {
    a.wait_for_network(20);
    h.frames(1);
  }
  // Runs even when the account was idle from the start, so the screen gets a frame after the
  // answer before the caller reads its texts.
  h.frames(1);
}

// Emits the list's signal directly instead of clicking at a position, so the link may be scrolled
// out of view. Targets have the form "verb:id", such as "use:speed_15m". The hub must be open,
// because List is used without a null check.
void click_link(ScreenHarness& h, const std::string& target) {
  static_cast<RichTextLabel*>(h.control("List"))->link_clicked.emit(target);
  h.frames(1);
}

}  // namespace

// ---- rewards hub -----------------------------------------------------------

class RewardsHubTest : public ScreenSizes {};

// The steps share one harness and build on each other: the purchase fills the inventory, the claim
// starts the wait that the clock then shortens, and the last golden shows the sum of it all. A
// step moved or added changes the texts and the picture after it.
TEST_P(RewardsHubTest, ShowsTheMetaLayerAndItsActions) {
  ScreenHarness h(GetParam());
  ASSERT_TRUE(h.ok()) << h.error();
  ASSERT_TRUE(h.open(kRewards)) << h.error();
  // The economy's verdict first, then the buffs and the pace.
  const std::string economy = js::s(h.svc().get<EconomyHealth>().line_for_ui(), "en");
  // rfind with position 0 is a "starts with" test. Only the prefix is pinned here; the rest of the
  // line comes from the service, so the check below proves that the hub shows it unchanged.
  EXPECT_EQ(economy.rfind("Economy: ", 0), 0u);
  EXPECT_EQ(h.shown_text("StatusLab"),
            economy + "\nNo active power-ups — waits are full length\nPace: NORMAL (buy Speed to skip waits) · Pulse: READY");
  EXPECT_FALSE(static_cast<Button*>(h.control("PulseBtn"))->disabled());
  EXPECT_EQ(h.shown_text("PulseBtn"), "Claim 4h reward\nรับรางวัล 4 ชม.");
  EXPECT_EQ(h.shown_text("AdBtn"), "Watch ad -> 5m no-money\nดูโฆษณา -> 5 นาทีไม่ทวงเงิน");
  const std::string list = h.shown_text("List");
  EXPECT_NE(list.find("Inventory\n(Empty — claim pulse or buy a pack.)\n(ว่าง — เคลม pulse หรือซื้อแพ็ก)"), std::string::npos);
  EXPECT_NE(list.find("Rewards & Store\nWaits are intentional."), std::string::npos);
  EXPECT_NE(list.find("Power-up Store"), std::string::npos);
  // compare_golden answers with an empty string on a match, so a mismatch prints its reason. This
  // picture has to be taken before the first click changes anything.
  EXPECT_EQ(h.compare_golden("rewards_hub_fresh"), "");

  // GET of the ad-priced starter pack: its three packs show with USE links.
  click_link(h, "buy:starter_peace");
  const auto& spans = static_cast<RichTextLabel*>(h.control("List"))->spans();
  int uses = 0;
  // Each comparison adds 1 for a link that begins with "use:" and 0 for any other span, so the buy
  // links are not counted.
  for (const auto& s : spans) uses += s.link.rfind("use:", 0) == 0;
  EXPECT_EQ(uses, 3);
  EXPECT_EQ(h.shown_text("List").find("(Empty"), std::string::npos);

  // The four-hour reward: the prize's body, then the button waits.
  ASSERT_TRUE(h.click("PulseBtn"));
  h.frames(1);
  EXPECT_TRUE(static_cast<Button*>(h.control("PulseBtn"))->disabled());
  const std::string prize = h.shown_text("StatusLab");
  // The prize text takes the place of the usual status lines, which is why "Pace:" must be gone.
  // Its wording is left open; it only has to be there.
  EXPECT_EQ(prize.find("Pace:"), std::string::npos);
  EXPECT_FALSE(prize.empty());

  // The comfort ad starts five minutes of no-money; ten minutes after the
  // claim the reward has 230 minutes to go.
  h.svc().clock().advance(600);
  ASSERT_TRUE(h.click("AdBtn"));
  h.frames(1);
  EXPECT_TRUE(h.svc().get<ComfortBuffs>().is_active("no_money"));
  const std::string status = h.shown_text("StatusLab");
  // Four hours are 240 minutes and the clock moved 600 seconds, which is 10 minutes, so 230 are
  // left. Finding this line also shows that the status has replaced the prize text.
  EXPECT_NE(status.find("Pulse: 230m left"), std::string::npos);
  EXPECT_EQ(status.find("No active power-ups"), std::string::npos);
  h.svc().get<TrophyService>().unlock("still_here_8");
  // Takes whichever trophy is last in the list, without naming it, so the view scrolled to the
  // bottom has an unlocked row. Both unlocks bypass the hub, so its list needs the redraw that the
  // next link causes.
  h.svc().get<TrophyService>().unlock(h.svc().get<TrophyService>().list_for_ui().back().id);
  click_link(h, "nothing:at_all");  // redraws, does nothing else
  EXPECT_NE(h.shown_text("List").find("★ "), std::string::npos);
  // Scrolled down to the trophies.
  auto* scroll = static_cast<platform::ScrollContainer*>(h.control("Scroll"));
  scroll->set_scroll(scroll->max_scroll());
  h.frames(1);
  EXPECT_EQ(h.compare_golden("rewards_hub_stocked"), "");
}

// Supplies the sizes that GetParam() returns; a TEST_P runs only for the values it is instantiated
// with.
ZT_AT_GOLDEN_SIZES(RewardsHubTest);

TEST(RewardsHub, UseLinksSpendPacksAndUnknownOnesKeepThem) {
  ScreenHarness h(kWide);
  ASSERT_TRUE(h.open(kRewards)) << h.error();
  ComfortBuffs& buffs = h.svc().get<ComfortBuffs>();
  buffs.add_inventory("speed_15m", 1);
  // An id that the hub lists but cannot use: the click must leave the count at 1, so a pack is not
  // lost for nothing.
  buffs.add_inventory("mystery_box", 1);
  click_link(h, "use:mystery_box");
  EXPECT_EQ(buffs.inventory_count("mystery_box"), 1);
  click_link(h, "use:speed_15m");
  EXPECT_EQ(buffs.inventory_count("speed_15m"), 0);
  EXPECT_NE(h.shown_text("StatusLab").find("Pace: FAST"), std::string::npos);
  const std::string list = h.shown_text("List");
  EXPECT_NE(list.find("• mystery_box ×1  USE"), std::string::npos);
  // At a count of zero the row disappears; it does not stay as "×0".
  EXPECT_EQ(list.find("speed_15m ×"), std::string::npos);
  // Nothing has been unlocked in this harness, so each trophy must show the "· " mark, where an
  // unlocked one has "★ ". The ending "\n  " pins the indented line that follows the title.
  for (const TrophyRow& row : h.svc().get<TrophyService>().list_for_ui()) {
    SCOPED_TRACE(row.id);
    const std::string line = std::string("· ") + row.title + (row.ironic ? " (ironic)" : "") + "\n  ";
    EXPECT_NE(list.find(line), std::string::npos);
  }
}

// ---- partner hub ------------------------------------------------------------

class PartnerHubTest : public ScreenSizes {
protected:
  // A new service for each test, so seen() and count() start from nothing. As a fixture member it
  // outlives the harness and the account that the test body creates.
  void SetUp() override { service = std::make_unique<FakePartnerService>(&service_certificate()); }
  // Called before h.open in each test, so the hub opens on the account that talks to the fake
  // service.
  AccountService& account_for(ScreenHarness& h) { return install_account(h.svc(), service->api_base()); }
  std::unique_ptr<FakePartnerService> service;
};

TEST_P(PartnerHubTest, LogsInInvitesAndTakesASeat) {
  ScreenHarness h(GetParam());
  ASSERT_TRUE(h.ok()) << h.error();
  AccountService& account = account_for(h);
  service->add_account("ploy@example.com", "Ploy", "pw123456");
  ASSERT_TRUE(h.open(kPartner)) << h.error();
  EXPECT_TRUE(visible(h, "FormBox"));
  EXPECT_FALSE(visible(h, "LinkedBox"));
  EXPECT_EQ(h.shown_text("StatusLab"),
            "Create an account on the website or here. Then invite by email or account name.\n"
            "สร้างบัญชีบนเว็บหรือที่นี่ แล้วเชิญด้วยอีเมลหรือชื่อบัญชี");
  // Opening the hub while logged out must not send anything.
  EXPECT_TRUE(service->seen().empty());
  EXPECT_EQ(h.compare_golden("partner_hub_logged_out"), "");

  ASSERT_TRUE(h.type("LoginEdit", "  ploy@example.com "));
  ASSERT_TRUE(h.type("PassEdit", "pw123456"));
  ASSERT_TRUE(h.click("LoginBtn"));
  frames_until_answered(h, account);
  // The blanks typed around the login are gone from what was sent. Comparing parsed Json keeps the
  // layout of the body out of the test.
  EXPECT_EQ(Json::parse(service->seen().back().body), (Json{{"login", "ploy@example.com"}, {"password", "pw123456"}}));
  EXPECT_EQ(h.shown_text("MsgLab"), "OK: login.php");
  EXPECT_FALSE(visible(h, "FormBox"));
  EXPECT_TRUE(visible(h, "LinkedBox"));
  EXPECT_EQ(h.shown_text("StatusLab"),
            "Logged in as Ploy\nNo partner linked yet — send an invite.\n"
            "No keyring on this device: this login is forgotten when the game closes.\n"
            "เครื่องนี้ไม่มีที่เก็บรหัส ปิดเกมแล้วต้องล็อกอินใหม่");

  // Somchai invites Ploy; she accepts his code and takes the wife's seat.
  const std::string somchai = service->add_account("somchai@example.com", "Somchai", "buffalo99");
  {
    // Somchai gets services and an account of his own, so his token does not replace Ploy's in the
    // hub's account.
    TestServices other;
    AccountService& a = install_account(*other, service->api_base());
    a.set_token(somchai);
    finish_call(a);
    a.invite("ploy@example.com");
    std::string code;
    // Connected before finish_call, because the answer arrives while that runs; a later connection
    // would miss the code.
    a.request_finished.connect([&](bool, const std::string&, const Json& d) { code = d["invite"]["code"]; });
    finish_call(a);
    ASSERT_FALSE(code.empty());
    ASSERT_TRUE(h.type("AcceptEdit", code));
  }
  ASSERT_TRUE(h.click("AcceptBtn"));
  frames_until_answered(h, account);
  EXPECT_EQ(h.shown_text("MsgLab"), "OK: invite_accept.php");
  // A seat is chosen without waiting for the network: one frame is enough for the message and
  // status, unlike the invite above, which has to be answered first.
  ASSERT_TRUE(h.click("WifeBtn"));
  h.frames(1);
  EXPECT_EQ(h.shown_text("MsgLab"), "You play as Partner (Play-as-Wife); they farm you.");
  EXPECT_NE(h.shown_text("StatusLab").find("Logged in as Ploy\nPartner: Somchai\nSeat: wife"), std::string::npos);
  EXPECT_EQ(h.compare_golden("partner_hub_linked"), "");
  ASSERT_TRUE(h.click("HusbandBtn"));
  h.frames(1);
  EXPECT_EQ(h.shown_text("MsgLab"), "You play Main Story; partner’s name is your wife.");
  EXPECT_NE(h.shown_text("StatusLab").find("Seat: husband"), std::string::npos);
}

ZT_AT_GOLDEN_SIZES(PartnerHubTest);

// A TEST_F on the parameterised fixture runs once and has no parameter, so it names kWide and must
// not call GetParam().
TEST_F(PartnerHubTest, FormsAndTheirMessages) {
  ScreenHarness h(kWide);
  AccountService& account = account_for(h);
  ASSERT_TRUE(h.open(kPartner)) << h.error();

  // A blank token sends nothing.
  ASSERT_TRUE(h.type("TokenEdit", "   "));
  ASSERT_TRUE(h.click("TokenBtn"));
  EXPECT_EQ(h.shown_text("MsgLab"), "Paste a token first");
  EXPECT_TRUE(service->seen().empty());

  // A failed login shows the service's error, or HTTP and the status.
  ASSERT_TRUE(h.type("LoginEdit", "nobody"));
  ASSERT_TRUE(h.click("LoginBtn"));
  frames_until_answered(h, account);
  EXPECT_EQ(h.shown_text("MsgLab"), "Wrong login or password");
  // This 503 carries no body, so there is no error text from the service and the message falls
  // back to the status number.
  service->override_endpoint("login.php", [](const httplib::Request&, httplib::Response& r) {
    r.status = 503;
    return true;
  });
  // The login field still holds "nobody", so the same request goes out again and only the answer
  // differs.
  ASSERT_TRUE(h.click("LoginBtn"));
  frames_until_answered(h, account);
  EXPECT_EQ(h.shown_text("MsgLab"), "HTTP 503");
  service->clear_overrides();

  // Sign-up with the fields trimmed and the password as typed.
  ASSERT_TRUE(h.type("EmailEdit", " mint@example.com "));
  ASSERT_TRUE(h.type("NameEdit", " Mint "));
  ASSERT_TRUE(h.type("PassEdit", " pw 123 "));
  ASSERT_TRUE(h.click("RegisterBtn"));
  frames_until_answered(h, account);
  EXPECT_EQ(Json::parse(service->seen().back().body),
            (Json{{"email", "mint@example.com"}, {"display_name", "Mint"}, {"password", " pw 123 "}}));
  EXPECT_EQ(h.shown_text("MsgLab"), "OK: register.php");
  // An ASSERT, because the steps below need the logged-in account that sign-up leaves behind.
  ASSERT_TRUE(visible(h, "LinkedBox"));

  // The account page opens in the browser.
  std::vector<std::string> opened;
  // Replaces the real browser: the comma expression records the address and then reports success.
  h.svc().get<ui::SystemBrowser>().open = [&](const std::string& url) { return opened.push_back(url), true; };
  ASSERT_TRUE(h.click("WebBtn"));
  // The page is on the API's host and port but outside the API folder. The port is asked from the
  // service, so no fixed one is assumed.
  EXPECT_EQ(opened, std::vector<std::string>{"https://127.0.0.1:" + std::to_string(service->port()) + "/zovrek/account.php"});

  // The service forgets the session: the next call's 401 logs out.
  service->override_endpoint("invite_create.php", [](const httplib::Request&, httplib::Response& r) {
    r.status = 401;
    r.set_content(R"({"ok":false,"error":"Session expired"})", "application/json");
    return true;
  });
  ASSERT_TRUE(h.type("InviteEdit", "fern"));
  ASSERT_TRUE(h.click("InviteBtn"));
  frames_until_answered(h, account);
  // The 401 has a body with an error, so its text is shown, not "HTTP 401", and the login form
  // comes back.
  EXPECT_EQ(h.shown_text("MsgLab"), "Session expired");
  EXPECT_TRUE(visible(h, "FormBox"));
}

TEST_F(PartnerHubTest, OpeningLoggedInRefreshesOnce) {
  ScreenHarness h(kWide);
  AccountService& account = account_for(h);
  const std::string token = service->add_account("fa@example.com", "Fa", "pw123456");
  account.set_token(token);
  finish_call(account);
  // Counted after the call that follows set_token has finished, so the difference below holds only
  // what opening the hub sends.
  const int before = service->count("me.php");
  ASSERT_TRUE(h.open(kPartner)) << h.error();
  // Busy straight after opening, with no click: the hub starts the refresh itself.
  EXPECT_TRUE(account.busy());
  frames_until_answered(h, account);
  EXPECT_EQ(service->count("me.php"), before + 1);
  EXPECT_EQ(h.shown_text("MsgLab"), "OK: me.php");
  EXPECT_NE(h.shown_text("StatusLab").find("Logged in as Fa"), std::string::npos);
}

TEST_F(PartnerHubTest, APastedTokenIsSavedThenRefreshed) {
  ScreenHarness h(kWide);
  AccountService& account = account_for(h);
  const std::string token = service->add_account("may@example.com", "May", "pw123456");
  ASSERT_TRUE(h.open(kPartner)) << h.error();
  ASSERT_TRUE(h.type("TokenEdit", " " + token + " "));
  ASSERT_TRUE(h.click("TokenBtn"));
  // Read before any further frame, while the refresh is still running; its answer later replaces
  // this text with "OK: me.php".
  EXPECT_EQ(h.shown_text("MsgLab"), "Token saved — refreshing…");
  frames_until_answered(h, account);
  // The service saw the token without the blanks pasted around it.
  EXPECT_EQ(service->seen().back().api_token, token);
  EXPECT_EQ(h.shown_text("MsgLab"), "OK: me.php");
  EXPECT_TRUE(visible(h, "LinkedBox"));
}

TEST(PartnerHub, WithoutAServiceEveryCallSaysSo) {
  ScreenHarness h(kWide);
  // An empty API base stands for "no service configured". Each message below is read right after
  // the click, with no waiting, since there is no answer to wait for.
  install_account(h.svc(), "");
  ASSERT_TRUE(h.open(kPartner)) << h.error();
  ASSERT_TRUE(h.click("LoginBtn"));
  EXPECT_EQ(h.shown_text("MsgLab"), "Partner service not configured");
  ASSERT_TRUE(h.type("TokenEdit", "sess-123"));
  ASSERT_TRUE(h.click("TokenBtn"));
  EXPECT_EQ(h.shown_text("MsgLab"), "Partner service not configured");
  // Any attempt to open a page fails the test, so the button has to refuse before it reaches the
  // browser.
  h.svc().get<ui::SystemBrowser>().open = [](const std::string&) {
    ADD_FAILURE() << "nothing to open";
    return false;
  };
  // Logged out, the web button is in the form's column too.
  ASSERT_TRUE(h.click("WebBtn"));
  EXPECT_EQ(h.shown_text("MsgLab"), "Partner service not configured");
}
