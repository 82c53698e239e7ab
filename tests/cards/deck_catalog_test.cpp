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

struct ExpectedChoice {
  const char* id;
  const char* label_en;
  const char* label_th;
  int love, cash, chaos, buffalo;
  const char* react;
};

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

std::vector<DeckCard> four_tables() {
  std::vector<DeckCard> all;
  for (const auto* t : {&DeckCatalog::demand_cards(), &DeckCatalog::chaos_cards(), &DeckCatalog::money_pressure_cards(),
                        &DeckCatalog::absence_cards()})
    all.insert(all.end(), t->begin(), t->end());
  return all;
}

}  // namespace

TEST(DeckCatalogTables, CarryTheBalanceOfEveryCardAndAnswer) {
  EXPECT_EQ(DeckCatalog::demand_cards().size(), 18u);
  EXPECT_EQ(DeckCatalog::chaos_cards().size(), 6u);
  EXPECT_EQ(DeckCatalog::money_pressure_cards().size(), 1u);
  EXPECT_EQ(DeckCatalog::absence_cards().size(), 3u);

  const auto all = four_tables();
  ASSERT_EQ(all.size(), kExpected.size());
  for (std::size_t i = 0; i < all.size(); ++i) {
    const DeckCard& card = all[i];
    const ExpectedCard& want = kExpected[i];
    SCOPED_TRACE(want.id);
    EXPECT_EQ(card.id, want.id);
    EXPECT_EQ(card.pack, want.pack);
    EXPECT_EQ(card.weight, want.weight);
    EXPECT_EQ(card.react, want.react);
    ASSERT_EQ(card.choices.size(), want.choices.size());
    for (std::size_t k = 0; k < want.choices.size(); ++k) {
      const CardChoice& c = card.choices[k];
      const ExpectedChoice& w = want.choices[k];
      SCOPED_TRACE(w.id);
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
}

TEST(DeckCatalogTables, EveryCardIsCompleteInBothLanguages) {
  std::set<std::string> ids;
  for (const auto& card : four_tables()) {
    SCOPED_TRACE(card.id);
    EXPECT_TRUE(ids.insert(card.id).second) << "duplicate id";
    EXPECT_FALSE(card.en.empty());
    EXPECT_FALSE(card.th.empty());
    EXPECT_FALSE(card.mg.has_value());
    ASSERT_EQ(card.choices.size(), 3u);
    EXPECT_EQ(card.choices[0].id, "yes");
    EXPECT_EQ(card.choices[1].id, "work");
    EXPECT_EQ(card.choices[2].id, "no");
    for (const auto& c : card.choices) {
      EXPECT_FALSE(c.react.empty());
      EXPECT_GE(utf8::length(c.outcome_en), 18u) << c.id;
      EXPECT_GE(utf8::length(c.outcome_th), 12u) << c.id;
      EXPECT_TRUE(utf8::valid(c.outcome_th));
    }
    // Setup lines come in pairs or not at all.
    EXPECT_EQ(card.setup_en.has_value(), card.setup_th.has_value());
  }
  // The cards that carry their own scene or footnote in the table.
  for (const char* id : {"buffalo_boss", "buffalo_care", "buffalo_medicine", "buffalo_visit", "open_a_bar"})
    EXPECT_TRUE(DeckCatalog::find(id).setup_en.has_value()) << id;
  for (const char* id : {"line_speed", "open_a_bar"}) EXPECT_TRUE(DeckCatalog::find(id).note.has_value()) << id;
  EXPECT_FALSE(DeckCatalog::find("food_ask").setup_en.has_value());
}

TEST(DeckCatalogLookup, AnswersIndependentCopies) {
  DeckCard a = DeckCatalog::find("gold_chain");
  DeckCard b = DeckCatalog::find("gold_chain");
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a, b);
  a.en = "changed";
  a.choices[0].cash = 999;
  a.choices.pop_back();
  EXPECT_EQ(b.choices.size(), 3u);
  EXPECT_EQ(b.choices[0].cash, -24);
  const DeckCard again = DeckCatalog::find("gold_chain");
  EXPECT_EQ(again, b);
  EXPECT_EQ(DeckCatalog::demand_cards()[1], b);

  auto list = DeckCatalog::all_cards();
  list[0].choices.clear();
  EXPECT_EQ(DeckCatalog::all_cards()[0].choices.size(), 3u);
}

TEST(DeckCatalogLookup, GeneratedAndUnknownIdsAnswerEmpty) {
  for (const char* id : {"", "pick_woman", "man_want", "chance_lottery", "ex_returns", "call_ex", "between_lonely",
                         "thread_land_trouble", "nope"})
    EXPECT_TRUE(DeckCatalog::find(id).empty()) << id;
  const DeckCard boss = DeckCatalog::find("buffalo_boss");
  EXPECT_EQ(boss.pack, "boss");
  EXPECT_EQ(boss.weight, 0);
  EXPECT_EQ(DeckCatalog::find("broke_scare").pack, "chaos");
}

TEST(DeckCatalogLookup, AbsenceDrawFollowsTheTurnsLeftAway) {
  struct Case {
    int away_left;
    const char* id;
  };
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
    ASSERT_EQ(table.choices.size(), live.choices.size());
    for (std::size_t i = 0; i < table.choices.size(); ++i) {
      CardChoice a = table.choices[i];
      CardChoice b = live.choices[i];
      a.outcome_en = b.outcome_en;
      a.outcome_th = b.outcome_th;
      EXPECT_EQ(a, b) << b.id;
    }
  }
}
