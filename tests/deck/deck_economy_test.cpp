// The economy rating as the deck's runs see it: the band edges, and which
// record a Classic Chaos run and an ended run are rated from.
#include <gtest/gtest.h>

#include "DeckFixture.hpp"
#include "autoload/StoryThreads.hpp"
#include "autoload/EconomyHealth.hpp"

using namespace zt;
using zt::test::DeckTest;

TEST_F(DeckTest, EconomyBandEdgesAndTheRecordItReads) {
  struct Row {
    int cash, love, chaos;
    std::string band;
    std::vector<std::string> risks;
  };
  // Scores 62..71 with cash 25..55 are stable, 40..61 a rut.
  const std::vector<Row> rows = {
      {55, 80, 20, "thriving", {}},   // 50 + 7 + 12 + 5 = 74
      {55, 60, 30, "stable", {}},     // 50 + 7 + 5 + 2 = 64
      {45, 55, 35, "rut", {}},        // 50 + 2 + 3 = 55
      {25, 50, 69, "fragile", {}},    // 50 - 7 + 1 - 13 = 31
      {22, 30, 75, "fragile", {"cash", "love", "chaos"}},  // 50 - 9 - 5 - 16
      {19, 23, 84, "fragile", {"cash", "love", "chaos"}},  // just short of every crisis edge
      {6, 90, 10, "crisis", {"cash"}},  // 38
      {5, 90, 10, "bankrupt", {"cash"}},
  };
  DemandDeck& d = deck();
  EconomyHealth& health = svc().get<EconomyHealth>();
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.cash) + "/" + std::to_string(r.love) + "/" + std::to_string(r.chaos));
    start();
    d.cash = r.cash;
    d.love = r.love;
    d.chaos = r.chaos;
    d.care_streak = 0;
    const EconomyAssessment a = health.assess();
    EXPECT_TRUE(a.reigns);
    EXPECT_EQ(a.band, r.band) << a.score;
    EXPECT_EQ(a.risks, r.risks);
  }
  // A running debt thread counts against the run.
  start();
  d.cash = d.love = 60;
  d.chaos = 20;
  const int clean = health.assess().score;
  svc().get<StoryThreads>().start("open_bar_debt", "thread_bar_soft_open");
  EXPECT_EQ(health.assess().score, clean - 12);
  EXPECT_EQ(health.assess().risks, std::vector<std::string>{"debt"});
  svc().get<StoryThreads>().clear("open_bar_debt");

  // In Classic Chaos the deck idles at its preset: the run record is rated.
  start("sandbox");
  d.cash = 90;
  gs().money = 4000;
  gs().relationship = 45;
  gs().stress = 35;
  const EconomyAssessment sandbox = health.assess();
  EXPECT_FALSE(sandbox.reigns);
  EXPECT_EQ(sandbox.cash, 50);
  // On the beach the band is bankrupt whatever the score.
  start();
  d.cash = 90;
  d.love = 90;
  d.chaos = 0;
  d.beach_bum = true;
  EXPECT_EQ(health.assess().band, "bankrupt");
  EXPECT_FALSE(health.assess().can_succeed);
  EXPECT_TRUE(health.assess().can_bankrupt);
  const Json line = health.line_for_ui();
  EXPECT_EQ(line["band"], "bankrupt");
  EXPECT_EQ(js::s(line, "en").rfind("Economy: Bankrupt — ", 0), 0u);
}
