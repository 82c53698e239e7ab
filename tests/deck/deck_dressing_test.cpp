// The comedy spice of drawn cards: the spoken ask by theme, the punch line,
// the husband's mumble and the farm cards about him in a play-as-wife run.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "DeckFixture.hpp"
#include "autoload/DeckCatalog.hpp"
#include "autoload/FamilyHorror.hpp"
#include "autoload/HusbandWantManager.hpp"
#include "data/ComedyBeats.hpp"

using namespace zt;
using zt::test::DeckTest;

namespace {

// Dresses cards with _spice_comedy_ask and looks up the resulting lines in the comedy pools, by
// theme and speaker. Which line comes out is random, so the tests check membership of a pool and
// repeat each dressing many times. The usual path is a catalogue card, then _enrich_card, then the
// spice, and the enriched card is the reference for what the spice must leave alone. The partner's
// state and the play-as-wife mode decide whether the husband gets a line as well.
bool in_pool(const ComedyLine& l, std::string_view theme, std::string_view speaker = "wife") {
  const auto* lines = ComedyBeats::lines(theme, speaker);
  return lines && std::find(lines->begin(), lines->end(), l) != lines->end();
}

// The spoken ask takes over the card's own th and en texts, so those two and the voice together
// rebuild the line that was picked.
ComedyLine ask_of(const DeckCard& c) { return ComedyLine{c.th, c.en, c.voice.value_or("")}; }

bool in_any(const ComedyLine& l, std::initializer_list<std::string_view> themes) {
  for (auto t : themes)
    if (in_pool(l, t)) return true;
  return false;
}

}  // namespace

TEST_F(DeckTest, SpiceGivesEachThemedCardAnAskOfItsThemeAndAnUnrelatedPunchLine) {
  start();
  DemandDeck& d = deck();
  const std::vector<std::pair<std::string, std::string>> cards = {
      {"food_ask", "rice"},   {"salary_day", "salary"}, {"gold_chain", "money"}, {"nails_hair", "money"},
      {"attention", "ego"},   {"look_crisis", "ego"},   {"dump_her", "shrug"},   {"sponsor_leaves", "shrug"},
  };
  for (const auto& [id, theme] : cards) {
    SCOPED_TRACE(id);
    // Enriched once outside the loop, so any difference in setup or answers inside it comes from
    // the spice.
    const DeckCard raw = d._enrich_card(DeckCatalog::find(id));
    ASSERT_FALSE(raw.empty());
    std::set<std::string> asks;
    for (int i = 0; i < 40; ++i) {
      const DeckCard c = d._spice_comedy_ask(raw);
      EXPECT_TRUE(in_pool(ask_of(c), theme));
      asks.insert(*c.voice);
      // The punch line has all three keys or none; it is never the ask.
      const int keys = c.punch_th.has_value() + c.punch_en.has_value() + c.punch_voice.has_value();
      // Stops the test here because the next checks dereference all three fields.
      ASSERT_TRUE(keys == 0 || keys == 3);
      if (keys == 3) {
        EXPECT_NE(*c.punch_voice, *c.voice);
        EXPECT_TRUE(in_any(ComedyLine{*c.punch_th, *c.punch_en, *c.punch_voice}, {"ego", "money", "shrug"}));
      }
      // The situation and the answers are the card's own.
      EXPECT_EQ(c.setup_en, raw.setup_en);
      EXPECT_EQ(c.choices, raw.choices);
    }
    // Dressed again, the same card can speak another line.
    EXPECT_GT(asks.size(), 1u);
  }
  // The draw's own decoration stays in the setup: her age on the look card.
  d.wife_age = 27;
  const DeckCard look = d._spice_comedy_ask(d._enrich_card(DeckCatalog::find("look_crisis")));
  EXPECT_NE(look.setup_en->find("27"), std::string::npos);
  EXPECT_NE(look.setup_th->find("27"), std::string::npos);
}

TEST_F(DeckTest, CardsWithoutAThemePassTheSpiceUnchanged) {
  start();
  DemandDeck& d = deck();
  std::vector<DeckCard> cards = FamilyHorror::cards();
  for (const char* id : {"bar_night", "party_boat", "her_bar_night", "open_a_bar"}) cards.push_back(DeckCatalog::find(id));
  // Built by hand, as only its id and pack matter for having no theme.
  DeckCard thread;
  thread.id = "thread_business_shift";
  thread.pack = "thread";
  cards.push_back(thread);
  for (const DeckCard& raw : cards) {
    SCOPED_TRACE(raw.id);
    ASSERT_FALSE(raw.empty());
    // Repeated because a line added only now and then could slip past a single try.
    for (int i = 0; i < 30; ++i) {
      const DeckCard c = d._spice_comedy_ask(raw);
      EXPECT_EQ(c, raw);
      EXPECT_FALSE(c.voice);
      EXPECT_FALSE(c.man_line);
    }
  }
  EXPECT_EQ(d._spice_comedy_ask(DeckCard{}), DeckCard{});
}

TEST_F(DeckTest, TheHusbandMumblesOnAboutOneThemedCardInSevenWhileSheIsHome) {
  start();
  DemandDeck& d = deck();
  const DeckCard raw = d._enrich_card(DeckCatalog::find("food_ask"));
  auto mumbles = [&](int n) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
      const DeckCard c = d._spice_comedy_ask(raw);
      if (!c.man_line) continue;
      ++m;
      // A prefix test: rfind limited to position 0 can only match at the start.
      EXPECT_EQ(c.man_line->voice.rfind("voice_man_", 0), 0u);
      bool known = false;
      for (const char* t : {"football", "bar", "soju", "broke", "love", "nap", "wifi", "quiet"})
        known |= in_pool(*c.man_line, t, "zovrek");
      EXPECT_TRUE(known) << c.man_line->voice;
    }
    return m;
  };
  const int n = 5000;
  // About 700 of 5000, give or take 100.
  EXPECT_NEAR(mumbles(n), 0.14 * n, 0.02 * n);
  // Never while she is away, on the beach or single.
  d.wife_away = true;
  EXPECT_EQ(mumbles(300), 0);
  d.wife_away = false;
  // The beach state sets both flags, as in a real run. Solo then stays on for the single case
  // below, where between_women takes the place of beach_bum.
  d.beach_bum = d.solo = true;
  EXPECT_EQ(mumbles(300), 0);
  d.beach_bum = false;
  d.between_women = true;
  EXPECT_EQ(mumbles(300), 0);
  // A card that has its husband line already keeps it.
  d.between_women = d.solo = false;
  DeckCard with = raw;
  with.man_line = ComedyLine{"th", "en", "voice_man_nap"};
  // At a rate of one in seven, 200 tries would almost surely expose a mumble that overwrote the
  // existing line.
  for (int i = 0; i < 200; ++i) EXPECT_EQ(d._spice_comedy_ask(with).man_line, with.man_line);
  // The mumble itself, asked while quiet, is always empty.
  Rng r(3);
  for (int i = 0; i < 100; ++i) EXPECT_TRUE(svc().get<HusbandWantManager>().maybe_mumble_line(r, true).empty());
}

TEST_F(DeckTest, PlayingTheWifeTheFarmCardsAboutHimGiveHimHisLineAndNeverAMumble) {
  start("play_as_wife");
  DemandDeck& d = deck();
  // Each row gives the card, the theme of her ask and the theme of his line. The two often differ:
  // man_salary_farm has her on salary and him on broke.
  const std::vector<std::tuple<std::string, std::string, std::string>> rows = {
      {"man_football", "football", "football"}, {"man_bar_night", "money", "bar"},
      {"man_bar_fight", "fight", "fight"},      {"man_soju", "money", "soju"},
      {"man_salary_farm", "salary", "broke"},   {"man_temple_fart", "fight", "temple"},
      {"man_phone", "ego", "love"},             {"man_something_new", "ego", "love"},
  };
  for (const auto& [id, wife, man] : rows) {
    SCOPED_TRACE(id);
    DeckCard raw = DeckCatalog::find(id, d.wife_name);
    // For an id the catalogue does not return, a bare card with the same id stands in, since the
    // themes go by the id.
    if (raw.empty()) raw = test::make_card(id, "farm");
    for (int i = 0; i < 30; ++i) {
      const DeckCard c = d._spice_comedy_ask(d._enrich_card(raw));
      EXPECT_TRUE(in_pool(ask_of(c), wife));
      // Required on all 30 tries, unlike the occasional mumble of a husband run.
      ASSERT_TRUE(c.man_line);
      EXPECT_TRUE(in_pool(*c.man_line, man, "zovrek"));
    }
  }
  // Her everyday asks get her view of the scene, and the rice line as the ask.
  const DeckCard food = d._spice_comedy_ask(d._enrich_card(DeckCatalog::find("food_ask")));
  EXPECT_EQ(food.setup_en, "Agriculture: rice first, then his mood, then a phone transfer — while he talks football.");
  EXPECT_TRUE(food.note);
  EXPECT_TRUE(in_pool(ask_of(food), "rice"));
  // At the husband-run rate, 300 tries would bring about 42 mumbles; here there must be none.
  for (int i = 0; i < 300; ++i) EXPECT_FALSE(d._spice_comedy_ask(food).man_line);
}

TEST_F(DeckTest, TheDrawDressesWhatItHandsOut) {
  start();
  DemandDeck& d = deck();
  int themed = 0;
  for (int i = 0; i < 300; ++i) {
    const DeckCard c = d.draw_card();
    ASSERT_FALSE(c.empty());
    const std::string theme = ComedyBeats::theme_for_card(c.id);
    // man_want is treated like a card without a theme: the draw hands it out with no spoken ask.
    if (theme.empty() || c.id == "man_want") {
      EXPECT_FALSE(c.voice) << c.id;
      continue;
    }
    ++themed;
    if (c.id == "look_crisis" || c.id == "attention") EXPECT_TRUE(in_pool(ask_of(c), theme)) << c.id;
    EXPECT_TRUE(c.voice) << c.id;
  }
  // Keeps the loop from passing merely because hardly any themed card was drawn.
  EXPECT_GT(themed, 10);
  // The dump ask speaks a shrug.
  const DeckCard dump = d.go_dump();
  ASSERT_EQ(dump.id, "dump_her");
  const auto& shrugs = *ComedyBeats::lines("shrug");
  EXPECT_TRUE(std::any_of(shrugs.begin(), shrugs.end(),
                          [&](const ComedyLine& l) { return l.th == dump.th && l.en == dump.en; }));
  ASSERT_TRUE(dump.voice);
  EXPECT_TRUE(std::any_of(shrugs.begin(), shrugs.end(), [&](const ComedyLine& l) { return l.voice == *dump.voice; }));
}
