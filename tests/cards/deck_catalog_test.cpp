/*
 * Pins the card catalogue: its texts are checked for completeness, its numbers value by value. The
 * expected rows are written out by hand and matched with the tables by position, through
 * expect_balance, so a change of balance or order has to be made both in the catalogue and here.
 * Outcome texts are checked by length and not by wording. Further tests cover lookup by id, the
 * independence of returned copies, the absence draw, the partner's name in the farm cards, and the
 * boss card that DemandDeck builds at run time. The last one fixes the order and size of the whole
 * catalogue.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "autoload/DeckCatalog.hpp"
#include "autoload/DemandDeck.hpp"
#include "core/Utf8.hpp"
#include "support/TestServices.hpp"

using namespace zt;

namespace {

// One expected answer. The four numbers are love, cash, chaos and buffalo, in the order the choice
// builder takes them: 8, -24, -5, 2 for buying the gold chain means love up 8, cash down 24, chaos
// down 5 and buffalo up 2. Outcome texts are left out because they are checked by length
// elsewhere.
struct ExpectedChoice {
  const char* id;
  const char* label_en;
  const char* label_th;
  int love, cash, chaos, buffalo;
  const char* react;
};

// One expected card with its answers in table order, which is yes, work, no. The ask, the scene
// and the note are not part of the row, so rewording them does not break the balance tests.
struct ExpectedCard {
  const char* id;
  const char* pack;
  int weight;
  const char* react;
  std::vector<ExpectedChoice> choices;
};

// demand (18), chaos (6), money pressure (1), absence (3), in table order.
const std::vector<ExpectedCard> kExpected = {
    {"food_ask", "demand", 4, "food_ask",
     {{"yes", "YES — Eat", "ทำตาม — กิน", 3, -7, -3, 0, "food_ask"},
      {"work", "WORK", "ทำงาน", -4, 14, 3, 0, "work"},
      {"no", "NO", "ไม่", -12, 0, 14, 0, "food_skip"}}},
    {"gold_chain", "demand", 3, "gold_demand",
     {{"yes", "YES — Buy gold", "ทำตาม — ซื้อทอง", 8, -24, -5, 2, "gold_gift"},
      {"work", "WORK first", "ทำงานก่อน", -3, 12, 5, 0, "work"},
      {"no", "NO gold", "ไม่เอาทอง", -16, 0, 16, -2, "gold_demand"}}},
    {"attention", "demand", 3, "saying",
     {{"yes", "YES — Listen", "ทำตาม — ฟัง", 4, 0, -3, 0, "saying"},
      {"work", "WORK", "ทำงาน", -6, 12, 4, 0, "work"},
      {"no", "NO", "ไม่", -13, 0, 12, 0, "bad"}}},
    {"date_mall", "demand", 2, "spending",
     {{"yes", "YES — Mall", "ทำตาม — ห้าง", 5, -16, -3, 0, "spending"},
      {"work", "WORK", "ทำงาน", -5, 13, 3, 0, "work"},
      {"no", "NO", "ไม่", -14, 0, 13, 0, "bad"}}},
    {"buffalo_boss", "boss", 0, "buffalo_boss",
     {{"yes", "WORSHIP — Pay the myth", "กราบ — จ่ายตำนาน", 2, -10, -6, 18, "buffalo_boss"},
      {"work", "FIGHT — Face the boss", "สู้ — เจอบอส", 0, 0, 4, 0, "buffalo_boss"},
      {"no", "DENY — It isn’t real", "ปฏิเสธ — ไม่จริง", -4, 0, 12, -22, "bad"}}},
    {"buffalo_care", "lie", 4, "buffalo",
     {{"yes", "YES — Believe & pay", "เชื่อ — จ่าย", 3, -12, -2, 14, "buffalo"},
      {"work", "WORK / don’t ask", "ทำงาน / ไม่อย่าถาม", -3, 11, 5, -4, "work"},
      {"no", "CALL OUT — Investigate", "จับได้ — สอบสวน", -9, 0, 14, -16, "buffalo"}}},
    {"buffalo_medicine", "lie", 3, "buffalo",
     {{"yes", "YES — Send ฿", "ทำตาม — โอน", 2, -16, -1, 16, "buffalo"},
      {"work", "WORK", "ทำงาน", -4, 12, 4, -2, "work"},
      {"no", "CALL OUT — Vet invoice?", "จับได้ — ใบเสร็จหมอ?", -11, 2, 15, -18, "secret"}}},
    {"buffalo_visit", "lie", 2, "buffalo",
     {{"yes", "YES — Go see", "ทำตาม — ไปดู", 2, -14, 7, 6, "airport_roam"},
      {"work", "WORK — send her", "ทำงาน — ส่งเธอ", -1, 10, 5, 8, "work"},
      {"no", "NO — I’m onto you", "ไม่ — รู้แล้ว", -13, 0, 17, -22, "bad"}}},
    {"gamble_float", "demand", 2, "gamble_debt",
     {{"yes", "YES — Float", "ทำตาม — ให้ทุน", 3, -18, 7, 0, "gamble_debt"},
      {"work", "WORK", "ทำงาน", -4, 12, 4, 0, "work"},
      {"no", "NO", "ไม่", -12, 2, 14, 0, "gamble_debt"}}},
    {"line_speed", "demand", 2, "saying",
     {{"yes", "YES — Sorry", "ทำตาม — ขอโทษ", 3, -3, -2, 0, "saying"},
      {"work", "WORK", "ทำงาน", -5, 10, 5, 0, "work"},
      {"no", "NO", "ไม่", -15, 0, 14, 0, "bad"}}},
    {"up_to_you", "demand", 2, "up_to_you",
     {{"yes", "YES — Go with it", "ทำตาม", 9, -8, -4, 0, "up_to_you_ok"},
      {"work", "WORK", "ทำงาน", -6, 11, 5, 0, "work"},
      {"no", "NO — Push back", "ไม่ — เถียง", -12, 0, 14, 0, "up_to_you"}}},
    {"land_plot", "demand", 1, "land_fail",
     {{"yes", "YES — Buy", "ทำตาม — ซื้อ", 10, -28, -2, 4, "land_fail"},
      {"work", "WORK", "ทำงาน", -3, 12, 3, 0, "work"},
      {"no", "NO", "ไม่", -15, 4, 10, -2, "bad"}}},
    {"birthday_trap", "demand", 2, "saying",
     {{"yes", "YES — Gift + dinner", "ทำตาม — ของขวัญ+ข้าว", 10, -16, -6, 0, "gold_gift"},
      {"work", "WORK / stall", "ทำงาน / ผัด", -6, 10, 8, 0, "work"},
      {"no", "NO — Ask what day", "ไม่ — ถามว่าวันอะไร", -14, 0, 16, 0, "bad"}}},
    {"phone_check", "demand", 2, "secret",
     {{"yes", "YES — Hand it over", "ทำตาม — ยื่นเครื่อง", 2, -2, -2, 0, "saying"},
      {"work", "WORK — busy", "ทำงาน — ยุ่ง", -5, 9, 7, 0, "work"},
      {"no", "NO — Privacy", "ไม่ — ส่วนตัว", -12, 0, 15, 0, "secret"}}},
    {"nails_hair", "demand", 2, "spending",
     {{"yes", "YES — Pay salon", "ทำตาม — จ่ายร้าน", 7, -14, -4, 0, "gold_gift"},
      {"work", "WORK first", "ทำงานก่อน", -3, 11, 4, 0, "work"},
      {"no", "NO", "ไม่", -11, 0, 12, 0, "bad"}}},
    {"bored_out", "demand", 2, "saying",
     {{"yes", "YES — Mall / trip", "ทำตาม — ห้าง/เที่ยว", 6, -12, -3, 0, "spending"},
      {"work", "WORK", "ทำงาน", -5, 12, 5, 0, "work"},
      {"no", "NO — Stay in", "ไม่ — อยู่บ้าน", -10, 0, 11, 0, "bad"}}},
    {"share_loc", "demand", 2, "saying",
     {{"yes", "YES — Share live", "ทำตาม — แชร์สด", 4, -1, -3, 0, "saying"},
      {"work", "WORK — office pin", "ทำงาน — ปักออฟฟิศ", -2, 8, 4, 0, "work"},
      {"no", "NO", "ไม่", -13, 0, 14, 0, "secret"}}},
    {"salary_day", "demand", 2, "gold_demand",
     {{"yes", "YES — Share the news", "ทำตาม — บอกข่าว", 5, -10, -2, 0, "gold_gift"},
      {"work", "WORK — not yet", "ทำงาน — ยังไม่เข้า", -3, 10, 5, 0, "work"},
      {"no", "NO — Vague", "ไม่ — คลุมเครือ", -9, 2, 10, 0, "bad"}}},
    {"temple_fart", "chaos", 2, "temple",
     {{"yes", "Own it", "ยอมรับ", -4, -2, 8, 2, "fart"},
      {"work", "Flee to work", "หนีไปทำงาน", -2, 8, 6, 0, "work"},
      {"no", "Blame buffalo", "โทษควาย", -6, 0, 10, -8, "buffalo"}}},
    {"visa_fart", "chaos", 2, "fart",
     {{"yes", "Own it (visa)", "ยอมรับ (วิซ่า)", -6, -4, 12, 0, "fart"},
      {"work", "Step outside", "เดินออกไป", -2, 6, 8, 0, "work"},
      {"no", "Blame AC", "โทษแอร์", -8, 0, 14, 0, "temple"}}},
    {"open_a_bar", "chaos", 2, "bar_fail",
     {{"yes", "YES — Open a BAR", "ทำตาม — เปิดบาร์", 2, -14, 6, 0, "bar_fail"},
      {"work", "WORK — Nails / massage", "ทำงาน — เล็บ / นวด", 2, -12, 5, 0, "spending"},
      {"no", "NO — Opt out", "ไม่ — ถอย", 0, 0, -2, 2, "recover"}}},
    {"auntie_call", "chaos", 2, "family",
     {{"yes", "YES — Help", "ทำตาม — ช่วย", 8, -12, -3, 2, "family"},
      {"work", "WORK", "ทำงาน", -3, 10, 4, 0, "work"},
      {"no", "NO", "ไม่", -12, 2, 11, -2, "bad"}}},
    {"gik_rumour", "chaos", 2, "gik",
     {{"yes", "Accept (expected)", "ยอมรับ (ปกติ)", 5, 2, -4, 0, "gik"},
      {"work", "EARN / don’t ask", "หาเงิน / ไม่อย่าถาม", -2, 11, 2, 0, "work"},
      {"no", "DIG — chase it", "ขุด — ไล่ข่าว", -10, -2, 16, 0, "secret"}}},
    {"storm_bill", "chaos", 2, "bad",
     {{"yes", "Pay", "จ่าย", 5, -14, -4, 0, "spending"},
      {"work", "WORK harder", "ทำงานหนักขึ้น", -2, 15, 3, 0, "work"},
      {"no", "Ignore bills", "เมินบิล", -6, 4, 12, 0, "bad"}}},
    {"broke_scare", "chaos", 3, "beach",
     {{"yes", "YES — Transfer", "ทำตาม — โอน", 9, -10, -4, 0, "spending"},
      {"work", "WORK — recover", "ทำงาน — ฟื้น", -2, 16, 1, 0, "recover"},
      {"no", "NO", "ไม่", -11, 2, 10, 0, "bad"}}},
    {"trip_leave", "absence", 1, "airport_roam",
     {{"yes", "YES — Send off", "ทำตาม — ส่ง", 2, -10, 6, 0, "airport_roam"},
      {"work", "WORK while gone", "ทำงานตอนไม่อยู่", 0, 12, 4, 2, "work"},
      {"no", "NO — Don’t go", "ไม่ — อย่าไป", -8, 0, 10, 0, "bad"}}},
    {"trip_ghost", "absence", 1, "saying",
     {{"yes", "YES — Wire help", "ทำตาม — โอนช่วย", 5, -12, -2, 0, "gold_gift"},
      {"work", "House / WORK", "บ้าน / ทำงาน", 2, 10, 1, 4, "buffalo"},
      {"no", "Ignore LINE", "เมินไลน์", -6, 2, 8, 0, "bad"}}},
    {"trip_return", "absence", 1, "gold_gift",
     {{"yes", "YES — Compliment", "ทำตาม — ชม", 12, -4, -8, 2, "gold_gift"},
      {"work", "Ask cost", "ถามราคา", -4, 0, 10, 0, "gold_demand"},
      {"no", "Suspicious silence", "เงียบสงสัย", -10, 2, 12, 0, "bad"}}},
};

// Joins the tables in the order of kExpected, which the balance test relies on when it pairs rows
// by index. The cards are copied, so a caller may change the result freely. The loop takes the
// address of each table, which needs accessors that return references to lasting objects.
std::vector<DeckCard> four_tables() {
  std::vector<DeckCard> all;
  for (const auto* t : {&DeckCatalog::demand_cards(), &DeckCatalog::chaos_cards(), &DeckCatalog::money_pressure_cards(),
                        &DeckCatalog::absence_cards()})
    all.insert(all.end(), t->begin(), t->end());
  return all;
}

// The card's id, pack, weight, reaction and every answer's labels, deltas
// and reaction against the expected row.
void expect_balance(const DeckCard& card, const ExpectedCard& want) {
  // Names the card in each failure below, since the loops that call this helper do not print which
  // row they are at.
  SCOPED_TRACE(want.id);
  EXPECT_EQ(card.id, want.id);
  EXPECT_EQ(card.pack, want.pack);
  EXPECT_EQ(card.weight, want.weight);
  EXPECT_EQ(card.react, want.react);
  // Guards the indexing that follows. A fatal assertion returns from this helper alone, so the
  // caller's loop goes on to the next card. Assertions of this kind also need a function that
  // returns void.
  ASSERT_EQ(card.choices.size(), want.choices.size());
  for (std::size_t k = 0; k < want.choices.size(); ++k) {
    const CardChoice& c = card.choices[k];
    const ExpectedChoice& w = want.choices[k];
    // Nested inside the trace of the card, so a failure names both the card and the answer.
    SCOPED_TRACE(w.id);
    // The actual side is a string object, so the comparison is by content and not by pointer.
    EXPECT_EQ(c.id, w.id);
    EXPECT_EQ(c.label_en, w.label_en);
    EXPECT_EQ(c.label_th, w.label_th);
    EXPECT_EQ(c.love, w.love);
    EXPECT_EQ(c.cash, w.cash);
    EXPECT_EQ(c.chaos, w.chaos);
    EXPECT_EQ(c.buffalo, w.buffalo);
    EXPECT_EQ(c.react, w.react);
  }
}

}  // namespace

TEST(DeckCatalogTables, CarryTheBalanceOfEveryCardAndAnswer) {
  // The sizes are checked table by table because the joined list alone would not show every move.
  // If the last chaos card went to the front of the money pressure table, the joined order would
  // stay the same, and just these counts would differ.
  EXPECT_EQ(DeckCatalog::demand_cards().size(), 18u);
  EXPECT_EQ(DeckCatalog::chaos_cards().size(), 6u);
  EXPECT_EQ(DeckCatalog::money_pressure_cards().size(), 1u);
  EXPECT_EQ(DeckCatalog::absence_cards().size(), 3u);

  const auto all = four_tables();
  // The sizes add up to 18 + 6 + 1 + 3 = 28 rows. This must be a fatal check, because the loop
  // below indexes both lists with the same number.
  ASSERT_EQ(all.size(), kExpected.size());
  for (std::size_t i = 0; i < all.size(); ++i) expect_balance(all[i], kExpected[i]);
}

TEST(DeckCatalogTables, EveryCardIsCompleteInBothLanguages) {
  std::set<std::string> ids;
  for (const auto& card : four_tables()) {
    SCOPED_TRACE(card.id);
    // Lookup goes by id alone, so a repeated id would leave one of the two cards out of reach.
    EXPECT_TRUE(ids.insert(card.id).second) << "duplicate id";
    EXPECT_FALSE(card.en.empty());
    EXPECT_FALSE(card.th.empty());
    // A minigame is not table data: a card that has one gets it after it has been taken from here.
    EXPECT_FALSE(card.mg.has_value());
    // Fatal, because the next three lines read the answers by position.
    ASSERT_EQ(card.choices.size(), 3u);
    // The position of an answer is part of the contract as well as its id. Tests that write
    // choices[0] or choices[1] count on this order.
    EXPECT_EQ(card.choices[0].id, "yes");
    EXPECT_EQ(card.choices[1].id, "work");
    EXPECT_EQ(card.choices[2].id, "no");
    for (const auto& c : card.choices) {
      EXPECT_FALSE(c.react.empty());
      // The limits of 18 and 12 are the ones below which dressing pads a partner card's outcomes.
      // Cards of these four tables get no such help, so they must be long enough as written.
      EXPECT_GE(utf8::length(c.outcome_en), 18u) << c.id;
      // The length is in code points. Twelve Thai characters take 36 bytes, so a byte count would
      // accept a text of just four.
      EXPECT_GE(utf8::length(c.outcome_th), 12u) << c.id;
      EXPECT_TRUE(utf8::valid(c.outcome_th));
    }
    // Setup lines come in pairs or not at all.
    EXPECT_EQ(card.setup_en.has_value(), card.setup_th.has_value());
  }
  // The cards that carry their own scene or footnote in the table.
  for (const char* id : {"buffalo_boss", "buffalo_care", "buffalo_medicine", "buffalo_visit", "open_a_bar"})
    EXPECT_TRUE(DeckCatalog::find(id).setup_en.has_value()) << id;
  // Both carry their footnote in the table itself, so it is there even before the card is dressed.
  for (const char* id : {"line_speed", "open_a_bar"}) EXPECT_TRUE(DeckCatalog::find(id).note.has_value()) << id;
  // The counter-example: this card has no scene in the table and receives one from enrich_card.
  EXPECT_FALSE(DeckCatalog::find("food_ask").setup_en.has_value());
}

TEST(DeckCatalogLookup, AnswersIndependentCopies) {
  // Two lookups of the same id, so that damage done to one result can be looked for in the other.
  DeckCard a = DeckCatalog::find("gold_chain");
  DeckCard b = DeckCatalog::find("gold_chain");
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a, b);
  // Changes a text, a number and the length of the list, to reach both the card itself and the
  // answers nested in it.
  a.en = "changed";
  a.choices[0].cash = 999;
  a.choices.pop_back();
  EXPECT_EQ(b.choices.size(), 3u);
  EXPECT_EQ(b.choices[0].cash, -24);
  // A fresh lookup after the damage shows that the table behind it was not touched either.
  const DeckCard again = DeckCatalog::find("gold_chain");
  EXPECT_EQ(again, b);
  // Ties the lookup to the table: gold_chain is the second demand card, at index 1.
  EXPECT_EQ(DeckCatalog::demand_cards()[1], b);

  // The same check for the whole list. Clearing the answers of its first card must not reach the
  // next caller, who still gets three.
  auto list = DeckCatalog::all_cards();
  list[0].choices.clear();
  EXPECT_EQ(DeckCatalog::all_cards()[0].choices.size(), 3u);
}

TEST(DeckCatalogLookup, GeneratedAndUnknownIdsAnswerEmpty) {
  // Some of these ids look like those of real cards, but none has a row in the tables. The answer
  // is an empty card and not an error, so a caller has to test for empty() before it uses the
  // result.
  for (const char* id : {"", "pick_woman", "man_want", "chance_lottery", "ex_returns", "call_ex", "between_lonely",
                         "thread_land_trouble", "nope"})
    EXPECT_TRUE(DeckCatalog::find(id).empty()) << id;
  // The boss sits in the demand table but has a pack of its own and a weight of 0, so the table a
  // card is in does not tell its pack.
  const DeckCard boss = DeckCatalog::find("buffalo_boss");
  EXPECT_EQ(boss.pack, "boss");
  EXPECT_EQ(boss.weight, 0);
  // Likewise the one card of the money pressure table reports the pack "chaos".
  EXPECT_EQ(DeckCatalog::find("broke_scare").pack, "chaos");
}

// The draw depends on the number alone in these cases: 1 or less gives the return card, 2 or more
// the ghost card. With 1 still on the counter the return already comes up, and a count that has
// run below zero gives the same card.
TEST(DeckCatalogLookup, AbsenceDrawFollowsTheTurnsLeftAway) {
  struct Case {
    int away_left;
    const char* id;
  };
  // The values 1 and 2 sit on either side of the switch; -1 and 9 show that it holds well beyond
  // it.
  for (const Case c : {Case{-1, "trip_return"}, Case{0, "trip_return"}, Case{1, "trip_return"}, Case{2, "trip_ghost"},
                       Case{9, "trip_ghost"}})
    EXPECT_EQ(DeckCatalog::draw_absence(c.away_left).id, c.id) << c.away_left;
}

TEST(DeckCatalogLookup, TheTablesBossCardAgreesWithTheLiveOneButForItsSceneAndOutcomes) {
  // A saved run whose card on show was the boss gets the table copy back,
  // so the two must show the same ask and answers.
  test::TestServices t;
  DemandDeck& deck = t->get<DemandDeck>();
  const DeckCard table = DeckCatalog::find("buffalo_boss");
  // The live card is built once in each state of the crisis flag, and the table copy must agree
  // with both. The flag may therefore change the live card's scene or outcomes, but not its ask,
  // labels or deltas.
  for (bool crisis : {false, true}) {
    deck.buffalo_boss_crisis = crisis;
    const DeckCard live = deck._make_buffalo_boss_card();
    SCOPED_TRACE(crisis);
    EXPECT_EQ(table.id, live.id);
    EXPECT_EQ(table.pack, live.pack);
    EXPECT_EQ(table.weight, live.weight);
    EXPECT_EQ(table.react, live.react);
    EXPECT_EQ(table.en, live.en);
    EXPECT_EQ(table.th, live.th);
    // Fatal, since the loop reads the live card's answers with the table's index.
    ASSERT_EQ(table.choices.size(), live.choices.size());
    for (std::size_t i = 0; i < table.choices.size(); ++i) {
      // Both answers are copied so that the table's outcomes can be replaced by the live ones.
      // After that the two differ in nothing that is allowed to differ, and one equality check
      // covers the id, labels, deltas and reaction.
      CardChoice a = table.choices[i];
      CardChoice b = live.choices[i];
      a.outcome_en = b.outcome_en;
      a.outcome_th = b.outcome_th;
      EXPECT_EQ(a, b) << b.id;
    }
  }
}

namespace {

// partner (9), look (1), farm (9), in table order.
const std::vector<ExpectedCard> kLoveLife = {
    {"dump_her", "ex", 0, "beach_leave",
     {{"yes", "YES — Dump her", "ทำตาม — ทิ้งเลย", -20, 0, 10, -4, "beach_leave"},
      {"work", "WORK — Stall / hint bags", "ทำงาน — ผัด / ใบ้กระเป๋า", -4, 6, 6, 0, "secret"},
      {"no", "NO — Keep her", "ไม่ — เก็บไว้", 3, 0, -2, 0, "recover"}}},
    {"bar_night", "partner", 3, "bar_win",
     {{"yes", "CHAT — keep both", "คุย — เก็บทั้งคู่", -4, -5, 10, 0, "bar_win"},
      {"work", "LEAVE her — take NEW", "ทิ้งเธอ — ไปคนใหม่", -2, -8, 10, -2, "staircase"},
      {"no", "Go home loyal", "กลับบ้านซื่อ", 3, 0, -2, 0, "saying"}}},
    {"her_bar_night", "partner", 3, "gik",
     {{"yes", "Let her go (expected)", "ให้ไป (ปกติ)", 1, 2, -2, 0, "gik"},
      {"work", "EARN / don’t ask", "หาเงิน / ไม่อย่าถาม", -1, 10, 2, 0, "work"},
      {"no", "Ask her not to", "ขอให้อย่าไป", -2, 0, 4, 0, "secret"}}},
    {"sponsor_ok", "partner", 3, "gik",
     {{"yes", "Accept — live with it", "ยอมรับ — อยู่ด้วย", 4, 3, -5, 0, "recover"},
      {"work", "EARN harder", "หาเงินหนักขึ้น", -2, 12, 3, 0, "work"},
      {"no", "DIG — find out", "ขุด — หาความจริง", -8, -2, 14, 0, "secret"}}},
    {"sponsor_reckoning", "partner", 0, "punish_scene",
     {{"yes", "DUMP HER — kerb", "ทิ้งเธอ — เตะออกบ้าน", -6, 6, 12, -2, "punish_kerb"},
      {"work", "CUT THE MONEY", "ตัดเงิน / ไม่โอน", -10, 12, 8, 0, "punish_cut"},
      {"no", "READ THE NAMES aloud", "อ่านชื่อดังๆ", -10, -2, 18, 0, "punish_scene"}}},
    {"sponsor_surprise", "partner", 2, "sponsor_door",
     {{"yes", "Let him in — normal", "เปิดให้เข้า — ปกติ", 2, 2, -2, 0, "sponsor_door"},
      {"work", "Hide / pretend out", "ซ่อน / แกล้งไม่อยู่", -1, 8, 4, 0, "sponsor_door"},
      {"no", "Ask who that is", "ถามว่าใคร", -6, 0, 10, 0, "sponsor_door"}}},
    {"sponsor_leaves", "partner", 2, "sponsor_gone",
     {{"yes", "Comfort her", "ปลอบเธอ", 3, -2, -3, 0, "sponsor_gone"},
      {"work", "Quietly celebrate", "ฉลองเงียบๆ", -2, 10, 2, 0, "sponsor_gone"},
      {"no", "Ask why he left", "ถามทำไมหนี", -4, 0, 8, 0, "sponsor_gone"}}},
    {"balance_two", "partner", 4, "butterfly",
     {{"yes", "Try to balance", "พยายามบาลานซ์", -8, -4, 12, 0, "butterfly"},
      {"work", "Hide in work", "ซ่อนในงาน", -4, 11, 6, 0, "work"},
      {"no", "Refuse the juggle", "ไม่เล่นกล", -2, 0, 6, 0, "secret"}}},
    {"choose_one", "partner", 3, "staircase",
     {{"yes", "Stay with current", "อยู่กับคนปัจจุบัน", 4, -2, -6, 0, "recover"},
      {"work", "SWITCH to new", "เปลี่ยนคนใหม่", -2, -6, 8, -2, "staircase"},
      {"no", "Keep BOTH", "เก็บทั้งคู่", -8, -2, 14, 0, "bad"}}},
    {"look_crisis", "look", 3, "gold_demand",
     {{"yes", "Clinic + praise", "คลินิก + ชม", 6, -12, -6, 0, "gold_gift"},
      {"work", "EARN / dodge", "หาเงิน / หลบ", -4, 10, 6, 0, "work"},
      {"no", "You’re fine", "โอเคนะ", -10, 0, 14, 0, "bad"}}},
    {"man_football", "farm", 3, "saying",
     {{"yes", "YES — Let him watch (after transfer)", "ทำตาม — ให้ดู (หลังโอน)", 4, 10, -2, 0, "recover"},
      {"work", "WORK — Mute TV / farm harder", "ทำงาน — ปิดเสียงทีวี / ฟาร์มหนัก", 1, 14, 2, 0, "work"},
      {"no", "NO — Fight the fixture", "ไม่ — สู้ตารางแข่ง", -6, 0, 10, 0, "bad"}}},
    {"man_bar_night", "farm", 3, "bar_win",
     {{"yes", "YES — Tax the night out", "ทำตาม — เก็บภาษีคืนนั้น", 3, 12, 4, 0, "bar_win"},
      {"work", "WORK — Go earn while he drinks", "ทำงาน — หาเงินตอนเขาดื่ม", 0, 16, 2, 0, "work"},
      {"no", "NO — Ban the bar", "ไม่ — ห้ามบาร์", -8, 2, 12, 0, "bad"}}},
    {"man_bar_fight", "farm", 2, "bad",
     {{"yes", "YES — Fine him + comfort", "ทำตาม — ปรับ + ปลอบ", 5, 14, -2, 0, "recover"},
      {"work", "WORK — Post bail vibes", "ทำงาน — โหมดประกันตัว", -2, 18, 4, 0, "work"},
      {"no", "NO — Rage monsoon", "ไม่ — มรสุมโมโห", -10, 0, 16, 0, "monsoon"}}},
    {"man_soju", "farm", 2, "saying",
     {{"yes", "YES — Pour + invoice", "ทำตาม — เท + เก็บเงิน", 2, 8, 2, 0, "saying"},
      {"work", "WORK — Hide the bottle", "ทำงาน — ซ่อนขวด", 0, 10, 3, 0, "work"},
      {"no", "NO — Dry house", "ไม่ — บ้านแห้ง", -6, 0, 8, 0, "bad"}}},
    {"man_salary_farm", "farm", 3, "gold_demand",
     {{"yes", "YES — Collect + gold plan", "ทำตาม — เก็บ + แผนทอง", 6, 16, -4, 0, "gold_gift"},
      {"work", "WORK — Remind hourly", "ทำงาน — เตือนทุกชั่วโมง", 2, 12, 2, 0, "work"},
      {"no", "NO — Believe ‘Friday’", "ไม่ — เชื่อ ‘วันศุกร์’", -4, 0, 6, 0, "bad"}}},
    {"farm_feed_him", "farm", 2, "saying",
     {{"yes", "YES — Cook / order + collect", "ทำตาม — ทำ/สั่ง + เก็บ", 5, 10, -3, 0, "saying"},
      {"work", "WORK — He cooks (chaos)", "ทำงาน — ให้เขาทำ (วุ่น)", -2, 8, 5, 0, "work"},
      {"no", "NO — Skip dinner", "ไม่ — ข้ามข้าว", -8, 0, 8, 0, "bad"}}},
    {"farm_gold_trip", "farm", 2, "gold_gift",
     {{"yes", "YES — Gold date", "ทำตาม — เดททอง", 8, 18, -4, 0, "gold_gift"},
      {"work", "WORK — Window shop pressure", "ทำงาน — กดดันดูตู้", 2, 6, 3, 0, "work"},
      {"no", "NO — Skip mall", "ไม่ — ไม่ไปห้าง", -10, 0, 10, 0, "bad"}}},
    {"man_phone", "farm", 2, "secret",
     {{"yes", "YES — Audit phone", "ทำตาม — ตรวจมือถือ", 3, 4, 2, 0, "secret"},
      {"work", "WORK — Track location", "ทำงาน — ติดตามโลเคชัน", 1, 8, 4, 0, "work"},
      {"no", "NO — Trust him (comedy)", "ไม่ — ไว้ใจ (ตลก)", -2, 0, 8, 0, "bad"}}},
    {"man_temple_fart", "farm", 2, "temple",
     {{"yes", "YES — Own him / donate", "ทำตาม — ให้รับผิด + บริจาค", 4, 10, 4, 2, "temple"},
      {"work", "WORK — Flee with dignity", "ทำงาน — หนีพร้อมศักดิ์ศรี", 0, 8, 6, 0, "work"},
      {"no", "NO — Blame buffalo myth", "ไม่ — โทษตำนานควาย", -4, 0, 10, -6, "buffalo"}}},
};

// The answers whose outcomes are a word or two, padded when the card is
// dressed (or replaced by the look card's handler).
const std::set<std::string> kTerse = {"bar_night/no",      "her_bar_night/yes", "her_bar_night/work",
                                      "her_bar_night/no",  "sponsor_ok/yes",    "sponsor_ok/work",
                                      "sponsor_ok/no",     "balance_two/yes",   "balance_two/work",
                                      "balance_two/no",    "choose_one/yes",    "choose_one/work",
                                      "choose_one/no",     "look_crisis/yes",   "look_crisis/work",
                                      "look_crisis/no"};

}  // namespace

TEST(DeckCatalogTables, TheLoveLifeTablesCarryTheirBalanceAndTexts) {
  // A copy of the partner table, to which the look and farm cards are added in the order of
  // kLoveLife: 9 + 1 + 9 = 19 rows.
  std::vector<DeckCard> cards = DeckCatalog::partner_cards();
  for (const auto& c : DeckCatalog::look_cards()) cards.push_back(c);
  // The farm cards are made for a partner's name, so one has to be given. Any name would do for
  // the balance, because the name goes into the ask and the expected rows hold labels and numbers.
  for (const auto& c : DeckCatalog::farm_cards("Mint")) cards.push_back(c);
  ASSERT_EQ(cards.size(), kLoveLife.size());
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const DeckCard& card = cards[i];
    // The helper leaves its own trace behind when it returns, which is why the card is named again
    // on the next line.
    expect_balance(card, kLoveLife[i]);
    SCOPED_TRACE(card.id);
    EXPECT_FALSE(card.en.empty() || card.th.empty());
    // A scene in one language without the other would leave half of the display blank.
    EXPECT_EQ(card.setup_en.has_value(), card.setup_th.has_value());
    for (const CardChoice& c : card.choices) {
      SCOPED_TRACE(c.id);
      EXPECT_TRUE(utf8::valid(c.outcome_th));
      // The key joins card and answer, so the rule applies answer by answer: "bar_night/no" is
      // listed as terse, while "bar_night/yes" must reach the full length.
      if (kTerse.count(card.id + "/" + c.id)) {
        // Terse means under the limit in both languages. An outcome rewritten to 18 characters or
        // more therefore has to leave the kTerse list as well, or this line fails.
        EXPECT_LT(utf8::length(c.outcome_en), 18u);
        EXPECT_LT(utf8::length(c.outcome_th), 12u);
        // Short is allowed, blank is not, even though dressing would also fill a blank partner
        // outcome.
        EXPECT_FALSE(c.outcome_en.empty() || c.outcome_th.empty());
      } else {
        EXPECT_GE(utf8::length(c.outcome_en), 18u);
        EXPECT_GE(utf8::length(c.outcome_th), 12u);
      }
    }
  }
  // Cards with a scene and a footnote of their own.
  EXPECT_TRUE(DeckCatalog::find("dump_her").setup_en && DeckCatalog::find("dump_her").note);
  // These four farm cards have a note in the table, whatever partner name is used.
  for (const char* id : {"man_football", "man_bar_night", "man_bar_fight", "man_salary_farm"})
    EXPECT_TRUE(DeckCatalog::find(id).note) << id;
  // The contrast to dump_her: most of a partner card's scene work is left to dressing, and this
  // one has none of its own.
  EXPECT_FALSE(DeckCatalog::find("bar_night").setup_en);
}

TEST(DeckCatalogTables, TheFarmNamesThePartnerOfTheMoment) {
  // Six of the nine farm cards mention the partner. A card that starts or stops doing so has to be
  // moved in or out of this list.
  const std::set<std::string> named = {"man_football", "man_bar_night",  "man_salary_farm",
                                       "farm_gold_trip", "man_phone", "man_temple_fart"};
  for (const std::string partner : {"", "P’Golf", "Tom"}) {
    // An empty name must turn into "Zovrek" and not leave a gap in the sentence.
    const std::string shown = partner.empty() ? "Zovrek" : partner;
    for (const auto& c : DeckCatalog::farm_cards(partner)) {
      SCOPED_TRACE(c.id + " " + shown);
      const bool names = named.count(c.id) > 0;
      // Compared with the flag and not just tested for true, so the check works both ways: the six
      // listed cards must show the name, and the other three must not.
      EXPECT_EQ(c.en.find(shown) != std::string::npos, names);
      EXPECT_EQ(c.th.find(shown) != std::string::npos, names);
      // The marker must be gone in every case, which catches a text that was added without having
      // its name filled in.
      EXPECT_EQ(c.en.find("%s"), std::string::npos);
      // Lookup by id has to take the partner's name too, or it would give back a card that
      // addresses someone else.
      EXPECT_EQ(DeckCatalog::find(c.id, partner), c);
    }
  }
}

TEST(DeckCatalogLookup, EveryCardTheDeckNamesIsThere) {
  const auto all = DeckCatalog::all_cards("Mint");
  std::set<std::string> ids;
  // Unique across all the tables, the family's included, because one id has to lead to one card.
  for (const auto& c : all) EXPECT_TRUE(ids.insert(c.id).second) << "duplicate " << c.id;
  // Named by the draw, the answers, the buttons, the picker and the dressing.
  for (const char* id : {"bar_night", "her_bar_night", "sponsor_ok", "sponsor_reckoning", "sponsor_surprise",
                         "sponsor_leaves", "balance_two", "choose_one", "dump_her", "look_crisis", "trip_leave",
                         "trip_ghost", "trip_return", "food_ask", "attention", "buffalo_care", "buffalo_medicine",
                         "buffalo_visit", "open_a_bar", "gik_rumour", "land_plot", "broke_scare", "temple_fart",
                         "visa_fart", "buffalo_boss", "man_football", "man_temple_fart"})
    EXPECT_TRUE(ids.count(id)) << id;
  // Goes through the whole catalogue, so a card added to any of its tables is held to these rules
  // without a change here.
  for (const auto& c : all) {
    SCOPED_TRACE(c.id);
    // The same name must be passed as for the list above; with another one, the farm cards that
    // show it would not be equal.
    EXPECT_EQ(DeckCatalog::find(c.id, "Mint"), c);
    // Three answers is a rule for each card in the catalogue, not just for the tables whose rows
    // are written out in this test.
    ASSERT_EQ(c.choices.size(), 3u);
    for (const auto& ch : c.choices) EXPECT_FALSE(ch.label_en.empty() || ch.label_th.empty()) << ch.id;
  }
}

TEST(DeckCatalogTables, TheBeachTableAndTheWholeCatalogInItsOrder) {
  // The beach rows follow the same layout as the others but stay local, since no other test reads
  // them. The buffalo column is 0 throughout, and love moves in one answer alone, the bailout's
  // yes with 2.
  const std::vector<ExpectedCard> beach = {
      {"party_boat", "beach", 3, "work",
       {{"yes", "YES — Sell hard", "ทำตาม — ขายแรง", 0, 8, -2, 0, "work"},
        {"work", "WORK the pier", "ทำงานที่ท่า", 0, 5, -1, 0, "work"},
        {"no", "NO — Nap", "ไม่ — งีบ", 0, 0, 2, 0, "beach"}}},
      {"amazon_affiliate", "beach", 3, "crypto",
       {{"yes", "YES — Spam links", "ทำตาม — ยิงลิงก์", 0, 7, -2, 0, "crypto"},
        {"work", "WORK — SEO grind", "ทำงาน — บด SEO", 0, 5, 0, 0, "work"},
        {"no", "NO — Touch grass", "ไม่ — ไปเดิน", 0, 0, 1, 0, "beach"}}},
      {"mum_bailout", "beach", 2, "recover",
       {{"yes", "YES — Get bailed out", "ทำตาม — ให้แม่โอน", 2, 18, -6, 0, "recover"},
        {"work", "WORK first — then maybe", "ทำงานก่อน — ค่อยว่า", 0, 4, 0, 0, "work"},
        {"no", "NO — Stay proud", "ไม่ — ยังมีศักดิ์ศรี", 0, 0, 3, 0, "beach"}}},
      {"beach_grind", "beach", 2, "work",
       {{"yes", "YES — Any job", "ทำตาม — รับทุกงาน", 0, 6, -1, 0, "work"},
        {"work", "WORK doubles", "ทำงานสองเท่า", 0, 8, 1, 0, "work"},
        {"no", "NO — Scroll", "ไม่ — เลื่อนจอ", 0, 0, 2, 0, "beach"}}},
  };
  const auto& table = DeckCatalog::beach_cards();
  ASSERT_EQ(table.size(), beach.size());
  // The index pairs each card with its expected row, so the order within the table is checked
  // along with the numbers.
  for (std::size_t i = 0; i < table.size(); ++i) {
    expect_balance(table[i], beach[i]);
    // Unlike the partner cards, every beach card brings its own scene in both languages.
    EXPECT_TRUE(table[i].setup_en && table[i].setup_th) << table[i].id;
    // Padding is for the partner pack, so these outcomes have to be long enough as they stand.
    for (const auto& c : table[i].choices) EXPECT_GE(utf8::length(c.outcome_en), 18u) << table[i].id;
  }
  // The whole catalogue: demand, chaos, money pressure, absence, partner,
  // look, beach and farm tables, then the family's cards.
  std::vector<std::string> want;
  // The expected order is put together from the tables themselves, so a new card needs no edit to
  // this loop. A new table, or a different order of the tables, does.
  for (const auto* t : {&DeckCatalog::demand_cards(), &DeckCatalog::chaos_cards(), &DeckCatalog::money_pressure_cards(),
                        &DeckCatalog::absence_cards(), &DeckCatalog::partner_cards(), &DeckCatalog::look_cards(),
                        &DeckCatalog::beach_cards()})
    for (const auto& c : *t) want.push_back(c.id);
  // Farm cards come from a function that takes the name, so they cannot join the loop over tables
  // above. Here ids alone are collected, and those do not depend on the name.
  for (const auto& c : DeckCatalog::farm_cards("Mint")) want.push_back(c.id);
  for (const auto& c : FamilyHorror::cards()) want.push_back(c.id);
  std::vector<std::string> got;
  for (const auto& c : DeckCatalog::all_cards("Mint")) got.push_back(c.id);
  // Compares the lists in order, so a swap of two tables fails even though the same cards are
  // present.
  EXPECT_EQ(got, want);
  // A fixed total guards against a card vanishing from its table, which both lists above would
  // follow without a difference. The tables give 18 + 6 + 1 + 3 + 9 + 1 + 4 + 9 = 51, which leaves
  // 14 for the family's cards.
  EXPECT_EQ(got.size(), 65u);
}
