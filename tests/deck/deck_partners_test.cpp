// Partner changes and rosters: caps, who is installed or dropped, the leave
// record of each reason, the aftermath thread, and the exes coming back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "DeckFixture.hpp"
#include "threads_watch.hpp"

using namespace zt;

namespace {

// Holds what one thread start announced. The watcher fills it by position, and four of the strings
// sit side by side with the same type, so a change of field order would still compile and swap
// their values unnoticed.
struct ThreadStart {
  std::string id, next, her, reason, label_en;
  int cooldown = 0;
};

class DeckPartners : public test::DeckTest {
protected:
  // The watcher is hooked up before a test body runs, so a start at any later point lands in
  // `starts`. The two setup texts are checked right here for each start and not kept.
  DeckPartners() {
    test::watch_threads(svc()).on_start = [this](const std::string& id, const std::string& next, const Json& payload,
                                                 int cooldown, const std::string& label_en, const std::string&) {
      starts.push_back({id, next, payload.value("her", ""), payload.value("reason", ""), label_en, cooldown});
      // A missing key reads as "", so a payload without the text fails just like one with an empty
      // text.
      EXPECT_FALSE(payload.value("setup_en", "").empty());
      EXPECT_FALSE(payload.value("setup_th", "").empty());
    };
  }

  // A run with the partner "Mint" (cast mint, long deal) and a known profile.
  void partnered() {
    // start() must come first: the lines below overwrite what it set. Tests with a table of cases
    // call partnered() once per case, as all the cases share one deck.
    start();
    DemandDeck& d = deck();
    d.wife_name = "Mint";
    d.wife_cast = "mint";
    d.wife_age = 24;
    d.wife_deal = "long";
    WifeProfile p;
    p.sob_id = "mint_sob";
    p.sob_rating = 4;
    d.wife_profile = p;
    d.sponsors.clear();
    d.exes.clear();
    d.second.reset();
    d.left_wife_name.clear();
    // Fixed meters let the tests state exact sums, such as cash 50 - 18 after a switch.
    d.love = 50;
    d.cash = 50;
    d.chaos = 20;
    d.buffalo = 60;
    d.day = 5;
    // Comes last, so that thread counts begin at zero for the change under test.
    starts.clear();
  }

  // Sets no age and no found_by. Callers pass an affection of 90 where they pin the love that
  // follows from it.
  WomanRecord woman(std::string name, std::string cast, std::string deal, int affection = 60) {
    WomanRecord w;
    w.name = std::move(name);
    w.cast = std::move(cast);
    w.deal = std::move(deal);
    w.affection = affection;
    w.sob_id = "w_sob";
    w.sob_rating = 2;
    return w;
  }

  // Answers the first entry of exactly this name, or nullptr when there is none. The pointer leads
  // into the roster itself and goes stale when that changes, so the tests look her up afresh for
  // each check.
  const ExRecord* ex(const std::string& name) {
    for (const auto& e : deck().exes)
      if (e.name == name) return &e;
    return nullptr;
  }

  std::vector<ThreadStart> starts;
};

}  // namespace

TEST_F(DeckPartners, RostersKeepTheirCaps) {
  partnered();
  DemandDeck& d = deck();
  // Seven adds against a cap of six: the list has to be full and to have turned one away or
  // dropped one.
  for (int i = 0; i < 7; ++i) d._add_sponsor(false);
  ASSERT_EQ(d.sponsors.size(), 6u);

  // A copy, because the next add shifts the list: old entry 1 must then stand at index 0.
  std::vector<SponsorRecord> before = d.sponsors;
  d._add_sponsor(false);
  ASSERT_EQ(d.sponsors.size(), 6u);
  EXPECT_EQ(d.sponsors[0], before[1]);  // the oldest went
  // rfind with position 0 is a starts-with test, so the line must open with the oldest sponsor
  // still there.
  EXPECT_EQ(d._sponsor_names_line().rfind(before[1].name, 0), 0u);

  // Ex0 to Ex8 make nine for a cap of eight, so Ex0 falls out and Ex1 leads.
  for (int i = 0; i < 9; ++i) d._push_ex("Ex" + std::to_string(i), "fern", 20, 40);
  ASSERT_EQ(d.exes.size(), 8u);
  EXPECT_EQ(d.exes.front().name, "Ex1");
  // A name already on the roster updates its entry instead of adding another: bitterness goes from
  // 40 to 55, and the new age of 30 replaces 20.
  d._push_ex("Ex5", "zebra", 30, 99);
  EXPECT_EQ(d.exes.size(), 8u);
  EXPECT_EQ(ex("Ex5")->bitterness, 55);  // +15, the given 99 unused
  EXPECT_EQ(ex("Ex5")->cast, "fern");    // not a cast: hers stays
  EXPECT_EQ(ex("Ex5")->age, 30);
  // 95 + 15 would be 110, so this pins the ceiling of 100. The cast "may" is a known one and does
  // replace the old, unlike "zebra" above.
  d.exes.back().bitterness = 95;
  d._push_ex(d.exes.back().name, "may");
  EXPECT_EQ(d.exes.back().bitterness, 100);
  EXPECT_EQ(d.exes.back().cast, "may");
  d._push_ex("   ", "fern");
  EXPECT_EQ(d.exes.size(), 8u);
}

TEST_F(DeckPartners, EveryChangeLeavesItsRecordAndAftermath) {
  // One way of changing partners with the record it must leave. An empty `solo` means the record
  // says nothing about it, which differs from a recorded false: a dump records true, an ex coming
  // back false, the other three nothing.
  struct Case {
    std::string what;
    std::function<void(DemandDeck&)> run;
    std::string reason, new_name, title;
    std::optional<bool> solo;
    // These two tell only whether the record carries a deal or a roster, not what stands in it.
    bool deal, roster;
    int thread_starts;
  };
  // One change can start the thread more than once: twice for the bar upgrade, three times for the
  // kerb. Only the last start is held to the case's own reason further down.
  const std::vector<Case> cases = {
      {"dump", [](DemandDeck& d) { d._dump_current(); }, "dump", "", "DUMPED", true, false, false, 1},
      {"switch",
       [this](DemandDeck& d) {
         d._spawn_second("you", woman("Joy", "may", "short"));
         d._switch_to_second();
       },
       "switch", "Joy", "CHOOSE ONE", std::nullopt, true, false, 1},
      {"bar upgrade",
       [this](DemandDeck& d) {
         d.bar_prospect = woman("Bam", "fern", "medium");
         d._leave_for_bar_prospect();
       },
       "bar_upgrade", "Bam", "BAR NIGHT", std::nullopt, false, false, 2},
      {"kerb",
       [this](DemandDeck& d) {
         d.bar_prospect = woman("Bam", "fern", "medium");
         // Gives the kerb a sponsor to lose; this is the one case whose record must carry a
         // roster.
         d._add_sponsor(false);
         d._kick_to_kerb();
       },
       "kerb", "Bam", "KERB", std::nullopt, false, true, 3},
      {"ex back",
       [](DemandDeck& d) {
         // With this name empty, the record is expected to show "…" as the old name and no old
         // cast, although Mint was the partner.
         d.left_wife_name.clear();
         d._take_ex_back(test::make_ex("Fern", "fern", 30, 40, 1));
       },
       "ex_swap", "Fern", "EX RETURNS", false, false, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    partnered();
    DemandDeck& d = deck();
    c.run(d);
    // An ASSERT, since the next line dereferences the optional. A failure here ends the whole
    // test, so the cases after it do not run.
    ASSERT_TRUE(d.last_leave);
    const LeaveRecord& r = *d.last_leave;
    EXPECT_EQ(r.reason, c.reason);
    EXPECT_EQ(r.story_title, c.title);
    ASSERT_TRUE(r.story_beats);
    EXPECT_EQ(r.story_beats->back().buffalo, true);
    EXPECT_EQ(r.old_name, c.reason == "ex_swap" ? "…" : "Mint");
    EXPECT_EQ(r.old_cast, c.reason == "ex_swap" ? "" : "mint");
    EXPECT_EQ(r.new_name, c.new_name);
    EXPECT_EQ(r.solo, c.solo);
    EXPECT_EQ(r.deal.has_value(), c.deal);
    EXPECT_EQ(r.roster.has_value(), c.roster);
    ASSERT_EQ(static_cast<int>(starts.size()), c.thread_starts);
    for (const auto& s : starts) {
      EXPECT_EQ(s.id, "leave_echo");
      EXPECT_EQ(s.next, "thread_leave_echo");
      EXPECT_EQ(s.her, "Mint");
      EXPECT_EQ(s.cooldown, 1);
      EXPECT_EQ(s.label_en, "Aftermath: Mint");
    }
    // The ex coming back starts no thread, and back() on an empty vector would be undefined.
    if (!starts.empty()) EXPECT_EQ(starts.back().reason, c.reason);
    // Mint has joined the exes (the ex back pushes her as well).
    ASSERT_TRUE(ex("Mint"));
    // The id set in partnered() shows that her profile went with her into the ex entry.
    EXPECT_EQ(ex("Mint")->sob_id, "mint_sob");
    EXPECT_EQ(d.wife_name, c.new_name);
    EXPECT_TRUE(d.sponsors.empty());
    EXPECT_FALSE(d.has_second());
  }
}

TEST_F(DeckPartners, DumpLeavesHimBetweenWomen) {
  partnered();
  DemandDeck& d = deck();
  // These fields are set on purpose before the dump, so that the checks below prove it clears them
  // and do not merely find start values.
  d.wife_away = true;
  d.away_left = 3;
  d.force_reckoning = true;
  d.bar_prospect = woman("Bam", "fern", "short");
  d._add_sponsor(false);
  ASSERT_TRUE(d._dump_current());
  EXPECT_TRUE(d.solo && d.between_women);
  EXPECT_EQ(d.wife_name, "");
  EXPECT_FALSE(d.wife_profile);
  EXPECT_EQ(d.love, 0);
  EXPECT_EQ(d.left_wife_name, "Mint");
  // Each way of leaving has its own bitterness for a new entry: 50 when dumped, 45 after a switch,
  // 55 when an ex takes her place.
  EXPECT_EQ(ex("Mint")->bitterness, 50);
  EXPECT_FALSE(d.wife_away || d.force_reckoning || d.bar_prospect);
  EXPECT_EQ(d.away_left, 0);
  EXPECT_TRUE(gs().has_flag("wife_left_temp"));
  // The log holds its newest entry at the front.
  EXPECT_EQ(gs().log_entries.front().title, "DUMPED");
  // Nobody left to dump.
  EXPECT_FALSE(d._dump_current());
}

TEST_F(DeckPartners, SwitchOnALongDeal) {
  partnered();
  DemandDeck& d = deck();
  // Joy is offered with the partner's own cast, which forces the spawn to pick another one.
  d._spawn_second("you", woman("Joy", "mint", "long", 90));
  EXPECT_NE(d.second->cast, "mint");  // never the partner's look
  EXPECT_EQ(d.dual_pressure, 8);
  d._switch_to_second();
  // Cash, chaos and buffalo move from the values of partnered() and end at 32, 32 and 56. Love is
  // written as a base of 72 plus 6, not as a change to the old 50.
  EXPECT_EQ(d.love, 72 + 6);
  EXPECT_EQ(d.cash, 50 - 18);
  EXPECT_EQ(d.chaos, 20 + 12);
  EXPECT_EQ(d.buffalo, 60 - 4);
  EXPECT_EQ(d.wife_deal, "long");
  EXPECT_EQ(d.wife_age, 18);
  EXPECT_EQ(ex("Mint")->bitterness, 45);
  EXPECT_EQ(ex("Mint")->age, 24);
  EXPECT_EQ(gs().log_entries.front().title, "NEW PARTNER — LONG TIME");
  // The pressure of keeping two goes with the second woman, who is the partner now.
  EXPECT_EQ(d.dual_pressure, 0);
}

TEST_F(DeckPartners, ASecondSpawnReplacesTheFirstWithoutAnExEntry) {
  partnered();
  DemandDeck& d = deck();
  d._spawn_second("you", woman("Joy", "may", "short"));
  // A known starting pressure makes the share of the next spawn readable: 3 + 12 = 15.
  d.dual_pressure = 3;
  // "forever" is no deal, so the spawn has to put a valid one in its place. Which one is left
  // open; the check only asks is_deal.
  d._spawn_second("bar_leave", woman("Bam", "fern", "forever"));
  EXPECT_EQ(d.second->name, "Bam");
  EXPECT_EQ(d.second->found_by, "bar_leave");
  EXPECT_TRUE(DemandDeck::is_deal(d.second->deal));
  EXPECT_EQ(d.dual_pressure, 15);
  EXPECT_FALSE(ex("Joy"));
}

TEST_F(DeckPartners, KerbClearsTheSponsorsAndLogsInOrder) {
  partnered();
  DemandDeck& d = deck();
  d.bar_prospect = woman("Bam", "fern", "medium", 90);
  d._add_sponsor(false);
  d._add_sponsor(false);
  // Read before the kick, which empties the sponsors; the leave record must keep the line as it
  // was until then.
  const std::string line = d._sponsor_names_line();
  d.love = 90;
  d.force_bar = true;
  d._kick_to_kerb();
  EXPECT_EQ(d.last_leave->roster, line);
  EXPECT_FALSE(gs().has_flag("has_sponsors"));
  EXPECT_EQ(d.love, 70);
  EXPECT_FALSE(d.force_bar);
  std::vector<std::string> titles;  // newest first
  // Entries of other kinds may lie between, so only these two are compared. As the newest comes
  // first, the expected list means that the new partner is logged before the kerb.
  for (const auto& e : gs().log_entries)
    if (e.kind == "switch" || e.kind == "kerb") titles.push_back(e.title);
  EXPECT_EQ(titles, (std::vector<std::string>{"KICKED TO KERB", "NEW PARTNER — MEDIUM TIME"}));
}

TEST_F(DeckPartners, AnExComesBackWithLoveByBitterness) {
  // The rows fit two rules. Her entry loses 25 bitterness but never drops under 10: 100 gives 75,
  // 60 gives 35, 30 gives 10. Love falls as bitterness grows, from a top of 70 that both 0 and 30
  // reach.
  struct Case {
    int bitterness, love, entry_after;
  };
  for (const Case c : {Case{100, 52, 75}, Case{0, 70, 10}, Case{30, 70, 10}, Case{60, 65, 35}}) {
    SCOPED_TRACE(c.bitterness);
    partnered();
    DemandDeck& d = deck();
    d._push_ex("Fern", "fern", 33);
    // Written straight into the entry, because a second push would add to the bitterness instead
    // of setting it.
    d.exes.back().bitterness = c.bitterness;
    d._add_sponsor(false);
    d._spawn_second("you", woman("Joy", "may", "short"));
    d.wife_away = true;
    d.away_left = 2;
    d.away_days = 1;
    d.pending_ex = d.exes.back();
    d._take_ex_back(d.exes.back());
    EXPECT_EQ(d.wife_name, "Fern");
    EXPECT_EQ(d.wife_age, 33);
    EXPECT_EQ(d.love, c.love);
    EXPECT_EQ(ex("Fern")->bitterness, c.entry_after);
    EXPECT_EQ(ex("Mint")->bitterness, 55);
    EXPECT_EQ(d.wife_deal, "long");  // the deal in force stays
    EXPECT_TRUE(d.sponsors.empty());
    EXPECT_FALSE(d.has_second() || d.pending_ex || d.wife_away);
    EXPECT_EQ(d.away_left + d.away_days, 0);
    // Fern had no profile of her own: a new sob story with fixed traits.
    ASSERT_TRUE(d.wife_profile);
    EXPECT_EQ(d.wife_profile->sob_id, "mint_sob");  // Mint's profile stays
    EXPECT_TRUE(starts.empty());
  }
}

TEST_F(DeckPartners, PickExNeverOffersThePartnerHerself) {
  partnered();
  DemandDeck& d = deck();
  // The partner herself is the only ex at first, so there must be neither a pick nor a card.
  d._push_ex("Mint", "mint");
  EXPECT_FALSE(d._pick_ex());
  EXPECT_TRUE(d._make_ex_returns_card().empty());
  d._push_ex("Fern", "fern");
  // Repeated because the pick is a draw: if Mint could come up at even odds, a single try would
  // pass half the time.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(d._pick_ex()->name, "Fern");
}

TEST_F(DeckPartners, PlayingAsTheWifeStartsNoAftermathAndOffersNoDump) {
  // partnered() calls start() without a mode, so this test sets up its own run and clears the
  // starts by hand.
  start("play_as_wife");
  DemandDeck& d = deck();
  starts.clear();
  EXPECT_TRUE(d.go_dump().empty());
  // The changes are called directly, past the buttons, to show that even then no aftermath begins.
  d._spawn_second("you", woman("Joy", "may", "short"));
  d._switch_to_second();
  d._dump_current();
  EXPECT_TRUE(starts.empty());
  EXPECT_TRUE(d.open_woman_select().empty());
}

TEST_F(DeckPartners, InstallingAnEmptyRecordChangesNothing) {
  partnered();
  DemandDeck& d = deck();
  // Comparing the whole save entry catches a change in any saved field. State that is not saved,
  // such as last_leave, is not covered.
  const Json before = d.to_save();
  d._apply_woman_as_primary(WomanRecord{});
  EXPECT_EQ(d.to_save(), before);
}

// ---- the picker and the bar ------------------------------------------------------

TEST_F(DeckPartners, PickerAvoidsThePartnersNameAndLook) {
  partnered();
  DemandDeck& d = deck();
  // The short form of the name is barred as well, so neither "Nong Ploy" nor "Ploy" may be on
  // offer.
  d.wife_name = "Nong Ploy";
  d.wife_cast = "ploy";
  for (int k = 0; k < 40; ++k) {
    const DeckCard card = d.open_woman_select("bar_scout", 9);
    ASSERT_EQ(card.id, "pick_woman");
    // This card is answered by an index into its candidates through commit_woman_pick, not by a
    // choice.
    EXPECT_EQ(card.choices.size(), 0u);
    ASSERT_EQ(d.partner_candidates.size(), 4u);  // at most four
    ASSERT_EQ(card.candidates->size(), 4u);
    std::vector<std::string> names;
    for (const auto& w : d.partner_candidates) {
      EXPECT_NE(w.name, "Nong Ploy");
      EXPECT_NE(w.name, "Ploy");
      EXPECT_NE(w.cast, "ploy");
      names.push_back(w.name);
    }
    // std::unique compares neighbours only, hence the sort. It returns end() when it found no
    // duplicate.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end());
  }
  // The lower bound: asking for 0 still brings two women.
  EXPECT_EQ(d.open_woman_select("bar_meet", 0).candidates->size(), 2u);
}

TEST_F(DeckPartners, CommittingAPick) {
  int saves = 0;
  deck().hooks.autosave = [&] { ++saves; };

  // Scouting: no season, the bar card names her.
  partnered();
  DemandDeck& d = deck();
  d.open_woman_select("bar_scout", 3);
  const int day = d.day, month = d.month, age = d.age;
  // Three women are on offer, so 3 is just past the end and -1 just before the start. Both are
  // refused without closing the picker, as the pick of index 1 still works.
  EXPECT_FALSE(d.commit_woman_pick(3).ok);
  EXPECT_FALSE(d.commit_woman_pick(-1).ok);
  // Copied first, since the commit empties partner_candidates.
  const std::string chosen = d.partner_candidates[1].name;
  PickResult r = d.commit_woman_pick(1);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.react, "saying");
  EXPECT_EQ(r.skip_season, true);
  EXPECT_EQ(std::tie(d.day, d.month, d.age), std::tie(day, month, age));
  ASSERT_TRUE(r.next);
  EXPECT_EQ(r.next->id, "bar_night");
  EXPECT_NE(r.next->en.find(chosen), std::string::npos);
  EXPECT_EQ(d.bar_prospect->name, chosen);
  EXPECT_TRUE(d.partner_candidates.empty());
  // One save for the accepted pick; the start, the opened picker and the two refusals add none.
  EXPECT_EQ(saves, 1);

  // Meeting on day 4: she is installed, the couple ages, drama adds chaos.
  struct Case {
    int drama, chaos_added;
  };
  for (const Case c : {Case{96, 3}, Case{24, 0}}) {
    SCOPED_TRACE(c.drama);
    // Leaves him between women before each meeting. In the second round it drops the woman
    // installed in the first, so the old name is read anew.
    d._dump_current();
    const std::string left = d.left_wife_name;
    d.day = 4;
    d.chaos = 10;
    d.open_woman_select("bar_meet", 3);
    // Drama and affection are overwritten because the candidates are drawn at random: 96 must add
    // at least 3 chaos, and 90 affection gives a love of 78.
    d.partner_candidates[0].drama = c.drama;
    d.partner_candidates[0].affection = 90;
    const int age0 = d.age;
    const int chaos_before = d.chaos;
    const std::string name = d.partner_candidates[0].name;
    r = d.commit_woman_pick(0);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.react, "arrivals");
    EXPECT_TRUE(r.aged);
    EXPECT_FALSE(r.skip_season);
    EXPECT_EQ(d.age, age0 + 1);
    EXPECT_TRUE(d.just_had_birthday);
    EXPECT_EQ(d.day, 5);
    EXPECT_EQ(d.wife_name, name);
    EXPECT_EQ(d.love, 78);
    EXPECT_FALSE(d.solo || d.between_women);
    EXPECT_GE(d.chaos, chaos_before + c.chaos_added);  // the next draw may not move chaos
    EXPECT_EQ(d.last_leave->new_name, name);
    EXPECT_EQ(d.last_leave->old_name, left);
    EXPECT_FALSE(d.last_leave->reason);  // a pick is not stamped
    ASSERT_TRUE(r.next);
  }
}

TEST_F(DeckPartners, BarAndDumpButtons) {
  int saves = 0;
  deck().hooks.autosave = [&] { ++saves; };
  partnered();
  DemandDeck& d = deck();
  int pickers = 0, dreams = 0;
  // The card is drawn at random, so the bounds below are loose: of 200 presses, more than 150 open
  // the picker and more than 5 bring the other card. Each press saves once, whichever comes.
  for (int k = 0; k < 200; ++k) {
    const DeckCard c = d.go_to_bar();
    if (c.id == "pick_woman") {
      ++pickers;
      EXPECT_EQ(c.pick_context, "bar_scout");
    } else {
      EXPECT_EQ(c.id, "open_a_bar");
      ++dreams;
    }
  }
  EXPECT_GT(dreams, 5);
  EXPECT_GT(pickers, 150);
  EXPECT_EQ(saves, 200);

  const DeckCard dump = d.go_dump();
  EXPECT_EQ(dump.id, "dump_her");
  EXPECT_EQ(d.last_card.id, "dump_her");
  EXPECT_NE(dump.setup_en->find("ex roster"), std::string::npos);
  EXPECT_EQ(saves, 201);

  d.wife_away = true;
  EXPECT_TRUE(d.go_to_bar().empty());
  // Dumping her also ends her absence, so the bar that was shut two lines up opens again below.
  d._dump_current();
  EXPECT_TRUE(d.go_dump().empty());
  // Between women the bar always opens the picker to meet someone.
  for (int k = 0; k < 30; ++k) EXPECT_EQ(d.go_to_bar().pick_context, "bar_meet");
}

// ---- the draw for a single man ------------------------------------------------------

TEST_F(DeckPartners, ASingleManAlwaysGetsAnExOrABetweenWomenCard) {
  for (bool roster : {false, true}) {
    SCOPED_TRACE(roster);
    partnered();
    DemandDeck& d = deck();
    d._dump_current();
    // The dump itself puts Mint on the roster, so it can only be emptied afterwards.
    if (!roster) d.exes.clear();
    for (int k = 0; k < 200; ++k) {
      // A pick or bar visit queued by the last draw would decide this one, so both are cleared
      // first.
      d.force_woman_pick.clear();
      d.force_bar = false;
      const DeckCard c = d.draw_card();
      if (roster)
        EXPECT_TRUE(c.id == "call_ex" || c.id == "between_lonely" || c.id == "pick_woman") << c.id;
      else
        EXPECT_TRUE(c.id == "between_lonely" || c.id == "pick_woman") << c.id;
      if (c.id == "between_lonely") EXPECT_EQ(c.choices[0].label_en, roster ? "YES — Call an ex" : "YES — Daydream");
      // Mint is the only ex here, so the card can mean nobody else.
      if (c.id == "call_ex") EXPECT_EQ(d.pending_ex->name, "Mint");
    }
  }
}
