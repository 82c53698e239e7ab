// The family invasion: joining, the night's drift, creditors, both draws,
// the decoration, every answer of the fourteen cards, and the save entry.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "DeckFixture.hpp"
#include "autoload/FamilyHorror.hpp"

using namespace zt;

namespace {

// Most tests here call the layer directly instead of playing a deck turn, so the numbers are the
// layer's own, without the deck's scaling or another layer's night. The constructor starts the
// run; tables then call reset between rows, as the rows share one layer.
class Family : public test::DeckTest {
public:
  Family() { start(); }
  FamilyHorror& fh() { return svc().get<FamilyHorror>(); }
  // Public, because the lambdas in the tables get a Family& and reach the deck through it. The
  // qualified name calls the base version; a plain deck() would call itself.
  DemandDeck& deck() { return test::DeckTest::deck(); }

  // Gives the four meters one value. The tests use 50, which leaves room on both sides, so a move
  // is not cut off at an end of the scale. Household and debts are not touched.
  void meters(int v) {
    DemandDeck& d = deck();
    d.love = d.cash = d.chaos = d.buffalo = v;
  }
  // Writes to the household directly instead of through _add_family, so the invasion does not rise
  // and the cap is not applied. Names count from Rel0 on each call, the highest number being the
  // newest.
  void move_in(int n) {
    for (int i = 0; i < n; ++i) fh().household.push_back({"Rel" + std::to_string(i), "cousin", "ญาติ", 0});
  }
  // Replaces the creditors and keeps gamble_owed equal to their sum, as the layer expects: owe({5,
  // 20}) gives two creditors and 25 owed. Names are taken from the pool in order, so there must
  // not be more amounts than names.
  void owe(std::vector<int> amounts) {
    fh().creditors.clear();
    fh().gamble_owed = 0;
    const auto& names = FamilyHorror::CREDITOR_POOL();
    for (std::size_t i = 0; i < amounts.size(); ++i) {
      fh().creditors.push_back({names[i], amounts[i], 0});
      fh().gamble_owed += amounts[i];
    }
  }
  // The const_cast is needed because deck() is not const; nothing is changed through it. A drop
  // comes out negative: cash going from 50 to 44 gives -6.
  MeterDeltas since(const MeterDeltas& before) const {
    const DemandDeck& d = const_cast<Family*>(this)->deck();
    return {d.love - before.love, d.cash - before.cash, d.chaos - before.chaos, d.buffalo - before.buffalo};
  }
  MeterDeltas now() { return {deck().love, deck().cash, deck().chaos, deck().buffalo}; }
};

}  // namespace

TEST_F(Family, JoiningRaisesTheInvasionAndKeepsTheCap) {
  const HouseholdMember m = fh()._add_family();
  // The first relative takes the invasion from 0 to 16.
  EXPECT_EQ(fh().invasion, 16);
  EXPECT_EQ(m.days, 0);
  EXPECT_EQ(fh().household_count(), 1);
  EXPECT_TRUE(std::find(gs().gallery_unlocks.begin(), gs().gallery_unlocks.end(), "family_invasion") !=
              gs().gallery_unlocks.end());

  fh().household.clear();
  // The house is now full with Rel0 to Rel7, so the next arrival has to push somebody out.
  move_in(8);
  fh().invasion = 50;
  // Passes 3 days on purpose: an arrival starts at 0 whatever the record says, as the check on
  // days below shows.
  fh()._add_family(HouseholdMember{"Pee Arm", "brother", "พี่ชาย", 3});
  EXPECT_EQ(fh().household_count(), 8);
  EXPECT_EQ(fh().household.front().name, "Rel1");  // the oldest left
  EXPECT_EQ(fh().household.back().name, "Pee Arm");
  EXPECT_EQ(fh().household.back().days, 0);
  // In a full house the rise is 30, against 16 for the first relative.
  EXPECT_EQ(fh().invasion, 80);
  fh()._add_family();
  // A second rise of that size would give 110; the value is held at 100.
  EXPECT_EQ(fh().invasion, 100);
}

TEST_F(Family, TheNightsDrift) {
  struct Case {
    int living_in, invasion_before;
    int invasion_after, cash_d, chaos_d;
  };
  // With relatives living in, the invasion grows overnight: by 8 with five of them, by 4 with one.
  // In an empty house it falls by 4, so 10 becomes 6, while 3 stops at 0 instead of going to -1.
  // Cash and chaos move only when somebody lives in.
  for (const Case c : {Case{5, 10, 18, -4, 3}, Case{1, 10, 14, -1, 1}, Case{0, 3, 0, 0, 0}, Case{0, 10, 6, 0, 0}}) {
    SCOPED_TRACE(c.living_in);
    // Without the reset the relatives of the row before would still live in and add to the drift.
    fh().reset();
    move_in(c.living_in);
    fh().invasion = c.invasion_before;
    meters(50);
    fh().overnight();
    EXPECT_EQ(fh().invasion, c.invasion_after);
    EXPECT_EQ(deck().cash, 50 + c.cash_d);
    EXPECT_EQ(deck().chaos, 50 + c.chaos_d);
    for (const auto& m : fh().household) EXPECT_EQ(m.days, 1);
  }
  // Creditors gain a point a night each.
  fh().reset();
  owe({10, 5});
  fh().overnight();
  EXPECT_EQ(fh().creditors[0].owed, 11);
  EXPECT_EQ(fh().creditors[1].owed, 6);
  EXPECT_EQ(fh().creditors[1].days, 1);
  // The total has to move with the list: 15 owed plus a point from each of two creditors is 17.
  EXPECT_EQ(fh().gamble_owed, 17);

  // A high invasion takes the bike and the lease, once each.
  fh().reset();
  move_in(8);
  int bikes = 0, leases = 0;
  // The losses come at random, so many nights are played to let both happen.
  for (int k = 0; k < 200; ++k) {
    // Set back each night so that the chaos checks below can name an exact value rather than a sum
    // over many nights.
    meters(50);
    // Held at 90, since the invasion would otherwise climb from night to night.
    fh().invasion = 90;
    // The holder before the night is needed to recognise the one night on which the bike changes
    // hands.
    const std::string bike = fh().assets.bike;
    fh().overnight();
    if (bike == "you" && fh().assets.bike != "you") {
      ++bikes;
      EXPECT_EQ(fh().assets.bike, deck().wife_name);
      // A full house adds 3 and the loss of the bike 4 more, so 57 on that night and 53 on the
      // others.
      EXPECT_EQ(deck().chaos, 50 + 3 + 4);
    } else {
      EXPECT_EQ(deck().chaos, 53);  // a bike already hers moves nothing
    }
    // Adds one for each night that ends with the lease in other hands, not one for each transfer.
    // That is why the check below asks for more than 0, whereas the bike's count must be exactly
    // 1.
    leases += fh().assets.lease != "you";
  }
  EXPECT_EQ(bikes, 1);
  EXPECT_GT(leases, 0);
  EXPECT_TRUE(fh().force_family);
}

TEST_F(Family, CreditorsAddUpAndArePaidInOrder) {
  owe({10, 5});
  // 18 is offered but 15 is owed in all, so 15 is returned: the amount really paid, which is what
  // the caller may charge.
  EXPECT_EQ(fh()._pay_creditors(18), 15);
  EXPECT_TRUE(fh().creditors.empty());
  EXPECT_EQ(fh().gamble_owed, 0);

  owe({10, 5});
  // The first creditor's 10 is cleared, and the remaining 2 reduce the second from 5 to 3.
  EXPECT_EQ(fh()._pay_creditors(12), 12);
  ASSERT_EQ(fh().creditors.size(), 1u);
  EXPECT_EQ(fh().creditors[0].owed, 3);
  EXPECT_EQ(fh().gamble_owed, 3);
  // Position 1 in the pool is the second creditor; the first one has left the list.
  EXPECT_EQ(fh().creditor_line(), FamilyHorror::CREDITOR_POOL()[1] + " (3)");

  fh().reset();
  // Forty debts of 2 make 80. The list holds at most six names, so later debts have to be added to
  // creditors already in it, and no point may get lost on the way.
  for (int i = 0; i < 40; ++i) fh()._add_creditor(2);
  EXPECT_LE(fh().creditors.size(), 6u);
  int sum = 0;
  for (const auto& c : fh().creditors) sum += c.owed;
  EXPECT_EQ(sum, 80);
  EXPECT_EQ(fh().gamble_owed, 80);
}

TEST_F(Family, TheForcedDrawTakesItsFlagsInOrder) {
  fh().force_brother = true;
  fh().force_creditor = true;
  fh().force_family = true;
  // The brother goes first although the three flags are up, and serving his card clears his flag.
  EXPECT_EQ(fh().forced_card().id, "brother_reckoning");
  EXPECT_FALSE(fh().force_brother);
  // No creditor: his flag waits, the family test comes next, and it waits
  // too while nobody lives in.
  EXPECT_TRUE(fh().forced_card().empty());
  // A flag whose card cannot be served is kept for later, not dropped.
  EXPECT_TRUE(fh().force_creditor && fh().force_family);
  // One relative is enough for the family flag to be served, while the creditor's flag still
  // waits.
  move_in(1);
  EXPECT_EQ(fh().forced_card().id, "family_colony");
  // A debt now exists, so the creditor's flag raised at the start is served at last, and his name
  // and sum are put into the card's text.
  owe({4});
  const DeckCard door = fh().forced_card();
  EXPECT_EQ(door.id, "creditor_door");
  EXPECT_NE(door.en.find(FamilyHorror::CREDITOR_POOL()[0] + " (4)"), std::string::npos);
  // With the three flags used up, nothing is forced any more.
  EXPECT_TRUE(fh().forced_card().empty());
}

TEST_F(Family, TheRandomDrawByDay) {
  struct Case {
    int day;
    bool living_in, introduced;
    std::set<std::string> allowed;
  };
  // These four cards need somebody living in: they are allowed in the day 3 row with two relatives
  // and missing from the day 5 row with an empty house.
  const std::set<std::string> house = {"family_more", "family_colony", "family_evict", "fridge_war"};
  std::set<std::string> day3 = house;
  day3.insert({"brother_paper", "creditor_door", "gamble_family"});
  std::set<std::string> day5_empty = {"family_visit", "brother_intro", "creditor_door", "gamble_family",
                                      "asset_lease", "asset_bike",   "school_ghost",  "merit_envelope"};
  // Day 2 draws nothing even with relatives and a debt. Day 3 offers brother_paper, as the brother
  // has been introduced. Day 5 has no introduction yet, so brother_intro appears instead, and
  // family_visit takes the place of the household cards.
  for (const Case& c : {Case{2, true, true, {}}, Case{3, true, true, day3}, Case{5, false, false, day5_empty}}) {
    SCOPED_TRACE(c.day);
    fh().reset();
    if (c.living_in) move_in(2);
    fh().seen_brother_intro = c.introduced;
    // Gives each row a debt; the creditor_door card in the allowed sets relies on there being a
    // creditor.
    owe({9});
    std::set<std::string> seen;
    // The comparison after the loop wants each allowed card to have turned up at least once, so
    // the number of draws must stay large. Too few would make the test fail by chance.
    for (int k = 0; k < 600; ++k) {
      const DeckCard card = fh().maybe_draw(c.day);
      // A draw may come up empty even when cards are allowed; that is not a failure.
      if (card.empty()) continue;
      EXPECT_TRUE(c.allowed.count(card.id)) << card.id;
      EXPECT_TRUE(card.setup_en && card.setup_th) << card.id;
      EXPECT_EQ(card.pack, "horror");
      seen.insert(card.id);
    }
    // Checks both directions: no card outside the set, and none of the set left undrawn. For day 2
    // it means that nothing was drawn at all.
    EXPECT_EQ(seen, c.allowed);
  }
}

TEST_F(Family, PlayingAsTheWifeTheLayerIdles) {
  // The constructor has started a run in the default mode; this starts another in the mode under
  // test.
  start("play_as_wife");
  // Three relatives and a raised flag would cause a drift and a forced card in the other mode, so
  // an unchanged state really shows the layer at rest.
  move_in(3);
  fh().force_brother = true;
  const Json before = fh().to_save();
  meters(50);
  fh().overnight();
  // Compares the whole saved state, so a change in a field that is not named here would show as
  // well.
  EXPECT_EQ(fh().to_save(), before);
  EXPECT_EQ(deck().cash, 50);
  EXPECT_TRUE(fh().forced_card().empty());
  // Day 20 is well past the days on which the test above gets cards, so the day is not what holds
  // them back.
  for (int k = 0; k < 50; ++k) EXPECT_TRUE(fh().maybe_draw(20).empty());
  // Unhandled means that the layer leaves the card to the deck.
  EXPECT_FALSE(fh().apply("family_visit", "yes").handled);
  EXPECT_FALSE(fh().apply("gamble_float", "yes").handled);
  // A new run resets the layer.
  deck().reset_run("play_as_wife");
  // Read through the deck, which shows that its meters carry the layer's values after the reset.
  const HorrorMeters m = deck().meters().horror;
  EXPECT_EQ(m.invasion, 0);
  EXPECT_EQ(m.household_count, 0);
  EXPECT_EQ(m.gamble_owed, 0);
  EXPECT_EQ(m.assets, AssetHolders{});
}

TEST_F(Family, DecorationNamesTheMoment) {
  move_in(2);
  fh().invasion = 40;
  DeckCard c = fh()._decorate(FamilyHorror::_card("family_more"));
  EXPECT_NE(c.en.find("Rel0, Rel1"), std::string::npos);
  EXPECT_NE(c.en.find("2 living in"), std::string::npos);
  EXPECT_NE(c.setup_en->find("40%"), std::string::npos);
  c = fh()._decorate(FamilyHorror::_card("family_colony"));
  EXPECT_NE(c.en.find("2 relatives, invasion 40%"), std::string::npos);
  // Decorating the family cards has not created a brother; he is made when a card first needs him.
  EXPECT_FALSE(fh().brother);
  for (const char* id : {"brother_intro", "brother_paper", "brother_reckoning"}) {
    c = fh()._decorate(FamilyHorror::_card(id));
    ASSERT_TRUE(fh().brother);
    // The three cards must speak of the same man: the first decoration creates him and the next
    // two find him already there.
    EXPECT_NE(c.en.find(fh().brother->name), std::string::npos) << id;
    EXPECT_NE(c.th.find(fh().brother->name), std::string::npos) << id;
  }
  // Naming him on a card does not make him known; answering brother_intro does, as EveryAnswer
  // checks.
  EXPECT_FALSE(fh().brother->known);
  deck().wife_name = "Mint";
  owe({7});
  c = fh()._decorate(FamilyHorror::_card("creditor_door"));
  EXPECT_NE(c.setup_en->find("Mint"), std::string::npos);
  // Goes through the full list of cards, so a new card without setup texts in both languages fails
  // here.
  for (const auto& card : FamilyHorror::cards()) {
    const DeckCard d = fh()._decorate(card);
    EXPECT_TRUE(d.setup_en && d.setup_th && !d.setup_th->empty()) << card.id;
  }
  // An empty card has to stay empty, because callers test for that to see that there is no card.
  EXPECT_TRUE(fh()._decorate(DeckCard{}).empty());
}

TEST_F(Family, EveryAnswer) {
  struct Case {
    std::string card, answer;
    std::function<void(Family&)> setup;
    MeterDeltas d;  // love, cash, chaos, buffalo
    std::string react;
    std::function<void(Family&, const HorrorOutcome&)> check;
  };
  auto none = [](Family&) {};
  auto two = [](Family& f) { f.move_in(2); };
  auto no_check = [](Family&, const HorrorOutcome&) {};
  // The inner lambda keeps its own copy of the text, so it stays valid after says has returned. It
  // dereferences outcome_en, which the loop has checked by then.
  auto says = [](std::string what) {
    return [what](Family&, const HorrorOutcome& o) { EXPECT_NE(o.outcome_en->find(what), std::string::npos) << *o.outcome_en; };
  };
  // The deltas are plain differences from 50. Some results depend on the setup: a bike given away
  // goes to Nong Ice in an empty house but to Rel1, the newer of two, when relatives live in. On
  // the reckoning's NO the brother takes the bike while it is still yours; if Mint holds it, it
  // stays with her.
  const std::vector<Case> cases = {
      {"family_visit", "yes", none, {4, -6, 8, 0}, "family_move",
       [](Family& f, const HorrorOutcome& o) {
         EXPECT_EQ(f.fh().household_count(), 1);
         EXPECT_NE(o.outcome_en->find("Living in: 1. Invasion 16%"), std::string::npos);
       }},
      {"family_visit", "work", none, {0, 8, 5, 0}, "work", [](Family& f, auto&) { EXPECT_EQ(f.fh().invasion, 6); }},
      {"family_visit", "no", none, {-10, 0, 14, 0}, "family", no_check},
      {"family_more", "yes", two, {2, -4, 10, 0}, "family_move", says("3 living in")},
      {"family_more", "work", two, {0, -2, 10, 0}, "family_move", says("3 living in")},
      {"family_more", "maybe", two, {-8, 0, 12, 0}, "bad", [](Family& f, auto&) { EXPECT_EQ(f.fh().household_count(), 2); }},
      {"family_colony", "yes", two, {3, -10, -4, 0}, "family_move", says("Invasion 8%")},
      {"family_colony", "work", two, {0, 10, 8, 0}, "work", no_check},
      {"family_colony", "no", two, {-12, 0, 16, 0}, "family", [](Family& f, auto&) { EXPECT_TRUE(f.fh().force_family); }},
      {"family_evict", "yes", [](Family& f) { f.move_in(3); f.fh().invasion = 60; }, {-4, -16, -8, 0}, "recover",
       [](Family& f, const HorrorOutcome& o) {
         // Of Rel0, Rel1 and Rel2 the oldest stays, and the invasion falls by 25, from 60 to 35.
         // The row after this one has a single relative, who leaves, so the text counts 1 and not
         // 2.
         ASSERT_EQ(f.fh().household_count(), 1);
         EXPECT_EQ(f.fh().household[0].name, "Rel0");  // the newest two left
         EXPECT_NE(o.outcome_en->find("2 left, 1 stay on to help. Invasion 35%"), std::string::npos);
       }},
      {"family_evict", "yes", [](Family& f) { f.move_in(1); }, {-4, -16, -8, 0}, "recover", says("1 left, 0 stay")},
      {"family_evict", "work", two, {0, 8, 0, 0}, "work", [](Family& f, auto&) { EXPECT_EQ(f.fh().invasion, 5); }},
      {"family_evict", "no", [](Family& f) { f.move_in(3); f.fh().invasion = 50; }, {-18, 0, 22, 0}, "punish_scene",
       [](Family& f, const HorrorOutcome& o) {
         // NO clears the whole house and takes 40 off the invasion, from 50 to 10, at the price of
         // the largest loss of love in the table.
         EXPECT_EQ(f.fh().household_count(), 0);
         EXPECT_NE(o.outcome_en->find("3 out on the street"), std::string::npos);
         EXPECT_NE(o.outcome_en->find("Invasion 10%"), std::string::npos);
       }},
      {"fridge_war", "yes", none, {2, -8, -2, 0}, "spending", no_check},
      {"fridge_war", "work", none, {0, 6, 6, 0}, "work", no_check},
      {"fridge_war", "no", none, {-9, 0, 11, 0}, "bad", no_check},
      {"brother_intro", "work", none, {0, 8, 4, 0}, "work",
       [](Family& f, const HorrorOutcome& o) {
         // No brother existed before this row, so the answer itself has to create him before his
         // name can go into the text.
         ASSERT_TRUE(f.fh().brother);
         EXPECT_TRUE(f.fh().brother->known && f.fh().seen_brother_intro);
         EXPECT_NE(o.outcome_en->find(f.fh().brother->name), std::string::npos);
       }},
      {"brother_intro", "yes", [](Family& f) { f.move_in(6); }, {2, -5, 6, 0}, "brother_intro",
       [](Family& f, auto&) { EXPECT_EQ(f.fh().household_count(), 6); }},
      {"brother_intro", "no", none, {-8, 0, 10, 0}, "secret", no_check},
      {"brother_paper", "yes", none, {3, 0, -3, 3}, "buffalo", [](Family& f, auto&) { EXPECT_FALSE(f.fh().force_brother); }},
      {"brother_paper", "work", none, {-10, 0, 14, 0}, "secret", [](Family& f, auto&) { EXPECT_TRUE(f.fh().force_brother); }},
      {"brother_paper", "no", none, {-10, 0, 14, 0}, "secret", [](Family& f, auto&) { EXPECT_TRUE(f.fh().force_brother); }},
      {"brother_reckoning", "work", none, {-6, -20, 8, 0}, "gamble_pay",
       [](Family& f, auto&) { EXPECT_TRUE(f.fh().brother->revealed); }},
      {"brother_reckoning", "no", [](Family& f) { f.fh().assets.bike = "Mint"; }, {-14, 0, 20, -10}, "punish_scene",
       [](Family& f, auto&) { EXPECT_EQ(f.fh().assets.bike, "Mint"); }},
      {"brother_reckoning", "no", none, {-14, 0, 20, -10}, "punish_scene",
       [](Family& f, auto&) { EXPECT_EQ(f.fh().assets.bike, f.fh().brother->name); }},
      {"gamble_family", "yes", none, {2, -12, 8, 0}, "gamble_debt", [](Family& f, auto&) { EXPECT_EQ(f.fh().gamble_owed, 14); }},
      {"gamble_family", "work", none, {0, 9, 0, 0}, "work", [](Family& f, auto&) { EXPECT_EQ(f.fh().gamble_owed, 6); }},
      {"gamble_family", "no", none, {-8, 0, 12, 0}, "bad", [](Family& f, auto&) { EXPECT_EQ(f.fh().gamble_owed, 8); }},
      {"creditor_door", "yes", [](Family& f) { f.owe({5, 20}); }, {2, -8, -6, 0}, "gamble_pay",
       [](Family& f, auto&) {
         // With 25 owed the payment is 8: it clears the first creditor's 5, and the other 3 bring
         // the second from 20 to 17. The rows below owe 30 and pay 18, then owe 5 and pay just 5.
         // With nobody at the door, YES still costs 12.
         ASSERT_EQ(f.fh().creditors.size(), 1u);
         EXPECT_EQ(f.fh().creditors[0].owed, 17);
       }},
      {"creditor_door", "yes", [](Family& f) { f.owe({30}); }, {2, -18, -6, 0}, "gamble_pay",
       [](Family& f, auto&) { EXPECT_EQ(f.fh().creditors[0].owed, 12); }},
      // Never more than is owed in all.
      {"creditor_door", "yes", [](Family& f) { f.owe({5}); }, {2, -5, -6, 0}, "gamble_pay",
       [](Family& f, auto&) { EXPECT_EQ(f.fh().gamble_owed, 0); }},
      {"creditor_door", "yes", none, {2, -12, -6, 0}, "gamble_pay", [](Family& f, auto&) { EXPECT_EQ(f.fh().gamble_owed, 0); }},
      {"creditor_door", "work", [](Family& f) { f.owe({5, 20}); }, {0, 10, 6, 0}, "work",
       [](Family& f, const HorrorOutcome& o) {
         // WORK puts 4 on the first creditor, 5 to 9, and on the total, 25 to 29. The text names
         // his own debt, not the total.
         EXPECT_EQ(f.fh().creditors[0].owed, 9);
         EXPECT_EQ(f.fh().gamble_owed, 29);
         EXPECT_NE(o.outcome_en->find("owed 9"), std::string::npos);
       }},
      {"asset_lease", "yes", none, {6, -4, -3, 0}, "asset_steal",
       [](Family& f, auto&) { EXPECT_EQ(f.fh().assets.lease, f.deck().wife_name); }},
      {"asset_lease", "work", none, {0, 8, 5, 0}, "work", no_check},
      {"asset_lease", "no", none, {-11, 0, 12, 0}, "bad", no_check},
      {"asset_bike", "yes", none, {5, -18, 4, 0}, "asset_steal",
       [](Family& f, auto&) { EXPECT_EQ(f.fh().assets.bike, "Nong Ice"); }},
      {"asset_bike", "yes", two, {5, -18, 4, 0}, "asset_steal", [](Family& f, auto&) { EXPECT_EQ(f.fh().assets.bike, "Rel1"); }},
      {"asset_bike", "work", none, {0, 10, 0, 0}, "work", [](Family& f, auto&) { EXPECT_EQ(f.fh().invasion, 4); }},
      {"asset_bike", "no", none, {-10, 0, 12, 0}, "bad", no_check},
      {"school_ghost", "yes", none, {4, -14, -2, 0}, "family", no_check},
      {"school_ghost", "work", none, {0, 8, 5, 0}, "work", no_check},
      {"school_ghost", "no", none, {-12, 0, 14, 0}, "bad", no_check},
      {"merit_envelope", "yes", none, {5, -12, -4, 2}, "temple", no_check},
      {"merit_envelope", "work", none, {0, 7, 4, 0}, "work", no_check},
      {"merit_envelope", "no", none, {-9, 0, 11, 0}, "bad", no_check},
  };
  std::set<std::string> covered;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.card + " " + c.answer);
    fh().reset();
    meters(50);
    c.setup(*this);
    // Taken after the setup, so that only what the answer does is measured.
    const MeterDeltas before = now();
    // Calls the layer without the deck: no scaling touches the deltas and no night follows.
    const HorrorOutcome o = fh().apply(c.card, c.answer);
    ASSERT_TRUE(o.handled);
    EXPECT_EQ(since(before), c.d);
    EXPECT_EQ(o.react, c.react);
    // Must come before the check, whose lambdas read the texts without testing for them.
    ASSERT_TRUE(o.outcome_en && o.outcome_th);
    EXPECT_FALSE(o.outcome_en->empty() || o.outcome_th->empty());
    c.check(*this, o);
    covered.insert(c.card);
  }
  // Guards the table itself: a card added to the layer without a row here makes the counts differ.
  EXPECT_EQ(covered.size(), FamilyHorror::cards().size());  // the reckoning's YES has a test of its own
}

TEST_F(Family, TheReckoningKicksHerToTheKerb) {
  DemandDeck& d = deck();
  // Name and cast are fixed first, so that her replacement can be recognised by a different name.
  d.wife_name = "Mint";
  d.wife_cast = "mint";
  fh()._ensure_brother();
  // A copy, so the name can still be compared after the answer, whatever happens to the record.
  const std::string brother = fh().brother->name;
  // The brother lives in as well, which makes two in the house together with Rel0; the count of 1
  // afterwards shows that one of them has gone.
  fh().household.push_back({brother, "brother", "พี่ชาย", 2});
  move_in(1);
  fh().invasion = 40;
  const HorrorOutcome o = fh().apply("brother_reckoning", "yes");
  EXPECT_EQ(o.react, "punish_kerb");
  EXPECT_EQ(fh().household_count(), 1);
  EXPECT_EQ(fh().invasion, 25);
  EXPECT_NE(d.wife_name, "Mint");
  EXPECT_EQ(d.last_leave->reason, "kerb");
  // By now wife_name is the new wife's, so the text has to be written after the change.
  EXPECT_NE(o.outcome_en->find(d.wife_name), std::string::npos);
  EXPECT_NE(o.outcome_en->find(brother), std::string::npos);
}

TEST_F(Family, GambleFloatBringsACreditor) {
  meters(50);
  const HorrorOutcome o = fh().apply("gamble_float", "yes");
  ASSERT_TRUE(o.handled);
  EXPECT_EQ(o.react, "gamble_debt");
  EXPECT_EQ(fh().gamble_owed, 10);
  EXPECT_NE(o.outcome_en->find("owed 10"), std::string::npos);
  // The layer adds the debt and moves no meter; what the card costs is left to the deck.
  EXPECT_EQ(now(), (MeterDeltas{50, 50, 50, 50}));
  // NO card answers but YES concern the layer here, and gold_chain is not one of its cards, so
  // both go back unhandled.
  EXPECT_FALSE(fh().apply("gamble_float", "work").handled);
  EXPECT_FALSE(fh().apply("gold_chain", "yes").handled);
  // Through the deck: its own YES stands and the creditor comes on top.
  fh().reset();
  deck().last_card = deck()._card_by_id("gamble_float");
  const auto r = deck().apply_choice("yes");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->react, "gamble_debt");
  // The layer moves no meter for this card, so the -18 is the card's own YES. It still applies
  // although the layer has handled the answer.
  EXPECT_EQ(r->deltas.cash, -18);
  // A lower bound, because the night that follows adds a point to a creditor's debt: 10 may
  // already be 11.
  EXPECT_GE(fh().gamble_owed, 10);
}

TEST_F(Family, SaveRoundTripAndDamagedEntries) {
  move_in(2);
  owe({4, 9});
  fh()._ensure_brother().known = true;
  fh().assets.bike = "Rel1";
  fh().invasion = 33;
  fh().force_family = true;
  const Json saved = fh().to_save();
  // Counts the top-level keys, so a field added to the save entry has to be acknowledged here.
  EXPECT_EQ(saved.size(), 10u);

  // A second set of services with a layer of its own, so nothing can match merely because both
  // sides are the same object.
  test::TestServices other(3);
  FamilyHorror& loaded = other->get<FamilyHorror>();
  loaded.from_save(saved);
  EXPECT_EQ(loaded.to_save(), saved);
  // These values are worked out from the loaded state and not compared by the check above.
  EXPECT_EQ(loaded.meters_extra(), fh().meters_extra());
  EXPECT_EQ(loaded.meters_extra().asset_line, "lease:you · bike:Rel1 · land:none");

  // Through the deck's own entry.
  Json entry = deck().to_save();
  EXPECT_EQ(entry["horror"], saved);

  // A layer that has never been used supplies the expected defaults, so they need not be listed by
  // hand.
  const FamilyHorror fresh(svc());
  const Json reset = fresh.to_save();
  struct Case {
    std::string what;
    Json entry;
    std::function<void(const FamilyHorror&)> check;
  };
  const std::vector<Case> cases = {
      {"empty", Json::object(), [&](const FamilyHorror& f) { EXPECT_EQ(f.to_save(), reset); }},
      {"not a record", Json(7), [&](const FamilyHorror& f) { EXPECT_EQ(f.to_save(), reset); }},
      {"wrong types",
       Json{{"household", "Mama"}, {"creditors", 3}, {"brother", "Pee Arm"}, {"assets", Json::array()}, {"invasion", 12}},
       [](const FamilyHorror& f) {
         // Fields are judged one by one: the four of the wrong type fall back to their defaults,
         // and the valid invasion of 12 beside them is still loaded.
         EXPECT_TRUE(f.household.empty());
         EXPECT_TRUE(f.creditors.empty());
         EXPECT_FALSE(f.brother);
         EXPECT_EQ(f.assets, AssetHolders{});
         EXPECT_EQ(f.invasion, 12);
       }},
      {"holder missing", Json{{"assets", Json{{"bike", "Mama"}}}},
       [](const FamilyHorror& f) {
         // Holders that the entry lacks get their usual starting values, and the one it names is
         // kept.
         EXPECT_EQ(f.assets.bike, "Mama");
         EXPECT_EQ(f.assets.lease, "you");
         EXPECT_EQ(f.assets.land, "none");
       }},
      {"numbers as they are", Json{{"invasion", 140}, {"gamble_owed", -3}},
       [](const FamilyHorror& f) {
         // Loading does not clamp: 140 stays, although joining holds the invasion at 100.
         EXPECT_EQ(f.invasion, 140);
         EXPECT_EQ(f.gamble_owed, -3);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::TestServices t(4);
    FamilyHorror& f = t->get<FamilyHorror>();
    // A value that differs from the default shows whether loading clears old state; with 0 here,
    // an entry without the key would pass even if from_save left the field alone.
    f.invasion = 99;
    f.from_save(c.entry);
    c.check(f);
  }
}

// A loaded brother record is written back as it was read, whatever keys it
// lacks or carries; only what the game changes since is written anew.
TEST_F(Family, ALoadedBrotherIsWrittenBackAsRead) {
  // One record has no "known" key; the next has it as a string and carries a key the game does not
  // use.
  const Json lacking = Json{{"name", "Pee Arm"}, {"revealed", false}};
  const Json odd = Json{{"name", "Hia Beer"}, {"known", "yes"}, {"revealed", true}, {"mood", "smug"}};
  for (const Json& read : {lacking, odd}) {
    SCOPED_TRACE(read.dump());
    // Starts from a complete entry and swaps the brother alone, so the comparison of whole entries
    // also shows that the other fields survive.
    Json entry = fh().to_save();
    entry["brother"] = read;
    fh().from_save(entry);
    EXPECT_EQ(fh().to_save(), entry);
  }
  fh().from_save(Json{{"brother", lacking}});
  // Returns the loaded brother instead of making a new one, so the name stays. Setting known adds
  // the key the record lacked, and the other two are written as they were read.
  fh()._ensure_brother().known = true;
  EXPECT_EQ(fh().to_save()["brother"], (Json{{"name", "Pee Arm"}, {"known", true}, {"revealed", false}}));
  // A brother met after a fresh start has all three.
  fh().reset();
  // Without a brother the entry is still there but holds no keys.
  EXPECT_EQ(fh().to_save()["brother"].size(), 0u);
  EXPECT_EQ(fh()._ensure_brother().known, false);
  // Name, known and revealed are written for a new brother, even while the flags are false.
  EXPECT_EQ(fh().to_save()["brother"].size(), 3u);
}
