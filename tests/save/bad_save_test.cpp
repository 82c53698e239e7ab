// Saves that are broken, hostile or out of reach: what the player keeps and
// what the game says, and that a save killed mid-write never loses the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "autoload/DemandDeck.hpp"
#include "autoload/GameState.hpp"
#include "autoload/ModeManager.hpp"
#include "autoload/SaveManager.hpp"
#include "core/Numbers.hpp"
#include "core/Rng.hpp"
#include "support/TestServices.hpp"

namespace zt {
namespace {

namespace fs = std::filesystem;

// What stands at a path: a file's bytes, a link's target, or a folder.
std::string what_is_at(const fs::path& p) {
  std::error_code ec;
  // symlink_status looks at the link itself, so a link to a special file is reported by its target
  // and never opened, and a dangling link still counts as something there.
  const auto st = fs::symlink_status(p, ec);
  if (ec || !fs::exists(st)) return "<nothing>";
  if (fs::is_symlink(st)) return "<link to " + fs::read_symlink(p).string() + ">";
  if (fs::is_directory(st)) return "<folder>";
  fs::permissions(p, fs::perms::owner_read, fs::perm_options::add, ec);
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  // An empty file gives an empty string, which stays distinct from the marker for a missing one.
  s << in.rdbuf();
  return s.str();
}

// Binary mode keeps the bytes on disk equal to the text, which the later comparisons with
// what_is_at depend on.
void write_text(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

fs::path aside_of(const fs::path& save) {
  // The suffix is appended with += because / would name an entry inside the save path instead of a
  // sibling beside it.
  fs::path p = save;
  p += SaveManager::UNREADABLE_SUFFIX;
  return p;
}

void play_a_little(Services& svc) {
  auto& gs = svc.get<GameState>();
  gs.reset_new_game("main_story");
  // Differs from the amounts in the broken files, so a failed load that leaked into memory would
  // show.
  gs.money = 4321;
  svc.get<DemandDeck>().reset_run("main_story");
}

// Answers `n` cards the way a player might; every meter stays in range.
void answer_turns(Services& svc, int n) {
  auto& deck = svc.get<DemandDeck>();
  for (int t = 0; t < n; ++t) {
    const auto& choices = deck.last_card.choices;
    // Without choices the range below would run from 0 to -1, so the loop ends first.
    if (choices.empty()) break;
    // The id is copied because choices refers into last_card, which applying the choice may
    // replace.
    const std::string id = choices[svc.rng().randi_range(0, static_cast<int>(choices.size()) - 1)].id;
    if (!deck.apply_choice(id)) break;
    // A failed ASSERT leaves only this helper; the calling test carries on.
    for (int m : {deck.love, deck.cash, deck.chaos, deck.buffalo}) ASSERT_TRUE(m >= 0 && m <= 100) << m;
  }
}

// Both arguments are the insides of JSON objects, without braces, and an empty one gives {}. For
// example, a game of "money": 5 with empty reigns becomes {"version": 1, "game": {"money": 5},
// "reigns": {}}.
std::string doc(const std::string& game, const std::string& reigns) {
  return "{\"version\": 1, \"game\": {" + game + "}, \"reigns\": {" + reigns + "}}";
}

// Joins item(0) to item(n-1) with commas between them and none at the ends, ready to stand inside
// a JSON list or object; n of 0 gives an empty string.
std::string many(int n, const std::function<std::string(int)>& item) {
  std::string out;
  for (int k = 0; k < n; ++k) out += (k ? "," : "") + item(k);
  return out;
}

TEST(BadSave, WhatThePlayerKeepsAndWhatTheGameSays) {
  // The first two both mean that load_game returns false and the run in memory is unchanged; they
  // differ in where the file ends up. Only the third replaces the run.
  enum class Keeps { TheFileAsItWas, ItsMovedAsideCopy, ItsLoadedGame };
  struct Case {
    const char* name;
    std::function<void(const fs::path& save)> make;
    Keeps keeps;
    const char* says;    // a warning the load gives (nullptr: none)
    bool next_save;      // whether the next save may write
    std::function<void(Services&)> check = nullptr;  // the loaded game
  };
  const std::string huge = "2147483647";
  // The largest unsigned 64-bit value, which turns into -1 when squeezed into a signed 64-bit
  // integer.
  const std::string unsigned_max = "18446744073709551615";
  const Case cases[] = {
      {"no read permission",
       [](const fs::path& p) {
         write_text(p, doc("\"money\": 207", ""));
         fs::permissions(p, fs::perms::none);
       },
       // Root reads it anyway; everyone else cannot.
       ::geteuid() == 0 ? Keeps::ItsLoadedGame : Keeps::ItsMovedAsideCopy, ::geteuid() == 0 ? nullptr : "unreadable",
       true},
      {"a read error", [](const fs::path& p) { fs::create_symlink("/proc/self/mem", p); },
       Keeps::ItsMovedAsideCopy, "unreadable", true},
      {"a folder at the path", [](const fs::path& p) { fs::create_directories(p / "inside"); },
       Keeps::TheFileAsItWas, nullptr, false},
      {"larger than the cap",
       [](const fs::path& p) {
         // The padding alone is as long as the cap, so the whole document is over it. The JSON is
         // otherwise well formed, which leaves size as the only ground for refusing it.
         write_text(p, doc("\"money\": 207, \"pad\": \"" + std::string(SaveManager::MAX_FILE_BYTES, 'a') + "\"", ""));
       },
       Keeps::ItsMovedAsideCopy, "unreadable", true},
      {"unreadable and cannot be moved aside",
       [](const fs::path& p) {
         write_text(p, "{\"game\": {\"money\": 207");
         // A folder with something in it blocks the aside path, since a file cannot be renamed
         // onto a folder.
         fs::create_directories(aside_of(p) / "older");
       },
       Keeps::TheFileAsItWas, "could not be moved aside", false},
      {"huge and unsigned numbers",
       [&](const fs::path& p) {
         write_text(p, doc("\"day\": " + huge + ", \"money\": " + unsigned_max +
                               ", \"income\": 1e300, \"times_recovered\": " + unsigned_max +
                               ", \"arcade_score\": " + huge,
                           many(14, [&](int k) {
                             // The count of 14 passed to many must match this list, as k indexes
                             // it directly.
                             static const char* keys[] = {"love", "cash", "chaos", "buffalo", "day", "age", "wife_age",
                                                          "lifespan", "seasons_unfed", "turns_since_mg",
                                                          "turns_since_business_pitch", "care_streak", "chaos_strikes",
                                                          "away_days"};
                             // Even positions get the signed maximum and odd ones the unsigned.
                             // Thus love (0) is 2147483647 and cash (1) is the unsigned value;
                             // both must end at 100, whereas a cash wrapped to -1 would not.
                             return std::string("\"") + keys[k] + "\": " + (k % 2 ? unsigned_max : huge);
                           })));
       },
       Keeps::ItsLoadedGame, nullptr, true,
       [](Services& svc) {
         auto& gs = svc.get<GameState>();
         auto& d = svc.get<DemandDeck>();
         EXPECT_EQ(gs.day, kSaneCount);
         EXPECT_EQ(gs.money, kSaneMoney);  // not -1
         EXPECT_EQ(gs.income, kSaneMoney);
         EXPECT_EQ(gs.times_recovered, kSaneCount);
         EXPECT_EQ(d.love, 100);
         EXPECT_EQ(d.cash, 100);
         EXPECT_EQ(d.day, kSaneCount);
         EXPECT_EQ(d.lifespan, kSaneAge);
         EXPECT_EQ(d.turns_since_mg, kSaneCount);
       }},
      {"negative counts",
       [](const fs::path& p) {
         write_text(p, doc("\"day\": -5, \"money\": -1e300, \"times_recovered\": -9, "
                           "\"endless_days_survived\": -2147483648",
                           "\"love\": -50, \"day\": -2147483648, \"seasons_unfed\": -1, "
                           "\"turns_since_mg\": -2147483648, \"wife_age\": -3, \"buffalo_truth\": -99"));
       },
       Keeps::ItsLoadedGame, nullptr, true,
       [](Services& svc) {
         auto& gs = svc.get<GameState>();
         auto& d = svc.get<DemandDeck>();
         // Days are counted from 1, so their floor is 1, while the other counts stop at 0.
         EXPECT_EQ(gs.day, 1);
         EXPECT_EQ(gs.money, -kSaneMoney);  // an overdraft may be saved, not a bottomless one
         EXPECT_EQ(gs.times_recovered, 0);
         EXPECT_EQ(gs.endless_days_survived, 0);
         EXPECT_EQ(d.love, 0);
         EXPECT_EQ(d.day, 1);
         EXPECT_EQ(d.seasons_unfed, 0);
         EXPECT_EQ(d.wife_age, 0);
         EXPECT_TRUE(d.buffalo_truth >= -1 && d.buffalo_truth <= 1);
       }},
      {"long lists",
       [](const fs::path& p) {
         // Every third entry is a new id and the rest repeat one: s0, bar_meet, bar_meet, s3 and
         // so on. That makes 1000 distinct ids plus bar_meet, so both the removal of repeats and
         // the cap come into play.
         std::string souvenirs =
             many(3000, [](int k) { return k % 3 ? "\"bar_meet\"" : "\"s" + std::to_string(k) + "\""; });
         // Entries that are no proper id: a path, an empty string, a number and an overlong name.
         souvenirs += ", \"../../etc\", \"\", 7, \"" + std::string(300, 'x') + "\"";
         write_text(p, doc("\"gallery_unlocks\": [" + souvenirs + "], \"log_entries\": [" +
                               many(5000, [](int) { return std::string("{\"kind\": \"x\", \"title\": \"T\"}"); }) + "]",
                           ""));
       },
       Keeps::ItsLoadedGame, nullptr, true,
       [](Services& svc) {
         auto& gs = svc.get<GameState>();
         EXPECT_EQ(gs.log_entries.size(), static_cast<std::size_t>(GameState::MAX_LOG));
         EXPECT_EQ(gs.gallery_unlocks.size(), GameState::MAX_SOUVENIRS);
         EXPECT_EQ(gs.gallery_unlocks[0], "s0");
         EXPECT_EQ(gs.gallery_unlocks[1], "bar_meet");  // once, where it first stood
         EXPECT_EQ(std::count(gs.gallery_unlocks.begin(), gs.gallery_unlocks.end(), "bar_meet"), 1);
       }},
      {"wrong types and unknown ids",
       [](const fs::path& p) {
         write_text(p, doc("\"current_mode\": \"hacker_mode\", \"challenge_id\": \"../x\", \"money\": \"lots\", "
                           "\"gallery_unlocks\": {\"a\": 1}, \"day\": [3]",
                           "\"love\": \"a lot\", \"cash\": null, \"wife_age\": {}"));
       },
       Keeps::ItsLoadedGame, nullptr, true,
       [](Services& svc) {
         auto& gs = svc.get<GameState>();
         auto& d = svc.get<DemandDeck>();
         EXPECT_EQ(gs.current_mode, "main_story");
         EXPECT_EQ(gs.challenge_id, "");
         // The run in memory had 4321, so 0 shows that an unusable value falls back to a default
         // and not to what the running game held.
         EXPECT_EQ(gs.money, 0);
         EXPECT_EQ(gs.day, 1);
         EXPECT_TRUE(gs.gallery_unlocks.empty());
         // Meters have starting values of their own, so a wrong type does not leave them at zero.
         EXPECT_EQ(d.love, 60);
         EXPECT_EQ(d.cash, 55);
         EXPECT_EQ(d.wife_age, DemandDeck::WIFE_AGE_START);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestServices svc;
    play_a_little(*svc);
    auto& save = svc->get<SaveManager>();
    const fs::path path = save.SAVE_PATH();
    c.make(path);
    const std::string there = what_is_at(path);
    // Taken before the load, so that a refused one can be shown to leave the gathered state as it
    // was.
    const Json before = save.gather();

    const bool loaded = save.load_game();
    EXPECT_EQ(loaded, c.keeps == Keeps::ItsLoadedGame);
    // Without an expected warning only the word "unreadable" is ruled out; other messages may
    // appear.
    if (c.says) EXPECT_TRUE(svc->log().warned(c.says));
    else EXPECT_FALSE(svc->log().warned("unreadable"));
    switch (c.keeps) {
      case Keeps::TheFileAsItWas:
        EXPECT_EQ(what_is_at(path), there);
        EXPECT_EQ(save.gather(), before);  // and the run in memory goes on
        break;
      case Keeps::ItsMovedAsideCopy:
        EXPECT_EQ(what_is_at(path), "<nothing>");
        // For a symlink this compares the target, so the link itself must have been moved and not
        // a copy of what it points to.
        EXPECT_EQ(what_is_at(aside_of(path)), there);
        EXPECT_EQ(save.gather(), before);
        break;
      case Keeps::ItsLoadedGame:
        if (c.check) c.check(*svc);
        // Clamped values must also be playable, so some turns are taken before the game is saved
        // again.
        answer_turns(*svc, 30);
        break;
    }
    // Saving is refused just where the original still stands at the path, as writing there would
    // destroy it.
    EXPECT_EQ(save.save_game(), c.next_save);
    if (!c.next_save) {
      EXPECT_TRUE(svc->log().warned("Save failed"));
      EXPECT_EQ(what_is_at(path), there);
    } else {
      // What was written reads back as a whole save, within the bounds.
      test::TestServices again;
      // Separate services on the same folder make the load depend on the file alone, with nothing
      // carried over in memory.
      again->set_data_dir(svc->data_dir());
      ASSERT_TRUE(again->get<SaveManager>().load_game());
      const Json mine = save.gather()["game"], theirs = again->get<SaveManager>().gather()["game"];
      // Compared key by key so that a failure names the field.
      for (auto it = mine.begin(); it != mine.end(); ++it) EXPECT_EQ(theirs[it.key()], it.value()) << it.key();
      // The new save goes to the normal path and must not touch the copy set aside.
      if (c.keeps == Keeps::ItsMovedAsideCopy) EXPECT_EQ(what_is_at(aside_of(path)), there);
    }
  }
}

TEST(BadSave, AKeptUnreadableFileIsWrittenOverOnlyOnPurpose) {
  struct Case {
    const char* name;
    std::function<bool(Services&)> then;  // what lets saving on again
  } cases[] = {
      {"a new run", [](Services& s) {
         // Starting a run gives up the old one deliberately, so the guard ends although the file
         // is still unreadable.
         s.get<ModeManager>().start_mode("main_story");
         return true;
       }},
      {"the file loads after all", [](Services& s) {
         auto& save = s.get<SaveManager>();
         // The amount is neither that of the broken file nor that of the run in memory, so 99 can
         // only come from this text.
         write_text(save.SAVE_PATH(), doc("\"money\": 99", ""));
         return save.load_game() && s.get<GameState>().money == 99;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestServices svc;
    play_a_little(*svc);
    auto& save = svc->get<SaveManager>();
    write_text(save.SAVE_PATH(), "{\"game\": {\"money\": 207");
    // The guard needs both conditions: a file that does not parse, and an aside path that is
    // blocked.
    fs::create_directories(aside_of(save.SAVE_PATH()) / "older");
    EXPECT_FALSE(save.load_game());
    EXPECT_TRUE(save.guarding_unreadable());
    // Repeated autosaves must not wear the guard down, and a direct save_game is refused like
    // them.
    for (int k = 0; k < 3; ++k) save.autosave();
    EXPECT_FALSE(save.save_game());
    EXPECT_EQ(what_is_at(save.SAVE_PATH()), "{\"game\": {\"money\": 207");

    ASSERT_TRUE(c.then(*svc));
    EXPECT_FALSE(save.guarding_unreadable());
    EXPECT_TRUE(save.save_game());
    EXPECT_FALSE(save.last_save_failed());
  }
}

TEST(BadSave, AStaleTemporaryIsRemovedAtStart) {
  test::TestServices svc;
  auto& save = svc->get<SaveManager>();
  fs::path temp = save.SAVE_PATH();
  temp += SaveManager::TEMP_SUFFIX;
  // The round without a save has to come first, because the file written in the second stays on
  // disk. In the first round load_game returns false and must still clear the temporary.
  for (bool with_save : {false, true}) {
    SCOPED_TRACE(with_save);
    if (with_save) write_text(save.SAVE_PATH(), doc("\"money\": 5", ""));
    // A half document under the temporary name must never be taken for the save.
    write_text(temp, "{\"game\": {\"mo");
    EXPECT_EQ(save.load_game(), with_save);
    EXPECT_FALSE(fs::exists(temp));
  }
  // The game's start tidies without a load, and leaves anything but a file.
  write_text(temp, "half");
  save.remove_stale_temp();
  EXPECT_FALSE(fs::exists(temp));
  fs::create_directory(temp);
  save.remove_stale_temp();
  EXPECT_TRUE(fs::is_directory(temp));
}

// A child process saves over and over and is killed at random moments: the
// save file is always one whole document, the old one or a newer one.
TEST(BadSave, KilledMidSaveLeavesAWholeSave) {
  test::TestServices svc;
  play_a_little(*svc);
  auto& save = svc->get<SaveManager>();
  // A whole file must exist before the first kill, which may land before the child has finished
  // any save.
  ASSERT_TRUE(save.save_game());
  // How long one save takes here sets the range of the kill moments.
  timespec t0{}, t1{};
  clock_gettime(CLOCK_MONOTONIC, &t0);
  for (int k = 0; k < 5; ++k) ASSERT_TRUE(save.save_game());
  clock_gettime(CLOCK_MONOTONIC, &t1);
  // The average of five saves in microseconds, at least 50 so the range of delays never shrinks to
  // nothing. Five saves in 2000 us give 400, and the kills then fall between 0 and 1600 us, spread
  // over about four saves.
  const long one_save_us =
      std::max(50L, ((t1.tv_sec - t0.tv_sec) * 1000000L + (t1.tv_nsec - t0.tv_nsec) / 1000) / 5);

  Rng dice;
  // The fixed seed repeats the draws, but the range is measured, so the exact moments still vary
  // between runs.
  dice.seed(77);
  int last_money = svc->get<GameState>().money;
  for (int kill = 0; kill < 40; ++kill) {
    SCOPED_TRACE(kill);
    svc->get<GameState>().money = last_money;  // the child saves on from the file's game
    // The child works on its own copy of the memory, so its rising money never reaches the
    // parent's GameState; only the file is shared.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      auto& gs = svc->get<GameState>();
      // The loop has no exit, so the child never returns into the test framework or runs
      // destructors that could clean up the shared folder.
      for (;;) {
        // One more per save, which makes the amount in the file tell how recent that save is.
        gs.money += 1;
        save.save_game();
      }
    }
    ::usleep(static_cast<useconds_t>(dice.randi_range(0, static_cast<int>(one_save_us * 4))));
    ::kill(child, SIGKILL);
    int status = 0;
    // Waiting also ensures that the writer is gone before the file is read.
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    const std::string text = what_is_at(save.SAVE_PATH());
    // With exceptions off, broken text gives a discarded value, which is not an object and fails
    // the next check.
    const Json back = Json::parse(text, nullptr, false);
    ASSERT_TRUE(back.is_object()) << text.substr(0, 80);
    EXPECT_EQ(SaveManager::serialize(back), text);  // whole, not cut short
    const int money = back["game"]["money"].get<int>();
    // With last_money at 100, a kill before any save finished leaves 100, and one after three
    // finished saves leaves 103.
    EXPECT_GE(money, last_money);  // the old save or a newer one
    last_money = money;
    // Whatever the kill left beside it goes with the next load.
    test::TestServices next;
    next->set_data_dir(svc->data_dir());
    // The load must succeed as well as tidy up, since a leftover temporary is no reason to refuse
    // a good save.
    ASSERT_TRUE(next->get<SaveManager>().load_game());
    fs::path temp = save.SAVE_PATH();
    temp += SaveManager::TEMP_SUFFIX;
    EXPECT_FALSE(fs::exists(temp));
  }
}

}  // namespace
}  // namespace zt
