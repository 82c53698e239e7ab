// The random life cards: the nightly decision, the unmet-want trigger and
// applying a card.
#include <gtest/gtest.h>

#include "LifeTestSupport.hpp"
#include "autoload/RandomEventManager.hpp"
#include "autoload/WifeWantManager.hpp"
#include "core/Format.hpp"

namespace zt {
namespace {

// Tests RandomEventManager on its two ways in: tick_day, which first decides whether the night
// brings a card, and fire_event, which draws from a pool at once. Both apply the card to the
// shared game state and log, and the tick also reads what WifeWantManager left behind. The
// comfortable stats set here keep the card weights equal, and next_card depends on that: change a
// stat and an index may land on another card. Floats are queued in the order they are drawn, the
// night's chance before the split into good and bad.
struct Cards : test::LifeRun {
  RandomEventManager& ev = get<RandomEventManager>();
  WifeWantManager& want = get<WifeWantManager>();
  Cards() {
    // Every stat comfortable: each card of a pool weighs 10 in the draw.
    gs.day = 10;
    gs.dignity = 60;
    gs.energy = 60;
    gs.reputation = 60;
    gs.relationship = 60;
    gs.buffalo_health = 60;
  }
  // The draw picks the card at this place of its pool.
  void next_card(int index) { rng.script_ints({10 * index}); }
};

TEST(LifeCards, AnUnmetWantAlwaysBringsACardTiltedByHowItWentUnmet) {
  struct Case {
    const char* severity;
    bool ignored, beach, cursed;
    double share;  // of bad cards; -1: no card falls
  };
  // An unmet want skips the chance draw, so these rows script only the split. Being on the beach
  // sets the share to 0.30 whatever the severity, ignoring or curse. The last two rows have no
  // unmet want and fall back on the ordinary chance.
  for (const Case& c : {Case{"compromise", false, false, false, 0.32}, Case{"soft", false, false, false, 0.42},
                        Case{"hard", false, false, false, 0.72}, Case{"", true, false, false, 0.72},
                        Case{"hard", true, true, false, 0.30}, Case{"hard", false, true, true, 0.30},
                        Case{"soft", false, false, true, 0.88}, Case{"", false, false, true, -1},
                        Case{"", false, false, false, -1}}) {
    // A draw below the share gives a bad card and one equal to it a good one: for "soft", 0.42 -
    // 1e-9 brings new_motorcycle and 0.42 brings crypto_wakes.
    for (double edge : {-1e-9, 0.0}) {
      Cards k;
      k.gs.current_mode = c.cursed ? "up_to_you" : "sandbox";
      k.gs.beach_bum = c.beach;
      k.want.unmet_severity = c.severity;
      k.want.want_ignored_this_tick = c.ignored;
      k.ev.days_since_event = 0;
      if (c.share < 0) k.rng.script_floats({0.99});  // the chance draw fails
      else k.rng.script_floats({c.share + edge});
      k.next_card(0);
      const AppliedCard card = k.ev.tick_day();
      SCOPED_TRACE(std::string(c.severity) + (c.ignored ? " ignored" : "") + (c.beach ? " beach" : ""));
      // The tick uses up both marks even when no card falls, so one unmet want cannot bring cards
      // on later nights.
      EXPECT_FALSE(k.want.want_ignored_this_tick);
      EXPECT_TRUE(k.want.unmet_severity.empty());
      if (c.share < 0) {
        EXPECT_TRUE(card.empty());
        EXPECT_EQ(k.ev.days_since_event, 1);
        continue;
      }
      EXPECT_EQ(k.ev.days_since_event, 0);
      EXPECT_EQ(card.card.id, edge < 0 ? "new_motorcycle" : "crypto_wakes");
    }
  }
}

TEST(LifeCards, TheNightsChanceAndTheThirdNight) {
  struct Case {
    const char* mode;
    int day, energy, stress;
    bool beach;
    double chance;
  };
  // Day 5 still has a reduced chance: 0.28 * 0.65 = 0.182. The beach lowers it further: 0.6 * 0.65
  // * 0.75 = 0.2925. Low energy together with high stress raises 0.28 to 0.40.
  for (const Case& c : {Case{"sandbox", 6, 60, 20, false, 0.28}, Case{"sandbox", 5, 60, 20, false, 0.182},
                        Case{"sandbox", 6, 29, 66, false, 0.40}, Case{"endless", 6, 60, 20, false, 0.5},
                        Case{"arcade", 6, 60, 20, false, 0.6}, Case{"arcade", 5, 60, 20, true, 0.2925}}) {
    for (double edge : {1e-9, -1e-9}) {
      Cards k;
      k.gs.current_mode = c.mode;
      k.gs.day = c.day;
      k.gs.energy = c.energy;
      k.gs.stress = c.stress;
      k.gs.beach_bum = c.beach;
      // The second float is the good-or-bad split, used only when the first lets a card through.
      k.rng.script_floats({c.chance + edge, 0.0});
      EXPECT_EQ(k.ev.tick_day().empty(), edge > 0) << c.mode << " " << c.day;
    }
  }
  Cards k;
  for (int night = 1; night <= 6; ++night) {
    // Two dry nights bring the count to 2 and the third gives a card without a chance draw, so
    // nothing is scripted for it.
    if (night % 3 != 0) k.rng.script_floats({0.99});
    EXPECT_EQ(k.ev.tick_day().empty(), night % 3 != 0) << night;
  }
  // A card fired from the day screen leaves the count alone.
  k.ev.days_since_event = 2;
  k.ev.fire_event("good");
  EXPECT_EQ(k.ev.days_since_event, 2);
}

TEST(LifeCards, ApplyingACardAddsItsStatsLineFlagsAndFart) {
  Cards k;
  k.gs.money = 1000;
  // Nine cards of weight 10 come before this one, so it answers to draws from 90 on.
  k.next_card(9);  // remote_job
  AppliedCard card = k.ev.fire_event("good");
  EXPECT_EQ(card.card.id, "remote_job");
  EXPECT_EQ(card.deltas.money, 1000);
  EXPECT_EQ(card.deltas.income, 1800);
  EXPECT_EQ(k.gs.money, 2000);
  EXPECT_TRUE(k.gs.has_flag("remote_work"));
  EXPECT_NE(card.card.body.find("\n\nSTATS: " + card.stat_summary), std::string::npos);
  EXPECT_NE(card.card.body_th.find("\n\nสถิติ: " + card.stat_summary_th), std::string::npos);
  EXPECT_EQ(k.gs.log_entries[0].kind, "event");
  EXPECT_EQ(k.gs.log_entries[0].body, card.card.body);
  EXPECT_EQ(card.to_json()["deltas"]["income"], 1800);

  // Money 0 on the card: the money hook runs (the empty wallet is floated)
  // and the summary leaves money out.
  Cards s;
  s.gs.money = 0;
  s.next_card(11);  // sleep_catchup
  card = s.ev.fire_event("good");
  EXPECT_EQ(card.card.id, "sleep_catchup");
  EXPECT_EQ(s.gs.money, 1800);
  EXPECT_EQ(card.stat_summary.find("฿"), std::string::npos);

  // The temple fart: the card first, so the incident takes the lowered drunk.
  Cards t;
  t.gs.drunk = 40;
  t.next_card(4);
  card = t.ev.fire_event("bad");
  EXPECT_EQ(card.card.id, "temple_fart");
  EXPECT_EQ(t.gs.drunk, 20);  // -10 by the card, -10 by the incident
  std::vector<std::string> kinds;
  // The newest entry is at index 0, so reading from the back gives the order in which things
  // happened.
  for (auto it = t.gs.log_entries.rbegin(); it != t.gs.log_entries.rend(); ++it) kinds.push_back(it->kind);
  EXPECT_EQ(kinds, (std::vector<std::string>{"stats", "event", "fart", "gallery"}));
  EXPECT_NE(t.gs.log_entries[1].body.find("polite squeak"), std::string::npos);  // severity 1 from drunk 30
}

TEST(LifeCards, AGoodCardLiftsABeachBumWithFifteenHundredInHand) {
  struct Case {
    int card;
    int money;
    const char* path;  // empty: still on the beach
  };
  // The wallet is judged after the card has paid: card 4 lifts him from 800 but not from 500, and
  // remote_job makes 600 + 1000 = 1600. Some cards name their own recovery path, the others share
  // good_event.
  for (const Case& c : {Case{4, 800, "good_event"}, Case{4, 500, ""}, Case{9, 600, "remote_job"},
                        Case{8, 0, "wife_scheme"}, Case{5, 0, "buffalo_miracle"}, Case{7, 0, "rich_gik"},
                        Case{6, 0, "viral"}, Case{10, 2500, "good_event"}}) {
    Cards k;
    k.gs.beach_bum = true;
    k.gs.money = c.money;
    k.next_card(c.card);
    k.ev.fire_event("good");
    SCOPED_TRACE(c.card);
    EXPECT_EQ(k.gs.beach_bum, std::string(c.path).empty());
    if (*c.path) {
      EXPECT_EQ(k.gs.gallery_unlocks.back(), std::string("recovery_") + c.path);
    }
  }
  // A bad card never does.
  Cards k;
  k.gs.beach_bum = true;
  k.gs.money = 9000;
  k.next_card(0);
  k.ev.fire_event("bad");
  EXPECT_TRUE(k.gs.beach_bum);
}

TEST(LifeCards, UnderTheCurseAGoodCardsGainIsShownAsTheLossItBecame) {
  Cards k;
  k.gs.current_mode = "up_to_you";
  k.next_card(0);  // crypto_wakes: +4500
  const AppliedCard card = k.ev.fire_event("good");
  // Stops the test here if the card carried no money, since the lines below dereference the
  // optional.
  ASSERT_TRUE(card.deltas.money);
  EXPECT_LT(*card.deltas.money, 0);
  // The deltas hold what was really applied, so the starting 5000 plus the delta must match the
  // wallet.
  EXPECT_EQ(k.gs.money, 5000 + *card.deltas.money);
  EXPECT_NE(card.stat_summary.find(strf("%+d฿", *card.deltas.money)), std::string::npos);
}

}  // namespace
}  // namespace zt
