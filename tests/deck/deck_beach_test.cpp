// The solo beach chapter: entered when the float is refused, its four
// hustles and their odds, and each way back out.
#include <gtest/gtest.h>

#include <map>

#include "DeckFixture.hpp"
#include "autoload/DeckCatalog.hpp"

using namespace zt;
using zt::test::DeckTest;

namespace {

// Puts a run on the beach in one of two ways, by answering a card with an empty wallet or by
// calling _activate_beach_bum directly, and then follows it through draws, answers and exits. The
// deck and the game state each carry a beach_bum flag, and both are checked on the way in and on
// the way out. Activation files the departed partner among the exes, so a test that adds or clears
// exes has to do so on the right side of that call. Odds are measured by repetition with a
// tolerance, while cash edges are checked by exact rows.
DeckCard quiet_card() { return test::make_card("quiet_test", "demand"); }

}  // namespace

// The preparation is a plain helper and not a SetUp override, so a test can call it again inside a
// loop and begin each round from the same broke, partnered run.
class BeachTest : public DeckTest {
protected:
  // Partnered, with one float already used: the next empty wallet sends
  // him to the beach.
  void broke_partnered() {
    start();
    DemandDeck& d = deck();
    d.day = 6;
    d.broke_floats = 1;
    d.cash = 0;
    d.love = 50;
    d.wife_name = "Nong Mint";
    d.wife_cast = "mint";
    d.wife_age = 26;
    // Gives the later check for an empty sponsor list something to prove: there is a sponsor to
    // lose.
    d._add_sponsor(false);
    d.last_card = quiet_card();
  }
};

TEST_F(BeachTest, ARefusedFloatSendsHimToTheBeachAndSheJoinsTheExes) {
  broke_partnered();
  DemandDeck& d = deck();
  const auto res = d.apply_choice("work");
  ASSERT_TRUE(res);
  // A second empty wallet opens a chapter; it does not end the run.
  EXPECT_FALSE(res->ending);
  EXPECT_EQ(res->react, "beach_leave");
  EXPECT_NE(res->outcome_en.find("Broke again"), std::string::npos);
  EXPECT_TRUE(d.beach_bum);
  EXPECT_TRUE(d.solo);
  EXPECT_FALSE(d.between_women);
  EXPECT_EQ(d.love, 0);
  EXPECT_GE(d.cash, 8);
  EXPECT_EQ(d.broke_floats, 0);
  EXPECT_TRUE(d.sponsors.empty());
  EXPECT_EQ(d.left_wife_name, "Nong Mint");
  EXPECT_EQ(d.wife_name, "Nong Mint");  // kept during the chapter
  // Asserted, not just expected, because the next lines index the first entry.
  ASSERT_EQ(d.exes.size(), 1u);
  EXPECT_EQ(d.exes[0].name, "Nong Mint");
  EXPECT_EQ(d.exes[0].bitterness, 40);
  EXPECT_EQ(d.exes[0].cast, "mint");
  ASSERT_TRUE(d.last_leave);
  EXPECT_EQ(d.last_leave->old_name, "Nong Mint");
  EXPECT_EQ(d.last_leave->solo, true);
  EXPECT_EQ(d.last_leave->reason, "broke");
  EXPECT_TRUE(d.last_leave->story_beats && !d.last_leave->story_beats->empty());
  EXPECT_TRUE(gs().beach_bum);
  EXPECT_TRUE(gs().has_flag("wife_left_temp"));
  EXPECT_EQ(gs().log_entries.front().title, "BEACH BUM (SOLO)");
  ASSERT_TRUE(res->next);
  EXPECT_EQ(res->next->pack, "beach");
  // Activating again changes nothing.
  const Json before = d.to_save();
  d._activate_beach_bum();
  // Comparing the whole save catches a second ex or a repeated cash grant without naming each
  // field.
  EXPECT_EQ(d.to_save(), before);
  // On the beach only beach cards come, with no comedy dressing, and
  // feeding is closed.
  for (int i = 0; i < 50; ++i) {
    const DeckCard c = d.draw_card();
    EXPECT_EQ(c.pack, "beach");
    EXPECT_FALSE(c.voice);
    EXPECT_TRUE(c.setup_en);
  }
  EXPECT_FALSE(d.feed_wife().ok);
}

TEST_F(BeachTest, TheBeachDrawFavoursTheBoatAndTheLinksAndMumWhenCashIsLow) {
  broke_partnered();
  DemandDeck& d = deck();
  d._activate_beach_bum();
  // The weights add up to 14 at cash 30 and 17 at cash 20. Mum's share therefore goes from 2/14,
  // about 2000 of the 14000 draws, to 5/17, about 4118, while the tolerance is 210.
  for (const auto& [cash, expected] : std::vector<std::pair<int, std::map<std::string, int>>>{
           {30, {{"party_boat", 5}, {"amazon_affiliate", 5}, {"mum_bailout", 2}, {"beach_grind", 2}}},
           {20, {{"party_boat", 5}, {"amazon_affiliate", 5}, {"mum_bailout", 5}, {"beach_grind", 2}}},
       }) {
    d.cash = cash;
    int total = 0;
    for (const auto& [id, w] : expected) total += w;
    std::map<std::string, int> seen;
    const int n = 14000;
    for (int i = 0; i < n; ++i) seen[d._draw_beach_card().id] += 1;
    for (const auto& [id, w] : expected)
      EXPECT_NEAR(seen[id], static_cast<double>(n) * w / total, n * 0.015) << cash << " " << id;
  }
  EXPECT_EQ(d._beach_cards().size(), 4u);
}

TEST_F(BeachTest, EachAnswerAddsItsCashAndOnlyTheBigOnesLeaveTheBeach) {
  struct Row {
    std::string card, answer;
    int cash_before;
    int cash_after;  // before the exit's own floor
    std::string react;
    std::string exit;  // "" when the chapter goes on
  };
  // Rows come in pairs around each exit edge. The boat leaves at 40 after pay (28 + 12) and stays
  // at 39, and the grind leaves at 42 (34 + 8) and stays at 41. Mum's yes leaves even from 0.
  // Being rich is not enough on its own: the boat's work answer ends at 67 and he stays. The last
  // row shows cash capped at 100, since 95 + 8 would be 103.
  const std::vector<Row> rows = {
      {"party_boat", "yes", 28, 40, "recover", "party_boat"}, {"party_boat", "yes", 27, 39, "work", ""},
      {"party_boat", "work", 60, 67, "work", ""},             {"party_boat", "no", 60, 60, "beach", ""},
      {"amazon_affiliate", "yes", 30, 40, "recover", "amazon"}, {"amazon_affiliate", "yes", 29, 39, "crypto", ""},
      {"amazon_affiliate", "work", 60, 66, "work", ""},       {"amazon_affiliate", "no", 60, 60, "beach", ""},
      {"mum_bailout", "yes", 0, 30, "recover", "mum"},        {"mum_bailout", "work", 60, 65, "work", ""},
      {"mum_bailout", "no", 60, 60, "beach", ""},             {"beach_grind", "yes", 34, 42, "recover", "grind"},
      {"beach_grind", "work", 34, 42, "recover", "grind"},    {"beach_grind", "work", 33, 41, "work", ""},
      {"beach_grind", "no", 60, 60, "beach", ""},             {"beach_grind", "yes", 95, 100, "recover", "grind"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.card + " " + row.answer + " " + std::to_string(row.cash_before));
    broke_partnered();
    DemandDeck& d = deck();
    d._activate_beach_bum();
    // Has to follow activation, which itself adds the departed partner to the list.
    d.exes.clear();  // no ex to take back: the exit leaves him single
    d.cash = row.cash_before;
    // Read after activation, so that only the effect of the answer is measured.
    const int chaos = d.chaos;
    // The texts and reaction passed in are defaults. A beach card must replace both texts, while
    // an unknown card id hands them back untouched.
    const OutcomeRecord o = d._apply_beach_choice(row.card, row.answer, "before", "ก่อน", "work");
    EXPECT_EQ(o.react, row.react);
    EXPECT_NE(o.outcome_en, "before");
    EXPECT_NE(o.outcome_th, "ก่อน");
    if (row.exit.empty()) {
      EXPECT_TRUE(d.beach_bum);
      EXPECT_EQ(d.cash, row.cash_after);
      EXPECT_EQ(d.chaos, chaos);
    } else {
      EXPECT_FALSE(d.beach_bum);
      // The exit lifts cash to at least 32: mum's 30 becomes 32, the boat's 40 stays 40.
      EXPECT_EQ(d.cash, std::max(32, row.cash_after));
      EXPECT_EQ(d.chaos, std::max(0, chaos - 8));
      // The unlock is named after the exit and not the card, so amazon_affiliate yields
      // recovery_beach_amazon.
      EXPECT_NE(std::find(gs().gallery_unlocks.begin(), gs().gallery_unlocks.end(), "recovery_beach_" + row.exit),
                gs().gallery_unlocks.end());
      EXPECT_EQ(gs().log_entries.front().title, "LEFT THE BEACH");
    }
  }
  // Any other card passes through.
  broke_partnered();
  const OutcomeRecord o = deck()._apply_beach_choice("food_ask", "yes", "en", "th", "saying");
  EXPECT_EQ(o.outcome_en, "en");
  EXPECT_EQ(o.react, "saying");
}

TEST_F(BeachTest, LeavingAloneMeansASingleNightAndThePickerOnTheBeachRecovery) {
  broke_partnered();
  DemandDeck& d = deck();
  d._activate_beach_bum();
  d.exes.clear();
  const int times = gs().times_recovered;
  d._exit_beach_bum("mum");
  EXPECT_FALSE(d.beach_bum);
  EXPECT_TRUE(d.solo);
  // He is solo both on the beach and after it; between_women is the flag that tells the two apart.
  EXPECT_TRUE(d.between_women);
  EXPECT_TRUE(d.wife_name.empty());
  EXPECT_FALSE(d.wife_profile);
  EXPECT_EQ(d.love, 0);
  EXPECT_FALSE(gs().beach_bum);
  EXPECT_FALSE(gs().has_flag("wife_left_temp"));
  EXPECT_EQ(gs().times_recovered, times + 1);
  // The next answer's night is a single one, then the picker opens.
  d.last_card = quiet_card();
  d.chaos = 30;
  // Enough cash to keep this night away from the empty-wallet path, which would hide the picker.
  d.cash = 40;
  const auto res = d.apply_choice("work");
  ASSERT_TRUE(res && res->next);
  EXPECT_EQ(d.chaos, 29);
  EXPECT_EQ(d.love, 0);
  EXPECT_EQ(res->next->id, "pick_woman");
  EXPECT_EQ(res->next->pick_context, "beach_recover");
}

TEST_F(BeachTest, AnExitTakesAnExBackAboutNineTimesInTwentyButNeverFromTheBar) {
  int back = 0;
  const int n = 400;
  for (int i = 0; i < n; ++i) {
    broke_partnered();
    DemandDeck& d = deck();
    // Added before activation, so the exit has two exes to consider: this one and the partner who
    // has just left.
    d.exes.push_back(test::make_ex("Nong Fern", "fern", 30, 40, 1));
    d._activate_beach_bum();
    d._exit_beach_bum("grind");
    // The outcome is random, so each round checks whichever branch it landed in: still single with
    // a picker queued, or back with an ex and nothing queued.
    if (d.solo) {
      EXPECT_TRUE(d.between_women);
      EXPECT_EQ(d.force_woman_pick, "beach_recover");
      continue;
    }
    ++back;
    // The departed partner goes back on the roster; the one taken back is
    // someone else.
    EXPECT_EQ(d.wife_name, "Nong Fern");
    EXPECT_FALSE(d.beach_bum);
    EXPECT_FALSE(d.between_women);
    EXPECT_TRUE(d.force_woman_pick.empty());
    bool mint = false;
    for (const auto& e : d.exes) mint |= e.name == "Nong Mint";
    EXPECT_TRUE(mint);
  }
  // Expects 180 of 400, give or take 28.
  EXPECT_NEAR(back, 0.45 * n, 0.07 * n);

  // A woman picked at the bar while on the beach becomes the partner.
  for (int i = 0; i < 20; ++i) {
    // Were the ex roll to run on this path too, twenty rounds would almost surely show it, as each
    // has only a 0.55 chance of missing.
    broke_partnered();
    DemandDeck& d = deck();
    d.exes.push_back(test::make_ex("Nong Fern", "fern", 30, 40, 1));
    d._activate_beach_bum();
    ASSERT_EQ(d.open_woman_select("bar_meet").id, "pick_woman");
    // Copied before the commit, so the check does not depend on what the commit leaves in the
    // candidate list.
    const std::string picked = d.partner_candidates[0].name;
    const PickResult r = d.commit_woman_pick(0);
    ASSERT_TRUE(r.ok);
    EXPECT_FALSE(d.beach_bum);
    EXPECT_FALSE(d.solo);
    EXPECT_EQ(d.wife_name, picked);
    EXPECT_NE(std::find(gs().gallery_unlocks.begin(), gs().gallery_unlocks.end(), "recovery_beach_bar"),
              gs().gallery_unlocks.end());
  }
}
