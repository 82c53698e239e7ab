// The wife's gambling and the player's debt.
#include <gtest/gtest.h>

#include "LifeTestSupport.hpp"
#include "autoload/GamblingDebtManager.hpp"

namespace zt {
namespace {

// Plays the wife's betting nights and what they cost the player. tick_day() may send the collector
// while a debt is open, or start an episode whose chance grows with the nights since the last one.
// gamble_episode() either adds to her own winnings or raises the shared debt, which pay_debt()
// clears in one sum.
struct Bets : test::LifeRun {
  GamblingDebtManager& bet = get<GamblingDebtManager>();
};

TEST(Gambling, NudgesWhileADebtIsOpenAndEpisodesByTheNightsSince) {
  struct Case {
    int debt, nights, drunk;
    bool as_wife;
    std::vector<double> draws;
    const char* id;
  };
  // A draw has to be below the chance. Nine nights without an episode raise it from 0.21 to 0.38.
  // With a debt open the collector rolls first, at 0.35; in the last row he misses and 0.99 then
  // fails the episode.
  for (const Case& c : {Case{0, 0, 0, false, {0.2099}, "episode"}, Case{0, 0, 0, false, {0.21}, ""},
                        Case{0, 0, 50, true, {0.3899}, "episode"}, Case{0, 9, 0, false, {0.3799}, "episode"},
                        Case{0, 9, 0, false, {0.38}, ""}, Case{1000, 0, 0, false, {0.34}, "collector_nudge"},
                        Case{1000, 0, 0, false, {0.35, 0.99}, ""}}) {
    Bets k;
    k.bet.outstanding_debt = c.debt;
    k.bet.days_since_episode = c.nights;
    k.gs.drunk = c.drunk;
    k.gs.play_as_wife = c.as_wife;
    k.rng.script_floats(c.draws);
    const EventPayload r = k.bet.tick_day();
    SCOPED_TRACE(c.draws[0]);
    if (std::string(c.id) == "episode") {
      // Only the start of the episode is scripted, so it may end as a win or a debt.
      EXPECT_TRUE(r.id == "wife_keeps_win" || r.id == "wife_gambling_debt");
      EXPECT_EQ(k.bet.days_since_episode, 0);
    } else {
      EXPECT_EQ(r.id, c.id);
      EXPECT_EQ(k.bet.days_since_episode, c.nights + 1);
    }
  }
  struct Heat {
    int debt, rel_loss, stress;
  };
  // Stress rises by twice what the marriage loses, and both stop growing by 28000.
  for (const Heat& h : {Heat{1000, 3, 6}, Heat{20000, 8, 16}, Heat{28000, 10, 20}, Heat{90000, 10, 20}}) {
    Bets k;
    k.bet.outstanding_debt = h.debt;
    const EventPayload r = k.bet.collector_nudge();
    EXPECT_EQ(k.gs.relationship, 60 - h.rel_loss);
    EXPECT_EQ(k.gs.stress, 20 + h.stress);
    EXPECT_EQ(r.amount, h.debt);
  }
}

TEST(Gambling, HerWinsAreHersAndHerLossesArePlayersToPay) {
  Bets k;
  k.rng.script_ints({1, 18000});  // the casino bus, the highest stake
  // 0.31 is a win on the bus and 0.32 a loss; the second draw sets the payout, here 3.2 x 18000 =
  // 57600.
  k.rng.script_floats({0.31, 1.0});
  EventPayload r = k.bet.gamble_episode();
  EXPECT_EQ(r.kind, "win");
  EXPECT_EQ(r.amount, 57600);
  EXPECT_EQ(k.bet.her_winnings_pocketed, 57600);
  EXPECT_EQ(k.gs.money, 5000);
  EXPECT_EQ(k.bet.outstanding_debt, 0);
  // Losses add up: two stakes of 18000 make 36000.
  for (int i = 0; i < 2; ++i) {
    k.rng.script_ints({1, 18000});
    k.rng.script_floats({0.32});
    r = k.bet.gamble_episode();
  }
  EXPECT_EQ(r.kind, "debt");
  EXPECT_EQ(r.outstanding, 36000);
  EXPECT_EQ(r.venue["id"], "casino_bus");

  // A refused payment quotes the whole debt; a sandbox run pays it anyway.
  r = k.bet.pay_debt();
  EXPECT_TRUE(r.refused());
  EXPECT_EQ(r.body, "You need 36000฿. She still owes the table. The table knows your face.");
  EXPECT_EQ(k.bet.outstanding_debt, 36000);
  k.gs.sandbox = true;
  r = k.bet.pay_debt();
  EXPECT_EQ(r.paid, 36000);
  EXPECT_EQ(k.gs.money, 5000 - 36000);
  EXPECT_EQ(k.bet.debts_paid_total, 36000);
  EXPECT_NE(r.body.find("Her lifetime pocketed winnings: 57600฿"), std::string::npos);
  EXPECT_EQ(k.bet.pay_debt().title, "No Debt Today");
}

}  // namespace
}  // namespace zt
