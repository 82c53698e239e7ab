// What a picture of the comic stage cannot show: motions that must not pile
// up, a stage that takes everything it started with it, the spoken line on
// its way to the subtitle bar, and the mood's head emote and tokens.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>

#include "autoload/AudioBus.hpp"
#include "autoload/DeckCard.hpp"
#include "autoload/DemandDeck.hpp"
#include "autoload/DevMode.hpp"
#include "platform/Label.hpp"
#include "platform/Widgets.hpp"
#include "platform/task/Scheduler.hpp"
#include "stage/StageStand.hpp"
#include "support/ScreenHarness.hpp"
#include "ui/AudioSetup.hpp"
#include "ui/BackdropPlate.hpp"
#include "ui/SubtitleBar.hpp"

using namespace zt;
using namespace zt::platform;
using test::ScreenHarness;
using test::StageStand;

namespace {

// Opens StageStand in a ScreenHarness and hands back its ComicStage, or null when the scene does
// not open as that type. The tests drive that stage through its public calls, step the harness
// clock with frames or run, and then read the result from nodes, labels, the audio bus or the
// scheduler. Effects play out over stepped time, so a check made at once sees their start and one
// made after run sees where they settle. StageTest shares this setup; tests that need two stages,
// a service installed first or a fresh harness for each case build their own.
ui::ComicStage* open_stage(ScreenHarness& h) {
  auto* s = dynamic_cast<StageStand*>(h.open(test::kStageStand));
  return s ? s->stage : nullptr;
}

// Matches by prefix, so a name that goes on after it still counts. A child queued for deletion is
// still in the list, and counting it would report tokens that are already finished.
int count_named(const Node* layer, std::string_view prefix) {
  int n = 0;
  for (Node* c : layer->children())
    if (c->name().starts_with(prefix) && !c->is_queued_for_deletion()) ++n;
  return n;
}

// One stage on a wide window, opened fresh for each test.
class StageTest : public ::testing::Test {
protected:
  // A fatal failure here keeps the test body from running, so the bodies use st without checking
  // it again.
  void SetUp() override {
    ASSERT_TRUE(h.ok()) << h.error();
    st = open_stage(h);
    ASSERT_TRUE(st) << h.error();
  }
  // Owns the tree that st points into; gtest builds a new fixture for each test, so no motion or
  // mood carries over.
  ScreenHarness h{test::kWide};
  ui::ComicStage* st = nullptr;
};

// The parts of the cast that the motions move, turn or scale, copied by value so that two stages
// can be compared after both have run.
struct Snapshot {
  Rect2 man, wife, buffalo;
  Vec2 man_scale, wife_scale, buffalo_scale;
  float buffalo_turn;
};

Snapshot snap(const ui::ComicStage& st) {
  return {st.man()->rect(),  st.wife()->rect(),  st.buffalo()->rect(),   st.man()->scale(),
          st.wife()->scale(), st.buffalo()->scale(), st.buffalo()->rotation()};
}

TEST(ComicStage, AMotionStartedTwiceDoesNotStack) {
  struct Case {
    const char* name;
    std::function<void(ui::ComicStage&)> start;
  };
  // Each motion that must restart cleanly, with arguments that are the same on both starts.
  const Case cases[] = {
      {"hop", [](auto& s) { s.hop("zovrek", 30, 0.4); }},
      {"lean", [](auto& s) { s.lean("wife", -20, 0.2); }},
      {"jiggle", [](auto& s) { s.jiggle("wife"); }},
      {"stomp", [](auto& s) { s.stomp("zovrek"); }},
      {"bounce", [](auto& s) { s.cast_bounce(); }},
      {"zoom", [](auto& s) { s.buffalo_zoom(); }},
      {"spin", [](auto& s) { s.buffalo_spin(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same stepped time on two stages: one left alone, one that makes
    // the move twice, the second time half way through the first.
    ScreenHarness still(test::kWide), moved(test::kWide);
    ASSERT_TRUE(still.ok() && moved.ok());
    ui::ComicStage* a = open_stage(still);
    ui::ComicStage* b = open_stage(moved);
    ASSERT_TRUE(a && b);
    // Both stages get the same look, so her size and scale start equal and a later difference can
    // only come from the motion.
    b->apply_wife_look({"auntie", "", "", 45, 58});
    a->apply_wife_look({"auntie", "", "", 45, 58});
    Scheduler& sched = moved.svc().get<Scheduler>();
    c.start(*b);
    moved.frames(6);
    // Counts every tween in the scheduler, idle ones included, so the check below compares against
    // this number and not against zero.
    const std::size_t one = sched.tween_count();
    c.start(*b);
    moved.frames(1);
    // The second start has to replace the running tween. One that ran beside the old would push
    // the count above what a single start had.
    EXPECT_LE(sched.tween_count(), one);
    moved.frames(89);
    // 6 + 1 + 89 frames have passed on the moved stage, so the still one gets 96 too; otherwise
    // idle motion such as the sway would differ by itself.
    still.frames(96);
    Snapshot x = snap(*a), y = snap(*b);
    EXPECT_EQ(y.man.pos, x.man.pos);
    EXPECT_EQ(y.wife.pos, x.wife.pos);
    EXPECT_EQ(y.wife.size, x.wife.size);
    EXPECT_EQ(y.man_scale, x.man_scale);
    EXPECT_EQ(y.wife_scale, x.wife_scale);
    EXPECT_EQ(y.buffalo_scale, x.buffalo_scale);
    // A finished spin leaves the sway where a whole turn puts it.
    EXPECT_NEAR(std::remainder(y.buffalo_turn - x.buffalo_turn, 2 * std::numbers::pi), 0, 1e-3);
  }
}

TEST_F(StageTest, AHopWinsOverTheBobAndReturns) {
  const float before = st->man()->offset(Side::Top);
  st->hop("zovrek", 18, 0.28);
  // Just short of half of the 0.28 s the hop takes.
  h.run(0.13);  // near the top of the hop
  // Up is negative, so a hop of 18 has to lift the top edge by more than 12, further than the bob
  // alone is trusted to explain.
  EXPECT_LT(st->man()->offset(Side::Top), before - 12);
  // Both edges move together: the height stays 270 in the air, so the hop shifts him and does not
  // stretch him.
  EXPECT_FLOAT_EQ(st->man()->offset(Side::Bottom) - st->man()->offset(Side::Top), 270);
  h.run(0.5);
  // Rest is half of 270 above the anchor; the 2.5 leaves room for the bob, which has taken over
  // again.
  EXPECT_NEAR(st->man()->offset(Side::Top), -135, 2.5);
}

TEST_F(StageTest, AShakeStartedDuringAnotherEndsWhereTheFirstBegan) {
  Control* cast = st->cast_layer();
  st->shake(24);
  h.frames(3);
  EXPECT_TRUE(st->shaking());
  // The call asks for 24, yet the sideways offset may not pass 10 to either side.
  EXPECT_LE(std::abs(cast->offset(Side::Left)), 10);
  st->shake(8, 0.2);
  // Outlasts the 0.2 s of the second shake.
  h.run(0.3);
  EXPECT_FALSE(st->shaking());
  // Exactly zero: the second shake began while the layer was displaced, and had it taken that
  // offset as its rest, the cast would stay shifted.
  EXPECT_EQ(cast->offset(Side::Left), 0);
  EXPECT_EQ(cast->offset(Side::Top), 0);
}

TEST(ComicStage, AFreedStageLeavesNothingRunning) {
  ScreenHarness h(test::kWide);
  ASSERT_TRUE(h.ok());
  auto* stand = dynamic_cast<StageStand*>(h.open(test::kStageStand));
  ASSERT_TRUE(stand && stand->stage);
  Scheduler& sched = h.svc().get<Scheduler>();
  h.frames(2);
  stand->stage->free();
  // The stand still holds the pointer after the free, so it is cleared before another frame runs.
  stand->stage = nullptr;
  h.frames(1);
  // The baseline is taken with no stage in the tree, so whatever the harness itself runs is
  // already counted.
  const std::size_t tweens = sched.tween_count(), timers = sched.timer_count(), tasks = sched.task_count();

  auto* st = stand->add<ui::ComicStage>();
  st->set_anchors_preset(Preset::FullRect);
  h.frames(1);
  // Starts many effects at once, so that the free below happens with tweens and timers still under
  // way.
  st->pulse_emotion();
  st->money_rain(8);
  st->float_deltas({4, -3, 2, 1});
  st->flash({1, 1, 1, 0.7f});
  st->shake();
  st->show_fx("lightning");
  st->show_chance_card("bad");
  st->prop_drive_by();
  st->show_bar_prospect("may");
  st->play_leave_for_prospect("may");
  st->set_buffalo_boss_mode(true);
  st->buffalo_spin();
  st->hop("wife");
  st->lean("zovrek");
  h.frames(5);
  // Proves that the effects did start something; without this the equal counts after the free
  // would show nothing.
  EXPECT_GT(sched.tween_count(), tweens);
  EXPECT_GT(sched.timer_count(), timers);
  st->free();
  h.frames(1);
  // Back to the baseline exactly, idle motions included, since the first stage was gone when it
  // was taken.
  EXPECT_EQ(sched.tween_count(), tweens);
  EXPECT_EQ(sched.timer_count(), timers);
  EXPECT_EQ(sched.task_count(), tasks);
  h.run(2);  // nothing left over touches the freed stage
}

TEST(ComicStage, TheSpokenLineReachesTheSubtitleBarWithItsSpeaker) {
  struct Case {
    const char* name;
    bool english;
    const char* th;
    const char* en;
    const char* who;
    double hold;
    const char* tag;      // "" when nothing is shown
    const char* caption;
    double keep;
  };
  // Text is trimmed, and a line that is blank in the chosen language falls back to the other one.
  // The tag follows the caption setting, not the language the text ended up in. A hold of 1.6 is
  // kept for 3.2, while 3.6 and 4.0 pass unchanged.
  const Case cases[] = {
      {"wife", true, "เงินอยู่ไหน", "Where is the money?", "wife", 3.6, "SHE SAYS", "Where is the money?", 3.6},
      {"husband", true, "พรุ่งนี้นะ", "Tomorrow, okay?", "zovrek", 4.0, "HE SAYS", "Tomorrow, okay?", 4.0},
      {"thai only", true, "  กินข้าวยัง  ", "", "wife", 1.6, "SHE SAYS", "กินข้าวยัง", 3.2},
      {"thai captions", false, "กินข้าวยัง", "Eaten yet?", "wife", 3.6, "เธอพูด", "กินข้าวยัง", 3.6},
      {"thai, husband", false, "", "Phone on silent", "zovrek", 3.6, "เขาพูด", "Phone on silent", 3.6},
      {"empty", true, "  ", "", "wife", 3.6, "", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenHarness h(test::kWide);
    ASSERT_TRUE(h.ok());
    // Installed before the stage opens, so the stage and the bar both work with this language
    // setting.
    DevMode& dev = h.svc().install<DevMode, DevMode>(std::make_unique<DevMode>(h.svc(), true));
    dev.speech_en = c.english;
    ui::ComicStage* st = open_stage(h);
    ASSERT_TRUE(st);
    ui::SubtitleBar* bar = ui::ensure_subtitle_bar(h.svc(), h.tree());
    ASSERT_TRUE(bar);
    AudioBus& bus = h.svc().get<AudioBus>();
    st->speech_bubble(c.th, c.en, c.who, c.hold);
    h.frames(1);
    if (!*c.tag) {
      // A line of nothing but blanks must not bring up an empty bar.
      EXPECT_FALSE(bus.subtitles().visible());
      continue;
    }
    EXPECT_EQ(bus.subtitles().tag(), c.tag);
    EXPECT_EQ(bar->tag_label()->text(), c.tag);
    EXPECT_EQ(bar->caption_label()->text(), c.caption);
    // One frame of 1/60 s has already run off: a hold of 3.6 has about 3.583 left.
    EXPECT_NEAR(bus.subtitles().keep_left(), c.keep - 1.0 / 60, 1e-6);
  }
}

TEST(ComicStage, MoodsMapToTheirHeadEmoteAndTokens) {
  struct Case {
    int love, chaos;
    const char* head;
    int cash, hearts, anger;  // tokens a pulse bursts
  };
  // Head and tokens have separate limits: love 28 and 29 change the head from mad to cash, yet
  // both burst three anger tokens, and 70/59 wears the love head while sending anger and no
  // hearts. 150/-9 gives the same as 85/10, so values out of range do no harm.
  const Case cases[] = {
      {25, 30, "mad", 5, 0, 3},   {85, 10, "love", 5, 5, 0},  {50, 50, "cash", 5, 0, 0},
      {28, 10, "mad", 5, 0, 3},   {29, 10, "cash", 5, 0, 3},  {20, 10, "mad", 5, 0, 5},
      {60, 75, "mad", 5, 0, 5},   {70, 59, "love", 5, 0, 3},  {62, 54, "cash", 5, 3, 0},
      {150, -9, "love", 5, 5, 0},
  };
  ScreenHarness h(test::kWide);
  ASSERT_TRUE(h.ok());
  ui::ComicStage* st = open_stage(h);
  ASSERT_TRUE(st);
  st->set_wife_present(false);  // keeps the ticker's own tokens out of the count
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.love) + "/" + std::to_string(c.chaos));
    h.run(0.5);
    // Clears what the previous mood left, so that the counts below belong to this pulse alone.
    for (Node* n : st->float_layer()->children()) n->free();
    st->set_emotion(c.love, c.chaos);
    EXPECT_EQ(st->mood_head(), c.head);
    EXPECT_NE(st->head_emote()->texture_path().string().find(std::string("emotes/") + c.head + ".png"), std::string::npos);
    st->pulse_emotion();
    // The burst is flagged as soon as the pulse is called, with no frame in between, and the
    // tokens are there to count as well.
    EXPECT_TRUE(st->bursting());
    const Node* layer = st->float_layer();
    EXPECT_EQ(count_named(layer, "CashToken"), c.cash);
    EXPECT_EQ(count_named(layer, "HeartToken"), c.hearts);
    EXPECT_EQ(count_named(layer, "AngerToken"), c.anger);
    h.run(0.9);
    EXPECT_FALSE(st->bursting());
  }
}

TEST_F(StageTest, TheTickerWaitsWhileTheWifeIsAwayAndAfterAPulse) {
  auto tokens = [&] {
    return count_named(st->float_layer(), "CashToken") + count_named(st->float_layer(), "HeartToken") +
           count_named(st->float_layer(), "AngerToken");
  };
  h.run(1.2);
  EXPECT_GT(tokens(), 0);  // the default mood sends cash up unasked
  st->set_wife_present(false);
  // Long enough for the tokens in flight to end; any still here would have been sent while she was
  // away.
  h.run(2.5);
  EXPECT_EQ(tokens(), 0);
  st->set_wife_present(true);
  st->pulse_emotion();
  const int burst = tokens();
  h.run(0.8);
  // Tokens of the burst may already have gone, so fewer is fine; more would mean that the ticker
  // had not waited after the pulse.
  EXPECT_LE(tokens(), burst);
}

TEST_F(StageTest, HeadEmoteShowsOncePerMoodChange) {
  auto popped = [&] { return st->head_emote()->scale().x < 1.0f; };  // a pop starts at 0.7
  st->set_emotion(80, 10);
  EXPECT_TRUE(popped());
  // Lets the first pop finish, or the next check would still see its small scale.
  h.run(0.5);
  st->set_emotion(80, 10);
  // Setting the same mood again is no change, so nothing pops.
  EXPECT_FALSE(popped());
  st->pulse_emotion();
  // A pulse pops the emote even though the mood is the same.
  EXPECT_TRUE(popped());
  h.run(0.5);
  // Clearing forgets the mood shown, so the same numbers count as a change again.
  st->clear_emotion();
  st->set_emotion(80, 10);
  EXPECT_TRUE(popped());
}

TEST_F(StageTest, LooksAndTints) {
  struct Myth {
    int strength;
    Color tint;
  };
  // The tint runs linearly from strength 0 to 100: at 50 alpha is 0.12 + 0.88 / 2 = 0.56 and red
  // is 0.75 + 0.25 / 2 = 0.875. 150 and -20 land on the two ends.
  for (const Myth& m : {Myth{0, {0.75f, 0.85f, 1, 0.12f}}, Myth{50, {0.875f, 0.925f, 1, 0.56f}},
                        Myth{150, {1, 1, 1, 1}}, Myth{-20, {0.75f, 0.85f, 1, 0.12f}}}) {
    st->set_buffalo_myth(m.strength);
    Color c = st->buffalo()->modulate();
    EXPECT_NEAR(c.r, m.tint.r, 1e-4) << m.strength;
    EXPECT_NEAR(c.g, m.tint.g, 1e-4) << m.strength;
    EXPECT_NEAR(c.b, m.tint.b, 1e-4) << m.strength;
    EXPECT_NEAR(c.a, m.tint.a, 1e-4) << m.strength;
  }
  struct Look {
    WifeLook look;
    Color tint;
    Vec2 scale;
  };
  // An empty look gives the plain figure, the same as bloom at 100 and 0. The elder look comes
  // last because the pop below starts from its scale.
  for (const Look& l : {Look{{"bloom", "", "", 100, 0}, {1, 1, 1, 1}, {1, 1}}, Look{{}, {1, 1, 1, 1}, {1, 1}},
                        Look{{"elder", "", "", 12, 88}, {0.833f, 0.728f, 0.650f, 1}, {1.510f, 0.947f}}}) {
    st->set_wife_present(true);
    st->apply_wife_look(l.look);
    Color c = st->wife()->modulate();
    EXPECT_NEAR(c.r, l.tint.r, 1e-3) << l.look.id;
    EXPECT_NEAR(c.g, l.tint.g, 1e-3) << l.look.id;
    EXPECT_NEAR(c.b, l.tint.b, 1e-3) << l.look.id;
    EXPECT_NEAR(st->wife()->scale().x, l.scale.x, 1e-3) << l.look.id;
    EXPECT_NEAR(st->wife()->scale().y, l.scale.y, 1e-3) << l.look.id;
  }
  // Her figure stays through a pop: it scales from her body, not from 1.
  st->set_pose("wife", "cheer");
  h.run(0.5);
  EXPECT_NEAR(st->wife()->scale().x, 1.510f, 1e-3);
}

TEST_F(StageTest, TheWifesCastAndPoseWhileSheIsAway) {
  st->set_pose("wife", "think");
  const std::string thinking = st->wife()->texture_path().string();
  st->set_wife_present(false);
  st->set_pose("wife", "cheer");
  // A pose set while she is away is dropped, not saved for her return.
  EXPECT_EQ(st->wife_pose(), "think");
  st->set_wife_cast("  MINT ");
  // The name is trimmed and put in lower case before it is stored.
  EXPECT_EQ(st->wife_cast(), "mint");
  st->set_wife_present(true);
  // The new cast is on record, but she comes back in the picture she left with; the next pose
  // change is what loads the mint one.
  EXPECT_EQ(st->wife()->texture_path().string(), thinking);
  st->set_wife_cast("mint");  // already recorded, and she has a picture
  EXPECT_EQ(st->wife()->texture_path().string(), thinking);
  st->set_pose("wife", "cheer");
  EXPECT_NE(st->wife()->texture_path().string().find("women/mint/wife_cheer"), std::string::npos);
  st->set_wife_cast("   ");
  // A blank name falls back to ploy. She is on stage this time, so the picture changes at once and
  // keeps the cheer pose.
  EXPECT_EQ(st->wife_cast(), "ploy");
  EXPECT_NE(st->wife()->texture_path().string().find("women/ploy/wife_cheer"), std::string::npos);
}

TEST_F(StageTest, ThePartnerSwapBringsTheNewWomanIn) {
  st->set_wife_cast("fa");
  st->show_bar_prospect("");
  // An empty name brings nobody in.
  EXPECT_FALSE(st->second_woman()->is_visible());
  st->show_bar_prospect("namwan");
  h.frames(2);
  st->play_leave_for_prospect("");
  h.run(0.2);
  // Part way through the swap the old wife is fading and has slid more than 30 to the left of her
  // rest offset of -115.
  EXPECT_LT(st->wife()->modulate().a, 0.5f);
  EXPECT_LT(st->wife()->offset(Side::Left), -115 - 30);
  h.run(0.6);
  // The empty name given to the leave call resolves to ploy, not to namwan, who was standing
  // beside her.
  EXPECT_EQ(st->wife_cast(), "ploy");
  EXPECT_EQ(st->wife_pose(), "cheer");
  EXPECT_FLOAT_EQ(st->wife()->modulate().a, 1);
  EXPECT_NE(st->wife()->texture_path().string().find("women/ploy/wife_cheer"), std::string::npos);
  // The slide must be undone in full: she ends in the same 230 wide slot, from -115 to 115, at
  // full alpha.
  EXPECT_FLOAT_EQ(st->wife()->offset(Side::Left), -115);
  EXPECT_FLOAT_EQ(st->wife()->offset(Side::Right), 115);
  EXPECT_FALSE(st->second_woman()->is_visible());
}

TEST_F(StageTest, BossModeOffLeavesTheWifeAsSheWas) {
  // Gives the buffalo a tint of its own to return to when boss mode ends.
  h.svc().get<DemandDeck>().buffalo = 50;
  st->set_wife_present(false);
  st->set_buffalo_boss_mode(true);
  // The rank goes up at once, while tint and size are checked after 0.6 s.
  EXPECT_EQ(st->buffalo()->rank(), 20);
  h.run(0.6);
  EXPECT_EQ(st->buffalo()->modulate(), (Color{1.0f, 0.95f, 0.55f, 1}));
  EXPECT_FLOAT_EQ(st->buffalo()->rect().size.x, 260);
  st->set_buffalo_boss_mode(false);
  h.frames(1);
  // Ending boss mode must not bring back a wife who was already away when it began.
  EXPECT_FALSE(st->wife()->is_visible());
  EXPECT_EQ(st->buffalo()->rank(), 0);
  EXPECT_FLOAT_EQ(st->buffalo()->rect().size.x, 170);
  // The alpha for strength 50, so the tint follows the deck again and is not simply reset to
  // white.
  EXPECT_NEAR(st->buffalo()->modulate().a, 0.56f, 1e-4);
  EXPECT_FLOAT_EQ(st->man()->modulate().a, 1);
}

TEST_F(StageTest, BackdropFallsBackAndTheBeachStays) {
  EXPECT_TRUE(st->layered_backdrop_shown());
  EXPECT_FALSE(st->scene_shown());
  st->set_scene("moon");
  // A name without a scene leaves the layered backdrop up, and so does one that reaches into
  // another folder.
  EXPECT_TRUE(st->layered_backdrop_shown());
  st->set_scene("../bg/sky");
  EXPECT_TRUE(st->layered_backdrop_shown());
  st->set_beach_mode(true);
  EXPECT_TRUE(st->scene_shown());
  EXPECT_FALSE(st->layered_backdrop_shown());
  EXPECT_NEAR(st->shade()->color().a, 0.28f, 1e-6);
  st->set_beach_mode(false);
  // Leaving beach mode takes away only the shade; the beach picture stays until clear_scene.
  EXPECT_EQ(st->shade()->color().a, 0);
  EXPECT_TRUE(st->scene_shown());
  st->clear_scene();
  EXPECT_TRUE(st->layered_backdrop_shown());
}

TEST_F(StageTest, CaptionsFloatFromTheirSlots) {
  // With her away the ticker sends no tokens, so the child indexes and counts below see captions
  // only.
  st->set_wife_present(false);
  for (Node* n : st->float_layer()->children()) n->free();
  st->float_text("GOLD?", {1, 1, 1, 1}, 5);
  auto* cap = dynamic_cast<Label*>(st->float_layer()->child(0));
  ASSERT_TRUE(cap);
  // Slots are fractions of the stage: 0.34 of 1280 is 435.2 and 0.11 of 720 is 79.2.
  EXPECT_FLOAT_EQ(cap->offset(Side::Left), 0.34f * 1280);
  EXPECT_FLOAT_EQ(cap->offset(Side::Top), 0.11f * 720);
  st->float_deltas({5, 0, -3, 0});
  // The caption from before plus two new ones: a change of zero gets no caption.
  ASSERT_EQ(st->float_layer()->child_count(), 3u);
  auto* love = static_cast<Label*>(st->float_layer()->child(1));
  auto* chaos = static_cast<Label*>(st->float_layer()->child(2));
  EXPECT_EQ(love->text(), "LOVE +5");
  EXPECT_EQ(chaos->text(), "CHAOS -3");
  EXPECT_FLOAT_EQ(chaos->offset(Side::Left), 0.34f * 1280);
  h.run(1.3);
  // Captions remove themselves once they have floated off.
  EXPECT_EQ(st->float_layer()->child_count(), 0u);
  st->float_deltas({});
  EXPECT_EQ(st->float_layer()->child_count(), 0u);
}

TEST_F(StageTest, ThePointerPassesThrough) {
  st->show_bar_prospect("mint");
  st->set_buffalo_boss_mode(true);
  st->money_rain();
  st->float_text("HEY");
  h.run(0.3);
  for (float x : {100.f, 300.f, 590.f, 640.f, 900.f, 1130.f})
    for (float y : {50.f, 200.f, 300.f, 400.f, 600.f}) {
      // A hit on nothing, or on a control that is not below the stage, is fine. The message may
      // read the name of hit because it is built only when the check fails, and then hit is not
      // null.
      Control* hit = h.tree().hit_test({x, y});
      EXPECT_TRUE(!hit || !st->is_ancestor_of(hit)) << x << "," << y << " " << hit->name();
    }
}

}  // namespace

namespace {

TEST_F(StageTest, TheBackdropIsComposedOnlyWhenItChanges) {
  ui::BackdropPlate* plate = st->backdrop();
  ASSERT_TRUE(plate);
  h.run(1);
  // A second of idle motion must not compose the backdrop again.
  EXPECT_EQ(plate->compositions(), 1);
  st->set_scene("condo");
  h.run(0.1);  // fading in: drawn as it is
  EXPECT_EQ(plate->compositions(), 1);
  h.run(0.5);
  // The new scene is composed once, after its fade has ended, and not on each frame of the fade.
  EXPECT_EQ(plate->compositions(), 2);
  h.resize(test::kPhone);
  h.run(0.5);
  // A new window size makes the old composition unusable, so one more is due.
  EXPECT_EQ(plate->compositions(), 3);
}

}  // namespace
