/*
 * Checks what a rewarded ad gives and when the card deck is due an ad break. show_rewarded applies
 * the reward to the other services, logs it, counts the ad and saves, and last_grant then tells
 * what was given. note_reigns_card counts cards and plays the break itself once both the card
 * count and the time since the last break allow it. Random draws are scripted before the call that
 * uses them and time moves only through the test clock, so amounts and limits can be checked
 * exactly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "autoload/AdService.hpp"
#include "autoload/ComfortBuffs.hpp"
#include "autoload/DemandDeck.hpp"
#include "autoload/GameState.hpp"
#include "autoload/GinKhaoManager.hpp"
#include "autoload/GoldManager.hpp"
#include "autoload/SaveManager.hpp"
#include "autoload/TrophyService.hpp"
#include "core/Clock.hpp"
#include "core/Log.hpp"
#include "core/Rng.hpp"
#include "meta/LogOf.hpp"
#include "support/TestServices.hpp"

using namespace zt;
using zt::test::entries_of;

TEST(Ads, EachPlacementGrantsItsRewardDirectlyAndLogsTwice) {
  struct Case {
    const char* placement;
    // Runs before the ad: sets the starting state and scripts the draws that the reward will take.
    std::function<void(Services&)> setup;
    std::function<void(Services&)> check;
    Json grant;                 // the answer of last_grant, for a fixed draw
    const char* title;          // of the placement's own entry; "" for none
  };
  const Case cases[] = {
      {"undo_refuse",
       [](Services& s) {
         // Both values start next to a limit: 97 + 6 would be 103 and is held at 100, and stress
         // stops at 0. The grant still reports the full 6, not the 3 that were gained.
         s.get<GameState>().relationship = 97;
         s.get<GameState>().stress = 3;
       },
       [](Services& s) {
         EXPECT_EQ(s.get<GameState>().relationship, 100);
         EXPECT_EQ(s.get<GameState>().stress, 0);
       },
       {{"placement", "undo_refuse"}, {"ok", true}, {"relationship", 6}}, "SOFTENED"},
      {"double_recovery",
       [](Services& s) {
         // A debt is simply added to: -500 + 2000 = 1500.
         s.get<GameState>().money = -500;
         s.get<GameState>().relationship = 95;
       },
       [](Services& s) {
         EXPECT_EQ(s.get<GameState>().money, 1500);
         EXPECT_EQ(s.get<GameState>().relationship, 100);
       },
       {{"placement", "double_recovery"}, {"ok", true}, {"money", 2000}}, "DOUBLE RECOVERY"},
      {"gold_peace",
       [](Services& s) {
         s.get<GoldManager>().gold_hunger = 1;
         s.get<GameState>().relationship = 50;
         // The scripted draw is the discount, and it comes back unchanged as "saved" in the grant.
         s.rng().script_ints({1200});
       },
       [](Services& s) {
         EXPECT_EQ(s.get<GoldManager>().gold_hunger, 0);
         EXPECT_EQ(s.get<GameState>().relationship, 53);
       },
       {{"placement", "gold_peace"}, {"ok", true}, {"saved", 1200}}, "AUNTIE DISCOUNT"},
      {"comfort_5m", [](Services& s) { s.get<ComfortBuffs>().activate("no_money", 100); },
       [](Services& s) { EXPECT_EQ(s.get<ComfortBuffs>().seconds_left("no_money"), 400); },
       {{"placement", "comfort_5m"}, {"ok", true}, {"buff", "no_money_5m"}}, "COMFORT AD"},
      {"store_pack", [](Services&) {}, [](Services& s) { EXPECT_EQ(s.get<ComfortBuffs>().inventory_count("nice_5m"), 0); },
       {{"placement", "store_pack"}, {"ok", true}, {"store", true}}, "STORE AD"},
      {"reigns_break",
       [](Services& s) {
         s.get<DemandDeck>().chaos = 1;
         // Just under the 0.4 bound, so the break hands out its pack as well as lowering chaos.
         s.rng().script_floats({0.39});
       },
       [](Services& s) {
         EXPECT_EQ(s.get<DemandDeck>().chaos, 0);
         EXPECT_EQ(s.get<ComfortBuffs>().inventory_count("nice_5m"), 1);
       },
       {{"placement", "reigns_break"}, {"ok", true}, {"break", true}}, "AD BREAK"},
      {"mystery_slot", [](Services&) {}, [](Services& s) { EXPECT_TRUE(s.log().warned("AdService: unknown placement mystery_slot")); },
       {{"placement", "mystery_slot"}, {"ok", true}}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.placement);
    test::TestServices t;
    AdService& ads = t->get<AdService>();
    GameState& gs = t->get<GameState>();
    EXPECT_TRUE(ads.is_ready(c.placement));
    // No ad has been shown by these services yet, so the grant starts out empty.
    EXPECT_TRUE(ads.last_grant().to_json().empty());
    c.setup(*t);
    int stats_signals = 0;
    // Connected, and the log cleared, only after the setup, which may itself signal or write
    // entries. The totals below then belong to the ad alone.
    gs.stats_changed.connect([&] { ++stats_signals; });
    gs.log_entries.clear();
    ads.show_rewarded(c.placement);
    c.check(*t);
    EXPECT_EQ(ads.last_grant().to_json(), c.grant);
    // One signal for each ad, even when the reward changes two stats, as undo_refuse does.
    EXPECT_EQ(stats_signals, 1);
    EXPECT_TRUE(t->get<SaveManager>().has_save());
    EXPECT_EQ(t->get<TrophyService>().stats()["ads_watched"], 1);
    const std::vector<LogEntry> ad_entries = entries_of(gs, "ad");
    // The log runs newest first, so the placeholder at the back was written before the reward's
    // entry at the front. An unknown placement has no entry of its own but is still counted as
    // watched and answered with ok.
    ASSERT_EQ(ad_entries.size(), c.title[0] ? 2u : 1u);
    EXPECT_EQ(ad_entries.back().title, "AD PLACEHOLDER");
    EXPECT_EQ(ad_entries.back().body,
              "Watched a stub ad for '" + std::string(c.placement) + "'. (Real AdMob on Android next.)");
    if (c.title[0]) {
      EXPECT_EQ(ad_entries.front().title, c.title);
    }
  }
}

TEST(Ads, TheRiceAdFillsTheMeterAndHandsOverItsRecord) {
  test::TestServices t;
  AdService& ads = t->get<AdService>();
  GameState& gs = t->get<GameState>();
  t->get<GinKhaoManager>().sync_day();
  // Written after the day has been synced, so that the count of 2 belongs to the current day.
  t->get<GinKhaoManager>().asks_today = 2;
  gs.relationship = 50;
  ads.show_rewarded("extra_asks");
  // The meter is filled up to its target and not raised by a fixed amount: from 2 it takes 3 more
  // to reach 5.
  EXPECT_EQ(t->get<GinKhaoManager>().asks_today, 5);
  EXPECT_EQ(gs.relationship, 52);
  const Json g = ads.last_grant().to_json();
  EXPECT_EQ(g["placement"], "extra_asks");
  EXPECT_EQ(g["ok"], true);
  EXPECT_EQ(g["asks"], 5);
  EXPECT_EQ(g["target"], 5);
  EXPECT_EQ(g["title"], "Speedrun กินข้าวยัง?");
  EXPECT_EQ(g["body"], "Ad ritual complete. Meter 2 → 5/5. She is briefly impressed.");
  // The meter writes the reward's entry; the ad adds only its placeholder.
  EXPECT_EQ(entries_of(gs, "ad").size(), 1u);
  EXPECT_EQ(entries_of(gs, "food").front().title, "Speedrun กินข้าวยัง?");
}

TEST(Ads, TextsOfTheRewardEntries) {
  test::TestServices t;
  AdService& ads = t->get<AdService>();
  GameState& gs = t->get<GameState>();
  ads.show_rewarded("undo_refuse");
  EXPECT_EQ(gs.log_entries.front().body, "Ad tax paid. Marriage +6. Monsoon face thaws slightly.");
  EXPECT_EQ(gs.log_entries.front().body_th, "จ่ายภาษีโฆษณา ความสัมพันธ์ +6 หน้ามรสุมละลายนิด");
  t->rng().script_ints({400});
  ads.show_rewarded("gold_peace");
  EXPECT_EQ(gs.log_entries.front().body, "Gold hunger cools. Imaginary auntie discount ~400฿.");
  EXPECT_EQ(gs.log_entries.front().body_th, "ความอยากทองลด ส่วนลดป้าในจินตนาการ ~400฿");

  // The break's pack comes only on a draw below 0.4; the fifth ad wins the ad trophy.
  t->rng().script_floats({0.4});
  // A draw of exactly 0.4 gives no pack, while 0.39 in the table above does.
  ads.show_rewarded("reigns_break");
  EXPECT_EQ(t->get<ComfortBuffs>().inventory_count("nice_5m"), 0);
  ads.show_rewarded("comfort_5m");
  // Four ads so far: undo_refuse, gold_peace, reigns_break and comfort_5m. The store ad below is
  // the fifth, so each kind of placement counts towards the trophy.
  EXPECT_FALSE(t->get<TrophyService>().has("ad_taxpayer"));
  ads.show_rewarded("store_pack");
  EXPECT_TRUE(t->get<TrophyService>().has("ad_taxpayer"));
}

TEST(Ads, TheDecksBreakComesEverySixthCardAtMostOnceIn90Seconds) {
  test::TestServices t;
  AdService& ads = t->get<AdService>();
  Clock& clock = t->clock();
  auto answer = [&](int cards) {
    std::vector<bool> out;
    for (int i = 0; i < cards; ++i) out.push_back(ads.note_reigns_card());
    return out;
  };
  // The first break ever needs no spacing.
  EXPECT_EQ(answer(6), (std::vector<bool>{false, false, false, false, false, true}));
  const int64_t first = clock.unix_now();
  // A break stamps its time and sets the count back to zero; the log entry shows that counting the
  // card has played the ad as well.
  EXPECT_EQ(ads.last_break_unix, first);
  EXPECT_EQ(ads.reigns_cards_since_break, 0);
  EXPECT_EQ(t->get<GameState>().log_entries.front().title, "AD BREAK");

  // Six more cards within 89 s: no break; the count waits at six and more.
  clock.advance(89);
  // The sixth of these cards is due by count but only 89 s have passed. The count is not reset by
  // a held break and goes on to 7.
  EXPECT_EQ(answer(7), std::vector<bool>(7, false));
  EXPECT_EQ(ads.reigns_cards_since_break, 7);
  clock.advance(1);  // 90 s since the last break
  // The bound includes 90 s itself, and the very next card brings the waiting break without six
  // new ones.
  EXPECT_TRUE(ads.note_reigns_card());
  EXPECT_EQ(ads.reigns_cards_since_break, 0);

  // A clock set back before the last break holds the next one until the
  // clock has passed it by 90 s again.
  clock.advance(-1000);
  // The time since the last break is now -1000 s, which is below 90, so even the sixth card is
  // held.
  EXPECT_EQ(answer(6), std::vector<bool>(6, false));
  clock.advance(1000 + 90);
  EXPECT_TRUE(ads.note_reigns_card());
}

// The game can end between any two cards (the window closes, the phone
// kills the app): after a reload the next break still comes at the card it
// would have come at without one.
TEST(Ads, TheBreakComesAtTheSameCardAfterAReload) {
  // One answered card as the main story goes through it: the answer's own
  // autosave, then the screen counts the card.
  auto answer = [](Services& s) {
    // Saves before the card is counted, so this save alone would be one card behind. If the new
    // count were not saved too, a reload after card 1 would move the break from card 6 to card 7.
    s.get<SaveManager>().autosave();
    return s.get<AdService>().note_reigns_card();
  };
  auto first_break = [&](int reload_after) {
    // Two separate sets of services stand for the game before and after the reload, and s points
    // to the one being played.
    test::TestServices first, later;
    Services* s = &*first;
    // Twice the expected number of cards; returning 0 after them means that no break came at all.
    for (int card = 1; card <= 12; ++card) {
      if (answer(*s)) return card;
      // Cards count from 1, so a reload_after of 0 never matches and gives the run without a
      // reload.
      if (card == reload_after) {
        // The second set reads the first one's directory, so only what reached the disk is carried
        // over.
        later->set_data_dir(first.dir());
        EXPECT_TRUE(later->get<SaveManager>().load_game());
        s = &*later;
      }
    }
    return 0;
  };
  const int played = first_break(0);
  EXPECT_EQ(played, AdService::REIGNS_BREAK_EVERY);
  for (int reload_after : {1, 3, 5}) EXPECT_EQ(first_break(reload_after), played) << "reloaded after " << reload_after;
}

TEST(Ads, SaveEntryReadsWrongTypesAsDefaultsAndKeepsUnknownKeys) {
  test::TestServices t;
  AdService& ads = t->get<AdService>();
  // A string where a number belongs reads as 0, a fraction is cut off, and the unknown key "later"
  // is kept and written out again.
  ads.from_save(Json{{"reigns_cards_since_break", "five"}, {"last_break_unix", 1798675000.9}, {"later", 1}});
  EXPECT_EQ(ads.reigns_cards_since_break, 0);
  EXPECT_EQ(ads.last_break_unix, 1798675000);
  EXPECT_EQ(ads.to_save(), (Json{{"reigns_cards_since_break", 0}, {"last_break_unix", 1798675000}, {"later", 1}}));
  // An entry that is not an object resets everything, including the unknown key kept from the load
  // before.
  ads.from_save(Json::array());
  EXPECT_EQ(ads.to_save(), (Json{{"reigns_cards_since_break", 0}, {"last_break_unix", 0}}));
}
