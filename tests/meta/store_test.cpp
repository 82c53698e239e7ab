/*
 * Buys packs from the store and checks the granted comfort packs, the log wording, the ad and
 * trophy side effects and the price labels. A purchase runs through StoreService and leaves its
 * marks in ComfortBuffs, GameState, TrophyService and the save, which the tests then read. Several
 * tests repeat with free purchases on and off; set_free comes first on fresh services, and a case
 * is skipped when the build can't provide the wanted setting.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "autoload/ComfortBuffs.hpp"
#include "autoload/DevMode.hpp"
#include "autoload/GameState.hpp"
#include "autoload/SaveManager.hpp"
#include "autoload/StoreService.hpp"
#include "autoload/TrophyService.hpp"
#include "core/Rng.hpp"
#include "meta/LogOf.hpp"
#include "support/TestServices.hpp"

using namespace zt;
using zt::test::entries_of;

namespace {

std::map<std::string, int> owned(const ComfortBuffs& b) {
  // The inventory can list packs with a count of 0. Dropping them lets a test compare the whole
  // map and so catch a pack granted by mistake.
  std::map<std::string, int> out;
  for (const auto& [id, n] : b.inventory())
    if (n) out[id] = n;
  return out;
}


// Sets the free-purchase switch for a test; false when this build cannot
// turn it off (a debug build is always free).
bool set_free(Services& s, bool on) {
  // The flag is passed inverted, and the switch is then read back, since asking for a setting
  // doesn't ensure that the build grants it.
  s.install<DevMode, DevMode>(std::make_unique<DevMode>(s, !on));
  return s.get<DevMode>().free_store_purchases() == on;
}

}  // namespace

TEST(Store, EveryPackGrantsItsComfortPacksWhateverTheSwitch) {
  struct Case {
    const char* pack;
    std::map<std::string, int> grants;
    int64_t no_money_left;
  };
  // five_day_quiet adds nothing to the inventory; it starts the no_money effect at once for 5 *
  // 86400 = 432000 seconds.
  const Case cases[] = {
      {"speed_shot", {{"speed_5m", 2}}, 0},
      {"speed_stack", {{"speed_30m", 1}, {"speed_5m", 1}}, 0},
      {"calm_shot", {{"calm_5m", 2}}, 0},
      {"calm_evening", {{"calm_30m", 1}, {"nice_5m", 1}}, 0},
      {"starter_peace", {{"no_money_30m", 1}, {"nice_5m", 1}, {"speed_5m", 1}}, 0},
      {"mega_peace", {{"mega_peace", 1}, {"no_money_5m", 2}, {"speed_5m", 2}, {"calm_5m", 1}}, 0},
      {"five_day_quiet", {}, 432000},
      {"binge_bundle", {{"speed_30m", 1}, {"calm_30m", 1}, {"speed_5m", 1}}, 0},
      {"trophy_boost", {{"nice_5m", 1}}, 0},
  };
  // A pack added to the store without a row here fails at this point instead of going untested.
  ASSERT_EQ(StoreService::PACKS().size(), std::size(cases));
  for (bool free : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.pack) + (free ? " free" : ""));
      test::TestServices t;
      if (!set_free(*t, free)) continue;
      // trophy_boost also unlocks an ironic trophy, which adds a nice_5m on a draw below 0.35.
      // With 0.99 the row keeps its count of 1; a low draw would make it 2.
      t->rng().script_floats({0.99});  // the ribbon's ironic trophy pays nothing here
      const PurchaseResult r = t->get<StoreService>().purchase(c.pack);
      EXPECT_TRUE(r.ok);
      EXPECT_EQ(r.pack, c.pack);
      EXPECT_EQ(r.dev_free, free);
      ComfortBuffs& buffs = t->get<ComfortBuffs>();
      EXPECT_EQ(owned(buffs), c.grants);
      EXPECT_EQ(buffs.seconds_left("no_money"), c.no_money_left);
      EXPECT_EQ(buffs.expires().size(), c.no_money_left ? 1u : 0u);
      EXPECT_TRUE(t->get<SaveManager>().has_save());
    }
  }
}

TEST(Store, TheLogSaysHowThePackWasPaidFor) {
  struct Case {
    const char* pack;
    bool free, via_ad;
    const char* title;  // of the "store" entry; "" for none
    const char* body;
    const char* body_th;
  };
  // The switch changes the entry for a pack with a money price, but not for the FREE one.
  // starter_peace is priced as an ad, so it takes the ad path even without via_ad, and
  // binge_bundle takes it when via_ad is set. Neither path logs a "store" entry then.
  const Case cases[] = {
      {"speed_shot", false, false, "STUB IAP", "Pretend purchase: speed_shot @ $0.99", "แกล้งซื้อ: speed_shot"},
      {"speed_shot", true, false, "DEV FREE", "Granted speed_shot (listed $0.99).", "ได้รับ speed_shot (ราคา $0.99)"},
      {"trophy_boost", false, false, "FREE PACK", "Granted trophy_boost (listed FREE).",
       "ได้รับ trophy_boost (ราคา FREE)"},
      {"trophy_boost", true, false, "FREE PACK", "Granted trophy_boost (listed FREE).",
       "ได้รับ trophy_boost (ราคา FREE)"},
      {"starter_peace", false, false, "", "", ""},
      {"starter_peace", true, true, "", "", ""},
      {"binge_bundle", false, true, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pack) + (c.free ? " free" : "") + (c.via_ad ? " via ad" : ""));
    test::TestServices t;
    if (!set_free(*t, c.free)) continue;
    GameState& gs = t->get<GameState>();
    ASSERT_TRUE(t->get<StoreService>().purchase(c.pack, c.via_ad).ok);
    const auto store = entries_of(gs, "store");
    const auto ads = entries_of(gs, "ad");
    if (c.title[0]) {
      ASSERT_EQ(store.size(), 1u);
      EXPECT_EQ(store[0].title, c.title);
      EXPECT_EQ(store[0].body, c.body);
      EXPECT_EQ(store[0].body_th, c.body_th);
      EXPECT_TRUE(ads.empty());
    } else {
      EXPECT_TRUE(store.empty());
      ASSERT_EQ(ads.size(), 2u);
      EXPECT_EQ(ads[0].title, "STORE AD");
      EXPECT_EQ(t->get<TrophyService>().stats()["ads_watched"], 1);
    }
  }
}

TEST(Store, StarterPeaceCanBeTakenAgainAndAgain) {
  test::TestServices t;
  StoreService& store = t->get<StoreService>();
  // Each purchase counts as one watched ad and grants one no_money_30m, so six rounds give 6 of
  // both.
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(store.purchase("starter_peace").ok);
  EXPECT_EQ(t->get<ComfortBuffs>().inventory_count("no_money_30m"), 6);
  EXPECT_EQ(t->get<TrophyService>().stats()["ads_watched"], 6);
  EXPECT_TRUE(t->get<TrophyService>().has("ad_taxpayer"));  // the fifth ad
}

TEST(Store, TheRibbonWinsTheAdTrophyOnceAndUnknownPacksChangeNothing) {
  test::TestServices t;
  StoreService& store = t->get<StoreService>();
  TrophyService& trophies = t->get<TrophyService>();
  store.purchase("trophy_boost");
  EXPECT_TRUE(trophies.has("ad_taxpayer"));
  // Measured after the first purchase, whose trophy may have logged entries of its own; the second
  // one must add a single entry.
  const size_t log_size = t->get<GameState>().log_entries.size();
  store.purchase("trophy_boost");
  EXPECT_EQ(trophies.unlocked(), std::vector<std::string>{"ad_taxpayer"});
  EXPECT_EQ(t->get<GameState>().log_entries.size(), log_size + 1);  // the store entry only

  // Read at run time because the trophy draw isn't scripted: two ribbons give 2 packs, or 3 if the
  // ironic trophy paid out.
  const int before = t->get<ComfortBuffs>().inventory_count("nice_5m");
  const PurchaseResult r = store.purchase("gold_bar");
  EXPECT_EQ(r.to_json(), (Json{{"ok", false}, {"reason", "missing"}}));
  EXPECT_EQ(t->get<ComfortBuffs>().inventory_count("nice_5m"), before);
  EXPECT_EQ(t->get<GameState>().log_entries.size(), log_size + 1);
}

TEST(Store, PriceLabelsFollowTheSwitch) {
  for (bool free : {false, true}) {
    test::TestServices t;
    if (!set_free(*t, free)) continue;
    StoreService& store = t->get<StoreService>();
    EXPECT_EQ(store.price_label("$0.99"), free ? "$0.99 · DEV FREE" : "$0.99");
    EXPECT_EQ(store.price_label("AD"), "WATCH AD");
    EXPECT_EQ(store.price_label("FREE"), "FREE");
    const std::vector<StoreRow> rows = store.pack_list();
    ASSERT_EQ(rows.size(), 9u);
    // Rows keep the order of the pack table in the first test: 4 is starter_peace, 6
    // five_day_quiet and 8 trophy_boost.
    EXPECT_EQ(rows[0].id, "speed_shot");
    EXPECT_EQ(rows[0].price_label, free ? "$0.99 · DEV FREE" : "$0.99");
    EXPECT_EQ(rows[4].price_label, "WATCH AD");
    EXPECT_EQ(rows[8].price_label, "FREE");
    EXPECT_EQ(rows[8].to_json()["ironic"], true);
    EXPECT_EQ(rows[6].to_json()["activate"], (Json{{"kind", "no_money"}, {"sec", 432000}}));
    for (const StoreRow& r : rows) EXPECT_EQ(r.dev_free, free) << r.id;
    const PurchaseResult bought = store.purchase("speed_shot");
    // The receipt carries the bare listed price; the DEV FREE suffix belongs to the label alone.
    EXPECT_EQ(bought.to_json(), (Json{{"ok", true}, {"pack", "speed_shot"}, {"dev_free", free}, {"price", "$0.99"}}));
  }
}
