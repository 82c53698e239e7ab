/*
 * Checks when trophies are won, what they pay, and that each is won once for good. Tests unlock
 * trophies directly, raise counters through the note methods, or set deck fields and run
 * note_reigns_tick, which checks the rules against the deck and the stats. Rewards land in
 * ComfortBuffs and the gallery list in GameState. The last test goes through a real card answer,
 * and shows that the won list outlives a new run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "autoload/ComfortBuffs.hpp"
#include "autoload/DemandDeck.hpp"
#include "autoload/GameState.hpp"
#include "autoload/TrophyService.hpp"
#include "core/Rng.hpp"
#include "support/TestServices.hpp"

using namespace zt;

TEST(Trophies, EachPaysItsRewardOnceIronicOnesOnlyOnALuckyDraw) {
  // Written out by hand rather than read from defs(), so a trophy that changes sides by mistake is
  // noticed.
  const std::set<std::string> ironic{"sponsor_supported", "roster_three", "man_wins_dump",
                                     "beach_graduate",    "buffalo_true_believer", "shame_collector",
                                     "ad_taxpayer",       "care_machine", "rut_dweller"};
  for (const TrophyDef& d : TrophyService::defs()) {
    SCOPED_TRACE(d.id);
    EXPECT_EQ(d.ironic, ironic.count(d.id) == 1);
    // The two draws sit on either side of the limit: 0.349 pays a nice_5m and 0.35 pays nothing.
    // Trophies that aren't ironic pay a no_money_5m with both.
    for (double draw : {0.349, 0.35}) {
      test::TestServices t;
      TrophyService& tr = t->get<TrophyService>();
      ComfortBuffs& buffs = t->get<ComfortBuffs>();
      t->rng().script_floats({draw});
      ASSERT_TRUE(tr.unlock(d.id));
      // The second unlock is refused, and the counts below show that it pays nothing more.
      EXPECT_FALSE(tr.unlock(d.id));
      const bool pays_nice = d.ironic && draw < 0.35;
      EXPECT_EQ(buffs.inventory_count("nice_5m"), pays_nice ? 1 : 0);
      EXPECT_EQ(buffs.inventory_count("no_money_5m"), d.ironic ? 0 : 1);
      EXPECT_EQ(t->get<GameState>().gallery_unlocks, std::vector<std::string>{"trophy_" + d.id});
    }
  }
}

TEST(Trophies, RulesWinAtTheirEdges) {
  struct Case {
    const char* what;
    std::function<void(DemandDeck&, TrophyService&)> setup;
    std::vector<std::string> won;  // after one tick
  };
  // Rows come in pairs around a limit where there is one. A single tick can win several trophies:
  // day 63 brings those for 8 and 32 but not yet 64, and day 120 brings all four. Eight sponsor
  // wires win against seven work earnings, while seven fail even against none, so outnumbering
  // work isn't enough. An empty list means the tick must win nothing.
  const Case cases[] = {
      {"a fresh run", [](DemandDeck&, TrophyService&) {}, {}},
      {"day 7", [](DemandDeck& d, TrophyService&) { d.day = 7; }, {}},
      {"day 8", [](DemandDeck& d, TrophyService&) { d.day = 8; }, {"still_here_8"}},
      {"day 63", [](DemandDeck& d, TrophyService&) { d.day = 63; }, {"still_here_8", "still_here_32"}},
      {"day 120", [](DemandDeck& d, TrophyService&) { d.day = 120; },
       {"still_here_8", "still_here_32", "still_here_64", "still_here_120"}},
      {"two sponsors", [](DemandDeck& d, TrophyService&) { d.sponsors.resize(2); }, {}},
      {"three sponsors", [](DemandDeck& d, TrophyService&) { d.sponsors.resize(3); }, {"roster_three"}},
      {"on the beach", [](DemandDeck& d, TrophyService&) { d.beach_bum = true; }, {"beach_graduate"}},
      {"a shame mark", [](DemandDeck& d, TrophyService&) { d.shame_eternal = true; }, {"shame_collector"}},
      {"a business", [](DemandDeck& d, TrophyService&) { d.business = Business{}; }, {"business_owner"}},
      {"care streak 11", [](DemandDeck& d, TrophyService&) { d.care_streak = 11; }, {}},
      {"care streak 12", [](DemandDeck& d, TrophyService&) { d.care_streak = 12; }, {"care_machine"}},
      {"buffalo 94 after two beliefs",
       [](DemandDeck& d, TrophyService& t) {
         d.buffalo = 94;
         // stats() hands out the live counters, so a test can set a count without playing up to
         // it.
         t.stats()["buffalo_believes"] = 2;
       },
       {}},
      {"buffalo 95 after two beliefs",
       [](DemandDeck& d, TrophyService& t) {
         d.buffalo = 95;
         t.stats()["buffalo_believes"] = 2;
       },
       {"buffalo_true_believer"}},
      {"sponsors 8 against work 7",
       [](DemandDeck&, TrophyService& t) {
         for (int i = 0; i < 8; ++i) t.note_sponsor_wire();
         for (int i = 0; i < 7; ++i) t.note_work_earn();
       },
       {"sponsor_supported"}},
      {"sponsors 7 against work 0",
       [](DemandDeck&, TrophyService& t) {
         for (int i = 0; i < 7; ++i) t.note_sponsor_wire();
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TestServices t;
    TrophyService& tr = t->get<TrophyService>();
    DemandDeck& deck = t->get<DemandDeck>();
    c.setup(deck, tr);
    tr.note_reigns_tick();
    EXPECT_EQ(tr.unlocked(), c.won);
  }
}

TEST(Trophies, PulsesAndAdsCountOverALifetime) {
  test::TestServices t;
  TrophyService& tr = t->get<TrophyService>();
  // Stops one short of both limits, ten pulses and five ads, so the next call of each kind
  // decides.
  for (int i = 1; i <= 9; ++i) tr.note_pulse();
  for (int i = 1; i <= 4; ++i) tr.note_ad();
  EXPECT_TRUE(tr.unlocked().empty());
  tr.note_ad();
  tr.note_pulse();
  EXPECT_EQ(tr.unlocked(), (std::vector<std::string>{"ad_taxpayer", "pulse_loyal"}));
  tr.note_ad();
  tr.note_pulse();
  // Counting goes on after the trophy is won, but the list of won trophies doesn't grow.
  EXPECT_EQ(tr.stats()["ads_watched"], 6);
  EXPECT_EQ(tr.stats()["pulses_claimed"], 11);
  EXPECT_EQ(tr.unlocked().size(), 2u);

  // A counter read at the largest int does not wrap.
  tr.from_save(Json{{"stats", {{"ads_watched", 1e12}}}});
  tr.note_ad();
  // 1e12 is far beyond a 32-bit int; a counter that wrapped on the next ad would turn negative and
  // fail here.
  EXPECT_GT(tr.stats()["ads_watched"], 0);
}

TEST(Trophies, TheListShowsAllSeventeenInOrderWithTheWonOnesMarked) {
  test::TestServices t;
  TrophyService& tr = t->get<TrophyService>();
  // Unlocked in a different order from the list on purpose of the check below: rows must follow
  // defs(), not the order of winning.
  tr.unlock("care_machine");
  tr.unlock("still_here_8");
  const std::vector<TrophyRow> rows = tr.list_for_ui();
  ASSERT_EQ(rows.size(), 17u);
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].id, TrophyService::defs()[i].id);
    EXPECT_EQ(rows[i].have, rows[i].id == "care_machine" || rows[i].id == "still_here_8") << rows[i].id;
  }
  EXPECT_EQ(rows.front().to_json()["have"], true);
  EXPECT_EQ(rows.back().to_json()["title_th"], "แต่งงานเลี้ยงดูรุ่ง");
}

TEST(Trophies, TheAnswerThatReachesDayEightWinsItOnceAcrossRuns) {
  test::TestServices t;
  DemandDeck& deck = t->get<DemandDeck>();
  GameState& gs = t->get<GameState>();
  TrophyService& tr = t->get<TrophyService>();
  gs.reset_new_game("main_story", false, false);
  deck.reset_run("main_story");
  // Set after the reset, which could otherwise overwrite it.
  deck.day = 7;
  deck.draw_card();
  // The answer itself moves the deck from day 7 to day 8 and has the rules checked; the test makes
  // no tick of its own.
  ASSERT_TRUE(deck.apply_choice("yes"));
  EXPECT_TRUE(tr.has("still_here_8"));
  EXPECT_EQ(t->get<ComfortBuffs>().inventory_count("no_money_5m"), 1);
  EXPECT_EQ(std::count(gs.gallery_unlocks.begin(), gs.gallery_unlocks.end(), "trophy_still_here_8"), 1);

  // A new run past day 8 wins nothing again.
  gs.reset_new_game("main_story", false, false);
  deck.reset_run("main_story");
  // Day 9 meets the day 8 rule again, so only the remembered unlock keeps the reward from being
  // paid twice.
  deck.day = 9;
  deck.draw_card();
  ASSERT_TRUE(deck.apply_choice("yes"));
  EXPECT_EQ(t->get<ComfortBuffs>().inventory_count("no_money_5m"), 1);
  EXPECT_EQ(std::count(tr.unlocked().begin(), tr.unlocked().end(), "still_here_8"), 1);
}
