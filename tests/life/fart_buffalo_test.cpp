// Drunken farts and the buffalo's health.
#include <gtest/gtest.h>

#include "autoload/BuffaloManager.hpp"
#include "autoload/FartManager.hpp"
#include "autoload/GameState.hpp"
#include "LifeTestSupport.hpp"

namespace zt {
namespace {

using Day = test::LifeRun;

// The rows sit on both sides of the steps at 33 and 66. Severity is fixed first and ten points of
// drunk come off after it, not below 0: a drunk of 33 gives severity 2 although it ends at 23.
TEST(FartManager, SeverityComesFromDrunkBeforeTheIncidentSobersHimUp) {
  struct Case {
    int drunk;
    int severity;
    int drunk_after;
  };
  for (const Case& c : {Case{0, 1, 0}, Case{4, 1, 0}, Case{32, 1, 22}, Case{33, 2, 23}, Case{65, 2, 55},
                        Case{66, 3, 56}, Case{100, 3, 90}}) {
    Day d;
    d.gs.drunk = c.drunk;
    const EventPayload rec = d.svc->get<FartManager>().force_incident("temple");
    SCOPED_TRACE(c.drunk);
    EXPECT_EQ(rec.severity, c.severity);
    EXPECT_EQ(d.gs.drunk, c.drunk_after);
    // Marriage, money and stress all scale with severity. At severity 2 the run goes from 60, 5000
    // and 20 to 44, 4800 and 30.
    EXPECT_EQ(d.gs.relationship, 60 - 8 * c.severity);
    EXPECT_EQ(d.gs.money, 5000 - 100 * c.severity);
    EXPECT_EQ(d.gs.stress, 20 + 5 * c.severity);
    EXPECT_EQ(rec.title, "DRUNK FART INCIDENT");
    EXPECT_TRUE(rec.title_th.empty());
    // The log is newest first, so back() is the oldest entry, here the incident itself.
    EXPECT_EQ(d.gs.log_entries.back().kind, "fart");  // the souvenir's entry comes after it
    EXPECT_EQ(d.gs.gallery_unlocks, std::vector<std::string>{"fart_temple"});
  }
}

TEST(FartManager, EveryPlaceHasItsLineAndTheRestShareTheFrame) {
  // Checks that every listed place, with a line of its own or not, works in the wording for
  // severity 3 in both languages.
  for (const char* ctx : FartManager::CONTEXTS) {
    const std::string en = FartManager::body_en(ctx, 3), th = FartManager::body_th(ctx, 3);
    EXPECT_NE(en.find("full brass band"), std::string::npos) << ctx;
    EXPECT_NE(th.find("วงโยธวาทิตเต็มรูปแบบ"), std::string::npos) << ctx;
  }
  // A place without its own line falls back to the shared frame. The English text turns the
  // underscores of the id into spaces, the Thai text prints the id as it is.
  EXPECT_EQ(FartManager::body_en("mother_in_law_call", 1), "Worst possible timing (mother in law call): polite squeak.");
  EXPECT_EQ(FartManager::body_th("mother_in_law_call", 2), "จังหวะแย่สุด (mother_in_law_call): เก้าอี้ทรยศ");
  EXPECT_EQ(FartManager::body_en("temple", 1).rfind("At the temple: polite squeak.", 0), 0u);
  EXPECT_EQ(FartManager::body_th("visa_office", 1).rfind("คิววีซ่า: เสียงเบาสุภาพ", 0), 0u);
}

TEST(FartManager, TheNightsRiskAndItsDrift) {
  struct Case {
    bool real_husband, beach, as_wife;
    int drunk;
    double r;
    bool incident;
  };
  // The limit itself still counts as an incident: 0.08 on a sober night brings one and 0.0801 does
  // not. The two rows at 0.73 and 0.7301 test the same edge at full drunk on the beach.
  for (const Case& c : {Case{false, false, false, 0, 0.08, true}, Case{false, false, false, 0, 0.0801, false},
                        Case{true, true, false, 100, 0.73, true}, Case{true, true, false, 100, 0.7301, false},
                        Case{false, true, false, 40, 0.33, true}, Case{false, false, true, 100, 0.0, false}}) {
    Day d;
    d.gs.real_husband = c.real_husband;
    d.gs.beach_bum = c.beach;
    d.gs.play_as_wife = c.as_wife;
    d.gs.drunk = c.drunk;
    // The same script serves both outcomes. An incident spends an integer on the place, where 7 is
    // the elevator; a quiet night passes the drift's chance with 0.1 and adds the 7 to the drunk,
    // up to 100.
    d.rng.script_floats({c.r, 0.1});  // the risk draw, then the drift's chance
    d.rng.script_ints({7, 7});        // the drift, or the place
    const EventPayload rec = d.svc->get<FartManager>().tick_day();
    SCOPED_TRACE(c.r);
    EXPECT_EQ(!rec.empty(), c.incident);
    if (c.as_wife) {
      EXPECT_EQ(d.gs.drunk, 100);  // no roll, no drift
      // The draws are still waiting, which proves that the night on the wife's side ended before
      // any roll.
      EXPECT_FALSE(d.rng.script_empty());
    } else if (c.incident) {
      EXPECT_EQ(rec.context, "elevator");
    } else {
      EXPECT_EQ(d.gs.drunk, std::min(100, c.drunk + 7));
    }
  }
  // A life card still forces an incident on the wife's side.
  Day d;
  d.gs.play_as_wife = true;
  // force_incident() doesn't look at the side played; only the nightly tick does.
  EXPECT_EQ(d.svc->get<FartManager>().force_incident("temple").severity, 1);
}

// Draws for a buffalo day without drift: the fall's and the rise's chances
// fail, then the event chance.
void quiet_drift(Rng& rng, double event_draw) { rng.script_floats({0.5, 0.5, event_draw}); }

TEST(BuffaloManager, SurgeryAtTwentyFiveOrLessAndBlessingAtNinetyOrMore) {
  struct Case {
    int health;
    bool surgery, blessing;
  };
  for (const Case& c : {Case{25, true, false}, Case{26, false, false}, Case{0, true, false}, Case{90, false, true},
                        Case{89, false, false}, Case{100, false, true}}) {
    Day d;
    d.gs.buffalo_health = c.health;
    // An event draw of 0.0 passes the chance, so health alone decides what happens. At 26 and 89
    // the event finds nothing to do and the record stays empty.
    quiet_drift(d.rng, 0.0);
    const EventPayload rec = d.svc->get<BuffaloManager>().tick_day();
    SCOPED_TRACE(c.health);
    // Only a surgery fills the cost and only a blessing the gain, so the two optionals tell the
    // events apart.
    EXPECT_EQ(rec.cost.has_value(), c.surgery);
    EXPECT_EQ(rec.gain.has_value(), c.blessing);
    if (c.surgery) {
      // The price and the healing aren't scripted here, hence ranges instead of exact figures.
      EXPECT_GE(*rec.cost, 2500);
      EXPECT_LE(*rec.cost, 7000);
      EXPECT_EQ(d.gs.money, 5000 - *rec.cost);
      EXPECT_GE(d.gs.buffalo_health, c.health + 20);
      EXPECT_LE(d.gs.buffalo_health, c.health + 40);
      // From a marriage of 60, a surgery adds 5 and a blessing 4.
      EXPECT_EQ(d.gs.relationship, 65);
      EXPECT_EQ(rec.title, "SICK BUFFALO NATIONAL EMERGENCY");
      EXPECT_NE(rec.body.find(std::to_string(*rec.cost) + "฿."), std::string::npos);
    }
    if (c.blessing) {
      EXPECT_EQ(d.gs.relationship, 64);
    }
    if (!c.surgery && !c.blessing) {
      EXPECT_TRUE(rec.empty());
    }
    EXPECT_EQ(d.changed, 1);  // a quiet day announces the stats too
  }
  // A surgery can drive the wallet into the red, where the money hook
  // floats it; a blessing tops the marriage at 100.
  Day d;
  d.gs.money = 1000;
  d.gs.relationship = 98;
  // 1000 - 7000 would leave -6000, but the hook steps in and the wallet reads 1800. The flag
  // records that the float was used; with it set, a dry wallet leads to the beach instead.
  d.rng.script_ints({7000});
  d.svc->get<BuffaloManager>().sick_emergency();
  EXPECT_EQ(d.gs.money, 1800);
  EXPECT_TRUE(d.gs.has_flag("emergency_cash_float"));
  d.svc->get<BuffaloManager>().bless();
  EXPECT_EQ(d.gs.relationship, 100);
}

TEST(BuffaloManager, DriftOnTheBeachAndOffIt) {
  struct Case {
    bool beach;
    std::vector<double> draws;
    int drift;
  };
  // Draws are listed in the order the chances are tried. The beach puts a chance of its own first:
  // 0.2 passes it for -10, while 0.3 fails it and the usual fall and rise follow. Off the beach
  // the first draw already belongs to the usual fall.
  for (const Case& c : {Case{true, {0.2}, -10}, Case{true, {0.3, 0.1}, -6}, Case{true, {0.3, 0.2, 0.05}, +5},
                        Case{false, {0.1}, -6}, Case{false, {0.2, 0.05}, +5}, Case{false, {0.2, 0.2}, 0}}) {
    Day d;
    d.gs.beach_bum = c.beach;
    std::vector<double> draws = c.draws;
    draws.push_back(0.99);  // no event
    d.rng.script_floats(draws);
    d.rng.script_ints({99});  // the largest step of any range
    d.svc->get<BuffaloManager>().tick_day();
    EXPECT_EQ(d.gs.buffalo_health, 50 + c.drift);
  }
}

TEST(BuffaloManager, CareIsRefusedWhenShortUnlessInASandbox) {
  for (bool sandbox : {false, true}) {
    Day d;
    d.gs.sandbox = sandbox;
    // One baht short of the 400 that care costs, so a normal run is refused and a sandbox run ends
    // at -1.
    d.gs.money = 399;
    d.rng.script_ints({10});
    const EventPayload rec = d.svc->get<BuffaloManager>().care_for_buffalo();
    EXPECT_EQ(rec.refused(), !sandbox);
    // The overdraft stands in a sandbox: no float lifts it as it does after the surgery above.
    EXPECT_EQ(d.gs.money, sandbox ? -1 : 399);
    EXPECT_EQ(d.gs.buffalo_health, sandbox ? 60 : 50);
    EXPECT_EQ(d.gs.relationship, sandbox ? 63 : 60);
    // A refusal leaves no trace in the log, and money, health and marriage stay as they were.
    EXPECT_EQ(d.gs.log_entries.size(), sandbox ? 1u : 0u);
    EXPECT_EQ(rec.body, sandbox ? "Mud massage complete." : "Not enough money to spoil the buffalo.");
  }
}

}  // namespace
}  // namespace zt
