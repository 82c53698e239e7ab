// The husband's wants: the kinds and their odds, surfacing, the card, the
// answers and the sulk's nights, the save entry, and the card in the deck.
#include <gtest/gtest.h>

#include <map>

#include "DeckFixture.hpp"
#include "autoload/HusbandWantManager.hpp"
#include "data/ComedyBeats.hpp"

using namespace zt;
using zt::test::DeckTest;

// Each test starts a run with the wants manager reset, then drives that manager directly by
// writing its public fields, with deck() and gs() supplying the meters and flags.
class WantsTest : public DeckTest {
public:
  HusbandWantManager& wants() { return svc().get<HusbandWantManager>(); }
  // The reset follows start() so nothing left by the start reaches a test. Two tests also call
  // this between their cases.
  void SetUp() override {
    start();
    wants().reset();
  }
};

TEST_F(WantsTest, EachKindCarriesItsLineChangesAndOutcomes) {
  struct Row {
    std::string kind, theme;
    int yes_love, yes_cash, yes_chaos;
  };
  const std::vector<Row> rows = {
      {"football", "football", 2, -2, -2}, {"beer", "bar", 2, -5, 1},        {"soju", "soju", 2, -5, 1},
      {"nap", "nap", 1, 0, -2},            {"motorbike", "motorbike", 2, -6, 2}, {"quiet", "quiet", 2, 0, -2},
      {"massage", "massage", 2, -4, -2},   {"wifi", "wifi", 2, -3, -2},
  };
  // A kind added without a row above stops the test here.
  ASSERT_EQ(HusbandWantManager::kinds().size(), rows.size());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    const Json w = HusbandWantManager::build_want(row.kind, rng());
    EXPECT_EQ(w["kind"], row.kind);
    EXPECT_EQ(w["theme"], row.theme);
    const ComedyLine line = comedy_line_from_json(w["line"]);
    const auto& pool = *ComedyBeats::lines(row.theme, "zovrek");
    // Which line is picked depends on the generator, so the check is membership in the theme's
    // pool; the texts are then compared with the line picked.
    EXPECT_NE(std::find(pool.begin(), pool.end(), line), pool.end());
    EXPECT_EQ(w["th"], line.th);
    EXPECT_EQ(w["en"], line.en);
    EXPECT_EQ(w["summary_en"], line.en);
    EXPECT_EQ(w["yes_love"], row.yes_love);
    EXPECT_EQ(w["yes_cash"], row.yes_cash);
    EXPECT_EQ(w["yes_chaos"], row.yes_chaos);
    EXPECT_EQ(w["no_love"], -3);
    EXPECT_EQ(w["no_chaos"], 4);
    for (const char* k : {"yes_en", "yes_th", "no_en", "no_th"}) EXPECT_FALSE(w[k].get<std::string>().empty()) << k;

    wants().current = w;
    const DeckCard c = wants().make_card();
    EXPECT_EQ(c.id, "man_want");
    EXPECT_EQ(c.pack, "man_want");
    EXPECT_EQ(c.th, line.th);
    EXPECT_EQ(c.voice, line.voice);
    EXPECT_EQ(c.man_line, line);
    EXPECT_EQ(c.man_speaks_first, true);
    EXPECT_TRUE(c.setup_en && c.setup_th && c.note);
    ASSERT_EQ(c.choices.size(), 3u);
    EXPECT_EQ(c.choices[0], choice("yes", "YES — Get what I want", "เอา — ตามใจตัวเอง", row.yes_love, row.yes_cash,
                                   row.yes_chaos, 0, "recover", w["yes_en"].get<std::string>(), w["yes_th"].get<std::string>()));
    EXPECT_EQ(c.choices[1].label_en, "WORK — Distract myself");
    // WORK moves the meters alike for every kind: love -1, cash +3, chaos +1. Only YES takes its
    // numbers from the row.
    EXPECT_EQ((MeterDeltas{c.choices[1].love, c.choices[1].cash, c.choices[1].chaos, c.choices[1].buffalo}),
              (MeterDeltas{-1, 3, 1, 0}));
    EXPECT_EQ(c.choices[2], choice("no", "NO — Sulk instead", "ไม่เอา — บ่นแทน", -3, 0, 4, 0, "bad", w["no_en"].get<std::string>(),
                                   w["no_th"].get<std::string>()));
  }
  // A stored want without its line gets a fresh one of its theme.
  wants().current = Json{{"kind", "nap"}, {"theme", "nap"}, {"line", "broken"}};
  const DeckCard c = wants().make_card();
  const auto& naps = *ComedyBeats::lines("nap", "zovrek");
  EXPECT_NE(std::find(naps.begin(), naps.end(), *c.man_line), naps.end());
}

TEST_F(WantsTest, KindsComeByWeightAndTheLastOneLessOften) {
  std::map<std::string, int> seen;
  const int n = 18000;
  for (int i = 0; i < n; ++i) {
    // Otherwise the previous roll would count as the last kind and its penalty would flatten the
    // spread.
    wants().last_kind.clear();
    seen[js::s(wants().roll_want(), "kind")] += 1;
  }
  for (const auto& k : HusbandWantManager::kinds()) {
    // The weights add up to 2 x 3 + 6 x 2 = 18, so football expects 3000 of 18000 rolls and nap
    // 2000, each within 216.
    const int weight = (k == "football" || k == "beer") ? 3 : 2;
    EXPECT_NEAR(seen[k], n * weight / 18.0, n * 0.012) << k;
  }
  // The same kind twice in a row: 3/18 x (0.35 + 0.65 x 3/18).
  int again = 0;
  // A repeat is kept with chance 0.35, otherwise rolled once more, and that roll may be football
  // again: about 1375 of 18000, against 3000 with no penalty.
  for (int i = 0; i < n; ++i) {
    wants().last_kind = "football";
    again += js::s(wants().roll_want(), "kind") == "football";
  }
  EXPECT_NEAR(again, n * (3.0 / 18) * (0.35 + 0.65 * 3.0 / 18), n * 0.01);
}

TEST_F(WantsTest, SurfacingByTurnsAndSulkAndNeverWhenClosed) {
  DemandDeck& d = deck();
  // The share of 6000 asks that surface a want. The state is rewritten before each ask, because a
  // want left pending would answer true every time.
  auto rate = [&](int turns, int sulk) {
    int hits = 0;
    const int n = 6000;
    for (int i = 0; i < n; ++i) {
      wants().current = Json::object();
      wants().turns_since_surface = turns;
      wants().sulk_left = sulk;
      hits += wants().should_surface();
    }
    return static_cast<double>(hits) / n;
  };
  // Below three turns nothing surfaces, even with a sulk of 3. From 0.22 the chance climbs 0.08 a
  // turn, so five turns give 0.38; nine give 0.46, not the 0.70 of an unbroken climb.
  EXPECT_EQ(rate(2, 3), 0.0);
  EXPECT_NEAR(rate(3, 0), 0.22, 0.02);
  EXPECT_NEAR(rate(4, 1), 0.30, 0.02);
  EXPECT_NEAR(rate(5, 0), 0.38, 0.02);
  EXPECT_NEAR(rate(9, 2), 0.46, 0.02);
  // A pending want comes back at every draw that asks.
  wants().roll_want();
  wants().turns_since_surface = 0;
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(wants().should_surface());
  // Closed while she is away, on the beach, single, between women, after
  // the end, and whenever the player plays the wife.
  for (auto close : std::vector<std::function<void()>>{
           [&] { d.wife_away = true; }, [&] { d.beach_bum = true; }, [&] { d.solo = true; },
           [&] { d.between_women = true; }, [&] { d.run_over = true; }, [&] { gs().play_as_wife = true; }}) {
    // Setting up again keeps one case's flag from closing the next. The want is rolled before
    // closing because a pending one surfaces for certain, so a false can come only from the flag.
    SetUp();
    wants().roll_want();
    close();
    EXPECT_FALSE(wants().should_surface());
  }
}

TEST_F(WantsTest, AnswersSetTheSulkAndTheNightsCostALittle) {
  struct Row {
    std::string answer;
    int sulk_before, sulk_after;
  };
  // "no" raises the sulk to at least 2, so 0 becomes 2 but 3 stays 3; "yes" ends it; "work" takes
  // one night off and stops at 0.
  for (const Row& r : std::vector<Row>{{"no", 0, 2}, {"no", 3, 3}, {"yes", 3, 0}, {"work", 2, 1}, {"work", 0, 0}}) {
    SCOPED_TRACE(r.answer + std::to_string(r.sulk_before));
    SetUp();
    wants().current = HusbandWantManager::build_want("massage", rng());
    wants().turns_since_surface = 4;
    wants().sulk_left = r.sulk_before;
    const auto& g = gs().gallery_unlocks;
    // Answers other than "yes" are compared with the state beforehand, not with absence, so an
    // entry carried over from an earlier row does no harm.
    const bool had = std::find(g.begin(), g.end(), "man_want_massage") != g.end();
    wants().resolve_choice(r.answer);
    EXPECT_EQ(wants().sulk_left, r.sulk_after);
    EXPECT_FALSE(wants().has_want());
    EXPECT_EQ(wants().turns_since_surface, 0);
    if (r.answer == "yes") EXPECT_NE(std::find(g.begin(), g.end(), "man_want_massage"), g.end());
    else EXPECT_EQ(std::find(g.begin(), g.end(), "man_want_massage") != g.end(), had);
  }
  // A sulking night: chaos +1, love -1 one night in three or so.
  DemandDeck& d = deck();
  int love_lost = 0;
  const int n = 3000;
  for (int i = 0; i < n; ++i) {
    // Meters and sulk are put back so each pass measures one night alone. Love should drop about
    // 1050 times in 3000, give or take 90.
    d.chaos = d.love = 50;
    wants().sulk_left = 2;
    wants().turns_since_surface = 0;
    wants().overnight_tick();
    EXPECT_EQ(wants().sulk_left, 1);
    EXPECT_EQ(wants().turns_since_surface, 1);
    EXPECT_EQ(d.chaos, 51);
    love_lost += d.love == 49;
  }
  EXPECT_NEAR(love_lost, 0.35 * n, 0.03 * n);
  // No sulk, no cost; playing the wife, the counters move and nothing else.
  d.chaos = d.love = 50;
  wants().sulk_left = 0;
  wants().overnight_tick();
  EXPECT_EQ(d.chaos, 50);
  start("play_as_wife");
  wants().sulk_left = 2;
  d.chaos = d.love = 50;
  // The sulk is refilled so it can't run out. Were the costs still charged, chaos would rise on
  // the first night, and love would hardly escape a 0.35 chance fifty times.
  for (int i = 0; i < 50; ++i) {
    wants().sulk_left = 2;
    wants().overnight_tick();
  }
  EXPECT_EQ(d.chaos, 50);
  EXPECT_EQ(d.love, 50);
}

TEST_F(WantsTest, TheDeckShowsTheWantAndSettlesItsAnswer) {
  DemandDeck& d = deck();
  d.day = 5;
  wants().roll_want();
  const DeckCard shown = d.draw_card();
  ASSERT_EQ(shown.id, "man_want");
  EXPECT_EQ(shown.voice, shown.man_line->voice);  // his lines, not her spice
  d.love = d.cash = d.chaos = d.buffalo = 50;
  d.care_streak = 2;
  const auto res = d.apply_choice("no");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->react, "bad");
  // These deltas are the answer's own: chaos is 4, without the +1 of the sulking night that ran in
  // the same call.
  EXPECT_EQ(res->deltas, (MeterDeltas{-3, 0, 4, 0}));
  EXPECT_EQ(wants().sulk_left, 1);  // two nights of sulking, one of them gone
  EXPECT_FALSE(wants().has_want());
  // A yes never counts as care.
  wants().roll_want();
  d.draw_card();
  ASSERT_EQ(d.last_card.id, "man_want");
  const int streak = d.care_streak;
  EXPECT_EQ(d.apply_choice("yes")->react, "recover");
  EXPECT_EQ(d.care_streak, streak);
}

TEST_F(WantsTest, TheEntrySurvivesTheSave) {
  wants().roll_want();
  wants().sulk_left = 3;
  wants().turns_since_surface = 7;
  Json saved = wants().to_save();
  // An unknown key has to pass through loading and saving unchanged; comparing the whole entries
  // below covers it.
  saved["later_key"] = 5;
  HusbandWantManager other;
  other.from_save(saved);
  EXPECT_EQ(other.current, wants().current);
  EXPECT_EQ(other.to_save(), saved);
  // Bad values are loaded over good ones, so leftovers would show: the turns fall back to 2
  // instead of staying 7, and a sulk of -4 becomes 0 instead of staying 3.
  other.from_save(Json{{"current", "nope"}, {"turns_since_surface", "x"}, {"last_kind", 3}, {"sulk_left", -4}});
  EXPECT_FALSE(other.has_want());
  EXPECT_EQ(other.turns_since_surface, 2);
  EXPECT_EQ(other.last_kind, "");
  EXPECT_EQ(other.sulk_left, 0);
}
