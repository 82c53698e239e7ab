// The story-thread engine: starting and restarting, heat and cooldown, the
// nightly pass, both draws, every storyline from its start to its end, and
// the save record.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "DeckFixture.hpp"
#include "autoload/StoryThreads.hpp"
#include "data/StoryThreadCards.hpp"
#include "threads_watch.hpp"

using namespace zt;

namespace {

class Threads : public test::DeckTest {
protected:
  void SetUp() override { start(); }
  StoryThreads& th() { return svc().get<StoryThreads>(); }
  // Looks a running thread up for reading. When it is missing, the test is marked as failed and a
  // blank thread is returned, so the caller's comparisons fail too instead of dereferencing null.
  // The blank one is static because the function returns a reference.
  const StoryThread& thread(const std::string& id) {
    const StoryThread* t = th().find(id);
    EXPECT_TRUE(t) << id << " is not running";
    static const StoryThread none;
    return t ? *t : none;
  }
  // A thread at the given heat and cooldown.
  void put(const std::string& id, const std::string& next, int heat, int cooldown, Json payload = Json::object()) {
    test::put_thread(th(), id, next, heat, cooldown, payload);
  }
  // Counts the log entries of one kind, so a test can compare before and after and show that a
  // restart logs nothing.
  int logged(const std::string& kind) {
    const auto& log = gs().log_entries;
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const LogEntry& e) { return e.kind == kind; }));
  }
  bool souvenir(const std::string& id) {
    const auto& g = gs().gallery_unlocks;
    return std::find(g.begin(), g.end(), id) != g.end();
  }
  // Nights on which no due thread warms up: one losing draw for each
  // thread that is due after the night.
  void cold_nights(int n) {
    for (int i = 0; i < n; ++i) {
      const auto& all = th().threads();
      // The count has to be taken before the night: a cooldown of 1 drops to 0 during overnight(),
      // and that thread then takes a draw in the same pass. So 1 and 0 both count here.
      const auto due = std::count_if(all.begin(), all.end(), [](const StoryThread& t) { return t.cooldown <= 1; });
      // A due thread warms on a draw below 0.35, so 0.99 leaves its heat alone.
      rng().script_floats(std::vector<double>(static_cast<std::size_t>(due), 0.99));
      th().overnight();
      // An empty script shows that the night took one draw for each due thread and left none
      // behind to upset a later step.
      EXPECT_TRUE(rng().script_empty());
    }
  }
};

}  // namespace

TEST_F(Threads, StartCreatesOnceAndRestartsWithinItsCaps) {
  th().start("fart_reputation", "thread_fart_echo", Json{{"venue", "temple"}}, 2, "Fart reputation", "ชื่อเสียงผายลม");
  const StoryThread& t = thread("fart_reputation");
  EXPECT_EQ(t.heat, 1);
  EXPECT_EQ(t.cooldown, 2);
  EXPECT_EQ(t.stage, 0);
  EXPECT_EQ(t.label_th, "ชื่อเสียงผายลม");
  // ASSERT, because the next line dereferences the front of the log, where the newest entry is
  // kept.
  ASSERT_EQ(logged("thread"), 1);
  const LogEntry& e = *gs().log_entries.begin();
  EXPECT_EQ(e.title, "THREAD STARTS");
  EXPECT_EQ(e.body, "Fart reputation is now a storyline. It will come back.");
  EXPECT_EQ(e.body_th, "ชื่อเสียงผายลม เป็นเส้นเรื่องแล้ว มันจะกลับมา");
  // The souvenir's id is the thread's id with "thread_" in front.
  EXPECT_TRUE(souvenir("thread_fart_reputation"));

  // Restarts: heat +1 capped at 10, the smaller cooldown, a new payload
  // whole or the old one kept, the new card unless empty, no log.
  struct Case {
    int heat, cooldown, given_cooldown;
    Json payload;
    std::string next;
    int want_heat, want_cooldown;
    Json want_payload;
    std::string want_next;
  };
  const Json old = {{"venue", "temple"}, {"owned", true}};
  // The cap of 10 also pulls down a hotter thread: 12 and 11 both end at 10, while 3 becomes 4.
  // The cooldown is the smaller of the two, so 0 against 2 stays 0, 3 against 2 becomes 2, and 5
  // against 9 stays 5. A restart can bring a thread closer but never push it away.
  const std::vector<Case> cases = {
      {12, 0, 2, Json::object(), "", 10, 0, old, "thread_fart_echo"},
      {11, 3, 2, Json{{"venue", "immigration"}}, "thread_fart_echo", 10, 2, Json{{"venue", "immigration"}},
       "thread_fart_echo"},
      {3, 5, 9, Json::object(), "thread_fart_blacklist", 4, 5, old, "thread_fart_blacklist"},
  };
  for (const Case& c : cases) {
    th().reset();
    // put() is needed here because start() alone cannot take a thread past heat 10.
    put("fart_reputation", "thread_fart_echo", c.heat, c.cooldown, old);
    const int logs = logged("thread");
    th().start("fart_reputation", c.next, c.payload, c.given_cooldown, "Other", "อื่น");
    const StoryThread& r = thread("fart_reputation");
    EXPECT_EQ(r.heat, c.want_heat) << c.heat;
    EXPECT_EQ(r.cooldown, c.want_cooldown) << c.heat;
    EXPECT_EQ(r.payload, c.want_payload) << c.heat;
    EXPECT_EQ(r.next_card, c.want_next) << c.heat;
    EXPECT_EQ(r.label_en, "fart reputation");  // the labels stay
    EXPECT_EQ(logged("thread"), logs);
  }

  // Fallback labels, and an empty id that does nothing.
  th().reset();
  // A negative cooldown is raised to 0, and a missing label is made from the id with its
  // underscores turned into spaces.
  th().start("some_new_thread", "thread_twist", Json::object(), -3);
  EXPECT_EQ(thread("some_new_thread").label_en, "some new thread");
  EXPECT_EQ(thread("some_new_thread").cooldown, 0);
  // Without a label the log line uses the raw id, underscores and all, unlike the label on the
  // thread.
  EXPECT_EQ(gs().log_entries.begin()->body, "some_new_thread is now a storyline. It will come back.");
  th().start("", "thread_twist");
  EXPECT_EQ(th().count(), 1);
  EXPECT_EQ(th().active_labels(), std::vector<std::string>{"some new thread"});
}

TEST_F(Threads, BumpAdvanceAndClear) {
  put("chance_echo", "thread_chance_echo", 2, 4);
  // bump has a higher ceiling than a restart: 2 plus 20 stops at 12, not 10. Without a third
  // argument the cooldown stays as it was.
  th().bump("chance_echo", 20);
  EXPECT_EQ(thread("chance_echo").heat, 12);
  EXPECT_EQ(thread("chance_echo").cooldown, 4);
  // The third argument sets the cooldown outright; it is not added to the 4 nights left.
  th().bump("chance_echo", -10, 0);
  EXPECT_EQ(thread("chance_echo").heat, 2);
  EXPECT_EQ(thread("chance_echo").cooldown, 0);
  // With its defaults, advance adds a stage, sets the cooldown to 2 and keeps the card that was
  // next.
  th().advance("chance_echo");
  EXPECT_EQ(thread("chance_echo").stage, 1);
  EXPECT_EQ(thread("chance_echo").cooldown, 2);
  EXPECT_EQ(thread("chance_echo").next_card, "thread_chance_echo");
  th().advance("chance_echo", "thread_twist", 5);
  EXPECT_EQ(thread("chance_echo").next_card, "thread_twist");
  // Advancing changes the stage, card and cooldown but never the heat, so the 2 left by the bump
  // is still there.
  EXPECT_EQ(thread("chance_echo").heat, 2);
  // Heat 0 ends the thread.
  th().bump("chance_echo", -2);
  EXPECT_EQ(th().count(), 0);
  EXPECT_FALSE(th().has_thread("chance_echo"));
  // Nothing for a thread that does not run.
  th().bump("chance_echo");
  th().advance("chance_echo");
  th().clear("chance_echo");
  EXPECT_EQ(th().count(), 0);
}

TEST_F(Threads, NightsCoolThemDownAndWarmTheDueOnes) {
  put("twist_fallout", "thread_twist", 3, 2);
  put("leave_echo", "thread_leave_echo", 12, 0);
  put("chance_echo", "thread_chance_echo", 5, 1);
  // One draw per thread that is due after its cooldown drops: the twist is
  // not due yet, the aftermath is at the top, the chance echo warms.
  rng().script_floats({0.2, 0.34});
  th().overnight();
  EXPECT_TRUE(rng().script_empty());
  EXPECT_EQ(thread("twist_fallout").cooldown, 1);
  EXPECT_EQ(thread("twist_fallout").heat, 3);
  EXPECT_EQ(thread("leave_echo").heat, 12);
  EXPECT_EQ(thread("chance_echo").cooldown, 0);
  EXPECT_EQ(thread("chance_echo").heat, 6);
  // By now all three are due, so three draws are needed. A draw of exactly 0.35 does not warm a
  // thread.
  rng().script_floats({0.35, 0.35, 0.35});
  th().overnight();
  EXPECT_EQ(thread("twist_fallout").heat, 3);
  EXPECT_EQ(thread("chance_echo").heat, 6);

  // While the player plays the wife the night, the draws and the starter
  // beats do nothing.
  gs().play_as_wife = true;
  // The threads from above are still due, so the empty draws below come from play_as_wife and not
  // from a lack of candidates. The float keeps its cooldown of 3, where a normal night would make
  // it 2.
  put("sponsor_float", "thread_sponsor_float", 1, 3);
  th().overnight();
  EXPECT_EQ(thread("sponsor_float").cooldown, 3);
  EXPECT_TRUE(th().forced_card().empty());
  EXPECT_TRUE(th().maybe_draw(10).empty());
  th().on_beat("temple_fart", "yes");
  EXPECT_FALSE(th().has_thread("fart_reputation"));
}

TEST_F(Threads, TheForcedDrawShowsTheHottestDueThread) {
  EXPECT_TRUE(th().forced_card().empty());
  put("chance_echo", "thread_chance_echo", 4, 0);
  put("twist_fallout", "thread_twist", 6, 0);
  put("leave_echo", "thread_leave_echo", 6, 0, Json{{"her", "Fern"}});
  // The hottest of the four, but one night short. The forced draw takes only threads at cooldown
  // 0, so this one never shows up below.
  put("sponsor_float", "thread_sponsor_float", 9, 1);
  // Equal heat: the first created. Showing it puts it one night away.
  DeckCard c = th().forced_card();
  EXPECT_EQ(c.id, "thread_twist");
  // That one night takes a shown thread out of the running, so repeated calls work down the list:
  // the twist and the aftermath at 6, the chance echo at 4, then nothing.
  EXPECT_EQ(thread("twist_fallout").cooldown, 1);
  EXPECT_EQ(th().forced_card().id, "thread_leave_echo");
  EXPECT_EQ(th().forced_card().id, "thread_chance_echo");
  EXPECT_TRUE(th().forced_card().empty());

  // A due thread whose card is missing gives nothing, and no other is tried.
  th().reset();
  put("chance_echo", "thread_chance_echo", 1, 0);
  // At heat 5 the deed is chosen over the chance echo at 1. Its card id is unknown, so the result
  // is empty, yet its cooldown is still set to 1 as if it had been shown.
  put("land_deed", "thread_no_such_card", 5, 0);
  EXPECT_TRUE(th().forced_card().empty());
  EXPECT_EQ(thread("land_deed").cooldown, 1);
  // The same rule for a thread with no next card. The chance echo is still due, but the hotter
  // twist is picked first and yields nothing.
  put("twist_fallout", "", 7, 0);
  EXPECT_TRUE(th().forced_card().empty());
  EXPECT_TRUE(th()._card_for("business_loop").empty());
}

TEST_F(Threads, TheRandomDrawTakesDueAndNearlyDueHotThreads) {
  // Heat 4 is enough for a thread one night away, and 3 is not. A due thread needs no such heat,
  // and two nights away is too far even at 8. That leaves the chance echo and the aftermath.
  put("chance_echo", "thread_chance_echo", 4, 1);   // hot, one night away
  put("twist_fallout", "thread_twist", 3, 1);       // not hot enough
  put("leave_echo", "thread_leave_echo", 1, 0);     // due
  put("sponsor_float", "thread_sponsor_float", 8, 2);  // too far
  // An argument of 1 gives no card although two threads qualify; with 2 the draw goes ahead.
  EXPECT_TRUE(th().maybe_draw(1).empty());
  // Two candidates: chance 0.38; the second is taken.
  rng().script_floats({0.38});
  EXPECT_TRUE(th().maybe_draw(2).empty());
  // The float decides whether a card comes at all, and must be below the chance: 0.38 fails and
  // 0.379 passes. Only then is an integer drawn to pick the thread, counting from 0 in order of
  // creation, so 1 is the aftermath.
  rng().script_floats({0.379});
  rng().script_ints({1});
  EXPECT_EQ(th().maybe_draw(2).id, "thread_leave_echo");
  EXPECT_TRUE(rng().script_empty());

  struct Case {
    int candidates;
    double p;
  };
  // The chance is 0.33 for one candidate and grows by 0.05 for each further one, up to 0.53. Three
  // give 0.43 and five reach 0.53; seven would come to 0.63 but stay at the limit.
  for (const Case& c : std::vector<Case>{{1, 0.33}, {3, 0.43}, {5, 0.53}, {7, 0.53}}) {
    th().reset();
    // They all share one card, because only their number matters in this part.
    for (int i = 0; i < c.candidates; ++i) put(StoryThreads::thread_ids()[i], "thread_twist", 1, 0);
    // A hair to each side of the chance, so that the rounding of a sum such as 0.33 plus 0.10
    // cannot decide the test.
    rng().script_floats({c.p + 1e-9});
    EXPECT_TRUE(th().maybe_draw(5).empty()) << c.candidates;
    rng().script_floats({c.p - 1e-9});
    rng().script_ints({0});
    EXPECT_EQ(th().maybe_draw(5).id, "thread_twist") << c.candidates;
  }
}

TEST_F(Threads, EveryStorylineFromItsStartToItsEnd) {
  DemandDeck& d = deck();
  // Plays out a staked game without its card: it sets the pending stake as an answer would have,
  // then hands the deck a result with the given tier. truth and type are left unset for stakes
  // that do not need them.
  auto stake = [&](const std::string& id, const std::string& tier, std::optional<int> truth = {},
                   std::optional<std::string> type = {}) {
    PendingMinigame p;
    p.stake = id;
    p.truth = truth;
    p.type = type;
    d.pending_mg = p;
    MinigameResult r;
    r.tier = tier;
    d.apply_minigame_result(r);
  };
  const Json chance_ctx = {{"title", "Lottery Uncle"}, {"kind", "good"}, {"cash_d", 9}};
  // A whole storyline in one row. begin is a function because it has to run after the row's own
  // start(), not while the table is built. The heat, cooldown, card and payload are those found
  // straight after it, before a night passes.
  struct Storyline {
    std::string name, id;
    std::function<void()> begin;
    int heat, cooldown;
    std::string next, label_en;
    Json payload;
    std::vector<std::pair<std::string, std::string>> ending;  // answered in turn
  };
  // The endings follow the rules for single answers. A refused fart opens at heat 3, where one YES
  // is enough. An owned one can go through NO to the blacklist and end there. The shame opens at 9
  // and loses 1 for each YES, so it takes nine.
  const std::vector<Storyline> rows = {
      {"fart refused", "fart_reputation", [&] { th().on_beat("temple_fart", "no"); }, 3, 1, "thread_fart_echo",
       "Fart reputation", Json{{"venue", "temple"}, {"owned", false}}, {{"thread_fart_echo", "yes"}}},
      {"fart owned", "fart_reputation", [&] { th().on_beat("visa_fart", "yes"); }, 1, 1, "thread_fart_echo",
       "Fart reputation", Json{{"venue", "immigration"}, {"owned", true}},
       {{"thread_fart_echo", "no"}, {"thread_fart_blacklist", "yes"}}},
      {"fart hidden", "fart_reputation", [&] { th().on_beat("temple_fart", "work"); }, 1, 2, "thread_fart_echo",
       "Fart reputation", Json{{"venue", "temple"}, {"owned", false}}, {{"thread_fart_echo", "yes"}}},
      {"land came good", "land_deed", [&] { th().on_beat("land_plot", "yes", Json{{"land_ok", true}}); }, 1, 2,
       "thread_land_follow", "Land deed (her name)", Json{{"ok", true}, {"plot", "auntie_plot"}},
       {{"thread_land_follow", "yes"}}},
      {"land went bad", "land_deed", [&] { th().on_beat("land_plot", "yes"); }, 1, 2, "thread_land_trouble",
       "Land deed (her name)", Json{{"ok", false}, {"plot", "auntie_plot"}}, {{"thread_land_trouble", "no"}}},
      {"land worked", "land_deed", [&] { th().on_beat("land_plot", "work"); }, 1, 2, "thread_land_pressure",
       "Land pressure", Json{{"ok", false}, {"hint", true}},
       {{"thread_land_pressure", "yes"}, {"thread_land_trouble", "no"}}},
      {"nail salon", "business_loop", [&] { th().on_beat("open_a_bar", "work", Json{{"type", "nails"}}); }, 1, 2,
       "thread_business_shift", "Nails business", Json{{"type", "nails"}, {"setup", true}},
       {{"thread_business_shift", "no"}}},
      {"bar", "open_bar_debt", [&] { th().on_beat("open_a_bar", "yes", Json{{"type", "bar"}}); }, 1, 3,
       "thread_bar_soft_open", "Bar (alive?)", Json{{"owed", 6}, {"win", true}, {"type", "bar"}},
       {{"thread_bar_soft_open", "work"}, {"thread_bar_collector", "yes"}}},
      {"won shift", "business_loop", [&] { stake("business_shift", "win", {}, "massage"); }, 1, 2,
       "thread_business_shift", "Massage shift", Json{{"type", "massage"}, {"heat", 0}},
       {{"thread_business_shift", "no"}}},
      {"failed shift", "business_debt", [&] { stake("business_shift", "fail", {}, "bar"); }, 3, 1,
       "thread_business_debt", "Business debt", Json{{"type", "bar"}, {"owed", 14}, {"fail", true}},
       {{"thread_business_debt", "work"}, {"thread_business_debt", "yes"}}},
      {"failed till", "business_debt", [&] { stake("business_books", "fail"); }, 1, 1, "thread_business_debt",
       "Till missing", Json{{"owed", 10}}, {{"thread_business_debt", "yes"}}},
      {"chance", "chance_echo", [&] { th().on_beat("chance_lottery", "yes", chance_ctx); }, 1, 2, "thread_chance_echo",
       "Chance aftermath", Json{{"title", "Lottery Uncle"}, {"kind", "good"}, {"cash_hint", 9}},
       {{"thread_chance_echo", "yes"}}},
      {"twist", "twist_fallout", [&] { th().on_beat("land_plot", "no", Json{{"twist", true}}); }, 1, 1, "thread_twist",
       "Twist fallout", Json{{"seed", "land_plot"}}, {{"thread_twist", "work"}, {"thread_twist", "no"}}},
      {"leave", "leave_echo", [&] { d._finalize_leave("dump"); }, 1, 1, "thread_leave_echo", "Aftermath: Mint",
       Json::object(), {{"thread_leave_echo", "no"}}},
      {"shame", "buffalo_shame", [&] { stake("buffalo_callout", "win", 1); }, 9, 0, "thread_buffalo_shame",
       "1000 years of shame", Json{{"years", 1000}, {"eternal", true}},
       std::vector<std::pair<std::string, std::string>>(9, {"thread_buffalo_shame", "yes"})},
      {"float", "sponsor_float", [&] { stake("sponsor_float", "win"); }, 1, 2, "thread_sponsor_float", "Sponsor float",
       Json{{"relief", true}}, {{"thread_sponsor_float", "work"}, {"thread_sponsor_float", "yes"}}},
  };
  for (const Storyline& s : rows) {
    SCOPED_TRACE(s.name);
    start();
    d.wife_name = "Mint";
    // The leave row reads the old wife's name from the leave record, so the record must exist
    // before begin runs. It is filled in for every row to keep the loop uniform.
    d.last_leave = LeaveRecord{};
    d.last_leave->old_name = "Mint";
    s.begin();
    const StoryThread& t = thread(s.id);
    EXPECT_EQ(t.heat, s.heat);
    EXPECT_EQ(t.cooldown, s.cooldown);
    EXPECT_EQ(t.next_card, s.next);
    EXPECT_EQ(t.label_en, s.label_en);
    // An empty payload in the table means it is not compared. That is the leave row, whose payload
    // is checked on its own after the loop.
    if (!s.payload.empty()) {
      EXPECT_EQ(t.payload, s.payload);
    }
    // Due after its cooldown in nights; then its card comes.
    cold_nights(s.cooldown);
    EXPECT_EQ(thread(s.id).cooldown, 0);
    EXPECT_EQ(th()._card_for(s.id).id, s.next);
    for (std::size_t i = 0; i < s.ending.size(); ++i) {
      ASSERT_TRUE(th().has_thread(s.id)) << "ended early, before answer " << i;
      // Each answer must have set up the card that the next answer is given to, so a wrong turn
      // shows at the step where it happens.
      EXPECT_EQ(thread(s.id).next_card, s.ending[i].first) << i;
      th().resolve(s.ending[i].first, s.ending[i].second);
    }
    EXPECT_FALSE(th().has_thread(s.id));
  }
  // Only a bar brings its debt thread, after the business one; the leave
  // thread carries her aftermath lines.
  start();
  th().on_beat("open_a_bar", "yes", Json{{"type", "bar"}});
  ASSERT_EQ(th().count(), 2);
  EXPECT_EQ(th().threads()[0].id, "business_loop");
  EXPECT_EQ(th().threads()[1].id, "open_bar_debt");
  // The Thai label takes the type exactly as given, without the capital that the English label
  // gets.
  EXPECT_EQ(thread("business_loop").label_th, "ธุรกิจbar");
  th().reset();
  th().on_beat("open_a_bar", "work", Json{{"type", "massage"}});
  EXPECT_EQ(th().count(), 1);
  d.wife_name = "Fern";
  d.last_leave = LeaveRecord{};
  d.last_leave->old_name = "Fern";
  d._finalize_leave("broke");
  EXPECT_EQ(thread("leave_echo").payload["her"], "Fern");
  EXPECT_EQ(thread("leave_echo").payload["reason"], "broke");
  // value() returns an empty string when the key is missing, so this fails both for a missing line
  // and for a blank one.
  EXPECT_FALSE(thread("leave_echo").payload.value("setup_en", "").empty());
  EXPECT_EQ(thread("leave_echo").label_th, "ผลพวง: Fern");
  // A call-out with a truly sick buffalo that lost starts no shame.
  start();
  // The same stake and truth as the shame row, with only the tier changed, so it is the lost
  // result that keeps the storyline from starting.
  stake("buffalo_callout", "fail", 1);
  EXPECT_FALSE(th().has_thread("buffalo_shame"));
}

TEST_F(Threads, StarterBeatsThatStartNothingOrRestart) {
  // A land plot refused, a chance card worked through, any other card.
  th().on_beat("land_plot", "no", Json{{"land_ok", true}});
  th().on_beat("chance_lottery", "work", Json{{"title", "X"}});
  th().on_beat("attention", "yes");
  EXPECT_EQ(th().count(), 0);
  // A chance card without a context names "Chance" and reads as bad.
  th().on_beat("chance_x", "no");
  // The whole payload is compared, so a key that is added or dropped fails the test as well as a
  // wrong default.
  EXPECT_EQ(thread("chance_echo").payload, (Json{{"title", "Chance"}, {"kind", "bad"}, {"cash_hint", 0}}));
  // The land goes to her name, or to "wife" with nobody named.
  deck().wife_name = "Ploy";
  th().on_beat("land_plot", "yes");
  EXPECT_EQ(svc().get<FamilyHorror>().assets.land, "Ploy");
  deck().wife_name.clear();
  th().on_beat("land_plot", "yes");
  EXPECT_EQ(svc().get<FamilyHorror>().assets.land, "wife");
  // A second temple fart while the blacklist waits sends it back to the
  // echo with the new venue.
  th().on_beat("visa_fart", "work");
  // The fart thread stands at heat 1 with the blacklist next and one night to wait. The temple
  // fart is then a restart: heat 2, the echo card again, and a payload that replaces the
  // immigration venue.
  th().advance("fart_reputation", "thread_fart_blacklist", 1);
  th().on_beat("temple_fart", "yes");
  EXPECT_EQ(thread("fart_reputation").next_card, "thread_fart_echo");
  EXPECT_EQ(thread("fart_reputation").payload["venue"], "temple");
  EXPECT_EQ(thread("fart_reputation").heat, 2);
  EXPECT_EQ(thread("fart_reputation").cooldown, 1);
}

TEST_F(Threads, TheSaveRecordRoundTrips) {
  th().on_beat("temple_fart", "no");
  th().on_beat("open_a_bar", "yes", Json{{"type", "bar"}});
  // The curly quotes put characters outside ASCII into the payload, so the text comparisons below
  // cover them too.
  th().on_beat("chance_lottery", "yes", Json{{"title", "Lottery “Uncle”"}, {"kind", "good"}, {"cash_d", -3}});
  th().advance("open_bar_debt", "thread_bar_collector", 4);
  const Json saved = th().to_save();
  ASSERT_TRUE(saved["threads"].is_object());
  // Three beats make four threads, because opening a bar starts both the business and its debt.
  EXPECT_EQ(saved["threads"].size(), 4u);
  EXPECT_EQ(saved["threads"]["open_bar_debt"]["stage"], 1);

  th().reset();
  th().from_save(saved);
  // The saved text is compared as well as the data, so a number that came back as another type
  // would show up here.
  EXPECT_EQ(th().to_save().dump(1, '\t'), saved.dump(1, '\t'));
  // A map read back is in the order of the save: by thread id.
  EXPECT_EQ(th().active_labels(),
            (std::vector<std::string>{"Bar business", "Chance aftermath", "Fart reputation", "Bar (alive?)"}));

  // Inside the deck's own entry, through a whole save and load.
  deck().last_card = deck()._card_by_id("attention");
  const Json entry = deck().to_save();
  EXPECT_EQ(entry["threads"], saved);
  // reset_run also empties the thread engine, so the four threads counted after loading can only
  // have come from the entry.
  deck().reset_run();
  EXPECT_EQ(th().count(), 0);
  deck().from_save(entry);
  EXPECT_EQ(deck().to_save().dump(1, '\t'), entry.dump(1, '\t'));
  EXPECT_EQ(deck().meters().threads, 4);

  // Keys this build does not know stay; wrong types read as their defaults.
  Json odd = saved;
  odd["later"] = 7;
  odd["threads"]["chance_echo"]["mood"] = "sulky";
  // A number is cut to the allowed range, so 40.7 is read as the top heat of 12. Text for a
  // cooldown gives 0, and a payload that is not an object becomes an empty one.
  odd["threads"]["chance_echo"]["heat"] = 40.7;
  odd["threads"]["chance_echo"]["cooldown"] = "soon";
  odd["threads"]["chance_echo"]["payload"] = 3;
  // An entry that is not a record is dropped entirely, which leaves three of the four threads.
  odd["threads"]["fart_reputation"] = "not a record";
  th().from_save(odd);
  EXPECT_EQ(th().count(), 3);
  EXPECT_EQ(thread("chance_echo").heat, 12);
  EXPECT_EQ(thread("chance_echo").cooldown, 0);
  EXPECT_EQ(thread("chance_echo").payload, Json::object());
  const Json again = th().to_save();
  // Unknown keys are written back at both levels, beside the thread map and inside a single
  // thread.
  EXPECT_EQ(again["later"], 7);
  EXPECT_EQ(again["threads"]["chance_echo"]["mood"], "sulky");

  for (const Json& empty : {Json::object(), Json{{"threads", 5}}, Json()}) {
    // Four threads are loaded first, so a count of 0 shows that an empty, malformed or null record
    // clears what was running and does not leave it in place.
    th().from_save(saved);
    th().from_save(empty);
    EXPECT_EQ(th().count(), 0) << empty.dump();
  }
}
