// The wife's daily want: the roll's weights and repeat rule, the records,
// each answer of each kind, the steers and the explanation card.
#include <gtest/gtest.h>

#include <functional>

#include "LifeTestSupport.hpp"
#include "autoload/AirportRoamManager.hpp"
#include "autoload/DivorceManager.hpp"
#include "autoload/GamblingDebtManager.hpp"
#include "autoload/GinKhaoManager.hpp"
#include "autoload/GoldManager.hpp"
#include "autoload/SecretBankManager.hpp"
#include "autoload/UpToYouManager.hpp"
#include "autoload/WifeAbsenceManager.hpp"
#include "autoload/WifeWantManager.hpp"
#include "core/Format.hpp"

namespace zt {
namespace {

using Weights = std::vector<int>;  // gold, food, gamble, date, land, buffalo, attention, airport, stash

// Each test puts a want in place, sets up the wallet and the other managers, gives one answer
// (yes, compromise, work or refuse, a steer) and checks the returned record. The game state and
// the two marks, want_ignored_this_tick and unmet_severity, show what the answer left behind.
// want() skips the roll, so last_kind stays untouched, and it replaces a want already held or
// answered. has() looks a souvenir up in the gallery.
struct Wanty : test::LifeRun {
  WifeWantManager& w = get<WifeWantManager>();
  explicit Wanty(uint64_t seed = 12345) : test::LifeRun(seed) { gs.day = 10; }
  void want(const std::string& kind) { w.current_want = w.build_want(kind); }
  bool has(const char* souvenir) {
    return std::find(gs.gallery_unlocks.begin(), gs.gallery_unlocks.end(), souvenir) != gs.gallery_unlocks.end();
  }
};

TEST(WifeWant, TheRollsWeightsFollowTheRun) {
  struct Case {
    const char* name;
    std::function<void(Wanty&)> set;
    Weights want;
  };
  const Case cases[] = {
      {"fresh sandbox day 1",
       [](Wanty& t) {
         // Compared with the plain later days, an early day favours food (32 against 24) and
         // attention (18 against 12) and holds back gold, gamble, date and land. The stash weight
         // rises from 5 to 13 with this setup.
         t.gs.day = 1;
         t.gs.sandbox = true;
         t.gs.money = 99999;
       },
       {4, 32, 2, 7, 1, 7, 18, 3, 13}},
      {"later days, all plain", [](Wanty&) {}, {12, 24, 6, 10, 6, 7, 12, 3, 5}},
      {"gold hunger 3", [](Wanty& t) { t.get<GoldManager>().gold_hunger = 3; }, {36, 24, 6, 10, 6, 7, 12, 3, 5}},
      {"gold hunger 3 on the beach",
       [](Wanty& t) {
         // Three steps of hunger add 24 to gold, giving 36. The beach then takes 6 off gold, adds
         // 4 to food and lowers date, land and stash.
         t.get<GoldManager>().gold_hunger = 3;
         t.gs.beach_bum = true;
       },
       {30, 28, 6, 4, 2, 7, 12, 3, 2}},
      {"gold hunger 3 on day 5",
       [](Wanty& t) {
         // Hunger weighs less early on: gold reaches 12 here, against 36 with the same hunger on
         // day 10.
         t.get<GoldManager>().gold_hunger = 3;
         t.gs.day = 5;
       },
       {12, 32, 2, 7, 1, 7, 18, 3, 5}},
      {"four asks made today",
       [](Wanty& t) {
         // The meter belongs to a day, so it is moved to the current day before the count is set;
         // otherwise the count could be dropped as an old day's.
         t.get<GinKhaoManager>().sync_day();
         t.get<GinKhaoManager>().asks_today = 4;
       },
       {12, 14, 6, 10, 6, 7, 12, 3, 5}},
      {"a debt, a sick buffalo, his trip, a rich and suspicious run",
       [](Wanty& t) {
         // Each condition raises its own kind: the debt takes gamble from 6 to 20, the buffalo 7
         // to 15, his trip takes airport from 3 to 11, and wallet and suspicion together take
         // stash from 5 to 19.
         t.get<GamblingDebtManager>().outstanding_debt = 500;
         t.gs.buffalo_health = 49;
         t.get<AirportRoamManager>().husband_away = true;
         t.gs.money = 8001;
         t.get<SecretBankManager>().wife_suspicion = 41;
       },
       {12, 24, 20, 10, 6, 15, 12, 11, 19}},
      {"divorced beach bum",
       [](Wanty& t) {
         // The divorce brings the airport weight to 0, so that kind cannot be drawn by weight. The
         // other changes are the beach's: gold 12 to 6, food 24 to 28.
         t.get<DivorceManager>().state = "divorced";
         t.gs.beach_bum = true;
       },
       {6, 28, 6, 4, 2, 7, 12, 0, 2}},
  };
  for (const Case& c : cases) {
    Wanty t;
    c.set(t);
    EXPECT_EQ(t.w.kind_weights(), c.want) << c.name;
  }
}

TEST(WifeWant, TheDrawWalksTheKindsAndARepeatIsUsuallyRedrawn) {
  Wanty t;
  // Plain weights: gold 12, food 24 (so 12..35 is food), ... stash last.
  struct Case {
    std::string last;
    std::vector<int> draws;
    double repeat;
    const char* kind;
  };
  // The draw is counted off kind by kind: 0 to 11 is gold, 12 starts food. The plain weights sum
  // to 85, so 104 lies past the end and must still give the last kind, stash. A repeat is redrawn
  // below 0.7, and only once: the second draw stands even if it names the same kind again.
  const Case cases[] = {
      {"", {0}, 0.0, "gold"},
      {"", {11}, 0.0, "gold"},
      {"", {12}, 0.0, "food"},
      {"", {104}, 0.0, "stash"},
      {"food", {20, 0}, 0.69, "gold"},  // redrawn
      {"food", {20, 0}, 0.7, "food"},   // kept
      {"food", {20, 20}, 0.1, "food"},  // redrawn into the same kind
  };
  for (const Case& c : cases) {
    Wanty k;
    k.w.last_kind = c.last;
    k.rng.script_ints(c.draws);
    // The repeat draw is scripted only when there is an earlier kind to repeat.
    if (!c.last.empty()) k.rng.script_floats({c.repeat});
    EXPECT_EQ(js::s(k.w.roll_want(false), "kind"), c.kind) << c.last << " " << c.draws[0];
    EXPECT_EQ(k.w.last_kind, c.kind);
  }
  // Away on her trip: always the ghost, whatever came before.
  t.get<WifeAbsenceManager>().wife_away = true;
  t.w.last_kind = "ghost";
  // Nothing is scripted here; the rolls are free, so five in a row show that the repeat rule does
  // not push the ghost aside.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(js::s(t.w.roll_want(false), "kind"), "ghost");
  EXPECT_EQ(t.w.last_kind, "ghost");
  // ... unless the player is her.
  t.gs.play_as_wife = true;
  EXPECT_NE(js::s(t.w.roll_want(false), "kind"), "ghost");
}

TEST(WifeWant, RecordsCarryTheirKindsValues) {
  // The marriage hits are random, so thirty seeds sample their ranges instead of one scripted
  // value.
  for (int seed = 1; seed <= 30; ++seed) {
    Wanty t(static_cast<uint64_t>(seed));
    // The ghost record speaks of a trip, so one is running. The other kinds are built directly and
    // do not mind that she is away.
    t.get<WifeAbsenceManager>().wife_away = true;
    t.get<WifeAbsenceManager>().days_away = 2;
    t.get<WifeAbsenceManager>().return_after = 6;
    for (const char* kind : {"ghost", "gold", "food", "gamble", "date", "land", "buffalo", "attention", "airport", "stash"}) {
      SCOPED_TRACE(kind);
      const Json w = t.w.build_want(kind);
      EXPECT_EQ(js::s(w, "id"), std::string(kind) + "_10");
      EXPECT_EQ(js::s(w, "kind"), kind);
      // The defaults lie outside the ranges checked below: a missing hit reads as 0 and fails for
      // every kind, a missing gain reads as -99 and fails for stash and ghost.
      const int met = js::i(w, "rel_if_met", -99), hit = js::i(w, "rel_if_ignored", 0);
      const std::string k = kind;
      if (k == "stash") {
        EXPECT_EQ(met, 0);
        EXPECT_TRUE(hit <= -2 && hit >= -6) << hit;
      } else if (k == "ghost") {
        EXPECT_EQ(met, 5);
        EXPECT_TRUE(hit <= -4 && hit >= -10) << hit;
      } else {
        EXPECT_TRUE(hit <= -6 && hit >= -14) << hit;
      }
      for (const char* key : {"title", "title_th", "summary", "cost_hint", "body", "body_th", "hook_th", "hook_en",
                              "ignore_line", "ignore_line_th", "plain_what", "plain_what_th", "plain_yes",
                              "plain_yes_th", "plain_work", "plain_work_th", "plain_no", "plain_no_th"})
        EXPECT_FALSE(js::s(w, key).empty()) << key;
      // The ghost has no text for a half measure of its own, and only gold carries a gift, whose
      // cost the gold compromise works from.
      EXPECT_EQ(w.contains("plain_mid"), k != "ghost");
      EXPECT_EQ(w.contains("gift"), k == "gold");
    }
  }
  Wanty t;
  t.rng.script_ints({0, 9});  // the nag line, then the marriage hit
  const Json land = t.w.build_want("land");
  EXPECT_EQ(js::s(land, "plain_no"), "Hard refuse. Marriage -9 (about). Stress up. High chance of a bad event today.");
  // Without a debt the gamble want is marked to bring one along. Once she owes money the mark is
  // absent and the cost hint names the sum owed.
  EXPECT_TRUE(js::b(t.w.build_want("gamble"), "seed_debt", false));
  t.get<GamblingDebtManager>().outstanding_debt = 1200;
  const Json owed = t.w.build_want("gamble");
  EXPECT_FALSE(owed.contains("seed_debt"));
  EXPECT_EQ(js::s(owed, "cost_hint"), "1200฿ owed");
  // A food want built at the night's roll shows an empty meter.
  t.gs.day = 11;
  EXPECT_EQ(js::s(t.w.build_want("food"), "plain_what"), "Fill the กินข้าวยัง? meter (0/5).");
  EXPECT_EQ(js::s(t.w.build_want("stash"), "hook_en"), "Don’t let anyone know…");
}

TEST(WifeWant, TheSaveEntryAndTheMarks) {
  Wanty t;
  t.want("date");
  t.w.last_kind = "date";
  t.w.want_ignored_this_tick = true;
  t.w.unmet_severity = "hard";
  const Json entry = t.w.to_save();
  Wanty u;
  u.w.from_save(entry);
  EXPECT_EQ(u.w.current_want, t.w.current_want);
  EXPECT_EQ(u.w.last_kind, "date");
  // The ignored mark is not carried over by loading, although it was set when the entry was
  // written.
  EXPECT_FALSE(u.w.want_ignored_this_tick);
  // An empty entry rolls at once.
  Wanty v;
  v.w.from_save(Json{{"current_want", Json::object()}});
  EXPECT_TRUE(v.w.has_want());
  EXPECT_FALSE(v.w.last_kind.empty());

  // Consuming reads a mark and clears it in one step, so a second reader gets false or an empty
  // string.
  EXPECT_TRUE(t.w.consume_ignore_flag());
  EXPECT_FALSE(t.w.consume_ignore_flag());
  EXPECT_EQ(t.w.consume_unmet_severity(), "hard");
  EXPECT_EQ(t.w.consume_unmet_severity(), "");
}

// Every YES: the kind's manager acts, the want counts as met, the marks
// clear and the souvenir unlocks, also when the manager refuses.
TEST(WifeWant, YesOfEachKind) {
  // reacts lists the accepted reactions, since gamble, land and airport can end in more than one
  // way. set runs after the want is built, and check may be null when the common checks are
  // enough.
  struct Case {
    const char* kind;
    std::function<void(Wanty&)> set;
    bool ok;
    std::vector<std::string> reacts;
    std::function<void(Wanty&, const Json&)> check;
  };
  const Case cases[] = {
      {"ghost",
       [](Wanty& t) { t.get<WifeAbsenceManager>().wife_away = true; }, true, {"gold_gift"},
       [](Wanty& t, const Json&) { EXPECT_LE(t.gs.money, 5000 - 1000); }},
      {"gold", [](Wanty& t) { t.gs.money = 90000; }, true, {"gold_gift"},
       [](Wanty& t, const Json& p) {
         EXPECT_NE(js::s(p, "body").find("Temporary peace achieved."), std::string::npos);
         EXPECT_LT(t.gs.money, 90000);
       }},
      {"gold", [](Wanty& t) { t.gs.money = 10; }, false, {"gold_demand"},
       [](Wanty& t, const Json& p) {
         EXPECT_EQ(js::s(p, "title"), "Gold Shop Laughs");
         EXPECT_EQ(t.gs.money, 10);
       }},
      {"food", [](Wanty&) {}, true, {"food_ask"},
       [](Wanty& t, const Json& p) {
         // YES to food makes five asks at once. Each of the first five adds 1 to the relationship
         // and the met want adds 4, so 60 becomes 69.
         EXPECT_EQ(t.get<GinKhaoManager>().asks_today, 5);
         EXPECT_EQ(js::s(p, "body").rfind("Meter full 5/5.", 0), 0u);
         EXPECT_EQ(t.gs.relationship, 60 + 5 + 4);
       }},
      {"food",
       [](Wanty& t) {
         // Five asks beforehand bring the relationship to 65. The YES still makes five more, so
         // the meter reads 10, but only its own 4 points are added.
         for (int i = 0; i < 5; ++i) t.get<GinKhaoManager>().ask_eaten();
       },
       true, {"food_ask"},
       [](Wanty& t, const Json& p) {
         EXPECT_EQ(js::s(p, "body").rfind("Meter full 10/5.", 0), 0u);
         EXPECT_EQ(t.gs.relationship, 69);  // the extra asks add nothing
       }},
      {"gamble", [](Wanty&) {}, true, {"gamble_win", "gamble_debt"}, nullptr},
      {"gamble",
       [](Wanty& t) {
         t.get<GamblingDebtManager>().outstanding_debt = 800;
         // The want was built before the debt existed, so it is built again to become the kind
         // that asks for repayment.
         t.want("gamble");
       },
       true, {"gamble_pay"}, [](Wanty& t, const Json&) { EXPECT_EQ(t.get<GamblingDebtManager>().outstanding_debt, 0); }},
      {"date",
       [](Wanty& t) {
         t.gs.sandbox = true;  // no emergency float
         t.gs.money = 100;
       },
       true, {"spending"},
       [](Wanty& t, const Json&) {
         // The date costs at least 300, so a wallet of 100 ends at -200 or lower.
         EXPECT_LE(t.gs.money, 100 - 300);  // not capped by the wallet
         EXPECT_EQ(t.get<GinKhaoManager>().asks_today, 1);
       }},
      {"land", [](Wanty& t) { t.gs.money = 90000; }, true, {"land_win", "land_fail"}, nullptr},
      {"buffalo", [](Wanty&) {}, true, {"buffalo"}, nullptr},
      {"airport", [](Wanty&) {}, true, {"arrivals", "airport_roam"},
       [](Wanty& t, const Json&) { EXPECT_TRUE(t.get<AirportRoamManager>().is_away()); }},
      {"stash", [](Wanty& t) { t.gs.sandbox = true; }, false, {"secret_bank_near"},
       [](Wanty&, const Json& p) {
         EXPECT_EQ(js::s(p, "title"), "Stash Failed");
         EXPECT_EQ(js::s(p, "body"), "Too broke to be sneaky.");
       }},
      {"stash", [](Wanty&) {}, true, {"secret_bank"},
       [](Wanty& t, const Json& p) {
         EXPECT_GT(t.get<SecretBankManager>().husband_balance, 0);
         EXPECT_NE(js::s(p, "body").find("Remember: she has a vault too."), std::string::npos);
       }},
      {"attention", [](Wanty&) {}, true, {"saying"},
       [](Wanty& t, const Json& p) {
         EXPECT_EQ(t.gs.relationship, 65);
         EXPECT_NE(js::s(p, "body").find("She graded you a soft B-."), std::string::npos);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Wanty t;
    t.want(c.kind);
    c.set(t);
    // Both marks are set beforehand, so the test sees the YES clear them rather than finding them
    // empty from the start.
    t.w.want_ignored_this_tick = true;
    t.w.unmet_severity = "hard";
    const Json p = t.w.meet_want();
    // The default is the opposite of the expected value, so a record without the key fails.
    EXPECT_EQ(js::b(p, "ok", !c.ok), c.ok);
    EXPECT_NE(std::find(c.reacts.begin(), c.reacts.end(), js::s(p, "react")), c.reacts.end()) << js::s(p, "react");
    // Met is true even where ok is false: a YES to gold with 10฿ buys nothing but still settles
    // the want.
    EXPECT_TRUE(js::b(p, "met", false));
    EXPECT_EQ(js::s(p, "choice"), "yes");
    EXPECT_EQ(js::s(p, "want_kind"), c.kind);
    EXPECT_FALSE(js::s(p, "title").empty());
    EXPECT_FALSE(js::s(p, "title_th").empty());
    EXPECT_FALSE(t.w.want_ignored_this_tick);
    EXPECT_EQ(t.w.unmet_severity, "");
    EXPECT_TRUE(t.has(("want_met_" + std::string(c.kind)).c_str()));
    if (c.check) c.check(t, p);
  }
}

TEST(WifeWant, CompromiseOfEachKind) {
  struct Case {
    const char* kind;
    std::function<void(Wanty&)> set;
    bool ok;
    const char* react;
    std::function<void(Wanty&, const Json&)> check;
  };
  const Case cases[] = {
      {"ghost",
       [](Wanty& t) {
         // The energy cost exceeds the 2 left and stops at 0; the healing stops at 100.
         t.gs.energy = 2;
         t.gs.buffalo_health = 99;
       },
       true, "buffalo",
       [](Wanty& t, const Json&) {
         EXPECT_EQ(t.gs.energy, 0);
         EXPECT_EQ(t.gs.buffalo_health, 100);
       }},
      {"gold", [](Wanty& t) { t.gs.money = 100; }, false, "gold_demand",
       [](Wanty& t, const Json& p) {
         EXPECT_EQ(t.gs.money, 100);
         EXPECT_EQ(js::s(p, "title"), "Can't Even Compromise");
       }},
      {"gold",
       [](Wanty& t) {
         // The cheaper gift costs 40 % of the asked price but at least 300: 5000 gives 2000, while
         // 500 would give 200 and so costs 300. Hunger still rises by one, from 1 to 2.
         t.w.current_want["gift"]["cost"] = 5000;
         t.get<GoldManager>().gold_hunger = 1;
       },
       true, "gold_gift",
       [](Wanty& t, const Json&) {
         EXPECT_EQ(t.gs.money, 5000 - 2000);
         EXPECT_EQ(t.get<GoldManager>().gold_hunger, 2);
       }},
      {"gold", [](Wanty& t) { t.w.current_want["gift"]["cost"] = 500; }, true, "gold_gift",
       [](Wanty& t, const Json&) { EXPECT_EQ(t.gs.money, 5000 - 300); }},
      {"food", [](Wanty&) {}, true, "food_ask",
       [](Wanty& t, const Json& p) {
         // Two asks add 1 each and the compromise adds 1 more, so 60 becomes 63.
         EXPECT_EQ(t.get<GinKhaoManager>().asks_today, 2);
         EXPECT_EQ(js::s(p, "body").rfind("Two ritual asks. Meter now 2/5.", 0), 0u);
         EXPECT_EQ(t.gs.relationship, 63);
       }},
      {"date", [](Wanty& t) { t.gs.money = -50; }, true, "spending",
       [](Wanty& t, const Json& p) {
         // With a wallet below zero the payment is 0. Limiting it to the wallet alone would give
         // -50, and paying that would hand the player money.
         EXPECT_EQ(t.gs.money, -50);
         EXPECT_EQ(js::s(p, "body"), "Spent 0฿ on a smaller date. She noticed the budget.");
       }},
      {"land", [](Wanty& t) { t.gs.money = 0; }, true, "land_fail",
       [](Wanty& t, const Json&) { EXPECT_EQ(t.gs.money, 0); }},
      {"buffalo", [](Wanty& t) { t.gs.money = -10; }, true, "buffalo",
       [](Wanty& t, const Json&) { EXPECT_EQ(t.gs.money, -10); }},
      {"airport", [](Wanty& t) { t.gs.money = -10; }, true, "airport_roam",
       [](Wanty& t, const Json&) {
         EXPECT_EQ(t.gs.money, -10);
         EXPECT_EQ(t.gs.stress, 24);
       }},
      {"gamble", [](Wanty& t) { t.gs.money = -10; }, true, "gamble_pay",
       [](Wanty& t, const Json& p) {
         EXPECT_EQ(t.gs.money, -10);
         EXPECT_EQ(js::s(p, "body"), "Covered 0฿. Problem shrinks; it does not leave.");
       }},
      {"stash", [](Wanty& t) { t.gs.sandbox = true; }, false, "secret_bank_near",
       [](Wanty&, const Json& p) { EXPECT_EQ(js::s(p, "title"), "Can't stash"); }},
      {"stash", [](Wanty&) {}, true, "secret_bank",
       [](Wanty& t, const Json&) {
         // The amount is drawn, so only its range is checked.
         const int hid = t.get<SecretBankManager>().husband_balance;
         EXPECT_TRUE(hid >= 300 && hid <= 900) << hid;
       }},
      {"attention", [](Wanty&) {}, true, "saying",
       [](Wanty& t, const Json&) { EXPECT_EQ(t.gs.relationship, 61); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Wanty t;
    t.want(c.kind);
    // The setup must come after the want, because the gold cases change the price inside the
    // finished record.
    c.set(t);
    const Json p = t.w.compromise_want();
    EXPECT_EQ(js::b(p, "ok", !c.ok), c.ok);
    EXPECT_EQ(js::s(p, "react"), c.react);
    // Unlike a YES, a compromise never reports the want as met.
    EXPECT_FALSE(js::b(p, "met", true));
    EXPECT_TRUE(js::b(p, "compromised", false));
    EXPECT_EQ(js::s(p, "choice"), "compromise");
    // Refused or not, it counts as a compromise.
    EXPECT_TRUE(t.w.want_ignored_this_tick);
    // This mark is a grade of its own, next to the soft one of work and steers and the hard one of
    // a refusal.
    EXPECT_EQ(t.w.unmet_severity, "compromise");
    EXPECT_TRUE(t.has(("want_compromise_" + std::string(c.kind)).c_str()));
    ASSERT_FALSE(t.gs.log_entries.empty());
    // The front entry of the log must be the want's own, with the same title as the returned
    // record.
    EXPECT_EQ(t.gs.log_entries[0].kind, "want");
    EXPECT_EQ(t.gs.log_entries[0].title, js::s(p, "title"));
    if (c.check) c.check(t, p);
  }
}

// A partial payment of her debt: at least 200, never more than she owes
// or than the wallet holds.
TEST(WifeWant, TheGambleCompromiseNeverPaysMoreThanTheDebt) {
  struct Case {
    int debt, money, paid, left;
  };
  // A debt of 2000 pays 700, which is 35 %. The same share of 400 would be 140, so 200 is paid; of
  // 1000 it would be 350, but the wallet holds 250. A debt of 150 lies under the least payment and
  // is cleared with 150. A wallet of -5 pays 0.
  for (const Case& c : {Case{150, 5000, 150, 0}, Case{1000, 250, 250, 750}, Case{2000, 90000, 700, 1300},
                        Case{400, 5000, 200, 200}, Case{1000, -5, 0, 1000}}) {
    Wanty t;
    t.gs.sandbox = true;  // no emergency float
    t.get<GamblingDebtManager>().outstanding_debt = c.debt;
    // The debt is set first, so the want is built as one about money she owes.
    t.want("gamble");
    t.gs.money = c.money;
    const Json p = t.w.compromise_want();
    EXPECT_EQ(t.gs.money, c.money - c.paid) << c.debt << " " << c.money;
    EXPECT_EQ(t.get<GamblingDebtManager>().outstanding_debt, c.left);
    EXPECT_EQ(js::s(p, "body"), strf("Covered %d฿. Problem shrinks; it does not leave.", c.paid));
  }
}

TEST(WifeWant, WorkAndRefuse) {
  // The soft hit is half the hard one, and at least 3.
  struct Hit {
    int hard, soft;
  };
  // Halving drops the fraction toward zero, so -9 gives -4. For -5 the half is -2 and the least
  // hit of 3 applies; for -2 it applies as well, and work then costs 3.
  for (const Hit h : {Hit{-14, -7}, Hit{-9, -4}, Hit{-6, -3}, Hit{-5, -3}, Hit{-2, -3}}) {
    for (const char* reason : {"refuse", "work"}) {
      Wanty t;
      t.want("date");
      // The drawn hit is overwritten so that each row tests a known value.
      t.w.current_want["rel_if_ignored"] = h.hard;
      t.rng.script_ints({7});  // the stress
      const Json p = t.w.ignore_want(reason);
      const bool hard = std::string(reason) == "refuse";
      const int hit = hard ? h.hard : h.soft;
      EXPECT_EQ(t.gs.relationship, 60 + hit) << h.hard << " " << reason;
      EXPECT_EQ(t.gs.stress, 27);
      EXPECT_EQ(t.w.unmet_severity, hard ? "hard" : "soft");
      EXPECT_TRUE(t.w.want_ignored_this_tick);
      EXPECT_EQ(js::s(p, "choice"), hard ? "refuse" : "work");
      EXPECT_EQ(js::s(p, "react"), hard ? "up_to_you" : "work");
      EXPECT_NE(js::s(p, "body").find(strf("Marriage %+d · Stress +7.", hit)), std::string::npos);
    }
  }
  // By kind.
  Wanty f;
  f.want("food");
  // Called without a reason, the answer counts as a refusal, and for food it shows the skipped
  // meal. Work shows the work reaction instead, whatever the kind.
  EXPECT_EQ(js::s(f.w.ignore_want(), "react"), "food_skip");
  EXPECT_EQ(f.w.unmet_severity, "hard");  // "ignore" is hard
  Wanty fw;
  fw.want("food");
  EXPECT_EQ(js::s(fw.w.ignore_want("work"), "react"), "work");
  Wanty g;
  g.want("gold");
  g.w.ignore_want("refuse");
  // A refused gold want adds two steps of hunger, going to work adds one.
  EXPECT_EQ(g.get<GoldManager>().gold_hunger, 2);
  Wanty gw;
  gw.want("gold");
  gw.w.ignore_want("work");
  EXPECT_EQ(gw.get<GoldManager>().gold_hunger, 1);
  Wanty b;
  b.get<GamblingDebtManager>().outstanding_debt = 300;
  b.want("gamble");
  b.rng.script_ints({6});
  b.w.ignore_want("refuse");
  // The run starts at stress 20, the draw adds 6, and refusing while she owes money adds 5 more.
  // It also raises the suspicion on the husband's side.
  EXPECT_EQ(b.gs.stress, 20 + 6 + 5);
  EXPECT_GT(b.get<SecretBankManager>().husband_suspicion, 0);
  // The fallbacks of a record without texts.
  Wanty bare;
  // An id alone is enough to count as a held want. The final -4 is a soft hit, so the fallback for
  // a missing hard hit halves to 4.
  bare.w.current_want = Json{{"id", "x_1"}};
  const Json p = bare.w.ignore_want("work");
  EXPECT_EQ(js::s(p, "want_kind"), "");
  EXPECT_EQ(js::s(p, "body").rfind("She noticed.\n\nMarriage drops. Bad luck more likely today.\nMarriage -4", 0), 0u);
}

TEST(WifeWant, EveryAnswerRollsAWantWhenNoneIsHeldAndAWantIsAnsweredOnce) {
  Wanty t;
  EXPECT_FALSE(t.w.has_want());
  // With no want held, the answer first rolls one and then answers it, so a want is held
  // afterwards.
  t.w.compromise_want();
  EXPECT_TRUE(t.w.has_want());
  const int money = t.gs.money, rel = t.gs.relationship;
  const auto log = t.gs.log_entries;
  // An answered want stays held but is closed: all four kinds of answer return an empty record,
  // and wallet, relationship, log and severity keep their values.
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(t.w.meet_want().empty());
    EXPECT_TRUE(t.w.compromise_want().empty());
    EXPECT_TRUE(t.w.ignore_want("refuse").empty());
    EXPECT_TRUE(t.w.steer_action("sweet").empty());
  }
  EXPECT_EQ(t.gs.money, money);
  EXPECT_EQ(t.gs.relationship, rel);
  EXPECT_EQ(t.gs.log_entries, log);
  EXPECT_EQ(t.w.unmet_severity, "compromise");
  // A new roll opens the want again, so the next answer counts.
  t.w.roll_want(false);
  EXPECT_FALSE(js::s(t.w.ignore_want("work"), "title").empty());
  // A refused meal leaves the want open.
  Wanty r;
  r.want("date");
  r.gs.money = 0;
  // Because the meal could not be paid, the want is not marked as answered and another steer is
  // still accepted.
  EXPECT_FALSE(js::b(r.w.steer_action("feed"), "ok", true));
  EXPECT_FALSE(r.w.answered());
  EXPECT_EQ(js::s(r.w.steer_action("rest"), "steer"), "rest");
}

TEST(WifeWant, Steers) {
  // Each steer leaves the want softly unmet.
  struct Case {
    const char* id;
    const char* steer;
    const char* react;
    std::function<void(Wanty&, const Json&)> check;
  };
  const Case cases[] = {
      {"buffalo", "buffalo", "buffalo",
       [](Wanty& t, const Json& p) {
         // The text names the full draw of 16, although from 95 only 5 points fit under the limit
         // of 100.
         EXPECT_EQ(t.gs.buffalo_health, 100);
         EXPECT_EQ(t.gs.money, -20);
         EXPECT_NE(js::s(p, "body").find("(+16 HP)"), std::string::npos);
         EXPECT_EQ(t.gs.relationship, 62);
       }},
      {"sweet", "sweet", "saying",
       [](Wanty& t, const Json& p) {
         // The empty wallet makes the treat free; it neither sinks further nor is filled up by a
         // negative price.
         EXPECT_EQ(t.gs.money, -20);
         EXPECT_NE(js::s(p, "body").find("(−0฿)"), std::string::npos);
         // The sweet steer gives 4 and the one food ask it makes gives 1.
         EXPECT_EQ(t.gs.relationship, 60 + 4 + 1);
         EXPECT_EQ(t.get<GinKhaoManager>().asks_today, 1);
       }},
      {"cuddle", "sweet", "saying", nullptr},
      {"rest", "rest", "recover",
       [](Wanty& t, const Json&) {
         EXPECT_EQ(t.gs.relationship, 58);  // low dignity does not make it 3
         EXPECT_EQ(t.gs.energy, 70 + 18);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Wanty t;
    t.want("gold");
    // A wallet below zero, a nearly healthy buffalo and low dignity put each steer at its limits.
    // The cuddle row runs the same way and comes back under the name sweet.
    t.gs.money = -20;
    t.gs.buffalo_health = 95;
    t.gs.dignity = 10;
    t.gs.energy = 70;
    t.rng.script_ints({16});  // the buffalo's heal
    const Json p = t.w.steer_action(c.id);
    EXPECT_TRUE(js::b(p, "steered", false));
    EXPECT_EQ(js::s(p, "steer"), c.steer);
    EXPECT_EQ(js::s(p, "react"), c.react);
    EXPECT_TRUE(t.w.want_ignored_this_tick);
    EXPECT_EQ(t.w.unmet_severity, "soft");
    EXPECT_EQ(t.gs.log_entries[0].kind, "steer");
    if (c.check) c.check(t, p);
  }
  // A refused gift or meal leaves the marks alone.
  for (const char* id : {"gift", "feed"}) {
    // Here the want is food, and neither the gift nor the meal can be paid from an empty wallet.
    // The record must lack the steer keys altogether, since they stand for a steer that took
    // place.
    Wanty t;
    t.want("food");
    t.gs.money = 0;
    t.w.unmet_severity = "";
    const Json p = t.w.steer_action(id);
    EXPECT_FALSE(js::b(p, "ok", true)) << id;
    EXPECT_FALSE(p.contains("steered"));
    EXPECT_FALSE(p.contains("steer"));
    EXPECT_FALSE(t.w.want_ignored_this_tick);
  }
  Wanty ok;
  ok.want("food");
  // In the sandbox the meal goes through, and the want ends softly unmet like after the other
  // steers.
  ok.gs.sandbox = true;
  const Json fed = ok.w.steer_action("feed");
  EXPECT_TRUE(js::b(fed, "ok", false));
  EXPECT_EQ(js::s(fed, "steer"), "feed");
  EXPECT_EQ(ok.w.unmet_severity, "soft");
}

TEST(WifeWant, TheExplanationCard) {
  Wanty t;
  EXPECT_TRUE(t.w.choice_card_text().empty());
  // The answers roll a want when none is held; the card only reads, so showing it cannot change
  // the run.
  EXPECT_FALSE(t.w.has_want());  // asking rolled nothing
  t.get<WifeAbsenceManager>().wife_away = true;
  t.want("ghost");
  const Json card = t.w.choice_card_text();
  // The ghost record has no half measure text, so the card falls back to this general line.
  EXPECT_EQ(js::s(card, "mid"), "Half-measure. Smaller cost. Smaller marriage gain. Mild resentment.");
  EXPECT_EQ(js::s(card, "what"), "Wire trip help while she’s vanished.");
  EXPECT_EQ(js::s(card, "cost"), "~1–4.5k฿ if YES");
  // A record with only a summary still gives a card: the summary stands in for the explanation,
  // the Thai text stays empty and the cost becomes a question mark.
  t.w.current_want = Json{{"summary", "Something."}};
  const Json old = t.w.choice_card_text();
  EXPECT_EQ(js::s(old, "what"), "Something.");
  EXPECT_EQ(js::s(old, "what_th"), "");
  EXPECT_EQ(js::s(old, "cost"), "?");
}

}  // namespace
}  // namespace zt
