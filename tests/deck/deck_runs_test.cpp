// Whole runs: every mode reaches its endings, and a soak of seeded runs
// with random answers keeps the deck's invariants after every answer.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "DeckFixture.hpp"

using namespace zt;

namespace {

const std::vector<std::string> kModes = {"main_story", "endless",   "arcade",      "real_husband",
                                         "up_to_you",  "challenge", "play_as_wife", "sandbox"};
const std::set<std::string> kEndings = {"old_age", "caught", "love", "chaos", "buffalo"};

// How a player answers the card on show.
using Player = std::function<std::string(const DemandDeck&, Rng&)>;

// Answers at random: YES, WORK and NO with the given chances.
Player random_player(double yes, double work) {
  return [=](const DemandDeck&, Rng& r) {
    const double x = r.randf();
    return std::string(x < yes ? "yes" : (x < yes + work ? "work" : "no"));
  };
}

// Picks the answer whose meter changes score best, with a random answer one
// time in ten.
Player greedy_player(std::function<int(const DemandDeck&, const CardChoice&)> score) {
  return [=](const DemandDeck& d, Rng& r) {
    static const char* kIds[] = {"yes", "work", "no"};
    if (d.last_card.choices.empty() || r.chance(0.1)) return std::string(kIds[r.below(3)]);
    const CardChoice* best = &d.last_card.choices.front();
    for (const auto& c : d.last_card.choices)
      if (score(d, c) > score(d, *best)) best = &c;
    return best->id;
  };
}

// Works through most asks and gives in only when it buys real love: the
// long, tired marriage that ends in old age or a monsoon.
const Player kWorker = greedy_player([](const DemandDeck&, const CardChoice& c) {
  return c.love + (c.id == "work" ? 5 : 0);
});
// Mocks the buffalo while love holds.
const Player kDoubter = greedy_player([](const DemandDeck& d, const CardChoice& c) {
  return d.love < 25 ? c.love : -c.buffalo;
});

struct RunLog {
  std::string ending;  // empty when the run did not end
  int turns = 0;
};

// One services object for many runs: each run reseeds it and starts
// afresh, as Play again does. Checks the deck after every answer.
class Table {
public:
  Table() {
    d.hooks.autosave = [] {};
    d.hooks.pool_picked = [](const DeckCard& c, int weight) {
      EXPECT_GT(weight, 0) << "drew " << c.id << " from the pool with weight 0";
    };
    // The record must equal the deck at the mirror, the first announcement
    // of every answer.
    conn = d.meters_changed.connect([this] {
      if (!await_mirror) return;
      await_mirror = false;
      EXPECT_EQ(g.day, d.day);
      EXPECT_EQ(g.relationship, d.love);
      EXPECT_EQ(g.money, d.cash * 80);
      EXPECT_EQ(g.stress, d.chaos);
      EXPECT_EQ(g.buffalo_health, d.buffalo);
      EXPECT_EQ(g.beach_bum, d.beach_bum);
    });
  }

  // Plays one seeded run to its end (or `max_turns`).
  RunLog play(const std::string& mode, uint64_t seed, const Player& p, int max_turns = 400) {
    Rng& r = ts->rng();
    r.seed(seed);
    g.reset_new_game(mode, mode == "play_as_wife", mode == "real_husband");
    d.reset_run(mode);
    d.draw_card();
    RunLog log;
    for (; log.turns < max_turns; ++log.turns) {
      if (d.last_card.empty()) {
        ADD_FAILURE() << mode << " seed " << seed << ": no card on show at turn " << log.turns;
        break;
      }
      const std::string answer = p(d, r);
      await_mirror = true;
      const auto res = d.apply_choice(answer);
      if (!res) {
        ADD_FAILURE() << "an answer was refused mid-run";
        break;
      }
      for (int m : {d.love, d.cash, d.chaos, d.buffalo, d.hunger}) {
        EXPECT_GE(m, 0);
        EXPECT_LE(m, 100);
      }
      EXPECT_GE(d.feed_plump, 0);
      EXPECT_LE(d.feed_plump, 60);
      EXPECT_EQ(g.day, d.day);
      if (res->ending) {
        EXPECT_TRUE(kEndings.count(res->ending->id)) << res->ending->id;
        EXPECT_TRUE(d.run_over);
        EXPECT_FALSE(res->next);
        log.ending = res->ending->id;
        ++log.turns;
        break;
      }
      EXPECT_FALSE(d.run_over);
      if (!res->next) {
        ADD_FAILURE() << "a turn that went on brought no next card";
        break;
      }
      if (::testing::Test::HasFailure()) break;
    }
    return log;
  }

private:
  test::TestServices ts;
  DemandDeck& d = ts->get<DemandDeck>();
  GameState& g = ts->get<GameState>();
  bool await_mirror = false;
  ScopedConnection conn;
};

}  // namespace

TEST(DeckRuns, EveryModeReachesItsEndings) {
  // Caught needs a second woman, who arrives with the partner cards. In an
  // up-to-you run every gain of love turns into a loss, so she always
  // leaves before anything else can happen.
  struct Target {
    std::string ending;
    Player player;
  };
  const std::vector<Target> all = {{"love", random_player(0.34, 0.33)},
                                   {"old_age", kWorker},
                                   {"chaos", kWorker},
                                   {"buffalo", kDoubter}};
  Table table;
  uint64_t seed = 1;
  for (const auto& mode : kModes) {
    if (mode == "sandbox") continue;
    for (const auto& t : all) {
      if (mode == "up_to_you" && t.ending != "love") continue;
      bool found = false;
      for (int k = 0; k < 3000 && !found; ++k) {
        found = table.play(mode, seed++, t.player).ending == t.ending;
        if (::testing::Test::HasFailure()) return;
      }
      EXPECT_TRUE(found) << mode << " never reached " << t.ending;
    }
  }
  // A sandbox run never ends.
  for (int k = 0; k < 20; ++k) EXPECT_EQ(table.play("sandbox", seed++, kDoubter, 200).ending, "");
}

TEST(DeckRuns, SoakOfRandomRunsKeepsTheInvariants) {
  Table table;
  int ended = 0, runs = 0;
  for (uint64_t seed = 0; seed < 2000; ++seed) {
    const std::string& mode = kModes[seed % kModes.size()];
    const RunLog log = table.play(mode, 50000 + seed, random_player(0.34, 0.33), mode == "sandbox" ? 60 : 400);
    ++runs;
    ended += !log.ending.empty();
    if (::testing::Test::HasFailure()) {
      ADD_FAILURE() << "first failing run: mode " << mode << " seed " << 50000 + seed;
      return;
    }
  }
  // Every run but the sandbox ones reaches an ending within 400 turns.
  EXPECT_EQ(ended, runs - runs / static_cast<int>(kModes.size()));
}
