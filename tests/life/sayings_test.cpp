// The wife's sayings table, her nags and bubbles, the tags scenes ask for
// and the night's repeat nag; every spoken line carries a voice id that the
// voice catalogue knows.
#include <gtest/gtest.h>

#include <set>

#include "LifeTestSupport.hpp"
#include "autoload/WifeAbsenceManager.hpp"
#include "autoload/WifeSayingsManager.hpp"
#include "autoload/WifeWantManager.hpp"
#include "core/Utf8.hpp"
#include "data/ComedyBeats.hpp"
#include "data/PhraseVoices.hpp"
#include "data/VoiceLines.hpp"
#include "data/WifeSayings.hpp"

namespace zt {
namespace {

// The sizes and the tag split describe one table, 81 + 78 + 14 = 173, so a row added or retagged
// means changing several of these numbers together.
TEST(WifeSayings, TheTableAndItsLookups) {
  const auto all = WifeSayings::all();
  ASSERT_EQ(all.size(), 173u);
  std::set<std::string> ids;
  int by_count[4] = {0, 0, 0, 0};
  for (const SayingRow& r : all) {
    EXPECT_TRUE(ids.insert(r.id).second) << r.id;
    // This has to be an ASSERT: the tag count indexes by_count, which has four slots, so a row
    // with four tags would write past its end on the next line.
    ASSERT_TRUE(r.tags.size() >= 1 && r.tags.size() <= 3) << r.id;
    ++by_count[r.tags.size()];
    EXPECT_EQ(std::set<std::string>(r.tags.begin(), r.tags.end()).size(), r.tags.size()) << r.id;
    EXPECT_FALSE(r.th.empty() || r.en.empty() || r.note.empty()) << r.id;
  }
  EXPECT_EQ(by_count[1], 81);
  EXPECT_EQ(by_count[2], 78);
  EXPECT_EQ(by_count[3], 14);

  const auto land = WifeSayings::by_tag("land");
  ASSERT_EQ(land.size(), 2u);
  EXPECT_EQ(land[0].id, "tee_din");
  EXPECT_EQ(land[1].id, "chue_chan");
  EXPECT_EQ(WifeSayings::by_tag("money").size(), 41u);
  EXPECT_EQ(WifeSayings::by_tag("trap").size(), 33u);
  EXPECT_EQ(WifeSayings::by_tag("").size(), 173u);
  EXPECT_EQ(WifeSayings::by_tag("attention").size(), 173u);
  // The search result is dereferenced without a check against end(), so an id listed here must
  // exist in the table. Each tag the row carries, not just its first, must lead back to it.
  for (const char* id : {"next_zovrek", "dont_jealous", "bra_shop", "silicone"})
    for (const std::string& tag : std::find_if(all.begin(), all.end(), [&](const SayingRow& r) { return r.id == id; })->tags) {
      const auto rows = WifeSayings::by_tag(tag);
      EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const SayingRow& r) { return r.id == id; })) << id << tag;
    }

  // Answers are copies.
  test::LifeRun t;
  // The pick is one of land's two rows at random. Its id is left untouched, because the check
  // below uses it to find the stored row: tee_din sits at index 0, otherwise it is chue_chan at 1.
  SayingRow got = WifeSayings::pick(t.rng, "land");
  const std::string was = got.th;
  got.th = "x";
  got.tags.push_back("y");
  EXPECT_EQ(WifeSayings::by_tag("land")[got.id == "tee_din" ? 0 : 1].th, was);
  EXPECT_EQ(WifeSayings::by_tag("land")[0].tags.size(), 1u);
  // A tag nobody carries draws from everything.
  std::set<std::string> drawn;
  for (int i = 0; i < 400; ++i) drawn.insert(WifeSayings::pick(t.rng, "want").id);
  // If the picks are even, 400 draws from 173 rows show about 156 different ids, so 100 leaves
  // room for chance. A pool as large as money's 41 rows could still not reach it.
  EXPECT_GT(drawn.size(), 100u);
}

// The sayings and the voice catalogue are joined by the Thai text alone. Changing a row's Thai
// wording without changing the catalogue's key makes the lookup miss, even though the id stays the
// same.
TEST(WifeSayings, EveryLineHasItsClip) {
  // These eleven rows speak with a clip that is not named after them. A row outside this map must
  // have a clip built from its id, such as voice_say_tee_din for tee_din.
  const std::map<std::string, std::string> shared = {
      {"sponsor_door", "voice_sponsor_door"}, {"sponsor_gone", "voice_sponsor_gone"},
      {"sponsor_spare", "voice_mai_pen_rai"}, {"next_zovrek", "voice_next_zovrek"},
      {"farm_him", "voice_farm_him"},         {"cute_dumb", "voice_cute_dumb"},
      {"football_tax", "voice_football_mad"}, {"bar_fight_tax", "voice_bar_fight"},
      {"widow_soft", "voice_sad_gold"},       {"rak", "voice_love_pay"},
      {"stairs", "voice_bye_bye"}};
  const auto& map = PhraseVoices::th_to_voice();
  for (const SayingRow& r : WifeSayings::all()) {
    auto it = map.find(r.th);
    ASSERT_NE(it, map.end()) << r.id;
    auto s = shared.find(r.id);
    EXPECT_EQ(it->second, s == shared.end() ? "voice_say_" + r.id : s->second) << r.id;
    // The length limits, both inclusive, bind just the rows with a clip of their own. They go
    // through utf8::length because std::string::size counts bytes, and a Thai letter takes three
    // of them in UTF-8.
    if (s == shared.end()) {
      EXPECT_LE(utf8::length(r.th), 35u) << r.id;
      EXPECT_LE(utf8::length(r.en), 49u) << r.id;
    }
  }
  int lines = 0;
  for (const auto& [kind, nags] : WifeSayingsManager::WANT_NAGS()) {
    EXPECT_FALSE(nags.empty()) << kind;
    for (const NagLine& n : nags) {
      ++lines;
      auto it = map.find(n.th);
      ASSERT_NE(it, map.end()) << n.th;
      // rfind with position 0 can match at the very start only, so this is a prefix test.
      EXPECT_EQ(it->second.rfind("voice_", 0), 0u);
    }
  }
  EXPECT_EQ(lines, 65);
  // NagsForTheWant walks five kinds without a comedy theme and six with one, eleven together, so a
  // new kind needs a place there as well as here.
  EXPECT_EQ(WifeSayingsManager::WANT_NAGS().size(), 11u);
}

// The day shows up in the ids of wants: with day 9, build_want("gold") yields the gold_9 that
// Bubbles looks for.
struct Talky : test::LifeRun {
  WifeSayingsManager& s = get<WifeSayingsManager>();
  WifeWantManager& w = get<WifeWantManager>();
  Talky() { gs.day = 9; }
};

TEST(WifeSayings, NagsForTheWant) {
  Talky t;
  // A comedy line must match in Thai, English and voice at once, which proves that the joke kept
  // its own clip. The pool pointer is used unchecked, so the theme must be one that has a pool.
  auto in_pool = [](const Json& line, const char* theme) {
    const std::vector<ComedyLine>* pool = ComedyBeats::lines(theme);
    return std::any_of(pool->begin(), pool->end(), [&](const ComedyLine& c) {
      return c.th == js::s(line, "th") && c.en == js::s(line, "en") && c.voice == js::s(line, "voice");
    });
  };
  auto in_table = [](const Json& line, const char* kind) {
    const auto* lines = WifeSayingsManager::nags_for(kind);
    return std::any_of(lines->begin(), lines->end(), [&](const NagLine& n) { return n.th == js::s(line, "th"); });
  };
  // The kinds without a comedy theme always speak from the nag table.
  for (const char* kind : {"land", "buffalo", "airport", "stash", "ghost"})
    for (int i = 0; i < 20; ++i) {
      const Json n = t.s.nag_for_want(kind);
      EXPECT_EQ(js::s(n, "id"), std::string("nag_") + kind);
      EXPECT_TRUE(in_table(n, kind)) << kind << ": " << js::s(n, "th");
    }
  // The others reach for a comedy line of their theme three times in four,
  // keeping its own voice, and wear the nag's id, note and tags either way.
  const struct {
    const char* kind;
    const char* theme;
  } themed[] = {{"food", "rice"}, {"gold", "money"}, {"gamble", "money"}, {"date", "ego"}, {"attention", "ego"}, {"sponsor", "shrug"}};
  for (const auto& c : themed) {
    SCOPED_TRACE(c.kind);
    int comedy = 0;
    for (int i = 0; i < 400; ++i) {
      const Json n = t.s.nag_for_want(c.kind);
      // The comedy pool is asked first, so a line standing in both pools would count as a joke.
      const bool joke = in_pool(n, c.theme);
      comedy += joke;
      EXPECT_TRUE(joke || in_table(n, c.kind)) << js::s(n, "th");
      EXPECT_EQ(js::s(n, "id"), std::string("nag_") + c.kind);
      EXPECT_EQ(js::s(n, "kind"), c.kind);
      EXPECT_EQ(js::s(n, "note"), "About today’s demand.");
      EXPECT_EQ(n["tags"], Json::array({c.kind, "want"}));
      EXPECT_EQ(js::s(n, "voice").rfind("voice_", 0), 0u);
    }
    // The tolerance accepts roughly 272 to 328 jokes in 400, a little over three standard
    // deviations on either side of 300.
    EXPECT_NEAR(comedy / 400.0, 0.75, 0.07);
  }
  // A kind without its own list speaks attention's lines under its own name.
  const Json meet = t.s.nag_for_want("meet");
  EXPECT_EQ(js::s(meet, "kind"), "meet");
  EXPECT_EQ(js::s(meet, "id"), "nag_meet");
  const auto* attention = WifeSayingsManager::nags_for("attention");
  // The text must come from attention's nag table, not from its comedy theme: the fallback borrows
  // the list but not the three-in-four chance of a joke.
  EXPECT_TRUE(std::any_of(attention->begin(), attention->end(), [&](const NagLine& n) { return n.th == js::s(meet, "th"); }));
}

// The steps share one run and depend on their order. Nothing sets current_want until the tag
// routing at the end, so the early bubbles really see no want, and the dated want is handed in as
// an argument.
TEST(WifeSayings, Bubbles) {
  Talky t;
  // No want, wife at home: idle comedy.
  const Json idle = t.s.bubble_for_want();
  EXPECT_EQ(js::s(idle, "id"), "idle_comedy");
  EXPECT_EQ(js::s(idle, "note"), "Idle farm comedy.");
  EXPECT_FALSE(js::s(idle, "voice").empty());
  // An idle bubble has no kind and no tags, so its id is what tells it from a nag.
  EXPECT_FALSE(idle.contains("kind"));
  EXPECT_FALSE(idle.contains("tags"));
  // ...a line of her money, ego, rice or salary pools, in its own voice.
  const auto idle_from_pools = [](const Json& line) {
    for (const char* theme : {"money", "ego", "rice", "salary"})
      for (const ComedyLine& c : *ComedyBeats::lines(theme))
        if (c.th == js::s(line, "th") && c.en == js::s(line, "en") && c.voice == js::s(line, "voice")) return true;
    return false;
  };
  for (int i = 0; i < 40; ++i) EXPECT_TRUE(idle_from_pools(t.s.bubble_for_want()));
  EXPECT_EQ(js::s(t.s.bubble(""), "id"), "idle_comedy");

  // A hook with only English reads English on both sides.
  const Json want = {{"id", "date_9"}, {"kind", "date"}, {"hook_th", "  "}, {"hook_en", "Mall?"}, {"summary", "S."}};
  int hooks = 0;
  for (int i = 0; i < 300; ++i) {
    const Json b = t.s.bubble_for_want(want);
    if (js::s(b, "id") == "date_9") {
      ++hooks;
      EXPECT_EQ(js::s(b, "th"), "Mall?");
      EXPECT_EQ(js::s(b, "en"), "Mall?");
      EXPECT_EQ(js::s(b, "note"), "S.");
      // The clip name is built from the want's id, in the same form that wanty_3 gets in
      // TagsAndTheVoiceRule.
      EXPECT_EQ(js::s(b, "voice"), "voice_say_date_9");
    } else {
      EXPECT_EQ(js::s(b, "id"), "nag_date");
    }
  }
  // About 171 to 219 hooks in 300 pass; the rest must be nags for the want's kind, as the else
  // branch checks.
  EXPECT_NEAR(hooks / 300.0, 0.65, 0.08);

  // Away on her trip: the ghost nag, whatever want is given; not when she is played.
  t.get<WifeAbsenceManager>().wife_away = true;
  EXPECT_EQ(js::s(t.s.bubble_for_want(want), "kind"), "ghost");
  t.gs.play_as_wife = true;
  EXPECT_NE(js::s(t.s.bubble_for_want(want), "kind"), "ghost");
  // Both switches go back before the routing checks, since an absent wife would answer with the
  // ghost nag whatever want is set.
  t.gs.play_as_wife = false;
  t.get<WifeAbsenceManager>().wife_away = false;

  // The routing of tags.
  t.w.current_want = t.w.build_want("gold");
  // Two ids are accepted because a bubble for a want is either its hook or a nag of its kind,
  // decided by a draw.
  auto from_want = [](const Json& b) {
    const std::string id = js::s(b, "id");
    return id == "gold_9" || id == "nag_gold";
  };
  // These tags, an unknown one included, all give way to the current gold want.
  for (const char* tag : {"soft", "choice", "travel", "meet", "whatever"}) EXPECT_TRUE(from_want(t.s.bubble(tag))) << tag;
  // Food and sponsor override the gold want and nag about their own kind.
  for (const char* tag : {"food", "sponsor"}) EXPECT_EQ(js::s(t.s.bubble(tag), "id"), std::string("nag_") + tag);
  // These two draw a saying that carries the tag, and its clip is resolved from the Thai text.
  for (const char* tag : {"drink", "gik"}) {
    const Json b = t.s.bubble(tag);
    const auto tags = js::strings(b, "tags");
    EXPECT_NE(std::find(tags.begin(), tags.end(), tag), tags.end()) << tag;
    EXPECT_EQ(js::s(b, "voice"), PhraseVoices::resolve(js::s(b, "th")));
  }
}

TEST(WifeSayings, TagsAndTheVoiceRule) {
  Talky t;
  // This must run before a want is set: without one the action's id does not matter and the answer
  // is attention, the tag for which by_tag returns the whole table.
  EXPECT_EQ(t.s.tag_for_action("gold_gift"), "attention");
  t.w.current_want = t.w.build_want("land");
  for (const char* id : {"gold_gift", "food_skip", ""}) EXPECT_EQ(t.s.tag_for_action(id), "land");
  EXPECT_EQ(t.s.idle_chatter_tag(), "land");
  EXPECT_EQ(WifeSayingsManager::tag_for_want(""), "attention");

  struct Case {
    Json line;
    const char* voice;
  };
  // The cases go down the order of preference: a voice already set, the trimmed Thai text in the
  // catalogue, the line's own id, its kind, then a default. The repeated Thai text means "not in
  // the catalogue", so it misses the text lookup. An id starting with nag_ names no clip, which is
  // why nag_food ends at food's voice_eat_yet.
  const Case cases[] = {
      {{{"th", "ไม่มีในแคตตาล็อก"}, {"voice", "voice_own"}}, "voice_own"},
      {{{"th", " กินข้าวยัง? "}}, "voice_say_gin_khao"},
      {{{"th", "ไม่มีในแคตตาล็อก"}, {"id", "wanty_3"}}, "voice_say_wanty_3"},
      {{{"th", "ไม่มีในแคตตาล็อก"}, {"id", "nag_food"}, {"kind", "food"}}, "voice_eat_yet"},
      {{{"th", "ไม่มีในแคตตาล็อก"}, {"kind", "gold"}}, "voice_money"},
      {{{"th", "ไม่มีในแคตตาล็อก"}, {"kind", "sponsor"}}, "voice_sponsor"},
      {{{"th", "ไม่มีในแคตตาล็อก"}}, "voice_please"},
  };
  // The case is taken by value because ensure_voice writes the voice into the line it is given.
  for (Case c : cases) {
    WifeSayingsManager::ensure_voice(c.line);
    EXPECT_EQ(js::s(c.line, "voice"), c.voice) << c.line.dump();
  }
}

TEST(WifeSayings, TheNightsRepeatNag) {
  Talky t;
  // A draw of 0.0 would pass the nightly chance, so the empty answers here and in the ghost step
  // come from the missing want and the absent wife, not from bad luck.
  t.rng.script_floats({0.0});
  EXPECT_TRUE(t.s.tick_day().empty());  // no want
  t.get<WifeAbsenceManager>().wife_away = true;
  t.w.current_want = t.w.build_want("ghost");
  t.rng.script_floats({0.0});
  EXPECT_TRUE(t.s.tick_day().empty());
  t.get<WifeAbsenceManager>().wife_away = false;
  t.w.current_want = t.w.build_want("buffalo");
  // 0.15 misses and 0.14 hits, so the edge itself does not count as a hit.
  t.rng.script_floats({0.15});
  EXPECT_TRUE(t.s.tick_day().empty());
  t.rng.script_floats({0.14});
  const Json card = t.s.tick_day();
  ASSERT_FALSE(card.empty());
  EXPECT_EQ(js::s(card, "id"), "nag_buffalo");
  // The card's note differs from the one an ordinary nag has, yet the body still ends with the
  // ordinary note.
  EXPECT_EQ(js::s(card, "note"), "She is still on today’s demand.");
  // The title is Thai in both languages; only the body switches to English.
  EXPECT_EQ(js::s(card, "title"), js::s(card, "th"));
  EXPECT_EQ(js::s(card, "title_th"), js::s(card, "th"));
  EXPECT_EQ(js::s(card, "body"), js::s(card, "en") + "\n\nAbout today’s demand.");
  EXPECT_EQ(js::s(card, "body_th"), js::s(card, "th") + "\n\nAbout today’s demand.");
  EXPECT_FALSE(card.contains("voice"));
  // The log keeps its newest entry at index 0.
  EXPECT_EQ(t.gs.log_entries[0].kind, "saying");
  EXPECT_EQ(t.gs.log_entries[0].body, js::s(card, "body"));
}

}  // namespace
}  // namespace zt
