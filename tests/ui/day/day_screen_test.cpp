// The day screen's rules: the card's reading time and tones, the cards the
// night's events make and which of them are told, the card's generations
// and prompts, the busy rule, Menu in the middle of a sequence, the
// opening and the idle chatter, and the day-gate milestones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoload/DailyReturnManager.hpp"
#include "autoload/DayLoop.hpp"
#include "autoload/GameState.hpp"
#include "core/Utf8.hpp"
#include "ui/day/DayFixture.hpp"
#include "ui/game/DayScreen.hpp"

using namespace zt;
using namespace zt::platform;
using test::DayFixture;
using ui::DayScreen;

namespace {

const std::string& at(DayFixture& f) { return f.h.svc().get<Screens>().current_path(); }

// Each present() holds the coroutine until its card has closed, so the second card can only follow
// the first. The texts are locals of the coroutine and last across both waits.
Task<> two_cards(DayScreen* s) {
  const std::string a = "A", b = "B", body = "x";
  co_await s->present(a, body);
  co_await s->present(b, body);
}

// The picked string belongs to the caller and must outlive the coroutine, since it is written only
// once a button is pressed. Entry ids become control names: "right" is clicked as "Choice_right".
Task<> one_prompt(DayScreen* s, std::string* picked) {
  const std::string q = "Q?", body = "pick one";
  s->show_event(q, body);
  std::vector<DayScreen::ChoiceEntry> buttons{{"left", "Left"}, {"right", "Right"}};
  *picked = co_await s->await_choice(std::move(buttons));
}

// The default is an empty object, so the data can be asked for an id even when the test gives
// none.
DayEvent ev(const char* kind, Json data = Json::object()) { return {kind, std::move(data)}; }

// Flattens events to text for comparison. The id is added where there is one, as in
// "secret_bank:near_miss_1", because two events of one kind can be treated differently.
std::vector<std::string> kinds_of(const std::vector<DayEvent>& events) {
  std::vector<std::string> out;
  for (const DayEvent& e : events) out.push_back(e.kind + (e.data.contains("id") ? ":" + e.data["id"].get<std::string>() : ""));
  return out;
}

}  // namespace

TEST(DayCard, ReadingTimeAndTones) {
  // The values follow 5 s plus one second for every 18 characters, capped at 14 s: 45 gives 5 +
  // 2.5 = 7.5, and 162 gives 5 + 9 = 14, the first length at the cap. 400 would come to over 27
  // and is held at 14.
  EXPECT_DOUBLE_EQ(DayScreen::read_hold(""), 5.0);
  EXPECT_DOUBLE_EQ(DayScreen::read_hold(std::string(90, 'a')), 10.0);
  EXPECT_DOUBLE_EQ(DayScreen::read_hold(std::string(45, 'a')), 7.5);
  EXPECT_DOUBLE_EQ(DayScreen::read_hold(std::string(162, 'a')), 14.0);
  EXPECT_DOUBLE_EQ(DayScreen::read_hold(std::string(400, 'a')), 14.0);
  // Characters, not bytes: 90 Thai letters hold as long as 90 Latin ones.
  std::string thai;
  // The letter takes three bytes in UTF-8, so a count of bytes would see 270, run into the cap and
  // give 14 instead of 10.
  for (int i = 0; i < 90; ++i) thai += "ก";
  EXPECT_DOUBLE_EQ(DayScreen::read_hold(thai), 10.0);

  using T = DayScreen::ToneClass;
  const std::pair<const char*, T> tones[] = {{"good", T::Good},     {"recover", T::Good}, {"bad", T::Bad},
                                             {"fart", T::Bad},      {"twist", T::Bad},    {"beach", T::Bad},
                                             {"food_skip", T::Bad}, {"neutral", T::Neutral}, {"", T::Neutral},
                                             {"whatever", T::Neutral}};
  // An empty or unknown tone falls to neutral, so a record with a new tone word still gets a card.
  for (const auto& [tone, cls] : tones) EXPECT_EQ(DayScreen::tone_class(tone), cls) << tone;
}

// Which of a night's events get a card, and in what order. In these cases no night tells more than
// two: a twist is dropped once two lighter events fill the places, and of two heavy ones only the
// first is told.
TEST(DayReport, TwoOrdinaryEventsAtMostAndOneHeavy) {
  struct Case {
    std::vector<DayEvent> events;
    std::vector<std::string> shown;
  };
  // Both records go in under the same kind, so the choice has to read the id: the discovered one
  // is left out and the near miss is kept.
  const Json near = {{"id", "near_miss_1"}}, found = {{"id", "discovered_wife"}};
  const Case cases[] = {
      {{ev("fart"), ev("gold"), ev("card"), ev("gik")}, {"fart", "gold"}},
      {{ev("gik"), ev("fart"), ev("twist")}, {"fart", "gik"}},
      {{ev("airport"), ev("twist")}, {"airport"}},
      // Sayings, divorce and discovered accounts are told elsewhere; a near miss is heavy.
      {{ev("saying"), ev("divorce"), ev("secret_bank", found), ev("secret_bank", near), ev("buffalo")},
       {"buffalo", "secret_bank:near_miss_1"}},
      // A kind in neither list counts as a laugh.
      {{ev("mystery"), ev("secret")}, {"mystery", "secret"}},
      {{}, {}},
  };
  // The vectors are compared in order, so this also checks the telling order: a gik that came in
  // before a fart is told after it.
  for (const Case& c : cases) EXPECT_EQ(kinds_of(DayScreen::prioritize_chaos(c.events)), c.shown);
}

// The table fixes how a raw event record turns into reaction, tone, icon and title. Where the
// record brings no title, most kinds show their own name in capitals, underscore included, while
// the account, divorce and wife trip cards have a title in two languages.
TEST(DayReport, EveryKindMakesItsCard) {
  struct Case {
    const char* kind;
    Json record;
    const char* react;
    const char* tone;
    const char* icon;  // family/id
    const char* title;
  };
  const std::string nothing = "Something happened.\nมีอะไรเกิดขึ้น";
  // Reaction and tone are chosen separately. The "shy" card loses 6 dignity and 4 reputation but
  // no money, and gets the "good" reaction with the "bad" tone; "lotto" gains 8 relationship and
  // is good in both. An icon ending in "/" has a family and an empty id.
  const Case cases[] = {
      {"gik", Json::object(), "gik", "neutral", "emote/question", "GIK"},
      {"fart", {{"title", "Fart"}, {"context", "temple"}}, "temple", "bad", "emote/poop", "FART"},
      {"buffalo", {{"cost", 300}}, "buffalo", "bad", "buffalo/", "BUFFALO"},
      {"buffalo", {{"gain", 5}}, "buffalo", "good", "buffalo/", "BUFFALO"},
      {"card", {{"id", "pickpocket"}, {"deltas", {{"money", -200}}}}, "bad", "bad", "prop/motorcycle_red", "CARD"},
      {"card", {{"id", "lotto"}, {"deltas", {{"money", 0}, {"relationship", 8}}}}, "good", "good", "emote/cash", "CARD"},
      {"card", {{"id", "shy"}, {"deltas", {{"dignity", -6}, {"reputation", -4}}}}, "good", "bad", "emote/cash", "CARD"},
      {"card", {{"id", "gold_shop_tour"}, {"deltas", {{"money", -500}}}}, "gold_gift", "bad", "gold/baht2", "CARD"},
      {"card", {{"id", "bar_tab"}}, "bar_fail", "neutral", "prop/bar_bottle", "CARD"},
      {"gold", {{"id", "gold_demand"}}, "gold_demand", "bad", "gold/coin", "GOLD"},
      {"gold", {{"id", "nag"}, {"suggested", {{"art", "baht5"}}}}, "gold_demand", "bad", "gold/baht5", "GOLD"},
      {"gold", {{"id", "gift"}}, "gold_gift", "good", "gold/coin", "GOLD"},
      {"gin_khao", {{"id", "random_eating"}, {"food", "som_tam"}}, "food_spoil", "bad", "food/som_tam", "GIN_KHAO"},
      {"gin_khao", {{"id", "ask_quota_fail"}}, "food_ask", "bad", "food/rice", "GIN_KHAO"},
      {"gamble", {{"id", "wife_keeps_win"}}, "gamble_win", "neutral", "emote/cash", "GAMBLE"},
      {"gamble", {{"id", "loss"}}, "gamble_debt", "bad", "emote/shock", "GAMBLE"},
      {"secret_bank", {{"id", "discovered_x"}}, "secret_bank", "bad", "emote/shock", "SECRET BANK\nบัญชีลับ"},
      {"secret_bank", {{"id", "near_miss_x"}, {"title", "Close one"}}, "secret_bank_near", "neutral", "emote/question",
       "Close one"},
      {"secret_bank", {{"id", "siphon"}, {"react", "cash"}}, "cash", "neutral", "emote/question", "SECRET BANK\nบัญชีลับ"},
      {"divorce", {{"id", "divorced"}}, "divorce_final", "bad", "emote/heartbreak", "DIVORCE\nหย่า"},
      {"divorce", {{"id", "divorce_threat"}}, "divorce_threat", "bad", "emote/heartbreak", "DIVORCE\nหย่า"},
      {"airport", {{"id", "saddest_staircase"}}, "staircase", "bad", "emote/sad", "AIRPORT"},
      {"airport", {{"id", "bar_hop"}}, "airport_roam", "neutral", "emote/music", "AIRPORT"},
      {"wife_trip", {{"id", "wife_returns"}, {"art", "necklace"}}, "gold_gift", "good", "gold/necklace", "WIFE TRIP\nทริปเมีย"},
      {"wife_trip", {{"id", "wife_leaves"}}, "airport_roam", "neutral", "emote/question", "WIFE TRIP\nทริปเมีย"},
      {"twist", {{"title", "Twist"}, {"body", "b"}}, "twist", "bad", "emote/heartbreak", "TWIST"},
  };
  for (const Case& c : cases) {
    // The record is part of the trace because several rows share a kind and differ only in their
    // data.
    SCOPED_TRACE(std::string(c.kind) + " " + c.record.dump());
    const DayScreen::PackedCard p = DayScreen::pack_event(c.kind, c.record);
    EXPECT_EQ(p.react, c.react);
    EXPECT_EQ(p.tone, c.tone);
    EXPECT_EQ(p.icon.family + "/" + p.icon.id, c.icon);
    EXPECT_EQ(p.title, c.title);
  }
  // Records without texts still make a card; the account and divorce cards keep an empty body.
  EXPECT_EQ(DayScreen::pack_event("butterfly", Json::object()).body, nothing);
  EXPECT_EQ(DayScreen::pack_event("secret_bank", Json{{"id", "discovered"}}).body, "");
  EXPECT_EQ(DayScreen::pack_event("gold", Json{{"body", "Pay"}}).body, "Pay");
  // The poop falls back to the cloud where its picture is missing.
  auto no_poop = [](const DayScreen::Icon& i) { return i.id != "poop"; };
  // The third argument answers whether an icon's picture exists, which lets the test take one
  // picture away without touching the assets.
  EXPECT_EQ(DayScreen::pack_event("fart", Json::object(), no_poop).icon.id, "cloud");
}

class DayScreenTest : public ::testing::Test {
protected:
  // A fresh sandbox run on the screen, its opening played to the end.
  DayScreen* open_idle(DayFixture& f) {
    // Null stands for a screen that did not open as well as for an opening that never ended, so
    // one ASSERT_TRUE in the caller covers both.
    DayScreen* s = f.open_new_run();
    if (s && !f.settle()) return nullptr;
    return s;
  }
};

TEST_F(DayScreenTest, OpeningShowsHowToPlayAndIgnoresEarlyAnswers) {
  DayFixture f(test::kWide);
  // The main menu has made today's check already.
  f.h.svc().get<ModeManager>().start_mode("sandbox");
  // This has to run between starting the mode and opening the screen, which is why the test does
  // not use open_new_run().
  f.h.svc().get<DailyReturnManager>().check_on_boot();
  DayScreen* s = f.open();
  ASSERT_TRUE(s) << f.h.error();
  EXPECT_TRUE(s->busy());
  f.h.frames(3);
  ASSERT_TRUE(s->event_shown());
  EXPECT_EQ(s->event_title->text(), "HOW TO PLAY (1 slide)\nวิธีเล่น (1 สไลด์)");
  const std::string body = s->event_body->plain_text();
  EXPECT_NE(body.find("You start as: " + f.gs().background.title), std::string::npos);
  EXPECT_NE(body.find("ตอนนี้: "), std::string::npos);
  // An answer this early does nothing.
  const int day = f.gs().day;
  ASSERT_TRUE(f.h.click("MeetBtn"));
  f.h.frames(2);
  EXPECT_FALSE(f.wants().answered());
  EXPECT_EQ(f.gs().day, day);
  // The card closes by itself after its reading time, then the chatter is armed.
  ASSERT_TRUE(f.h.run_until([&] { return !s->busy(); }, 15));
  // The first wait lies between 20 and 32 s; the one after a bubble has a range of its own, 22 to
  // 36 s.
  EXPECT_GE(s->chatter_cd(), 20);
  EXPECT_LE(s->chatter_cd(), 32);
  EXPECT_FALSE(f.shows("EventPanel"));
  // The recovery row may be hidden or filled, but not shown empty. shows() is false for a missing
  // control, so the child count is read only when the row exists.
  EXPECT_FALSE(f.shows("RecoveryRow") && f.h.control("RecoveryRow")->child_count() == 0);
}

TEST_F(DayScreenTest, OkClosesOnlyItsOwnCardAndPromptsHideIt) {
  DayFixture f(test::kWide);
  DayScreen* s = open_idle(f);
  ASSERT_TRUE(s) << f.h.error();
  // The opening has to be over before a sequence of the test's own starts, hence open_idle()
  // first.
  s->start(two_cards(s));
  f.h.frames(1);
  ASSERT_TRUE(f.h.click("DismissBtn"));
  f.h.frames(1);
  ASSERT_TRUE(s->event_shown());
  EXPECT_EQ(s->event_title->text(), "B");
  // The second card holds its whole reading time.
  f.h.run(4.8);
  EXPECT_TRUE(s->event_shown());
  f.h.run(0.4);
  EXPECT_FALSE(s->event_shown());

  std::string picked;
  s->start(one_prompt(s, &picked));
  f.h.frames(1);
  EXPECT_TRUE(s->awaiting_choice());
  EXPECT_FALSE(f.shows("DismissBtn"));
  const int gen = s->auto_dismiss_gen();
  // The button is hidden while the prompt waits, so its click is raised directly instead of
  // through the pointer.
  s->dismiss_btn->click();  // a dismiss arriving now is ignored
  EXPECT_EQ(s->auto_dismiss_gen(), gen);
  EXPECT_TRUE(s->event_shown());
  ASSERT_TRUE(f.h.click("Choice_right"));
  f.h.frames(2);
  EXPECT_EQ(picked, "right");
  EXPECT_FALSE(s->event_shown());
  EXPECT_EQ(s->choice_row->child_count(), 0u);
  // Checks the button's own flag, not shows(): the card around it is closed by now, and the next
  // card needs its OK button back.
  EXPECT_TRUE(s->dismiss_btn->is_visible());
}

TEST_F(DayScreenTest, PressesDuringASequenceAreIgnored) {
  DayFixture f(test::kWide);
  DayScreen* s = open_idle(f);
  ASSERT_TRUE(s) << f.h.error();
  f.speed_up();
  const int day = f.gs().day;
  ASSERT_TRUE(f.h.click("WorkBtn"));
  ASSERT_TRUE(s->busy());
  // Read after the click, so whatever WORK changes at once is already in the numbers the ignored
  // presses are compared with.
  const int money = f.gs().money;
  const std::size_t log_size = f.gs().log_entries.size();
  for (const char* b : {"MeetBtn", "CompromiseBtn", "WorkBtn", "IgnoreBtn", "SteerGiftBtn", "SteerFeedBtn",
                        "SteerBuffaloBtn", "SteerSweetBtn", "SteerRestBtn", "SandboxGoodBtn", "SandboxBadBtn",
                        "SandboxTwistBtn"}) {
    // No frame runs between these presses, so the sequence under way cannot move the money or the
    // log; a change could only come from the pressed button.
    dynamic_cast<Button*>(f.h.control(b))->click();
    EXPECT_EQ(f.gs().money, money) << b;
    EXPECT_EQ(f.gs().log_entries.size(), log_size) << b;
  }
  // Prompts without a "skip" button get their first button instead, so the sequence cannot hang on
  // one.
  ASSERT_TRUE(f.settle([](DayScreen&) { return std::string("skip"); }));
  EXPECT_EQ(f.gs().day, day + 1) << "one day ended, none queued";
  EXPECT_FALSE(s->busy());
  // The new day takes answers again.
  ASSERT_TRUE(f.h.click("MeetBtn"));
  EXPECT_TRUE(s->busy());
}

// Leaving in the middle must neither lose the day nor end it twice. Each case stops a sequence at
// another point, and the day, the demand and the save are checked after the jump to the menu.
TEST_F(DayScreenTest, MenuMidSequenceFinishesTheDayAndLeaves) {
  struct Case {
    const char* name;
    const char* button;
    std::function<bool(DayScreen&)> when;  // press Menu once this holds
    int days;                               // how far the day moves
  };
  // The WORK case passes over the card titled WORKED, so Menu lands on a later card of the night.
  // The sandbox card belongs to no answer, so leaving it moves the day by 0 and keeps the demand.
  const Case cases[] = {
      {"YES outcome card", "MeetBtn", [](DayScreen& s) { return s.event_shown(); }, 1},
      {"REFUSE scene", "IgnoreBtn", [](DayScreen& s) { return s.busy(); }, 1},
      {"REFUSE undo prompt", "IgnoreBtn", [](DayScreen& s) { return s.awaiting_choice(); }, 1},
      {"WORK report", "WorkBtn",
       [](DayScreen& s) { return s.busy() && s.event_shown() && s.event_title->text().find("WORKED") == std::string::npos; },
       1},
      {"sandbox card", "SandboxGoodBtn", [](DayScreen& s) { return s.event_shown(); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DayFixture f(test::kWide);
    DayScreen* s = open_idle(f);
    ASSERT_TRUE(s) << f.h.error();
    f.speed_up();
    const int day = f.gs().day;
    // A copy taken before the answer, since current_want is replaced when the day turns over.
    const Json want = f.wants().current_want;
    const int money = f.gs().money;
    ASSERT_TRUE(f.h.click(c.button));
    ASSERT_TRUE(f.h.run_until([&] { return c.when(*s); }, 60));
    ASSERT_TRUE(f.h.click("MenuBtn"));
    f.h.frames(2);
    ASSERT_EQ(at(f), DayScreen::kMainMenu);
    EXPECT_EQ(f.gs().day, day + c.days);
    // Both sides are truth values: the demand must change exactly in the cases where a day ended.
    EXPECT_EQ(f.wants().current_want != want, c.days == 1);
    if (std::string(c.button) == "WorkBtn") {
      // The pay stands although the report was cut short.
      EXPECT_NE(f.gs().money, money);
    }
    EXPECT_FALSE(f.wants().answered()) << "the next want is open, the answered one gone";
    EXPECT_TRUE(f.save_round_trips());
    // The fallback of -1 makes a save without a day fail here.
    EXPECT_EQ(js::i(f.saved()["game"], "day", -1), f.gs().day);
    // Back on the screen: the same open demand, and one answer ends one day.
    DayScreen* again = f.open();
    // From here on the old pointer s is not used: open() made a new screen and set f.screen to it,
    // which is the one settle() drives.
    ASSERT_TRUE(again);
    EXPECT_EQ(f.wants().current_want, c.days == 1 ? f.wants().current_want : want);
    ASSERT_TRUE(f.settle());
    ASSERT_TRUE(f.h.click("WorkBtn"));
    ASSERT_TRUE(f.settle());
    // A case that ended its day on leaving is now two days past the start, the sandbox case one.
    EXPECT_EQ(f.gs().day, day + c.days + 1);
  }
}

TEST_F(DayScreenTest, ChatterWaitsWhileACardShows) {
  DayFixture f(test::kWide);
  DayScreen* s = open_idle(f);
  ASSERT_TRUE(s) << f.h.error();
  const double before = s->chatter_cd();
  f.h.run(1.0);
  // With no card up the countdown runs in step with screen time.
  EXPECT_NEAR(s->chatter_cd(), before - 1.0, 0.05);
  // Shown directly, without a sequence, so the card stays until the test hides it.
  s->show_event("Hold", "still");
  const double held = s->chatter_cd();
  f.h.run(2.0);
  EXPECT_DOUBLE_EQ(s->chatter_cd(), held);
  s->hide_event();
  // Once it runs out a bubble shows and the next one is 22 to 36 s away.
  f.h.run(held + 0.1);
  // The bound is 21 and not 22 because part of the extra 0.1 s has already run off the new
  // countdown.
  EXPECT_GE(s->chatter_cd(), 21);
  EXPECT_LE(s->chatter_cd(), 36);
}

// The test writes day, marriage and money straight into the live state and then ends a day with
// WORK, since the milestones are given as a day ends.
TEST_F(DayScreenTest, DayGateMilestonesNeedMarriageAndCash) {
  DayFixture f(test::kWide);
  DayScreen* s = open_idle(f);
  ASSERT_TRUE(s) << f.h.error();
  f.speed_up();
  GameState& gs = f.gs();
  auto skip = [](DayScreen&) { return std::string("skip"); };
  // Day 7 with a marriage too weak: no milestone.
  gs.day = 6;
  gs.relationship = 20;
  gs.money = 5000;
  ASSERT_TRUE(f.h.click("WorkBtn"));
  ASSERT_TRUE(f.settle(skip));
  ASSERT_EQ(gs.day, 7);
  // The night's events can move the marriage as well, so this makes sure it was still under 35 and
  // that the missing flag has the meant cause.
  ASSERT_LT(gs.relationship, 35);
  EXPECT_FALSE(gs.has_flag("cleared_day_7"));
  // Past day 14 without having cleared day 7: the week first, one a day.
  gs.relationship = 80;
  gs.money = 5000;
  // WORK takes this to day 14, where the gates of 7 and 14 are both due. Day 7 is cleared that
  // night, day 14 the night after on day 15, and 30 is still out of reach.
  gs.day = 13;
  ASSERT_TRUE(f.h.click("WorkBtn"));
  ASSERT_TRUE(f.settle(skip));
  EXPECT_TRUE(gs.has_flag("cleared_day_7"));
  EXPECT_FALSE(gs.has_flag("cleared_day_14"));
  // The milestone also enters the gallery under the same name as its flag.
  EXPECT_NE(std::find(gs.gallery_unlocks.begin(), gs.gallery_unlocks.end(), "cleared_day_7"), gs.gallery_unlocks.end());
  ASSERT_TRUE(f.h.click("WorkBtn"));
  ASSERT_TRUE(f.settle(skip));
  EXPECT_TRUE(gs.has_flag("cleared_day_14"));
  EXPECT_FALSE(gs.has_flag("cleared_day_30"));
}
