// Divorce: threat, proceedings, settlement, divorced days and the ways back.
#include <gtest/gtest.h>

#include "LifeTestSupport.hpp"
#include "autoload/DivorceManager.hpp"
#include "autoload/GikManager.hpp"
#include "autoload/SecretBankManager.hpp"

namespace zt {
namespace {

// Walks a marriage through "ok", "threat", "proceedings" and "divorced", then along the ways out
// again. Each Marriage is a run of its own with both secret accounts set to fixed sums, so the
// settlement figures come out exact. Tests either let tick_day() move the state night by night or
// set the fields and call the manager directly; divorce() takes the short way, as finalize()
// follows start_proceedings(). Chances and amounts are scripted just before the call that draws
// them, which ties every expectation to a known draw.
struct Marriage : test::LifeRun {
  DivorceManager& dv = get<DivorceManager>();
  SecretBankManager& banks = get<SecretBankManager>();
  Marriage() {
    banks.husband_balance = 2000;
    banks.wife_balance = 5000;
  }
  // Straight to the divorced state through the courts.
  void divorce() {
    dv.start_proceedings("test");
    dv.finalize("court");
  }
};

// One marriage lives through all eleven nights, so state and count carry over and the rows can't
// be reordered or run alone.
TEST(Divorce, TheLowMarriageCountLeadsToAThreatAndOnToTheCourts) {
  struct Step {
    int rel;
    std::vector<double> draws;
    const char* state;
    int count;
    const char* answer;
  };
  // A marriage of 12 still counts as low and 13 does not. The threat goes to the courts once the
  // count reaches 5; after that the count stands still while one night serves the papers and the
  // next ends the marriage.
  const std::vector<Step> steps = {
      {12, {}, "ok", 1, ""},
      {13, {}, "ok", 0, ""},  // a good day lowers the count by one
      {12, {}, "ok", 1, ""},
      {10, {}, "ok", 2, ""},
      {0, {0.35}, "ok", 3, ""},  // the third low day: 35 %, failed
      {0, {0.34}, "threat", 4, "divorce_threat"},
      {30, {}, "threat", 3, ""},         // no cooling below 40
      {12, {}, "threat", 4, ""},
      {12, {}, "proceedings", 5, "divorce_proceedings"},
      {12, {}, "proceedings", 5, "papers_served"},
      {12, {}, "divorced", 5, "divorced"},
  };
  Marriage m;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    SCOPED_TRACE(i);
    // Set again before each tick because the manager changes it too: starting proceedings cuts the
    // marriage by itself.
    m.gs.relationship = s.rel;
    m.rng.script_floats(s.draws);
    const EventPayload rec = m.dv.tick_day();
    EXPECT_EQ(m.dv.state, s.state);
    EXPECT_EQ(m.dv.days_low_rel, s.count);
    EXPECT_EQ(rec.id, s.answer);
    // A draw left over would mean the night never rolled the chance its row was written for.
    EXPECT_TRUE(m.rng.script_empty());
  }
  EXPECT_EQ(m.dv.reason, "court");
}

// Both chances need a draw below their limit: cooling passes at 0.44 and fails at 0.45, a found
// account passes at 0.49 and fails at 0.5.
TEST(Divorce, AThreatCoolsAtFortyOrEscalatesOnAFoundAccount) {
  struct Case {
    int rel;
    bool found;
    std::vector<double> draws;
    const char* state;
  };
  // At 39 no cooling is tried, so the single draw goes to the found account. At 40 with an account
  // found, cooling draws first: 0.5 fails it and 0.2 then starts the proceedings.
  for (const Case& c : {Case{40, false, {0.44}, "ok"}, Case{40, false, {0.45}, "threat"},
                        Case{39, true, {0.49}, "proceedings"}, Case{39, true, {0.5}, "threat"},
                        Case{40, true, {0.5, 0.2}, "proceedings"}}) {
    Marriage m;
    m.dv.state = "threat";
    // Low enough that the count can't bring on the proceedings, which leaves the draws to decide.
    m.dv.days_low_rel = 2;
    m.gs.relationship = c.rel;
    m.gs.set_flag("secret_bank_discovered", c.found);
    m.rng.script_floats(c.draws);
    const EventPayload rec = m.dv.tick_day();
    EXPECT_EQ(m.dv.state, c.state);
    if (m.dv.state == std::string("ok")) {
      // Cooling wipes the count from 2 to 0, where an ordinary good day would take off just one.
      EXPECT_EQ(m.dv.days_low_rel, 0);
      EXPECT_EQ(rec.id, "divorce_cooled");
    }
    if (m.dv.in_proceedings()) {
      EXPECT_EQ(rec.reason, "relationship_collapse");
    }
  }
}

TEST(Divorce, ProceedingsHitTheMarriageAndASecondStartEndsIt) {
  Marriage m;
  // Starts close to the top so that the rise in stress has to stop at 100.
  m.gs.stress = 90;
  const EventPayload rec = m.dv.start_proceedings("secret_wife", 4200);
  EXPECT_EQ(rec.id, "divorce_proceedings");
  EXPECT_EQ(rec.exposed, 4200);
  EXPECT_EQ(m.gs.relationship, 8);
  EXPECT_EQ(m.gs.stress, 100);
  EXPECT_TRUE(m.gs.has_flag("divorce_proceedings"));
  EXPECT_EQ(rec.body.rfind("Divorce proceedings begin (secret_wife)."), 0u);
  EXPECT_NE(rec.body.find(" Exposed stash evidence: 4200฿."), std::string::npos);
  EXPECT_NE(rec.body_th.find(" หลักฐานเงินซ่อน: 4200฿"), std::string::npos);

  // With proceedings already open, a second start doesn't restart them but finalizes at once, and
  // the divorce carries the new reason.
  const EventPayload end = m.dv.start_proceedings("twist_divorce_papers", 0);
  EXPECT_EQ(end.id, "divorced");
  EXPECT_EQ(end.reason, "twist_divorce_papers");
  EXPECT_TRUE(m.gs.has_flag("divorced"));
  EXPECT_FALSE(m.gs.has_flag("divorce_proceedings"));
  // Once divorced, both calls give an empty record, so the settlement can't be taken twice.
  EXPECT_TRUE(m.dv.start_proceedings("again").empty());
  EXPECT_TRUE(m.dv.finalize().empty());

  // Nothing of it in a sandbox run, not even a counter.
  Marriage s;
  s.gs.sandbox = true;
  s.gs.relationship = 0;
  EXPECT_TRUE(s.dv.start_proceedings("x").empty());
  EXPECT_TRUE(s.dv.tick_day().empty());
  EXPECT_EQ(s.dv.days_low_rel, 0);
  EXPECT_EQ(s.dv.state, "ok");
}

TEST(Divorce, TheSettlementSplitsTheWalletAndBothAccounts) {
  struct Case {
    int money;
    bool as_wife, beach_before;
    int keep;
    bool beach_after;
  };
  // The husband keeps 3000 of 10000, the wife's side 7150. An overdraft of 300 ends as 50฿ on the
  // beach, while someone already on the beach with 1000 leaves it with 300.
  for (const Case& c : {Case{10000, false, false, 3000, false}, Case{10000, true, false, 7150, false},
                        Case{-300, false, false, 50, true}, Case{1000, false, true, 300, false}}) {
    Marriage m;
    m.gs.money = c.money;
    m.gs.play_as_wife = c.as_wife;
    m.gs.beach_bum = c.beach_before;
    m.gs.income = 3000;
    m.gs.expenses = 700;
    m.dv.start_proceedings("test");
    // Scripted after start_proceedings() because finalize() draws the alimony. The same 1000 stays
    // 1000 for the husband and becomes 600 on the wife's side.
    m.rng.script_ints({1000});
    const EventPayload rec = m.dv.finalize("court");
    SCOPED_TRACE(c.money);
    const int alimony = c.as_wife ? 600 : 1000;
    EXPECT_EQ(rec.alimony, alimony);
    EXPECT_EQ(m.dv.alimony, alimony);
    EXPECT_EQ(m.gs.money, c.keep);
    EXPECT_EQ(m.gs.beach_bum, c.beach_after);
    EXPECT_EQ(m.banks.husband_balance, 0);
    EXPECT_EQ(m.banks.wife_balance, 750);
    EXPECT_EQ(m.gs.income, c.beach_after ? 0 : 1350);
    // Off the beach the alimony is part of the expenses: 900 + 1000 = 1900 for the husband. On the
    // beach they are a flat 400 without it, though the manager still holds an alimony of 1000.
    EXPECT_EQ(m.gs.expenses, c.beach_after ? 400 : 900 + alimony);
    EXPECT_EQ(m.gs.stress, c.beach_after ? 80 : 90);
    EXPECT_EQ(m.gs.relationship, 0);
    EXPECT_TRUE(m.gs.has_flag("wife_left_temp"));
    if (c.money == 10000 && !c.as_wife) {
      EXPECT_EQ(rec.body.rfind("DIVORCED. She walks with 13000฿ of the story. You keep 3000฿, 1000฿/week alimony", 0),
                0u);
    }
  }
}

TEST(Divorce, DivorcedDaysPayAlimonyAndBringChaosEveryFifthDay) {
  Marriage m;
  m.divorce();
  m.dv.alimony = 1000;
  m.gs.money = 500;
  m.gs.sandbox = false;
  m.gs.set_flag("emergency_cash_float");  // the hook sends a dry wallet to the beach
  m.dv.tick_day();
  // An alimony of 1000 against a wallet of 500 ends at 0, not at -500.
  EXPECT_EQ(m.gs.money, 0);
  // The log runs newest first, so index 2 is older than index 1: the alimony is booked before the
  // beach entry.
  EXPECT_EQ(m.gs.log_entries[2].title, "ALIMONY");
  EXPECT_EQ(m.gs.log_entries[1].title, "BEACH BUM MODE (SOLO)");
  EXPECT_TRUE(m.gs.beach_bum);

  // The chaos can only come on days 5, 10, ...: one draw each time.
  struct Case {
    double r;
    const char* id;
  };
  for (const Case& c : {Case{0.0, "ex_line"}, Case{0.33, "lawyer_bill"}, Case{0.66, "rebound"}}) {
    Marriage d;
    d.divorce();
    // No alimony, so a change in the wallet could only come from the chaos.
    d.dv.alimony = 0;
    d.gs.money = -200;
    d.gs.beach_bum = true;  // the money hook leaves a beach bum's overdraft alone
    // The tick counts the day before it looks at it: 3 becomes the quiet day 4, and the next tick
    // reaches day 5.
    d.dv.days_divorced = 3;
    EXPECT_TRUE(d.dv.tick_day().empty());  // day 4: no draw
    EXPECT_TRUE(d.rng.script_empty());
    const int stress = d.gs.stress;
    const auto giks = d.get<GikManager>().giks().size();
    // The first draw lets the chaos happen and the second picks its kind, by thirds: 0.33 is
    // already the lawyer and 0.66 the rebound.
    d.rng.script_floats({0.39, c.r});
    EXPECT_EQ(d.dv.tick_day().id, c.id);
    EXPECT_EQ(d.gs.money, -200);  // a lawyer's bill leaves an overdraft as it is
    EXPECT_EQ(d.gs.stress, std::string(c.id) == "ex_line" ? std::min(100, stress + 10) : stress);
    EXPECT_EQ(d.get<GikManager>().giks().size(), giks + (std::string(c.id) == "rebound" ? 1 : 0));
  }
  Marriage d;
  d.divorce();
  // The next tick is day 5 again, now with money to take: the bill of 900 leaves 100 of 1000.
  d.dv.days_divorced = 4;
  d.gs.money = 1000;
  d.rng.script_floats({0.0, 0.5});
  d.rng.script_ints({900});
  d.dv.alimony = 0;
  EXPECT_EQ(d.dv.tick_day().id, "lawyer_bill");
  EXPECT_EQ(d.gs.money, 100);
}

TEST(Divorce, FourWaysBack) {
  // Remarriage: the refusal quotes this try's cost; the banks start over.
  Marriage m;
  m.divorce();
  m.gs.money = 10000;
  m.rng.script_ints({12000});
  EventPayload r = m.dv.try_recovery("remarry");
  EXPECT_TRUE(r.refused());
  EXPECT_EQ(r.body, "Need ~12000฿ for rings, amphur, auntie envelopes, and dignity rental.");
  EXPECT_EQ(m.gs.money, 10000);
  m.gs.expenses = 2000;
  // The price is drawn anew on each try, so the 12000 quoted above doesn't bind this one: 9000
  // leaves 1000. The 50 becomes the marriage and the 3500 his account, while 18 and 22 end as
  // suspicions of 28 and 32.
  m.rng.script_ints({9000, 50, 3500, 12000, 18, 22});
  r = m.dv.try_recovery("remarry");
  EXPECT_EQ(r.react, "recover");
  EXPECT_EQ(m.dv.state, "ok");
  EXPECT_EQ(m.dv.alimony, 0);
  EXPECT_EQ(m.gs.money, 1000);
  EXPECT_EQ(m.gs.relationship, 50);
  EXPECT_EQ(m.gs.expenses, 1600);
  EXPECT_EQ(m.banks.husband_balance, 3500);
  EXPECT_EQ(m.banks.husband_suspicion, 28);
  EXPECT_EQ(m.banks.wife_suspicion, 32);
  EXPECT_FALSE(m.gs.has_flag("divorced") || m.gs.has_flag("wife_left_temp"));
  EXPECT_TRUE(m.dv.try_recovery("remarry").empty());  // not divorced any more

  // The lump sum; after it the alimony is 0, and fleeing sets it to 200.
  Marriage l;
  l.divorce();
  l.dv.alimony = 1000;
  l.gs.money = 9000;
  l.gs.expenses = 1500;
  // The draw is a multiple of the alimony: 10 x 1000 is more than the 9000 in hand, while 8 x 1000
  // leaves 1000.
  l.rng.script_ints({10});
  EXPECT_TRUE(l.dv.try_recovery("alimony_deal").refused());
  l.rng.script_ints({8});
  EXPECT_EQ(l.dv.try_recovery("alimony_deal").react, "gamble_pay");
  EXPECT_EQ(l.gs.money, 1000);
  EXPECT_EQ(l.gs.expenses, 1200);
  EXPECT_EQ(l.dv.alimony, 0);
  EXPECT_FALSE(l.dv.try_recovery("alimony_deal").refused());  // costs 0 now
  EXPECT_EQ(l.gs.money, 1000);
  EXPECT_EQ(l.dv.try_recovery("flee_beach").react, "beach");
  EXPECT_EQ(l.dv.alimony, 200);
  EXPECT_TRUE(l.gs.beach_bum);
  EXPECT_TRUE(l.dv.is_divorced());

  // The buffalo mediates from 40 health on, back to a threat.
  Marriage b;
  b.divorce();
  // An odd sum shows that the halving rounds down, to 500.
  b.dv.alimony = 1001;
  b.dv.days_low_rel = 6;
  b.gs.buffalo_health = 39;
  EXPECT_TRUE(b.dv.try_recovery("buffalo_mediator").refused());
  b.gs.buffalo_health = 40;
  // Read here because the settlement has already changed the wallet.
  const int money = b.gs.money;
  b.rng.script_ints({500});
  EXPECT_EQ(b.dv.try_recovery("buffalo_mediator").react, "buffalo");
  EXPECT_EQ(b.dv.state, "threat");
  EXPECT_EQ(b.dv.alimony, 500);
  EXPECT_EQ(b.gs.buffalo_health, 25);
  // At 15 the marriage is above the low line, so the coming night lowers the count from 6 to 5,
  // which is still enough for the courts.
  EXPECT_EQ(b.gs.relationship, 15);
  EXPECT_EQ(b.gs.money, money + 500);
  EXPECT_EQ(b.dv.days_low_rel, 6);
  // The count still stands: the next night brings proceedings straight back.
  EXPECT_EQ(b.dv.tick_day().id, "divorce_proceedings");

  EXPECT_TRUE(b.dv.try_recovery("remarry").empty());  // a threat is not a divorce
  // The remarried run is offered nothing; the one that fled to the beach is still divorced and
  // gets all four paths.
  EXPECT_TRUE(m.dv.offer_recovery_choices().empty());
  EXPECT_EQ(l.dv.offer_recovery_choices().size(), 4u);
  EXPECT_TRUE(l.dv.try_recovery("no_such_path").empty());
}

}  // namespace
}  // namespace zt
