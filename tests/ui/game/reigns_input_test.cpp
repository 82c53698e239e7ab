// A player's bad input on the main-story screen does nothing harmful: taps
// during a locked sequence, a double tap on an answer, a pick confirmed
// twice, resizing mid-turn, Menu mid-turn and the screen freed mid-game.
#include <gtest/gtest.h>

#include "autoload/MiniGameManager.hpp"
#include "platform/Button.hpp"
#include "platform/Screens.hpp"
#include "platform/task/Scheduler.hpp"
#include "ui/game/StoryFixture.hpp"

using namespace zt;
using namespace zt::platform;
using test::StoryFixture;
using ui::ReignsScreen;

namespace {

// These tests press buttons in two ways: through the harness, which fails when the control can't
// be reached, and by calling click() on the button itself, which gets past a hidden view. Most
// then wait with settle() and compare the deck, the visible controls and the count of finished
// sequences with what one proper action would leave. Tests that leave the screen look at the
// scheduler and the save instead, since the screen is gone by then. The deck is often set by hand
// after start_mode and before open(), so the card on show is known.
bool shows(StoryFixture& f, const char* name) {
  Control* c = f.h.control(name);
  return c && c->is_visible_in_tree();
}

// A card the tests answer: plain, three answers, no game, no ending.
DeckCard plain_card() {
  DeckCard c;
  c.id = "test_plain";
  c.pack = "demand";
  c.react = "saying";
  c.en = "Can we buy a bigger rice cooker?";
  c.th = "ซื้อหม้อหุงข้าวใบใหญ่ได้ไหม";
  // The ids become the button names the tests click, such as Choice_yes.
  for (const char* id : {"yes", "work", "no"})
    c.choices.push_back(choice(id, std::string(id) + " — sure", "ได้", 1, -1, 1, 0, "saying", "Fine.", "ก็ได้"));
  return c;
}

}  // namespace

TEST(StoryInput, ADoubleTapAnswersOnceAndTapsDuringTheTurnDoNothing) {
  StoryFixture f(test::kWide);
  ReignsScreen* s = f.open_new_run();
  ASSERT_TRUE(s) << f.h.error();
  DemandDeck& d = f.deck();
  // Taken before the tap, because the turn moves the deck's day on; a second answer getting
  // through would make it day + 2.
  const int day = d.day;
  ASSERT_TRUE(f.h.double_click("Choice_yes"));
  EXPECT_TRUE(s->busy());
  EXPECT_FALSE(shows(f, "UI")) << "the ask view hides for the whole turn";
  // Whatever the player hits meanwhile: the answers (pressed as a click
  // would), FEED, BAR, DUMP.
  for (const char* name : {"Choice_work", "FeedBtn", "BarBtn", "DumpBtn"})
    if (auto* b = dynamic_cast<Button*>(f.h.control(name))) b->click();
  // The same button through the harness: the hidden view gives it nothing to hit, so the click
  // itself has to fail.
  EXPECT_FALSE(f.h.click("FeedBtn"));
  f.h.run(1.0);
  // A second round one second later, to catch a lock that holds only at the start of the turn.
  for (const char* name : {"Choice_no", "BarBtn"})
    if (auto* b = dynamic_cast<Button*>(f.h.control(name))) b->click();
  ASSERT_TRUE(f.settle());
  EXPECT_EQ(d.day, day + 1) << "one turn only";
  EXPECT_FALSE(s->busy());
  EXPECT_TRUE(shows(f, "UI"));
  EXPECT_EQ(s->sequences_done(), 1);
}

TEST(StoryInput, APickConfirmedTwiceIsOnePick) {
  StoryFixture f(test::kPhone);
  f.h.svc().get<ModeManager>().start_mode("main_story");
  DemandDeck& d = f.deck();
  d.open_woman_select("bar_meet", 3);
  ReignsScreen* s = f.open();
  ASSERT_TRUE(s) << f.h.error();
  ASSERT_TRUE(s->picker() && s->picker()->is_visible());
  // This click lands, but with no panel selected it must not start a sequence or replace the pick
  // card.
  ASSERT_TRUE(f.h.click("ChooseBtn"));
  f.h.run(0.5);
  EXPECT_FALSE(s->busy()) << "nothing to confirm before a SELECT";
  EXPECT_EQ(d.last_card.id, "pick_woman");
  // Button numbers count from 0, so candidate 2 belongs to SelectBtn2. The name is copied now,
  // because the pick may change the list.
  const std::string chosen = d.partner_candidates.at(2).name;
  // The third panel lies past the phone's edge until the strip is scrolled.
  EXPECT_FALSE(f.h.click("SelectBtn2"));
  s->picker()->strip->set_scroll(s->picker()->strip->max_scroll());
  ASSERT_TRUE(f.h.click("SelectBtn2"));
  ASSERT_TRUE(f.h.double_click("ChooseBtn"));
  // A third confirm, sent straight to the button after the double click, so it arrives even if the
  // picker is already hidden.
  s->picker()->confirm->click();
  EXPECT_TRUE(s->busy());
  ASSERT_TRUE(f.settle());
  EXPECT_EQ(s->sequences_done(), 1);
  EXPECT_EQ(d.wife_name, chosen);
  EXPECT_NE(d.last_card.id, "pick_woman");
  EXPECT_FALSE(s->picker()->is_visible());
  EXPECT_TRUE(shows(f, "CardEn"));
  EXPECT_TRUE(f.save_round_trips());
}

TEST(StoryInput, ResizingMidTurnFinishesTheTurnInTheNewLayout) {
  StoryFixture f(test::kWide);
  ReignsScreen* s = f.open_new_run();
  ASSERT_TRUE(s) << f.h.error();
  EXPECT_FALSE(s->compact());
  ASSERT_TRUE(f.h.click("Choice_no"));
  f.h.run(1.5);
  f.h.resize(test::kPhone);
  f.h.run(0.5);
  EXPECT_TRUE(s->busy());
  EXPECT_FALSE(shows(f, "UI")) << "a size change mid-turn brings no answers back";
  // A third layout: 700x600 is compact like the phone but wider than tall, so compact() is true
  // and portrait() false at the end.
  f.h.resize({700, 600});
  ASSERT_TRUE(f.settle());
  EXPECT_TRUE(s->compact());
  EXPECT_FALSE(s->portrait());
  // The row must hold exactly the new card's answers: leftovers from the old card or a row built
  // twice by the resizes would make the count too high.
  EXPECT_EQ(f.screen->choice_row->child_count(), f.deck().last_card.choices.size());
  EXPECT_TRUE(shows(f, "Choice_yes"));
  // The message calls front() only when the check fails, and then the list has at least one entry.
  EXPECT_TRUE(f.h.unlaid_frames().empty()) << f.h.unlaid_frames().front();
}

TEST(StoryInput, MenuMidTurnSavesAndLeavesWithNothingLeftRunning) {
  StoryFixture f(test::kWide);
  ReignsScreen* s = f.open_new_run_on(plain_card());
  ASSERT_TRUE(s) << f.h.error();
  DemandDeck& d = f.deck();
  ASSERT_TRUE(f.h.click("Choice_yes"));
  f.h.run(2.0);
  ASSERT_TRUE(s->busy());
  ASSERT_TRUE(f.h.click("MenuBtn"));
  // The change of screen needs frames to take effect. From here on neither s nor f.screen may be
  // used, as the screen they point to has been left.
  f.h.frames(2);
  EXPECT_EQ(f.h.svc().get<Screens>().current_path(), ReignsScreen::kMainMenu);
  // This reads the deck and the save manager, not the screen, so it still works after leaving.
  EXPECT_TRUE(f.save_round_trips());
  // The run began on day 1, so day 2 means the answer counted although its sequence never reached
  // the end.
  EXPECT_EQ(d.day, 2) << "the answer the turn was showing stands";
  f.h.run(1);
  EXPECT_EQ(f.h.svc().get<Scheduler>().task_count(), 0u);
}

TEST(StoryInput, TheScreenFreedMidGameTakesTheGameWithIt) {
  StoryFixture f(test::kWide);
  // The fixture settles games at once; with that off, YES opens a real game that is still running
  // when the screen goes.
  f.h.svc().get<MiniGameManager>().auto_resolve = false;
  ReignsScreen* s = f.open_new_run_on(f.deck()._card_by_id("food_ask"));
  ASSERT_TRUE(s) << f.h.error();
  // Makes sure the card was found by its id; otherwise the test would go on with some other card.
  ASSERT_EQ(f.deck().last_card.id, "food_ask");
  ASSERT_TRUE(f.h.click("Choice_yes"));
  Screens& screens = f.h.svc().get<Screens>();
  ASSERT_TRUE(f.h.run_until([&] { return screens.root_child("MinigameHost") != nullptr; }, 5))
      << "YES on the dinner ask plays the plates";
  EXPECT_TRUE(f.h.svc().get<MiniGameManager>().is_busy());
  // Changes the screen directly, without the Menu button, so the clean-up can't depend on that
  // button's handler.
  ASSERT_TRUE(screens.change_to(ReignsScreen::kMainMenu));
  f.h.frames(3);
  EXPECT_EQ(screens.root_child("MinigameHost"), nullptr);
  EXPECT_FALSE(f.h.svc().get<MiniGameManager>().is_busy());
  EXPECT_EQ(f.h.svc().get<Scheduler>().task_count(), 0u);
}

TEST(StoryTiming, SpeedBoughtMidBeatShortensTheRestOfIt) {
  StoryFixture f(test::kWide);
  ReignsScreen* s = f.open_new_run_on(plain_card());
  ASSERT_TRUE(s) << f.h.error();
  Scheduler& sched = f.h.svc().get<Scheduler>();
  // Plays one turn and gives back how many seconds of scheduler time the wide outcome text stayed
  // up, from its first showing until the label changed.
  auto outcome_time = [&](bool speed_midway) {
    EXPECT_TRUE(f.h.click("Choice_yes"));
    // The wide outcome beat is the one with the arrow before the outcome.
    EXPECT_TRUE(f.h.run_until(
        [&] { return s->outcome_panel->is_visible() && f.h.shown_text("OutcomeLabel").find("\n-> ") != std::string::npos; },
        20));
    const double shown = sched.time();
    const std::string text = f.h.shown_text("OutcomeLabel");
    if (speed_midway) {
      f.h.run(1.0);
      EXPECT_TRUE(f.h.click("SpeedBtn"));
      EXPECT_EQ(f.h.shown_text("OutcomeLabel"), text) << "no beat of its own while the turn runs";
      EXPECT_EQ(f.h.shown_text("SpeedBtn"), "SPEED ON");
    }
    EXPECT_TRUE(f.h.run_until([&] { return f.h.shown_text("OutcomeLabel") != text; }, 20));
    const double took = sched.time() - shown;
    EXPECT_TRUE(f.settle());
    return took;
  };
  const double plain = outcome_time(false);
  EXPECT_NEAR(plain, 5.0, 0.15) << "the wide outcome beat lasts 5 s";
  // The plain turn has to be measured first, since this call switches the speed on for the same
  // run.
  const double sped = outcome_time(true);
  // One second at full length, then the remaining four at 0.28: 1 + 1.12 = 2.12 s. The upper
  // bound, about 2.57 s, leaves room for the click. Shortening the whole beat would give 1.4 s and
  // shortening nothing 5 s, and both fall outside.
  EXPECT_GT(sped, 1.0 + 4.0 * 0.28);
  EXPECT_LT(sped, 1.0 + 4.0 * 0.28 * 1.4) << "the rest of the beat ran at 0.28 of its time";
}

TEST(StoryInput, ContinuingAnEndedRunShowsItsEndWithPlayAgain) {
  StoryFixture f(test::kPhone);
  f.h.svc().get<ModeManager>().start_mode("main_story");
  DemandDeck& d = f.deck();
  // The run is ended by hand, so this log entry is where the panel's title and body come from; it
  // must be written before open().
  f.gs().public_log("reigns", "SHE LEFT FOR AUNTIE’S", "She packed in 11 minutes.", "เธอแพ็กของเสร็จใน 11 นาที");
  d.run_over = true;
  const int day = d.day;
  ReignsScreen* s = f.open();
  ASSERT_TRUE(s) << f.h.error();
  EXPECT_TRUE(shows(f, "EndPanel"));
  EXPECT_FALSE(shows(f, "UI"));
  // The searched text stops before the curly apostrophe, so the check doesn't depend on how that
  // character is shown.
  EXPECT_NE(f.h.shown_text("EndTitle").find("SHE LEFT FOR AUNTIE"), std::string::npos);
  EXPECT_NE(f.h.shown_text("EndBody").find("She packed in 11 minutes."), std::string::npos);
  // Nothing but Play again, Menu and the power-ups does anything now.
  for (const char* name : {"FeedBtn", "BarBtn", "DumpBtn"})
    if (auto* b = dynamic_cast<Button*>(f.h.control(name))) b->click();
  f.h.run(2);
  EXPECT_EQ(d.day, day);
  EXPECT_TRUE(d.run_over);
  // No settle() follows: the new run must be in place as soon as the click returns.
  ASSERT_TRUE(f.h.click("AgainBtn"));
  EXPECT_FALSE(d.run_over);
  EXPECT_EQ(d.day, 1);
  EXPECT_FALSE(shows(f, "EndPanel"));
  EXPECT_TRUE(shows(f, "Choice_yes"));
  EXPECT_TRUE(s->tip_flag());
}

// An ended run continued from its save shows the end panel it showed when
// it ended, both titles and its scene included.
TEST(StoryInput, AContinuedEndedRunShowsTheEndItEndedWith) {
  std::string title, body;
  StoryFixture played(test::kWide);
  ASSERT_TRUE(played.open_new_run()) << played.h.error();
  played.buffs().activate(ComfortBuffs::KIND_SPEED, 3600);
  DemandDeck& d = played.deck();
  for (int turns = 0; !d.run_over && turns < 60; ++turns) {
    if (d.last_card.id == "pick_woman") {
      ASSERT_TRUE(played.h.click("SelectBtn0"));
      ASSERT_TRUE(played.h.click("ChooseBtn"));
      ASSERT_TRUE(played.settle());
      continue;
    }
    // Only chaos is pushed up here and love is left to the run, with up to 60 rounds to reach an
    // ending.
    d.chaos = std::max(d.chaos, 97);
    ASSERT_TRUE(played.answer("no"));
  }
  ASSERT_TRUE(d.run_over);
  ASSERT_TRUE(played.screen->ending_playing());
  title = played.h.shown_text("EndTitle");
  body = played.h.shown_text("EndBody");
  ASSERT_NE(title.find('\n'), std::string::npos) << "a Thai and an English title: " << title;

  StoryFixture later(test::kWide);
  // The second fixture learns of the run through this file alone. copy_file throws if the target
  // exists, so the copy must come before anything there saves.
  std::filesystem::copy_file(played.h.svc().get<SaveManager>().SAVE_PATH(),
                             later.h.svc().get<SaveManager>().SAVE_PATH());
  ASSERT_TRUE(later.h.svc().get<SaveManager>().load_game());
  ReignsScreen* s = later.open();
  ASSERT_TRUE(s) << later.h.error();
  EXPECT_TRUE(shows(later, "EndPanel"));
  EXPECT_EQ(later.h.shown_text("EndTitle"), title);
  EXPECT_EQ(later.h.shown_text("EndBody"), body);
  EXPECT_TRUE(s->ending_playing()) << "the ending's scene plays";
  ASSERT_TRUE(later.h.click("AgainBtn"));
  EXPECT_FALSE(s->ending_playing());
  EXPECT_FALSE(later.deck().run_over);
}

TEST(StoryInput, ClassicSaysPlainlyWhileItsScreenIsMissing) {
  StoryFixture f(test::kWide);
  f.h.svc().get<ModeManager>().start_mode("main_story");
  // The flag is set before open(), so that the Classic button is there when the screen appears.
  f.gs().set_flag("classic_mode");
  f.deck().last_card = plain_card();
  std::filesystem::remove(f.scene_dir() / "scenes/game/day_screen.json");  // the day screen is not in the game yet
  ReignsScreen* s = f.open();
  ASSERT_TRUE(s) << f.h.error();
  ASSERT_TRUE(shows(f, "ClassicBtn"));
  ASSERT_TRUE(f.h.click("ClassicBtn"));
  f.h.frames(3);
  EXPECT_EQ(f.h.svc().get<Screens>().current_path(), ReignsScreen::kScene);
  EXPECT_NE(f.h.shown_text("OutcomeLabel").find("Classic Chaos days aren't open yet."), std::string::npos);
  EXPECT_TRUE(f.settle());
  EXPECT_TRUE(shows(f, "Choice_yes")) << "the card comes back after the notice";
}
