// The draw: weights, the weighted pick, the chance card, the call-out
// dressing, the boss queue and the priority chain.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "DeckFixture.hpp"
#include "autoload/ComfortBuffs.hpp"
#include "autoload/DeckCatalog.hpp"
#include "core/Clock.hpp"

using namespace zt;
using zt::test::DeckTest;

namespace {

// Checks card selection from the inside out: first the weight of each card, then the roll that
// walks those weights, then the rules that override the pool. Weights depend on the deal, the day,
// an open business, shame, a gold ban and comfort buffs, so a test pins the ones it relies on
// before reading a number. Scripted random values fix single outcomes at their edges, and long
// runs with tolerances cover the shares. Cards that skip the pool, such as the boss or the trip
// cards, are reached by setting deck fields and calling draw_card.
std::map<std::string, int> weights_by_id(const DemandDeck& d, const std::vector<DeckCard>& table) {
  const std::vector<int> w = d._pool_weights(table);
  std::map<std::string, int> out;
  for (std::size_t i = 0; i < table.size(); ++i) out[table[i].id] = w[i];
  return out;
}

// The sum is also the number of units a weighted roll is spread over, 56 for the demand table of
// the worked example.
int total(const std::map<std::string, int>& w) {
  int t = 0;
  for (auto& [id, x] : w) t += x;
  return t;
}

}  // namespace

TEST_F(DeckTest, WeightsOfTheWorkedExample) {
  start();
  DemandDeck& d = deck();
  // A medium deal on day 4 is the baseline: the deal cases of the next test move away from these
  // numbers, and the early-day cuts no longer apply.
  d.wife_deal = "medium";
  d.day = 4;
  d.shame_eternal = false;
  d.gold_ban_left = 0;
  // An open business would take open_a_bar to 0 and upset the chaos total below.
  d.business.reset();
  const std::map<std::string, int> demand = {
      {"food_ask", 5},     {"gold_chain", 5},  {"attention", 3},   {"date_mall", 3},    {"buffalo_boss", 0},
      {"buffalo_care", 6}, {"buffalo_medicine", 5}, {"buffalo_visit", 4}, {"gamble_float", 4}, {"line_speed", 4},
      {"up_to_you", 4},    {"land_plot", 1},   {"birthday_trap", 2}, {"phone_check", 2},  {"nails_hair", 2},
      {"bored_out", 2},    {"share_loc", 2},   {"salary_day", 2}};
  const auto got = weights_by_id(d, DeckCatalog::demand_cards());
  // Comparing whole maps also fails on a card that was added to the table or dropped from it.
  EXPECT_EQ(got, demand);
  EXPECT_EQ(total(got), 56);
  const auto chaos = weights_by_id(d, DeckCatalog::chaos_cards());
  EXPECT_EQ(chaos.at("open_a_bar"), 5);
  EXPECT_EQ(total(chaos), 15);
}

TEST_F(DeckTest, WeightRulesByDealAndState) {
  start();
  struct Case {
    std::string what, deal;
    int day;
    bool business, shame;
    int gold_ban;
    std::string id;
    int weight;
  };
  // Against the baseline, a short deal lifts food from 5 to 7 and halves gold from 5 to 2,
  // rounding down. The same halving takes the land plot to 0, whereas the early-day cut stops at
  // 1. A long deal raises care from 6 to 8, and shame raises the visit from 4 to 5. The gold ban
  // zeroes three cards but leaves the mall at 3, and the boss stays at 0 even with day, deal and
  // shame all in its favour.
  const std::vector<Case> cases = {
      {"short food", "short", 4, false, false, 0, "food_ask", 7},
      {"short land halved to 0", "short", 4, false, false, 0, "land_plot", 0},
      {"short gold halved", "short", 4, false, false, 0, "gold_chain", 2},
      {"long land", "long", 4, false, false, 0, "land_plot", 3},
      {"long bored", "long", 4, false, false, 0, "bored_out", 1},
      {"long lie", "long", 4, false, false, 0, "buffalo_care", 8},
      {"early land a third, at least 1", "medium", 3, false, false, 0, "land_plot", 1},
      {"early pitch", "medium", 2, false, false, 0, "open_a_bar", 2},
      {"business open", "medium", 9, true, false, 0, "open_a_bar", 0},
      {"shame feeds the lie", "medium", 4, false, true, 0, "buffalo_visit", 5},
      {"gold ban", "medium", 4, false, false, 3, "gold_chain", 0},
      {"gold ban salary", "medium", 4, false, false, 3, "salary_day", 0},
      {"gold ban nails", "medium", 4, false, false, 3, "nails_hair", 0},
      {"gold ban spares the mall", "medium", 4, false, false, 3, "date_mall", 3},
      {"boss never weighs", "long", 40, false, true, 0, "buffalo_boss", 0},
  };
  // The cases name cards of both tables, so the two are joined and weighed in one call.
  std::vector<DeckCard> all = DeckCatalog::demand_cards();
  for (auto& c : DeckCatalog::chaos_cards()) all.push_back(c);
  for (const auto& c : cases) {
    // The run is started once for the whole table, so every case writes all five inputs; one left
    // out would carry over from the case before.
    DemandDeck& d = deck();
    d.wife_deal = c.deal;
    d.day = c.day;
    if (c.business)
      d.business = Business{};
    else
      d.business.reset();
    d.shame_eternal = c.shame;
    d.gold_ban_left = c.gold_ban;
    EXPECT_EQ(weights_by_id(d, all).at(c.id), c.weight) << c.what;
  }
}

TEST_F(DeckTest, WeightedPickWalksThePoolInTableOrder) {
  start();
  DemandDeck& d = deck();
  d.wife_deal = "medium";
  d.day = 4;
  // The worked example's pool: food_ask holds 0..4, gold_chain 5..9, and
  // salary_day the last two of 56 units; buffalo_boss holds none.
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "food_ask"}, {4, "food_ask"}, {5, "gold_chain"}, {16, "buffalo_care"}, {54, "salary_day"},
      {55, "salary_day"}, {56, "food_ask"}};
  // Begins below zero, so the first pick fails if the hook never reports a weight.
  int seen_weight = -1;
  d.hooks.pool_picked = [&](const DeckCard&, int w) { seen_weight = w; };
  for (const auto& [roll, id] : cases) {
    rng().script_ints({roll});
    EXPECT_EQ(d._pick_weighted(DeckCatalog::demand_cards()).id, id) << roll;
    EXPECT_GT(seen_weight, 0);
  }
}

// Needs no running deck, as both conversions are static. With the row below, relationship 7 halves
// to 3.5 and rounds to love 4, money -6000 gives cash -15, stress 16 gives chaos 8, and buffalo
// health -28 stops at the lower limit of -8.
TEST(DeckChanceCard, WorkedExampleAndRounding) {
  ChanceRow row;
  row.id = "tax_audit";
  row.title = "Audit";
  row.title_th = "ตรวจภาษี";
  row.body = "The taxman calls.";
  row.body_th = "สรรพากรโทรมา";
  row.money = -6000;
  row.relationship = 7;
  row.stress = 16;
  row.buffalo_health = -28;
  const DeckCard c = DemandDeck::_chance_card_from_row(row, false);
  EXPECT_EQ(c.id, "chance_tax_audit");
  EXPECT_EQ(c.pack, "chance");
  // With no weight the card holds no units, so a weighted roll cannot land on it.
  EXPECT_EQ(c.weight, 0);
  EXPECT_EQ(c.react, "card_bad");
  EXPECT_EQ(*c.setup_en, "The taxman calls.");
  ASSERT_EQ(c.choices.size(), 3u);
  // Order matters here: love, cash, chaos, buffalo. The inputs of life_card_deltas start with
  // money and then relationship, so the first two swap places between input and result.
  auto deltas = [](const CardChoice& ch) { return std::vector<int>{ch.love, ch.cash, ch.chaos, ch.buffalo}; };
  EXPECT_EQ(deltas(c.choices[0]), (std::vector<int>{4, -15, 8, -8}));
  EXPECT_EQ(deltas(c.choices[1]), (std::vector<int>{2, 7, 6, 0}));
  EXPECT_EQ(deltas(c.choices[2]), (std::vector<int>{-2, 0, 10, 0}));
  EXPECT_EQ(c.choices[0].react, "card_bad");
  EXPECT_EQ(c.choices[0].outcome_en, "The taxman calls.");
  EXPECT_EQ(c.choices[1].react, "work");
  EXPECT_EQ(c.choices[2].react, "bad");

  // Halves round away from zero; a small sum of money still moves cash.
  struct Case {
    int money, rel, stress, buff;
    MeterDeltas want;
  };
  // Money 200 gives cash 1 and 600 gives 2, in step with one point per 400 and halves rounded up.
  // Money 100 would round to 0 that way but moves 4 instead. The large rows show the limits, which
  // are not symmetric for every meter: chaos stops at 18 and -8, the buffalo at 10 and -8.
  const std::vector<Case> cases = {
      {200, 3, 3, 3, {2, 1, 2, 1}},        {-200, -3, -3, -3, {-2, -1, -2, -1}},
      {100, 0, 0, 0, {0, 4, 0, 0}},        {-100, 0, 0, 0, {0, -4, 0, 0}},
      {0, 40, 60, 60, {12, 0, 18, 10}},    {99999, -40, -60, -60, {-12, 18, -8, -8}},
      {600, 1, -1, 1, {1, 2, -1, 0}},
  };
  for (const auto& k : cases) {
    const MeterDeltas d = DemandDeck::life_card_deltas(k.money, k.rel, k.stress, k.buff);
    EXPECT_EQ(d, k.want) << k.money << " " << k.rel;
  }
  ChanceRow blank;
  // A blank row still makes a complete card from fallback id and titles. The second argument
  // changes the reaction of the last answer, from bad to saying.
  const DeckCard g = DemandDeck::_chance_card_from_row(blank, true);
  EXPECT_EQ(g.id, "chance_x");
  EXPECT_EQ(g.en, "Chance Card");
  EXPECT_EQ(g.th, "การ์ดโชค");
  EXPECT_EQ(g.choices[2].react, "saying");
  EXPECT_EQ(g.choices[1].cash, 2);
}

TEST_F(DeckTest, LieCardsShareOneTruthAndCarryTheCallOut) {
  start();
  DemandDeck& d = deck();
  // -1 means not decided yet. The first lie card to become the current card settles it as 0 or 1,
  // and later lie cards keep that value.
  ASSERT_EQ(d.buffalo_truth, -1);
  const DeckCard a = d._set_last(d._card_by_id("buffalo_medicine"));
  const int truth = d.buffalo_truth;
  ASSERT_TRUE(truth == 0 || truth == 1);
  const DeckCard b = d._set_last(d._card_by_id("buffalo_visit"));
  EXPECT_EQ(d.buffalo_truth, truth);
  for (const DeckCard* c : {&a, &b}) {
    ASSERT_EQ(c->choices.size(), 3u);
    EXPECT_EQ(c->choices[2].label_en, "CALL OUT — Investigate");
    EXPECT_EQ(c->choices[2].label_th, "จับได้ — สอบสวน");
    EXPECT_EQ(c->choices[2].react, "secret");
    // The untouched table card serves as reference: the call-out replaces the label and reaction
    // of the third answer but keeps its effects, and the first answer stays equal in full.
    const DeckCard raw = d._card_by_id(c->id);
    EXPECT_EQ(c->choices[2].love, raw.choices[2].love);
    EXPECT_EQ(c->choices[2].buffalo, raw.choices[2].buffalo);
    EXPECT_EQ(c->choices[0], raw.choices[0]);
  }
  // The truth is 1 about 42 times in 100.
  int ones = 0;
  for (int k = 0; k < 4000; ++k) {
    // Without this reset the first roll would stand for all 4000 rounds.
    d.buffalo_truth = -1;
    d._set_last(d._card_by_id("buffalo_care"));
    ones += d.buffalo_truth;
  }
  EXPECT_NEAR(ones / 4000.0, 0.42, 0.03);
  // An empty card passes through and comes back empty.
  EXPECT_TRUE(d._set_last(DeckCard{}).empty());
}

TEST_F(DeckTest, TheBossQueue) {
  struct Case {
    std::string what;
    std::function<void(DemandDeck&, GameState&)> setup;
    std::vector<double> draws;
    bool critical;
    bool queued;
  };
  // A critical call needs no roll, yet a cooldown, a wife run, the beach or being single still
  // refuse it. The funded-asks rule is pinned on both sides of its edge: 0.27 queues the boss and
  // 0.28 does not. One earlier win is enough to close the proud-myth route.
  const std::vector<Case> cases = {
      {"critical", [](auto&, auto&) {}, {}, true, true},
      {"low myth", [](auto& d, auto&) { d.buffalo = 18; }, {}, false, true},
      {"cooldown refuses even critical", [](auto& d, auto&) { d.buffalo_boss_cooldown = 1; }, {}, true, false},
      {"as the wife", [](auto&, auto& g) { g.play_as_wife = true; }, {}, true, false},
      {"on the beach", [](auto& d, auto&) { d.beach_bum = true; }, {}, true, false},
      {"single", [](auto& d, auto&) { d.solo = true; }, {}, true, false},
      {"funded asks, hit", [](auto& d, auto&) { d.day = 5; d.buffalo_asks_funded = 3; d.buffalo = 55; }, {0.27}, false, true},
      {"funded asks, miss", [](auto& d, auto&) { d.day = 5; d.buffalo_asks_funded = 3; d.buffalo = 55; }, {0.28}, false, false},
      {"proud myth, hit", [](auto& d, auto&) { d.day = 10; d.buffalo = 78; }, {0.13}, false, true},
      {"proud myth after a win", [](auto& d, auto&) { d.day = 10; d.buffalo = 78; d.buffalo_boss_wins = 1; }, {}, false, false},
      {"ordinary", [](auto& d, auto&) { d.day = 10; d.buffalo = 60; }, {}, false, false},
  };
  for (const auto& c : cases) {
    start();
    DemandDeck& d = deck();
    // A middling myth that queues nothing by itself. It is set before the case's own setup so that
    // the setup can overrule it.
    d.buffalo = 60;
    c.setup(d, gs());
    rng().script_floats(c.draws);
    d._maybe_queue_buffalo_boss(c.critical);
    EXPECT_EQ(d.force_buffalo_boss, c.queued) << c.what;
    // Proves the scripted value was really drawn, so a hit or miss comes from that roll and not
    // from an earlier refusal.
    EXPECT_TRUE(rng().script_empty()) << c.what;
    // Put back by hand so a case that turns it on cannot affect the next one.
    gs().play_as_wife = false;
  }
}

TEST_F(DeckTest, TheChainServesQueuedAndSituationalCards) {
  start();
  DemandDeck& d = deck();

  // A queued boss comes next, with the crisis line while the crisis is on.
  d.force_buffalo_boss = true;
  d.buffalo_boss_crisis = true;
  DeckCard c = d.draw_card();
  EXPECT_EQ(c.id, "buffalo_boss");
  EXPECT_EQ(c.pack, "boss");
  EXPECT_NE(c.setup_en->find("last chance"), std::string::npos);
  // Serving the boss uses up the request; otherwise every later draw would be the boss again.
  EXPECT_FALSE(d.force_buffalo_boss);
  EXPECT_EQ(d.last_card.id, "buffalo_boss");
  const DeckCard table_boss = d._card_by_id("buffalo_boss");
  // The crisis changes the scene text only. Labels, effects and reactions must still match the
  // table card.
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(c.choices[i].label_en, table_boss.choices[i].label_en);
    EXPECT_EQ(c.choices[i].love, table_boss.choices[i].love);
    EXPECT_EQ(c.choices[i].buffalo, table_boss.choices[i].buffalo);
    EXPECT_EQ(c.choices[i].react, table_boss.choices[i].react);
  }

  // Away: the absence cards count her home.
  d.wife_away = true;
  d.away_left = 2;
  EXPECT_EQ(d.draw_card().id, "trip_ghost");
  // Set by hand, not counted down by the first draw, so each absence card is tied to its own
  // number of days left.
  d.away_left = 1;
  EXPECT_EQ(d.draw_card().id, "trip_return");
  d.wife_away = false;

  // The business pitch: due at 8 turns, never while a business runs.
  d.day = 5;
  d.turns_since_business_pitch = 8;
  EXPECT_EQ(d.draw_card().id, "open_a_bar");
  // Serving the pitch restarts its count.
  EXPECT_EQ(d.turns_since_business_pitch, 0);
  d.business = Business{};
  d.turns_since_business_pitch = 30;
  for (int k = 0; k < 200; ++k) ASSERT_NE(d.draw_card().id, "open_a_bar");

  // As the wife, a queued picker and a forced bar wait untouched.
  gs().play_as_wife = true;
  d.force_woman_pick = "bar_meet";
  d.force_bar = true;
  // The card itself is ignored; what matters is that the draw leaves both requests standing.
  d.draw_card();
  EXPECT_EQ(d.force_woman_pick, "bar_meet");
  EXPECT_TRUE(d.force_bar);
  gs().play_as_wife = false;

  // Once the run is over nothing is drawn and the card on show stays.
  d.last_card = d._card_by_id("attention");
  d.run_over = true;
  EXPECT_TRUE(d.draw_card().empty());
  EXPECT_EQ(d.last_card.id, "attention");
}

TEST_F(DeckTest, HungerAndALowMythPullTheirCards) {
  start();
  DemandDeck& d = deck();
  d.day = 1;  // before every random interruption
  d.wife_deal = "medium";
  d.turns_since_business_pitch = 0;
  d.sponsors.clear();
  d.hunger = 80;
  int food = 0;
  // If the draws outside the hunger rule all came from the demand pool, the share would be 0.72 +
  // 0.28 * 5/56, about 0.745, which is inside the bounds.
  for (int k = 0; k < 2000; ++k) food += d.draw_card().id == "food_ask";
  // 0.72 from the hunger rule, then the ordinary pool now and then.
  EXPECT_GT(food / 2000.0, 0.72);
  EXPECT_LT(food / 2000.0, 0.85);

  // Hunger has to be out of the way first, or its rule would take most draws before the myth rule
  // could show.
  d.hunger = 0;
  d.buffalo = 30;
  std::map<std::string, int> lies;
  for (int k = 0; k < 6000; ++k) lies[d.draw_card().id]++;
  const double lie_share = (lies["buffalo_care"] + lies["buffalo_medicine"] + lies["buffalo_visit"]) / 6000.0;
  EXPECT_GT(lie_share, 0.5);
  // Half the draws are forced lies, with medicine taking 0.34 of them, and the other half use the
  // pool, where it holds 5 of 56 units: 0.17 + 0.045, about 0.215.
  EXPECT_NEAR(lies["buffalo_medicine"] / 6000.0, 0.5 * 0.34 + 0.5 * 5.0 / 56, 0.03);
}

TEST_F(DeckTest, ComfortBuffsSoftenTheDraw) {
  start();
  DemandDeck& d = deck();
  d.wife_deal = "medium";
  d.day = 10;
  d.business = Business{};  // no business pitch
  ComfortBuffs& buffs = svc().get<ComfortBuffs>();
  // Taken from the service clock, so the buff is still running through all the checks below.
  const int64_t later = svc().clock().unix_now() + 3600;

  // Loading a save is the way in for a buff here, as an expiry time under the buff's name. Against
  // the plain weights, food goes from 5 to 7 and attention from 3 to 5, while up_to_you and
  // phone_check are halved. Gold is not touched.
  buffs.from_save(Json{{"expires", {{"nice", later}}}});
  auto w = weights_by_id(d, DeckCatalog::demand_cards());
  EXPECT_EQ(w.at("food_ask"), 7);
  EXPECT_EQ(w.at("attention"), 5);
  EXPECT_EQ(w.at("line_speed"), 6);
  EXPECT_EQ(w.at("up_to_you"), 2);
  EXPECT_EQ(w.at("phone_check"), 1);
  EXPECT_EQ(w.at("gold_chain"), 5);

  // Soft asks keep the draw on the demand table, however wild the house.
  d.chaos = 95;
  d.cash = 5;
  std::set<std::string> off_table;
  for (const auto* t : {&DeckCatalog::chaos_cards(), &DeckCatalog::money_pressure_cards()})
    for (const auto& c : *t) off_table.insert(c.id);
  for (int k = 0; k < 600; ++k) ASSERT_FALSE(off_table.count(d.draw_card().id));

  // This buff takes the listed cards out of the pool entirely, and its effect reaches the chaos
  // table too, where storm_bill drops to 0.
  buffs.from_save(Json{{"expires", {{"no_money", later}}}});
  w = weights_by_id(d, DeckCatalog::demand_cards());
  for (const char* id : {"gold_chain", "salary_day", "nails_hair", "gamble_float", "date_mall", "bored_out"})
    EXPECT_EQ(w.at(id), 0) << id;
  EXPECT_EQ(w.at("food_ask"), 7);
  EXPECT_EQ(weights_by_id(d, DeckCatalog::chaos_cards()).at("storm_bill"), 0);
}

TEST(DeckBuffs, ACalmBuffTakesChaosOffEveryNormalNight) {
  // Every call builds its own services with the same argument and prepares the same run, so the
  // buff is the only difference between two nights.
  auto night_chaos = [](const char* kind) {
    test::TestServices ts(31);
    DemandDeck& d = ts->get<DemandDeck>();
    ts->get<GameState>().reset_new_game("main_story");
    d.reset_run();
    d.sponsors.clear();
    // Halfway up the meter, so a drop of 4 is not swallowed by a limit.
    d.chaos = 50;
    if (kind)
      ts->get<ComfortBuffs>().from_save(Json{{"expires", {{kind, ts->clock().unix_now() + 60}}}});
    d.day = 2;
    d._overnight_tick(true);
    return d.chaos;
  };
  // The unbuffed night is the yardstick. Only the differences are fixed, so a change to the
  // ordinary overnight amount leaves the checks valid.
  const int plain = night_chaos(nullptr);
  EXPECT_EQ(night_chaos("calm"), plain - 4);
  EXPECT_EQ(night_chaos("nice"), plain - 2);
  EXPECT_EQ(night_chaos("speed"), plain);
}
