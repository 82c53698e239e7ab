// One answered card: scaling, the care streak, the result's shape in each
// case, the twist, the order of the layer calls and the card handlers.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "DeckFixture.hpp"
#include "threads_watch.hpp"

using namespace zt;
using zt::test::AnswerDeltas;
using zt::test::DeckTest;
using zt::test::make_card;

namespace {

// Goes through to_json, so a test sees which fields are written out, not which members the struct
// has. Comparing sets ignores the order and finds a surplus key as well as a lacking one.
std::set<std::string> keys_of(const TurnResult& r) {
  const Json j = to_json(r);
  std::set<std::string> out;
  for (auto it = j.begin(); it != j.end(); ++it) out.insert(it.key());
  return out;
}

// These keys are expected in each result shape tested below, whether or not the night was reached.
// A key added to the output of a plain turn has to be added here too, or the comparisons in
// ResultShapeInEachCase fail.
const std::set<std::string> kBase = {"deltas", "outcome_en", "outcome_th", "react", "ask_en", "ask_th"};

// Works on a copy, so kBase stays as it is for the next call: with({"ending", "aged"}) gives the
// six base keys plus two.
std::set<std::string> with(std::initializer_list<std::string> extra) {
  std::set<std::string> s = kBase;
  s.insert(extra.begin(), extra.end());
  return s;
}

}  // namespace

// GoogleTest builds a new fixture for each test, but the tables below run many rows inside one
// test and share its deck and services. A row therefore begins with calm_run and sets its own
// values afterwards; the other way round, calm_run would overwrite them.
class TurnTest : public DeckTest {
protected:
  // A quiet run: no sponsors, nobody away, meters in the middle.
  void calm_run(const std::string& mode = "main_story") {
    start(mode);
    DemandDeck& d = deck();
    d.sponsors.clear();
    // These four values are the baseline for expected numbers further down: 50 + love, (50 + cash)
    // * 80, 60 + buffalo and the subtractions in LookCrisisAnswers. If one changes here, those
    // sums have to change with it.
    d.love = 50;
    d.cash = 50;
    d.chaos = 20;
    d.buffalo = 60;
    d.turns_since_business_pitch = 0;
  }
  // Puts the card on show by writing last_card directly, so no draw decides what is answered.
  // apply_choice then plays the turn with its night and next draw, unless an ending stops it, so
  // the deck's meters may afterwards have moved by more than the answer's own deltas.
  std::optional<TurnResult> answer(const DeckCard& card, const std::string& choice) {
    deck().last_card = card;
    return deck().apply_choice(choice);
  }
};

TEST_F(TurnTest, ScalingOfTheAnswersDeltas) {
  struct Case {
    std::string what, mode;
    int streak, chaos;
    AnswerDeltas in;
    MeterDeltas out;
  };
  // In up_to_you mode a gain becomes a loss of half its size, rounded towards zero but at least 2:
  // 9 gives -4, 5 gives -2, 1 gives -2. A loss stays whole. In main_story a streak of 4 halves a
  // love gain (9 to 4) and a streak of 8 quarters it (9 to 2, 1 to 0). A chaos gain is halved at
  // chaos 70 (14 to 7) and quartered at 88 (14 to 3), yet a gain of 1 stays 1.
  const std::vector<Case> cases = {
      {"up to you inverts gains", "up_to_you", 0, 20, {9, -8, 0, 0}, {-4, -8, 0, 0}},
      {"up to you, small love", "up_to_you", 0, 20, {1, 5, 0, 0}, {-2, -2, 0, 0}},
      {"up to you, big love", "up_to_you", 0, 20, {14, 10, 0, 0}, {-7, -5, 0, 0}},
      {"short streak", "main_story", 3, 20, {9, 0, 0, 0}, {9, 0, 0, 0}},
      {"streak 4", "main_story", 4, 20, {9, 0, 0, 0}, {4, 0, 0, 0}},
      {"streak 8", "main_story", 8, 20, {9, 0, 0, 0}, {2, 0, 0, 0}},
      {"streak 8, small love", "main_story", 8, 20, {1, 0, 0, 0}, {0, 0, 0, 0}},
      {"losses pass", "main_story", 8, 95, {-9, -3, -5, -4}, {-9, -3, -5, -4}},
      {"chaos 69", "main_story", 0, 69, {0, 0, 14, 0}, {0, 0, 14, 0}},
      {"chaos 70", "main_story", 0, 70, {0, 0, 14, 0}, {0, 0, 7, 0}},
      {"chaos 88", "main_story", 0, 88, {0, 0, 14, 0}, {0, 0, 3, 0}},
      {"chaos 95, one point", "main_story", 0, 95, {0, 0, 1, 0}, {0, 0, 1, 0}},
      {"the myth is never damped", "main_story", 9, 95, {0, 0, 0, 20}, {0, 0, 0, 20}},
  };
  for (const auto& c : cases) {
    calm_run(c.mode);
    // Set after calm_run, which writes chaos itself. The scaling goes by chaos as it stands before
    // the answer: from 69 a gain of 14 passes whole, although it ends at 83.
    deck().care_streak = c.streak;
    deck().chaos = c.chaos;
    const auto r = answer(make_card("plain", "demand", c.in), "yes");
    ASSERT_TRUE(r) << c.what;
    // The result carries the scaled numbers, the same ones that reach the meters, not the numbers
    // printed on the card.
    EXPECT_EQ(r->deltas, c.out) << c.what;
    // The run record shows the meters as they stood before the night.
    EXPECT_EQ(gs().relationship, 50 + c.out.love) << c.what;
    // The run record counts 80 in money for a point of cash: in the first row 50 - 8 = 42 points,
    // so 3360.
    EXPECT_EQ(gs().money, (50 + c.out.cash) * 80) << c.what;
    // Starts from the row's own chaos, not from the 20 of calm_run: 88 with the damped 3 gives 91.
    EXPECT_EQ(gs().stress, std::min(100, c.chaos + c.out.chaos)) << c.what;
    EXPECT_EQ(gs().buffalo_health, 60 + c.out.buffalo) << c.what;
    EXPECT_EQ(gs().day, deck().day) << c.what;
  }
}

TEST_F(TurnTest, CareStreakByCardAndAnswer) {
  struct Case {
    std::string id, pack, choice;
    int after;
  };
  // From 3, YES on the attention card adds one, NO sets the streak to 0 (for bar_night as well),
  // WORK takes one off and an unknown answer leaves it alone. YES on the partner, look, horror,
  // man_want and land cards stays at 3: agreeing to those does not count as care.
  const std::vector<Case> cases = {
      {"attention", "demand", "yes", 4}, {"attention", "demand", "no", 0},  {"attention", "demand", "work", 2},
      {"attention", "demand", "maybe", 3}, {"bar_night", "partner", "yes", 3}, {"bar_night", "partner", "no", 0},
      {"look_crisis", "look", "yes", 3}, {"family_visit", "horror", "yes", 3}, {"man_want", "man_want", "yes", 3},
      {"thread_land", "land", "yes", 3}, {"sponsor_ok", "partner", "work", 2},
  };
  for (const auto& c : cases) {
    calm_run();
    // Starting at 3 keeps the possible results apart: 4, 0, 2 and an untouched 3. From 1, a reset
    // and a step down would both give 0.
    deck().care_streak = 3;
    ASSERT_TRUE(answer(make_card(c.id, c.pack), c.choice));
    EXPECT_EQ(deck().care_streak, c.after) << c.id << " " << c.choice;
  }
  // A work answer never takes the streak below 0.
  calm_run();
  deck().care_streak = 0;
  answer(make_card("attention", "demand"), "work");
  EXPECT_EQ(deck().care_streak, 0);
}

TEST_F(TurnTest, UnknownAnswerTakesTheFirstChoiceAndAFamilyCardMovesNothing) {
  calm_run();
  // The first set of deltas is the YES choice, the second another one. An answer the card does not
  // have falls back to the first, so cash moves by -5 and not by 9.
  auto r = answer(make_card("plain", "demand", {5, -5, 0, 0, "cheer"}, {0, 9, 0, 0}), "maybe");
  ASSERT_TRUE(r);
  // The outer parentheses stop the preprocessor from splitting the macro's arguments at the commas
  // inside the braces.
  EXPECT_EQ(r->deltas, (MeterDeltas{5, -5, 0, 0}));
  EXPECT_EQ(r->react, "cheer");

  calm_run();
  // A horror-pack card the family layer does not know: its own numbers are
  // not applied and nobody else moves a meter.
  r = answer(make_card("family_unknown", "horror", {-10, -20, 30, 5}), "yes");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->deltas, MeterDeltas{});
  // Had the card's own numbers counted, the relationship would be 40 and the money 30 * 80 = 2400.
  EXPECT_EQ(gs().relationship, 50);
  EXPECT_EQ(gs().money, 50 * 80);

  // A card without choices takes the card's own reaction.
  calm_run();
  DeckCard bare = make_card("plain", "demand");
  // Without choices there is nothing to fall back to, so the deltas stay zero and the reaction can
  // come from the card alone.
  bare.choices.clear();
  bare.react = "monsoon";
  r = answer(bare, "yes");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->react, "monsoon");
  EXPECT_EQ(r->deltas, MeterDeltas{});

  // Nothing on show, or the run over: nothing happens.
  deck().last_card = DeckCard{};
  EXPECT_FALSE(deck().apply_choice("yes"));
  // A real card goes back on show first, so that run_over is the one reason left for the refusal.
  deck().last_card = make_card("plain", "demand");
  deck().run_over = true;
  const int day = deck().day;
  EXPECT_FALSE(deck().apply_choice("yes"));
  // A refused answer must not play the night either; the unchanged day shows that.
  EXPECT_EQ(deck().day, day);
}

TEST_F(TurnTest, ResultShapeInEachCase) {
  // An ending at the first check: the card stays, no night, no next card.
  calm_run();
  // From love 50, a loss of 100 passes the bottom of the meter and ends the run right after the
  // answer. The keys "aged" and "next" are absent because neither the night nor the draw is
  // reached.
  DeckCard leaving = make_card("plain", "demand", {-100, 0, 0, 0});
  auto r = answer(leaving, "yes");
  ASSERT_TRUE(r);
  EXPECT_EQ(keys_of(*r), with({"ending"}));
  EXPECT_EQ(r->ending->id, "love");
  EXPECT_EQ(deck().day, 1);
  EXPECT_EQ(deck().last_card.id, "plain");
  EXPECT_TRUE(deck().run_over);
  // The answered card is still on show here, so it is the finished run that refuses a second
  // answer.
  EXPECT_FALSE(deck().apply_choice("yes"));

  // An ending at the second check: the night aged him into his lifespan.
  calm_run();
  // The turn moves the day from 4 to 5, and that night takes the age from 80 to 81, which meets
  // the lifespan. The check after the answer still sees 80, so only the one after the night can
  // end the run. No "next" follows, as no card is drawn.
  deck().day = 4;
  deck().age = 80;
  deck().lifespan = 81;
  r = answer(make_card("plain", "demand"), "yes");
  ASSERT_TRUE(r);
  EXPECT_EQ(keys_of(*r), with({"ending", "aged"}));
  // keys_of shows that the field was written, not what it holds, so its value is read separately.
  EXPECT_TRUE(*r->aged);
  EXPECT_EQ(r->ending->id, "old_age");
  EXPECT_EQ(r->ending->day, 5);
  EXPECT_EQ(r->ending->meters.age, 81);

  // A float at the second check is the turn's outcome.
  calm_run();
  // The night hook runs after the first check, so emptying the cash here is seen by the second
  // check alone.
  scripted_wants().night = [&] { deck().cash = 0; };
  r = answer(make_card("plain", "demand"), "yes");
  // Taken out ahead of the assertions, because a failing ASSERT leaves the test at once. Left in
  // place, the hook could empty the cash again on the nights of the cases below.
  scripted_wants().night = nullptr;
  ASSERT_TRUE(r);
  EXPECT_EQ(keys_of(*r), with({"aged", "next"}));
  EXPECT_EQ(r->react, "work");
  // Day 1 plus this night makes turn 2, the number named in the float's text.
  EXPECT_NE(r->outcome_en.find("Turn 2"), std::string::npos);
  EXPECT_GE(deck().cash, 26);

  // A float at the first check stays silent.
  calm_run();
  // 10 - 40 is below zero, so the float comes before the night. The result keeps the card's own
  // "spending", unlike the "work" of the case above; the counter and the log entry are where this
  // float can be seen.
  deck().cash = 10;
  r = answer(make_card("plain", "demand", {0, -40, 0, 0, "spending"}), "yes");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->react, "spending");
  EXPECT_EQ(deck().broke_floats, 1);
  EXPECT_TRUE(std::any_of(gs().log_entries.begin(), gs().log_entries.end(),
                          [](const LogEntry& e) { return e.title == "EMERGENCY FLOAT"; }));

  // A milestone: turn 8 is the first anniversary.
  calm_run();
  // The milestone is looked up after the day has moved on: 7 becomes 8, and day_8 is reported in
  // the same result as the next card.
  deck().day = 7;
  r = answer(make_card("plain", "demand"), "yes");
  ASSERT_TRUE(r);
  EXPECT_EQ(keys_of(*r), with({"aged", "milestone", "next"}));
  EXPECT_EQ(r->milestone->id, "day_8");
  EXPECT_EQ(r->milestone->title, "TURN 8 — still standing");

  // A minigame request.
  calm_run();
  r = answer(deck()._card_by_id("food_ask"), "yes");
  ASSERT_TRUE(r);
  EXPECT_EQ(keys_of(*r), with({"minigame", "aged", "next"}));
  // The card handed back is already on show in the deck, so the following apply_choice answers
  // exactly that card.
  EXPECT_EQ(r->next->id, deck().last_card.id);
  EXPECT_FALSE(r->next->mg);
}

TEST_F(TurnTest, BadOutcomesTwistAtHighChaosOrOnTheJuggle) {
  struct Case {
    std::string id, react;
    int chaos;
    double draw;
    bool twist;
  };
  // A twist needs a "bad" reaction, then either chaos of at least 80 or the balance_two card, and
  // a low enough draw: 0.41 twists, 0.42 does not. At chaos 79 nothing happens, nor for "secret"
  // at chaos 95.
  const std::vector<Case> cases = {
      {"plain", "bad", 80, 0.41, true},        {"plain", "bad", 80, 0.42, false},
      {"plain", "bad", 79, 0.0, false},        {"balance_two", "bad", 10, 0.41, true},
      {"plain", "secret", 95, 0.0, false},
  };
  for (const auto& c : cases) {
    calm_run();
    deck().chaos = c.chaos;
    // New for each row and null until the threads report a beat, so a null at the end means none
    // was reported.
    Json beat;
    test::watch_threads(svc()).on_beat_seen = [&](const std::string& id, const std::string&, const Json& ctx) {
      beat = Json{{"id", id}, {"ctx", ctx}};
    };
    // Restates the condition under which the deck rolls for a twist, so the two have to change
    // together. In the rows where it is false, the draw of 0.0 is not handed to the generator.
    const bool needs_draw = c.react == "bad" && (c.chaos >= 80 || c.id == "balance_two");
    // The juggle's own answer rolls first (0.5: it goes badly).
    if (needs_draw) rng().script_floats(c.id == "balance_two" ? std::vector<double>{0.5, c.draw} : std::vector<double>{c.draw});
    // Zero deltas leave chaos where the row put it, so 79 and 80 stay on their own sides of the
    // limit.
    const auto r = answer(make_card(c.id, "partner", {0, 0, 0, 0, c.react}), "yes");
    ASSERT_TRUE(r);
    if (c.twist) {
      EXPECT_EQ(r->react, "twist") << c.id;
      // The answer's own text stays in front and the twist is added behind it.
      EXPECT_EQ(r->outcome_en, "yes outcome, long enough — then a twist ruins the next chapter.");
      EXPECT_EQ(r->outcome_th, "ผลลัพธ์ของคำตอบนี้ยาวพอ — แล้วทวิสต์พังบทถัดไป");
      // Compares the whole context, so a further field beside the twist flag would fail here.
      EXPECT_EQ(beat["ctx"], Json({{"twist", true}}));
    } else {
      EXPECT_EQ(r->react, c.react) << c.id << " " << c.chaos;
      EXPECT_TRUE(beat.is_null());
    }
  }
}

namespace {

// The family layer with its deck hooks watched, and its answer replaceable.
class WatchedFamily : public FamilyHorror {
public:
  // Keeps a reference to the test's vector. The other hooks write to the same one, which puts the
  // calls of different layers into a single sequence.
  WatchedFamily(Services& svc, std::vector<std::string>& calls) : FamilyHorror(svc), calls_(calls) {}
  // Does not call the base class, so the real layer's drift and losses cannot disturb the turn.
  void overnight() override { calls_.push_back("horror_night"); }
  // An empty card stands for nothing forced. The deck then goes on to ask the threads, which the
  // expected order relies on.
  DeckCard forced_card() override {
    calls_.push_back("horror_forced");
    return {};
  }
  // Not recorded, so the expected list says nothing about when the random draw is asked.
  DeckCard maybe_draw(int) override { return {}; }
  HorrorOutcome apply(const std::string&, const std::string&) override {
    calls_.push_back("horror_apply");
    return answer;
  }
  // Public, so the test can change the reply between two turns. Left at its default, it leaves the
  // card to the deck.
  HorrorOutcome answer;

private:
  std::vector<std::string>& calls_;
};

}  // namespace

TEST_F(TurnTest, LayersAreCalledInTheTurnsOrder) {
  calm_run();
  std::vector<std::string> calls;
  DeckHooks& h = deck().hooks;
  // The services own the object and give back a reference of the derived type, through which
  // family.answer is changed later. It stays installed through the second calm_run.
  WatchedFamily& family = svc().install<FamilyHorror>(std::make_unique<WatchedFamily>(svc(), calls));
  scripted_wants().night = [&] { calls.push_back("wants_night"); };
  test::WatchedThreads& threads = test::watch_threads(svc());
  threads.on_night = [&] { calls.push_back("threads_night"); };
  // Returning false says that nothing surfaced, so the turn goes on to the forced cards.
  scripted_wants().surface = [&] {
    calls.push_back("wants_surface");
    return false;
  };
  threads.forced = [&] {
    calls.push_back("threads_forced");
    return DeckCard{};
  };
  h.autosave = [&] { calls.push_back("save"); };
  // Disconnects in its destructor. Being declared after calls, it is destroyed first, so the
  // signal cannot write to a vector that is already gone.
  ScopedConnection conn(deck().meters_changed.connect([&] { calls.push_back("meters"); }));
  ASSERT_TRUE(answer(deck()._card_by_id("attention"), "yes"));
  // The meters are announced twice, once after the answer and once after the night. The search for
  // the next card starts after the second announcement, and the save comes last.
  const std::vector<std::string> want = {"horror_apply",  "meters",        "wants_night",    "horror_night",
                                         "threads_night", "meters",        "wants_surface",  "horror_forced",
                                         "threads_forced", "save"};
  EXPECT_EQ(calls, want);

  // The family layer taking a card over replaces its texts and skips the
  // card's own handler.
  calm_run();
  // The food_ask card normally opens a minigame, so an empty minigame and an empty pending_mg show
  // that its handler did not run.
  family.answer.handled = true;
  family.answer.outcome_en = "Auntie takes the money.";
  family.answer.react = "family";
  const auto r = answer(deck()._card_by_id("food_ask"), "yes");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->outcome_en, "Auntie takes the money.");
  // The layer supplies no Thai text here, yet the result must still carry one.
  EXPECT_FALSE(r->outcome_th.empty());
  EXPECT_EQ(r->react, "family");
  EXPECT_FALSE(r->minigame);
  EXPECT_FALSE(deck().pending_mg);
}

TEST_F(TurnTest, AnswerHandlers) {
  // The card is a function rather than a value because it is built from the deck after the row's
  // setup has run. The draws are the random floats the answer will use, in order.
  struct Case {
    std::string what;
    std::function<DeckCard(DemandDeck&)> card;
    std::string choice;
    std::function<void(DemandDeck&, GameState&)> setup;
    std::vector<double> draws;
    std::function<void(DemandDeck&, const TurnResult&)> check;
  };
  // The inner lambda copies the pointer, not the text. That holds because the rows pass string
  // literals, which live as long as the program.
  auto by_id = [](const char* id) { return [id](DemandDeck& d) { return d._card_by_id(id); }; };
  auto nothing = [](DemandDeck&, GameState&) {};
  const std::vector<Case> cases = {
      {"she leaves on a trip", by_id("trip_leave"), "yes", nothing, {},
       [](auto& d, auto& r) {
         EXPECT_TRUE(d.wife_away);
         // The length of the trip varies, hence a range. away_days is still 0 after the night: the
         // turn of departure is not counted as time away.
         EXPECT_GE(d.away_left, 3);
         EXPECT_LE(d.away_left, 5);
         EXPECT_EQ(d.away_days, 0);
         EXPECT_TRUE(r.next->pack == "absence");
       }},
      {"she is kept home", by_id("trip_leave"), "no", nothing, {}, [](auto& d, auto&) { EXPECT_FALSE(d.wife_away); }},
      {"a ghosting week", by_id("trip_ghost"), "work",
       [](auto& d, auto&) { d.wife_away = true; d.away_left = 3; d.away_days = 1; }, {},
       [](auto& d, auto&) {
         EXPECT_TRUE(d.wife_away);
         // One step per turn: 3 left becomes 2 and 1 gone becomes 2. If the night counted as well,
         // this would be 1 and 3.
         EXPECT_EQ(d.away_left, 2);
         EXPECT_EQ(d.away_days, 2);
       }},
      {"the last ghosting week brings her back", by_id("trip_ghost"), "no",
       [](auto& d, auto&) { d.wife_away = true; d.away_left = 1; }, {},
       [](auto& d, auto& r) {
         // 1 left becomes 0, which ends the absence within the turn, before the next card is
         // drawn.
         EXPECT_FALSE(d.wife_away);
         EXPECT_NE(r.next->pack, "absence");
       }},
      {"she is home", by_id("trip_return"), "yes",
       [](auto& d, auto&) { d.wife_away = true; d.away_left = 1; d.away_days = 4; }, {},
       [](auto& d, auto&) {
         EXPECT_FALSE(d.wife_away);
         EXPECT_EQ(d.away_left, 0);
         EXPECT_EQ(d.away_days, 0);
       }},
      {"a second helping fattens", by_id("food_ask"), "yes",
       [](auto& d, auto&) { d.hunger = 80; d.feeds_this_season = 1; d.feed_plump = 0; }, {},
       [](auto& d, auto& r) {
         // The setup has one feeding this season already, which makes this the second helping; its
         // gain varies between these bounds.
         EXPECT_GE(d.feed_plump, 5);
         EXPECT_LE(d.feed_plump, 10);
         EXPECT_NE(r.outcome_en.find("The plump meter notices."), std::string::npos);
         // A failing ASSERT leaves just this lambda, so the loop still reaches the later rows. It
         // guards the dereferences that follow.
         ASSERT_TRUE(r.minigame);
         EXPECT_EQ(r.minigame->id, "plates");
         EXPECT_EQ(r.minigame->ctx.title_en, "DINNER — Spinning plates");
         EXPECT_EQ(r.minigame->ctx.hint_en, "Feed loop skill check.");
         EXPECT_EQ(r.minigame->ctx.stake, "dinner_rush");
         // The result describes the game to the caller while the deck keeps its own note of it;
         // both must name the same stake.
         ASSERT_TRUE(d.pending_mg);
         EXPECT_EQ(d.pending_mg->stake, "dinner_rush");
         EXPECT_EQ(d.seasons_unfed, 0);
       }},
      {"a meal refused", by_id("food_ask"), "no", [](auto& d, auto&) { d.hunger = 50; }, {},
       [](auto& d, auto& r) {
         // +12 now, then an unfed night adds 14..22.
         EXPECT_GE(d.hunger, 76);
         // 50 + 12 = 62, so the night ends between 62 + 14 = 76 and 62 + 22 = 84.
         EXPECT_LE(d.hunger, 84);
         EXPECT_FALSE(r.minigame);
       }},
      {"the plot pays off", by_id("land_plot"), "yes", nothing, {0.2},
       [](auto& d, auto& r) {
         EXPECT_EQ(r.react, "land_win");
         // Paying for land does not count as funding a buffalo story; the buffalo_visit row below
         // shows the count rising.
         EXPECT_EQ(d.buffalo_asks_funded, 0);
       }},
      {"the plot flops", by_id("land_plot"), "yes", nothing, {0.3},
       [](auto&, auto& r) { EXPECT_EQ(r.react, "land_fail"); }},
      {"broke scare, worked off", by_id("broke_scare"), "work", nothing, {},
       [](auto&, auto& r) {
         EXPECT_EQ(r.react, "recover");
         EXPECT_NE(r.outcome_en.find("beach is deferred"), std::string::npos);
         EXPECT_EQ(r.deltas.cash, 16);
       }},
      {"her figure praised", [](DemandDeck&) { return make_card("look_crisis", "look"); }, "yes",
       [](auto& d, auto&) { d.wife_age = 40; }, {},
       [](auto&, auto& r) {
         EXPECT_EQ(r.react, "gold_gift");
         EXPECT_NE(r.outcome_en.find("Softening"), std::string::npos);
       }},
      {"her figure dodged", [](DemandDeck&) { return make_card("look_crisis", "look"); }, "work",
       [](auto& d, auto&) { d.wife_age = 40; d.feed_plump = 10; }, {},
       [](auto&, auto& r) { EXPECT_NE(r.outcome_en.find("She is 40, plumpness 48"), std::string::npos); }},
      {"her figure denied", [](DemandDeck&) { return make_card("look_crisis", "look"); }, "no", nothing, {},
       [](auto&, auto& r) { EXPECT_EQ(r.react, "bad"); }},
      {"worship the boss", [](DemandDeck& d) { return d._make_buffalo_boss_card(); }, "yes",
       [](auto& d, auto&) { d.buffalo_boss_crisis = true; }, {},
       [](auto& d, auto& r) {
         EXPECT_FALSE(d.buffalo_boss_crisis);
         EXPECT_EQ(d.buffalo_asks_funded, 1);
         EXPECT_EQ(d.buffalo_boss_cooldown, 5);  // 6, then one night
         EXPECT_EQ(r.react, "buffalo_boss");
       }},
      {"fight the boss", [](DemandDeck& d) { return d._make_buffalo_boss_card(); }, "work",
       [](auto& d, auto&) { d.buffalo_boss_crisis = true; }, {},
       [](auto& d, auto& r) {
         ASSERT_TRUE(r.minigame);
         EXPECT_EQ(r.minigame->id, "buffalo_boss");
         EXPECT_EQ(r.minigame->ctx.title_en, "BUFFALO BOSS — Judgment");
         ASSERT_TRUE(d.pending_mg);
         EXPECT_EQ(d.pending_mg->stake, "buffalo_boss");
         EXPECT_EQ(d.pending_mg->crisis, true);
       }},
      {"deny the boss in the crisis", [](DemandDeck& d) { return d._make_buffalo_boss_card(); }, "no",
       [](auto& d, auto&) { d.buffalo_boss_crisis = true; d.buffalo = 40; }, {},
       [](auto& d, auto& r) {
         // In the crisis a refusal takes the myth from 40 straight to 0 and ends the run. The next
         // row gives the same answer without the crisis flag, and the run goes on.
         ASSERT_TRUE(r.ending);
         EXPECT_EQ(r.ending->id, "buffalo");
         EXPECT_EQ(d.buffalo, 0);
       }},
      {"deny the boss outside a crisis", [](DemandDeck& d) { return d._make_buffalo_boss_card(); }, "no",
       [](auto& d, auto&) { d.buffalo = 40; }, {},
       [](auto& d, auto& r) {
         EXPECT_FALSE(r.ending);
         EXPECT_EQ(r.react, "bad");
         // The bound is 16, so the whole turn may cost at most 24 points.
         EXPECT_GE(d.buffalo, 40 - 22 - 2);
       }},
      {"call out the buffalo", by_id("buffalo_care"), "no",
       [](auto& d, auto&) { d.buffalo_truth = 1; d.buffalo = 30; }, {},
       [](auto& d, auto& r) {
         ASSERT_TRUE(r.minigame);
         EXPECT_EQ(r.minigame->id, "investigate");
         EXPECT_EQ(r.minigame->ctx.prompt, "Which clue is the truth?");
         ASSERT_TRUE(r.minigame->ctx.clues);
         EXPECT_EQ(r.minigame->ctx.clues->size(), 3u);
         EXPECT_EQ(d.pending_mg->stake, "buffalo_callout");
         EXPECT_EQ(d.pending_mg->truth, 1);
         EXPECT_EQ(r.react, "secret");
         // A myth at 25 or less queues the boss critically; the next draw serves it.
         EXPECT_EQ(r.next->id, "buffalo_boss");
       }},
      {"the third paid story", by_id("buffalo_visit"), "yes",
       [](auto& d, auto&) { d.buffalo_asks_funded = 2; d.buffalo = 4; }, {},
       [](auto& d, auto& r) {
         EXPECT_EQ(d.buffalo_asks_funded, 3);
         EXPECT_EQ(r.next->id, "buffalo_boss");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    calm_run();
    // Runs after calm_run, which would overwrite these values, and before the card is built from
    // the deck. The draws are scripted last, so nothing ahead of the answer can use them up.
    c.setup(deck(), gs());
    const DeckCard card = c.card(deck());
    rng().script_floats(c.draws);
    const auto r = answer(card, c.choice);
    ASSERT_TRUE(r);
    c.check(deck(), *r);
  }
}

// Her look card: each answer's meter moves as they stand right after the
// answer (the first announcement, before the night), and which outcome is
// shown: YES and WORK write their own, NO keeps the card's.
TEST_F(TurnTest, LookCrisisAnswers) {
  struct Case {
    std::string choice;
    MeterDeltas moved;  // love, cash, chaos, buffalo
    std::string react;
    std::string outcome_has;
  };
  const std::vector<Case> cases = {
      {"yes", {8, -12, -6, 0}, "gold_gift", "“Softening”"},
      {"work", {-6, 8, 8, 0}, "saying", "She is 40, plumpness 48"},
      {"no", {-14, 0, 18, 0}, "bad", "no outcome, long enough"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choice);
    calm_run();
    DemandDeck& d = deck();
    d.wife_age = 40;
    d.feed_plump = 10;
    // Keeps the first announcement and ignores the one after the night, whose drift would be mixed
    // into the answer's own moves.
    std::optional<MeterDeltas> after;
    auto conn = d.meters_changed.connect([&] {
      // Subtracts the baseline of calm_run: after YES, love 58 and cash 38 read as 8 and -12.
      if (!after) after = MeterDeltas{d.love - 50, d.cash - 50, d.chaos - 20, d.buffalo - 60};
    });
    const auto r = answer(make_card("look_crisis", "look"), c.choice);
    // The slot refers to variables of this row, so it is disconnected before they go, and ahead of
    // the assertions, which could leave the test early.
    conn.disconnect();
    ASSERT_TRUE(r);
    ASSERT_TRUE(after);
    EXPECT_EQ(*after, c.moved);
    EXPECT_EQ(r->react, c.react);
    EXPECT_NE(r->outcome_en.find(c.outcome_has), std::string::npos) << r->outcome_en;
  }
}

TEST_F(TurnTest, LandPlotTellsTheThreadsWhetherItWorked) {
  calm_run();
  std::vector<Json> beats;
  test::watch_threads(svc()).on_beat_seen = [&](const std::string& id, const std::string& a, const Json& ctx) {
    beats.push_back(Json{{"id", id}, {"a", a}, {"ctx", ctx}});
  };
  // Serves the first turn: 0.1 is lower than the 0.2 that pays off in AnswerHandlers. The NO turn
  // scripts no draw.
  rng().script_floats({0.1});
  answer(deck()._card_by_id("land_plot"), "yes");
  calm_run();
  answer(deck()._card_by_id("land_plot"), "no");
  // A lower bound, as further beats may be reported; the first and the last are the ones checked.
  ASSERT_GE(beats.size(), 2u);
  EXPECT_EQ(beats[0], (Json{{"id", "land_plot"}, {"a", "yes"}, {"ctx", {{"land_ok", true}}}}));
  // A refusal is reported too, with land_ok false rather than with the key left out.
  EXPECT_EQ(beats.back()["ctx"], (Json{{"land_ok", false}}));
}
