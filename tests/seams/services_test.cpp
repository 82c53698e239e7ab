/*
 * Checks how the run's managers save, load and reset their state. A table of cases describes
 * twelve save entries, with the default and a filled version of each, and the generic tests run
 * these cases through the same round trips and damaged inputs. Separate tests cover what does not
 * fit that table: a bare number, a bare list, random starting balances, and state that is held in
 * GameState and not in the manager. The last part covers the casual partners, from the order of
 * the random draws to the life of the references handed out.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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
#include "autoload/HusbandWantManager.hpp"
#include "autoload/LandInvestmentManager.hpp"
#include "autoload/MiniGameManager.hpp"
#include "autoload/RandomEventManager.hpp"
#include "autoload/SaveManager.hpp"
#include "autoload/SecretBankManager.hpp"
#include "autoload/TrophyService.hpp"
#include "autoload/TwistManager.hpp"
#include "autoload/WifeAbsenceManager.hpp"
#include "core/Clock.hpp"
#include "core/Numbers.hpp"
#include "core/Rng.hpp"
#include "core/Utf8.hpp"
#include "support/TestServices.hpp"

using namespace zt;

namespace {

// One record-shaped save entry: how to reach its owner, the entry a fresh
// owner writes, and a full entry with every known key off its default.
struct EntryCase {
  const char* key;
  // The two functions hide the manager's type, so different managers fit in one vector and one
  // loop can test them all.
  std::function<Json(Services&)> save;
  std::function<void(Services&, const Json&)> load;
  Json defaults;
  Json full;
};

// Builds a case for manager T. The lambdas capture nothing and look the manager up in the Services
// passed to them, so one case can be used with many separate sets of services.
template <class T>
EntryCase entry(const char* key, Json defaults, Json full) {
  return {key, [](Services& s) { return s.get<T>().to_save(); },
          [](Services& s, const Json& e) { s.get<T>().from_save(e); }, std::move(defaults), std::move(full)};
}

// Builds a new list on each call. Not all defaults are zero: last_ask_day starts at -1,
// return_after at 12, turns_since_surface at 2, state at "ok" and days_since_discovery at 99. Code
// that falls back to plain zero for a missing key therefore fails. A new key in one of these
// managers must be added to both records here, as the tests compare whole entries.
std::vector<EntryCase> entry_cases() {
  return {
      entry<GoldManager>("gold", {{"days_without_gold", 0}, {"gold_hunger", 0}, {"gifts_given", 0}},
                         {{"days_without_gold", 4}, {"gold_hunger", 37}, {"gifts_given", 2}}),
      entry<GinKhaoManager>(
          "gin_khao",
          {{"asks_today", 0}, {"meals_today", 0}, {"skips_today", 0}, {"last_ask_day", -1}, {"food_want_today", false}},
          {{"asks_today", 3}, {"meals_today", 1}, {"skips_today", 2}, {"last_ask_day", 17}, {"food_want_today", true}}),
      entry<GamblingDebtManager>(
          "gamble",
          {{"outstanding_debt", 0}, {"debts_paid_total", 0}, {"her_winnings_pocketed", 0}, {"days_since_episode", 0}},
          {{"outstanding_debt", 4200}, {"debts_paid_total", 900}, {"her_winnings_pocketed", 350}, {"days_since_episode", 6}}),
      entry<AirportRoamManager>(
          "airport", {{"husband_away", false}, {"days_away", 0}, {"visits_while_away", 0}, {"new_prospects", 0}},
          {{"husband_away", true}, {"days_away", 3}, {"visits_while_away", 2}, {"new_prospects", 1}}),
      entry<WifeAbsenceManager>("wife_trip",
                                {{"wife_away", false},
                                 {"days_away", 0},
                                 {"return_after", 12},
                                 {"excuse_id", ""},
                                 {"jewellery_id", ""},
                                 {"mystery_spend", 0},
                                 {"help_sent", 0},
                                 {"cooldown_days", 0}},
                                {{"wife_away", true},
                                 {"days_away", 5},
                                 {"return_after", 9},
                                 {"excuse_id", "sick_aunt"},
                                 {"jewellery_id", "bracelet"},
                                 {"mystery_spend", 2500},
                                 {"help_sent", 800},
                                 {"cooldown_days", 4}}),
      entry<AdService>("ads", {{"reigns_cards_since_break", 0}, {"last_break_unix", 0}},
                       {{"reigns_cards_since_break", 5}, {"last_break_unix", 1798675100}}),
      entry<DailyReturnManager>("daily_return", {{"last_calendar_day", ""}, {"streak", 0}, {"last_pulse_unix", 0}},
                                {{"last_calendar_day", "2026-12-31"}, {"streak", 6}, {"last_pulse_unix", 1798660000}}),
      entry<TwistManager>("twists", {{"twists_seen", Json::array()}, {"days_since_twist", 0}},
                          {{"twists_seen", {"lottery", "visa_raid"}}, {"days_since_twist", 11}}),
      entry<HusbandWantManager>(
          "husband_want",
          {{"current", Json::object()}, {"turns_since_surface", 2}, {"last_kind", ""}, {"sulk_left", 0}},
          {{"current", {{"kind", "beer"}, {"theme", "bar"}, {"yes_cash", -5}}},
           {"turns_since_surface", 4},
           {"last_kind", "beer"},
           {"sulk_left", 1}}),
      entry<DivorceManager>("divorce",
                            {{"state", "ok"},
                             {"reason", ""},
                             {"alimony", 0},
                             {"days_divorced", 0},
                             {"days_low_rel", 0},
                             {"papers_served", false}},
                            {{"state", "divorced"},
                             {"reason", "buffalo"},
                             {"alimony", 1200},
                             {"days_divorced", 3},
                             {"days_low_rel", 8},
                             {"papers_served", true}}),
      entry<SecretBankManager>("secret_banks",
                               {{"husband_balance", 0},
                                {"wife_balance", 0},
                                {"husband_suspicion", 0},
                                {"wife_suspicion", 0},
                                {"husband_discovered", false},
                                {"wife_discovered", false},
                                {"days_since_discovery", 99}},
                               {{"husband_balance", 1500},
                                {"wife_balance", 9000},
                                {"husband_suspicion", 12},
                                {"wife_suspicion", 20},
                                {"husband_discovered", true},
                                {"wife_discovered", false},
                                {"days_since_discovery", 4}}),
      entry<ButterflyManager>("butterfly", {{"nights_out", 0}, {"active", false}},
                              {{"nights_out", 3}, {"active", true}}),
  };
}

// A value of another type than the one the key holds.
Json wrong_type(const Json& v) {
  // Swaps the type and not just the value: text becomes a number, numbers and booleans become
  // text, and lists and objects trade places. The two containers returned are empty. A null falls
  // through to true.
  if (v.is_string()) return 5;
  if (v.is_number()) return "five";
  if (v.is_boolean()) return "yes";
  if (v.is_array()) return Json::object();
  if (v.is_object()) return Json::array();
  return true;
}

}  // namespace

TEST(SeamEntries, RoundTripAndKeepKeysThisBuildDoesNotKnow) {
  for (const EntryCase& c : entry_cases()) {
    SCOPED_TRACE(c.key);
    test::TestServices t;
    // Works on a copy, as two extra keys are added before loading. The case itself stays const.
    Json in = c.full;
    in["zz_later_build"] = {{"nested", {1, 2, 3}}};
    in["aa_flag"] = true;
    c.load(*t, in);
    // Compares the whole entry, so a lost unknown key, a changed value and an added key all fail
    // here.
    EXPECT_EQ(c.save(*t), in);
    // Loading what was saved changes nothing.
    c.load(*t, c.save(*t));
    EXPECT_EQ(c.save(*t), in);
  }
}

TEST(SeamEntries, MissingAndWrongTypedKeysTakeTheirDefaults) {
  for (const EntryCase& c : entry_cases()) {
    SCOPED_TRACE(c.key);
    const std::string key = c.key;
    // An empty entry resets these two, which the reset tests cover.
    if (key == "divorce" || key == "secret_banks") continue;
    // One set of services serves all three damaged inputs below. The full entry is loaded again
    // before each, so stale values would show up if a load skipped a key.
    test::TestServices t;
    Json want = c.defaults;
    // A missing or wrong-typed "active" keeps the butterfly mode that the
    // run record holds (the full entry switched it on).
    if (key == "butterfly") want["active"] = true;
    c.load(*t, c.full);
    c.load(*t, Json::object());
    // A missing key goes back to its default and does not keep the value loaded before. For gold,
    // days_without_gold must go from 4 to 0.
    EXPECT_EQ(c.save(*t), want);

    c.load(*t, c.full);
    Json bad = Json::object();
    // Keeps each key but gives it a value of the wrong type, so the manager finds the key and must
    // still refuse what it holds.
    for (auto it = c.full.begin(); it != c.full.end(); ++it) bad[it.key()] = wrong_type(*it);
    c.load(*t, bad);
    EXPECT_EQ(c.save(*t), want);

    c.load(*t, c.full);
    // An entry that is not an object at all counts as one with no keys.
    c.load(*t, Json("not a record"));
    EXPECT_EQ(c.save(*t), want);
  }
  // Damaged entries of the two that reset still load to a complete record.
  for (const char* key : {"divorce", "secret_banks"}) {
    test::TestServices t;
    for (const EntryCase& c : entry_cases()) {
      if (std::string(c.key) != key) continue;
      Json bad = Json::object();
      for (auto it = c.full.begin(); it != c.full.end(); ++it) bad[it.key()] = wrong_type(*it);
      // This entry has keys, so it does not trigger the reset that an empty one does. That is why
      // the secret banks come out with fixed zeros and 99 and not with newly rolled balances.
      c.load(*t, bad);
      EXPECT_EQ(c.save(*t), c.defaults) << key;
    }
  }
}

TEST(SeamEntries, RandomEventDaysAreABareWholeNumber) {
  struct Case {
    Json in;
    int want;
  };
  // Fractions are cut towards zero, other types give 0, and large values stop at kSaneCount on
  // either side. The largest unsigned 64-bit number must stop at the upper limit too; converted to
  // a signed type first, it would turn into -1.
  for (const Case& c : {Case{Json(5), 5}, Case{Json(5.9), 5}, Case{Json(-2), -2}, Case{Json("7"), 0},
                        Case{Json(nullptr), 0}, Case{Json::object(), 0}, Case{Json(1e12), kSaneCount},
                        Case{Json(18446744073709551615ull), kSaneCount}, Case{Json(-1e12), -kSaneCount}}) {
    RandomEventManager m;
    // Starts from 3, so a result of 0 shows that the bad input was replaced by the default and did
    // not leave the old value standing.
    m.days_since_event = 3;
    m.from_save(c.in);
    EXPECT_EQ(m.days_since_event, c.want) << c.in.dump();
    // The entry is written as a single number with no object around it, and already within the
    // limits.
    EXPECT_EQ(m.to_save(), Json(c.want));
  }
}

TEST(SeamResets, EveryManagerGoesBackToItsRunStart) {
  test::TestServices t;
  Services& s = *t;
  // Names the seven entries that this test fills and compares. The secret banks are left out
  // because their reset rolls random balances, so they have no fixed state to compare with.
  auto resettable = [](const std::string& key) {
    return key == "gold" || key == "gin_khao" || key == "gamble" || key == "airport" || key == "wife_trip" ||
           key == "husband_want" || key == "divorce";
  };
  for (const EntryCase& c : entry_cases())
    if (resettable(c.key)) c.load(s, c.full);
  GameState& gs = s.get<GameState>();
  // Set by hand because these flags live in GameState. Resetting only the fields of DivorceManager
  // would leave a new run marked as divorced.
  gs.set_flag("divorced", true);
  gs.set_flag("divorce_proceedings", true);
  // The partners have no case in the table, so one is added here to give their reset something to
  // clear.
  s.get<GikManager>().add_random_gik("Somchai");

  s.get<GikManager>().reset();
  s.get<GoldManager>().reset();
  s.get<GinKhaoManager>().reset();
  s.get<LandInvestmentManager>().reset();
  s.get<GamblingDebtManager>().reset();
  s.get<AirportRoamManager>().reset();
  s.get<WifeAbsenceManager>().reset();
  s.get<DivorceManager>().reset();
  s.get<HusbandWantManager>().reset();

  // Checked only after all the resets have run on shared services, so a manager that refilled
  // another one's state during its own reset would be noticed.
  EXPECT_TRUE(s.get<GikManager>().giks().empty());
  for (const EntryCase& c : entry_cases()) {
    if (resettable(c.key)) {
      EXPECT_EQ(c.save(s), c.defaults) << c.key;
    }
  }
  EXPECT_FALSE(gs.has_flag("divorced"));
  EXPECT_FALSE(gs.has_flag("divorce_proceedings"));
  EXPECT_TRUE(gs.flags.count("divorced"));  // set to false, not just absent
}

TEST(SeamResets, SecretBanksRollNewBalancesOnResetAndOnAnEmptyEntry) {
  test::TestServices t;
  SecretBankManager& banks = t->get<SecretBankManager>();
  // Both ends of each range are reached.
  t->rng().script_ints({0, 0, 0, 0});
  banks.reset();
  // A queued number outside the range ends up at the nearest bound: 0 gives 800, the lowest
  // husband balance. The four draws are used in the order of these checks.
  EXPECT_EQ(banks.husband_balance, 800);
  EXPECT_EQ(banks.wife_balance, 2500);
  EXPECT_EQ(banks.husband_suspicion, 5);
  EXPECT_EQ(banks.wife_suspicion, 8);
  // 99999 lies above all four ranges, so each value must come out at its highest.
  t->rng().script_ints({99999, 99999, 99999, 99999});
  // Moves the other fields off their start values, to show that loading an empty entry does a full
  // reset and does not only roll the balances.
  banks.husband_discovered = banks.wife_discovered = true;
  banks.days_since_discovery = 3;
  banks.from_save(Json::object());
  EXPECT_EQ(banks.husband_balance, 3500);
  EXPECT_EQ(banks.wife_balance, 12000);
  EXPECT_EQ(banks.husband_suspicion, 18);
  EXPECT_EQ(banks.wife_suspicion, 22);
  EXPECT_FALSE(banks.husband_discovered || banks.wife_discovered);
  EXPECT_EQ(banks.days_since_discovery, 99);

  // A partial entry does not reset: missing keys read as 0 / false / 99.
  banks.from_save(Json{{"wife_balance", 4000}});
  // Was 3500 after the reset above. The missing key gives 0 and neither keeps the old balance nor
  // rolls a new one.
  EXPECT_EQ(banks.husband_balance, 0);
  EXPECT_EQ(banks.wife_balance, 4000);
  EXPECT_EQ(banks.days_since_discovery, 99);

  // An empty divorce entry clears both flags of the run record.
  GameState& gs = t->get<GameState>();
  gs.set_flag("divorced", true);
  t->get<DivorceManager>().from_save(Json::object());
  EXPECT_FALSE(gs.has_flag("divorced"));
}

TEST(SeamEntries, ButterflyWritesTheModeIntoTheRunRecord) {
  test::TestServices t;
  GameState& gs = t->get<GameState>();
  ButterflyManager& b = t->get<ButterflyManager>();
  gs.butterfly_active = true;
  // The entry lacks the active key, so the mode set just before in GameState must survive the
  // load.
  b.from_save(Json{{"nights_out", 2}});
  EXPECT_TRUE(gs.butterfly_active);  // missing "active" keeps it
  b.from_save(Json{{"nights_out", 2}, {"active", false}});
  EXPECT_FALSE(gs.butterfly_active);
  // Changes the run record behind the manager's back. Saving must still report true, so the mode
  // is read from GameState and not from a copy made at the last load.
  gs.butterfly_active = true;
  EXPECT_EQ(b.to_save()["active"], true);
}

// ---- the casual partners --------------------------------------------------------

TEST(GikManager, AddedRecordsStayValidAsTheRosterGrows) {
  test::TestServices t;
  GikManager& giks = t->get<GikManager>();
  GikRecord& first = giks.add_random_gik("Khun Somchai");
  // Remembers where the first record lives, to compare it after the roster has grown.
  GikRecord* address = &first;
  // Enough additions to make a plain vector move its elements several times. The roster must keep
  // records in place, or references returned by add_random_gik would dangle.
  for (int i = 0; i < 2000; ++i) giks.add_random_gik();
  EXPECT_EQ(&giks.giks().front(), address);
  // Writes through the old reference must show in the roster, so it is the stored record itself
  // and not a copy.
  first.rich = true;
  first.name = "changed";
  EXPECT_TRUE(giks.giks().front().rich);
  EXPECT_EQ(giks.giks().front().name, "changed");
  EXPECT_EQ(giks.giks().size(), 2001u);
}

TEST(GikManager, NamesDrawsAndTheLogLineFollowTheSide) {
  struct Case {
    bool as_wife;
    std::string forced;
    std::string name;
    bool male;
    const char* role;
  };
  // A forced name is trimmed, and one made only of blanks counts as no name, so a name is drawn.
  // Number 1 picks Khun Art on one side and Mint on the other, so the pool depends on the side
  // played. The side also sets male and the role text, even for a forced name.
  for (const Case& c : {Case{false, "  Hia Tong \t", "Hia Tong", true, "guy (sponsor/gik)"},
                        Case{false, "   ", "Khun Art", true, "guy (sponsor/gik)"},
                        Case{true, "", "Mint", false, "other woman"},
                        Case{true, "P’Dan", "P’Dan", false, "other woman"}}) {
    test::TestServices t;
    GameState& gs = t->get<GameState>();
    // Must be set before the partner is added, because name pool, male and role are taken from it
    // at that moment.
    gs.play_as_wife = c.as_wife;
    Rng& rng = t->rng();
    // name (only when drawn), rich, danger, affection
    if (utf8::trim(c.forced).empty()) rng.script_ints({1});
    rng.script_floats({0.2});
    // These join the queue behind the name number, if there is one. A name number queued for a
    // forced name would be used as danger instead: danger 1 and affection 5, not 5 and 80.
    rng.script_ints({5, 80});
    const GikRecord& g = t->get<GikManager>().add_random_gik(c.forced);
    EXPECT_EQ(g.name, c.name);
    // The float 0.2 is below the limit for being rich. The check after the loop uses 0.25, which
    // is no longer rich, so the limit itself is excluded.
    EXPECT_TRUE(g.rich);
    EXPECT_EQ(g.danger, 5);
    EXPECT_EQ(g.affection, 80);
    EXPECT_EQ(g.male, c.male);
    ASSERT_FALSE(gs.log_entries.empty());
    const LogEntry& e = gs.log_entries.front();
    EXPECT_EQ(e.kind, "gik");
    EXPECT_EQ(e.title, "GIK ACQUIRED");
    // Built from the trimmed name, so spaces or tabs around a forced name must not reach the log.
    EXPECT_EQ(e.body, c.name + " enters the chat (" + c.role + "). Rich=true Danger=5");
    EXPECT_EQ(e.body_th, c.name + " เข้าแชท (" + c.role + ") รวย=true อันตราย=5");
  }
  test::TestServices t;
  t->rng().script_floats({0.25});
  EXPECT_FALSE(t->get<GikManager>().add_random_gik("A").rich);
}

TEST(GikManager, RosterSavesAsABareListKeepingUnknownKeys) {
  test::TestServices t;
  GikManager& giks = t->get<GikManager>();
  // The first record has one key that the game does not use, mood; the second has only known keys.
  // The saved list must match both exactly, so nothing may be added to the second.
  const Json saved = Json::array(
      {Json{{"name", "Nong Boom"}, {"rich", true}, {"danger", 3}, {"affection", 44}, {"male", true}, {"mood", "sulky"}},
       Json{{"name", "Fa"}, {"rich", false}, {"danger", 1}, {"affection", 20}, {"male", false}}});
  giks.from_save(saved);
  ASSERT_EQ(giks.giks().size(), 2u);
  EXPECT_EQ(giks.to_save(), saved);

  Json damaged = saved;
  // The text goes to the end of the list, so index 1 is still Fa in the next line and in the check
  // after loading.
  damaged.push_back("not a gik");
  damaged[1]["danger"] = "high";
  giks.from_save(damaged);
  ASSERT_EQ(giks.giks().size(), 2u);
  // A danger of the wrong type reads as 1 and the record is kept, while the list item that is not
  // an object is dropped.
  EXPECT_EQ(giks.giks()[1].danger, 1);
  for (const Json& empty : {Json::array(), Json::object(), Json(nullptr), Json(3)}) {
    // Loading replaces the roster and does not add to it, so the first pass must remove the two
    // partners loaded above. Any value without records in it gives an empty roster, which is saved
    // as an empty list and not as null.
    giks.from_save(empty);
    EXPECT_TRUE(giks.giks().empty()) << empty.dump();
    EXPECT_EQ(giks.to_save(), Json::array());
  }
}
