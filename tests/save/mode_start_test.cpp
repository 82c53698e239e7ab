// The mode table and the start of a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "autoload/AccountService.hpp"
#include "autoload/AdService.hpp"
#include "autoload/AirportRoamManager.hpp"
#include "autoload/ButterflyManager.hpp"
#include "autoload/ComfortBuffs.hpp"
#include "autoload/DailyReturnManager.hpp"
#include "autoload/DemandDeck.hpp"
#include "autoload/DivorceManager.hpp"
#include "autoload/GamblingDebtManager.hpp"
#include "autoload/GameState.hpp"
#include "autoload/GikManager.hpp"
#include "autoload/GinKhaoManager.hpp"
#include "autoload/GoldManager.hpp"
#include "autoload/ModeManager.hpp"
#include "autoload/RandomEventManager.hpp"
#include "autoload/SaveManager.hpp"
#include "autoload/SecretBankManager.hpp"
#include "autoload/TwistManager.hpp"
#include "autoload/WifeAbsenceManager.hpp"
#include "data/Backgrounds.hpp"
#include "support/TestServices.hpp"

namespace zt {
namespace {

// Exceptions are turned off in the parse, so a missing or broken save comes back as a discarded
// value instead of throwing. Callers that index into the result can test is_object() first.
Json saved(Services& svc) {
  std::ifstream in(svc.get<SaveManager>().SAVE_PATH(), std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return Json::parse(s.str(), nullptr, false);
}

// The background a run rolled, found by its one flag (the "broke"
// challenge swaps the record but keeps the flag).
LifeBackground rolled(const GameState& gs) {
  // Goes by each background's first flag and returns the first match in table order. This needs at
  // least one flag in every table row, and a first flag that no other background in the run could
  // have set.
  for (const auto& bg : Backgrounds::all())
    if (gs.has_flag(bg.flags[0])) return bg;
  // No match gives a background with an empty id, which the caller checks before dereferencing its
  // fields.
  return {};
}

// Pins the position of the rows as well as their ids, because the checks below pick rows by index:
// 3 is up_to_you and 7 is sandbox, counting from 0.
TEST(ModeTable, RowsInOrder) {
  test::TestServices svc;
  const auto& modes = svc->get<ModeManager>().mode_list();
  std::vector<std::string> ids;
  for (const auto& m : modes) ids.push_back(m.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"main_story", "play_as_wife", "real_husband", "up_to_you", "arcade",
                                           "endless", "challenge", "sandbox", "gallery"}));
  EXPECT_EQ(modes[7].title, "Classic Chaos");
  EXPECT_EQ(modes[7].title_th, "คลาสสิกโกลาหล");
  EXPECT_EQ(modes[3].desc, "Everything you do is wrong. Gains invert. Romance backfires. ‘Up to you’ means doom.");
  // Checks only that a Thai description exists, not its wording.
  for (const auto& m : modes) EXPECT_FALSE(m.desc_th.empty());
}

// Runs a table of modes against three seeds. What depends on the roll is compared with the
// background that was actually rolled, so the expectations hold whichever background a seed gives.
TEST(ModeStart, EveryModeAndChallenge) {
  struct Deck {
    int love, cash, chaos, buffalo;
  };
  struct Case {
    const char* mode;
    const char* challenge;
    // The meters are plain numbers because they do not depend on the rolled background.
    Deck deck;
    // Expected books and stats, from the rolled background.
    std::function<void(const GameState&, const LifeBackground&)> check;
  };
  // For modes that replace the background's money entirely. The inner lambda captures by value,
  // since it is stored in the table and called long after this one has returned.
  auto books = [](int money, int income, int expenses) {
    return [=](const GameState& gs, const LifeBackground&) {
      EXPECT_EQ(gs.money, money);
      EXPECT_EQ(gs.income, income);
      EXPECT_EQ(gs.expenses, expenses);
    };
  };
  // The preset for a challenge with an empty or unknown id: money and income are fixed, but
  // expenses still come from the background.
  auto default_preset = [](const GameState& gs, const LifeBackground& bg) {
    EXPECT_EQ(gs.money, 500);
    EXPECT_EQ(gs.income, 0);
    EXPECT_EQ(gs.expenses, *bg.expenses);
  };
  // For modes that keep the background's figures and add to them. With real_husband's 400 and 15,
  // a background with expenses 900 and drunk 10 must end at 1300 and 25. The background's optional
  // figures are dereferenced unchecked, so a background that can be rolled here has to fill them
  // in.
  auto as_rolled = [](int extra_expenses, int extra_drunk) {
    return [=](const GameState& gs, const LifeBackground& bg) {
      EXPECT_EQ(gs.money, *bg.money);
      EXPECT_EQ(gs.income, *bg.income);
      EXPECT_EQ(gs.expenses, *bg.expenses + extra_expenses);
      EXPECT_EQ(gs.drunk, *bg.drunk + extra_drunk);
      EXPECT_EQ(gs.relationship, *bg.relationship);
    };
  };
  const Case cases[] = {
      {"main_story", "", {52, 48, 18, 60}, as_rolled(0, 0)},
      {"play_as_wife", "", {65, 55, 18, 60}, as_rolled(0, 0)},
      {"real_husband", "", {52, 48, 30, 60}, as_rolled(400, 15)},
      {"up_to_you", "", {45, 48, 35, 60},
       [](const GameState& gs, const LifeBackground& bg) {
         EXPECT_EQ(gs.expenses, *bg.expenses + 300);
         // The relationship is capped, not set: a rolled 60 becomes 45, while a rolled 30 stays
         // 30.
         EXPECT_EQ(gs.relationship, std::min(*bg.relationship, 45));
         EXPECT_EQ(gs.stress, 25);
         EXPECT_TRUE(gs.has_flag("up_to_you"));
         // Guards the index below: size() is unsigned, so with fewer than two entries size() - 2
         // would wrap around to a huge number.
         ASSERT_GE(gs.log_entries.size(), 2u);
         // The mode's own line is second to last because the life roll is logged after it.
         EXPECT_EQ(gs.log_entries[gs.log_entries.size() - 2].title, "UP TO YOU MODE");
       }},
      {"arcade", "", {55, 50, 18, 60}, books(2500, 1200, 1500)},
      {"endless", "", {52, 48, 18, 60}, as_rolled(200, 0)},
      {"challenge", "broke", {52, 30, 18, 35},
       [](const GameState& gs, const LifeBackground& bg) {
         EXPECT_EQ(gs.money, 200);
         EXPECT_EQ(gs.income, 0);
         EXPECT_EQ(gs.expenses, 1200);
         // The title comes from the swapped record, while bg is still the background found through
         // its flag. That is why the two differ in this case.
         EXPECT_EQ(gs.background.title, "Completely Broke");
         // the rolled background's flag, marriage and log line remain
         EXPECT_EQ(gs.relationship, *bg.relationship);
         EXPECT_EQ(gs.log_entries.back().body, "You start as: " + bg.title);
       }},
      {"challenge", "buffalo_er", {52, 30, 18, 35},
       [](const GameState& gs, const LifeBackground& bg) {
         EXPECT_EQ(gs.buffalo_health, 15);
         // This challenge fixes money and buffalo health but leaves the rolled income alone,
         // unlike the default preset, which sets income to 0.
         EXPECT_EQ(gs.money, 1500);
         EXPECT_EQ(gs.income, *bg.income);
       }},
      {"challenge", "twist_roulette", {52, 30, 18, 35},
       [](const GameState& gs, const LifeBackground& bg) {
         EXPECT_EQ(gs.secrets_unlocked, 3);
         EXPECT_TRUE(gs.butterfly_active);
         EXPECT_EQ(gs.money, *bg.money);
       }},
      {"challenge", "", {52, 30, 18, 35}, default_preset},
      {"challenge", "volcano", {52, 30, 18, 35}, default_preset},
      {"sandbox", "", {75, 80, 8, 85},
       [](const GameState& gs, const LifeBackground&) {
         EXPECT_EQ(gs.money, 99999);
         EXPECT_EQ(gs.income, 5000);
         EXPECT_EQ(gs.expenses, 1000);
         EXPECT_FALSE(gs.beach_bum);
         EXPECT_TRUE(gs.has_flag("classic_mode"));
       }},
      {"moon_mode", "", {52, 48, 18, 60}, as_rolled(0, 0)},
  };
  // Thirteen cases on three seeds make 39 runs, each on fresh services so that no case inherits
  // state from the one before.
  for (uint64_t seed : {1u, 2u, 3u}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.mode) + "/" + c.challenge + " seed " + std::to_string(seed));
      test::TestServices svc(seed);
      auto& gs = svc->get<GameState>();
      auto& deck = svc->get<DemandDeck>();
      // Two traces of an earlier run are planted before the start: the partner has to disappear
      // and the souvenir has to stay.
      svc->get<GikManager>().add_random_gik("Leftover");
      gs.gallery_unlock("souvenir_of_an_old_run");

      svc->get<ModeManager>().start_mode(c.mode, c.challenge);

      // Held as a std::string so that the comparisons below compare text and not pointers.
      const std::string mode = c.mode;
      // The mode name is stored as given, even for moon_mode, which has no row in the mode table.
      // That run gets main_story's meters and an unchanged background.
      EXPECT_EQ(gs.current_mode, mode);
      EXPECT_EQ(gs.challenge_id, c.challenge);
      EXPECT_EQ(gs.play_as_wife, mode == "play_as_wife");
      EXPECT_EQ(gs.real_husband, mode == "real_husband");
      EXPECT_EQ(gs.sandbox, mode == "sandbox");
      EXPECT_EQ(gs.day, 1);
      const LifeBackground bg = rolled(gs);
      // Stops the test here if no background was found, because the checks dereference its fields.
      ASSERT_FALSE(bg.id.empty());
      // An ASSERT inside a check leaves only that lambda. The comparisons below still run
      // afterwards.
      c.check(gs, bg);
      // The life roll is the last line logged in every mode, which the index in the up_to_you
      // check depends on.
      EXPECT_EQ(gs.log_entries.back().title, "LIFE ROLL");
      EXPECT_EQ(gs.gallery_unlocks.front(), "souvenir_of_an_old_run");

      EXPECT_EQ(deck.love, c.deck.love);
      EXPECT_EQ(deck.cash, c.deck.cash);
      EXPECT_EQ(deck.chaos, c.deck.chaos);
      EXPECT_EQ(deck.buffalo, c.deck.buffalo);
      EXPECT_EQ(deck.day, 1);
      ASSERT_FALSE(deck.last_card.id.empty());
      // The casual partners were reset: at most the deck's starting sponsor.
      for (const auto& g : svc->get<GikManager>().giks()) EXPECT_NE(g.name, "Leftover");
      // Other modes may or may not start with a sponsor, depending on the roll, so only the wife's
      // seat has a fixed answer.
      if (mode == "play_as_wife") {
        EXPECT_TRUE(deck.sponsors.empty());
      }

      // The save holds the new run with its first card.
      Json doc = saved(*svc);
      // Has to be an ASSERT: indexing a discarded value by key would throw.
      ASSERT_TRUE(doc.is_object());
      EXPECT_EQ(doc["game"]["current_mode"], mode);
      EXPECT_EQ(doc["game"]["money"], gs.money);
      // The save identifies the card by its id, so the first card must already be drawn when the
      // start writes the file.
      EXPECT_EQ(doc["reigns"]["last_card_id"], deck.last_card.id);
      EXPECT_EQ(doc["reigns"]["love"], c.deck.love);
    }
  }
}

TEST(ModeStart, SavedRunReloadsToTheSameFile) {
  test::TestServices a(5);
  a->get<ModeManager>().start_mode("main_story");
  const Json first = saved(*a);

  // A different seed, so the two runs can only agree through the file and not through equal rolls.
  test::TestServices b(6);
  // copy_file refuses to overwrite by default, so this also relies on the second set of services
  // having no save yet.
  std::filesystem::copy_file(a->get<SaveManager>().SAVE_PATH(), b->get<SaveManager>().SAVE_PATH());
  ASSERT_TRUE(b->get<SaveManager>().load_game());
  EXPECT_EQ(b->get<DemandDeck>().last_card.id, a->get<DemandDeck>().last_card.id);
  ASSERT_TRUE(b->get<SaveManager>().save_game());
  // Compares parsed documents, so a difference in whitespace would not show here.
  EXPECT_EQ(saved(*b), first);
}

TEST(ModeStart, LinkedAccountInTheWifeSeatPlaysAsWife) {
  test::TestServices svc(8);
  auto& account = svc->get<AccountService>();
  // The newline at the end of the name is deliberate input: the log lines expected below contain
  // the name without it.
  account.couple = {{"linked", true}, {"partner", {{"display_name", "Somchai\n"}}}};
  account.user = {{"display_name", "Mali"}};
  account.seat = "wife";
  svc->get<ModeManager>().start_mode("main_story");

  auto& gs = svc->get<GameState>();
  auto& deck = svc->get<DemandDeck>();
  // The seat overrides the requested mode: main_story was asked for, and the run has
  // play_as_wife's name, role and love of 65.
  EXPECT_EQ(gs.current_mode, "play_as_wife");
  EXPECT_TRUE(gs.play_as_wife);
  EXPECT_EQ(deck.love, 65);
  EXPECT_TRUE(deck.sponsors.empty());
  EXPECT_TRUE(gs.has_flag("linked_partner"));
  // In this seat the player is the wife, so the deck takes the account's own name and not the
  // partner's.
  EXPECT_EQ(deck.wife_name, "Mali");
  EXPECT_EQ(deck.wife_cast, DemandDeck::_cast_for_name("Mali"));
  EXPECT_EQ(gs.log_entries.front().title, "PLAYING AS PARTNER");
  EXPECT_EQ(gs.log_entries.front().body, "Linked with Somchai. You’re the wife seat — farm the zovrek.");
  EXPECT_EQ(gs.log_entries.front().body_th, "คู่กับ Somchai คุณเป็นฝั่งเมีย — ฟาร์มzovrek");
  EXPECT_EQ(saved(*svc)["reigns"]["wife_name"], "Mali");
}

TEST(ModeStart, LinkedAccountInTheHusbandSeatNamesTheWife) {
  struct Case {
    Json couple;
    std::string seat;
    bool names;
  };
  // The name is used only when linked is true and the partner is an object with a display name.
  // Each of the last three rows breaks one of these conditions.
  const Case cases[] = {
      {{{"linked", true}, {"partner", {{"display_name", "Ploy"}}}}, "husband", true},
      {{{"linked", true}, {"partner", {{"display_name", "Ploy"}}}}, "boss", true},  // any other seat: husband
      {{{"linked", true}, {"partner", "Ploy"}}, "husband", false},                // no name to use
      {{{"linked", false}, {"partner", {{"display_name", "Ploy"}}}}, "husband", false},
      {{{"linked", true}, {"partner", nullptr}}, "husband", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.couple.dump() + " " + c.seat);
    test::TestServices svc(9);
    auto& account = svc->get<AccountService>();
    account.couple = c.couple;
    account.seat = c.seat;
    svc->get<ModeManager>().start_mode("main_story");
    auto& gs = svc->get<GameState>();
    // Unlike the wife's seat, these seats leave the requested mode alone, whether or not a name is
    // found.
    EXPECT_EQ(gs.current_mode, "main_story");
    EXPECT_EQ(gs.has_flag("linked_partner"), c.names);
    // Searches the whole log, so the test does not depend on where the line falls.
    bool logged = std::any_of(gs.log_entries.begin(), gs.log_entries.end(),
                              [](const LogEntry& e) { return e.title == "PARTNER LINKED"; });
    EXPECT_EQ(logged, c.names);
    if (c.names) {
      // Here the wife is the partner, so the name comes from the partner's record.
      EXPECT_EQ(svc->get<DemandDeck>().wife_name, "Ploy");
      EXPECT_EQ(svc->get<DemandDeck>().wife_cast, DemandDeck::_cast_for_name("Ploy"));
    }
  }
}

TEST(ModeStart, PlayAgainInAChallengeTakesTheDefaultPreset) {
  test::TestServices svc(4);
  auto& modes = svc->get<ModeManager>();
  auto& gs = svc->get<GameState>();
  modes.start_mode("challenge", "buffalo_er");
  EXPECT_EQ(gs.buffalo_health, 15);
  // Passes the mode without a challenge id, so the id falls back to empty and the default preset
  // applies.
  modes.start_mode(gs.current_mode);
  EXPECT_EQ(gs.challenge_id, "");
  EXPECT_EQ(gs.money, 500);
  EXPECT_EQ(gs.income, 0);
  // Health returns from 15 to 80, which shows that the earlier challenge's change does not leak
  // into the new run.
  EXPECT_EQ(gs.buffalo_health, 80);
}

TEST(ModeStart, WhatOutlivesARun) {
  test::TestServices svc(10);
  auto& gs = svc->get<GameState>();
  // Starts in the wife's seat so that the role is true beforehand; otherwise the "role" row would
  // hold without a reset.
  svc->get<ModeManager>().start_mode("play_as_wife");
  gs.gallery_unlock("twist_first_run");

  // Every life manager and meta service away from its run-start state.
  svc->get<GikManager>().add_random_gik("Leftover");
  // These values differ from what a run start sets, so a row cannot pass by accident: return_after
  // is 3 here and 12 after a reset, days_since_discovery 2 and then 99.
  svc->get<GoldManager>().gold_hunger = 40;
  svc->get<GinKhaoManager>().last_ask_day = 7;
  svc->get<GamblingDebtManager>().outstanding_debt = 9000;
  svc->get<AirportRoamManager>().husband_away = true;
  svc->get<WifeAbsenceManager>().return_after = 3;
  svc->get<DivorceManager>().state = "divorced";
  svc->get<SecretBankManager>().days_since_discovery = 2;
  svc->get<ButterflyManager>().nights_out = 4;
  svc->get<TwistManager>().twists_seen = {"monsoon_flood"};
  svc->get<TwistManager>().days_since_twist = 9;
  svc->get<RandomEventManager>().days_since_event = 6;
  svc->get<ComfortBuffs>().add_inventory("nice_5m", 2);
  svc->get<AdService>().reigns_cards_since_break = 4;
  svc->get<DailyReturnManager>().streak = 4;

  svc->get<ModeManager>().start_mode("main_story");

  struct Case {
    const char* what;
    bool holds;
  };
  // The conditions are evaluated while the array is built, so they describe the state right after
  // the second start.
  const Case cases[] = {
      // reset by the run start
      {"giks", svc->get<GikManager>().giks().size() <= 1 &&  // at most the deck's starting sponsor
                   std::none_of(svc->get<GikManager>().giks().begin(), svc->get<GikManager>().giks().end(),
                                [](const GikRecord& g) { return g.name == "Leftover"; })},
      {"gold", svc->get<GoldManager>().gold_hunger == 0},
      // (the new run's first want may be a food want, which starts day 1's meter)
      {"gin_khao", svc->get<GinKhaoManager>().asks_today == 0 && svc->get<GinKhaoManager>().last_ask_day <= 1},
      {"gamble", svc->get<GamblingDebtManager>().outstanding_debt == 0},
      {"airport", !svc->get<AirportRoamManager>().husband_away},
      {"wife_trip", svc->get<WifeAbsenceManager>().return_after == 12},
      {"divorce", svc->get<DivorceManager>().state == "ok"},
      {"secret_banks", svc->get<SecretBankManager>().days_since_discovery == 99},
      {"role", !gs.play_as_wife},
      // kept across runs
      {"butterfly", svc->get<ButterflyManager>().nights_out == 4},
      {"twists", svc->get<TwistManager>().twists_seen.size() == 1 && svc->get<TwistManager>().days_since_twist == 9},
      {"events_days", svc->get<RandomEventManager>().days_since_event == 6},
      {"comfort", svc->get<ComfortBuffs>().inventory_count("nice_5m") == 2},
      {"ads", svc->get<AdService>().reigns_cards_since_break == 4},
      {"daily_return", svc->get<DailyReturnManager>().streak == 4},
      {"souvenirs", std::find(gs.gallery_unlocks.begin(), gs.gallery_unlocks.end(), "twist_first_run") !=
                        gs.gallery_unlocks.end()},
  };
  for (const auto& c : cases) EXPECT_TRUE(c.holds) << c.what;
}

TEST(ModeStart, LifeManagersAreResetBeforeTheDeckDrawsAnything) {
  // The secret accounts are the only reset that draws; they must draw first,
  // before the deck's reset and the background roll.
  test::TestServices run(21), twin(21);
  run->get<ModeManager>().start_mode("main_story");
  auto& banks = twin->get<SecretBankManager>();
  // The twin does nothing but this reset. If the full start drew anything earlier, its accounts
  // would use later numbers of the sequence and the two saves would differ.
  banks.reset();
  EXPECT_EQ(run->get<SecretBankManager>().to_save(), banks.to_save());
}

TEST(ModeStart, TheRoleIsSetBeforeTheDeckResets) {
  // A husband run after a play-as-wife run gets its chance of a starting
  // sponsor; a play-as-wife run after a husband run never gets one.
  int husband_sponsored = 0;
  // A starting sponsor is a matter of chance, so several seeds are tried and one hit among them is
  // enough.
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    test::TestServices svc(seed);
    auto& modes = svc->get<ModeManager>();
    modes.start_mode("play_as_wife");
    // If the deck were reset while the role was still the wife's, this run could not get a
    // sponsor, and the count would stay 0.
    modes.start_mode("main_story");
    // Adds 1 for a seed whose husband run has a sponsor and 0 otherwise.
    husband_sponsored += !svc->get<DemandDeck>().sponsors.empty();
    modes.start_mode("play_as_wife");
    EXPECT_TRUE(svc->get<DemandDeck>().sponsors.empty());
  }
  EXPECT_GT(husband_sponsored, 0);
}

}  // namespace
}  // namespace zt
