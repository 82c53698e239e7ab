// The save file: the document, atomic writes, the load and its failures.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "autoload/AdService.hpp"
#include "autoload/AirportRoamManager.hpp"
#include "autoload/ButterflyManager.hpp"
#include "autoload/ComfortBuffs.hpp"
#include "autoload/DailyReturnManager.hpp"
#include "autoload/DemandDeck.hpp"
#include "autoload/GamblingDebtManager.hpp"
#include "autoload/GameState.hpp"
#include "autoload/GikManager.hpp"
#include "autoload/GinKhaoManager.hpp"
#include "autoload/GoldManager.hpp"
#include "autoload/HusbandWantManager.hpp"
#include "autoload/RandomEventManager.hpp"
#include "autoload/SaveManager.hpp"
#include "autoload/SecretBankManager.hpp"
#include "autoload/TrophyService.hpp"
#include "autoload/TwistManager.hpp"
#include "autoload/WifeAbsenceManager.hpp"
#include "autoload/WifeWantManager.hpp"
#include "support/TestServices.hpp"

namespace zt {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line endings as they are on disk, so texts can be compared byte for byte. A
// missing file reads as an empty string.
std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Replaces the whole file. The stream closes on return, so the text is on disk before the caller
// goes on to load it.
void write_file(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

// A run with something in it: a rolled background, a log, flags, souvenirs.
void play_a_little(Services& svc) {
  auto& gs = svc.get<GameState>();
  // Comes first, because a reset after the lines below would undo what they set.
  gs.reset_new_game("main_story");
  gs.day = 9;
  gs.money = 4321;
  gs.set_flag("crypto");
  gs.gallery_unlock("twist_monsoon");
  gs.public_log("event", "RICE", "Ten bowls.", "สิบชาม");
  // A catalogue card on show (built cards are redrawn on load by design).
  auto& deck = svc.get<DemandDeck>();
  deck.last_card = deck._card_by_id("line_speed");
  // A failed ASSERT leaves only this helper; the calling test carries on.
  ASSERT_EQ(deck.last_card.id, "line_speed");
}

TEST(SaveFile, DocumentShapeAndFormat) {
  test::TestServices svc;
  auto& save = svc->get<SaveManager>();
  EXPECT_EQ(save.SAVE_PATH(), svc.dir() / "zovrek_tamblo_save.json");
  EXPECT_FALSE(save.has_save());
  play_a_little(*svc);
  ASSERT_TRUE(save.save_game());
  EXPECT_TRUE(save.has_save());

  const std::vector<std::string> order = {"game",      "giks",         "butterfly",   "twists",   "gold",
                                          "gin_khao",  "gamble",       "airport",     "wife_trip", "want",
                                          "husband_want", "secret_banks", "divorce",  "daily_return",
                                          "comfort",   "trophies",     "ads",         "reigns",   "events_days"};
  // This is the order in which entries are handled, not the order in the file, where the keys are
  // sorted.
  EXPECT_EQ(SaveManager::entry_keys(), order);

  const std::string text = read_file(save.SAVE_PATH());
  Json doc = Json::parse(text);
  EXPECT_EQ(doc["version"], 1);
  // Nineteen entries and the version make 20 keys, so an extra or missing key shows up here.
  EXPECT_EQ(doc.size(), order.size() + 1);
  EXPECT_TRUE(doc["giks"].is_array());
  EXPECT_TRUE(doc["events_days"].is_number());
  EXPECT_EQ(doc["game"]["money"], 4321);
  EXPECT_EQ(doc["game"]["log_entries"][0]["body_th"], "สิบชาม");
  // Sorted keys, one tab per level, Thai written as UTF-8.
  EXPECT_EQ(text, doc.dump(1, '\t'));
  EXPECT_NE(text.find("\n\t\"game\": {\n\t\t\"arcade_score\""), std::string::npos);
  EXPECT_NE(text.find("สิบชาม"), std::string::npos);
  // Saving changes nothing.
  EXPECT_EQ(save.gather(), doc);
}

TEST(SaveFile, SaveLoadSaveIsStable) {
  test::TestServices a;
  play_a_little(*a);
  a->get<WifeWantManager>().roll_want();  // a load rolls a want when the save has none
  auto& save_a = a->get<SaveManager>();
  ASSERT_TRUE(save_a.save_game());
  const std::string first = read_file(save_a.SAVE_PATH());

  test::TestServices b;
  fs::copy_file(save_a.SAVE_PATH(), b->get<SaveManager>().SAVE_PATH());
  ASSERT_TRUE(b->get<SaveManager>().load_game());
  // Compares the run record in memory before anything is saved again, so a loss in loading is told
  // apart from a loss in writing.
  EXPECT_EQ(b->get<GameState>().to_dict(), a->get<GameState>().to_dict());
  ASSERT_TRUE(b->get<SaveManager>().save_game());
  // Compares bytes, which is stricter than comparing parsed documents.
  EXPECT_EQ(read_file(b->get<SaveManager>().SAVE_PATH()), first);
}

TEST(SaveFile, VersionOnlyLoadsEveryDefault) {
  test::TestServices svc;
  // Fills the services first, so that the zeros and empty lists below must come from the load and
  // not from a fresh start.
  play_a_little(*svc);
  write_file(svc->get<SaveManager>().SAVE_PATH(), "{\"version\": 1}");
  ASSERT_TRUE(svc->get<SaveManager>().load_game());
  auto& gs = svc->get<GameState>();
  // A load without a "game" entry does not keep the 4321 already in memory; missing values become
  // defaults.
  EXPECT_EQ(gs.money, 0);
  EXPECT_EQ(gs.income, 0);
  EXPECT_EQ(gs.expenses, 0);
  EXPECT_TRUE(gs.log_entries.empty());
  EXPECT_TRUE(gs.gallery_unlocks.empty());
  EXPECT_EQ(svc->get<SaveManager>().gather()["events_days"], 0);
}

TEST(SaveFile, FailedLoadsChangeNothingAndKeepTheBytes) {
  struct Case {
    const char* name;
    // The optional separates a missing file from an empty one: the first is left at that, the
    // second counts as unreadable and is moved aside.
    std::optional<std::string> content;  // nullopt: no file at all
    bool moved_aside;
  };
  // The list is valid JSON and even contains a "game" object, but the document's root has to be an
  // object.
  const Case cases[] = {
      {"no file", std::nullopt, false},
      {"a JSON list", "[1, 2, {\"game\": {}}]", true},
      {"not JSON", "{\"game\": {\"money\": 12", true},
      {"empty file", "", true},
      {"nested too deep", std::string(100000, '[') + std::string(100000, ']'), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestServices svc;
    play_a_little(*svc);
    auto& save = svc->get<SaveManager>();
    if (c.content) write_file(save.SAVE_PATH(), *c.content);
    // Taken after the run has been filled, so a load that cleared or half applied something would
    // show as a difference.
    const Json before = save.gather();

    EXPECT_FALSE(save.load_game());
    EXPECT_EQ(save.gather(), before);
    fs::path aside = save.SAVE_PATH();
    // += appends to the file name itself, while / would have made a path inside a folder of that
    // name.
    aside += ".unreadable";
    if (c.moved_aside) {
      // The file is moved, not copied, so nothing is left at the save path.
      EXPECT_FALSE(save.has_save());
      EXPECT_EQ(read_file(aside), *c.content);
      EXPECT_TRUE(svc->log().warned("unreadable"));
      // The next save cannot destroy what the player had.
      ASSERT_TRUE(save.save_game());
      EXPECT_EQ(read_file(aside), *c.content);
    } else {
      // With no file to begin with, there is nothing to set aside.
      EXPECT_FALSE(fs::exists(aside));
    }
  }
}

TEST(SaveFile, UnwritableFolderWarnsAndKeepsTheOldSave) {
  test::TestServices svc;
  play_a_little(*svc);
  auto& save = svc->get<SaveManager>();
  ASSERT_TRUE(save.save_game());
  const std::string old_text = read_file(save.SAVE_PATH());

  // The temporary file cannot be created (its name is taken by a folder).
  fs::path temp = save.SAVE_PATH();
  temp += ".tmp";
  fs::create_directory(temp);
  // Changes the run so that the new document differs from the old one. Otherwise an overwritten
  // save would look the same as a kept one.
  svc->get<GameState>().money = 1;
  EXPECT_FALSE(save.save_game());
  EXPECT_TRUE(svc->log().warned("Save failed"));
  EXPECT_TRUE(save.last_save_failed());
  EXPECT_EQ(read_file(save.SAVE_PATH()), old_text);
  // Once the folder is gone the same call works again, and the success clears the failure mark.
  fs::remove(temp);
  EXPECT_TRUE(save.save_game());
  EXPECT_FALSE(save.last_save_failed());

  // A data folder that cannot exist at all (a file stands in its path).
  test::TestServices other;
  // A regular file cannot contain a folder, so "blocker/data" cannot be created.
  write_file(other.dir() / "blocker", "x");
  other->set_data_dir(other.dir() / "blocker" / "data");
  // The autosave gives its caller no result to check here, so the failure is looked for in the
  // log.
  other->get<SaveManager>().autosave();
  EXPECT_TRUE(other->log().warned("Save failed"));
  EXPECT_FALSE(other->get<SaveManager>().has_save());
}

TEST(SaveFile, SaveInterruptedBeforeTheRenameLeavesThePreviousSave) {
  test::TestServices svc;
  play_a_little(*svc);
  auto& save = svc->get<SaveManager>();
  ASSERT_TRUE(save.save_game());
  const std::string old_text = read_file(save.SAVE_PATH());

  svc->get<GameState>().money = 777;
  bool reached = false;
  // Stands in for the last step of a save. Returning false without moving anything acts out a
  // failure after the temporary file was written.
  save.rename_step = [&](const fs::path& from, const fs::path& to) {
    reached = true;
    // Being in the same folder keeps both names on one file system, where a rename can replace the
    // old save in a single step.
    EXPECT_EQ(from.parent_path(), to.parent_path());  // the temporary sits beside the save
    // The temporary must already hold the complete new document at this point. A half-written file
    // would not parse.
    EXPECT_EQ(Json::parse(read_file(from))["game"]["money"], 777);
    return false;
  };
  EXPECT_FALSE(save.save_game());
  EXPECT_TRUE(reached);
  EXPECT_TRUE(svc->log().warned("Save failed"));
  EXPECT_EQ(read_file(save.SAVE_PATH()), old_text);
  fs::path temp = save.SAVE_PATH();
  temp += ".tmp";
  // A save that fails in a controlled way removes its temporary file.
  EXPECT_FALSE(fs::exists(temp));

  // A temporary left behind by a crash is ignored by the load.
  write_file(temp, "{\"game\": {\"money\": 1}}");
  // Removes the failing step, so a save made during the load would not run into it.
  save.rename_step = nullptr;
  ASSERT_TRUE(save.load_game());
  // The three possible sources have different amounts: 4321 in the save, 777 in memory and 1 in
  // the temporary. Only the save can give this result.
  EXPECT_EQ(svc->get<GameState>().money, 4321);
}

TEST(SaveFile, UnknownEntriesAndWrongTypesKeepWhatTheyCan) {
  test::TestServices svc;
  auto& save = svc->get<SaveManager>();
  // Mixes wrong types, unknown names and an unfamiliar version with a few good values. The load
  // must succeed and drop just the parts it cannot use.
  Json doc = {{"version", 7},
              {"game", {{"day", 5}, {"money", "lots"}, {"flags", {{"crypto", true}, {"odd", "yes"}}}}},
              {"giks", {{"not", "a list"}}},
              {"want", "nope"},
              {"reigns", Json::array()},
              {"twists", {{"twists_seen", {"a"}}, {"from_the_future", {1, 2}}}},
              {"events_days", "soon"},
              {"mystery_service", {{"x", 1}}}};
  write_file(save.SAVE_PATH(), doc.dump());
  ASSERT_TRUE(save.load_game());
  auto& gs = svc->get<GameState>();
  EXPECT_EQ(gs.day, 5);
  // "lots" is not a number, so money takes its default while day, in the same entry, is kept.
  EXPECT_EQ(gs.money, 0);
  EXPECT_TRUE(gs.has_flag("crypto"));
  // Counts the key itself, because a flag stored as false might look the same through has_flag.
  EXPECT_EQ(gs.flags.count("odd"), 0u);
  Json now = save.gather();
  EXPECT_EQ(now["giks"], Json::array());
  EXPECT_EQ(now["events_days"], 0);
  // An entry that no service owns is not carried over into the next save.
  EXPECT_FALSE(now.contains("mystery_service"));
  // The version is written afresh: the 7 that was loaded does not come back.
  EXPECT_EQ(now["version"], 1);
}

// One document with every entry set away from its defaults: each owner must
// end up holding its own entry (not a copy kept for it), and the entries
// that write into the run record must come after "game".
TEST(SaveFile, EveryEntryReachesItsOwnerInTableOrder) {
  // Some values clash on purpose to show the order. "game" says the butterfly is inactive and
  // "butterfly" says active, so the later entry must win. The day count of 6.8 must load as 6, cut
  // off and not rounded to 7.
  const Json doc = {
      {"version", 1},
      {"game",
       {{"money", 640},
        {"butterfly_active", false},
        {"beach_bum", true},
        {"flags", {{"divorced", true}, {"divorce_proceedings", true}, {"crypto", true}}}}},
      {"giks", Json::array({{{"name", "Boonmee"}, {"rich", true}, {"danger", 4}, {"affection", 33}, {"male", true}}})},
      {"butterfly", {{"nights_out", 6}, {"active", true}}},
      {"twists", {{"twists_seen", {"monsoon_flood"}}, {"days_since_twist", 9}}},
      {"gold", {{"days_without_gold", 5}, {"gold_hunger", 40}, {"gifts_given", 2}}},
      {"gin_khao", {{"asks_today", 3}, {"meals_today", 2}, {"skips_today", 1}, {"last_ask_day", 7}}},
      {"gamble", {{"outstanding_debt", 9000}, {"days_since_episode", 4}}},
      {"airport", {{"husband_away", true}, {"days_away", 3}}},
      {"wife_trip", {{"wife_away", true}, {"return_after", 5}, {"excuse_id", "aunt_sick"}}},
      {"want", {{"current_want", {{"kind", "gold"}, {"id", "want_gold"}}}, {"last_kind", "gold"}}},
      {"husband_want", {{"current", {{"kind", "beer"}}}, {"turns_since_surface", 5}, {"sulk_left", 1}}},
      {"secret_banks", {{"husband_balance", 1234}, {"wife_discovered", true}}},
      {"divorce", Json::object()},  // an empty entry resets, clearing the two flags "game" brought
      {"daily_return", {{"last_calendar_day", "2026-12-30"}, {"streak", 4}}},
      {"comfort", {{"inventory", {{"nice_5m", 3}}}}},
      {"trophies", {{"unlocked", {"man_wins_dump"}}, {"stats", {{"dumps", 2}}}}},
      {"ads", {{"reigns_cards_since_break", 4}, {"last_break_unix", 1798600000}}},
      {"reigns", {{"love", 71}, {"beach_bum", false}}},  // the deck's beach state wins over the record's
      {"events_days", 6.8}};

  struct Probe {
    const char* key;
    std::function<void(Services&)> check;
  };
  // Keep the probes in the order of the entry table, because the keys are compared with it at the
  // end.
  const Probe probes[] = {
      {"game", [](Services& s) { EXPECT_EQ(s.get<GameState>().money, 640); }},
      {"giks",
       [](Services& s) {
         ASSERT_EQ(s.get<GikManager>().giks().size(), 1u);
         EXPECT_EQ(s.get<GikManager>().giks()[0].name, "Boonmee");
         EXPECT_EQ(s.get<GikManager>().giks()[0].danger, 4);
       }},
      {"butterfly",
       [](Services& s) {
         EXPECT_EQ(s.get<ButterflyManager>().nights_out, 6);
         // "game" set this to false, so it is true only if "butterfly" was applied afterwards.
         EXPECT_TRUE(s.get<GameState>().butterfly_active);
       }},
      {"twists",
       [](Services& s) {
         EXPECT_EQ(s.get<TwistManager>().twists_seen, (std::vector<std::string>{"monsoon_flood"}));
         EXPECT_EQ(s.get<TwistManager>().days_since_twist, 9);
       }},
      {"gold", [](Services& s) { EXPECT_EQ(s.get<GoldManager>().gold_hunger, 40); }},
      {"gin_khao", [](Services& s) { EXPECT_EQ(s.get<GinKhaoManager>().last_ask_day, 7); }},
      {"gamble", [](Services& s) { EXPECT_EQ(s.get<GamblingDebtManager>().outstanding_debt, 9000); }},
      {"airport", [](Services& s) { EXPECT_TRUE(s.get<AirportRoamManager>().husband_away); }},
      {"wife_trip",
       [](Services& s) {
         EXPECT_EQ(s.get<WifeAbsenceManager>().return_after, 5);
         EXPECT_EQ(s.get<WifeAbsenceManager>().excuse_id, "aunt_sick");
       }},
      {"want",
       [](Services& s) {
         EXPECT_EQ(js::s(s.get<WifeWantManager>().current_want, "id"), "want_gold");
         EXPECT_EQ(s.get<WifeWantManager>().last_kind, "gold");
       }},
      {"husband_want",
       [](Services& s) {
         EXPECT_EQ(js::s(s.get<HusbandWantManager>().current, "kind"), "beer");
         EXPECT_EQ(s.get<HusbandWantManager>().turns_since_surface, 5);
       }},
      {"secret_banks",
       [](Services& s) {
         EXPECT_EQ(s.get<SecretBankManager>().husband_balance, 1234);
         EXPECT_TRUE(s.get<SecretBankManager>().wife_discovered);
       }},
      {"divorce",
       [](Services& s) {
         auto& gs = s.get<GameState>();
         EXPECT_FALSE(gs.has_flag("divorced"));
         EXPECT_FALSE(gs.has_flag("divorce_proceedings"));
         // The divorce reset clears its own two flags and leaves the others from "game" in place.
         EXPECT_TRUE(gs.has_flag("crypto"));
       }},
      {"daily_return", [](Services& s) { EXPECT_EQ(s.get<DailyReturnManager>().streak, 4); }},
      {"comfort", [](Services& s) { EXPECT_EQ(s.get<ComfortBuffs>().inventory_count("nice_5m"), 3); }},
      {"trophies",
       [](Services& s) {
         EXPECT_EQ(s.get<TrophyService>().unlocked(), (std::vector<std::string>{"man_wins_dump"}));
         EXPECT_EQ(s.get<TrophyService>().stats().at("dumps"), 2);
       }},
      {"ads", [](Services& s) { EXPECT_EQ(s.get<AdService>().reigns_cards_since_break, 4); }},
      {"reigns",
       [](Services& s) {
         EXPECT_EQ(s.get<DemandDeck>().love, 71);
         // The record was loaded with true, so false here shows that "reigns" was applied after
         // "game".
         EXPECT_FALSE(s.get<GameState>().beach_bum);
         EXPECT_FALSE(s.get<DemandDeck>().last_card.id.empty());  // no card saved: one is drawn
       }},
      {"events_days", [](Services& s) { EXPECT_EQ(s.get<RandomEventManager>().days_since_event, 6); }},
  };

  test::TestServices svc;
  auto& save = svc->get<SaveManager>();
  write_file(save.SAVE_PATH(), doc.dump());
  ASSERT_TRUE(save.load_game());
  std::vector<std::string> probed;
  for (const auto& p : probes) {
    SCOPED_TRACE(p.key);
    probed.emplace_back(p.key);
    p.check(*svc);
  }
  // Adding an entry to the save table without a probe above fails here, so new entries cannot go
  // untested.
  EXPECT_EQ(probed, SaveManager::entry_keys());
}

TEST(SaveFile, SavesAskedForDuringALoadAreWrittenOnceAfterIt) {
  test::TestServices svc;
  play_a_little(*svc);
  auto& save = svc->get<SaveManager>();
  ASSERT_TRUE(save.save_game());
  // An entry without a want makes the want service roll (which itself
  // never saves during a load); whatever hears the roll asks for a save.
  Listener heard;
  // Turns the roll into a save request in the middle of a load, when entries later in the table
  // have not been applied yet.
  svc->get<WifeWantManager>().want_rolled.connect(heard, [&](const Json&) { save.autosave(); });
  Json doc = Json::parse(read_file(save.SAVE_PATH()));
  doc["want"] = Json::object();
  // Differs from the 4321 in memory, so the written file shows whether it holds the loaded run.
  doc["game"]["money"] = 999;
  write_file(save.SAVE_PATH(), doc.dump());

  int writes = 0;
  Json written;
  // The step does the real rename itself, because it replaces the built-in one, and returns true
  // to report success.
  save.rename_step = [&](const fs::path& from, const fs::path& to) {
    ++writes;
    written = Json::parse(read_file(from));
    // The postponed save must run after the loading mark has been cleared.
    EXPECT_FALSE(save.loading());
    fs::rename(from, to);
    return true;
  };
  ASSERT_TRUE(save.load_game());
  // Zero would mean that the request was lost, and more than one that requests were not combined.
  EXPECT_EQ(writes, 1);
  // A document written halfway through the load would still hold old values for the later entries
  // and would not match the final state.
  EXPECT_EQ(written, save.gather());
  EXPECT_EQ(written["game"]["money"], 999);
}

}  // namespace
}  // namespace zt
