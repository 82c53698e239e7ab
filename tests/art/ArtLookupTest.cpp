// The art catalogue's lookups: every chain, alias and casing rule, misses
// that are never remembered, and ids that must never reach a path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "autoload/Art.hpp"
#include "support/TestServices.hpp"

namespace fs = std::filesystem;

namespace {

// Gives each test an empty picture folder inside its own TestServices directory and an Art pointed
// at it, so the real assets cannot answer for a picture that the test did not create.
class ArtLookup : public ::testing::Test {
protected:
  void SetUp() override {
    root_ = ts_.dir() / "art";
    fs::create_directories(root_);
    art_.set_root(root_);
  }
  // Creates missing folders on the way. The content is not a real image, which is enough because
  // these tests ask only for paths and never load a picture.
  void touch(const std::string& rel) {
    fs::create_directories((root_ / rel).parent_path());
    std::ofstream(root_ / rel) << "png";
  }
  // An empty name stays empty, so a table can write "" for "not found" and compare it with Art's
  // own empty answer. Joined to the root it would become the folder's path instead.
  std::string full(const std::string& rel) const { return rel.empty() ? "" : (root_ / rel).string(); }

  zt::test::TestServices ts_;
  fs::path root_;
  zt::Art art_;
};

// The question is stored as a function, so it can be put again to the same Art after each new
// file.
struct ChainCase {
  const char* name;
  std::function<std::string(zt::Art&)> ask;
  std::vector<std::string> chain;   // files tried, best first
  std::vector<std::string> decoys;  // present all along, never answered
};

// Walks each chain from its last file up: with only the tail present the
// tail answers; each file added above it answers from the next call on
// (so a miss was not remembered); with the whole chain gone, nothing.
TEST_F(ArtLookup, EveryFamilyWalksItsChainAndMissesAreNotRemembered) {
  // Decoys prove the rules that a chain alone cannot. For "wave", zovrek_wave.png lies there from
  // the start, yet the answer is idle while only idle exists and interact once that is added. The
  // same goes for a lower-case file name beside "fallDown" and for the folder of an unknown cast.
  const std::vector<ChainCase> cases = {
      {"man's pose, then idle", [](zt::Art& a) { return a.zovrek("cheer"); },
       {"cast/zovrek_cheer.png", "cast/zovrek_idle.png"}, {}},
      {"man defaults to idle", [](zt::Art& a) { return a.zovrek(); }, {"cast/zovrek_idle.png"}, {}},
      {"capitals stay in the name", [](zt::Art& a) { return a.zovrek("fallDown"); },
       {"cast/zovrek_fallDown.png", "cast/zovrek_idle.png"}, {"cast/zovrek_falldown.png"}},
      {"wave draws interact", [](zt::Art& a) { return a.zovrek("wave"); },
       {"cast/zovrek_interact.png", "cast/zovrek_idle.png"}, {"cast/zovrek_wave.png"}},
      {"secret draws think", [](zt::Art& a) { return a.zovrek("secret"); },
       {"cast/zovrek_think.png", "cast/zovrek_idle.png"}, {"cast/zovrek_secret.png"}},
      {"behindBack draws think", [](zt::Art& a) { return a.zovrek("behindBack"); },
       {"cast/zovrek_think.png", "cast/zovrek_idle.png"}, {}},
      {"shock draws hurt", [](zt::Art& a) { return a.zovrek("shock"); },
       {"cast/zovrek_hurt.png", "cast/zovrek_idle.png"}, {"cast/zovrek_shock.png"}},
      {"a cast id is trimmed and lower-cased; mad draws hurt",
       [](zt::Art& a) { return a.wife("mad", "  Mint "); },
       {"cast/women/mint/wife_hurt.png", "cast/women/mint/wife_idle.png", "cast/wife_hurt.png", "cast/wife_idle.png"},
       {"cast/women/mint/wife_mad.png", "cast/wife_mad.png"}},
      {"no cast: only the shared pictures", [](zt::Art& a) { return a.wife("cheer"); },
       {"cast/wife_cheer.png", "cast/wife_idle.png"}, {"cast/women/ploy/wife_cheer.png"}},
      {"wife defaults to idle", [](zt::Art& a) { return a.wife(); }, {"cast/wife_idle.png"}, {}},
      {"wave for a cast draws interact", [](zt::Art& a) { return a.wife("wave", "FA"); },
       {"cast/women/fa/wife_interact.png", "cast/women/fa/wife_idle.png", "cast/wife_interact.png",
        "cast/wife_idle.png"},
       {}},
      {"a cast outside the six is the shared wife", [](zt::Art& a) { return a.wife("cheer", "zed"); },
       {"cast/wife_cheer.png", "cast/wife_idle.png"}, {"cast/women/zed/wife_cheer.png"}},
      {"buffalo", [](zt::Art& a) { return a.buffalo(); }, {"cast/buffalo.png"}, {}},
      {"emote", [](zt::Art& a) { return a.emote("heart"); }, {"emotes/heart.png"}, {}},
      {"food", [](zt::Art& a) { return a.food("rice"); }, {"food/rice.png"}, {}},
      {"burst", [](zt::Art& a) { return a.fx("smoke"); }, {"fx/smoke.png"}, {}},
      {"backdrop", [](zt::Art& a) { return a.bg("scene_condo"); }, {"bg/scene_condo.png"}, {}},
      {"chance card", [](zt::Art& a) { return a.card("chance_good"); }, {"cards/chance_good.png"}, {}},
      {"any motorcycle falls back to the red one", [](zt::Art& a) { return a.prop("motorcycle_blue"); },
       {"props/motorcycle_blue.png", "props/motorcycle_red.png"}, {}},
      {"other props have no fallback", [](zt::Art& a) { return a.prop("bar_bottle"); }, {"props/bar_bottle.png"},
       {"props/motorcycle_red.png"}},
      {"gold falls back to the coin", [](zt::Art& a) { return a.gold("baht3"); },
       {"gold/baht3.png", "gold/coin.png"}, {}},
      {"the logo prefers its foreground", [](zt::Art& a) { return a.brand("logo"); },
       {"brand/logo_fg.png", "brand/logo.png"}, {}},
      {"the splash never takes the foreground logo", [](zt::Art& a) { return a.brand("splash_boot"); },
       {"brand/splash_boot.png"}, {"brand/logo_fg.png"}},
      {"a relative path", [](zt::Art& a) { return a.tex("gold/coin.png"); }, {"gold/coin.png"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, since many chains end in the same files: an idle picture left by the
    // case before would answer where nothing is expected.
    fs::remove_all(root_);
    fs::create_directories(root_);
    // A new Art for each case, not art_, so nothing remembered from an earlier case can answer.
    // Within a case it stays the same one, which is what shows that a miss was not kept.
    zt::Art art;
    art.set_root(root_);
    for (const auto& d : c.decoys) touch(d);
    EXPECT_EQ(art.tex("nothing/here.png"), "");
    EXPECT_EQ(c.ask(art), "") << "nothing of the chain exists yet";
    // Counts down without letting the unsigned index wrap: for a chain of two files, i is 1 and
    // then 0, so the fallback is added first and the best file last.
    for (std::size_t i = c.chain.size(); i-- > 0;) {
      touch(c.chain[i]);
      EXPECT_EQ(c.ask(art), full(c.chain[i])) << "after adding " << c.chain[i];
    }
  }
}

// Ids that could change what path is built never reach the disk: they are
// "not found" and take the family's fallback.
TEST_F(ArtLookup, IdsOutsideTheSafeFormAreMisses) {
  // The fallback pictures all exist, so a refused id shows up as its family's fallback and not as
  // an empty answer that could have other causes.
  touch("cast/zovrek_idle.png");
  touch("cast/wife_idle.png");
  touch("cast/women/ploy/wife_idle.png");
  touch("props/motorcycle_red.png");
  touch("gold/coin.png");
  // This file makes the backslash and non-ASCII cases meaningful: the first names it with the
  // wrong separator and the second only looks like "heart", and neither may find it.
  touch("emotes/heart.png");
  touch("secret.png");  // what "../secret" would reach from a family folder
  // Exists on purpose, so the empty answer for "a b" comes from the blank in the id and not from a
  // missing file.
  touch("emotes/a b.png");
  struct Case {
    const char* name;
    std::function<std::string(zt::Art&)> ask;
    std::string expected;
  };
  // A bad part is dropped on its own. A bad cast such as "ploy/" gives the shared wife, although
  // ploy's folder exists, while a bad pose with the good cast "ploy" still gives ploy's idle. The
  // bad motorcycle id keeps its prefix and so gets the red one. Emotes and plain paths have no
  // fallback and answer "".
  const std::vector<Case> cases = {
      {"pose climbing out", [](zt::Art& a) { return a.zovrek("../secret"); }, "cast/zovrek_idle.png"},
      {"empty pose", [](zt::Art& a) { return a.zovrek(""); }, "cast/zovrek_idle.png"},
      {"cast climbing out", [](zt::Art& a) { return a.wife("idle", "../women/ploy"); }, "cast/wife_idle.png"},
      {"cast with a slash", [](zt::Art& a) { return a.wife("idle", "ploy/"); }, "cast/wife_idle.png"},
      {"pose with a slash keeps the cast", [](zt::Art& a) { return a.wife("x/../idle", "ploy"); },
       "cast/women/ploy/wife_idle.png"},
      {"emote climbing out", [](zt::Art& a) { return a.emote("../secret"); }, ""},
      {"emote with a blank", [](zt::Art& a) { return a.emote("a b"); }, ""},
      {"non-ASCII emote", [](zt::Art& a) { return a.emote("hеart"); }, ""},
      {"empty emote", [](zt::Art& a) { return a.emote(""); }, ""},
      {"motorcycle climbing out", [](zt::Art& a) { return a.prop("motorcycle/../../secret"); },
       "props/motorcycle_red.png"},
      {"gold climbing out", [](zt::Art& a) { return a.gold("../secret"); }, "gold/coin.png"},
      {"relative path climbing out", [](zt::Art& a) { return a.tex("emotes/../secret.png"); }, ""},
      {"absolute path", [this](zt::Art& a) { return a.tex((root_ / "secret.png").string()); }, ""},
      {"backslash path", [](zt::Art& a) { return a.tex("emotes\\heart.png"); }, ""},
      {"empty path", [](zt::Art& a) { return a.tex(""); }, ""},
  };
  // The files do not change between these cases, so they can share the fixture's Art.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.ask(art_), full(c.expected));
  }
  // Also proves that the file is there and can be found, so the empty answers for the climbing and
  // absolute paths above were caused by their form.
  EXPECT_EQ(art_.tex("secret.png"), full("secret.png")) << "a plain relative path is fine";
}

TEST_F(ArtLookup, OneCacheEntryPerPathWhicheverGetterAsks) {
  touch("gold/coin.png");
  std::string by_gold = art_.gold("coin");
  EXPECT_EQ(by_gold, full("gold/coin.png"));
  EXPECT_EQ(art_.tex("gold/coin.png"), by_gold);
  // baht9 has no file of its own, so it falls back to the coin and must give the same path as
  // asking for the coin by name or by relative path.
  EXPECT_EQ(art_.gold("baht9"), by_gold);
}

// The game run from its own folder finds its pictures there; anywhere else
// (development builds, tests) they come from the source tree.
TEST_F(ArtLookup, PicturesNextToTheGameWinOverTheSourceTree) {
  // Checked before the working directory changes, while there is no game folder to prefer.
  EXPECT_EQ(zt::Art().root(), fs::path(ZT_SOURCE_DIR) / "assets" / "art");
  const fs::path game = ts_.dir() / "game";
  fs::create_directories(game / "assets" / "art" / "cast");
  std::ofstream(game / "assets" / "art" / "cast" / "zovrek_idle.png") << "png";
  const fs::path was = fs::current_path();
  // The working directory belongs to the whole process, so it is put back before the expectation
  // and the other tests do not run from this folder. The new Art is both created and asked while
  // the game folder is current.
  fs::current_path(game);
  zt::Art shipped;
  const std::string idle = shipped.zovrek();
  fs::current_path(was);
  EXPECT_EQ(fs::path(idle), game / "assets" / "art" / "cast" / "zovrek_idle.png");
}

TEST(ArtReactions, RowsForKindsAndTheDefault) {
  struct Case {
    const char* kind;
    zt::ReactionRow row;
  };
  // Shared by the three kinds that must give the very same row.
  const zt::ReactionRow bad{"hurt", "hold", "shock", "motorcycle_red", "", "fail", "voice_oh_no"};
  // The default row. "monsoon", the empty kind and "FART" must all get it, the last because kinds
  // match with their case: "fart" has a row of its own.
  const zt::ReactionRow none{"idle", "idle", "dots", "", "", "day", ""};
  const std::vector<Case> cases = {
      {"fart", {"duck", "hurt", "poop", "", "", "fart", "voice_fart_react"}},
      {"bad", bad},
      {"card_bad", bad},
      {"spending", bad},
      {"good", {"cheer", "show", "cash", "", "", "coins", "voice_money"}},
      {"butterfly", {"wide", "think", "question", "", "", "secret", "voice_secret"}},
      {"drink", {"talk", "think", "music", "", "beer", "ui_glass", "voice_uh_oh"}},
      {"work", {"think", "idle", "idea", "", "", "ui_pluck", ""}},
      {"bar_win", {"cheer", "cheer", "star", "bar_bottle", "", "cheer", "voice_yay"}},
      {"food_skip", {"hurt", "mad", "heartbreak", "", "broken", "fail", "voice_oh_no"}},
      {"staircase", {"hurt", "wave", "sad", "", "", "dramatic", "voice_uh_oh"}},
      {"divorce_threat", {"hurt", "mad", "heartbreak", "", "", "twist", "voice_twist"}},
      {"divorce_final", {"fall", "show", "heartbreak", "", "", "fail", "voice_oh_no"}},
      {"idle", none},
      {"monsoon", none},
      {"buffalo_boss", none},
      {"", none},
      {"FART", none},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // Compares whole rows, so a change to any single column of the table fails here under the name
    // of its kind.
    EXPECT_EQ(zt::Art::reaction_for(c.kind), c.row);
  }
  // Each call hands out its own copy.
  zt::ReactionRow mine = zt::Art::reaction_for("fart");
  mine.prop = "changed";
  EXPECT_EQ(zt::Art::reaction_for("fart").prop, "");
}

TEST(ArtReactions, PosesAskedForByTheTableAreDrawnThroughTheAliases) {
  // Joins the two tables: a pose in a reaction row may be an alias, so it is resolved before it is
  // compared. The staircase row, for example, has "wave" for the wife, which is drawn as
  // "interact".
  EXPECT_EQ(zt::Art::pose_alias(zt::Art::reaction_for("temple").wife), "hurt");
  for (const char* kind : {"punish_kerb", "airport", "staircase"})
    EXPECT_EQ(zt::Art::pose_alias(zt::Art::reaction_for(kind).wife), "interact") << kind;
  // A pose without an alias comes back unchanged.
  EXPECT_EQ(zt::Art::pose_alias("cheer"), "cheer");
  // Poses keep their case, unlike cast ids, which are trimmed and lower-cased before the lookup.
  EXPECT_EQ(zt::Art::pose_alias("Mad"), "Mad") << "aliases match exactly";
}

}  // namespace
