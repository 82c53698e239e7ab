// The save file: the document, atomic writes, the load and its failures.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "autoload/DemandDeck.hpp"
#include "autoload/GameState.hpp"
#include "autoload/SaveManager.hpp"
#include "autoload/WifeWantManager.hpp"
#include "support/TestServices.hpp"

namespace zt {
namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void write_file(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

// A run with something in it: a rolled background, a log, flags, souvenirs.
void play_a_little(Services& svc) {
  auto& gs = svc.get<GameState>();
  gs.reset_new_game("main_story");
  gs.day = 9;
  gs.money = 4321;
  gs.set_flag("crypto");
  gs.gallery_unlock("twist_monsoon");
  gs.public_log("event", "RICE", "Ten bowls.", "สิบชาม");
  // A catalogue card on show (built cards are redrawn on load by design).
  auto& deck = svc.get<DemandDeck>();
  deck.last_card = deck._card_by_id("line_speed");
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
  EXPECT_EQ(SaveManager::entry_keys(), order);

  const std::string text = read_file(save.SAVE_PATH());
  Json doc = Json::parse(text);
  EXPECT_EQ(doc["version"], 1);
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
  auto& save_a = a->get<SaveManager>();
  ASSERT_TRUE(save_a.save_game());
  const std::string first = read_file(save_a.SAVE_PATH());

  test::TestServices b;
  fs::copy_file(save_a.SAVE_PATH(), b->get<SaveManager>().SAVE_PATH());
  ASSERT_TRUE(b->get<SaveManager>().load_game());
  EXPECT_EQ(b->get<GameState>().to_dict(), a->get<GameState>().to_dict());
  ASSERT_TRUE(b->get<SaveManager>().save_game());
  EXPECT_EQ(read_file(b->get<SaveManager>().SAVE_PATH()), first);
}

TEST(SaveFile, VersionOnlyLoadsEveryDefault) {
  test::TestServices svc;
  play_a_little(*svc);
  write_file(svc->get<SaveManager>().SAVE_PATH(), "{\"version\": 1}");
  ASSERT_TRUE(svc->get<SaveManager>().load_game());
  auto& gs = svc->get<GameState>();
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
    std::optional<std::string> content;  // nullopt: no file at all
    bool moved_aside;
  };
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
    const Json before = save.gather();

    EXPECT_FALSE(save.load_game());
    EXPECT_EQ(save.gather(), before);
    fs::path aside = save.SAVE_PATH();
    aside += ".unreadable";
    if (c.moved_aside) {
      EXPECT_FALSE(save.has_save());
      EXPECT_EQ(read_file(aside), *c.content);
      EXPECT_TRUE(svc->log().warned("unreadable"));
      // The next save cannot destroy what the player had.
      ASSERT_TRUE(save.save_game());
      EXPECT_EQ(read_file(aside), *c.content);
    } else {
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
  svc->get<GameState>().money = 1;
  EXPECT_FALSE(save.save_game());
  EXPECT_TRUE(svc->log().warned("Save failed"));
  EXPECT_TRUE(save.last_save_failed());
  EXPECT_EQ(read_file(save.SAVE_PATH()), old_text);
  fs::remove(temp);
  EXPECT_TRUE(save.save_game());
  EXPECT_FALSE(save.last_save_failed());

  // A data folder that cannot exist at all (a file stands in its path).
  test::TestServices other;
  write_file(other.dir() / "blocker", "x");
  other->set_data_dir(other.dir() / "blocker" / "data");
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
  save.rename_step = [&](const fs::path& from, const fs::path& to) {
    reached = true;
    EXPECT_EQ(from.parent_path(), to.parent_path());  // the temporary sits beside the save
    EXPECT_EQ(Json::parse(read_file(from))["game"]["money"], 777);
    return false;
  };
  EXPECT_FALSE(save.save_game());
  EXPECT_TRUE(reached);
  EXPECT_TRUE(svc->log().warned("Save failed"));
  EXPECT_EQ(read_file(save.SAVE_PATH()), old_text);
  fs::path temp = save.SAVE_PATH();
  temp += ".tmp";
  EXPECT_FALSE(fs::exists(temp));

  // A temporary left behind by a crash is ignored by the load.
  write_file(temp, "{\"game\": {\"money\": 1}}");
  save.rename_step = nullptr;
  ASSERT_TRUE(save.load_game());
  EXPECT_EQ(svc->get<GameState>().money, 4321);
}

TEST(SaveFile, UnknownEntriesAndWrongTypesKeepWhatTheyCan) {
  test::TestServices svc;
  auto& save = svc->get<SaveManager>();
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
  EXPECT_EQ(gs.money, 0);
  EXPECT_TRUE(gs.has_flag("crypto"));
  EXPECT_EQ(gs.flags.count("odd"), 0u);
  Json now = save.gather();
  EXPECT_EQ(now["giks"], Json::array());
  EXPECT_EQ(now["events_days"], 0);
  EXPECT_FALSE(now.contains("mystery_service"));
  EXPECT_EQ(now["version"], 1);
}

TEST(SaveFile, SavesAskedForDuringALoadAreWrittenOnceAfterIt) {
  test::TestServices svc;
  play_a_little(*svc);
  auto& save = svc->get<SaveManager>();
  ASSERT_TRUE(save.save_game());
  // An entry without a want makes the want service roll, which saves.
  Json doc = Json::parse(read_file(save.SAVE_PATH()));
  doc["want"] = Json::object();
  doc["game"]["money"] = 999;
  write_file(save.SAVE_PATH(), doc.dump());

  int writes = 0;
  Json written;
  save.rename_step = [&](const fs::path& from, const fs::path& to) {
    ++writes;
    written = Json::parse(read_file(from));
    EXPECT_FALSE(save.loading());
    fs::rename(from, to);
    return true;
  };
  ASSERT_TRUE(save.load_game());
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(written, save.gather());
  EXPECT_EQ(written["game"]["money"], 999);
}

}  // namespace
}  // namespace zt
