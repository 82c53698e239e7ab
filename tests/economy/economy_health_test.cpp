// The economy rating: the score's parts and their cut toward zero, the
// bands in their order, the risks, and where the inputs come from.
#include <gtest/gtest.h>

#include "autoload/DemandDeck.hpp"
#include "autoload/EconomyHealth.hpp"
#include "autoload/GameState.hpp"
#include "support/TestServices.hpp"

using namespace zt;

namespace {

// Marks the inputs as coming from a running deck. The beach, streak, sponsor and debt fields keep
// their defaults, so a test sets just the ones it wants to weigh.
EconomyInputs deck_inputs(int cash, int love, int chaos) {
  EconomyInputs in;
  in.cash = cash;
  in.love = love;
  in.chaos = chaos;
  in.reigns = true;
  return in;
}

// Score and band are checked side by side because the band does not follow from the score alone:
// 50 is a rut in one row and bankrupt in another. Rounding the small losses at cash 39 and love 44
// down, instead of cutting them, would cost a point each and give 48.
TEST(EconomyHealth, ScoresAndBands) {
  struct Case {
    EconomyInputs in;
    int score;
    const char* band;
  };
  EconomyInputs beach = deck_inputs(80, 75, 8);
  beach.beach = true;
  EconomyInputs carried = deck_inputs(50, 50, 30);
  carried.care_streak = 6;
  carried.sponsor_float_left = 2;
  carried.sponsors = 2;
  const Case cases[] = {
      {deck_inputs(40, 45, 35), 50, "rut"},
      {deck_inputs(80, 75, 8), 85, "thriving"},  // 50 + 20 + 10 + 5
      {deck_inputs(39, 44, 35), 50, "rut"},      // -0.5 and -0.35 cut to 0
      {beach, 50, "bankrupt"},                   // 85 - 35, the beach wins
      {deck_inputs(5, 60, 20), 28, "bankrupt"},  // 50 - 17 + 5 + 5 - 15
      {deck_inputs(18, 60, 20), 49, "crisis"},
      {deck_inputs(50, 60, 85), 40, "crisis"},   // chaos at 85
      {deck_inputs(30, 30, 60), 30, "fragile"},
      {carried, 71, "stable"},                   // 50 + 5 + 1 + 2 + 4 + 6 + 3: not rut, not thriving
  };
  for (const Case& c : cases) {
    EconomyAssessment a = EconomyHealth::rate(c.in);
    EXPECT_EQ(a.score, c.score) << c.band << " cash " << c.in.cash;
    EXPECT_EQ(a.band, c.band) << "cash " << c.in.cash;
  }
  // The first row's inputs again, now for the flags: a rut lists no risk and leaves both outcome
  // flags off.
  EconomyAssessment rut = EconomyHealth::rate(deck_inputs(40, 45, 35));
  EXPECT_TRUE(rut.risks.empty());
  EXPECT_FALSE(rut.can_succeed);
  EXPECT_FALSE(rut.can_bankrupt);
  EXPECT_TRUE(rut.stuck_in_rut);
}

TEST(EconomyHealth, RisksInTheirOrder) {
  EconomyInputs in = deck_inputs(20, 25, 80);
  in.sponsors = 2;
  in.debt = true;
  EXPECT_EQ(EconomyHealth::rate(in).risks,
            (std::vector<std::string>{"cash", "love", "chaos", "debt", "sponsor_dependency"}));
  // With one float left the dependency risk drops off the end, which makes debt the last entry.
  in.sponsor_float_left = 1;
  EXPECT_EQ(EconomyHealth::rate(in).risks.back(), "debt");
}

// The service is fetched once and asked again after each change, so assess must read its source on
// every call and not keep an earlier answer.
TEST(EconomyHealth, ReadsTheDeckWhileItsRunGoesAndTheRecordAfter) {
  test::TestServices ts;
  DemandDeck& deck = ts->get<DemandDeck>();
  GameState& gs = ts->get<GameState>();
  deck.day = 3;
  deck.run_over = false;
  deck.cash = 80;
  deck.love = 75;
  deck.chaos = 8;
  EconomyHealth& health = ts->get<EconomyHealth>();
  EXPECT_TRUE(health.assess().reigns);
  EXPECT_EQ(health.assess().band, "thriving");
  Json line = health.line_for_ui();
  EXPECT_EQ(line["en"], "Economy: Thriving — Thriving pet marriage. Don't get cocky — expectation tax exists.");
  EXPECT_EQ(line["th"], "เศรษฐกิจ: thriving — แต่งงานเลี้ยงดูรุ่ง อย่าหยิ่ง — มีภาษีความคาดหวัง");
  EXPECT_EQ(line["score"], 85);

  deck.run_over = true;
  // 3200 money rates as cash 40, or 80 per point. At that rate 90000 would be 1125, which is held
  // to 100, and a negative balance is held to 0.
  gs.money = 3200;  // cash 40
  gs.relationship = 45;
  gs.stress = 35;
  gs.beach_bum = false;
  EconomyAssessment a = health.assess();
  EXPECT_FALSE(a.reigns);
  EXPECT_EQ(a.cash, 40);
  EXPECT_EQ(a.band, "rut");
  gs.money = -500;
  EXPECT_EQ(health.assess().cash, 0);
  gs.money = 90000;
  EXPECT_EQ(health.assess().cash, 100);
}

}  // namespace
