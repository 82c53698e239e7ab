// The husband's airport trips: departure, the ten outings, gossip and the
// return with its suspicion.
#include <gtest/gtest.h>

#include "LifeTestSupport.hpp"
#include "autoload/AirportRoamManager.hpp"
#include "autoload/GikManager.hpp"
#include "core/Format.hpp"

namespace zt {
namespace {

// Plays trips through the airport manager on a fresh run, with draws queued in the shared Rng so
// that amounts can be checked exactly. A departure must come before an outing, and an outing from
// home makes that departure itself, which uses up two draws first. Outings charge the wallet and
// report the cost, and the return turns the trip's counters into lost marriage points. A queued
// draw goes to whichever call asks next, so the script must follow the order in which the manager
// draws.
struct Trip : test::LifeRun {
  AirportRoamManager& ap = get<AirportRoamManager>();
  explicit Trip(uint64_t seed = 12345) : test::LifeRun(seed) {}
};

TEST(AirportTrips, TheDepartureOnEachSideAndItsRefusal) {
  for (bool as_wife : {false, true}) {
    Trip t;
    t.gs.play_as_wife = as_wife;
    // The first draw is the stress gained, 20 + 8 = 28, and the second the marriage lost, 60 - 3 =
    // 57.
    t.rng.script_ints({8, 3});
    const EventPayload r = t.ap.wave_goodbye();
    EXPECT_EQ(r.id, "saddest_staircase");
    EXPECT_TRUE(t.ap.is_away());
    EXPECT_EQ(t.gs.stress, 28);
    EXPECT_EQ(t.gs.relationship, 57);
    EXPECT_EQ(t.gs.butterfly_active, as_wife);
    EXPECT_TRUE(t.gs.has_flag("saddest_staircase"));
    // The story stands above the visa run's own line, the souvenir above both.
    EXPECT_EQ(t.gs.log_entries[1].title, "Saddest Staircase In The World");
    if (!as_wife) {
      EXPECT_EQ(t.gs.log_entries[2].title, "VISA RUN");
    }
    const auto entries = t.gs.log_entries.size();
    // A second departure while away is refused before it touches the stats or the log, so stress
    // stays at 28 and no entry is added.
    const EventPayload again = t.ap.wave_goodbye();
    EXPECT_TRUE(again.refused());
    EXPECT_TRUE(again.id.empty());
    EXPECT_EQ(t.gs.log_entries.size(), entries);
    EXPECT_EQ(t.gs.stress, 28);
  }
}

TEST(AirportTrips, EveryDestinationReportsWhatItCost) {
  struct Case {
    const char* id;
    const char* kind;
    int lo, hi;  // the outlay's range; 0, 0 for arrivals
  };
  for (const Case& c : {Case{"arrivals", "arrivals", 0, 0}, Case{"bar", "bar", 600, 3500},
                        Case{"beach", "beach", 1000, 5000}, Case{"supermarket", "shop", 800, 4500},
                        Case{"mall", "shop", 1500, 9000}, Case{"spa", "spa", 1200, 6000},
                        Case{"night_market", "market", 400, 2200}, Case{"temple", "temple", 100, 800},
                        Case{"friend_condo", "friend", 300, 2500}, Case{"line_hunting", "line", 150, 600}}) {
    for (bool sandbox : {false, true}) {
      for (uint64_t seed : {1u, 2u, 3u}) {
        Trip t(seed);
        t.gs.sandbox = sandbox;
        // Enough for the dearest outing, 9000 at the mall, so the wallet never cuts an outlay
        // below its range.
        t.gs.money = 20000;
        t.ap.wave_goodbye();
        // Read after the departure, so that only the outing's own cost is compared.
        const int before = t.gs.money;
        const EventPayload r = t.ap.visit(c.id);
        SCOPED_TRACE(std::string(c.id) + (sandbox ? " sandbox" : ""));
        EXPECT_EQ(r.id, c.id);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.visits, 1);
        EXPECT_EQ(r.destination["id"], c.id);
        ASSERT_TRUE(r.money);
        if (c.hi > 0) {
          EXPECT_GE(-*r.money, c.lo);
          EXPECT_LE(-*r.money, c.hi);
          // A sandbox run still reports and prints the outlay, but the wallet keeps its money.
          EXPECT_EQ(t.gs.money, sandbox ? before : before + *r.money);
          EXPECT_NE(r.body.find(strf("%d฿", -*r.money)), std::string::npos);
          EXPECT_NE(r.body_th.find(strf("%d฿", -*r.money)), std::string::npos);
        } else {
          EXPECT_FALSE(r.prospect.empty());
          EXPECT_EQ(t.ap.new_prospects, 1);
          EXPECT_GE(*r.money, 0);  // a rich one's help, in every run
        }
        EXPECT_EQ(t.gs.log_entries[0].title, r.title);
      }
    }
  }
  // An unknown id takes one of the ten.
  Trip t;
  // The visit starts from home, so the departure takes 8 and 3 first. The 4 then picks the row
  // counted from zero: arrivals, bar, beach, supermarket, mall.
  t.rng.script_ints({8, 3, 4});  // the departure's two draws, then the row
  EXPECT_EQ(t.ap.visit("moon").id, "mall");
}

TEST(AirportTrips, AnOutlayNeverTakesMoreThanTheWalletHolds) {
  struct Case {
    int money, paid;
  };
  // Each case draws an outlay of 700. A wallet of 300 pays 300, an empty one and one in debt pay
  // nothing, and 5000 pays the full 700.
  for (const Case& c : {Case{300, 300}, Case{0, 0}, Case{-500, 0}, Case{5000, 700}}) {
    Trip t;
    t.gs.money = c.money;
    t.gs.set_flag("emergency_cash_float");
    t.gs.beach_bum = true;  // keeps the money hook out of the sums
    t.ap.wave_goodbye();
    // Queued after the departure, which would otherwise take the 700 as one of its own draws.
    t.rng.script_ints({700, 1});
    const EventPayload r = t.ap.visit("temple");
    EXPECT_EQ(r.money, -c.paid);
    EXPECT_EQ(t.gs.money, c.money - c.paid);
  }
  // An outing from home departs first and counts as the trip's first visit.
  Trip h;
  const EventPayload r = h.ap.visit("bar");
  EXPECT_TRUE(h.ap.is_away());
  EXPECT_EQ(r.visits, 1);
  EXPECT_TRUE(h.gs.has_flag("saddest_staircase"));
}

TEST(AirportTrips, GossipAndTheReturnFromTheThirdDay) {
  Trip t;
  // The chance at home is a strict "below 0.06": 0.06 itself misses and 0.059 sends him off.
  t.rng.script_floats({0.06});
  EXPECT_TRUE(t.ap.tick_day().empty());  // 6 % at home, missed
  t.rng.script_floats({0.059});
  EXPECT_EQ(t.ap.tick_day().id, "saddest_staircase");
  // Days 1 and 2: a sure threshold draw of 3 and a sure 40 % never end it.
  for (int day = 1; day <= 2; ++day) {
    t.rng.script_floats({0.5, 0.0});
    t.rng.script_ints({3});
    EXPECT_TRUE(t.ap.tick_day().empty());
    // Takes a 0.0 the day may have left in the queue, so that it can't decide the next day's
    // gossip.
    t.rng.randf();
  }
  t.rng.script_floats({0.2});  // gossip, and no return that day
  t.rng.script_ints({5});
  EXPECT_EQ(t.ap.tick_day().id, "away_gossip");
  // Holds exactly when stress is at most 100.
  EXPECT_EQ(t.gs.stress, std::min(100, t.gs.stress));
  // No gossip at 0.5, then 0.39 falls under the 40 % chance of a return, with the fourth day away
  // meeting a threshold of 4.
  t.rng.script_floats({0.5, 0.39});
  t.rng.script_ints({4});
  EXPECT_EQ(t.ap.tick_day().id, "husband_returns");
  EXPECT_FALSE(t.ap.is_away());
  EXPECT_EQ(t.ap.days_away, 0);
}

TEST(AirportTrips, TheReturnsSuspicionGrowsWithOutingsAndProspectsUpToForty) {
  struct Case {
    int visits, prospects, draw;
    int hit;
  };
  // The draw is the cost of each outing: 3 outings at 4 lose 12. With 2 outings at 2 the outings
  // lose 4 and the three prospects the other 12. Ten outings at 5 would lose 50 and are held at
  // 40.
  for (const Case& c : {Case{0, 0, 5, 0}, Case{3, 0, 4, 12}, Case{2, 3, 2, 16}, Case{10, 5, 5, 40}}) {
    Trip t;
    t.ap.wave_goodbye();
    // Counters and stats are set after the departure, which moves marriage and stress itself.
    t.ap.visits_while_away = c.visits;
    t.ap.new_prospects = c.prospects;
    t.gs.relationship = 60;
    t.gs.stress = 20;
    const auto giks = t.get<GikManager>().giks().size();
    t.rng.script_ints({c.draw, 15});
    const EventPayload r = t.ap.husband_comes_back();
    EXPECT_EQ(t.gs.relationship, 60 - c.hit);
    EXPECT_EQ(t.gs.stress, 35);
    EXPECT_EQ(r.visits, c.visits);
    EXPECT_EQ(r.prospects, c.prospects);
    EXPECT_EQ(t.ap.visits_while_away, c.visits);  // kept until the next departure
    // However many prospects there were, the return adds one gik at most, and none without a
    // prospect.
    EXPECT_EQ(t.get<GikManager>().giks().size(), giks + (c.prospects > 0 ? 1 : 0));
    EXPECT_EQ(r.body, strf("Hug. Questions. Your phone feels heavier. Visits logged: %d. New prospects: %d.",
                           c.visits, c.prospects));
    EXPECT_TRUE(t.ap.husband_comes_back().empty());  // at home
  }
}

}  // namespace
}  // namespace zt
