// Whole runs: every mode reaches its endings, and a soak of seeded runs
// with random answers keeps the deck's invariants after every answer.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "DeckFixture.hpp"
#include "autoload/DeckCatalog.hpp"
#include "data/StoryThreadCards.hpp"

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

// Keeps every woman it meets at the bar and strings the two along rather
// than choose; otherwise answers like the worker below, at random one time
// in five.
Player juggler() {
  return [](const DemandDeck& d, Rng& r) {
    static const char* kIds[] = {"yes", "work", "no"};
    const std::string& id = d.last_card.id;
    if (id == "bar_night") return std::string("yes");
    if (id == "balance_two" || id == "choose_one") return std::string("no");
    if (d.last_card.choices.empty() || r.chance(0.2)) return std::string(kIds[r.below(3)]);
    auto score = [](const CardChoice& c) { return c.love + (c.id == "work" ? 5 : 0); };
    const CardChoice* best = &d.last_card.choices.front();
    for (const auto& c : d.last_card.choices)
      if (score(c) > score(*best)) best = &c;
    return best->id;
  };
}

// The answer that closes a storyline that came back: YES, except where
// YES keeps it going.
std::string settling_answer(const std::string& card) {
  static const std::set<std::string> by_no = {"thread_land_trouble",   "thread_land_pressure",       "thread_bar_soft_open",
                                              "thread_twist",          "thread_leave_echo",          "thread_business_shift",
                                              "thread_business_inspection", "thread_business_viral"};
  return by_no.count(card) ? "no" : "yes";
}

// Works through most asks and gives in only when it buys real love: the
// long, tired marriage that ends in old age or a monsoon. A storyline that
// comes back he settles rather than work around it for ever.
const Player kWorker = greedy_player([](const DemandDeck& d, const CardChoice& c) {
  if (d.last_card.id.rfind("thread_", 0) == 0) return c.id == settling_answer(d.last_card.id) ? 1 : 0;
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
      if (skip_announcements > 0) {
        --skip_announcements;
        return;
      }
      await_mirror = false;
      EXPECT_EQ(g.day, d.day);
      EXPECT_EQ(g.relationship, d.love);
      EXPECT_EQ(g.money, d.cash * 80);
      EXPECT_EQ(g.stress, d.chaos);
      EXPECT_EQ(g.buffalo_health, d.buffalo);
      EXPECT_EQ(g.beach_bum, d.beach_bum);
    });
  }

  // The love life stays within its bounds: the rosters keep their caps, the
  // second woman and the women on offer are never the partner herself.
  void check_rosters() {
    EXPECT_LE(d.sponsors.size(), 6u);
    EXPECT_LE(d.exes.size(), 8u);
    if (d.wife_name.empty()) return;
    if (d.has_second()) EXPECT_NE(d.second->name, d.wife_name);
    if (d.bar_prospect && !d.solo) EXPECT_NE(d.bar_prospect->name, d.wife_name);
    // An ex card on show never offers the partner herself.
    if (!d.run_over && d.last_card.id == "ex_returns" && !d.solo && !d.between_women) {
      EXPECT_TRUE(d.pending_ex);
      if (d.pending_ex) EXPECT_NE(d.pending_ex->name, d.wife_name);
    }
  }

  // Commits a pick on show at random, as the picker overlay would; answers
  // whether the run goes on.
  bool commit_picks(Rng& r) {
    while (d.last_card.id == "pick_woman" && !d.run_over) {
      EXPECT_FALSE(d.partner_candidates.empty());
      const PickResult res = d.commit_woman_pick(r.below(static_cast<int>(d.partner_candidates.size())));
      EXPECT_TRUE(res.ok);
      check_rosters();
      if (!res.ok) return false;
      if (!res.skip_season && !res.next) return false;
    }
    return !d.last_card.empty();
  }

  // Settles a game the way the screen does, with a random tier (now and
  // then a runner error), and checks the meters stay in range.
  void settle(const MinigameSpec& spec, Rng& r) {
    static const char* kTiers[] = {"win", "ok", "fail"};
    ++games;
    const MinigameResult res =
        r.chance(0.05) ? minigame_error(spec.id, "busy") : MinigameResult{spec.id, kTiers[r.below(3)], 0, Json::object()};
    const OutcomeRecord o = d.apply_minigame_result(res);
    EXPECT_FALSE(o.outcome_en.empty());
    EXPECT_FALSE(d.pending_mg);
    for (int m : {d.love, d.cash, d.chaos, d.buffalo, d.hunger}) {
      EXPECT_GE(m, 0);
      EXPECT_LE(m, 100);
    }
    if (d.business) {
      EXPECT_GE(d.business->heat, 0);
      EXPECT_LE(d.business->heat, 12);
      EXPECT_GE(d.business->cashflow, -10);
      EXPECT_LE(d.business->cashflow, 20);
    }
  }

  // Plays one seeded run to its end (or `max_turns`). Before an answer the
  // player presses a button with the chance `buttons`: DUMP with the chance
  // `dump`, else BAR. With `extras` the player also feeds her now and then
  // and plays every game that comes (the card's own and the season's skill
  // check) with a random tier.
  RunLog play(const std::string& mode, uint64_t seed, const Player& p, int max_turns = 400, double buttons = 0,
              double dump = 0.5, bool extras = false) {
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
      if (!commit_picks(r)) break;
      if (buttons > 0 && r.chance(buttons)) {
        const DeckCard shown = r.chance(dump) ? d.go_dump() : d.go_to_bar();
        if (!shown.empty()) EXPECT_EQ(d.last_card.id, shown.id);
        if (!commit_picks(r)) break;
      }
      if (extras && r.chance(0.15)) {
        const FeedResult f = d.feed_wife();
        feeds += f.ok;
        if (f.minigame) settle(*f.minigame, r);
        EXPECT_GE(d.feed_plump, 0);
        EXPECT_LE(d.feed_plump, 60);
      }
      const std::string answer = p(d, r);
      shown.insert(d.last_card.id);
      // A beach answer that ends the chapter announces it before the mirror.
      await_mirror = d.last_card.pack != "beach";
      // Dumping her announces the change on the spot, before the mirror.
      skip_announcements = d.last_card.id == "dump_her" && answer == "yes" ? 1 : 0;
      const auto res = d.apply_choice(answer);
      if (!res) {
        ADD_FAILURE() << "an answer was refused mid-run";
        break;
      }
      for (int m : {d.love, d.cash, d.chaos, d.buffalo, d.hunger}) {
        EXPECT_GE(m, 0);
        EXPECT_LE(m, 100);
      }
      check_rosters();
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
      if (d.beach_bum) beach_seen = true;
      if (extras) {
        if (res->minigame) settle(*res->minigame, r);
        else if (d.should_mix_minigame()) settle(d.pop_mixed_minigame(), r);
        check_rosters();
      }
      if (::testing::Test::HasFailure()) break;
    }
    return log;
  }

  // Every card id answered so far.
  std::set<std::string> shown;
  int games = 0, feeds = 0;
  bool beach_seen = false;

private:
  test::TestServices ts;
  DemandDeck& d = ts->get<DemandDeck>();
  GameState& g = ts->get<GameState>();
  bool await_mirror = false;
  int skip_announcements = 0;
  ScopedConnection conn;
};

}  // namespace

TEST(DeckRuns, EveryModeReachesItsEndings) {
  // Caught needs a second woman, met at the bar (no woman is kept beside
  // the partner when playing as the wife). In an up-to-you run every gain of
  // love turns into a loss, so she always leaves before anything else can
  // happen.
  struct Target {
    std::string ending;
    Player player;
  };
  const std::vector<Target> all = {{"love", random_player(0.34, 0.33)},
                                   {"old_age", kWorker},
                                   {"chaos", kWorker},
                                   {"buffalo", kDoubter},
                                   {"caught", juggler()}};
  Table table;
  uint64_t seed = 1;
  for (const auto& mode : kModes) {
    if (mode == "sandbox") continue;
    for (const auto& t : all) {
      if (mode == "up_to_you" && t.ending != "love") continue;
      if (mode == "play_as_wife" && t.ending == "caught") continue;
      bool found = false;
      for (int k = 0; k < 30000 && !found; ++k) {
        found = table.play(mode, seed++, t.player, 400, t.ending == "caught" ? 0.1 : 0, 0).ending == t.ending;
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
  std::set<std::string> endings;
  int caught_runs = 0;
  for (uint64_t seed = 0; seed < 3000; ++seed) {
    const std::string& mode = kModes[seed % kModes.size()];
    // Each seed plays with its own leaning: some give in, some work, some
    // refuse, so that between them every ending comes up.
    const double yes = 0.1 + 0.8 * static_cast<double>((seed * 7) % 10) / 10.0;
    const double work = (1.0 - yes) * static_cast<double>((seed * 3) % 10) / 10.0;
    const bool juggling = seed % 3 == 2;
    const Player p = juggling ? juggler() : random_player(yes, work);
    const RunLog log =
        table.play(mode, 50000 + seed, p, mode == "sandbox" ? 60 : 400, juggling ? 0.1 : 0.04, juggling ? 0 : 0.5,
                   seed % 2 == 0);
    ++runs;
    ended += !log.ending.empty();
    if (!log.ending.empty()) endings.insert(log.ending);
    if (log.ending == "caught") ++caught_runs;
    if (::testing::Test::HasFailure()) {
      ADD_FAILURE() << "first failing run: mode " << mode << " seed " << 50000 + seed;
      return;
    }
  }
  // Every run but the sandbox ones reaches an ending within 400 turns, and
  // between them they reach all five.
  EXPECT_EQ(ended, runs - runs / static_cast<int>(kModes.size()));
  EXPECT_EQ(endings, kEndings) << caught_runs;
  // The family layer and the story threads play along and show all of
  // their cards; the player fed her, played the games and went to the
  // beach, and every beach hustle came up.
  for (const auto& c : FamilyHorror::cards()) EXPECT_TRUE(table.shown.count(c.id)) << c.id;
  for (const auto& c : DeckCatalog::beach_cards()) EXPECT_TRUE(table.shown.count(c.id)) << c.id;
  EXPECT_TRUE(table.beach_seen);
  EXPECT_TRUE(table.shown.count("man_want"));
  // Every storyline comes back, and every one of its cards is answered.
  for (const auto& id : StoryThreadCards::ids()) EXPECT_TRUE(table.shown.count(id)) << id;
  EXPECT_GT(table.feeds, 1000);
  EXPECT_GT(table.games, 1000);
}
