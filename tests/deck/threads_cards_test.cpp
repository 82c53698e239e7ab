// The sixteen thread cards and their answers: the cards as built, what
// every answer does to its storyline, the business games, the twist, the
// family's share, and a thread card played through the deck's turn.
#include <gtest/gtest.h>

#include <algorithm>

#include "DeckFixture.hpp"
#include "autoload/SaveManager.hpp"
#include "autoload/StoryThreads.hpp"
#include "autoload/TwistManager.hpp"
#include "core/Numbers.hpp"
#include "data/StoryThreadCards.hpp"
#include "threads_watch.hpp"

using namespace zt;

namespace {

// Tests that walk a table call start() again for each row, so one row's threads, heat and flags
// don't leak into the next.
class ThreadCards : public test::DeckTest {
protected:
  void SetUp() override { start(); }
  StoryThreads& th() { return svc().get<StoryThreads>(); }
  // Places a thread at the exact heat, cooldown and next card given, which StoryThreads::start
  // cannot do: start opens a thread at heat 1 and only adds to one that already runs. An omitted
  // payload is an empty object, so the card falls back to its defaults.
  void put(const std::string& id, const std::string& next, int heat, int cooldown, Json payload = Json::object()) {
    test::put_thread(th(), id, next, heat, cooldown, payload);
  }
};

// One expected card. The YES label is held in English and the NO label in Thai, so a row samples
// both languages without listing all the text. The react is expected twice, on the card itself and
// on its YES choice.
struct CardShape {
  std::string id, pack, react;
  std::string yes_label, no_label_th;
  int yes_cash;
};

}  // namespace

TEST_F(ThreadCards, EveryCardIsBuiltFromItsStoryline) {
  // The cash column is the change YES makes as printed on the card, so a minus is a price: the
  // collector takes 14, while following up on the land pays 6.
  const std::vector<CardShape> shapes = {
      {"thread_fart_echo", "fart", "recover", "YES — Apologize tour", "ไม่ — ปฏิเสธ", -4},
      {"thread_fart_blacklist", "fart", "recover", "YES — Donate + apologize", "ไม่ — หัวเราะทิ้ง", -10},
      {"thread_land_follow", "land", "land_win", "YES — Share / collect", "ไม่ — ไม่ให้ป้า", 6},
      {"thread_land_trouble", "land", "land_fail", "YES — Throw more baht", "ไม่ — เดินหนี", -12},
      {"thread_land_pressure", "land", "land_fail", "YES — Throw more baht", "ไม่ — เดินหนี", -12},
      {"thread_bar_collector", "bar", "bar_fail", "YES — Pay the ghost", "ไม่ — ปฏิเสธ", -14},
      {"thread_bar_soft_open", "bar", "bar_win", "YES — Fund repairs", "ไม่ — ขายฝัน", -8},
      {"thread_chance_echo", "chance", "card_bad", "YES — Face the sequel", "ไม่ — เมินอีก", -2},
      {"thread_twist", "twist", "twist", "YES — Accept the twist", "ไม่ — ปฏิเสธความจริง", -4},
      {"thread_leave_echo", "ex", "saying", "YES — Open the stickers", "ไม่ — บล็อกป้า", 0},
      {"thread_buffalo_shame", "shame", "recover", "YES — Apology tour", "ไม่ — ดันอีก", -6},
      {"thread_sponsor_float", "sponsor", "recover", "YES — Thank the float", "ไม่ — ปฏิเสธความช่วย", 2},
      {"thread_business_shift", "business", "bar_win", "YES — Work the floor", "ปิดกิจการ / ขาย", -2},
      {"thread_business_inspection", "business", "saying", "YES — Face it", "ปิดกิจการ", -2},
      {"thread_business_viral", "business", "saying", "YES — Face it", "ปิดกิจการ", -2},
      {"thread_business_debt", "business", "bar_fail", "YES — Pay", "ไม่ — ปฏิเสธ", -12},
  };
  // Ties the table to the list of ids. A thread card added without a row here stops the test at
  // once, before the loop can pass over it silently.
  ASSERT_EQ(StoryThreadCards::ids().size(), shapes.size());
  ThreadCardFill fill;
  // Heat and debt get different endings, 7 and 18, so the ends_with checks below can tell which of
  // the two a setup printed.
  fill.heat = 7;
  fill.owed = 18;
  for (const CardShape& s : shapes) {
    SCOPED_TRACE(s.id);
    const DeckCard c = StoryThreadCards::card(s.id, fill);
    EXPECT_EQ(c.id, s.id);
    EXPECT_EQ(c.pack, s.pack);
    // These cards carry no weight because the thread engine picks them by heat and cooldown, in
    // forced_card and maybe_draw.
    EXPECT_EQ(c.weight, 0);
    EXPECT_EQ(c.react, s.react);
    EXPECT_FALSE(c.en.empty() || c.th.empty() || !c.note || c.note->empty());
    // ASSERT rather than EXPECT, because the setups are dereferenced and the choices indexed
    // below; going on without them would crash the test instead of failing it.
    ASSERT_TRUE(c.setup_en && c.setup_th);
    ASSERT_EQ(c.choices.size(), 3u);
    // The order of the choices is part of the contract: the checks below read YES at index 0 and
    // NO at index 2.
    EXPECT_EQ(c.choices[0].id, "yes");
    EXPECT_EQ(c.choices[1].id, "work");
    EXPECT_EQ(c.choices[2].id, "no");
    EXPECT_EQ(c.choices[0].label_en, s.yes_label);
    EXPECT_EQ(c.choices[2].label_th, s.no_label_th);
    EXPECT_EQ(c.choices[0].cash, s.yes_cash);
    EXPECT_EQ(c.choices[0].react, s.react);
    // The choices hold no outcome text. It comes from resolve() when the card is answered, since
    // it can depend on the thread's payload, such as her name or the business type.
    for (const CardChoice& ch : c.choices) EXPECT_TRUE(ch.outcome_en.empty() && ch.outcome_th.empty());
    // The heat or the amount owed closes the setups where the card shows it.
    const bool heat = s.id == "thread_fart_blacklist" || s.id == "thread_land_trouble" ||
                      s.id == "thread_land_pressure" || s.id == "thread_chance_echo" ||
                      s.id == "thread_buffalo_shame";
    const bool owed = s.id == "thread_bar_collector" || s.id == "thread_business_debt";
    // With the fill above, a blacklist setup must end in "7" and a collector setup in "18", in
    // both languages. The other cards are not checked for a number.
    if (heat || owed) {
      const std::string end = heat ? "7" : "18";
      EXPECT_TRUE(c.setup_en->ends_with(end)) << *c.setup_en;
      EXPECT_TRUE(c.setup_th->ends_with(end)) << *c.setup_th;
    }
  }
  EXPECT_TRUE(StoryThreadCards::card("thread_nothing", fill).empty());

  // What the storyline fills in: the venue, her name and lines, the chance
  // card's title, the business type, and the defaults when missing.
  put("fart_reputation", "thread_fart_blacklist", 5, 0, Json{{"venue", "immigration"}});
  // _card_for builds the card from the running thread, not from a fill given by the caller: the
  // venue key becomes readable text in each language, and the thread's own heat of 5 closes the
  // setup.
  DeckCard c = th()._card_for("fart_reputation");
  EXPECT_EQ(c.en, "The immigration office blacklist looms.");
  EXPECT_TRUE(c.setup_en->ends_with("Heat: 5"));
  EXPECT_NE(c.setup_th->find("สำนักงานตรวจคนเข้าเมือง"), std::string::npos);
  // Setup lines in the payload replace the built ones word for word, which is how her own
  // aftermath lines reach the card.
  put("leave_echo", "thread_leave_echo", 1, 0, Json{{"her", "Fern"}, {"setup_en", "E"}, {"setup_th", "ท"}});
  c = th()._card_for("leave_echo");
  EXPECT_EQ(c.en, "The aftermath of Fern");
  EXPECT_EQ(*c.setup_en, "E");
  EXPECT_EQ(*c.setup_th, "ท");
  // Restarting with an empty card id keeps thread_leave_echo, but the new payload replaces the old
  // one whole. The name Fern and both setup lines are gone, so the card must fall back to "Her"
  // and to its built setup.
  th().start("leave_echo", "", Json{{"reason", "dump"}});
  c = th()._card_for("leave_echo");
  EXPECT_EQ(c.en, "The aftermath of Her");
  EXPECT_EQ(*c.setup_en, "Her is still a storyline.");
  put("chance_echo", "thread_chance_echo", 1, 0, Json{{"title", "Lottery Uncle"}});
  EXPECT_EQ(th()._card_for("chance_echo").en, "Lottery Uncle: the sequel");
  put("business_loop", "thread_business_viral", 1, 0, Json{{"type", "massage"}});
  EXPECT_EQ(th()._card_for("business_loop").en, "Massage gone viral.");
  // No amount is given here, so the card shows its default debt of 12.
  put("business_debt", "thread_business_debt", 1, 0);
  EXPECT_TRUE(th()._card_for("business_debt").setup_en->ends_with("Owed: 12"));
}

TEST_F(ThreadCards, EveryAnswerMovesItsStoryline) {
  // One answer to one card. The want_ fields are compared only while runs is true; in rows where
  // the answer ends the thread, their zeros and empty string are fillers.
  struct Row {
    std::string card, answer;
    int heat;  // before; cooldown 0
    bool runs;
    int want_heat, want_cooldown;
    std::string want_next, react;
  };
  // Some cards have several YES rows to pin down where cooling turns into an ending. On the fart
  // echo YES takes 2 off the heat: 5 becomes 3 and 4 becomes 2, but at 3 the thread ends instead
  // of staying on at 1. The shame card takes only 1 off, so it runs on from 5 to 4 and ends from
  // 1.
  const std::vector<Row> rows = {
      {"thread_fart_echo", "yes", 5, true, 3, 3, "thread_fart_echo", "recover"},
      {"thread_fart_echo", "yes", 4, true, 2, 3, "thread_fart_echo", "recover"},
      {"thread_fart_echo", "yes", 3, false, 0, 0, "", "recover"},
      {"thread_fart_echo", "work", 5, true, 6, 2, "thread_fart_echo", "work"},
      {"thread_fart_echo", "no", 5, true, 7, 1, "thread_fart_blacklist", "temple"},
      {"thread_fart_blacklist", "yes", 5, false, 0, 0, "", "recover"},
      {"thread_fart_blacklist", "work", 5, true, 6, 2, "thread_fart_blacklist", "work"},
      {"thread_fart_blacklist", "no", 5, true, 7, 1, "thread_fart_blacklist", "bad"},
      {"thread_land_follow", "yes", 5, true, 3, 3, "thread_land_follow", "land_win"},
      {"thread_land_follow", "yes", 2, false, 0, 0, "", "land_win"},
      {"thread_land_follow", "work", 5, true, 6, 2, "thread_land_follow", "work"},
      {"thread_land_follow", "no", 5, true, 5, 1, "thread_land_trouble", "family"},
      {"thread_land_trouble", "yes", 5, true, 6, 2, "thread_land_trouble", "land_fail"},
      {"thread_land_pressure", "yes", 5, true, 6, 2, "thread_land_trouble", "land_fail"},
      {"thread_land_pressure", "work", 5, true, 6, 2, "thread_land_pressure", "work"},
      {"thread_land_trouble", "no", 5, false, 0, 0, "", "bad"},
      {"thread_bar_collector", "yes", 5, false, 0, 0, "", "bar_fail"},
      {"thread_bar_collector", "work", 5, true, 7, 1, "thread_bar_collector", "work"},
      {"thread_bar_collector", "no", 5, true, 7, 1, "thread_bar_collector", "bad"},
      {"thread_bar_soft_open", "yes", 5, true, 6, 2, "thread_bar_collector", "bar_win"},
      {"thread_bar_soft_open", "work", 5, true, 7, 1, "thread_bar_collector", "bar_fail"},
      {"thread_bar_soft_open", "no", 5, false, 0, 0, "", "recover"},
      {"thread_chance_echo", "yes", 5, false, 0, 0, "", "card_bad"},
      {"thread_chance_echo", "work", 5, true, 6, 2, "thread_chance_echo", "work"},
      {"thread_chance_echo", "no", 5, true, 7, 1, "thread_chance_echo", "bad"},
      {"thread_twist", "work", 5, true, 6, 1, "thread_twist", "work"},
      {"thread_twist", "no", 5, false, 0, 0, "", "twist"},
      {"thread_leave_echo", "yes", 5, false, 0, 0, "", "saying"},
      {"thread_leave_echo", "work", 5, true, 6, 2, "thread_leave_echo", "work"},
      {"thread_leave_echo", "no", 5, false, 0, 0, "", "recover"},
      {"thread_buffalo_shame", "yes", 5, true, 4, 2, "thread_buffalo_shame", "recover"},
      {"thread_buffalo_shame", "yes", 1, false, 0, 0, "", "recover"},
      {"thread_buffalo_shame", "work", 5, true, 6, 1, "thread_buffalo_shame", "work"},
      {"thread_buffalo_shame", "no", 5, true, 7, 0, "thread_buffalo_shame", "bad"},
      {"thread_sponsor_float", "yes", 5, true, 3, 3, "thread_sponsor_float", "recover"},
      {"thread_sponsor_float", "yes", 3, false, 0, 0, "", "recover"},
      {"thread_sponsor_float", "work", 5, true, 5, 2, "thread_sponsor_float", "work"},
      {"thread_sponsor_float", "no", 5, false, 0, 0, "", "sponsor_door"},
      {"thread_business_shift", "yes", 5, true, 5, 2, "thread_business_inspection", "bar_win"},
      {"thread_business_inspection", "yes", 5, true, 5, 2, "thread_business_viral", "bar_win"},
      {"thread_business_viral", "yes", 5, true, 5, 2, "thread_business_viral", "bar_win"},
      {"thread_business_viral", "work", 5, true, 6, 2, "thread_business_viral", "work"},
      {"thread_business_shift", "no", 5, false, 0, 0, "", "recover"},
      {"thread_business_debt", "yes", 5, false, 0, 0, "", "bar_fail"},
      {"thread_business_debt", "work", 5, true, 7, 1, "thread_business_debt", "work"},
      {"thread_business_debt", "no", 5, true, 7, 1, "thread_business_debt", "bad"},
  };
  // Maps the part of a card id after "thread_" to the thread that owns the card. "business_debt"
  // has to stay after "business", because the lookup below keeps the last match.
  const std::vector<std::pair<std::string, std::string>> owner = {
      {"fart", "fart_reputation"}, {"land", "land_deed"},     {"bar", "open_bar_debt"},
      {"chance", "chance_echo"},   {"twist", "twist_fallout"}, {"leave", "leave_echo"},
      {"buffalo", "buffalo_shame"}, {"sponsor", "sponsor_float"}, {"business", "business_loop"},
      {"business_debt", "business_debt"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.card + " " + r.answer + " at heat " + std::to_string(r.heat));
    start();
    std::string id;
    // There is no break on purpose: thread_business_debt matches both "business" and
    // "business_debt", and the later, longer entry must win. With the pairs swapped, the debt card
    // would be put on business_loop.
    for (const auto& [part, thread] : owner)
      if (r.card.find("thread_" + part) == 0) id = thread;
    // The cooldown starts at 0, so any other value found afterwards was set by the answer.
    put(id, r.card, r.heat, 0);
    const ThreadOutcome o = th().resolve(r.card, r.answer);
    // An outcome's texts and react are optional, and an unknown card leaves them unset, so they
    // are asserted before being dereferenced.
    ASSERT_TRUE(o.outcome_en && o.outcome_th && o.react);
    EXPECT_FALSE(o.outcome_en->empty() || o.outcome_th->empty());
    EXPECT_EQ(*o.react, r.react);
    EXPECT_EQ(th().has_thread(id), r.runs);
    // The pointer is null once a thread has ended. If that happens against the row's expectation,
    // the check above has already failed and this block is skipped rather than reading through
    // null.
    if (const StoryThread* t = th().find(id); t && r.runs) {
      EXPECT_EQ(t->heat, r.want_heat);
      EXPECT_EQ(t->cooldown, r.want_cooldown);
      EXPECT_EQ(t->next_card, r.want_next);
    }
    // Only the three business_loop cards lead to a game, and only on YES or WORK. The debt card
    // shares their prefix and has to be excluded by name. The game and its stake always come
    // together.
    const bool games = r.card.find("thread_business_") == 0 && r.card != "thread_business_debt" && r.answer != "no";
    EXPECT_EQ(o.minigame.has_value(), games);
    EXPECT_EQ(o.stake.has_value(), games);
  }
  // A card nobody knows, or an answer that is none of the three, changes
  // nothing and leaves the turn's own outcome.
  put("twist_fallout", "thread_twist", 4, 0);
  EXPECT_FALSE(th().resolve("thread_unknown", "yes").outcome_en);
  EXPECT_FALSE(th().resolve("thread_twist", "maybe").react);
  EXPECT_EQ(th().find("twist_fallout")->heat, 4);
}

TEST_F(ThreadCards, PayloadsTheAnswersReadAndChange) {
  // Each WORK on the collector adds 4 to what is owed, shown on the next card.
  put("open_bar_debt", "thread_bar_soft_open", 1, 3, Json{{"owed", 6}, {"win", true}, {"type", "bar"}});
  th().resolve("thread_bar_soft_open", "yes");
  // The amount is read before each WORK: 6, then 10, then 14. The last WORK of the loop brings it
  // to 18.
  for (int owed : {6, 10, 14}) {
    const DeckCard c = th()._card_for("open_bar_debt");
    EXPECT_EQ(c.id, "thread_bar_collector");
    EXPECT_TRUE(c.setup_en->ends_with("Owed: " + std::to_string(owed))) << *c.setup_en;
    th().resolve("thread_bar_collector", "work");
  }
  // The new payload has no owed amount, so the 18 from the loop is dropped. One WORK then gives
  // 14, which means a missing amount counts as 10 at this point, before the usual 4 is added.
  th().start("open_bar_debt", "", Json{{"win", true}});
  th().resolve("thread_bar_collector", "work");
  EXPECT_EQ(th().find("open_bar_debt")->payload["owed"], 14);

  // Refusing the collector: a family creditor of 12 with chance 0.55, and
  // the creditor card comes next.
  FamilyHorror& family = svc().get<FamilyHorror>();
  // One draw on each side of 0.55: 0.6 brings no creditor and 0.5 brings one. The family reference
  // is used across start(), so this relies on start() keeping the same FamilyHorror object.
  for (double draw : {0.6, 0.5}) {
    start();
    put("open_bar_debt", "thread_bar_collector", 2, 0);
    // Queued after start() and just before the answer, so that it is the draw resolve() takes.
    rng().script_floats({draw});
    th().resolve("thread_bar_collector", "no");
    EXPECT_EQ(family.gamble_owed, draw < 0.55 ? 12 : 0);
    EXPECT_EQ(family.creditors.size(), draw < 0.55 ? 1u : 0u);
    EXPECT_EQ(family.force_creditor, draw < 0.55);
  }

  // Walking away from the land ends the family's claim on the deed.
  family.assets.land = "Ploy";
  put("land_deed", "thread_land_trouble", 2, 0);
  th().resolve("thread_land_trouble", "no");
  EXPECT_EQ(family.assets.land, "none");

  // The chance sequel names its card and stages good or bad luck.
  put("chance_echo", "thread_chance_echo", 2, 0, Json{{"title", "Lottery Uncle"}, {"kind", "good"}});
  ThreadOutcome o = th().resolve("thread_chance_echo", "yes");
  EXPECT_EQ(*o.react, "card_good");
  EXPECT_NE(o.outcome_en->find("Lottery Uncle"), std::string::npos);
  EXPECT_NE(o.outcome_th->find("Lottery Uncle"), std::string::npos);
  // The first YES ended the thread, so this second one has no payload to read. resolve() still
  // answers the card, and the title falls back to "Chance".
  o = th().resolve("thread_chance_echo", "yes");
  EXPECT_NE(o.outcome_en->find("Chance"), std::string::npos);

  // Her name in the aftermath, "Her" when missing.
  put("leave_echo", "thread_leave_echo", 2, 0, Json{{"her", "Namwan"}});
  EXPECT_NE(th().resolve("thread_leave_echo", "work").outcome_en->find("Namwan"), std::string::npos);
  // WORK leaves the thread running with Namwan in its payload, so it is cleared by hand before the
  // default name can be tested.
  th().clear("leave_echo");
  EXPECT_NE(th().resolve("thread_leave_echo", "yes").outcome_th->find("Her"), std::string::npos);
}

TEST_F(ThreadCards, BusinessCardsAskForGamesAndRetiringClosesTheBusiness) {
  // An empty type stands for a payload without a type key. The id, stake, title and hint are what
  // the game request must hold.
  struct Game {
    std::string card, type, answer;
    std::string id, stake, title, hint;
  };
  const std::string hint = "Win → cash. Fail → debt thread.";
  // The card and the type together choose the game. On a shift or an inspection YES gives plates,
  // except that massage gets connect4 on the shift; the viral card gives books whatever the type.
  // WORK gives books too, but under the business_books stake, with the till title and no hint.
  const std::vector<Game> games = {
      {"thread_business_shift", "bar", "yes", "plates", "business_shift", "Bar rush", hint},
      {"thread_business_shift", "massage", "yes", "connect4", "business_shift", "Massage rush", hint},
      {"thread_business_inspection", "nails", "yes", "plates", "business_shift", "Nails rush", hint},
      {"thread_business_viral", "bar", "yes", "books", "business_shift", "Bar rush", hint},
      {"thread_business_viral", "massage", "yes", "books", "business_shift", "Massage rush", hint},
      {"thread_business_shift", "massage", "work", "books", "business_books", "End-of-week till", ""},
      {"thread_business_inspection", "nails", "work", "books", "business_books", "End-of-week till", ""},
      {"thread_business_shift", "", "yes", "plates", "business_shift", "Bar rush", hint},
  };
  for (const Game& g : games) {
    SCOPED_TRACE(g.card + " " + g.type + " " + g.answer);
    start();
    // With no type in the row, the payload still has another key. This tests a missing type, not
    // an empty payload, and the game must then be made for a bar.
    put("business_loop", g.card, 2, 0, g.type.empty() ? Json{{"setup", true}} : Json{{"type", g.type}});
    const ThreadOutcome o = th().resolve(g.card, g.answer);
    ASSERT_TRUE(o.minigame && o.stake);
    const std::string type = g.type.empty() ? "bar" : g.type;
    EXPECT_EQ(o.minigame->id, g.id);
    // The stake and type are carried twice: in the game's context for the screen, and in the
    // outcome's stake, which the deck keeps until the result comes in. Both copies must agree.
    EXPECT_EQ(o.minigame->ctx.stake, g.stake);
    EXPECT_EQ(o.minigame->ctx.title_en, g.title);
    EXPECT_EQ(o.minigame->ctx.hint_en, g.hint);
    EXPECT_EQ(o.minigame->ctx.type, type);
    EXPECT_EQ(o.stake->stake, g.stake);
    EXPECT_EQ(o.stake->type, type);
  }

  // RETIRE on any business card ends both business threads and the
  // deck's business.
  for (const char* card : {"thread_business_shift", "thread_business_inspection", "thread_business_viral"}) {
    start();
    // The deck needs a real business and its flag first, otherwise the two checks that they are
    // gone would pass without RETIRE doing anything.
    deck()._start_business("nails");
    put("business_loop", card, 3, 0, Json{{"type", "nails"}});
    put("business_debt", "thread_business_debt", 3, 2);
    const ThreadOutcome o = th().resolve(card, "no");
    EXPECT_NE(o.outcome_en->find("nail salon"), std::string::npos) << card;
    EXPECT_FALSE(th().has_thread("business_loop"));
    EXPECT_FALSE(th().has_thread("business_debt"));
    EXPECT_FALSE(deck().business);
    EXPECT_FALSE(gs().has_flag("has_business"));
  }
}

TEST_F(ThreadCards, AcceptingTheTwistFiresOneThatTheMetersFeel) {
  DemandDeck& d = deck();
  TwistManager& twists = svc().get<TwistManager>();
  // The game state is set level with the deck's meters, at 80 money for each point of cash, so
  // cash 50 becomes 4000. The values saved below are then the base for measuring what the twist
  // changed.
  gs().money = d.cash * 80;
  gs().relationship = d.love;
  gs().stress = d.chaos;
  gs().buffalo_health = d.buffalo;
  const int money = gs().money, rel = gs().relationship, stress = gs().stress, buff = gs().buffalo_health;
  const int love = d.love, cash = d.cash, chaos = d.chaos, myth = d.buffalo;
  const std::size_t seen = twists.twists_seen.size();
  TwistRow fired;
  // The slot copies the row that fired, because the test does not choose the twist and needs its
  // titles to check the outcome text.
  ScopedConnection conn(twists.twist_fired.connect([&](const TwistRow& t) { fired = t; }));
  put("twist_fallout", "thread_twist", 3, 0);
  const ThreadOutcome o = th().resolve("thread_twist", "yes");
  EXPECT_FALSE(th().has_thread("twist_fallout"));
  ASSERT_EQ(twists.twists_seen.size(), seen + 1);
  EXPECT_EQ(*o.react, "twist");
  EXPECT_EQ(*o.outcome_en, "TWIST: " + fired.title);
  EXPECT_EQ(*o.outcome_th, "ทวิสต์: " + fired.title_th);
  // The expected meter changes are worked out from what the twist really did to the game state,
  // passed through the deck's own conversion. The test therefore holds for whichever twist fires.
  const MeterDeltas want = DemandDeck::life_card_deltas(gs().money - money, gs().relationship - rel,
                                                        gs().stress - stress, gs().buffalo_health - buff);
  EXPECT_EQ(d.love, clamp100(love + want.love));
  EXPECT_EQ(d.cash, clamp100(cash + want.cash));
  EXPECT_EQ(d.chaos, clamp100(chaos + want.chaos));
  EXPECT_EQ(d.buffalo, clamp100(myth + want.buffalo));
  // Guards the four checks above: had the twist moved nothing, they would all pass on zero
  // changes.
  EXPECT_NE((MeterDeltas{d.love - love, d.cash - cash, d.chaos - chaos, d.buffalo - myth}), MeterDeltas{});
  EXPECT_EQ(twists.days_since_twist, 0);
  // Nothing is written mid-answer: the deck saves once the answer is done.
  EXPECT_FALSE(svc().get<SaveManager>().has_save());
}

TEST_F(ThreadCards, AThreadCardThroughTheDecksTurn) {
  DemandDeck& d = deck();
  // Wants, sponsors and the business pitch are held back here, so that the thread is what fills
  // the next draw.
  scripted_wants().surface = [] { return false; };
  d.sponsors.clear();
  d.turns_since_business_pitch = 0;
  d.love = d.cash = 50;
  d.chaos = 20;
  d.care_streak = 3;
  // A temple fart refused: the echo is due at the very next draw.
  d.last_card = d._card_by_id("temple_fart");
  ASSERT_FALSE(d.last_card.empty());
  auto r = d.apply_choice("no");
  ASSERT_TRUE(r && r->next);
  EXPECT_EQ(r->next->id, "thread_fart_echo");
  EXPECT_EQ(d.last_card.id, "thread_fart_echo");
  EXPECT_EQ(d.meters().threads, 1);
  EXPECT_EQ(d.meters().thread_labels, std::vector<std::string>{"Fart reputation"});
  // Its answer's outcome comes from the thread; a YES is no care.
  th().bump("fart_reputation", 3 - th().find("fart_reputation")->heat);
  // Set again because the refusal above may have moved the streak; the check after YES needs a
  // known start.
  d.care_streak = 3;
  r = d.apply_choice("yes");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->react, "recover");
  EXPECT_EQ(r->outcome_en, "You apologise in the group chat, twice, with stickers. The storyline cools.");
  EXPECT_EQ(d.care_streak, 3);
  EXPECT_FALSE(th().has_thread("fart_reputation"));

  // A business card's game goes to the screen with its stake noted.
  put("business_loop", "thread_business_shift", 2, 0, Json{{"type", "massage"}});
  // The card is laid on the deck by hand, so apply_choice answers it without depending on a draw.
  d.last_card = th()._card_for("business_loop");
  r = d.apply_choice("yes");
  ASSERT_TRUE(r && r->minigame);
  EXPECT_EQ(r->minigame->id, "connect4");
  // The stake waits in pending_mg while the game is played. apply_minigame_result gets only a
  // tier, so the stake is what tells it that this loss belongs to a business shift.
  ASSERT_TRUE(d.pending_mg);
  EXPECT_EQ(d.pending_mg->stake, "business_shift");
  EXPECT_EQ(d.pending_mg->type, "massage");
  // A lost shift then starts the debt storyline; the inspection card was
  // already set for the business.
  MinigameResult lost;
  lost.tier = "fail";
  d.apply_minigame_result(lost);
  EXPECT_TRUE(th().has_thread("business_debt"));
  EXPECT_EQ(th().find("business_loop")->next_card, "thread_business_inspection");
}
