// Feeding, the season's skill check and what every minigame result settles
// by its stake and tier.
#include <gtest/gtest.h>

#include <functional>

#include "DeckFixture.hpp"
#include "threads_watch.hpp"
#include "autoload/MiniGameManager.hpp"
#include "core/Log.hpp"

using namespace zt;
using zt::test::DeckTest;

namespace {

// The id stays "plates" whatever the stake, so the rows that settle a boss fight or a business
// shift with it show that the outcome follows the stake and the tier, not the game played. The
// payload matters where no stake is pending.
MinigameResult result(std::string tier, Json payload = Json::object()) {
  MinigameResult r;
  r.id = "plates";
  r.tier = std::move(tier);
  r.payload = std::move(payload);
  return r;
}

// Only the stake is filled in. Tests that need crisis, truth or type set them on the returned
// value, as the small builders in the table test do.
PendingMinigame pending(std::string stake) {
  PendingMinigame p;
  p.stake = std::move(stake);
  return p;
}

// A card that changes nothing, so that answering it only passes a season.
DeckCard quiet_card() { return test::make_card("quiet_test", "demand"); }

}  // namespace

// Puts the deck at known mid-range meters and records what it reports to the story threads. With
// 50 on every meter, the largest swings in the table, 28 up and 30 down on the buffalo, end at 78
// and 20, so a measured change is the full change and not one cut short at 0.
class StakeTest : public DeckTest {
public:
  // Tests also call this by hand to get a fresh run halfway through. They keep their old deck
  // reference across the call, which holds only as long as start() resets the deck in place. The
  // recorded lists are not emptied here; a test that compares them after a second call has to
  // clear them itself.
  void SetUp() override {
    start();
    DemandDeck& d = deck();
    d.love = d.cash = d.chaos = d.buffalo = 50;
    d.hunger = 50;
    d.feed_plump = 10;
    d.wife_deal = "medium";
    // Repeated calls keep the first watcher; only its callbacks are assigned again. They are
    // installed after start(), so on the first call nothing that happens during the reset is
    // recorded.
    if (!threads) threads = &test::watch_threads(svc());
    // The started list keeps every id in order, while the last_ fields hold just the latest start.
    // A check on those fields means something only together with a row that expects a started
    // thread; otherwise they still show an earlier row's values.
    threads->on_start = [this](const std::string& id, const std::string& next, const Json& payload, int cooldown,
                               const std::string& en, const std::string& th) {
      started.push_back(id);
      last_next = next;
      last_payload = payload;
      last_cooldown = cooldown;
      last_labels = {en, th};
    };
    threads->on_clear = [this](const std::string& id) { cleared.push_back(id); };
    threads->on_bump = [this](const std::string& id, int heat, int cooldown) {
      // Id, heat and cooldown are joined into one string so that a single comparison covers all
      // three: "business_debt:2:1" is heat 2 with cooldown 1.
      bumped.push_back(id + ":" + std::to_string(heat) + ":" + std::to_string(cooldown));
    };
  }
  test::WatchedThreads* threads = nullptr;
  std::vector<std::string> started, cleared, bumped;
  std::string last_next;
  Json last_payload;
  // Stays at -1 until a first thread start is reported.
  int last_cooldown = -1;
  std::pair<std::string, std::string> last_labels;
};

// Table test of the settling rules: each row names a pending stake and a tier, and the loop below
// compares the meter changes, the reaction and the threads started. What is special to one row
// goes into its own check.
TEST_F(StakeTest, EveryStakeAndTierSettlesItsMetersReactionAndStory) {
  using Check = std::function<void(const DemandDeck&, const StakeTest&)>;
  struct Row {
    std::string name;
    PendingMinigame stake;
    std::string tier;
    // Runs after the fresh start and before the meters are read as a baseline, so whatever it
    // changes is not counted in the row's delta.
    std::function<void(DemandDeck&)> setup;
    MeterDeltas delta;  // love, cash, chaos, buffalo
    std::string react;
    std::vector<std::string> threads;
    // Gets the test object as well as the deck, since payloads, labels, bumps and clears are
    // recorded there. It may be nullptr when the common checks are enough.
    Check check;
  };
  // The crisis flag travels with the stake and is separate from the deck's own
  // buffalo_boss_crisis. Rows played inside the crisis set both: a win then gives 28 buffalo
  // instead of 20, and a loss costs 30 instead of 16.
  auto with_crisis = [](bool c) {
    PendingMinigame p = pending("buffalo_boss");
    p.crisis = c;
    return p;
  };
  // Truth 0 means the sick buffalo was a lie and 1 means it was true. The deck uses -1 for not
  // rolled yet and returns to that value once the call-out is settled.
  auto callout = [](int truth) {
    PendingMinigame p = pending("buffalo_callout");
    p.truth = truth;
    return p;
  };
  auto business = [](std::string type) {
    PendingMinigame p = pending("business_setup");
    p.type = std::move(type);
    return p;
  };
  // A shift stake carries no type of its own. The type comes from the open business, and without
  // one the thread payload falls back to "bar".
  auto shift = pending("business_shift");
  auto none = [](DemandDeck&) {};
  // The id is captured by value because the returned setup runs much later, after this call's
  // argument is gone.
  auto deal = [](std::string id) { return [id](DemandDeck& d) { d.wife_deal = id; }; };
  // The business has to be started first: days is a field of the record that _start_business()
  // creates.
  auto open = [](std::string type, int days) {
    return [type, days](DemandDeck& d) {
      d._start_business(type);
      d.business->days = days;
    };
  };
  // Tiers outside win, ok and fail do not settle alike for every stake: "perfect" at the dinner
  // rush counts as a fail, while "draw" at the call-out counts as ok. The deal shifts the loop mix
  // from its medium values: short raises the cash stakes, +6 instead of +4 and -5 instead of -3,
  // and long adds 2 love and 2 buffalo to a win but 2 less love and 3 more chaos to a loss.
  const std::vector<Row> rows = {
      {"dinner win", pending("dinner_rush"), "win", none, {3, 0, -3, 0}, "food_ask", {},
       [](const DemandDeck& d, const StakeTest&) { EXPECT_EQ(d.hunger, 42); }},
      {"dinner ok", pending("dinner_rush"), "ok", none, {0, 0, 0, 0}, "saying", {},
       [](const DemandDeck& d, const StakeTest&) { EXPECT_EQ(d.hunger, 50); }},
      {"dinner fail", pending("dinner_rush"), "fail", none, {-2, 0, 6, 0}, "bad", {},
       [](const DemandDeck& d, const StakeTest&) { EXPECT_EQ(d.feed_plump, 14); }},
      {"dinner odd tier", pending("dinner_rush"), "perfect", none, {-2, 0, 6, 0}, "bad", {}, nullptr},
      {"dinner plump cap", pending("dinner_rush"), "fail", [](DemandDeck& d) { d.feed_plump = 58; }, {-2, 0, 6, 0},
       "bad", {}, [](const DemandDeck& d, const StakeTest&) { EXPECT_EQ(d.feed_plump, 60); }},

      {"loop win medium", pending("loop_mix"), "win", none, {2, 4, -4, 0}, "recover", {},
       [](const DemandDeck&, const StakeTest&) {}},
      {"loop win short", pending("loop_mix"), "win", deal("short"), {2, 6, -4, 0}, "recover", {}, nullptr},
      {"loop win long", pending("loop_mix"), "win", deal("long"), {4, 4, -4, 2}, "recover", {}, nullptr},
      {"loop ok", pending("loop_mix"), "ok", none, {0, 1, 0, 0}, "saying", {}, nullptr},
      {"loop fail medium", pending("loop_mix"), "fail", none, {0, -3, 6, 0}, "fail", {},
       [](const DemandDeck& d, const StakeTest&) { EXPECT_EQ(d.hunger, 56); }},
      {"loop fail short", pending("loop_mix"), "fail", deal("short"), {0, -5, 6, 0}, "fail", {}, nullptr},
      {"loop fail long", pending("loop_mix"), "fail", deal("long"), {-2, -3, 9, 0}, "fail", {}, nullptr},

      {"boss win", with_crisis(false), "win", none, {3, 0, -10, 20}, "buffalo_boss", {},
       [](const DemandDeck& d, const StakeTest&) {
         // The crisis flag is cleared by a win or an ok. A loss leaves it as it was, which the two
         // fail rows show from both sides.
         EXPECT_EQ(d.buffalo_boss_wins, 1);
         EXPECT_FALSE(d.buffalo_boss_crisis);
       }},
      {"boss win in crisis", with_crisis(true), "win", [](DemandDeck& d) { d.buffalo_boss_crisis = true; },
       {3, 0, -10, 28}, "buffalo_boss", {},
       [](const DemandDeck& d, const StakeTest&) { EXPECT_FALSE(d.buffalo_boss_crisis); }},
      {"boss ok", with_crisis(true), "ok", [](DemandDeck& d) { d.buffalo_boss_crisis = true; }, {0, 0, -2, 8},
       "buffalo", {}, [](const DemandDeck& d, const StakeTest&) { EXPECT_FALSE(d.buffalo_boss_crisis); }},
      {"boss fail", with_crisis(false), "fail", none, {0, 0, 14, -16}, "twist", {},
       [](const DemandDeck& d, const StakeTest&) { EXPECT_FALSE(d.buffalo_boss_crisis); }},
      {"boss fail in crisis", with_crisis(true), "fail", [](DemandDeck& d) { d.buffalo_boss_crisis = true; },
       {0, 0, 14, -30}, "twist", {}, [](const DemandDeck& d, const StakeTest&) { EXPECT_TRUE(d.buffalo_boss_crisis); }},

      {"callout lie won", callout(0), "win", none, {-6, 0, 6, -20}, "secret", {},
       [](const DemandDeck& d, const StakeTest&) {
         // A won lie sets a ban of 16. The ok tier only raises it to at least 4: a ban of 2
         // becomes 4, and one of 9 stays 9.
         EXPECT_EQ(d.gold_ban_left, 16);
         EXPECT_EQ(d.buffalo_truth, -1);
       }},
      {"callout lie ok", callout(0), "ok", [](DemandDeck& d) { d.gold_ban_left = 2; }, {0, 0, 0, -10}, "buffalo", {},
       [](const DemandDeck& d, const StakeTest&) { EXPECT_EQ(d.gold_ban_left, 4); }},
      {"callout lie ok keeps a longer ban", callout(0), "draw", [](DemandDeck& d) { d.gold_ban_left = 9; },
       {0, 0, 0, -10}, "buffalo", {}, [](const DemandDeck& d, const StakeTest&) { EXPECT_EQ(d.gold_ban_left, 9); }},
      {"callout truth won", callout(1), "win", none, {-25, 0, 22, 8}, "bad", {"buffalo_shame"},
       [](const DemandDeck& d, const StakeTest& t) {
         // When the buffalo really was sick, winning the argument is the disaster. The ok tier
         // costs just as much, 25 love and 22 chaos, so with truth 1 only a fail avoids the shame
         // thread.
         EXPECT_TRUE(d.shame_eternal);
         EXPECT_EQ(t.last_next, "thread_buffalo_shame");
         EXPECT_EQ(t.last_payload, (Json{{"years", 1000}, {"eternal", true}}));
         EXPECT_EQ(t.bumped, std::vector<std::string>{"buffalo_shame:8:0"});
         EXPECT_EQ(t.last_labels.first, "1000 years of shame");
       }},
      {"callout truth ok", callout(1), "ok", none, {-25, 0, 22, 8}, "bad", {"buffalo_shame"}, nullptr},
      {"callout fail", callout(1), "fail", [](DemandDeck& d) { d.buffalo_truth = 1; }, {0, 0, 4, 0}, "buffalo", {},
       [](const DemandDeck& d, const StakeTest&) {
         // A lost call-out uses up the truth too, so 1 goes back to -1 and the next call-out has
         // to roll again.
         EXPECT_EQ(d.buffalo_truth, -1);
         EXPECT_FALSE(d.shame_eternal);
       }},

      {"float win", pending("sponsor_float"), "win", none, {2, 12, -8, 0}, "recover", {"sponsor_float"},
       [](const DemandDeck& d, const StakeTest& t) {
         // A win sets 8 seasons of float. The ok tier sets 3 outright, even when more is left: the
         // next row goes from 6 down to 3, unlike the gold ban, which keeps the longer value.
         EXPECT_EQ(d.sponsor_float_left, 8);
         EXPECT_EQ(t.last_payload, (Json{{"relief", true}}));
         EXPECT_EQ(t.last_cooldown, 2);
       }},
      {"float ok after a win", pending("sponsor_float"), "ok", [](DemandDeck& d) { d.sponsor_float_left = 6; },
       {0, 5, 0, 0}, "gik", {}, [](const DemandDeck& d, const StakeTest&) { EXPECT_EQ(d.sponsor_float_left, 3); }},
      {"float fail", pending("sponsor_float"), "fail", none, {-4, 0, 10, 0}, "sponsor_door", {},
       [](const DemandDeck& d, const StakeTest&) {
         // The event is drawn at random, so both outcomes are accepted. One that is already
         // waiting is kept, as the next row shows with "left".
         EXPECT_TRUE(d.pending_sponsor_event == "door" || d.pending_sponsor_event == "left");
       }},
      {"float fail keeps the pending event", pending("sponsor_float"), "fail",
       [](DemandDeck& d) { d.pending_sponsor_event = "left"; }, {-4, 0, 10, 0}, "sponsor_door", {},
       [](const DemandDeck& d, const StakeTest&) { EXPECT_EQ(d.pending_sponsor_event, "left"); }},

      {"setup win opens the bar", business("bar"), "win", none, {2, 10, -4, 0}, "bar_win", {"business_loop"},
       [](const DemandDeck& d, const StakeTest& t) {
         // An ASSERT, because the lines after it read through the optional. It leaves only this
         // lambda; the loop goes on with the next row.
         ASSERT_TRUE(d.business);
         EXPECT_EQ(d.business->type, "bar");
         EXPECT_EQ(d.business->heat, 0);
         EXPECT_EQ(d.business->cashflow, 3);
         EXPECT_EQ(t.last_payload, (Json{{"type", "bar"}, {"heat", 0}}));
         EXPECT_EQ(t.last_labels, (std::pair<std::string, std::string>{"Bar shift", "กะbar"}));
         // A successful setup also clears the debt thread, so a debt from an earlier failed
         // attempt does not run on beside the new business.
         EXPECT_EQ(t.cleared, std::vector<std::string>{"business_debt"});
       }},
      {"setup win for nails", business("nails"), "win", none, {2, 10, -4, 0}, "recover", {"business_loop"}, nullptr},
      {"setup ok", business("massage"), "ok", none, {0, 3, 0, 0}, "saying", {"business_loop"},
       [](const DemandDeck& d, const StakeTest& t) {
         // The ok tier counts a day at once, so a business just opened stands at 1. For a shift
         // the same tier takes 5 days to 6.
         EXPECT_EQ(d.business->days, 1);
         EXPECT_EQ(t.last_labels.first, "Massage (alive?)");
       }},
      {"setup fail", business("bar"), "fail", none, {0, -8, 10, 0}, "bar_fail", {"business_debt"},
       [](const DemandDeck& d, const StakeTest& t) {
         // A failed setup still leaves a business open, with heat and a negative cashflow, and
         // starts the debt thread in place of the loop thread. The payload owes 14 although the
         // meter loses only 8 cash.
         EXPECT_EQ(d.business->heat, 5);
         EXPECT_EQ(d.business->cashflow, -4);
         EXPECT_EQ(t.last_payload, (Json{{"type", "bar"}, {"owed", 14}, {"fail", true}}));
         EXPECT_EQ(t.bumped, std::vector<std::string>{"business_debt:2:1"});
       }},
      {"shift ok adds a day", shift, "ok", open("nails", 5), {0, 3, 0, 0}, "saying", {"business_loop"},
       [](const DemandDeck& d, const StakeTest&) {
         // The shift works on the business that is already there: the days grow and the type stays
         // "nails".
         EXPECT_EQ(d.business->days, 6);
         EXPECT_EQ(d.business->type, "nails");
       }},
      {"shift fail caps heat", shift, "fail", [](DemandDeck& d) { d._start_business("bar"); d.business->heat = 11; },
       {0, -8, 10, 0}, "bar_fail", {"business_debt"},
       [](const DemandDeck& d, const StakeTest&) { EXPECT_EQ(d.business->heat, 12); }},
      {"shift without a business", shift, "win", none, {2, 10, -4, 0}, "bar_win", {"business_loop"},
       [](const DemandDeck& d, const StakeTest& t) {
         // Settling a shift does not open a business. The loop thread still starts, with "bar" and
         // heat 0 in its payload.
         EXPECT_FALSE(d.business);
         EXPECT_EQ(t.last_payload, (Json{{"type", "bar"}, {"heat", 0}}));
       }},

      {"books win", pending("business_books"), "win", open("bar", 2), {0, 8, -3, 0}, "recover", {}, nullptr},
      {"books ok", pending("business_books"), "ok", none, {0, 2, 0, 0}, "saying", {}, nullptr},
      {"books fail", pending("business_books"), "fail", none, {0, -10, 8, 0}, "fail", {"business_debt"},
       [](const DemandDeck&, const StakeTest& t) { EXPECT_EQ(t.last_payload, (Json{{"owed", 10}})); }},

      {"generic win", pending(""), "win", none, {0, 3, -2, 0}, "recover", {}, nullptr},
      {"generic ok", pending("something_else"), "ok", none, {0, 0, 0, 0}, "saying", {}, nullptr},
      {"generic fail", pending(""), "fail", none, {0, 0, 5, 0}, "fail", {}, nullptr},
  };
  // The order matters: fresh deck, emptied records, row setup, pending stake, baseline, and only
  // then the result. Each step relies on the ones before it.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetUp();
    DemandDeck& d = deck();
    // Cleared after SetUp(), because from the second row on the callbacks are already installed
    // while start() runs. Cleared before row.setup(), so the books win row also shows that opening
    // a bar does not start a thread by itself.
    started.clear();
    cleared.clear();
    bumped.clear();
    row.setup(d);
    d.pending_mg = row.stake;
    // Any value but 0 would do; it makes the return to 0 after settling visible.
    d.turns_since_mg = 3;
    // Read after the setup, which may move the meters on its own.
    const int l = d.love, c = d.cash, x = d.chaos, b = d.buffalo;
    const OutcomeRecord o = d.apply_minigame_result(result(row.tier));
    // The change is measured on the deck itself, so it includes every effect of the call on the
    // four meters and not just the one the stake is known for.
    EXPECT_EQ((MeterDeltas{d.love - l, d.cash - c, d.chaos - x, d.buffalo - b}), row.delta);
    EXPECT_EQ(o.react, row.react);
    EXPECT_FALSE(o.outcome_en.empty());
    EXPECT_FALSE(o.outcome_th.empty());
    EXPECT_EQ(started, row.threads);
    EXPECT_FALSE(d.pending_mg);
    EXPECT_EQ(d.turns_since_mg, 0);
    // The game state mirrors the deck after each result. Money is cash times 80: a medium loop win
    // ends at 54 cash, so 4320.
    EXPECT_EQ(gs().relationship, d.love);
    EXPECT_EQ(gs().money, d.cash * 80);
    EXPECT_EQ(gs().stress, d.chaos);
    EXPECT_EQ(gs().buffalo_health, d.buffalo);
    // The cooldown is 8 for win, ok and fail alike.
    if (row.stake.stake == "buffalo_boss") EXPECT_EQ(d.buffalo_boss_cooldown, 8);
    if (row.stake.stake == "loop_mix") {
      // The English label is expected in both texts, so the Thai outcome also carries a tag such
      // as "[LONG TIME]".
      const std::string tag = "[" + std::string(DemandDeck::deal_label_en(d.wife_deal)) + "]";
      EXPECT_NE(o.outcome_en.find(tag), std::string::npos);
      EXPECT_NE(o.outcome_th.find(tag), std::string::npos);
    }
    // Calling an empty std::function throws, so rows with nullptr must skip this.
    if (row.check) row.check(d, *this);
  }
}

TEST_F(StakeTest, TheStakeComesFromTheResultWhenNoneIsPendingAndARunnerErrorSettlesAsOk) {
  DemandDeck& d = deck();
  d.pending_mg.reset();
  // With nothing pending, the stake is read from the result's payload; "sponsor_door" is the
  // reaction of a failed float.
  OutcomeRecord o = d.apply_minigame_result(result("fail", Json{{"stake", "sponsor_float"}}));
  EXPECT_EQ(o.react, "sponsor_door");
  // A game that could not run is nobody's loss: its stake's "ok".
  SetUp();
  d.pending_mg = pending("sponsor_float");
  // Emptied first, so that the warning found below can only come from this call.
  svc().log().clear();
  o = d.apply_minigame_result(minigame_error("connect4", "busy"));
  EXPECT_EQ(o.react, "gik");
  // The same 3 seasons an ok float gives in the table, so the error took the full ok path and not
  // just its reaction.
  EXPECT_EQ(d.sponsor_float_left, 3);
  EXPECT_TRUE(svc().log().warned("could not run"));
  // No tier reads as "ok".
  SetUp();
  d.pending_mg = pending("business_books");
  o = d.apply_minigame_result(result(""));
  EXPECT_EQ(o.react, "saying");
}

// Uses the ok tier because there the reaction gives the roll away: "bad" when the buffalo was
// sick, "buffalo" when it was a lie. With a chance of 0.42, 168 of 400 are expected, and the
// margin of 40 is about four standard deviations.
TEST_F(StakeTest, ACallOutWithNoTruthYetRollsItThen) {
  int sick = 0;
  for (int i = 0; i < 400; ++i) {
    SetUp();
    DemandDeck& d = deck();
    // Set by hand so that each pass must roll while settling.
    d.buffalo_truth = -1;
    d.pending_mg = pending("buffalo_callout");
    const OutcomeRecord o = d.apply_minigame_result(result("ok"));
    sick += o.react == "bad";
    EXPECT_TRUE(o.react == "bad" || o.react == "buffalo");
    EXPECT_EQ(d.buffalo_truth, -1);
  }
  EXPECT_NEAR(sick, 0.42 * 400, 40);
}

TEST_F(StakeTest, ABossFightLostOutsideTheCrisisOpensItAtTheNextEndingCheck) {
  DemandDeck& d = deck();
  // A loss outside the crisis costs 16, so 10 would go to -6; the meter stops at 0.
  d.buffalo = 10;
  PendingMinigame p = pending("buffalo_boss");
  p.crisis = false;
  d.pending_mg = p;
  d.apply_minigame_result(result("fail"));
  EXPECT_EQ(d.buffalo, 0);
  EXPECT_FALSE(d.buffalo_boss_crisis);
  // The first check at 0 buffalo does not end the run, it only opens the crisis. The flag is set
  // by check_ending(), not by the lost fight, which is why it is still false one line earlier.
  EXPECT_FALSE(d.check_ending().ending);
  EXPECT_TRUE(d.buffalo_boss_crisis);
  // Lost again inside the crisis: the next check ends the run.
  d.pending_mg = pending("buffalo_boss");
  d.apply_minigame_result(result("fail"));
  EXPECT_EQ(d.buffalo, 0);
  // Same meter, same lost game, but the crisis is already open, so this time the check returns an
  // ending.
  const EndingCheck end = d.check_ending();
  ASSERT_TRUE(end.ending);
  EXPECT_EQ(end.ending->id, "buffalo");
}

TEST_F(StakeTest, FeedingByHungerWithItsPlumpCapAndTheRefusals) {
  DemandDeck& d = deck();
  // Hungry: even the season's second feed calms her.
  d.hunger = 60;
  // One feed already this season would fatten a partner who is full; hunger 60 takes precedence
  // over it.
  d.feeds_this_season = 1;
  d.seasons_unfed = 2;
  FeedResult f = d.feed_wife();
  ASSERT_TRUE(f.ok);
  EXPECT_EQ(f.react, "food_ask");
  EXPECT_EQ(d.love, 55);
  EXPECT_EQ(d.chaos, 46);
  // Hunger drops by a random 28 to 42 and the meal costs 3 to 7 cash, hence the ranges here and
  // below.
  EXPECT_GE(d.hunger, 18);
  EXPECT_LE(d.hunger, 32);
  EXPECT_EQ(f.hunger, d.hunger);
  EXPECT_GE(d.cash, 43);
  EXPECT_LE(d.cash, 47);
  EXPECT_EQ(d.feeds_this_season, 2);
  EXPECT_EQ(d.seasons_unfed, 0);
  EXPECT_TRUE(gs().gallery_unlocks.end() !=
              std::find(gs().gallery_unlocks.begin(), gs().gallery_unlocks.end(), "fed_wife"));
  // Full: the first feed of the season already fattens.
  SetUp();
  // Being full changes the result even on a first feed: love rises by 1 instead of 5, chaos goes
  // up by 2, plumpness gains 6 to 12, and hunger stops at 0.
  d.hunger = 20;
  f = d.feed_wife();
  EXPECT_EQ(f.react, "spending");
  EXPECT_EQ(d.love, 51);
  EXPECT_EQ(d.chaos, 52);
  EXPECT_GE(d.feed_plump, 16);
  EXPECT_LE(d.feed_plump, 22);
  EXPECT_EQ(d.hunger, 0);
  // In between: a plain feed.
  SetUp();
  // The middle band earns 3 love and 2 less chaos and leaves plumpness at 10.
  d.hunger = 40;
  f = d.feed_wife();
  EXPECT_EQ(f.react, "food_ask");
  EXPECT_EQ(d.love, 53);
  EXPECT_EQ(d.chaos, 48);
  EXPECT_EQ(d.feed_plump, 10);
  // Feeding on and on: plumpness stops at 60 and a rush follows at times,
  // pending as the dinner rush.
  int rushes = 0;
  for (int i = 0; i < 60; ++i) {
    // Refilled on each pass so that sixty meals cannot run the cash down.
    d.cash = 50;
    f = d.feed_wife();
    EXPECT_LE(d.feed_plump, 60);
    if (f.minigame) {
      ++rushes;
      EXPECT_TRUE(f.minigame->id == "plates" || f.minigame->id == "books");
      EXPECT_EQ(f.minigame->ctx.title_en, "DINNER RUSH");
      EXPECT_EQ(f.minigame->ctx.stake, "dinner_rush");
      ASSERT_TRUE(d.pending_mg);
      EXPECT_EQ(d.pending_mg->stake, "dinner_rush");
      // Dropped without settling, so the next pass sees only a rush of its own.
      d.pending_mg.reset();
    }
  }
  EXPECT_EQ(d.feed_plump, 60);
  // Wide limits on purpose: the rush is random, and only rare or constant rushes should fail here.
  EXPECT_GT(rushes, 15);
  EXPECT_LT(rushes, 50);
  // The night puts the season's count back.
  d._overnight_tick(false);
  EXPECT_EQ(d.feeds_this_season, 0);

  // Refusals change nothing.
  for (auto [setup, en] : std::vector<std::pair<std::function<void(DemandDeck&)>, std::string>>{
           {[](DemandDeck& x) { x.wife_away = true; }, "She’s away. Rice waits."},
           {[](DemandDeck& x) { x.beach_bum = x.solo = true; }, "Nobody to feed."},
           {[](DemandDeck& x) { x.between_women = true; }, "Nobody to feed."},
           {[](DemandDeck& x) { x.wife_name.clear(); }, "Nobody to feed."},
           {[](DemandDeck& x) { x.run_over = true; }, "Nobody to feed."},
       }) {
    SetUp();
    setup(d);
    // Taken after the setup, so the comparison shows what feed_wife() alone changed in the saved
    // state.
    const Json before = d.to_save();
    f = d.feed_wife();
    EXPECT_FALSE(f.ok);
    EXPECT_EQ(f.outcome_en, en);
    EXPECT_FALSE(f.outcome_th.empty());
    EXPECT_FALSE(f.minigame);
    EXPECT_EQ(d.to_save(), before);
  }
}

TEST_F(StakeTest, TheSkillCheckComesAfterTheFirstAnswerThenEverySecondSeason) {
  DemandDeck& d = deck();
  // One answer is one season. The card is placed as last_card because apply_choice() answers that
  // one, and the quiet card keeps its own effects out of the way.
  auto answer = [&] {
    d.last_card = quiet_card();
    ASSERT_TRUE(d.apply_choice("work"));
  };
  EXPECT_FALSE(d.should_mix_minigame());
  answer();
  EXPECT_TRUE(d.should_mix_minigame());  // the opener
  // Taking the game uses up the opener and makes "loop_mix" the pending stake. The count of
  // seasons goes back to 0 only when the result is settled.
  const MinigameSpec first = d.pop_mixed_minigame();
  EXPECT_FALSE(d.loop_opener_pending);
  EXPECT_EQ(d.pending_mg->stake, "loop_mix");
  EXPECT_EQ(first.ctx.title_en, "SKILL CHECK · MEDIUM TIME");
  EXPECT_EQ(first.ctx.stake, "loop_mix");
  EXPECT_EQ(first.ctx.prompt, "Which clue is true this season?");
  ASSERT_TRUE(first.ctx.clues);
  EXPECT_EQ(first.ctx.clues->size(), 3u);
  d.apply_minigame_result(result("ok"));
  answer();
  EXPECT_FALSE(d.should_mix_minigame());
  answer();
  EXPECT_TRUE(d.should_mix_minigame());
  // A card's game settled in between postpones it by two seasons.
  d.pending_mg = pending("dinner_rush");
  // The game was due at this point. Settling another stake sets the count to 0, so it takes two
  // more answers to become due again.
  d.apply_minigame_result(result("ok"));
  EXPECT_FALSE(d.should_mix_minigame());
  answer();
  EXPECT_FALSE(d.should_mix_minigame());
  answer();
  EXPECT_TRUE(d.should_mix_minigame());
  // Never while a game is running.
  svc().get<MiniGameManager>().mark_run_started();
  // Still due, as the line above the run shows; only the running game holds it back.
  EXPECT_FALSE(d.should_mix_minigame());
  svc().get<MiniGameManager>().mark_run_finished();
  // Seasons away do not count.
  d.turns_since_mg = 0;
  d.wife_away = true;
  // Five seasons outlast the three nights below, so she is away during all of them.
  d.away_left = 5;
  for (int i = 0; i < 3; ++i) {
    d._overnight_tick(false);
    EXPECT_EQ(d.turns_since_mg, 0);
  }
}

// The deck remembers up to three recent games and picks outside them, which leaves one choice out
// of four once the memory is full. After A, B, C, D it holds B, C and D, so the fifth pick must be
// A.
TEST_F(StakeTest, TheLoopMixSettlesIntoACycleOfAllFourGames) {
  for (const char* deal : {"short", "medium", "long"}) {
    SCOPED_TRACE(deal);
    SetUp();
    DemandDeck& d = deck();
    d.wife_deal = deal;
    // Hunger, the deal and the open bar change the odds of the early picks, but they must not
    // break the cycle.
    d.hunger = 80;
    d._start_business("bar");
    std::vector<std::string> picks;
    for (int i = 0; i < 8; ++i) {
      picks.push_back(d.pop_mixed_minigame().id);
      EXPECT_LE(d.recent_minigames.size(), 3u);
    }
    for (int i = 4; i < 8; ++i) EXPECT_EQ(picks[i], picks[i - 4]);
    std::set<std::string> four(picks.begin(), picks.begin() + 4);
    EXPECT_EQ(four, (std::set<std::string>{"plates", "connect4", "books", "investigate"}));
  }
}

TEST_F(StakeTest, ExtraEntriesDoubleAGamesChanceOfTheFirstPick) {
  // Short deal and a hungry partner: plates three times, the others once.
  int plates = 0;
  const int n = 3000;
  for (int i = 0; i < n; ++i) {
    DemandDeck& d = deck();
    // Without this, the memory would rule out recent games and the weights could not be measured
    // on a first pick.
    d.recent_minigames.clear();
    d.wife_deal = "short";
    d.hunger = 75;
    d.business.reset();
    plates += d.pop_mixed_minigame().id == "plates";
  }
  // Three of six entries give 1500 plates out of 3000; the margin is 120.
  EXPECT_NEAR(plates, n * 3 / 6, n * 0.04);
}

TEST_F(StakeTest, TheBusinessOpensClosesAndPicksItsGame) {
  DemandDeck& d = deck();
  d._start_business("spa");
  // An unknown type opens as a bar.
  EXPECT_EQ(d.business->type, "bar");
  EXPECT_EQ(d.business->heat, 2);
  EXPECT_TRUE(gs().has_flag("has_business"));
  // Starting again replaces the open business; there is no need to close it first.
  d._start_business("massage");
  EXPECT_EQ(d.business->type, "massage");
  EXPECT_NE(std::find(gs().gallery_unlocks.begin(), gs().gallery_unlocks.end(), "business_massage"),
            gs().gallery_unlocks.end());
  d._clear_business();
  EXPECT_FALSE(d.business);
  EXPECT_FALSE(gs().has_flag("has_business"));
  // Closing clears both threads, loop first. The exact match also shows that the two starts above
  // cleared nothing.
  EXPECT_EQ(cleared, (std::vector<std::string>{"business_loop", "business_debt"}));
  EXPECT_EQ(DemandDeck::_minigame_for_business("massage"), "connect4");
  for (const char* t : {"bar", "nails", "other"}) EXPECT_EQ(DemandDeck::_minigame_for_business(t), "plates");
}
