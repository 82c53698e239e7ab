/*
 * Checks services that keep progress beside the main run: the minigame marker and its JSON
 * records, the timed comfort buffs with their inventory, and the trophies with their counters.
 * Most tests build new test services, load a small save entry or call a note or unlock method, and
 * then read the result back. Time comes from a test clock that moves only when a test advances it,
 * and chance comes from queued numbers. The trophy tests also follow one unlock through the
 * gallery, the log, the inventory and the save.
 */
#include <gtest/gtest.h>

#include <string>

#include "autoload/ComfortBuffs.hpp"
#include "autoload/DemandDeck.hpp"
#include "autoload/GameState.hpp"
#include "autoload/MiniGameManager.hpp"
#include "autoload/SaveManager.hpp"
#include "autoload/TrophyService.hpp"
#include "core/Clock.hpp"
#include "core/Rng.hpp"
#include "support/TestServices.hpp"

using namespace zt;

namespace {

// Current time of the test clock in Unix seconds. Buff ends are built relative to it, so they stay
// valid whatever time the clock starts at.
int64_t now(Services& s) { return s.clock().unix_now(); }

}  // namespace

// ---- the minigame runner ---------------------------------------------------------

TEST(MiniGameManager, BusyOnlyWhileARunIsMarked) {
  test::TestServices t;
  MiniGameManager& m = t->get<MiniGameManager>();
  EXPECT_FALSE(m.is_busy());
  m.mark_run_started();
  EXPECT_TRUE(m.is_busy());
  // The state does not clear by itself; a run that is started must also be marked as finished, or
  // is_busy() stays true.
  m.mark_run_finished();
  EXPECT_FALSE(m.is_busy());
}

TEST(MinigameRecords, RoundTripAndReadAMissingTierAsOk) {
  // The two nullopt values are the prompt and the clues. They must be left out of the JSON
  // altogether, not written as null.
  const MinigameSpec spec{"plates", {"DINNER RUSH", "Keep them spinning", "dinner_rush", "bar", std::nullopt, std::nullopt}};
  EXPECT_EQ(minigame_spec_from_json(to_json(spec)), spec);
  const Json ctx = to_json(spec).at("ctx");
  EXPECT_FALSE(ctx.contains("prompt"));
  EXPECT_FALSE(ctx.contains("clues"));

  // The input has no tier and no score, so reading must fill in defaults without losing the
  // payload.
  MinigameResult r = minigame_result_from_json(Json{{"id", "books"}, {"payload", {{"stake", "loop_mix"}}}});
  EXPECT_EQ(r.tier, "ok");
  EXPECT_EQ(r.payload["stake"], "loop_mix");
  for (const char* tier : {"win", "fail", "ok"})
    EXPECT_EQ(minigame_result_from_json(Json{{"tier", tier}}).tier, tier);
  // A tier outside win, fail and ok is read as ok, so code that branches on the tier has just
  // three cases to handle.
  EXPECT_EQ(minigame_result_from_json(Json{{"tier", "legendary"}}).tier, "ok");
  // Wrong types are replaced and not passed on: a text payload becomes an empty object, which
  // callers can still index by key.
  EXPECT_EQ(minigame_result_from_json(Json{{"tier", 3}, {"payload", "x"}}).payload, Json::object());
  r.score = 12;
  EXPECT_EQ(minigame_result_from_json(to_json(r)), r);
}

// ---- comfort power-ups -------------------------------------------------------------

TEST(ComfortBuffs, TheDecksThreeQuestionsFollowTheActiveKinds) {
  // The kinds that are active, and the three answers expected from them.
  struct Case {
    std::vector<std::string> active;
    bool soft, block;
    int relief;
  };
  // Relief takes the largest active value and does not add them: calm gives 4 and nice gives 2,
  // yet both together give 4. Only no_money blocks money asks, and it gives no relief of its own,
  // so with nice the relief is 2. Speed changes none of the three answers.
  for (const Case& c : {Case{{}, false, false, 0}, Case{{"nice"}, true, false, 2}, Case{{"no_money"}, true, true, 0},
                        Case{{"calm"}, true, false, 4}, Case{{"speed"}, false, false, 0},
                        Case{{"calm", "nice"}, true, false, 4}, Case{{"no_money", "nice"}, true, true, 2}}) {
    test::TestServices t;
    Json expires = Json::object();
    // An end 60 seconds ahead keeps the buff active, since the clock stands still during the
    // checks.
    for (const auto& kind : c.active) expires[kind] = now(*t) + 60;
    expires["calm_typo"] = now(*t) + 60;  // an unknown kind counts for nothing
    ComfortBuffs& b = t->get<ComfortBuffs>();
    b.from_save(Json{{"expires", expires}});
    std::string label;
    for (const auto& k : c.active) label += k + " ";
    EXPECT_EQ(b.soft_asks(), c.soft) << label;
    EXPECT_EQ(b.blocks_money_asks(), c.block) << label;
    EXPECT_EQ(b.chaos_overnight_relief(), c.relief) << label;
  }
}

TEST(ComfortBuffs, BuffsEndOnTheirSecondAndEndedOnesAreDropped) {
  test::TestServices t;
  ComfortBuffs& b = t->get<ComfortBuffs>();
  const int64_t t0 = now(*t);
  // Only calm ends after t0. Nice ends exactly now, no_money ended five seconds ago, and speed has
  // a text where a time is needed.
  b.from_save(Json{{"expires", {{"calm", t0 + 10}, {"nice", t0}, {"no_money", t0 - 5}, {"speed", "soon"}}}});
  EXPECT_EQ(b.expires().size(), 1u);  // loading drops the ended ones and the unreadable one
  EXPECT_EQ(b.chaos_overnight_relief(), 4);
  // Now t0 + 9, one second before the end of calm, so the buff must still count.
  t->clock().advance(9);
  EXPECT_TRUE(b.soft_asks());
  t->clock().advance(1);  // the end equals now: no longer active
  EXPECT_FALSE(b.soft_asks());
  EXPECT_EQ(b.chaos_overnight_relief(), 0);
  // Ended buffs do not pile up: after the questions above, the entry for calm is gone from the
  // list and not just ignored.
  EXPECT_TRUE(b.expires().empty());
}

TEST(ComfortBuffs, InventoryMergesOnLoadAndGrantsAddAndSave) {
  test::TestServices t;
  ComfortBuffs& b = t->get<ComfortBuffs>();
  // The inventory starts with all twelve known packs, kept as an ordered list of pairs. The order
  // is fixed, so the first and last entries can be checked by position.
  ASSERT_EQ(b.inventory().size(), 12u);
  EXPECT_EQ(b.inventory().front().first, "nice_5m");
  EXPECT_EQ(b.inventory().back().first, "calm_1d");

  b.add_inventory("calm_5m", 2);
  // Loading merges into the current counts. A named pack takes the saved number, with 2.7 cut to
  // 2; an id not known before is added at the end of the list, behind calm_1d.
  b.from_save(Json{{"inventory", {{"nice_5m", 3}, {"store_special", 4}, {"speed_5m", 2.7}, {"calm_1d", "x"}}},
                   {"future", {{"k", 1}}}});
  EXPECT_EQ(b.inventory_count("nice_5m"), 3);
  EXPECT_EQ(b.inventory_count("calm_5m"), 2);  // not named: keeps its count
  EXPECT_EQ(b.inventory_count("speed_5m"), 2);
  EXPECT_EQ(b.inventory_count("calm_1d"), 0);
  EXPECT_EQ(b.inventory_count("store_special"), 4);
  EXPECT_EQ(b.inventory().back().first, "store_special");
  const Json saved = b.to_save();
  EXPECT_EQ(saved["inventory"]["store_special"], 4);
  // A top-level key that the service does not use is carried through load and save, so it is not
  // lost when the entry is written again.
  EXPECT_EQ(saved["future"], (Json{{"k", 1}}));
  EXPECT_EQ(saved["expires"], Json::object());

  // A load of what was saved gives the same entry.
  b.from_save(saved);
  EXPECT_EQ(b.to_save(), saved);

  // Not an object: counts stay, buffs are empty.
  b.from_save(Json{{"inventory", Json::array()}, {"expires", 5}});
  EXPECT_EQ(b.inventory_count("nice_5m"), 3);

  int announced = 0;
  // Counts the signal from here on, so one grant must announce itself exactly once.
  b.buffs_changed.connect([&] { ++announced; });
  // Without an amount one pack is added, and an id that is not in the list yet gets an entry of
  // its own.
  b.add_inventory("brand_new");
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(b.inventory_count("brand_new"), 1);
  EXPECT_TRUE(t->get<SaveManager>().has_save());
}

// ---- trophies ----------------------------------------------------------------------

TEST(TrophyService, UnlockWinsOnceWithSouvenirLogAndPack) {
  test::TestServices t;
  TrophyService& tr = t->get<TrophyService>();
  GameState& gs = t->get<GameState>();
  ComfortBuffs& buffs = t->get<ComfortBuffs>();
  std::vector<std::string> announced;
  tr.trophy_unlocked.connect([&](const std::string& id) { announced.push_back(id); });

  // An empty id wins nothing and leaves no trace: the announced list checked below holds only the
  // real trophy.
  EXPECT_FALSE(tr.unlock(""));
  ASSERT_TRUE(tr.unlock("still_here_8"));
  // The second call returns false. The single gallery entry, pack and announcement below show that
  // it has no effects either.
  EXPECT_FALSE(tr.unlock("still_here_8"));
  EXPECT_EQ(tr.unlocked(), std::vector<std::string>{"still_here_8"});
  EXPECT_EQ(gs.gallery_unlocks, std::vector<std::string>{"trophy_still_here_8"});
  // The newest log entry is at the front. Its body_th holds the Thai title, not a translation of
  // the English body.
  const LogEntry& e = gs.log_entries.front();
  EXPECT_EQ(e.kind, "trophy");
  EXPECT_EQ(e.title, "Still Here (Month 2)");
  EXPECT_EQ(e.body, "Two months of seasons. Pet marriage: online.");
  EXPECT_EQ(e.body_th, "ยังอยู่ (เดือน 2)");
  EXPECT_EQ(buffs.inventory_count("no_money_5m"), 1);
  EXPECT_EQ(announced, std::vector<std::string>{"still_here_8"});
  EXPECT_TRUE(t->get<SaveManager>().has_save());

  // Ironic trophies pay a nice pack only on a draw below 0.35.
  t->rng().script_floats({0.34, 0.35});
  // The first draw, 0.34, is below the limit and pays the pack; the second, 0.35, is not. The
  // missed draw gives no other pack in its place, so no_money_5m stays at 1.
  tr.unlock("roster_three");
  tr.unlock("ad_taxpayer");
  EXPECT_EQ(buffs.inventory_count("nice_5m"), 1);
  EXPECT_EQ(buffs.inventory_count("no_money_5m"), 1);

  // An id outside the table is won with the id as its title.
  ASSERT_TRUE(tr.unlock("mystery_cup"));
  EXPECT_EQ(gs.log_entries.front().title, "mystery_cup");
  EXPECT_EQ(gs.log_entries.front().body_th, "mystery_cup");
  // An unknown id is treated as a plain trophy, not an ironic one, so it pays the no_money pack
  // without a lucky draw: 1 + 1 = 2.
  EXPECT_EQ(buffs.inventory_count("no_money_5m"), 2);

  ASSERT_EQ(TrophyService::defs().size(), 17u);
  ASSERT_EQ(TrophyService::counter_names().size(), 13u);
  // Unlocking does not touch the counters, and each known counter is present from the start, as
  // at() would throw for a missing name.
  for (const auto& name : TrophyService::counter_names()) EXPECT_EQ(tr.stats().at(name), 0) << name;
}

TEST(TrophyService, NotesCountAndTheDumpTrophyComesOnce) {
  test::TestServices t;
  TrophyService& tr = t->get<TrophyService>();
  tr.note_work_earn();
  tr.note_sponsor_wire();
  tr.note_sponsor_wire();
  tr.note_dump();
  tr.note_dump();
  EXPECT_EQ(tr.stats()["work_cash_seasons"], 1);
  EXPECT_EQ(tr.stats()["sponsor_cash_seasons"], 2);
  EXPECT_EQ(tr.stats()["dumps"], 2);
  // Both dumps are counted, but the trophy comes with the first and the second adds nothing to the
  // list.
  EXPECT_EQ(tr.unlocked(), std::vector<std::string>{"man_wins_dump"});
  EXPECT_EQ(t->get<GameState>().log_entries.front().body_th, "ผู้ชายชนะ (?)");
}

TEST(TrophyService, ReignsTickRaisesTheCountersFromTheDeckAndEvaluates) {
  test::TestServices t;
  TrophyService& tr = t->get<TrophyService>();
  DemandDeck& deck = t->get<DemandDeck>();
  // The tick reads these deck fields directly. Four days make one year together, so day 40 gives
  // 10 years; day 40 also reaches both still_here trophies in one evaluation.
  deck.day = 40;
  deck.buffalo = 95;
  deck.care_streak = 12;
  deck.sponsors.resize(3);
  tr.note_reigns_tick();
  EXPECT_EQ(tr.stats()["max_day"], 40);
  EXPECT_EQ(tr.stats()["max_years_together"], 10);
  EXPECT_EQ(tr.stats()["max_sponsors"], 3);
  EXPECT_EQ(tr.stats()["longest_care_streak"], 12);
  EXPECT_EQ(tr.stats()["buffalo_believes"], 1);
  EXPECT_EQ(tr.unlocked(), (std::vector<std::string>{"still_here_8", "still_here_32", "roster_three", "care_machine"}));

  // Maxima never fall; marks rise to 1 and stay there.
  deck.day = 3;
  // A value of 50 no longer counts as belief, so the ticks below leave buffalo_believes at 1.
  deck.buffalo = 50;
  deck.care_streak = 0;
  deck.beach_bum = true;
  deck.shame_eternal = true;
  tr.note_reigns_tick();
  // The second tick sees the same two marks still set. Without the limit at 1, beach_entries and
  // shame_hits would grow with each tick.
  tr.note_reigns_tick();
  EXPECT_EQ(tr.stats()["max_day"], 40);
  EXPECT_EQ(tr.stats()["longest_care_streak"], 12);
  EXPECT_EQ(tr.stats()["beach_entries"], 1);
  EXPECT_EQ(tr.stats()["shame_hits"], 1);
  EXPECT_EQ(tr.stats()["buffalo_believes"], 1);
  EXPECT_TRUE(tr.has("beach_graduate"));
  EXPECT_TRUE(tr.has("shame_collector"));

  // Three beliefs over a lifetime: the deck's two for a boss win and one tick.
  tr.stats()["buffalo_believes"] += 2;
  // The counter is now 1 + 2 = 3. A direct change of the counters wins nothing by itself here; the
  // tick does the evaluation.
  tr.note_reigns_tick();
  EXPECT_TRUE(tr.has("buffalo_true_believer"));

  // Sponsors must outpay work: eight wires against eight work seasons is not enough.
  for (int i = 0; i < 8; ++i) {
    tr.note_sponsor_wire();
    tr.note_work_earn();
  }
  tr.note_reigns_tick();
  EXPECT_FALSE(tr.has("sponsor_supported"));
  // The ninth wire makes it 9 against 8, the smallest lead that counts.
  tr.note_sponsor_wire();
  tr.note_reigns_tick();
  EXPECT_TRUE(tr.has("sponsor_supported"));
}

TEST(TrophyService, SaveEntryKeepsUnknownKeysButOnlyKnownCounters) {
  test::TestServices t;
  TrophyService& tr = t->get<TrophyService>();
  tr.stats()["dumps"] = 4;
  // Mixes good and damaged values: the number 7 in the trophy list is skipped, 33.8 is cut to 33,
  // a text count gives 0, and a counter that is not known is dropped.
  tr.from_save(Json{{"unlocked", {"still_here_8", 7, "care_machine"}},
                    {"stats", {{"max_day", 33.8}, {"ads_watched", "many"}, {"invented_counter", 5}}},
                    {"seasonal", {{"cup", 1}}}});
  EXPECT_EQ(tr.unlocked(), (std::vector<std::string>{"still_here_8", "care_machine"}));
  EXPECT_EQ(tr.stats()["max_day"], 33);
  EXPECT_EQ(tr.stats()["ads_watched"], 0);
  EXPECT_EQ(tr.stats()["dumps"], 4);  // not named: keeps its value
  const Json saved = tr.to_save();
  EXPECT_FALSE(saved["stats"].contains("invented_counter"));
  // Saving writes all thirteen counters, including those the loaded entry did not name.
  EXPECT_EQ(saved["stats"].size(), 13u);
  EXPECT_EQ(saved["seasonal"], (Json{{"cup", 1}}));
  tr.from_save(saved);
  EXPECT_EQ(tr.to_save(), saved);

  // The two parts react differently to a wrong type: the trophy list becomes empty, while the
  // counters keep their values.
  tr.from_save(Json{{"unlocked", "still_here_8"}, {"stats", Json::array()}});
  EXPECT_TRUE(tr.unlocked().empty());
  EXPECT_EQ(tr.stats()["max_day"], 33);
}
