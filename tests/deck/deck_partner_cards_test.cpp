// The partner cards: their decoration with the run's names, and what their
// answers do to the partner, the sponsors, the second woman and the exes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "DeckFixture.hpp"
#include "autoload/DeckCatalog.hpp"
#include "autoload/GikManager.hpp"

using namespace zt;

namespace {

class PartnerCards : public test::DeckTest {
protected:
  // A run with the partner "Mint" on a medium deal, no sponsors, no exes.
  void partnered() {
    // start() has to come first, as everything below overrides what it dealt. Sponsors, exes,
    // prospect and pending events are emptied so that a card cannot pick up a name the test did
    // not put there.
    start();
    DemandDeck& d = deck();
    d.wife_name = "Mint";
    d.wife_cast = "mint";
    d.wife_deal = "medium";
    d.sponsors.clear();
    d.exes.clear();
    d.second.reset();
    d.bar_prospect.reset();
    d.last_sponsor_event.reset();
    d.pending_sponsor_event.clear();
    d.love = d.cash = d.chaos = d.buffalo = 50;
    d.day = 5;
  }

  // Relies on _add_sponsor() appending the new man at the end of the roster. His name is replaced
  // afterwards, so tests can look for a fixed one.
  void sponsor(const std::string& name) {
    deck()._add_sponsor(false);
    deck().sponsors.back().name = name;
  }

  // Dresses the catalogue card as the draw does, shows it and answers it.
  TurnResult answer(const std::string& id, const std::string& choice) {
    // Dressing may roll a prospect or record a sponsor event, and the answer later reads that
    // state. A test that wants a certain name must therefore set it before calling this.
    deck().last_card = deck()._set_last(DeckCatalog::find(id));
    return answer_shown(choice);
  }
  TurnResult answer_shown(const std::string& choice) {
    auto r = deck().apply_choice(choice);
    // The fatal ASSERT macros need a function returning void, so this one records the failure and
    // goes on. The empty TurnResult spares the caller from reading an optional without a value.
    EXPECT_TRUE(r);
    return r.value_or(TurnResult{});
  }

  // A count rather than a yes or no, so a man who joined twice shows up as 2.
  int sponsors_named(const std::string& name) {
    const auto& s = deck().sponsors;
    return static_cast<int>(std::count_if(s.begin(), s.end(), [&](const SponsorRecord& x) { return x.name == name; }));
  }
};

}  // namespace

// ---- decoration --------------------------------------------------------------------

TEST_F(PartnerCards, BarCardOffersTheProspectByHerDeal) {
  struct Case {
    std::string deal, voice, label;
  };
  // The deal on offer is the prospect's, and it picks both the voice and the wording of the first
  // two choices. Mint stays on a medium deal throughout.
  for (const Case& c : {Case{"short", "voice_short_time", "SHORT TIME"}, Case{"medium", "voice_handsome", "MEDIUM TIME"},
                        Case{"long", "voice_love_long", "LONG TIME"}}) {
    SCOPED_TRACE(c.deal);
    partnered();
    DemandDeck& d = deck();
    WomanRecord p;
    p.name = "Joy";
    p.cast = "may";
    p.deal = c.deal;
    p.sob_rating = 5;
    p.sob_en = "Her buffalo ran away.";
    d.bar_prospect = p;
    const DeckCard card = d._decorate_partner_card(DeckCatalog::find("bar_night"));
    EXPECT_EQ(card.voice, c.voice);
    EXPECT_EQ(card.choices[0].label_en, "CHAT Joy (" + c.label + ") — keep both");
    EXPECT_EQ(card.choices[1].label_en, "LEAVE Mint — take Joy " + c.label);
    // This label uses the current partner's deal, so it reads MEDIUM TIME in all three cases, even
    // when Joy offers a short or a long one.
    EXPECT_EQ(card.choices[2].label_en, "Go home loyal (MEDIUM TIME)");
    EXPECT_EQ(card.choices[2].label_th, "กลับบ้านซื่อ (มีเดียม)");
    EXPECT_NE(card.en.find("Joy"), std::string::npos);
    EXPECT_NE(card.en.find("Mint"), std::string::npos);
    EXPECT_NE(card.setup_en->find("SOB 5/5"), std::string::npos);
    EXPECT_NE(card.setup_en->find("Her buffalo ran away."), std::string::npos);
    EXPECT_TRUE(card.note);
  }
  // Without a prospect one is rolled once; a second dressing keeps her.
  partnered();
  DemandDeck& d = deck();
  d._decorate_partner_card(DeckCatalog::find("bar_night"));
  ASSERT_TRUE(d.bar_prospect);
  // Copied before the second dressing, which could otherwise change the very record it is compared
  // with. The comparison covers the whole woman, not just her name.
  const WomanRecord first = *d.bar_prospect;
  EXPECT_NE(first.name, "Mint");
  d._decorate_partner_card(DeckCatalog::find("bar_night"));
  EXPECT_EQ(*d.bar_prospect, first);
}

TEST_F(PartnerCards, PartnerCardsNameTheRun) {
  struct Case {
    std::string id;
    int sponsors;
    bool second;
    std::string must_hold;
  };
  const std::vector<Case> cases = {
      {"sponsor_reckoning", 1, false, "Khun Art — 1 man paying her"},
      {"sponsor_reckoning", 0, false, "… — 0 men paying her"},
      {"sponsor_reckoning", 2, false, "Khun Art, Captain — 2 men"},
      {"her_bar_night", 2, false, "Mint has a bar night. She has 2 sponsors"},
      {"sponsor_ok", 0, false, "0 sponsors"},
      {"balance_two", 0, false, "Mint and ???"},
      {"choose_one", 0, false, "switch to ???"},
      {"balance_two", 0, true, "Mint and Joy"},
      {"choose_one", 3, true, "Stay with Mint, switch to Joy"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id + " " + c.must_hold);
    partnered();
    DemandDeck& d = deck();
    // Sponsors are taken from the front of this list, so a row may ask for three at most. More
    // would read past the end of the array.
    const char* names[] = {"Khun Art", "Captain", "Dr. Wit"};
    for (int i = 0; i < c.sponsors; ++i) sponsor(names[i]);
    if (c.second) {
      WomanRecord w;
      w.name = "Joy";
      d._spawn_second("you", w);
    }
    const DeckCard card = d._decorate_partner_card(DeckCatalog::find(c.id));
    EXPECT_NE(card.en.find(c.must_hold), std::string::npos) << card.en;
    EXPECT_FALSE(card.th.empty());
    // The reckoning card has to bring its setup text in both languages and a note, besides the
    // main text checked for every row.
    if (c.id == "sponsor_reckoning") EXPECT_TRUE(card.setup_en && card.setup_th && card.note);
  }
  // Cards of other ids, and the dump card of the ex pack, come back unchanged.
  partnered();
  for (const char* id : {"gold_chain", "dump_her"})
    EXPECT_EQ(deck()._decorate_partner_card(DeckCatalog::find(id)), DeckCatalog::find(id)) << id;
}

TEST_F(PartnerCards, PlayingAsTheWifeTheBarCardAsksForAnotherSponsor) {
  start("play_as_wife");
  DemandDeck& d = deck();
  d.bar_prospect.reset();
  const DeckCard raw = DeckCatalog::find("bar_night");
  const DeckCard card = d._decorate_partner_card(raw);
  EXPECT_NE(card.en.find("sponsor"), std::string::npos);
  // In this seat the text changes but the choices stay those of the catalogue. No voice is set and
  // no prospect is rolled, so dressing the card leaves no woman behind in the run.
  EXPECT_EQ(card.choices, raw.choices);
  EXPECT_FALSE(card.voice);
  EXPECT_FALSE(d.bar_prospect);
}

TEST_F(PartnerCards, TheDoorKnockAndTheDepartureNameTheirMan) {
  // An empty roster: always a new man, who joins when the card is answered.
  for (int k = 0; k < 10; ++k) {
    partnered();
    DemandDeck& d = deck();
    // The dressed card is not stored in last_card here, as answer() does, so _set_last() itself
    // must leave the card ready to be answered.
    const DeckCard card = d._set_last(DeckCatalog::find("sponsor_surprise"));
    ASSERT_TRUE(d.last_sponsor_event);
    // Taken before the answer, which may change or use up the event.
    const std::string knocker = d.last_sponsor_event->name;
    EXPECT_EQ(d.last_sponsor_event->kind, "door");
    EXPECT_NE(card.en.find(knocker), std::string::npos);
    const TurnResult r = answer_shown("yes");
    EXPECT_EQ(sponsors_named(knocker), 1);
    EXPECT_NE(r.outcome_en.find(knocker), std::string::npos);
  }
  // A departure card dressed with nobody on the roster records nothing.
  partnered();
  deck()._decorate_partner_card(DeckCatalog::find("sponsor_leaves"));
  EXPECT_FALSE(deck().last_sponsor_event);
}

TEST_F(PartnerCards, ASponsorEventIsUsedOnce) {
  partnered();
  DemandDeck& d = deck();
  sponsor("Captain");
  // The event is set before the card is dressed, and the dressing keeps it. Captain is already on
  // the roster, so answering must not add him a second time.
  d.last_sponsor_event = SponsorEvent{"door", "Captain", std::nullopt, true, std::nullopt};
  answer("sponsor_surprise", "work");
  EXPECT_EQ(d.sponsors.size(), 1u);  // he was on the roster: nobody joins
  // The next knock does not reuse the answered event: its name is chosen again.
  d.sponsors.clear();
  int captain = 0;
  // The last field set to true marks the event as already answered. Dressing must then replace it,
  // and forty rounds make sure that the old name does not come back by a lucky draw.
  for (int k = 0; k < 40; ++k) {
    d.last_sponsor_event = SponsorEvent{"door", "Nobody Known", std::nullopt, std::nullopt, true};
    d._decorate_partner_card(DeckCatalog::find("sponsor_surprise"));
    captain += d.last_sponsor_event->name == "Nobody Known";
  }
  EXPECT_EQ(captain, 0);

  // A sponsor who left overnight is not removed again.
  sponsor("Dr. Wit");
  // Captain is already off the roster, and the third field says so. The card may name him but must
  // leave Dr. Wit, the one man still there, alone.
  d.last_sponsor_event = SponsorEvent{"left", "Captain", true, std::nullopt, std::nullopt};
  TurnResult r = answer("sponsor_leaves", "work");
  EXPECT_EQ(sponsors_named("Dr. Wit"), 1);
  EXPECT_NE(r.outcome_en.find("Captain"), std::string::npos);
  // Once answered, the event is not used again: the leaver comes from the
  // roster and is removed.
  d.last_sponsor_event = SponsorEvent{"left", "Captain", true, std::nullopt, true};
  r = answer("sponsor_leaves", "no");
  EXPECT_EQ(sponsors_named("Dr. Wit"), 0);
  EXPECT_NE(r.outcome_en.find("Dr. Wit"), std::string::npos);
}

// ---- answers -----------------------------------------------------------------------

TEST_F(PartnerCards, TheReckoning) {
  // YES: the partner, not on the roster before, ends at 80 bitterness.
  partnered();
  DemandDeck& d = deck();
  sponsor("Captain");
  TurnResult r = answer("sponsor_reckoning", "yes");
  EXPECT_EQ(r.react, "punish_kerb");
  EXPECT_NE(d.wife_name, "Mint");
  // The newest ex goes to the front of the list, which is where the other tests look for her too.
  EXPECT_EQ(d.exes.front().name, "Mint");
  EXPECT_EQ(d.exes.front().bitterness, 80);
  ASSERT_TRUE(d.last_leave);
  EXPECT_EQ(d.last_leave->reason, "kerb");
  // The leave record keeps the sponsors' names as text, because the roster itself is emptied when
  // she goes.
  EXPECT_EQ(d.last_leave->roster, "Captain");
  EXPECT_TRUE(d.sponsors.empty());
  EXPECT_NE(r.outcome_en.find("Captain"), std::string::npos);

  // NO with nobody on the roster removes nobody and names "One name".
  partnered();
  r = answer("sponsor_reckoning", "no");
  EXPECT_EQ(r.react, "punish_scene");
  EXPECT_NE(r.outcome_en.find("everyone"), std::string::npos);
  // With no name to insert, the outcome falls back on "everyone" and "One name" instead of leaving
  // gaps in the sentences.
  EXPECT_NE(r.outcome_en.find("One name"), std::string::npos);

  // WORK cuts the money, keeps the sponsors and breaks the streak.
  partnered();
  sponsor("Captain");
  // Set to a value other than zero, so that the check below shows the answer breaking the streak.
  d.care_streak = 5;
  r = answer("sponsor_reckoning", "work");
  EXPECT_EQ(r.react, "punish_cut");
  EXPECT_EQ(d.care_streak, 0);
  EXPECT_EQ(d.sponsors.size(), 1u);
}

// Both cards start with an empty roster. Digging adds one sponsor and queues the reckoning
// straight away, so that card has somebody to name.
TEST_F(PartnerCards, DigsForceTheReckoning) {
  for (const char* id : {"sponsor_ok", "gik_rumour"}) {
    SCOPED_TRACE(id);
    partnered();
    DemandDeck& d = deck();
    const TurnResult r = answer(id, "no");
    EXPECT_EQ(r.react, "secret");
    EXPECT_EQ(d.sponsors.size(), 1u);  // the dig found one
    ASSERT_TRUE(r.next);
    EXPECT_EQ(r.next->id, "sponsor_reckoning");
  }
}

TEST_F(PartnerCards, HerNightsOutBringSponsorsAndTheFloat) {
  partnered();
  DemandDeck& d = deck();
  TurnResult r = answer("her_bar_night", "yes");
  EXPECT_EQ(r.react, "gik");
  EXPECT_EQ(d.sponsors.size(), 1u);
  ASSERT_TRUE(r.minigame);
  // Either game may be picked, so the test accepts both. What must not vary is the stake, which
  // has to be the same in the returned result and in the deck's pending_mg, where the win is
  // settled later.
  EXPECT_TRUE(r.minigame->id == "connect4" || r.minigame->id == "books");
  EXPECT_EQ(r.minigame->ctx.stake, "sponsor_float");
  EXPECT_EQ(d.pending_mg->stake, "sponsor_float");
  // Played on in the same run, so the count goes from 1 to 2: going out brings a sponsor with this
  // answer as well.
  r = answer("her_bar_night", "work");
  EXPECT_EQ(d.sponsors.size(), 2u);
  r = answer("sponsor_ok", "yes");
  EXPECT_EQ(r.react, "recover");
  ASSERT_TRUE(r.minigame);
  EXPECT_EQ(r.minigame->ctx.title_en, "Sponsor help — win the deal");
}

TEST_F(PartnerCards, TheBarNightWithAPartner) {
  struct Case {
    std::string answer, react;
    bool second;
    std::string partner_after;
  };
  // The answers match the labels on the card: YES keeps both women, WORK leaves Mint for Joy, and
  // NO goes home to Mint.
  for (const Case& c : {Case{"yes", "bar_win", true, "Mint"}, Case{"work", "leave_wife", false, "Joy"},
                        Case{"no", "saying", false, "Mint"}}) {
    SCOPED_TRACE(c.answer);
    partnered();
    DemandDeck& d = deck();
    WomanRecord p;
    p.name = "Joy";
    p.cast = "may";
    p.deal = "short";
    d.bar_prospect = p;
    const TurnResult r = answer("bar_night", c.answer);
    EXPECT_EQ(r.react, c.react);
    EXPECT_EQ(d.has_second(), c.second);
    EXPECT_EQ(d.wife_name, c.partner_after);
    // Joy must be gone from the prospect slot whatever the answer, or the next bar card would
    // offer her again. An empty slot and a new woman both pass.
    EXPECT_FALSE(d.bar_prospect && d.bar_prospect->name == "Joy");
    EXPECT_NE(r.outcome_en.find(c.answer == "no" ? "Mint" : "Joy"), std::string::npos) << r.outcome_en;
  }
}

TEST_F(PartnerCards, TheSingleMansBarNightQueuesAPick) {
  partnered();
  DemandDeck& d = deck();
  // Dumping Mint makes him single. The same WORK answer that swaps partners above then queues the
  // picker instead, and the context tells it that the women come from the bar.
  d._dump_current();
  const TurnResult r = answer("bar_night", "work");
  ASSERT_TRUE(r.next);
  EXPECT_EQ(r.next->id, "pick_woman");
  EXPECT_EQ(d.pick_context, "bar_meet");
}

TEST_F(PartnerCards, TwoWomenAtOnce) {
  struct Case {
    std::string id, answer;
    bool second_after;
    int pressure_at_least;
  };
  // The pressures are lower bounds. Keeping both on the choice card has to cost far more, at least
  // 43, than either answer on the balancing card, at 18 and 20. Choosing Mint ends the affair, so
  // no bound is needed there.
  for (const Case& c : {Case{"choose_one", "yes", false, 0}, Case{"choose_one", "no", true, 43},
                        Case{"balance_two", "no", true, 18}, Case{"balance_two", "work", true, 20}}) {
    SCOPED_TRACE(c.id + " " + c.answer);
    partnered();
    DemandDeck& d = deck();
    WomanRecord w;
    w.name = "Joy";
    d._spawn_second("you", w);
    answer(c.id, c.answer);
    EXPECT_EQ(d.has_second(), c.second_after);
    EXPECT_GE(d.dual_pressure, c.pressure_at_least);
  }
  partnered();
  DemandDeck& d = deck();
  WomanRecord w;
  w.name = "Joy";
  d._spawn_second("you", w);
  // WORK is the swap: Joy moves up from second to partner, and Mint becomes the newest ex.
  const TurnResult r = answer("choose_one", "work");
  EXPECT_EQ(d.wife_name, "Joy");
  EXPECT_NE(r.outcome_en.find("Mint"), std::string::npos);
  EXPECT_EQ(d.exes.front().name, "Mint");
}

TEST_F(PartnerCards, DumpCardYesDumpsHer) {
  partnered();
  DemandDeck& d = deck();
  // go_dump() puts the card up by itself, so the answer follows directly without answer(), which
  // would dress and set another one.
  d.go_dump();
  const TurnResult r = answer_shown("yes");
  EXPECT_EQ(r.react, "beach_leave");
  EXPECT_NE(r.outcome_en.find("DUMPED"), std::string::npos);
  EXPECT_NE(r.outcome_en.find("Mint"), std::string::npos);
  EXPECT_TRUE(d.between_women);
}

// ---- the ex cards ----------------------------------------------------------------------

TEST_F(PartnerCards, ExCardsWhilePartnered) {
  struct Case {
    std::string answer;
    std::string partner_after;
    int mint_bitterness;  // -1: not on the roster
    int fern_bitterness;
  };
  // Mint becomes an ex both when Fern is taken back and after NO, but more bitter in the second
  // case: 75 against 55. WORK keeps Mint and leaves Fern at 100. Fern stays on the ex roster even
  // once she is the partner again.
  for (const Case& c : {Case{"yes", "Fern", 55, 65}, Case{"no", "Fern", 75, 65}, Case{"work", "Mint", -1, 100}}) {
    SCOPED_TRACE(c.answer);
    partnered();
    DemandDeck& d = deck();
    // partnered() has emptied the ex roster, so Fern is the one ex the card can call on.
    d._push_ex("Fern", "fern", 30, 90);
    d.day = 2;  // no ex call of the draw's own
    d.last_card = d._set_last(d._make_ex_returns_card());
    ASSERT_EQ(d.last_card.id, "ex_returns");
    EXPECT_EQ(d.last_card.choices[0].label_en, "YES — Take Fern back");
    answer_shown(c.answer);
    EXPECT_EQ(d.wife_name, c.partner_after);
    // Gives -1 for a name that is not on the roster, which cannot be mistaken for a bitterness.
    const auto find = [&](const char* n) {
      for (const auto& e : d.exes)
        if (e.name == n) return e.bitterness;
      return -1;
    };
    EXPECT_EQ(find("Mint"), c.mint_bitterness);
    EXPECT_EQ(find("Fern"), c.fern_bitterness);
  }
}

TEST_F(PartnerCards, ExAndLonelyCardsWhileSingle) {
  partnered();
  DemandDeck& d = deck();
  d._dump_current();
  // The lonely card's WORK sends him to the bar.
  d.last_card = d._lonely_card();
  TurnResult r = answer_shown("work");
  ASSERT_TRUE(r.next);
  EXPECT_EQ(r.next->id, "pick_woman");
  // Calling an ex back.
  d.last_card = d._lonely_card();
  r = answer_shown("yes");
  EXPECT_EQ(r.react, "arrivals");
  EXPECT_EQ(d.wife_name, "Mint");
  EXPECT_FALSE(d.solo || d.between_women);

  // Single: NO on the call keeps him single.
  d._dump_current();
  d.last_card = d._make_ex_returns_card();
  // The same maker that gives "ex_returns" beside a partner gives "call_ex" to a single man, so
  // the id depends on his state.
  ASSERT_EQ(d.last_card.id, "call_ex");
  r = answer_shown("no");
  EXPECT_EQ(r.react, "beach");
  EXPECT_TRUE(d.between_women);
}

TEST_F(PartnerCards, PlayingAsTheWifeTheBetweenDrawOffersNoPicker) {
  start("play_as_wife");
  DemandDeck& d = deck();
  d._dump_current();
  // The draw is random, so it is repeated a hundred times. An ex exists after the dump, so both
  // accepted cards are possible, while a picker would fail the test at once.
  for (int k = 0; k < 100; ++k) {
    const DeckCard c = d._draw_between_card();
    EXPECT_TRUE(c.id == "between_lonely" || c.id == "call_ex") << c.id;
  }
}

TEST_F(PartnerCards, TheKnockerJoinsUnderHisOwnNameAsACasualPartnerToo) {
  partnered();
  DemandDeck& d = deck();
  d.last_sponsor_event = SponsorEvent{"door", "Mister Nobody", std::nullopt, true, std::nullopt};
  // Even NO lets him in: the answer decides how it is taken, not whether he joins. He must appear
  // under the event's own name both on the sponsor roster and among the GikManager's records.
  answer("sponsor_surprise", "no");
  EXPECT_EQ(sponsors_named("Mister Nobody"), 1);
  const auto& giks = svc().get<GikManager>().giks();
  EXPECT_TRUE(std::any_of(giks.begin(), giks.end(), [](const GikRecord& g) { return g.name == "Mister Nobody"; }));
}
