// The comedy line pools: the themes of each speaker, the clip behind every
// line, the picks and their fallbacks, and the theme of each card.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/Rng.hpp"
#include "data/ComedyBeats.hpp"
#include "data/PhraseVoices.hpp"
#include "data/VoiceLines.hpp"

using namespace zt;

namespace {

// Keeps the order of the pools, because the callers compare it with an ordered list.
std::vector<std::string> themes(const ComedyBeats::Pools& pools) {
  std::vector<std::string> out;
  for (const auto& p : pools) out.push_back(p.theme);
  return out;
}

}  // namespace

TEST(ComedyBeats, PoolsHoldTheirThemesInOrderAndEveryLineIsItsClipsOwnWords) {
  EXPECT_EQ(themes(ComedyBeats::wife_pools()),
            (std::vector<std::string>{"rice", "salary", "fight", "ego", "money", "shrug", "football"}));
  EXPECT_EQ(themes(ComedyBeats::man_pools()),
            (std::vector<std::string>{"football", "bar", "fight", "soju", "broke", "love", "temple", "nap",
                                      "motorbike", "quiet", "massage", "wifi"}));
  std::set<std::string> voices;
  int wife = 0, man = 0;
  for (const auto* pools : {&ComedyBeats::wife_pools(), &ComedyBeats::man_pools()}) {
    // The speaker is told by the address of the pool list, which works as long as man_pools()
    // hands back the same object on each call.
    const bool husband = pools == &ComedyBeats::man_pools();
    for (const auto& p : *pools)
      for (const ComedyLine& l : p.lines) {
        SCOPED_TRACE(l.voice);
        (husband ? man : wife) += 1;
        EXPECT_TRUE(voices.insert(l.voice).second) << "voice used twice";
        // The clip exists in the voice catalogue, in the speaker's voice,
        // and speaks exactly the shown words.
        ASSERT_TRUE(VoiceLines::has(l.voice));
        EXPECT_EQ(l.voice.rfind("voice_man_", 0) == 0, husband);
        // Both texts are compared with the catalogue, so rewording a line in one place and not in
        // the other fails here.
        EXPECT_EQ(VoiceLines::get_line(l.voice), (VoiceLine{l.th, l.en}));
        EXPECT_FALSE(l.th.empty());
        EXPECT_FALSE(l.en.empty());
        // The line's own id is passed as the preferred one, which the husband's lines need because
        // their Thai has no row in the phrase table.
        EXPECT_EQ(PhraseVoices::resolve(l.th, l.voice), l.voice);
        // A wife's line said without its id still finds her clip.
        if (!husband) EXPECT_EQ(PhraseVoices::resolve(l.th), l.voice);
      }
  }
  EXPECT_EQ(wife, 34);
  // The catalogue also has 27 husband clips, and no voice may appear twice, so each of his clips
  // is behind exactly one line.
  EXPECT_EQ(man, 27);
  // This clip belongs to the placeholder checked next. Keeping it out of the pools lets a fallback
  // be told from a real pick.
  EXPECT_FALSE(voices.count("voice_uh_oh"));
  EXPECT_TRUE(VoiceLines::has(ComedyBeats::placeholder().voice));
}

TEST(ComedyBeats, PickFallsBackToTheWifeAndThenToThePlaceholder) {
  Rng r(7);
  const auto& rice = *ComedyBeats::lines("rice", "wife");
  for (int i = 0; i < 20; ++i) {
    // The husband has no rice pool: the wife's answers.
    const ComedyLine l = ComedyBeats::pick(r, "rice", "zovrek");
    EXPECT_NE(std::find(rice.begin(), rice.end(), l), rice.end());
    // Both speakers have a "fight" pool, so neither pick may fall back to the other's lines.
    EXPECT_EQ(ComedyBeats::pick(r, "fight", "man").voice.rfind("voice_man_", 0), 0u);
    EXPECT_EQ(ComedyBeats::pick(r, "fight", "wife").voice.rfind("voice_man_", 0), std::string::npos);
  }
  const ComedyLine none{"…", "…", "voice_uh_oh"};
  // The fallback runs one way: "nap" is a theme of the husband alone, and asking for it as the
  // wife gives the placeholder, not his line.
  EXPECT_EQ(ComedyBeats::pick(r, "nap", "wife"), none);
  EXPECT_EQ(ComedyBeats::pick(r, "", "wife"), none);
  EXPECT_EQ(ComedyBeats::pick(r, "", "zovrek"), none);
  // A changed pick leaves the pools as they were.
  ComedyLine l = ComedyBeats::pick(r, "shrug");
  // Copied before the next statement overwrites the picked line, so the id can still be looked up
  // at the end.
  const std::string voice = l.voice;
  l.th = l.en = l.voice = "changed";
  for (const auto& x : *ComedyBeats::lines("shrug")) EXPECT_NE(x.voice, "changed");
  EXPECT_TRUE(VoiceLines::has(voice));
}

TEST(ComedyBeats, EveryLineOfAThemeComesUpAsOftenAsTheOthers) {
  // The fixed seed makes the counts the same on each run.
  Rng r(99);
  for (const auto& [theme, speaker] : {std::pair{"ego", "wife"}, std::pair{"bar", "zovrek"}}) {
    std::map<std::string, int> seen;
    const int n = 12000;
    for (int i = 0; i < n; ++i) seen[ComedyBeats::pick(r, theme, speaker).voice] += 1;
    const auto& lines = *ComedyBeats::lines(theme, speaker);
    ASSERT_EQ(seen.size(), lines.size()) << theme;
    // The tolerance is a tenth of the even share. A pool of five lines would expect 12000 / 5 =
    // 2400 picks of each, give or take 240.
    const double expect = static_cast<double>(n) / static_cast<double>(lines.size());
    for (const auto& [voice, count] : seen) EXPECT_NEAR(count, expect, expect * 0.1) << voice;
  }
}

TEST(ComedyBeats, ThemeOfEachCard) {
  // The theme does not simply follow the id: "man_soju" maps to "money" although the husband has a
  // "soju" pool. An empty theme means that the card has none, and a pick with it gives the
  // placeholder.
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"food_ask", "rice"},        {"farm_feed_him", "rice"},    {"salary_day", "salary"},
      {"man_salary_farm", "salary"}, {"man_bar_fight", "fight"}, {"man_bar_night", "fight"},
      {"man_football", "football"}, {"man_soju", "money"},       {"gold_chain", "money"},
      {"farm_gold_trip", "money"}, {"nails_hair", "money"},      {"look_crisis", "ego"},
      {"attention", "ego"},        {"dump_her", "shrug"},        {"sponsor_leaves", "shrug"},
      {"man_want", "ego"},         {"man_phone", "ego"},         {"man_anything", "ego"},
      {"bar_night", ""},           {"family_visit", ""},         {"thread_business_shift", ""},
      {"party_boat", ""},          {"chance_good", ""},          {"pick_woman", ""},
      {"", ""},                    {"ma", ""},
  };
  for (const auto& [id, theme] : rows) EXPECT_EQ(ComedyBeats::theme_for_card(id), theme) << id;
}
