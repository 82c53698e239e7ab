/*
 * Exercises a single card from end to end: building its answers, finding one by id, naming its
 * pack, writing it to JSON and back, and dressing it with enrich_card. Dressing works on a
 * returned copy, fills in what the card lacks and is checked to change nothing more when repeated.
 * It adds a scene, pads short partner outcomes, and rewrites some asks when the player is the
 * wife. Most cards come from DeckCatalog, and hand-built ones cover states that the tables do not
 * hold.
 */
#include <gtest/gtest.h>

#include <string>

#include "autoload/DeckCard.hpp"
#include "autoload/DeckCatalog.hpp"
#include "core/Utf8.hpp"

using namespace zt;

namespace {

// Builds a partner card whose first answer has long outcomes that must survive dressing, while the
// answer under test sits at index 1. The pack matters: outcomes are padded for "partner" and left
// alone for "demand".
DeckCard partner_card(std::string en, std::string th, CardChoice no) {
  DeckCard card;
  card.id = "sponsor_ok";
  card.pack = "partner";
  card.en = std::move(en);
  card.th = std::move(th);
  card.choices = {choice("yes", "YES", "ทำตาม", 0, 0, 0, 0, "gik", "Fine by me, truly, honestly.",
                         "ได้เลย ไม่มีปัญหาอะไรทั้งนั้นจริง ๆ"),
                  std::move(no)};
  return card;
}

}  // namespace

TEST(CardChoice, BuilderKeepsTheTenFieldsAndFindChoiceTakesTheFirstMatch) {
  // The four numbers are love, cash, chaos and buffalo. Each has its own value, with alternating
  // signs, so two swapped fields cannot cancel out.
  const CardChoice c = choice("work", "WORK", "ทำงาน", 1, -2, 3, -4, "work", "out", "ผล");
  EXPECT_EQ(c.id, "work");
  EXPECT_EQ(c.label_en, "WORK");
  EXPECT_EQ(c.label_th, "ทำงาน");
  EXPECT_EQ(c.love, 1);
  EXPECT_EQ(c.cash, -2);
  EXPECT_EQ(c.chaos, 3);
  EXPECT_EQ(c.buffalo, -4);
  EXPECT_EQ(c.react, "work");
  EXPECT_EQ(c.outcome_en, "out");
  EXPECT_EQ(c.outcome_th, "ผล");

  DeckCard card;
  card.id = "x";
  card.choices = {choice("yes", "A", "", 1, 0, 0, 0, "", "", ""), choice("yes", "B", "", 2, 0, 0, 0, "", "", "")};
  // Stops the test before the next line reads through an empty result.
  ASSERT_TRUE(find_choice(card, "yes"));
  EXPECT_EQ(find_choice(card, "yes")->label_en, "A");
  EXPECT_FALSE(find_choice(card, "maybe"));
  EXPECT_FALSE(find_choice(DeckCard{}, "yes"));
}

TEST(PackLabel, KnownPacksAndTheFallback) {
  struct Case {
    const char* pack;
    const char* en;
    const char* th;
  };
  // The empty pack stands for an unknown one and shares its label with "demand".
  for (const Case c : {Case{"boss", "BUFFALO BOSS", "ควายบอส"}, Case{"lie", "Buffalo story", "เรื่องควาย"},
                       Case{"absence", "She’s away", "เธอไม่อยู่"}, Case{"partner", "People trouble", "เรื่องผู้คน"},
                       Case{"beach", "Solo beach hustle", "หาเงินคนเดียว"}, Case{"demand", "The situation", "สถานการณ์"},
                       Case{"", "The situation", "สถานการณ์"}}) {
    EXPECT_EQ(pack_label(c.pack).en, c.en) << c.pack;
    EXPECT_EQ(pack_label(c.pack).th, c.th) << c.pack;
  }
}

TEST(DeckCardJson, RoundTripsEveryKeyAndWritesOptionalKeysOnlyWhenSet) {
  // This card already has a note in the table. The lines below fill the other optional fields, so
  // the round trip carries each of them.
  DeckCard card = DeckCatalog::find("line_speed");
  card.setup_en = "scene";
  card.setup_th = "ฉาก";
  card.voice = "voice_eat_yet";
  card.punch_en = "p";
  card.punch_th = "พ";
  card.punch_voice = "voice_transfer";
  card.man_line = ComedyLine{"ไทย", "eng", "voice_man_nap"};
  card.man_speaks_first = true;
  card.candidates = std::vector<Json>{Json{{"name", "Ploy"}}};
  card.pick_context = "bar_meet";
  card.mg = MinigameSpec{"investigate", {"SKILL CHECK", "hint", "loop_mix", std::nullopt, "Which?",
                                         std::vector<std::string>{"a", "b", "c"}}};
  const Json j = to_json(card);
  EXPECT_TRUE(j.contains("__mg"));
  EXPECT_EQ(j["__mg"]["ctx"]["stake"], "loop_mix");
  // The type was left as nullopt, and an unset value must leave its key out altogether, not write
  // a null.
  EXPECT_FALSE(j["__mg"]["ctx"].contains("type"));
  EXPECT_EQ(deck_card_from_json(j), card);

  // The opposite case: a table card with no extras must write none of the optional keys, and
  // reading it back must still give an equal card.
  const Json plain = to_json(DeckCatalog::find("food_ask"));
  for (const char* key : {"setup_en", "setup_th", "note", "voice", "punch_en", "man_line", "man_speaks_first",
                          "candidates", "pick_context", "__mg"})
    EXPECT_FALSE(plain.contains(key)) << key;
  EXPECT_EQ(deck_card_from_json(plain), DeckCatalog::find("food_ask"));
}

TEST(DeckCardJson, MissingWeightIsOneAndWrongTypesTakeDefaults) {
  // Nearly every field here has the wrong type. Reading must not throw; each bad value falls back
  // to that field's default, while the sound ones beside it are kept.
  const Json j = Json::parse(R"({
    "id": "odd", "pack": 7, "react": null, "en": ["x"], "th": "ถาม",
    "choices": [{"id": "yes", "love": "lots", "cash": 4.9, "label_en": 3}, "not a choice", 12],
    "setup_en": 5, "note": "n", "man_line": "nope", "man_speaks_first": "yes",
    "candidates": {"a": 1}, "__mg": [1, 2]
  })");
  const DeckCard card = deck_card_from_json(j);
  EXPECT_EQ(card.id, "odd");
  EXPECT_EQ(card.weight, 1);
  EXPECT_EQ(card.pack, "");
  EXPECT_EQ(card.react, "");
  EXPECT_EQ(card.en, "");
  EXPECT_EQ(card.th, "ถาม");
  // Entries of the list that are not objects are dropped, so three entries leave one answer.
  ASSERT_EQ(card.choices.size(), 1u);
  EXPECT_EQ(card.choices[0].love, 0);
  // A fraction is cut, not rounded: 4.9 becomes 4.
  EXPECT_EQ(card.choices[0].cash, 4);
  EXPECT_EQ(card.choices[0].label_en, "");
  EXPECT_FALSE(card.setup_en);
  EXPECT_EQ(card.note, "n");
  EXPECT_FALSE(card.man_line);
  // The string "yes" does not count as true; the field needs a real boolean.
  EXPECT_FALSE(card.man_speaks_first);
  EXPECT_FALSE(card.candidates);
  EXPECT_FALSE(card.mg);

  // A negative weight is raised to 0, and a written 0 stays 0. That keeps it distinct from a
  // missing weight, which becomes 1.
  EXPECT_EQ(deck_card_from_json(Json{{"id", "w"}, {"weight", -3}}).weight, 0);
  EXPECT_EQ(deck_card_from_json(Json{{"id", "w"}, {"weight", 0}}).weight, 0);
  EXPECT_TRUE(deck_card_from_json(Json("text")).empty());
}

TEST(Enrichment, EmptyCardsPassAndExistingScenesStay) {
  // A card with no content must stay equal to an empty one, so dressing may not give it the
  // default scene.
  EXPECT_EQ(enrich_card(DeckCard{}, {}), DeckCard{});

  DeckCard own = DeckCatalog::find("buffalo_care");
  EXPECT_EQ(enrich_card(own, {}).setup_en, own.setup_en);

  // An empty setup counts as missing.
  DeckCard blank = DeckCatalog::find("food_ask");
  blank.setup_en = "";
  EXPECT_FALSE(enrich_card(blank, {}).setup_en->empty());
}

TEST(Enrichment, FillsTheSceneByIdWithADefaultForTheRest) {
  const DeckCard food = enrich_card(DeckCatalog::find("food_ask"), {});
  const DeckCard gold = enrich_card(DeckCatalog::find("gold_chain"), {});
  ASSERT_TRUE(food.setup_en && food.setup_th && gold.setup_en);
  EXPECT_NE(*food.setup_en, *gold.setup_en);

  // Two ids that no table knows must get the same default scene. That scene then serves as the
  // yardstick in the loop below: a catalogue card showing it has no scene of its own.
  DeckCard stranger;
  stranger.id = "not_in_any_table";
  stranger.pack = "demand";
  const DeckCard a = enrich_card(stranger, {});
  stranger.id = "another_stranger";
  const DeckCard b = enrich_card(stranger, {});
  ASSERT_TRUE(a.setup_en && a.setup_th);
  EXPECT_EQ(a.setup_en, b.setup_en);
  EXPECT_EQ(a.setup_th, b.setup_th);
  EXPECT_NE(a.setup_en, food.setup_en);

  // Every card of the four tables that lacks a scene gets one of its own.
  // The reckoning's scene comes from the partner decoration instead, and the
  // family cards' from the family layer.
  for (const auto& card : DeckCatalog::all_cards()) {
    // Cards with their own scene are skipped too, since dressing leaves those as they are.
    if (card.setup_en || card.id == "sponsor_reckoning" || card.pack == "horror") continue;
    const DeckCard e = enrich_card(card, {});
    EXPECT_NE(e.setup_en, a.setup_en) << card.id;
    EXPECT_FALSE(e.setup_th->empty()) << card.id;
  }

  const DeckCard line = enrich_card(DeckCatalog::find("line_speed"), {});
  ASSERT_TRUE(line.note);
  EXPECT_NE(line.note->find("probation"), std::string::npos);

  DeckCard look;
  look.id = "look_crisis";
  look.pack = "look";
  // The members are the play-as-wife flag, the partner's name and a number that the look scene
  // must mention in both languages.
  const DeckCard l = enrich_card(look, EnrichContext{false, "Ploy", 37});
  EXPECT_NE(l.setup_en->find("37"), std::string::npos);
  EXPECT_NE(l.setup_th->find("37"), std::string::npos);
}

TEST(Enrichment, PadsTersePartnerOutcomesCountingCodePoints) {
  // "Loyal." is 6 characters: it becomes the ask, a dash and the NO label.
  DeckCard card = partner_card("Sponsors are normal, okay?", "สปอนเซอร์ปกตินะ",
                               choice("no", "NO — Loyal", "ไม่ — ซื่อสัตย์", 0, 0, 0, 0, "bad", "Loyal.", "ซื่อสัตย์"));
  DeckCard e = enrich_card(card, {});
  EXPECT_EQ(e.choices[1].outcome_en, "Sponsors are normal, okay? — NO — Loyal");
  EXPECT_EQ(e.choices[1].outcome_th, "สปอนเซอร์ปกตินะ — ไม่ — ซื่อสัตย์");
  EXPECT_EQ(e.choices[0].outcome_en, card.choices[0].outcome_en);
  EXPECT_EQ(e.choices[0].outcome_th, card.choices[0].outcome_th);
  // The padded text has 39 characters, well over the limit of 18, so the second pass finds nothing
  // to pad.
  EXPECT_EQ(enrich_card(e, {}), e);  // twice is once

  struct Case {
    std::string en, th;
    bool en_kept, th_kept;
  };
  // 17 vs 18 characters; Thai of 11 vs 12 code points (33 vs 36 bytes).
  const std::string th11 = "กขคงจฉชซญฎฏ";
  const std::string th12 = th11 + "ฐ";
  ASSERT_EQ(utf8::length(th11), 11u);
  // Each language is judged by itself, as the last two cases show. "Ünïcödé ünïcödé ü" has 17
  // characters but 26 bytes, so counting bytes would wrongly keep it.
  for (const Case& c : {Case{"12345678901234567", th11, false, false}, Case{"123456789012345678", th12, true, true},
                        Case{"Ünïcödé ünïcödé ü", th12, false, true}, Case{"Ünïcödé ünïcödé üü", th11, true, false}}) {
    DeckCard p = partner_card("Ask me", "ถาม", choice("no", "NO", "ไม่", 0, 0, 0, 0, "bad", c.en, c.th));
    const CardChoice out = enrich_card(p, {}).choices[1];
    EXPECT_EQ(out.outcome_en == c.en, c.en_kept) << c.en;
    EXPECT_EQ(out.outcome_th == c.th, c.th_kept) << c.th;
  }

  // Missing ask and label fall back to "Ask"/"คำขอ" and "…".
  DeckCard bare = partner_card("", "", choice("no", "", "", 0, 0, 0, 0, "bad", "", ""));
  const CardChoice out = enrich_card(bare, {}).choices[1];
  EXPECT_EQ(out.outcome_en, "Ask — …");
  EXPECT_EQ(out.outcome_th, "คำขอ — …");

  // Other packs keep short outcomes.
  DeckCard demand = card;
  // The card was not changed by the calls above, so the copy still holds the short "Loyal." and
  // differs in its pack alone.
  demand.pack = "demand";
  EXPECT_EQ(enrich_card(demand, {}).choices[1].outcome_en, "Loyal.");
}

TEST(Enrichment, PlayAsWifeRewritesFiveAsksFromHerSide) {
  // An empty partner name makes the texts fall back to "Zovrek".
  const EnrichContext wife{true, "", 30};
  for (const char* id : {"food_ask", "gold_chain", "salary_day", "attention", "nails_hair"}) {
    const DeckCard base = enrich_card(DeckCatalog::find(id), {});
    const DeckCard pov = enrich_card(DeckCatalog::find(id), wife);
    SCOPED_TRACE(id);
    EXPECT_NE(pov.setup_en, base.setup_en);
    EXPECT_NE(pov.setup_th, base.setup_th);
    EXPECT_NE(pov.en.find("Zovrek"), std::string::npos);
    EXPECT_NE(pov.th.find("Zovrek"), std::string::npos);
    // The rewritten card must pass through unchanged a second time.
    EXPECT_EQ(enrich_card(pov, wife), pov);
    // The rewrite touches the ask and the scene, not the answers, so the balance is the same from
    // either side.
    EXPECT_EQ(pov.choices, base.choices);
  }
  EXPECT_TRUE(enrich_card(DeckCatalog::find("food_ask"), wife).note.has_value());
  EXPECT_FALSE(enrich_card(DeckCatalog::find("food_ask"), {}).note.has_value());
  const DeckCard named = enrich_card(DeckCatalog::find("gold_chain"), EnrichContext{true, "Somchai", 30});
  EXPECT_NE(named.en.find("Somchai"), std::string::npos);

  // This card is not one of the five, so the wife's view must leave no trace on it.
  const DeckCard other = DeckCatalog::find("date_mall");
  EXPECT_EQ(enrich_card(other, wife), enrich_card(other, {}));
}
