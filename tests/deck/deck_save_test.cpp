// The deck's save entry "reigns": a full round trip and every repair the
// loader makes on a damaged entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "DeckFixture.hpp"

using namespace zt;
using zt::test::DeckTest;

namespace {

// A run with something in every record and list.
void fill_run(DemandDeck& d) {
  // Values such as month 7, hunger 71 and turns_since_mg 3 differ from what the loader falls back
  // to (1, 35 and 99), so a field lost on the way shows up.
  d.day = 14;
  d.month = 7;
  d.care_streak = 3;
  d.seen_milestones = {"day_8", "stage_bonded"};
  d.peak_stage = "bonded";
  // The women are drawn by the deck, so the tests compare them with the deck that was saved and
  // not with fixed names.
  WomanRecord w = d._make_woman();
  w.found_by = "you";
  w.days = 2;
  d.second = w;
  d.dual_pressure = 17;
  d.bar_prospect = d._make_woman();
  d.partner_candidates = {d._make_woman(), d._make_woman()};
  d.pick_context = "bar_scout";
  d.force_woman_pick = "bar_meet";
  d._add_sponsor(false);
  d._add_sponsor(false);
  d.last_sponsor_event = SponsorEvent{"left", "Captain", true};
  d.pending_sponsor_event = "door";
  // Filled by position. The Thai text also takes non-ASCII characters through the save.
  d.exes.push_back(ExRecord{"Fern", "fern", 24, 55, 6, "cat_ran_away", 1, "Her cat left.", "แมวหนี"});
  d.exes.push_back(test::make_ex("Joy", "may", 19, 40, 9));
  // A copy of the first entry, saved apart from the roster.
  d.pending_ex = d.exes[0];
  d.left_wife_name = "Fern";
  d.buffalo_truth = 1;
  d.gold_ban_left = 5;
  d.shame_eternal = true;
  d.buffalo_boss_cooldown = 3;
  d.buffalo_asks_funded = 2;
  d.business = Business{"massage", 5, -3, 4};
  d.sponsor_float_left = 2;
  PendingMinigame p;
  p.stake = "buffalo_callout";
  p.truth = 1;
  d.pending_mg = p;
  d.hunger = 71;
  d.feed_plump = 12;
  d.feeds_this_season = 1;
  d.seasons_unfed = 2;
  d.turns_since_mg = 3;
  d.loop_opener_pending = false;
  d.recent_minigames = {"plates", "books"};
  // The entry keeps only the id of the card on show, so it has to be one that can be looked up
  // again; a generated card would be replaced on load.
  d.last_card = d._card_by_id("gold_chain");
}

}  // namespace

TEST_F(DeckTest, ReignsSurvivesSaveLoadSave) {
  start();
  fill_run(deck());
  Json saved = deck().to_save();
  // fill_run leaves the family layer and the story threads alone, so their records are written
  // into the entry directly. They reach a deck only through from_save.
  saved["horror"]["invasion"] = 12;
  saved["horror"]["household"] = Json::array({Json{{"name", "Mama"}, {"role", "mama"}, {"th", "แม่"}, {"days", 2}}});
  saved["threads"] = Json{{"threads", Json{{"leave_echo", Json{{"id", "leave_echo"},
                                                                 {"stage", 1},
                                                                 {"heat", 2},
                                                                 {"cooldown", 3},
                                                                 {"payload", Json{{"her", "Fern"}}},
                                                                 {"next_card", "thread_leave_echo"},
                                                                 {"label_en", "Aftermath: Fern"},
                                                                 {"label_th", "ผลพวง: Fern"}}}}}};
  // Pins the number of top-level keys. Saving one more field, or dropping one, has to change this
  // count, and fill_run should then give the new field a value.
  EXPECT_EQ(saved.size(), 62u);
  EXPECT_EQ(saved["last_card_id"], "gold_chain");

  // A second set of services, so nothing can pass by still being in memory.
  test::TestServices other(99);
  DemandDeck& loaded = other->get<DemandDeck>();
  loaded.from_save(saved);
  // Save, load, save must give the same entry. A field missing from to_save would be missing on
  // both sides, which is why some records are also compared directly below.
  EXPECT_EQ(loaded.to_save(), saved);
  EXPECT_EQ(loaded.last_card.id, "gold_chain");
  ASSERT_TRUE(loaded.second);
  EXPECT_EQ(*loaded.second, *deck().second);
  EXPECT_EQ(loaded.sponsors, deck().sponsors);
  EXPECT_EQ(loaded.exes, deck().exes);
  EXPECT_EQ(loaded.pending_mg, deck().pending_mg);

  // A program-start deck saves and loads back its start values.
  test::TestServices blank(7);
  const Json start_entry = blank->get<DemandDeck>().to_save();
  test::TestServices again(8);
  again->get<DemandDeck>().from_save(start_entry);
  Json reloaded = again->get<DemandDeck>().to_save();
  reloaded.erase("last_card_id");  // a fresh card is drawn on load
  Json expected = start_entry;
  // Dropped on both sides, because the entry of a deck without a card and that of the reloaded one
  // differ here.
  expected.erase("last_card_id");
  EXPECT_EQ(reloaded, expected);
}

TEST_F(DeckTest, LoadingAnEmptyEntryTakesTheLoadValues) {
  DemandDeck& d = deck();
  // Planted before the load, together with the birthday flag, to show which state the loader
  // leaves alone.
  LeaveRecord leave;
  leave.old_name = "Mint";
  d.last_leave = leave;
  d.just_had_birthday = true;
  d.from_save(Json::object());
  // An empty entry makes each field take its fallback. Plain numbers are fixed, while the age, the
  // lifespan and the partner are drawn and can only be checked against a range or a list.
  EXPECT_EQ(d.love, 60);
  EXPECT_EQ(d.cash, 55);
  EXPECT_EQ(d.chaos, 20);
  EXPECT_EQ(d.buffalo, 65);
  EXPECT_EQ(d.month, 1);
  EXPECT_EQ(d.day, 1);
  EXPECT_GE(d.age, 40);
  EXPECT_LE(d.age, 80);
  // The ranges do not meet: the lowest lifespan, 86, lies above the highest age, 80, so a loaded
  // run has at least six years left.
  EXPECT_GE(d.lifespan, 86);
  EXPECT_LE(d.lifespan, 98);
  EXPECT_EQ(d.turns_since_mg, 99);
  EXPECT_EQ(d.turns_since_business_pitch, 6);
  EXPECT_EQ(d.hunger, 35);
  EXPECT_EQ(d.wife_deal, "medium");
  EXPECT_NE(std::find(DemandDeck::WIFE_NAMES.begin(), DemandDeck::WIFE_NAMES.end(), d.wife_name),
            DemandDeck::WIFE_NAMES.end());
  // The name is drawn, and the cast has to follow from it rather than be drawn on its own.
  EXPECT_EQ(d.wife_cast, DemandDeck::_cast_for_name(d.wife_name));
  EXPECT_FALSE(d.last_card.empty());
  // What is not saved stays as it was in memory.
  ASSERT_TRUE(d.last_leave);
  EXPECT_EQ(d.last_leave->old_name, "Mint");
  EXPECT_TRUE(d.just_had_birthday);
}

TEST_F(DeckTest, LoadingRepairsDamagedEntries) {
  start();
  fill_run(deck());
  // The undamaged entry each case starts from, so a failing check points to that case's own
  // damage.
  const Json good = deck().to_save();
  const std::string name = good["wife_name"];

  // `damage` spoils a copy of the good entry and `check` looks at the deck loaded from it. The
  // checks are lambdas, so an ASSERT inside one leaves only that lambda and the later cases still
  // run.
  struct Case {
    std::string what;
    std::function<void(Json&)> damage;
    std::function<void(const DemandDeck&)> check;
  };
  const std::vector<Case> cases = {
      {"month above", [](Json& j) { j["month"] = 15; }, [](auto& d) { EXPECT_EQ(d.month, 12); }},
      {"month below", [](Json& j) { j["month"] = -3; }, [](auto& d) { EXPECT_EQ(d.month, 1); }},
      {"month text", [](Json& j) { j["month"] = "May"; }, [](auto& d) { EXPECT_EQ(d.month, 1); }},
      {"hunger above", [](Json& j) { j["hunger"] = 140; }, [](auto& d) { EXPECT_EQ(d.hunger, 100); }},
      {"hunger below", [](Json& j) { j["hunger"] = -20; }, [](auto& d) { EXPECT_EQ(d.hunger, 0); }},
      {"plump above", [](Json& j) { j["feed_plump"] = 75; }, [](auto& d) { EXPECT_EQ(d.feed_plump, 60); }},
      {"plump below", [](Json& j) { j["feed_plump"] = -1; }, [](auto& d) { EXPECT_EQ(d.feed_plump, 0); }},
      {"deal unknown", [](Json& j) { j["wife_deal"] = "forever"; }, [](auto& d) { EXPECT_EQ(d.wife_deal, "medium"); }},
      {"deal number", [](Json& j) { j["wife_deal"] = 3; }, [](auto& d) { EXPECT_EQ(d.wife_deal, "medium"); }},
      {"deal missing", [](Json& j) { j.erase("wife_deal"); }, [](auto& d) { EXPECT_EQ(d.wife_deal, "medium"); }},
      {"cast unknown", [](Json& j) { j["wife_name"] = "Beam"; j["wife_cast"] = "zebra"; },
       [](auto& d) { EXPECT_EQ(d.wife_cast, "namwan"); }},
      {"cast missing", [](Json& j) { j["wife_name"] = "P’Dan"; j.erase("wife_cast"); },
       [](auto& d) { EXPECT_EQ(d.wife_cast, "mint"); }},
      {"name missing", [](Json& j) { j.erase("wife_name"); j.erase("wife_cast"); },
       [](auto& d) {
         // Only membership can be checked, since the loader draws the name. The cast was erased
         // too and must match whichever name came.
         EXPECT_NE(std::find(DemandDeck::WIFE_NAMES.begin(), DemandDeck::WIFE_NAMES.end(), d.wife_name),
                   DemandDeck::WIFE_NAMES.end());
         EXPECT_EQ(d.wife_cast, DemandDeck::_cast_for_name(d.wife_name));
       }},
      {"number as text", [](Json& j) { j["love"] = "lots"; }, [](auto& d) { EXPECT_EQ(d.love, 60); }},
      {"fraction", [](Json& j) { j["day"] = 3.9; j["cash"] = 12.5; },
       [](auto& d) {
         // Fractions are cut off, not rounded: 3.9 becomes 3 and 12.5 becomes 12.
         EXPECT_EQ(d.day, 3);
         EXPECT_EQ(d.cash, 12);
       }},
      {"bool as number", [](Json& j) { j["run_over"] = 1; j["endless"] = "no"; },
       [](auto& d) {
         // Neither 1 nor "no" is taken for a bool. Each field goes to its own fallback, which is
         // false for run_over and true for endless.
         EXPECT_FALSE(d.run_over);
         EXPECT_TRUE(d.endless);
       }},
      {"records of the wrong type",
       [](Json& j) {
         // Text, number, array and bool each stand in for an object; whatever the wrong type, the
         // record loads as absent.
         j["second"] = "x";
         j["bar_prospect"] = 3;
         j["wife_profile"] = Json::array();
         j["last_sponsor_event"] = true;
         j["pending_ex"] = "e";
         j["business"] = Json::array({1});
         j["pending_mg"] = "stake";
       },
       [](auto& d) {
         EXPECT_FALSE(d.second);
         EXPECT_FALSE(d.bar_prospect);
         EXPECT_FALSE(d.wife_profile);
         EXPECT_FALSE(d.last_sponsor_event);
         EXPECT_FALSE(d.pending_ex);
         EXPECT_FALSE(d.business);
         EXPECT_FALSE(d.pending_mg);
       }},
      {"lists of the wrong type",
       [](Json& j) {
         j["sponsors"] = Json::object();
         j["exes"] = 5;
         j["partner_candidates"] = "x";
         // A lone string must not be taken for a list of one, nor the object below for a list of
         // its keys.
         j["recent_minigames"] = "plates";
         j["seen_milestones"] = Json{{"day_8", true}};
       },
       [](auto& d) {
         EXPECT_TRUE(d.sponsors.empty());
         EXPECT_TRUE(d.exes.empty());
         EXPECT_TRUE(d.partner_candidates.empty());
         EXPECT_TRUE(d.recent_minigames.empty());
         EXPECT_TRUE(d.seen_milestones.empty());
       }},
      {"entries of the wrong type",
       [](Json& j) {
         // Lists are repaired entry by entry. The bare string is dropped while the sponsor beside
         // it stays, and his "yes" is no bool, so only that field falls back to false.
         j["sponsors"] = Json::array({"Captain", Json{{"name", "Dr. Wit"}, {"rich", "yes"}}});
         j["recent_minigames"] = Json::array({"books", 4});
       },
       [](auto& d) {
         ASSERT_EQ(d.sponsors.size(), 1u);
         EXPECT_EQ(d.sponsors[0].name, "Dr. Wit");
         EXPECT_FALSE(d.sponsors[0].rich);
         EXPECT_EQ(d.recent_minigames, std::vector<std::string>{"books"});
       }},
      {"layer records of the wrong type", [](Json& j) { j["horror"] = 3; j["threads"] = "x"; },
       [](auto& d) {
         // The state of the two layers is read back through to_save, which must give their empty
         // form and not the damaged values.
         const Json out = d.to_save();
         EXPECT_EQ(out["horror"]["invasion"], 0);
         EXPECT_EQ(out["horror"]["household"], Json::array());
         EXPECT_EQ(out["threads"], (Json{{"threads", Json::object()}}));
       }},
      // No queued pick, so the draw that replaces it opens no picker either.
      {"generated card on show",
       [](Json& j) {
         j["last_card_id"] = "pick_woman";
         j["force_woman_pick"] = "";
       },
       [](auto& d) {
         EXPECT_FALSE(d.last_card.empty());
         EXPECT_NE(d.last_card.id, "pick_woman");
       }},
      {"unknown card on show", [](Json& j) { j["last_card_id"] = 17; },
       [](auto& d) { EXPECT_FALSE(d.last_card.empty()); }},
      {"ended run with a thread card", [](Json& j) { j["run_over"] = true; j["last_card_id"] = "thread_leave_echo"; },
       [](auto& d) { EXPECT_TRUE(d.last_card.empty()); }},
      {"lie card comes back undressed", [](Json& j) { j["last_card_id"] = "buffalo_medicine"; },
       [](auto& d) {
         // An ASSERT, because the line below indexes the third choice, which another card might
         // not have.
         ASSERT_EQ(d.last_card.id, "buffalo_medicine");
         EXPECT_EQ(d.last_card.choices[2].label_en, "CALL OUT — Vet invoice?");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A copy for each case, so the damage does not pile up.
    Json entry = good;
    c.damage(entry);
    // Fresh services as well: a value left by the case before could otherwise satisfy this check.
    test::TestServices fresh(5);
    DemandDeck& d = fresh->get<DemandDeck>();
    d.from_save(entry);
    c.check(d);
  }
}

TEST_F(DeckTest, LoadingSetsTheRecordsBeachStateAndTheWifeSeatName) {
  start();
  Json entry = deck().to_save();
  entry["beach_bum"] = false;
  // The record is set to the opposite of the entry, so the check passes only if loading writes the
  // beach state through to the GameState.
  gs().beach_bum = true;
  deck().from_save(entry);
  EXPECT_FALSE(gs().beach_bum);

  entry.erase("wife_name");
  // The seat is read from the GameState and not from the deck's entry, so it must be set before
  // the load. With no saved name, the partner is then drawn from the husbands' names.
  gs().play_as_wife = true;
  deck().from_save(entry);
  EXPECT_NE(std::find(DemandDeck::HUSBAND_NAMES.begin(), DemandDeck::HUSBAND_NAMES.end(), deck().wife_name),
            DemandDeck::HUSBAND_NAMES.end());
}
