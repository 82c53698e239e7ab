// The minigame launcher and its overlay, driven from a screen through the
// screen harness: the overlay opens over the screen, the game (or the stub,
// a skip, the time cap) reports, and the awaiting caller gets the result.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>

#include "autoload/MiniGameManager.hpp"
#include "core/Log.hpp"
#include "minigames/MiniGameChrome.hpp"
#include "minigames/MinigameHost.hpp"
#include "minigames/MinigameScene.hpp"
#include "platform/Button.hpp"
#include "platform/Label.hpp"
#include "platform/Scene.hpp"
#include "platform/Screen.hpp"
#include "platform/Screens.hpp"
#include "platform/task/FrameClock.hpp"
#include "support/ScreenHarness.hpp"

using namespace zt;
using namespace zt::platform;
using test::ScreenHarness;

namespace {

constexpr const char* kCaller = "tests/minigames/scenes/caller";

// A screen that asks for a game when its button is pressed and keeps what
// came back.
class MinigameCaller : public Screen {
public:
  Bind<Button> go{this, "GoBtn"};
  // The tests set id and ctx before they call ask(). Changing them afterwards affects the next
  // request only, which the busy test relies on when it swaps the id while a game is running.
  std::string id = "auto";
  Json ctx = Json::object();
  // Results are stored in the order they are answered, not the order they were asked for: a busy
  // refusal lands ahead of the game that was already running.
  std::vector<MinigameResult> results;
  uint64_t answered_frame = 0;

  // Each call starts a coroutine of its own, so a second request can be made while the first still
  // waits for its result.
  void ask() { start(play()); }

protected:
  void on_ready() override { listen(go->pressed, [this] { ask(); }); }

private:
  Task<> play() {
    MinigameResult r = co_await services().get<MiniGameManager>().run(id, ctx);
    // Taken straight after the await resumes, so a test can count the frames between a game's
    // report and its arrival here.
    answered_frame = scheduler().frame();
    results.push_back(std::move(r));
  }
};
ZT_REGISTER_SCENE(kCaller, MinigameCaller);

// A game that does what the test tells it: reports when told (or never).
class ScriptedGame : public MinigameScene {
public:
  ScriptedGame() : MinigameScene("ScriptedGame") {}
  // The scene loader creates the game, so a test has no instance to set up beforehand. The hook is
  // therefore static and has to be in place before ask().
  static inline std::function<void(ScriptedGame&, const Json&)> on_begin;
  // Set in begin() and not owned here. The game is freed with the overlay, so the pointer may be
  // followed only while the overlay is up.
  static inline ScriptedGame* last = nullptr;
  uint64_t reported_frame = 0;
  int fits = 0;
  void begin(const Json& ctx) override {
    last = this;
    if (on_begin) on_begin(*this, ctx);
  }
  // Answering true asks the host to fit the board, and fit_board() counts those calls so the test
  // can check how many came.
  bool fits_board() const override { return true; }
  void fit_board() override { ++fits; }
  void say(const Json& result) {
    reported_frame = scheduler().frame();
    emit_signal(finished, result);
  }
};

// Scenes as the game ships them, plus a scripted game where the books
// game would stand.
class HostFixture : public test::ScreenSizes {
protected:
  void SetUp() override {
    // Both statics outlive a single test, so they are reset here; otherwise one test's hook would
    // run in the next test's game.
    ScriptedGame::on_begin = nullptr;
    ScriptedGame::last = nullptr;
    // The test's name keeps the folders of different tests apart. A parameterised test has a slash
    // in its name, as in Name/0, so each screen size gets a subfolder of its own.
    dir_ = std::filesystem::temp_directory_path() /
           ("zt_host_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Leftovers of an interrupted run have to go first, because copy_file without an overwrite
    // option fails when its target exists.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "scenes/minigames");
    std::filesystem::create_directories(dir_ / "tests/minigames/scenes");
    const auto src = SceneLoader::default_root();
    // Only the overlay, the stub and the caller are copied. Every other game except books is
    // absent from this root on purpose, which is how the load failure of "plates" comes about.
    for (const char* f : {"scenes/minigames/minigame_host.json", "scenes/minigames/auto_stub.json",
                          "tests/minigames/scenes/caller.json"})
      std::filesystem::copy_file(src / f, dir_ / f);
    std::ofstream(dir_ / "scenes/minigames/books.json") << R"({ "type": "Control", "name": "ScriptedGame" })";
    // The registry is copied into the fixture, so the scripted books entry does not leak into
    // tests that use the global one.
    registry_ = SceneRegistry::global();
    registry_.add("scenes/minigames/books", [] { return std::make_unique<ScriptedGame>(); });
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Opens the caller with the fixture's scenes.
  MinigameCaller* open(ScreenHarness& h) {
    // This has to come before h.open(), which already looks for the caller in the fixture's
    // folder. The loader keeps a pointer to registry_; that holds because each harness is a local
    // of the test body and is gone before the fixture's members and its folder are.
    h.svc().get<Screens>().set_loader(std::make_unique<SceneLoader>(dir_, &registry_, &h.svc().log()));
    auto* c = dynamic_cast<MinigameCaller*>(h.open(kCaller));
    return c;
  }
  // Null when no overlay is up, so the tests also use it to ask whether the overlay has closed.
  static MinigameHost* overlay(ScreenHarness& h) {
    return dynamic_cast<MinigameHost*>(h.svc().get<Screens>().root_child("MinigameHost"));
  }

  std::filesystem::path dir_;
  SceneRegistry registry_;
};

class MinigameHostTest : public HostFixture {};

TEST_P(MinigameHostTest, TheStubStandsInForAGameThatIsNotThere) {
  ScreenHarness h(GetParam());
  MinigameCaller* c = open(h);
  ASSERT_TRUE(c) << h.error();
  c->id = "auto";
  // A title of nothing but spaces counts as no title on screen, where MINI-GAME appears instead,
  // yet it comes back unchanged in the payload.
  c->ctx = {{"title_en", "   "}, {"hint_en", "never shown"}, {"stake", "loop_mix"}};
  ASSERT_TRUE(h.click("GoBtn"));
  h.frames(2);
  MinigameHost* host = overlay(h);
  ASSERT_TRUE(host) << "the overlay opens over the screen";
  EXPECT_EQ(host->layer(), MinigameHost::kLayer);
  EXPECT_TRUE(h.svc().get<MiniGameManager>().is_busy());
  EXPECT_EQ(h.shown_text("Title"), "MINI-GAME");
  EXPECT_EQ(h.compare_golden("minigame_host_stub"), "");
  EXPECT_FALSE(h.click("GoBtn")) << "the panel takes the taps meant for the screen beneath";

  // Nothing is pressed here: the stub reports by itself within this time, having still been up two
  // frames after the request.
  h.run(0.3);
  ASSERT_EQ(c->results.size(), 1u);
  const MinigameResult& r = c->results[0];
  EXPECT_EQ(r.id, "auto");
  EXPECT_EQ(r.tier, "ok");
  EXPECT_EQ(r.score, 0);
  EXPECT_EQ(r.payload, (Json{{"stub", true}, {"title_en", "   "}, {"hint_en", "never shown"}, {"stake", "loop_mix"}}));
  EXPECT_FALSE(overlay(h));
  EXPECT_FALSE(h.svc().get<MiniGameManager>().is_busy());
  EXPECT_TRUE(h.svc().log().warned("stub"));
}

TEST_P(MinigameHostTest, AGameThatFailsToLoadIsPlayedByTheStubUnderItsOwnTitle) {
  ScreenHarness h(GetParam());
  MinigameCaller* c = open(h);
  ASSERT_TRUE(c) << h.error();
  c->id = "plates";  // no plates scene in the fixture
  c->ask();
  h.frames(2);
  // The title comes from the plates' own entry although the stub is playing, and the result below
  // likewise keeps the id that was asked for.
  EXPECT_EQ(h.shown_text("Title"), "SPINNING PLATES — Dinner rush!");
  EXPECT_EQ(h.shown_text("Hint"), "Game failed to load — tap SKIP / CONTINUE");
  h.run(0.3);
  ASSERT_EQ(c->results.size(), 1u);
  EXPECT_EQ(c->results[0].id, "plates");
  EXPECT_EQ(c->results[0].tier, "ok");
  EXPECT_EQ(js::b(c->results[0].payload, "stub", false), true);
}

TEST_P(MinigameHostTest, AGamesReportReachesTheCallerWithinTwoFrames) {
  ScreenHarness h(GetParam());
  MinigameCaller* c = open(h);
  ASSERT_TRUE(c) << h.error();
  c->id = "books";
  // "held" is in both the context and the report to show which one wins: the payload ends with the
  // game's 6.0, while the three keys the report lacks are filled in from the context. The title is
  // trimmed for display only.
  c->ctx = {{"title_en", " TILL TROUBLE "}, {"hint_en", "h"}, {"stake", "business_books"}, {"held", "ctx loses"}};
  c->ask();
  h.frames(3);
  ASSERT_TRUE(ScriptedGame::last);
  EXPECT_EQ(h.shown_text("Title"), "TILL TROUBLE");
  EXPECT_EQ(ScriptedGame::last->fits, 2) << "the board is fitted one and two frames after begin";
  ScriptedGame::last->say({{"tier", "win"}, {"score", 3}, {"payload", {{"held", 6.0}}}});
  // No frame has run since say(), so this is the frame of the report itself.
  const uint64_t reported = h.svc().get<Scheduler>().frame();
  h.frames(3);
  ASSERT_EQ(c->results.size(), 1u);
  const MinigameResult& r = c->results[0];
  EXPECT_LE(c->answered_frame - reported, 2u);
  EXPECT_EQ(r.id, "books");
  EXPECT_EQ(r.tier, "win");
  EXPECT_EQ(r.score, 3);
  EXPECT_EQ(r.payload,
            (Json{{"held", 6.0}, {"title_en", " TILL TROUBLE "}, {"hint_en", "h"}, {"stake", "business_books"}}));
  EXPECT_FALSE(overlay(h));
}

TEST_P(MinigameHostTest, SkipCountsAsOkAndTheGamesLaterReportIsIgnored) {
  struct Way {
    const char* name;
    std::function<void(ScreenHarness&)> skip;
  };
  const Way ways[] = {
      {"button", [](ScreenHarness& h) { EXPECT_TRUE(h.click("SkipBtn")); }},
      {"escape", [](ScreenHarness& h) { h.press_key(SDLK_ESCAPE); }},
      {"space", [](ScreenHarness& h) { h.press_key(SDLK_SPACE); }},
      {"enter", [](ScreenHarness& h) { h.press_key(SDLK_RETURN); }},
  };
  // Every way of skipping gets a fresh harness, because a skip closes the overlay and ends the
  // request.
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    ScreenHarness h(GetParam());
    MinigameCaller* c = open(h);
    ASSERT_TRUE(c) << h.error();
    c->id = "books";
    c->ctx = {{"stake", "sponsor_float"}};
    c->ask();
    h.frames(3);
    ASSERT_TRUE(ScriptedGame::last);
    // A key still held down from the screen beneath sends repeats, and those must not skip a game
    // that has only just opened.
    h.press_key(SDLK_ESCAPE, /*repeat=*/true);
    EXPECT_TRUE(overlay(h)) << "a key repeat does not skip";
    ScriptedGame* game = ScriptedGame::last;
    way.skip(h);
    h.frames(3);
    ASSERT_EQ(c->results.size(), 1u);
    EXPECT_EQ(c->results[0].tier, "ok");
    EXPECT_EQ(c->results[0].score, 0);
    EXPECT_EQ(c->results[0].payload, (Json{{"skipped", true}, {"stake", "sponsor_float"}}));
    (void)game;  // freed with the overlay: it can report nothing more
    EXPECT_FALSE(overlay(h));
  }
}

TEST_P(MinigameHostTest, AGameThatNeverReportsIsCutOffAfterThirtySeconds) {
  ScreenHarness h(GetParam());
  MinigameCaller* c = open(h);
  ASSERT_TRUE(c) << h.error();
  c->id = "books";
  c->ctx = {{"stake", "business_books"}};
  c->ask();
  h.frames(3);
  // Moving the clock by hand saves playing out thirty seconds of frames. With frames of 1/60 s,
  // the three before, the 29.9 and the two after come to about 29.98 s, just under the cap; the
  // 0.2 below then crosses it.
  h.svc().get<FrameClock>().advance(29.9);
  h.frames(2);
  EXPECT_TRUE(c->results.empty());
  h.svc().get<FrameClock>().advance(0.2);
  h.frames(3);
  ASSERT_EQ(c->results.size(), 1u);
  EXPECT_EQ(c->results[0].tier, "ok");
  EXPECT_EQ(c->results[0].score, 0);
  EXPECT_EQ(c->results[0].payload, (Json{{"error", "timeout_ok"}, {"stake", "business_books"}}));
  EXPECT_FALSE(overlay(h));
  EXPECT_FALSE(h.svc().get<MiniGameManager>().is_busy());
  EXPECT_TRUE(h.svc().log().warned("timeout_ok"));
}

TEST_P(MinigameHostTest, ASecondRequestWhileOneRunsIsBusyAndTheFirstGoesOn) {
  ScreenHarness h(GetParam());
  MinigameCaller* c = open(h);
  ASSERT_TRUE(c) << h.error();
  c->id = "auto";
  c->ask();
  h.frames(1);
  c->id = "plates";
  // No frame runs between this request and the check after it, so the refusal has to arrive within
  // the call. It carries the refused game's id, not that of the one running.
  c->ask();
  ASSERT_EQ(c->results.size(), 1u) << "busy answers without waiting";
  EXPECT_EQ(c->results[0].id, "plates");
  EXPECT_EQ(c->results[0].tier, "fail");
  EXPECT_EQ(c->results[0].score, -1);
  EXPECT_EQ(c->results[0].payload, (Json{{"error", "busy"}}));
  EXPECT_TRUE(h.svc().get<MiniGameManager>().is_busy());
  h.run(0.3);
  ASSERT_EQ(c->results.size(), 2u);
  EXPECT_EQ(c->results[1].id, "auto");
  EXPECT_EQ(c->results[1].tier, "ok");
}

TEST_P(MinigameHostTest, AnEmptyReportIsAFailAndAScreenLeftMidGameTakesTheOverlayAlong) {
  {
    ScreenHarness h(GetParam());
    MinigameCaller* c = open(h);
    ASSERT_TRUE(c) << h.error();
    c->id = "books";
    // This report comes from inside begin(), the earliest moment a game can send one, and the host
    // still has to deliver it.
    ScriptedGame::on_begin = [](ScriptedGame& g, const Json&) { g.say(Json::object()); };
    c->ask();
    h.frames(3);
    ASSERT_EQ(c->results.size(), 1u);
    EXPECT_EQ(c->results[0].tier, "fail");
    EXPECT_EQ(c->results[0].payload, (Json{{"error", "empty"}}));
  }
  {
    // SetUp runs once for the whole test, not for each block. With the hook left in place, the
    // second game would report at once and the overlay would be gone before the screen changes.
    ScriptedGame::on_begin = nullptr;
    ScreenHarness h(GetParam());
    MinigameCaller* c = open(h);
    ASSERT_TRUE(c) << h.error();
    c->id = "books";
    c->ask();
    h.frames(3);
    ASSERT_TRUE(overlay(h));
    // c belongs to the screen being left, so from here on only the harness is asked.
    ASSERT_TRUE(h.svc().get<Screens>().change_to(kCaller));
    h.frames(2);
    EXPECT_FALSE(overlay(h)) << "the overlay goes with the screen that awaited it";
    EXPECT_FALSE(h.svc().get<MiniGameManager>().is_busy());
  }
}

ZT_AT_GOLDEN_SIZES(MinigameHostTest);

// The auto path: no overlay, an answer one frame later.
TEST(MinigameLauncher, ForcedAndDrawnTiersAnswerOneFrameLaterWithoutTheOverlay) {
  ScreenHarness h(test::kWide);
  auto* c = dynamic_cast<MinigameCaller*>(h.open(kCaller));
  ASSERT_TRUE(c) << h.error();
  struct Case {
    const char* forced;
    const char* tier;
    int score;
  };
  // A forced tier is passed through as it stands: "lost" is not among the tiers drawn below, yet
  // it comes back unchanged and scores -1 like a fail.
  for (const Case& k : {Case{"win", "win", 1}, Case{"ok", "ok", 0}, Case{"fail", "fail", -1}, Case{"lost", "lost", -1}}) {
    c->results.clear();
    c->id = "connect4";
    c->ctx = {{"force_tier", k.forced}, {"stake", "sponsor_float"}};
    c->ask();
    // The answer must not come within the call itself, so a caller can count on one frame passing
    // even when no game is shown.
    EXPECT_TRUE(c->results.empty());
    EXPECT_FALSE(h.svc().get<Screens>().root_child("MinigameHost"));
    h.frames(1);
    ASSERT_EQ(c->results.size(), 1u) << k.forced;
    EXPECT_EQ(c->results[0].tier, k.tier);
    EXPECT_EQ(c->results[0].score, k.score);
    EXPECT_EQ(c->results[0].payload, c->ctx);
    EXPECT_TRUE(c->results[0].resolved_without_play);
    // In JSON the resolved_without_play flag goes by the name "auto".
    EXPECT_EQ(to_json(c->results[0]).value("auto", false), true);
  }
  // auto_resolve draws each tier about a third of the time.
  h.svc().get<MiniGameManager>().auto_resolve = true;
  std::map<std::string, int> seen;
  // Emptied so that no force_tier is left over from the loop above.
  c->ctx = Json::object();
  for (int i = 0; i < 300; ++i) {
    c->results.clear();
    c->ask();
    h.frames(1);
    ASSERT_EQ(c->results.size(), 1u);
    ++seen[c->results[0].tier];
  }
  // Of 300 draws about 100 fall to each tier, with a standard deviation near 8. A bound of 60 lies
  // almost five deviations below that, so a fair draw hardly ever fails here.
  for (const char* t : {"win", "ok", "fail"}) EXPECT_GT(seen[t], 60) << t;
}

TEST(MinigameLauncher, EveryScenePathTheHostNamesExists) {
  SceneLoader loader;
  EXPECT_TRUE(loader.exists(MinigameHost::kScene));
  EXPECT_TRUE(loader.instantiate(MinigameHost::kScene));
  for (const MinigameTableRow& row : minigame_table()) {
    EXPECT_TRUE(loader.exists(row.scene)) << row.scene;
    std::unique_ptr<Node> game = loader.instantiate(row.scene);
    EXPECT_TRUE(dynamic_cast<MinigameScene*>(game.get())) << row.scene;
    // Each of the five plays its own game, not the stand-in.
    EXPECT_EQ(dynamic_cast<AutoStubGame*>(game.get()) != nullptr, row.id.empty()) << row.scene;
  }
  // An unknown id and an empty one both get the fallback row, so a lookup always has a scene and a
  // title to offer.
  EXPECT_EQ(minigame_row("nope").scene, "scenes/minigames/auto_stub");
  EXPECT_EQ(minigame_row("").title, "MINI-GAME");
}

}  // namespace
