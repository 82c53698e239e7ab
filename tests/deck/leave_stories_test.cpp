// The staged break-up stories: beats per reason, the buffalo coda by myth,
// the titles and the aftermath line.
#include <gtest/gtest.h>

#include "data/LeaveStories.hpp"
#include "data/PhraseVoices.hpp"

using namespace zt;

namespace {

// Tells whether a caption announces a newcomer. The search is a case-sensitive substring match, so
// "MYTH: SOLID" gives false, while a cue word inside a longer word counts.
bool has_cue(const std::string& caption) {
  for (const char* w : {"NEW", "ARRIVALS", "REPLACEMENT", "SAVE", "CAST"})
    if (caption.find(w) != std::string::npos) return true;
  return false;
}

// Fills in just the two names, leaving reason, title and beats for stamp() to set.
LeaveRecord record(std::string old_name, std::string new_name) {
  LeaveRecord r;
  r.old_name = std::move(old_name);
  r.new_name = std::move(new_name);
  return r;
}

}  // namespace

TEST(LeaveStories, EveryReasonTellsItsStory) {
  struct Case {
    std::string reason, title, long_title;
    // Includes the closing buffalo beat, so "vanished" is one beat of story plus the coda.
    std::size_t beats;
    int cue_beat;  // 1-based; 0 when nobody arrives
  };
  const std::vector<Case> cases = {
      {"dump", "DUMPED", "DUMPED — BAGS EDITION", 5, 0},
      {"bar_upgrade", "BAR NIGHT", "BAR UPGRADE — STAIRCASE DLC", 5, 4},
      {"switch", "CHOOSE ONE", "SWITCHED — NEW SAVE FILE", 5, 4},
      {"broke", "BROKE", "BROKE — SADDEST STAIRCASE", 5, 0},
      {"kerb", "KERB", "KERB SERVICE — SPONSORS EVICTED", 5, 4},
      {"love", "LOVE EMPTY", "LOVE = 0 — AUNTIE’S HOUSE", 4, 0},
      {"ex_swap", "EX RETURNS", "EX RETURNS — HISTORY LOADED", 4, 3},
      {"vanished", "SHE LEFT", "SHE LEFT", 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    const LeaveRecord r = LeaveStories::stamp(record("Mint", "Joy"), c.reason, 80);
    EXPECT_EQ(r.reason, c.reason);
    EXPECT_EQ(r.story_title, c.title);
    EXPECT_EQ(LeaveStories::title_for(c.reason), c.long_title);
    ASSERT_TRUE(r.story_beats);
    const auto& beats = *r.story_beats;
    ASSERT_EQ(beats.size(), c.beats);
    EXPECT_EQ(beats.front().title, c.title);
    for (std::size_t i = 0; i < beats.size(); ++i) {
      const LeaveBeat& b = beats[i];
      SCOPED_TRACE(i);
      if (i > 0) EXPECT_TRUE(b.title.empty());
      EXPECT_TRUE(b.who == "wife" || b.who == "zovrek");
      EXPECT_FALSE(b.en.empty());
      EXPECT_FALSE(b.th.empty());
      EXPECT_FALSE(b.float_caption.empty());
      // Only the last beat, the coda, carries a buffalo value; in a story of five that is i = 4.
      EXPECT_EQ(b.buffalo.has_value(), i + 1 == beats.size());
      // i counts from 0 and cue_beat from 1, so beat 4 is i = 3. A cue_beat of 0 matches no index,
      // and then no caption may hold a cue word.
      EXPECT_EQ(has_cue(b.float_caption), static_cast<int>(i) + 1 == c.cue_beat) << b.float_caption;
    }
    // The newcomer is named where she arrives.
    if (c.cue_beat > 0 && c.reason != "ex_swap") {
      const LeaveBeat& arrival = beats[static_cast<std::size_t>(c.cue_beat - 1)];
      EXPECT_NE(arrival.en.find("Joy"), std::string::npos);
      EXPECT_NE(arrival.th.find("Joy"), std::string::npos);
    }
  }
}

TEST(LeaveStories, TheBuffaloCodaFollowsTheMyth) {
  struct Case {
    int myth;
    const char* caption;
    const char* who;
  };
  // The values sit on both sides of each limit: 70 and up is SOLID, 35 to 69 FUZZY, below 35
  // GHOST. The wife speaks only for SOLID.
  for (const Case c : {Case{100, "MYTH: SOLID", "wife"}, Case{70, "MYTH: SOLID", "wife"},
                       Case{69, "MYTH: FUZZY", "zovrek"}, Case{35, "MYTH: FUZZY", "zovrek"},
                       Case{34, "MYTH: GHOST", "zovrek"}, Case{0, "MYTH: GHOST", "zovrek"}}) {
    SCOPED_TRACE(c.myth);
    const LeaveBeat b = LeaveStories::_buffalo_coda(c.myth);
    EXPECT_EQ(b.float_caption, c.caption);
    EXPECT_EQ(b.who, c.who);
    // An empty optional differs from true, so the flag must be both present and set.
    EXPECT_EQ(b.buffalo, true);
    EXPECT_TRUE(b.title.empty());
  }
  // With no myth argument, stamp() has to land in the middle band, 35 to 69.
  EXPECT_EQ(LeaveStories::stamp({}, "dump").story_beats->back().float_caption, "MYTH: FUZZY");
}

TEST(LeaveStories, MissingNamesAndRestamps) {
  // "Her" for a missing partner, "Someone New" for a missing newcomer, and
  // "…" is a name.
  const auto broke = LeaveStories::stamp(record("", ""), "broke");
  // This caption puts the name in capitals, so the fallback "Her" shows as "HER".
  EXPECT_EQ(broke.story_beats->at(3).float_caption, "HER LEFT");
  const auto upgrade = LeaveStories::stamp(record("Mint", ""), "bar_upgrade");
  // Index 3 is the fourth beat, where the newcomer of "bar_upgrade" arrives.
  EXPECT_NE(upgrade.story_beats->at(3).en.find("Someone New"), std::string::npos);
  const auto swap = LeaveStories::stamp(record("…", "Fern"), "ex_swap");
  EXPECT_NE(swap.story_beats->at(0).en.find("…"), std::string::npos);
  EXPECT_EQ(swap.old_name, "…");

  LeaveRecord kept = record("Mint", "Joy");
  kept.roster = "Captain, Dr. Wit";
  kept.deal = "short";
  kept.solo = false;
  const LeaveRecord once = LeaveStories::stamp(kept, "switch");
  // Stamping again replaces reason, title and beats, and a myth of 10 gives the GHOST coda, while
  // roster, deal and solo pass through. stamp() returns a changed copy, so kept still has no
  // reason at the end.
  const LeaveRecord twice = LeaveStories::stamp(once, "kerb", 10);
  EXPECT_EQ(twice.reason, "kerb");
  EXPECT_EQ(twice.story_title, "KERB");
  EXPECT_EQ(twice.story_beats->back().float_caption, "MYTH: GHOST");
  EXPECT_EQ(twice.roster, kept.roster);
  EXPECT_EQ(twice.deal, kept.deal);
  EXPECT_EQ(twice.solo, kept.solo);
  EXPECT_FALSE(kept.reason);
}

TEST(LeaveStories, ThePlentyMoreLineIsVoicedByHerClip) {
  for (const char* reason : {"dump", "kerb", "love"}) {
    int voiced = 0;
    const LeaveRecord r = LeaveStories::stamp(record("Mint", "Joy"), reason);
    // The clip is looked up from each beat's Thai text. Exactly one beat may resolve to it, so a
    // repeated line fails just as a lost one does.
    for (const auto& b : *r.story_beats)
      voiced += PhraseVoices::resolve(b.th, "") == "voice_mai_pen_rai";
    EXPECT_EQ(voiced, 1) << reason;
  }
}

TEST(LeaveStories, AftermathLinesNameHerOnce) {
  auto count = [](const std::string& s, const std::string& what) {
    int n = 0;
    for (auto p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) ++n;
    return n;
  };
  // "love" shares its aftermath line with "vanished"; that shared line is the baseline the other
  // reasons must differ from.
  const LeaveLine other = LeaveStories::echo_setup("Mint", "vanished");
  EXPECT_EQ(LeaveStories::echo_setup("Mint", "love"), other);
  for (const char* reason : {"dump", "bar_upgrade", "broke", "vanished"}) {
    SCOPED_TRACE(reason);
    const LeaveLine l = LeaveStories::echo_setup("Mint", reason);
    EXPECT_EQ(count(l.en, "Mint"), 1);
    EXPECT_EQ(count(l.th, "Mint"), 1);
    if (std::string(reason) != "vanished") EXPECT_NE(l, other);
  }
  EXPECT_EQ(LeaveStories::echo_setup("Mint", "kerb"), LeaveStories::echo_setup("Mint", "switch"));
}
