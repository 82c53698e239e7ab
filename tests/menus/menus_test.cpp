// The front door through the screen harness: the boot screen into the main
// menu, the menu's save load, daily check and buttons, mode select starting
// every mode and challenge, Continue onto a saved or an ended run, the
// gallery, and a web start with and without a saved run.
#include <gtest/gtest.h>

#include <string>

#include "autoload/AccountService.hpp"
#include "autoload/CredentialStore.hpp"
#include "autoload/DailyReturnManager.hpp"
#include "autoload/DemandDeck.hpp"
#include "autoload/DevMode.hpp"
#include "autoload/EconomyHealth.hpp"
#include "autoload/GameState.hpp"
#include "autoload/ModeManager.hpp"
#include "autoload/SaveManager.hpp"
#include "autoload/TrophyService.hpp"
#include "platform/Button.hpp"
#include "platform/Containers.hpp"
#include "platform/Label.hpp"
#include "platform/Screens.hpp"
#include "platform/Widgets.hpp"
#include "support/ScreenHarness.hpp"
#include "ui/ComicStage.hpp"
#include "ui/menus/BootScreen.hpp"
#include "ui/menus/MainMenu.hpp"
#include "ui/menus/MenuNav.hpp"
#include "ui/menus/ModeSelect.hpp"

using namespace zt;
using namespace zt::platform;
using test::ScreenHarness;
namespace menus = zt::ui::menus;

namespace {

Screens& screens_of(ScreenHarness& h) { return h.svc().get<Screens>(); }
// Returns a reference into Screens, so callers compare the path at once instead of keeping it
// across a change of screen.
const std::string& at(ScreenHarness& h) { return screens_of(h).current_path(); }

// False for a control that is missing as well as for one that is hidden, itself or through an
// ancestor. A negative check therefore cannot tell the two apart.
bool shown(ScreenHarness& h, std::string_view where) {
  Control* c = h.control(where);
  return c && c->is_visible_in_tree();
}

// Where a screen that is not in the game yet was asked for, the asking
// screen says so; otherwise that screen now stands.
void expect_landed(ScreenHarness& h, const char* path) {
  // The screen registry picks the branch, so the same test holds whether or not the target is
  // registered. In the second branch the notice must carry the exact text for this path, not just
  // be visible.
  if (screens_of(h).exists(path)) {
    EXPECT_EQ(at(h), path);
  } else {
    EXPECT_TRUE(shown(h, "Notice")) << "no notice for " << path;
    EXPECT_EQ(h.shown_text("Notice"), menus::not_ready_notice(path));
  }
}

// A click on a control of a scrolled page, scrolled into view first the way
// a player drags the page.
::testing::AssertionResult press(ScreenHarness& h, const std::string& where) {
  // Without a "Scroll" control, or when the target lies outside it, both steps below are skipped
  // and this is a plain click.
  auto* scroll = dynamic_cast<ScrollContainer*>(h.control("Scroll"));
  Control* c = h.control(where);
  if (scroll && c && scroll->is_ancestor_of(c)) {
    const Rect2 view = scroll->global_rect();
    const Rect2 r = c->global_rect();
    // Only a control that sticks out above or below the view is moved; one already fully inside
    // leaves the scroll where it is.
    if (r.top() < view.top() || r.bottom() > view.bottom()) {
      // Brings the control's middle to the view's middle. With a view from 100 to 500 (middle
      // 300), a control from 700 to 740 (middle 720) and a scroll of 0, the new scroll is 0 + 720
      // - 300 = 420. The frame after it lets the control take its new place before the click.
      scroll->set_scroll(scroll->scroll() + (r.top() + r.size.y / 2) - (view.top() + view.size.y / 2));
      h.frames(1);
    }
  }
  return h.click(where);
}

// Parameterised by screen size: each test builds its harness from GetParam(), and the sizes come
// from the macro at the end of the file.
class MenuScreens : public test::ScreenSizes {};

// Follows the boot screen on one running clock: the logo starts faint and small, is full at 1.0 s,
// the screen is half faded at 1.8 s and the main menu stands at 2.1 s.
TEST_P(MenuScreens, BootFadesTheLogoInThenOpensTheMenu) {
  ScreenHarness h(GetParam());
  ASSERT_TRUE(h.ok()) << h.error();
  ASSERT_TRUE(h.open("scenes/menus/boot")) << h.error();
  auto* boot = dynamic_cast<ui::BootScreen*>(h.screen());
  ASSERT_TRUE(boot);
  EXPECT_LT(boot->logo->modulate().a, 0.1f);
  EXPECT_LT(boot->logo->scale().x, 0.9f);
  EXPECT_EQ(h.shown_text("Sub"), "Loading chaos… buffalos warming up…\nกำลังโหลดความวุ่นวาย… ควายอุ่นเครื่อง…");
  EXPECT_FALSE(boot->splash->texture_path().empty());

  h.run(1.0);  // in the hold: the logo is up, the screen still opaque
  EXPECT_FLOAT_EQ(boot->logo->modulate().a, 1.0f);
  EXPECT_FLOAT_EQ(boot->logo->scale().x, 1.0f);
  EXPECT_FLOAT_EQ(boot->modulate().a, 1.0f);
  EXPECT_EQ(at(h), "scenes/menus/boot");

  // The golden picture below is taken in mid-fade, so it depends on the two runs adding up to the
  // same 1.8 s. Changing either span changes the picture.
  h.run(0.8);  // halfway through the fade out
  EXPECT_GT(boot->modulate().a, 0.2f);
  EXPECT_LT(boot->modulate().a, 0.8f);
  EXPECT_EQ(h.compare_golden("menus_boot_fade"), "");

  h.run(0.3);
  EXPECT_EQ(at(h), menus::kMainMenu);
  // The streamed message is evaluated only when the expectation fails, so front() is not called on
  // an empty list. The same pattern returns in the other tests.
  EXPECT_TRUE(h.unlaid_frames().empty()) << h.unlaid_frames().front();
}

// Continue stays disabled for the whole first showing, although opening the menu already writes a
// save. Only a second opening of the menu enables it, which is why the test opens it twice.
TEST_P(MenuScreens, FirstStartDisablesContinueThenTheCheckInSavesAndEnablesIt) {
  ScreenHarness h(GetParam());
  ASSERT_TRUE(h.ok()) << h.error();
  SaveManager& save = h.svc().get<SaveManager>();
  // A precondition: with a save left over in the data directory, Continue would start enabled and
  // the check below would mean nothing.
  ASSERT_FALSE(save.has_save());
  ASSERT_TRUE(h.open(menus::kMainMenu)) << h.error();
  auto* menu = dynamic_cast<ui::MainMenu*>(h.screen());
  ASSERT_TRUE(menu);
  EXPECT_TRUE(menu->continue_btn->disabled());
  // The daily check (a first visit) and the reward claim both saved.
  EXPECT_TRUE(save.has_save());
  EXPECT_EQ(h.svc().get<DailyReturnManager>().streak, 1);
  EXPECT_FALSE(h.svc().get<DailyReturnManager>().pulse_ready());
  // The tagline was renewed after the claim: English over Thai, one streak.
  EXPECT_EQ(h.shown_text("Subtitle"),
            "Pay. Believe. Tamblo. · Daily streak 1 · 4h reward cooling\nจ่าย เชื่อ Tamblo · สตรีค 1 · รางวัล 4ชม รอ");
  EXPECT_EQ(h.shown_text("HowSlide"),
            "LOOP: she asks → you YES/WORK/NO → one season passes.\nStay married until you die (start age 40–80).\n"
            "Buffalo stories might be lies. Don’t go broke.\nลูป: เธอขอ → ทำตาม/ทำงาน/ไม่ → ผ่านไป 1 ฤดู\n"
            "แต่งงานจนตาย (เริ่มอายุ 40–80)\nเรื่องควายอาจโกหก อย่าหมดตัว");
  EXPECT_EQ(h.shown_text("NewGameBtn"), "New Game\nเกมใหม่");
  EXPECT_EQ(h.shown_text("Margin/HBox/MenuPanel/MenuCol/QuitBtn"), "Quit\nออก");
  // The logo stands in the title's place.
  ASSERT_TRUE(menu->logo());
  // The title stays in the tree, only hidden, and the logo sits directly before it, for example at
  // index 2 when the title is at 3.
  EXPECT_FALSE(menu->brand->is_visible());
  EXPECT_EQ(menu->logo()->index(), menu->brand->index() - 1);
  h.run(0.2);
  EXPECT_EQ(h.compare_golden("menus_main_menu"), "");
  EXPECT_TRUE(h.unlaid_frames().empty()) << h.unlaid_frames().front();

  // Clicking the disabled Continue goes nowhere.
  EXPECT_TRUE(h.click("ContinueBtn"));
  h.frames(2);
  // The click above succeeds even on a disabled button, so its result does not show whether the
  // button acted. The unchanged path after two frames does.
  EXPECT_EQ(at(h), menus::kMainMenu);

  // The next showing finds the save; Continue leads on to the story.
  ASSERT_TRUE(h.open(menus::kMainMenu));
  // Opening the menu again makes a new screen, so the pointer has to be fetched anew before its
  // button is read.
  menu = dynamic_cast<ui::MainMenu*>(h.screen());
  EXPECT_FALSE(menu->continue_btn->disabled());
  EXPECT_TRUE(h.click("ContinueBtn"));
  h.frames(2);
  expect_landed(h, menus::kStory);
}

TEST_P(MenuScreens, ShowcaseScenesFollowEachOtherWithRestBetween) {
  ScreenHarness h(GetParam());
  ASSERT_TRUE(h.ok()) << h.error();
  ASSERT_TRUE(h.open(menus::kMainMenu));
  auto* menu = dynamic_cast<ui::MainMenu*>(h.screen());
  ASSERT_TRUE(menu->stage());
  h.run(4.0);
  EXPECT_EQ(menu->showcases_played(), 0);
  h.run(0.4);
  EXPECT_EQ(menu->showcases_played(), 1);
  const auto& kinds = ui::MainMenu::showcase_kinds();
  // Which scene plays is not fixed here, only that it is one of the listed kinds.
  EXPECT_NE(std::find(kinds.begin(), kinds.end(), menu->last_showcase()), kinds.end());
  // The next scene starts 4.2 s after this one ends, however long it plays.
  EXPECT_TRUE(menu->showcase_playing());
  // Bounded at 60 * 30 = 1800 frames, so a scene that never ends fails at the assertion below
  // instead of hanging the test.
  for (int i = 0; i < 60 * 30 && menu->showcase_playing(); ++i) h.frames(1);
  ASSERT_FALSE(menu->showcase_playing());
  // The rest is counted from the end of the scene. With a rest of 4.2 s this stops at 4.1 s, still
  // at one scene, and the next 0.2 s carry it past the mark.
  h.run(ui::MainMenu::kShowcaseRest - 0.1);
  EXPECT_EQ(menu->showcases_played(), 1);
  h.run(0.2);
  EXPECT_EQ(menu->showcases_played(), 2);
}

// Each button gets a harness of its own, so a notice or a changed screen from one click cannot
// pass for the result of the next.
TEST_P(MenuScreens, EveryMenuButtonLeadsToItsScreen) {
  struct Case {
    const char* button;
    const char* path;
  };
  const Case cases[] = {{"NewGameBtn", menus::kModeSelect},
                        {"GalleryBtn", menus::kGallery},
                        {"RewardsBtn", menus::kRewardsHub},
                        {"PartnerBtn", menus::kPartnerHub}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ScreenHarness h(GetParam());
    ASSERT_TRUE(h.ok()) << h.error();
    ASSERT_TRUE(h.open(menus::kMainMenu));
    // No notice may stand before the click; otherwise expect_landed could accept one that this
    // button did not cause.
    EXPECT_FALSE(shown(h, "Notice"));
    EXPECT_TRUE(h.click(c.button));
    h.frames(2);
    expect_landed(h, c.path);
  }
  ScreenHarness h(GetParam());
  ASSERT_TRUE(h.open(menus::kMainMenu));
  EXPECT_TRUE(h.click("QuitBtn"));
  // Quit is recorded as a request on Screens, which lets the test go on and read it.
  EXPECT_TRUE(screens_of(h).quit_requested());
}

TEST(MenuTexts, PartnerButtonFollowsTheAccount) {
  ScreenHarness h(test::kWide);
  ASSERT_TRUE(h.ok()) << h.error();
  // Puts an account service with an in-memory credential store in place before the menu opens, so
  // the token set below is kept in memory and the menu reads this account.
  AccountService& account = h.svc().install<AccountService, AccountService>(
      std::make_unique<AccountService>(h.svc(), std::make_unique<MemoryCredentialStore>()));
  ASSERT_TRUE(h.open(menus::kMainMenu));
  auto* menu = dynamic_cast<ui::MainMenu*>(h.screen());
  const char* partner = "Margin/HBox/MenuPanel/MenuCol/PartnerBtn";
  EXPECT_EQ(h.shown_text(partner), "Partner invite");
  account.user = Json{{"display_name", "Somchai"}};
  menu->refresh_texts();
  EXPECT_EQ(h.shown_text(partner), "Partner invite");  // no token: not logged in
  // The user record is given again after the token, so the next label does not depend on what
  // set_token does to a record that was already there.
  account.set_token("tok-123");
  account.user = Json{{"display_name", "Somchai"}};
  menu->refresh_texts();
  EXPECT_EQ(h.shown_text(partner), "Partner (logged in)");
  // A linked couple outranks the plain logged-in text, and the name comes from the partner's
  // record: Ploy, not the user's own Somchai.
  account.couple = Json{{"linked", true}, {"partner", {{"display_name", "Ploy"}}}};
  menu->refresh_texts();
  EXPECT_EQ(h.shown_text(partner), "Partner: Ploy");
}

// ---- mode select ----------------------------------------------------------

struct ModeCase {
  // The mode's id as GameState keeps it, and also the tail of its button's name: "arcade" is
  // pressed as "Mode_arcade".
  const char* mode;
  const char* challenge;  // "" for none
  // True when the mode's button is listed only after "MoreModes" has been pressed.
  bool full_list;
};

// Separate from MenuScreens because the parameter here is a mode, not a size; the whole suite runs
// at the phone size.
class ModeStarts : public ::testing::TestWithParam<ModeCase> {};

// Goes the player's way, from the menu through mode select to Start, then checks the run in
// memory, the run on disk and the screen it lands on.
TEST_P(ModeStarts, StartLifeStartsTheRunAndOpensItsScreen) {
  const ModeCase c = GetParam();
  ScreenHarness h(test::kPhone);
  ASSERT_TRUE(h.ok()) << h.error();
  ASSERT_TRUE(h.open(menus::kMainMenu));
  ASSERT_TRUE(h.click("NewGameBtn"));
  h.frames(2);
  ASSERT_EQ(at(h), menus::kModeSelect);
  auto* select = dynamic_cast<ui::ModeSelect*>(h.screen());
  ASSERT_TRUE(select);
  if (c.full_list) {
    ASSERT_TRUE(press(h, "MoreModes"));
  }
  ASSERT_TRUE(press(h, std::string("Mode_") + c.mode));
  EXPECT_EQ(select->selected(), c.mode);
  // Reads the first character, which is the terminating zero for "". The field must therefore be
  // an empty string and not a null pointer when a mode has no challenge.
  if (*c.challenge) {
    ASSERT_TRUE(press(h, std::string("Challenge_") + c.challenge));
  }
  // A value that is no mode's id, so the check after Start cannot pass on something left over from
  // before the click.
  h.svc().get<GameState>().current_mode = "none yet";
  ASSERT_TRUE(h.click("StartBtn"));
  h.frames(2);

  GameState& gs = h.svc().get<GameState>();
  EXPECT_EQ(gs.current_mode, c.mode);
  EXPECT_EQ(gs.challenge_id, c.challenge);
  // Compares two truth values, so it checks both directions: sandbox must set at least one of the
  // two marks, and any other mode must leave both unset.
  EXPECT_EQ(gs.sandbox || gs.has_flag("classic_mode"), std::string(c.mode) == "sandbox");
  // The new run is on disk.
  gs.current_mode = "scribbled";
  // Loading writes into the same GameState that gs refers to. The scribbled mode can only give way
  // to c.mode if the file holds the new run.
  ASSERT_TRUE(h.svc().get<SaveManager>().load_game());
  EXPECT_EQ(gs.current_mode, c.mode);
  expect_landed(h, std::string(c.mode) == "sandbox" ? menus::kDayScreen : menus::kStory);
}

// The challenge mode appears once for each challenge id, and the rows with true are the modes
// missing from the short list.
const ModeCase kModeCases[] = {
    {"main_story", "", false},  {"play_as_wife", "", false}, {"arcade", "", false},
    {"sandbox", "", false},     {"real_husband", "", true},  {"up_to_you", "", true},
    {"endless", "", true},      {"challenge", "broke", true}, {"challenge", "buffalo_er", true},
    {"challenge", "twist_roulette", true},
};
// Test names must be unique within a suite. The three challenge rows share a mode, so the id is
// added, as in "challenge_broke"; other rows use the mode alone.
INSTANTIATE_TEST_SUITE_P(Modes, ModeStarts, ::testing::ValuesIn(kModeCases), [](const auto& info) {
  return std::string(info.param.mode) + (*info.param.challenge ? std::string("_") + info.param.challenge : "");
});

// One long session on a single screen, where each step builds on the selection left by the one
// before. Moving a block changes what the later ones start from.
TEST_P(MenuScreens, ModeSelectListsChallengesAndKeepsTheSelection) {
  ScreenHarness h(GetParam());
  ASSERT_TRUE(h.ok()) << h.error();
  ASSERT_TRUE(h.open(menus::kModeSelect)) << h.error();
  auto* select = dynamic_cast<ui::ModeSelect*>(h.screen());
  ASSERT_TRUE(select);
  // Joins the children's names in order with a space after each, so the expected strings pin the
  // order too and must end in a space.
  auto listed = [&] {
    std::string ids;
    for (Node* n : select->mode_list->children()) ids += n->name() + " ";
    return ids;
  };
  EXPECT_EQ(listed(), "Mode_main_story Mode_play_as_wife Mode_arcade Mode_sandbox MoreModes ");
  EXPECT_EQ(h.shown_text("MoreModes"), "More modes…\nโหมดเพิ่ม…");
  EXPECT_EQ(select->selected(), "main_story");
  EXPECT_FALSE(shown(h, "ChallengeBox"));
  EXPECT_TRUE(shown(h, "HowLabel"));
  EXPECT_EQ(select->get_node("Margin/VBox/LangRow")->index(), select->title->index() + 1);
  const std::string main_detail = h.shown_text("Detail");
  // rfind with position 0 looks only at the very start, so a result of 0 means that the text
  // begins with this prefix.
  EXPECT_EQ(main_detail.rfind("Main Story — Husband\nเรื่องหลัก — สามี\n\n", 0), 0u) << main_detail;

  // The longer list is not the short one with additions at the end: the extra modes are slotted
  // in, and arcade moves from third to fifth place.
  ASSERT_TRUE(press(h, "MoreModes"));
  EXPECT_EQ(listed(),
            "Mode_main_story Mode_play_as_wife Mode_real_husband Mode_up_to_you Mode_arcade Mode_endless "
            "Mode_challenge Mode_sandbox MoreModes ");
  EXPECT_EQ(h.shown_text("MoreModes"), "Fewer modes\nโหมดน้อยลง");

  // The challenge mode shows its buttons and one challenge line.
  ASSERT_TRUE(press(h, "Mode_challenge"));
  EXPECT_TRUE(shown(h, "ChallengeBox"));
  // The size test must come first: for a string shorter than the tail the unsigned subtraction
  // would wrap round and compare would throw.
  auto ends_with = [](const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
  };
  // No challenge has been pressed yet, so this also fixes "broke" as the one chosen from the
  // start.
  EXPECT_TRUE(ends_with(h.shown_text("Detail"), "\n\nChallenge: broke\nชาเลนจ์: broke")) << h.shown_text("Detail");
  ASSERT_TRUE(press(h, "Challenge_buffalo_er"));
  ASSERT_TRUE(press(h, "Challenge_twist_roulette"));
  std::string d = h.shown_text("Detail");
  EXPECT_TRUE(ends_with(d, "\n\nChallenge: twist_roulette\nชาเลนจ์: twist_roulette")) << d;
  // First and last occurrence being the same means exactly one line, so the second challenge
  // replaced the first one's line instead of adding to it. The check above has already ruled out
  // that there is none.
  EXPECT_EQ(d.find("Challenge:"), d.rfind("Challenge:"));
  EXPECT_EQ(h.shown_text("Challenge_buffalo_er"), "Buffalo ER\nห้องฉุกเฉินควาย");

  // Another mode drops the line; coming back shows the last challenge.
  ASSERT_TRUE(press(h, "Mode_real_husband"));
  EXPECT_FALSE(shown(h, "ChallengeBox"));
  EXPECT_EQ(h.shown_text("Detail").find("Challenge:"), std::string::npos);
  ASSERT_TRUE(press(h, "Mode_challenge"));
  EXPECT_TRUE(ends_with(h.shown_text("Detail"), "Challenge: twist_roulette\nชาเลนจ์: twist_roulette"));
  ASSERT_TRUE(press(h, "Challenge_buffalo_er"));
  h.run(0.1);
  EXPECT_EQ(h.compare_golden("menus_mode_select_challenge"), "");
  EXPECT_TRUE(h.unlaid_frames().empty()) << h.unlaid_frames().front();

  // Closing the full list keeps a selection that is no longer listed.
  ASSERT_TRUE(press(h, "Mode_real_husband"));
  ASSERT_TRUE(press(h, "MoreModes"));
  // The button is taken out of the list, not just hidden, so the selection must be held apart from
  // the buttons.
  EXPECT_EQ(select->mode_list->find("Mode_real_husband"), nullptr);
  EXPECT_EQ(select->selected(), "real_husband");
  EXPECT_EQ(h.shown_text("Detail").rfind("Real Husband Mode\n", 0), 0u);

  ASSERT_TRUE(h.click("BackBtn"));
  h.frames(2);
  EXPECT_EQ(at(h), menus::kMainMenu);
}

// ---- Continue, the failed save, the web start -----------------------------

TEST(MenuContinue, ContinueOpensTheSavedRunAndAnEndedOne) {
  for (bool ended : {false, true}) {
    SCOPED_TRACE(ended ? "ended run" : "running run");
    ScreenHarness h(test::kWide);
    ASSERT_TRUE(h.ok()) << h.error();
    h.svc().get<ModeManager>().start_mode("arcade");
    DemandDeck& deck = h.svc().get<DemandDeck>();
    deck.run_over = ended;
    const int age = deck.age;
    ASSERT_TRUE(h.svc().get<SaveManager>().save_game());
    // The run in memory wanders off; the menu and Continue bring the save back.
    deck.run_over = !ended;
    // Each scribbled value differs from the saved one, so each check below fails unless the file
    // was read. A saved age of 50 would stand at 57 until then.
    deck.age = age + 7;
    h.svc().get<GameState>().current_mode = "endless";
    ASSERT_TRUE(h.open(menus::kMainMenu));
    EXPECT_TRUE(h.click("ContinueBtn"));
    h.frames(2);
    EXPECT_EQ(h.svc().get<GameState>().current_mode, "arcade");
    EXPECT_EQ(deck.run_over, ended);
    EXPECT_EQ(deck.age, age);
    expect_landed(h, menus::kStory);
    // Looked for only when the story screen really stands; expect_landed also accepts a notice on
    // the menu, where this button is not expected.
    if (ended && at(h) == menus::kStory) {
      EXPECT_TRUE(shown(h, "AgainBtn"));
    }
  }
}

TEST(MenuContinue, AfterAFailedSaveTheRunInMemoryIsKept) {
  ScreenHarness h(test::kWide);
  ASSERT_TRUE(h.ok()) << h.error();
  SaveManager& save = h.svc().get<SaveManager>();
  h.svc().get<ModeManager>().start_mode("main_story");
  // Starting the mode has already written a save, so there is an older state on disk that the menu
  // or Continue could wrongly load.
  ASSERT_TRUE(save.has_save());
  DemandDeck& deck = h.svc().get<DemandDeck>();
  const int day = deck.day;
  deck.day = day + 12;
  // Makes the rename step of every later save report failure, so save_game returns false and the
  // day advanced by 12 exists only in memory.
  save.rename_step = [](const std::filesystem::path&, const std::filesystem::path&) { return false; };
  ASSERT_FALSE(save.save_game());
  ASSERT_TRUE(save.last_save_failed());

  ASSERT_TRUE(h.open(menus::kMainMenu));
  // Checked twice, after the menu opens and after Continue, because either step could load the
  // older file and set the day back.
  EXPECT_EQ(deck.day, day + 12);
  EXPECT_TRUE(h.click("ContinueBtn"));
  h.frames(2);
  EXPECT_EQ(deck.day, day + 12);
  expect_landed(h, menus::kStory);
}

TEST(MenuWebStart, ClassicChaosFromThePageOnlyWithoutASave) {
  {
    SCOPED_TRACE("no save");
    ScreenHarness h(test::kWide);
    ASSERT_TRUE(h.ok()) << h.error();
    DevMode& dev = h.svc().get<DevMode>();
    dev.start(std::string("mode=classic"));
    // The page's word "classic" is turned into the mode id "sandbox" before the menu sees it.
    ASSERT_EQ(dev.pending_web_mode, "sandbox");
    ASSERT_TRUE(h.open(menus::kMainMenu));
    h.frames(2);
    // Opening the menu uses up the request: the pending mode is cleared, and the run is both
    // started and saved.
    EXPECT_EQ(dev.pending_web_mode, "");
    EXPECT_EQ(h.svc().get<GameState>().current_mode, "sandbox");
    EXPECT_TRUE(h.svc().get<SaveManager>().has_save());
    // The menu made no daily check of its own: the day screen opened at
    // once, and it makes the day's check as it opens.
    EXPECT_EQ(at(h), menus::kDayScreen);
    EXPECT_EQ(h.svc().get<DailyReturnManager>().streak, 1);
  }
  {
    SCOPED_TRACE("a saved run");
    ScreenHarness h(test::kWide);
    ASSERT_TRUE(h.ok()) << h.error();
    // This start saves the run, so a save exists before the page's request is read.
    h.svc().get<ModeManager>().start_mode("endless");
    DevMode& dev = h.svc().get<DevMode>();
    dev.start(std::string("mode=sandbox"));
    ASSERT_TRUE(h.open(menus::kMainMenu));
    h.frames(2);
    // The request is dropped, not put off. It is cleared although it was not carried out, so a
    // later showing of the menu cannot start it.
    EXPECT_EQ(dev.pending_web_mode, "");
    EXPECT_EQ(at(h), menus::kMainMenu);
    EXPECT_FALSE(shown(h, "Notice"));
    EXPECT_EQ(h.svc().get<GameState>().current_mode, "endless");
    // Reads the file as well: the mode in memory alone would not show whether a sandbox run had
    // been written over the saved one.
    ASSERT_TRUE(h.svc().get<SaveManager>().load_game());
    EXPECT_EQ(h.svc().get<GameState>().current_mode, "endless");
    EXPECT_EQ(h.svc().get<DailyReturnManager>().streak, 1);
  }
}

// ---- the gallery ----------------------------------------------------------

TEST_P(MenuScreens, GalleryShowsTrophiesAndSouvenirsOfEveryRun) {
  ScreenHarness h(GetParam());
  ASSERT_TRUE(h.ok()) << h.error();
  {
    // A second harness that has won nothing, used for the empty page and gone before the run below
    // is set up.
    ScreenHarness empty(GetParam());
    ASSERT_TRUE(empty.open(menus::kGallery)) << empty.error();
    const std::string page = empty.shown_text("List");
    EXPECT_NE(page.find("Souvenirs\n(Nothing yet — go fart at a temple.)\n(ยังไม่มี — ไปผายลมที่วัดก่อน)"),
              std::string::npos)
        << page;
  }
  // A run that won two trophies and two souvenirs, then a new run: the
  // gallery still shows them, from the save.
  h.svc().get<ModeManager>().start_mode("main_story");
  TrophyService& trophies = h.svc().get<TrophyService>();
  const auto& defs = TrophyService::defs();
  // Guards the indexes used below. Winning the first and third leaves a locked trophy between two
  // won ones, so the marks must follow each entry.
  ASSERT_GE(defs.size(), 3u);
  trophies.unlock(defs[0].id);
  trophies.unlock(defs[2].id);
  h.svc().get<GameState>().gallery_unlock("temple_fart");
  h.svc().get<GameState>().gallery_unlock("buffalo_blessing");
  h.svc().get<ModeManager>().start_mode("arcade");
  ASSERT_TRUE(h.open(menus::kGallery)) << h.error();
  const std::string page = h.shown_text("List");
  EXPECT_EQ(page.rfind("Trophies\nLong pet marriage · sponsors · ironic ‘man wins’:\nถ้วยรางวัล\n", 0), 0u) << page;
  // Every trophy is listed whether won or not: a star marks a won one and a dot the rest. The
  // ironic mark depends on the definition alone.
  for (std::size_t i = 0; i < defs.size(); ++i) {
    const bool have = i == 0 || i == 2;
    std::string line = std::string(have ? "★ " : "· ") + defs[i].title + (defs[i].ironic ? " ★ironic" : "") +
                       "\n  " + defs[i].body + "\n";
    EXPECT_NE(page.find(line), std::string::npos) << line;
  }
  EXPECT_NE(page.find("\nSouvenirs\n• "), std::string::npos) << page;
  // Souvenirs appear under their ids in the order in which they were won.
  EXPECT_NE(page.find("\n• temple_fart\n• buffalo_blessing\n"), std::string::npos) << page;
  const std::string economy = js::s(h.svc().get<EconomyHealth>().line_for_ui(), "en");
  EXPECT_EQ(economy.rfind("Economy: ", 0), 0u);
  // Takes the last economy.size() + 2 characters, so the page must end with a blank line and the
  // economy line. For a line of 30 characters the last 32 are compared.
  EXPECT_EQ(page.substr(page.size() - economy.size() - 2), "\n\n" + economy);
  EXPECT_EQ(h.compare_golden("menus_gallery"), "");
  EXPECT_TRUE(h.unlaid_frames().empty()) << h.unlaid_frames().front();

  ASSERT_TRUE(h.click("BackBtn"));
  h.frames(2);
  EXPECT_EQ(at(h), menus::kMainMenu);
}

// Supplies the sizes for every MenuScreens test; without it those tests would have no parameters
// to run with.
ZT_AT_GOLDEN_SIZES(MenuScreens);

}  // namespace
