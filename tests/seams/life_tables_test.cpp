/*
 * Checks the sob story and life card tables and the weighted draws made from them. The table tests
 * compare rows with fixed totals or with the local list kEvents, where a number that a card does
 * not have is marked by kAbsent. The draw tests queue known numbers in a generator, call roll or
 * pick, and check which row each number lands on, so row order and row weight are both under test.
 * Life card weights also depend on stats in GameState, which the tests first set to a neutral 50
 * and then move across single limits.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "autoload/GameState.hpp"
#include "core/Rng.hpp"
#include "data/RandomEvents.hpp"
#include "data/SobStories.hpp"
#include "support/TestServices.hpp"

using namespace zt;

// ---- sob stories ------------------------------------------------------------

TEST(SobStories, TableCountsAndWeightsPerRating) {
  const auto& rows = SobStories::all();
  // A wrong size stops the test here, because front() and back() further down need a table with
  // rows in it. The counts per rating add up to the same number: 9 + 15 + 13 + 9 + 5 = 51.
  ASSERT_EQ(rows.size(), 51u);
  std::map<int, int> count, funny, weight;
  std::set<std::string> ids;
  int total = 0;
  for (const auto& r : rows) {
    // insert() returns false in second when the id is already in the set, so a duplicate id fails
    // and is named in the message.
    EXPECT_TRUE(ids.insert(r.id).second) << r.id;
    EXPECT_FALSE(r.en.empty()) << r.id;
    EXPECT_FALSE(r.th.empty()) << r.id;
    ++count[r.rating];
    // Adding 0 for a serious row still creates the map key. Rating 5 has no funny rows, and
    // without that key the map would lack the {5, 0} pair of want_funny and compare as different.
    funny[r.rating] += r.funny ? 1 : 0;
    weight[r.rating] += SobStories::weight(r);
    total += SobStories::weight(r);
  }
  // The sum is also the size of the draw range over the whole table: units run from 0 to 186,
  // which the roll test relies on.
  EXPECT_EQ(total, 187);
  const std::map<int, int> want_count{{1, 9}, {2, 15}, {3, 13}, {4, 9}, {5, 5}};
  const std::map<int, int> want_funny{{1, 7}, {2, 5}, {3, 3}, {4, 1}, {5, 0}};
  // These sums fit row weights of 3, 4, 5, 4 and 3 for ratings 1 to 5, less 1 for a funny row.
  // Rating 2 has 10 serious and 5 funny rows: 10 * 4 + 5 * 3 = 55. Rating 1 gives 2 * 3 + 7 * 2 =
  // 20. Flipping a funny mark changes a sum even though the row count stays the same.
  const std::map<int, int> want_weight{{1, 20}, {2, 55}, {3, 62}, {4, 35}, {5, 15}};
  EXPECT_EQ(count, want_count);
  EXPECT_EQ(funny, want_funny);
  EXPECT_EQ(weight, want_weight);
  // Pins both ends of the table, since the roll test expects a draw of 0 and a draw of 186 to give
  // exactly these rows.
  EXPECT_EQ(rows.front().id, "visa_expired_once");
  EXPECT_EQ(rows.back().id, "temple_fair_curse");
  for (const char* id : {"baby_almost", "fortune_teller_curse"})
    for (const auto& r : rows) {
      if (r.id != id) continue;
      EXPECT_NE(r.en.find("zovrek"), std::string::npos) << id;
      // The Thai text keeps this word in Latin letters, so the same search must succeed in both
      // languages.
      EXPECT_NE(r.th.find("zovrek"), std::string::npos) << id;
    }
}

TEST(SobStories, RatingLabelsClampTheRating) {
  struct Case {
    int rating;
    const char* en;
    const char* th;
  };
  // The cases 0 and 9 lie outside the scale and must read like its ends, 1 and 5. The other five
  // pin the exact wording of each step.
  for (const Case c : {Case{0, "SOB 1/5 — soft", "เศร้า 1/5 — เบา"}, Case{1, "SOB 1/5 — soft", "เศร้า 1/5 — เบา"},
                       Case{2, "SOB 2/5 — sad", "เศร้า 2/5 — เศร้า"}, Case{3, "SOB 3/5 — heavy", "เศร้า 3/5 — หนัก"},
                       Case{4, "SOB 4/5 — brutal", "เศร้า 4/5 — โหด"},
                       Case{5, "SOB 5/5 — nuclear", "เศร้า 5/5 — นิวเคลียร์"},
                       Case{9, "SOB 5/5 — nuclear", "เศร้า 5/5 — นิวเคลียร์"}}) {
    EXPECT_EQ(SobStories::rating_label_en(c.rating), c.en) << c.rating;
    EXPECT_EQ(SobStories::rating_label_th(c.rating), c.th) << c.rating;
  }
}

TEST(SobStories, RollWalksTheWeightsOfItsPool) {
  Rng rng(1);
  // Whole table: unit 0 is the first row; units 1..2 the first row too (weight 2,
  // funny), unit 186 the last row.
  rng.script_ints({0, 186, 2, 3});
  // The four rolls use up the four queued numbers in order. The first row owns units 0 and 1 only,
  // so unit 2 already belongs to cat_ran_away.
  EXPECT_EQ(SobStories::roll(rng).id, "visa_expired_once");
  EXPECT_EQ(SobStories::roll(rng).id, "temple_fair_curse");
  EXPECT_EQ(SobStories::roll(rng).id, "cat_ran_away");  // units 2..4 (weight 3)
  EXPECT_EQ(SobStories::roll(rng).id, "cat_ran_away");

  // Ratings 6..9 match nothing: the whole table is the pool.
  rng.script_ints({186});
  EXPECT_EQ(SobStories::roll(rng, 6, 9).id, "temple_fair_curse");

  // Rating 5 alone: five rows of weight 3, each 1 in 5.
  std::map<std::string, int> seen;
  // A second generator with nothing queued, so the shares below come from real draws.
  Rng free(99);
  for (int i = 0; i < 5000; ++i) {
    const SobStoryRow r = SobStories::roll(free, 5, 5);
    // Both bounds of the rating range are inclusive: 5 to 5 still leaves a pool, and no other
    // rating may slip in.
    ASSERT_EQ(r.rating, 5);
    ++seen[r.id];
  }
  // A row that is never drawn gets no key in the map, so the loop below could not notice it. The
  // size check does.
  ASSERT_EQ(seen.size(), 5u);
  // Each row is expected about 1000 times in 5000 rolls; the tolerance of 0.03 accepts 850 to
  // 1150.
  for (const auto& [id, n] : seen) EXPECT_NEAR(n / 5000.0, 0.2, 0.03) << id;

  // The table is shared, so a caller that edits the row it rolled must not change what later rolls
  // return.
  SobStoryRow copy = SobStories::roll(free);
  const std::string id = copy.id;
  copy.en = "changed";
  for (const auto& r : SobStories::all()) {
    if (r.id == id) {
      EXPECT_NE(r.en, "changed");
    }
  }
}

// ---- life cards ---------------------------------------------------------------

namespace {

// Marks a value that the card does not have. It must differ from 0, because a present 0 and a
// missing value are different things: sleep_catchup has money 0 but no reputation at all.
constexpr int kAbsent = INT32_MIN;

// The expected content of one card, with plain ints in place of the optional numbers of
// RandomEventRow. The stats list needs all eight entries in the order given below, as vectors of
// different length never compare equal.
struct ExpectedEvent {
  const char* id;
  std::vector<std::string> tags;
  const char* title;
  const char* title_th;
  // money, relationship, stress, drunk, energy, dignity, reputation, buffalo_health
  std::vector<int> stats;
  int income_delta;
  int secrets;
  std::vector<std::string> flags;
  bool force_fart;
};

// 12 good cards, then 14 bad ones.
const std::vector<ExpectedEvent> kEvents = {
    {"crypto_wakes", {"money", "stress"}, "Old Crypto Wakes Up", "คริปโตเก่าตื่น", {4500, 4, -8, 8, -6, 6, kAbsent, kAbsent}, kAbsent, kAbsent, {}, false},
    {"canada_sells", {"money", "reputation"}, "Canadian Property Suddenly Sells", "บ้านแคนาดาขายได้", {12000, 6, -12, kAbsent, 4, 10, 8, kAbsent}, kAbsent, kAbsent, {"sold_canada"}, false},
    {"client_double", {"money", "energy"}, "Nomad Client Pays Double", "ลูกค้านอแมดจ่ายสองเท่า", {3200, 8, -6, kAbsent, -10, 4, 3, kAbsent}, kAbsent, kAbsent, {}, false},
    {"side_hustle", {"relationship", "money"}, "Wife’s Side Hustle Explodes", "ธุรกิจเสริมเมียระเบิด", {5500, 14, 6, kAbsent, -4, 2, 10, kAbsent}, kAbsent, kAbsent, {}, false},
    {"pants_money", {"money"}, "Money in Old Pants", "เงินในกางเกงเก่า", {800, 1, -2, kAbsent, 2, -3, kAbsent, kAbsent}, kAbsent, kAbsent, {}, false},
    {"buffalo_contest", {"buffalo", "reputation"}, "Buffalo Wins Local Contest", "ควายชนะประกวด", {2500, 10, -4, kAbsent, kAbsent, 8, 16, 18}, kAbsent, kAbsent, {}, false},
    {"viral_moment", {"money", "dignity"}, "Viral Beach Moment", "โมเมนต์ชายหาดไวรัล", {6000, 5, 5, kAbsent, -8, -12, 14, kAbsent}, kAbsent, kAbsent, {}, false},
    {"rich_gik", {"secrets", "relationship"}, "Secret Gik Turns Out Rich", "กิ๊กลับรวยโชค", {7000, -10, 10, kAbsent, kAbsent, -8, -6, kAbsent}, kAbsent, 1, {}, false},
    {"wife_sorry", {"relationship"}, "Wife Feels Sorry (Scheme Incoming)", "เมียสงสาร (มีแผน)", {2800, 18, -10, kAbsent, 6, 4, 4, kAbsent}, kAbsent, kAbsent, {}, false},
    {"remote_job", {"income", "energy"}, "Sudden Remote Job Offer", "งานรีโมตโผล่", {1000, 3, 8, kAbsent, -14, -4, kAbsent, kAbsent}, 1800, kAbsent, {"remote_work"}, false},
    {"temple_merit", {"reputation", "dignity"}, "Unexpected Merit Points", "บุญไม่คาดคิด", {-600, 6, -6, kAbsent, -3, 10, 12, kAbsent}, kAbsent, kAbsent, {}, false},
    {"sleep_catchup", {"energy"}, "Actual Full Night’s Sleep", "ได้นอนเต็มคืน", {0, 2, -14, -15, 22, 3, kAbsent, kAbsent}, kAbsent, kAbsent, {}, false},
    {"new_motorcycle", {"money", "relationship"}, "Wife Buys Motorcycle ‘For The Family’", "เมียซื้อมอไซค์เพื่อครอบครัว", {-4500, 6, 12, kAbsent, -4, -2, 4, kAbsent}, kAbsent, kAbsent, {}, false},
    {"buffalo_surgery", {"buffalo", "money"}, "Buffalo Needs Expensive Surgery", "ควายต้องผ่าตัดแพง", {-6000, 7, 16, kAbsent, -8, kAbsent, 5, -28}, kAbsent, kAbsent, {}, false},
    {"tenant_stops", {"income", "stress"}, "Canadian Tenant Stops Paying", "ผู้เช่าแคนาดาหยุดจ่าย", {-2000, -4, 14, kAbsent, -6, -10, kAbsent, kAbsent}, -800, kAbsent, {}, false},
    {"family_visit", {"money", "reputation", "energy"}, "Unexpected Family Visit", "ญาติมาเยือนไม่บอกล่วงหน้า", {-3500, 8, 18, kAbsent, -20, -4, 10, kAbsent}, kAbsent, kAbsent, {}, false},
    {"temple_fart", {"dignity", "relationship", "reputation"}, "Drunk Fart at the Temple", "ผายลมตอนเมาที่วัด", {-500, -22, 20, -10, kAbsent, -28, -18, kAbsent}, kAbsent, kAbsent, {}, true},
    {"visa_run", {"money", "energy", "stress"}, "Emergency Visa Run", "วิซ่ารันฉุกเฉิน", {-1800, -2, 12, -5, -16, -3, kAbsent, kAbsent}, kAbsent, kAbsent, {}, false},
    {"phone_upgrade", {"money", "relationship"}, "Wife Needs Latest Phone", "เมียต้องได้มือถือล่าสุด", {-2800, 7, 8, kAbsent, -2, -2, kAbsent, kAbsent}, kAbsent, kAbsent, {}, false},
    {"bar_tab", {"drunk", "dignity"}, "Mysterious Bar Tab", "บิลเหล้าปริศนา", {-1200, -8, 10, 28, -10, -14, kAbsent, kAbsent}, kAbsent, kAbsent, {}, false},
    {"mil_owns", {"money", "relationship", "reputation"}, "Mother-in-law ‘Borrows’ Savings", "แม่ยายยืมเงินเก็บ", {-4000, -14, 15, kAbsent, -4, -6, -8, kAbsent}, kAbsent, kAbsent, {}, false},
    {"storm_damage", {"money", "stress", "energy"}, "Monsoon Eats the Roof", "มรสุมกินหลังคา", {-3200, -5, 16, kAbsent, -12, kAbsent, -2, kAbsent}, kAbsent, kAbsent, {}, false},
    {"gold_shop_tour", {"money", "relationship"}, "Forced Gold Shop Tour", "ทัวร์ร้านทองบังคับ", {-5200, 9, 10, kAbsent, -6, -4, 6, kAbsent}, kAbsent, kAbsent, {}, false},
    {"bar_deposit_scam", {"money", "dignity", "stress"}, "Almost-Bar Deposit Scam", "หลอกมัดจำเกือบได้บาร์", {-7500, -6, 18, kAbsent, -8, -16, -10, kAbsent}, kAbsent, kAbsent, {}, false},
    {"line_ambush", {"stress", "relationship"}, "LINE Ambush at 2am", "ไลน์ซุ่มโจมตีตีสอง", {-200, -12, 22, -5, -14, -4, kAbsent, kAbsent}, kAbsent, kAbsent, {}, false},
    {"village_gossip", {"reputation", "dignity"}, "Village Gossip Spreadsheet", "สเปรดชีตซุบซิบหมู่บ้าน", {0, -6, 10, kAbsent, kAbsent, -12, -16, -4}, kAbsent, kAbsent, {}, false},
};

// Turns an optional into the form used by kEvents, so a whole row of stats can be compared as one
// vector while missing and zero stay apart.
int or_absent(const std::optional<int>& v) { return v ? *v : kAbsent; }

}  // namespace

TEST(RandomEvents, TablesCarryEveryCardsTagsTitlesAndChanges) {
  std::vector<RandomEventRow> all = RandomEvents::good();
  ASSERT_EQ(all.size(), 12u);
  const auto bad = RandomEvents::bad();
  ASSERT_EQ(bad.size(), 14u);
  // Puts the bad cards behind the good ones, which gives the same order as kEvents; index 12 is
  // the first bad card, new_motorcycle.
  all.insert(all.end(), bad.begin(), bad.end());
  // Guards the shared index of the loop below: with unequal sizes, kEvents[i] could read past its
  // end.
  ASSERT_EQ(all.size(), kEvents.size());
  for (std::size_t i = 0; i < all.size(); ++i) {
    const RandomEventRow& r = all[i];
    const ExpectedEvent& w = kEvents[i];
    // Adds the card id to each failure in this pass, as the comparisons below do not name the card
    // themselves.
    SCOPED_TRACE(w.id);
    EXPECT_EQ(r.id, w.id);
    EXPECT_EQ(r.tags, w.tags);
    EXPECT_EQ(r.title, w.title);
    EXPECT_EQ(r.title_th, w.title_th);
    EXPECT_FALSE(r.body.empty());
    EXPECT_FALSE(r.body_th.empty());
    const std::vector<int> stats{or_absent(r.money),  or_absent(r.relationship), or_absent(r.stress),
                                 or_absent(r.drunk),  or_absent(r.energy),       or_absent(r.dignity),
                                 or_absent(r.reputation), or_absent(r.buffalo_health)};
    EXPECT_EQ(stats, w.stats);
    EXPECT_EQ(or_absent(r.income_delta), w.income_delta);
    EXPECT_EQ(or_absent(r.secrets), w.secrets);
    // No card in either table changes expenses, which is why ExpectedEvent has no field for it.
    EXPECT_FALSE(r.expenses_delta.has_value());
    EXPECT_EQ(r.flags_add, w.flags);
    EXPECT_EQ(r.force_fart, w.force_fart);
    // Good cards count as recovery and bad ones do not; the limit is the number of good cards.
    EXPECT_EQ(r.recovery, i < 12);
  }
  // A present 0 stays a key: the effect set carries it.
  const RandomEventRow sleep = all[11];
  ASSERT_EQ(sleep.id, "sleep_catchup");
  // An empty optional does not equal 0, so this fails if the conversion to effects drops a zero as
  // if it were missing.
  EXPECT_EQ(sleep.effects().money, 0);
  EXPECT_FALSE(sleep.effects().reputation.has_value());
  EXPECT_EQ(all[9].effects().income_delta, 1800);
}

TEST(RandomEvents, WeightsAddTheBonusOfEveryMatchingTag) {
  test::TestServices t;
  GameState& gs = t->get<GameState>();
  // At 50 no bonus applies to a bad card: the low limits tested here lie below it, and drunk must
  // be above 50 to count. A card therefore keeps its base weight of 10.
  gs.dignity = gs.energy = gs.reputation = gs.buffalo_health = gs.relationship = 50;
  gs.stress = gs.drunk = 50;
  const auto bad = RandomEvents::bad();
  for (const auto& r : bad) EXPECT_EQ(RandomEvents::weight(r, gs), 10) << r.id;
  const RandomEventRow fart = bad[4];
  ASSERT_EQ(fart.id, "temple_fart");
  gs.dignity = 39;
  gs.reputation = 39;
  // Two tags match at once and their bonuses add up: 10 + 8 for dignity + 6 for reputation = 24.
  // The pick test shows the 6 alone, where family_visit weighs 16.
  EXPECT_EQ(RandomEvents::weight(fart, gs), 24);
  gs.relationship = 34;
  // The relationship tag adds 5 more, so all three tags of this card now count: 24 + 5 = 29.
  EXPECT_EQ(RandomEvents::weight(fart, gs), 29);

  // Each condition on its own, just past and just short of its threshold.
  struct Case {
    const char* id;
    // A pointer to a member lets one loop change a different stat in each case.
    int GameState::*stat;
    int on, off, bonus;
  };
  // The values are neighbours on both sides of a strict limit. Drunk and stress count when above
  // 50 and 60; buffalo_health and energy count when below 45 and 35.
  for (const Case c : {Case{"bar_tab", &GameState::drunk, 51, 50, 5},
                       Case{"buffalo_surgery", &GameState::buffalo_health, 44, 45, 8},
                       Case{"line_ambush", &GameState::stress, 61, 60, 6},
                       Case{"visa_run", &GameState::energy, 34, 35, 7}}) {
    // New services for each case keep a stat changed by an earlier case from adding its bonus
    // here.
    test::TestServices fresh;
    GameState& g = fresh->get<GameState>();
    g.dignity = g.energy = g.reputation = g.buffalo_health = g.relationship = 50;
    g.stress = g.drunk = 50;
    RandomEventRow row;
    for (const auto& r : bad)
      if (r.id == c.id) row = r;
    // The dot binds tighter than the member pointer operator, so this reads as g.*(c.stat) and
    // needs no brackets.
    g.*c.stat = c.off;
    EXPECT_EQ(RandomEvents::weight(row, g), 10) << c.id;
    g.*c.stat = c.on;
    EXPECT_EQ(RandomEvents::weight(row, g), 10 + c.bonus) << c.id;
  }
}

TEST(RandomEvents, PickWalksTheRunningSumWithARandomNumberModuloTheTotal) {
  test::TestServices t;
  GameState& gs = t->get<GameState>();
  gs.dignity = gs.energy = gs.reputation = gs.buffalo_health = gs.relationship = 50;
  gs.stress = gs.drunk = 50;
  // The count is compared with itself later, so entries already in the log do not matter.
  const std::size_t log_before = gs.log_entries.size();
  // This must be the generator held by the services passed to pick, or the queued numbers would
  // never reach the draw.
  Rng& rng = t->rng();

  struct Case {
    int draw;
    const char* kind;
    const char* id;
  };
  // Bad cards weigh 10 each (total 140); good ones too (total 120).
  for (const Case c : {Case{0, "bad", "new_motorcycle"}, Case{9, "", "new_motorcycle"}, Case{10, "x", "buffalo_surgery"},
                       Case{139, "bad", "village_gossip"}, Case{140, "bad", "new_motorcycle"},
                       Case{119, "good", "sleep_catchup"}, Case{120, "good", "crypto_wakes"},
                       Case{130, "good", "canada_sells"}}) {
    rng.script_ints({c.draw});
    EXPECT_EQ(RandomEvents::pick(*t, c.kind).id, c.id) << c.draw << " " << c.kind;
  }

  // Low dignity and reputation: the first two bad cards weigh 10 and 10,
  // then tenant_stops 10, family_visit 16, temple_fart 24.
  gs.dignity = 30;
  gs.reputation = 30;
  // The running sums after the first five cards are 10, 20, 30, 46 and 70. So family_visit owns 30
  // to 45 and temple_fart owns 46 to 69, and the draws sit on both sides of these two edges.
  for (const Case c : {Case{45, "bad", "family_visit"}, Case{46, "bad", "temple_fart"}, Case{69, "bad", "temple_fart"},
                       Case{70, "bad", "visa_run"}}) {
    rng.script_ints({c.draw});
    EXPECT_EQ(RandomEvents::pick(*t, c.kind).id, c.id) << c.draw;
  }

  // The answer is a copy and the draw changes nothing of the run.
  RandomEventRow got = RandomEvents::pick(*t, "good");
  got.title = "changed";
  got.money = 1;
  for (const auto& r : RandomEvents::good()) EXPECT_NE(r.title, "changed");
  // Picking only chooses a card. Applying its changes and logging it are separate steps, so the
  // log and the stats must be as before.
  EXPECT_EQ(gs.log_entries.size(), log_before);
  EXPECT_EQ(gs.dignity, 30);
}
