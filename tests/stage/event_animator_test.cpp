// The event animator on a stage that writes down every operation a scene
// asks of it (and every sound in between): the order of a scene's steps,
// its length at the normal pace and under the speed power-up, the comedy
// exchange that stands in for an ask, every kind the deck reports having a
// scene, a scene that ends with its screen, every clip and sound the
// library names being in the sound set, and filmstrips of three scenes.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "audio/RecordingAudioBackend.hpp"
#include "autoload/AudioBus.hpp"
#include "autoload/ComfortBuffs.hpp"
#include "autoload/DeckCatalog.hpp"
#include "autoload/DemandDeck.hpp"
#include "autoload/FamilyHorror.hpp"
#include "autoload/GameState.hpp"
#include "core/Rng.hpp"
#include "data/LeaveStories.hpp"
#include "data/PhraseVoices.hpp"
#include "data/SceneScripts.hpp"
#include "data/VoiceLines.hpp"
#include "platform/Golden.hpp"
#include "platform/task/NodeTasks.hpp"
#include "platform/task/Scheduler.hpp"
#include "stage/StageStand.hpp"
#include "support/ScreenHarness.hpp"
#include "ui/ComicStage.hpp"
#include "ui/EventAnimator.hpp"

using namespace zt;
using namespace zt::platform;
using test::ScreenHarness;
using test::StageStand;

namespace {

using Ops = std::vector<std::string>;

// The generic scene's line is one of the wife's sayings.
const Ops kSaying = {"voice", "wife says *"};

std::string num(double v) {
  std::ostringstream o;
  o << v;
  return o.str();
}

std::string colour_word(const Color& c) {
  for (const char* w : {"green", "gold", "pale gold", "yellow", "red", "pink-red", "orange", "coral", "pink",
                        "pale blue", "lilac", "mint", "cream", "grey", "mauve", "magenta"}) {
    const SceneScripts::Tint t = SceneScripts::colour(w);
    if (std::fabs(t.r - c.r) < 1e-3 && std::fabs(t.g - c.g) < 1e-3 && std::fabs(t.b - c.b) < 1e-3) return w;
  }
  return "?";
}

// A comic stage that writes down each operation asked of it from outside
// (what the stage does inside one operation is not written again), and
// before it every sound played since the last one.
class RecordingStage : public ui::ComicStage {
public:
  std::vector<std::string> log;
  test::RecordingAudioBackend* audio = nullptr;
  std::size_t heard = 0;

  // Effects played since the last look; the voice clips come in through
  // the service's announcement, each after the effects before it.
  void flush() {
    if (audio)
      for (; heard < audio->plays.size(); ++heard)
        if (audio->plays[heard].what == "effect") log.push_back("sfx " + audio->plays[heard].id());
  }
  void voice(const std::string& id) {
    flush();
    log.push_back("voice " + id);
  }

#define ZT_REC(sig, text, call) \
  void sig override {           \
    rec(text, [&] { call; });   \
  }
  ZT_REC(set_scene(std::string_view id), "scene " + std::string(id), ComicStage::set_scene(id))
  ZT_REC(clear_scene(), "clear", ComicStage::clear_scene())
  ZT_REC(set_beach_mode(bool on), std::string("beach ") + (on ? "on" : "off"), ComicStage::set_beach_mode(on))
  ZT_REC(set_pose(std::string_view who, std::string_view pose), std::string(who) + " " + std::string(pose),
         ComicStage::set_pose(who, pose))
  ZT_REC(show_emote(std::string_view id), "emote " + std::string(id), ComicStage::show_emote(id))
  ZT_REC(show_prop(std::string_view id), "prop " + std::string(id), ComicStage::show_prop(id))
  ZT_REC(show_gold(std::string_view id), "gold " + std::string(id), ComicStage::show_gold(id))
  ZT_REC(show_food(std::string_view id), "food " + std::string(id), ComicStage::show_food(id))
  ZT_REC(set_wife_present(bool p), std::string("present ") + (p ? "yes" : "no"), ComicStage::set_wife_present(p))
  ZT_REC(set_wife_cast(std::string_view cast), "cast " + std::string(cast), ComicStage::set_wife_cast(cast))
  ZT_REC(show_bar_prospect(std::string_view cast, std::string_view pose),
         "second " + std::string(cast) + " " + std::string(pose), ComicStage::show_bar_prospect(cast, pose))
  ZT_REC(hide_bar_prospect(), "second off", ComicStage::hide_bar_prospect())
  ZT_REC(set_buffalo_myth(int m), "myth " + std::to_string(m), ComicStage::set_buffalo_myth(m))
  ZT_REC(play_reaction(std::string_view kind), "reaction " + std::string(kind), ComicStage::play_reaction(kind))
  ZT_REC(float_text(std::string_view text, Color c, int slot),
         "float " + std::string(text) + " (" + colour_word(c) + (slot ? ", slot " + std::to_string(slot) : "") + ")",
         ComicStage::float_text(text, c, slot))
  ZT_REC(speech_bubble(std::string_view th, std::string_view en, std::string_view who, double hold),
         std::string(who) + " says " + std::string(en) + " / " + std::string(th) + " (" + num(hold) + ")",
         ComicStage::speech_bubble(th, en, who, hold))
  ZT_REC(flash(Color c, double s), "flash " + colour_word(c) + " " + num(c.a) + " over " + num(s),
         ComicStage::flash(c, s))
  ZT_REC(shake(double m, double s), "shake " + num(m) + " for " + num(s), ComicStage::shake(m, s))
  ZT_REC(show_fx(std::string_view id, Vec2 at), "burst " + std::string(id) + " at " + num(at.x) + "," + num(at.y),
         ComicStage::show_fx(id, at))
  ZT_REC(show_chance_card(std::string_view kind), "card " + std::string(kind), ComicStage::show_chance_card(kind))
  ZT_REC(money_rain(int n), "cash rain " + std::to_string(n), ComicStage::money_rain(n))
  ZT_REC(buffalo_spin(), "buffalo spin", ComicStage::buffalo_spin())
  ZT_REC(buffalo_zoom(), "buffalo zoom", ComicStage::buffalo_zoom())
  ZT_REC(prop_drive_by(), "drive-by", ComicStage::prop_drive_by())
  ZT_REC(cast_bounce(), "bounce", ComicStage::cast_bounce())
  ZT_REC(jiggle(std::string_view who, double a), "jiggle " + std::string(who) + " " + num(a),
         ComicStage::jiggle(who, a))
  ZT_REC(stomp(std::string_view who), "stomp " + std::string(who), ComicStage::stomp(who))
  ZT_REC(lean(std::string_view who, double d, double s), "lean " + std::string(who) + " " + num(d) + " over " + num(s),
         ComicStage::lean(who, d, s))
  ZT_REC(hop(std::string_view who, double h, double s), "hop " + std::string(who) + " " + num(h) + " over " + num(s),
         ComicStage::hop(who, h, s))
  ZT_REC(set_buffalo_boss_mode(bool on), std::string("boss ") + (on ? "on" : "off"),
         ComicStage::set_buffalo_boss_mode(on))
  ZT_REC(play_leave_for_prospect(std::string_view cast), "swap to " + std::string(cast),
         ComicStage::play_leave_for_prospect(cast))
#undef ZT_REC

private:
  int depth_ = 0;
  void rec(const std::string& text, const std::function<void()>& call) {
    if (depth_ == 0) {
      flush();
      log.push_back(text);
    }
    ++depth_;
    call();
    --depth_;
  }
};

// A stage screen with a recording stage in place of its own, the sound
// service on a recording device, and an animator on them.
class AnimatorTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(h.ok()) << h.error();
    auto* stand = dynamic_cast<StageStand*>(h.open(test::kStageStand));
    ASSERT_TRUE(stand) << h.error();
    stand->stage->queue_free();
    st = stand->add<RecordingStage>();
    st->set_anchors_preset(Preset::FullRect);
    auto be = std::make_unique<test::RecordingAudioBackend>();
    test::add_every_asset(*be);
    st->audio = be.get();
    AudioBus& bus = h.svc().get<AudioBus>();
    bus.set_asset_root(test::RecordingAudioBackend::ROOT);
    bus.set_backend(std::move(be));
    bus.voice_played.connect(listening, [this](std::string id) { st->voice(id); });
    h.frames(2);
    st->log.clear();
    st->heard = st->audio->plays.size();
    anim = std::make_shared<ui::EventAnimator>(st, stand);
    screen = stand;
  }

  DemandDeck& deck() { return h.svc().get<DemandDeck>(); }
  Scheduler& sched() { return h.svc().get<Scheduler>(); }

  // Plays a kind to its end on frames of `dt` (nothing drawn) and answers
  // how long it took.
  double play(const std::string& kind, double dt = 0.001) {
    h.loop().set_renderer(nullptr, nullptr);
    Task<> t = anim->play(kind);
    int frames = 0;
    while (!t.done() && frames < 60000) {
      h.loop().step(dt);
      ++frames;
    }
    EXPECT_TRUE(t.done()) << kind << " never ended";
    st->flush();
    return frames * dt;
  }

  void speed_on() { h.svc().get<ComfortBuffs>().activate(ComfortBuffs::KIND_SPEED, 300); }

  ScreenHarness h{test::kWide};
  RecordingStage* st = nullptr;
  Node* screen = nullptr;
  std::shared_ptr<ui::EventAnimator> anim;
  Listener listening;
};

// The log from the first entry on that is not the kind's own sound cue.
Ops scene_ops(const Ops& log) {
  Ops out;
  bool started = false;
  for (const std::string& e : log) {
    if (!started && (e.rfind("sfx ", 0) == 0 || e.rfind("voice ", 0) == 0)) continue;
    started = true;
    out.push_back(e);
  }
  return out;
}

// The scene's steps as the table writes them: a line's clip as "voice"
// just before its caption (a follow-up clip of the kind's cue, which comes
// on its own, is left out).
Ops lines_and_steps(const Ops& log) {
  Ops out;
  const Ops ops = scene_ops(log);
  for (std::size_t i = 0; i < ops.size(); ++i) {
    if (ops[i].rfind("voice ", 0) == 0) {
      if (i + 1 < ops.size() && ops[i + 1].find(" says ") != std::string::npos) out.push_back("voice");
      continue;
    }
    out.push_back(ops[i]);
  }
  return out;
}

// Equal, an expected entry ending in "*" standing for any ending.
bool same_ops(const Ops& got, const Ops& want) {
  if (got.size() != want.size()) return false;
  for (std::size_t i = 0; i < got.size(); ++i) {
    const std::string& w = want[i];
    if (!w.empty() && w.back() == '*' ? got[i].rfind(w.substr(0, w.size() - 1), 0) != 0 : got[i] != w) return false;
  }
  return true;
}

std::string joined(const Ops& ops) {
  std::string s;
  for (const std::string& o : ops) s += o + "\n";
  return s;
}

Ops generic_ops(const std::string& kind) {
  Ops ops = {"reaction " + kind, "bounce"};
  ops.insert(ops.end(), kSaying.begin(), kSaying.end());
  ops.push_back("jiggle wife 0.1");
  return ops;
}

struct Timed {
  const char* kind;
  Ops ops;
  double normal;  // seconds at the normal pace
  double speedy;  // under the speed power-up
};

TEST_F(AnimatorTest, ScenesRunTheirStepsInOrderAndTakeTheirTime) {
  const Timed cases[] = {
      {"fail",
       generic_ops("fail"),
       3.6,
       2.6 * 0.28 + 0.28},
      {"fart",
       {"clear", "zovrek talk", "wife idle", "emote music", "voice", "wife says Wait… what’s that smell? / อ้าว… กลิ่นอะไร? (1.6)",
        "zovrek duck", "burst smoke at 0.26,0.55", "shake 20 for 0.5", "float PFFFFT!!! (green)", "emote poop",
        "sfx slapstick", "wife hurt", "zovrek wide", "buffalo spin", "emote mad", "stomp wife", "voice",
        "wife says ZOVREK!!! / zovrek!!! (1.8)", "bounce", "clear"},
       2.6 + 0.45 + 0.35 + 2.6 + 0.7,
       (2.6 + 0.45 + 0.35 + 2.6 + 0.7) * 0.28},
      {"divorce_final",
       {"scene condo", "wife mad", "zovrek fall", "emote heartbreak", "voice",
        "wife says Sign here. / เซ็นตรงนี้ (2.2)", "float หย่า!!! (pink-red)", "shake 16 for 0.45", "stomp wife",
        "sfx twist", "cash rain 4", "float PAPERS (cream)", "wife show", "voice",
        "wife says Alimony every week. / ค่าเลี้ยงดูโอนทุกสัปดาห์ (2.2)", "clear"},
       2.6 + 0.65 + 2.6 + 0.75,
       (2.6 + 0.65 + 2.6 + 0.75) * 0.28},
      // Five waits of 0.12 s: each no shorter than 0.05 s under the power-up.
      {"work",
       {"scene condo", "zovrek think", "wife talk", "emote idea", "voice",
        "wife says Fighting! …and eat rice. / สู้ๆ นะ… กินข้าวด้วย (2)", "zovrek walk0", "zovrek walk1",
        "zovrek interact", "zovrek run0", "zovrek cheer0", "emote cash", "float +work ฿ (mint)", "bounce", "wife cheer",
        "voice", "wife says Salary landed yet? / เงินเดือนเข้ายัง? (1.8)", "jiggle wife 0.1", "clear"},
       2.6 + 0.4 + 5 * 0.12 + 2.6 + 0.6,
       (2.6 + 0.4 + 2.6 + 0.6) * 0.28 + 5 * 0.05},
  };
  for (bool speedy : {false, true}) {
    if (speedy) speed_on();
    for (const Timed& c : cases) {
      SCOPED_TRACE(std::string(c.kind) + (speedy ? " under speed" : ""));
      st->log.clear();
      const double took = play(c.kind);
      const double want = speedy ? c.speedy : c.normal;
      EXPECT_GE(took, want - 1e-6);
      EXPECT_LE(took, want + 0.03);
      const Ops ops = lines_and_steps(st->log);
      EXPECT_TRUE(same_ops(ops, c.ops)) << "got:\n" << joined(ops) << "want:\n" << joined(c.ops);
    }
  }
}

// A few scenes whose path depends on what the deck holds.
struct Branch {
  const char* name;
  const char* kind;
  std::function<void(Services&)> setup;
  Ops expect;  // in this order, among the rest
  Ops never;
};

// Ploy leaving (of her cast when `old_cast` is set), for a reason or none.
LeaveRecord ploy_leaves(std::string old_cast, std::string reason = {}) {
  LeaveRecord r;
  r.old_name = "Ploy";
  r.old_cast = std::move(old_cast);
  if (!reason.empty()) r.reason = std::move(reason);
  return r;
}

LeaveRecord bar_upgrade() {
  LeaveRecord r = ploy_leaves("ploy");
  r.new_name = "Mint";
  r.new_cast = "mint";
  return LeaveStories::stamp(r, "bar_upgrade", 80);
}

TEST_F(AnimatorTest, ScenesFollowWhatTheDeckHolds) {
  const Branch cases[] = {
      {"myth 70 is solid", "buffalo", [](Services& s) { s.get<DemandDeck>().buffalo = 70; },
       {"float MYTH: SOLID (green)", "wife says See?! It’s real! / เห็นมั้ย! มีจริง! (1.8)"}, {}},
      {"myth 69 is fuzzy", "buffalo", [](Services& s) { s.get<DemandDeck>().buffalo = 69; },
       {"float MYTH: FUZZY (yellow)"}, {}},
      {"myth 34 is a ghost", "buffalo", [](Services& s) { s.get<DemandDeck>().buffalo = 34; },
       {"float MYTH: GHOST (pale blue)", "zovrek says …where did the buffalo go? / …ควายไปไหน (1.8)"}, {}},
      {"a prospect named Mint", "bar_win",
       [](Services& s) {
         WomanRecord w;
         w.name = "Mint";
         w.cast = "mint";
         s.get<DemandDeck>().bar_prospect = w;
       },
       {"second mint cheer", "float Mint (pink)", "wife says I’m Mint… / หนูชื่อMint ค่ะ (1.8)", "second off"},
       {"float BAR NIGHT (gold)"}},
      {"no woman at the bar", "bar_win", [](Services& s) { s.get<DemandDeck>().bar_prospect.reset(); },
       {"float BAR NIGHT (gold)", "wife says Cute bar outfit? / สวยไหมชุดบาร์นี้? (1.8)"}, {"float NEW GIRL (pink)"}},
      {"a bar upgrade swaps at its fourth beat", "leave_wife",
       [](Services& s) { s.get<DemandDeck>().last_leave = bar_upgrade(); },
       {"cast ploy", "present yes", "scene night", "zovrek hurt", "wife wave", "emote sad", "wife wave",
        "second mint cheer", "swap to mint", "burst portal at 0.5,0.4", "wife cheer", "buffalo zoom", "buffalo spin",
        "zovrek think", "second off", "clear"},
       {}},
      {"no record at the staircase", "staircase",
       [](Services& s) {
         s.get<DemandDeck>().last_leave.reset();
         s.get<DemandDeck>().wife_name = "Ploy";
       },
       {"float SADDEST STAIRCASE (lilac)", "wife says Bye bye… take care. / บ้ายบายนะ… ระวังตัวด้วย (2.4)", "cast ploy",
        "float Ploy (gold)", "wife says Fresh start? / เริ่มใหม่ได้ไหม? (2)"},
       {"swap to ploy"}},
      {"a love leave goes to the beach leave", "staircase",
       [](Services& s) {
         s.get<DemandDeck>().last_leave = ploy_leaves("ploy", "love");
         s.get<DemandDeck>().beach_bum = false;
       },
       {"present no", "float BETWEEN WOMEN (lilac)", "float PLOY LEFT (coral)"}, {"float SOLO BEACH BUM (gold)"}},
      {"a broke leave ends on the beach", "beach_leave",
       [](Services& s) { s.get<DemandDeck>().last_leave = ploy_leaves("", "broke"); },
       {"beach on", "float SOLO BEACH BUM (gold)", "clear", "beach on"}, {"float PLOY LEFT (coral)"}},
      {"a story-less kerb is stamped first", "punish_kerb",
       [](Services& s) { s.get<DemandDeck>().last_leave = ploy_leaves("ploy"); },
       {"shake 12 for 0.35", "float KERB (lilac)"}, {"float KERB — ? (orange)"}},
      {"long sponsor names are cut", "punish_scene",
       [](Services& s) {
         auto& d = s.get<DemandDeck>();
         d.sponsors.clear();
         for (const char* n : {"Somchai Jr", "Big Boss Lek", "Uncle Tony"}) {
           SponsorRecord r;
           r.name = n;
           d.sponsors.push_back(r);
         }
       },
       {"float Somchai Jr, Big Boss Lek, Un (pink-red)"}, {}},
      {"an empty household counts one", "family_move", [](Services& s) { s.get<FamilyHorror>().household.clear(); },
       {"float AUNTIE INCOMING (orange)", "float HOUSEHOLD 1 (gold)", "second off", "clear"}, {}},
      {"the brother before he exists", "brother_intro", [](Services& s) { s.get<FamilyHorror>().brother.reset(); },
       {"wife says This is Pee — my brother. / นี่Pee ค่ะ พี่ชาย (2.2)"}, {}},
      {"no sponsor has left", "sponsor_gone", [](Services& s) { s.get<DemandDeck>().last_sponsor_event.reset(); },
       {"float GONE — เขา (mauve)"}, {}},
      {"the sticker crime", "saying",
       [](Services& s) {
         DeckCard c;
         c.id = "line_speed";
         c.pack = "demand";
         s.get<DemandDeck>().last_card = c;
       },
       {"float LINE CRIME (coral, slot 1)", "voice voice_line_me", "voice voice_miss_you",
        "float PROBATION (gold, slot 2)"},
       {"float YOUR MOVE (mint, slot 1)"}},
  };
  for (const Branch& c : cases) {
    SCOPED_TRACE(c.name);
    c.setup(h.svc());
    st->log.clear();
    play(c.kind, 1.0 / 60);
    const Ops& log = st->log;
    std::size_t at = 0;
    for (const std::string& want : c.expect) {
      while (at < log.size() && log[at] != want) ++at;
      EXPECT_LT(at, log.size()) << "missing (in order): " << want << "\n" << joined(log);
      if (at < log.size()) ++at;
    }
    for (const std::string& no : c.never)
      for (const std::string& e : log) EXPECT_NE(e, no);
  }
  // The staircase and the kerb leave nothing of a record they staged.
  EXPECT_FALSE(deck().last_leave && !(*deck().last_leave == LeaveRecord{}));
}

TEST_F(AnimatorTest, AnAskWithASpokenCardPlaysItsExchange) {
  DeckCard farm;
  farm.id = "farm_gold";
  farm.pack = "farm";
  farm.en = "Buy me gold.";
  farm.th = "ซื้อทองให้หนู";
  farm.voice = "voice_gold";
  deck().last_card = farm;
  play("saying", 1.0 / 60);
  // The kind's own cue first, then the wife says the card with its clip
  // and one comedy line of money or ego, and nothing of the saying scene.
  const Ops ops = scene_ops(st->log);
  ASSERT_GE(ops.size(), 3u) << joined(st->log);
  EXPECT_EQ(ops[0], "wife says Buy me gold. / ซื้อทองให้หนู (2.5)");
  const std::string all = joined(st->log);
  EXPECT_NE(all.find("voice voice_gold\nwife says Buy me gold."), std::string::npos) << all;
  EXPECT_EQ(ops.back(), "clear");
  for (const std::string& o : ops) EXPECT_EQ(o.find("SHE ASKS"), std::string::npos);

  // The man first, with no line of his own: he speaks the card.
  st->log.clear();
  farm.man_speaks_first = true;
  deck().last_card = farm;
  h.svc().rng().seed(7);
  play("work", 1.0 / 60);
  const Ops first = scene_ops(st->log);
  ASSERT_GE(first.size(), 4u);
  EXPECT_EQ(first[0], "zovrek talk");
  EXPECT_EQ(first[1], "emote question");
  EXPECT_EQ(first[3], "zovrek says Buy me gold. / ซื้อทองให้หนู (2.5)");

  // A demand card without a voice does not redirect; bar_fail never does.
  st->log.clear();
  DeckCard plain;
  plain.id = "demand_x";
  plain.pack = "demand";
  deck().last_card = plain;
  play("work", 1.0 / 60);
  EXPECT_NE(joined(st->log).find("float +work ฿ (mint)"), std::string::npos);
  st->log.clear();
  deck().last_card = farm;
  play("bar_fail", 1.0 / 60);
  EXPECT_NE(joined(st->log).find("float BAR FAILED (red)"), std::string::npos);
}

TEST_F(AnimatorTest, AnUnknownKindPlaysTheGenericScene) {
  const double took = play("no_such_kind", 1.0 / 60);
  const Ops ops = lines_and_steps(st->log);
  EXPECT_TRUE(same_ops(ops, generic_ops("no_such_kind"))) << joined(st->log);
  EXPECT_NEAR(took, 3.6, 0.05);
}

TEST_F(AnimatorTest, AScreenFreedMidSceneTakesTheSceneWithIt) {
  start_on(sched(), *screen, anim->play("family_move"));
  h.run(1.5);
  ASSERT_GT(sched().task_count(), 0u);
  screen->queue_free();
  h.frames(2);
  auto* rec = dynamic_cast<test::RecordingAudioBackend*>(&h.svc().get<AudioBus>().backend());
  ASSERT_TRUE(rec);
  const std::size_t plays = rec->plays.size();
  h.run(8);
  EXPECT_EQ(sched().task_count(), 0u);
  EXPECT_EQ(sched().timer_count(), 0u);
  EXPECT_EQ(sched().tween_count(), 0u);
  EXPECT_EQ(rec->plays.size(), plays) << "a sound played after the screen went";
  // The animator outlives its screen harmlessly.
  Task<> late = anim->play("fart");
  EXPECT_TRUE(late.done());
}

// Captions that float at the same moment of a break-up story (nothing that
// takes time between them) never share a slot, so they never overlap: the
// title and the first beat's caption, the newcomer's "NEW WOMAN" (slot 0,
// floated by the swap) and the swap beat's caption.
TEST(SceneLibrary, ABreakUpStoryNeverFloatsTwoCaptionsInOneSlotAtOnce) {
  for (const char* reason : {"dump", "switch", "bar_upgrade", "kerb", "broke", "love", "ex_swap"}) {
    SCOPED_TRACE(reason);
    LeaveRecord r = ploy_leaves("ploy");
    r.new_name = "Mint";
    r.new_cast = "mint";
    std::set<int> taken;
    for (const Step& step : SceneScripts::leave_story(LeaveStories::stamp(r, reason, 50))) {
      if (step.op == StepOp::Says || step.op == StepOp::Wait) taken.clear();
      if (step.op != StepOp::Float && step.op != StepOp::LeaveForProspect) continue;
      const int slot = step.op == StepOp::Float ? step.n : 0;
      EXPECT_TRUE(taken.insert(slot).second) << "slot " << slot << " twice, at " << step.a;
    }
  }
}

TEST(SceneLibrary, EveryClipAndSoundItNamesIsInTheSoundSet) {
  std::vector<std::vector<Step>> all;
  for (const SceneScript& s : SceneScripts::all()) all.push_back(s.steps);
  for (const char* reason : {"dump", "switch", "bar_upgrade", "kerb", "broke", "love", "ex_swap"}) {
    LeaveRecord r = ploy_leaves("ploy");
    r.new_name = "Mint";
    r.new_cast = "mint";
    for (int myth : {10, 50, 90}) all.push_back(SceneScripts::leave_story(LeaveStories::stamp(r, reason, myth)));
  }
  all.push_back(SceneScripts::leave_story(LeaveRecord{}));
  const std::vector<std::string>& fixed = AudioBus::all_ids();
  auto known_voice = [](const std::string& id) {
    return VoiceLines::has(id) || PhraseVoices::voice_en().count(id) > 0;
  };
  for (const auto& steps : all)
    SceneScripts::walk(steps, [&](const Step& s) {
      if (s.op == StepOp::Sound)
        for (const std::string& id : SceneScripts::choices(s.a))
          EXPECT_NE(std::find(fixed.begin(), fixed.end(), id), fixed.end()) << "sound " << id;
      if (s.op == StepOp::Clip) EXPECT_TRUE(known_voice(s.a)) << "clip " << s.a;
      if (s.op == StepOp::Float || s.op == StepOp::Flash) EXPECT_TRUE(SceneScripts::is_colour(s.b)) << s.b;
      if (s.op != StepOp::Says || s.voice == "-") return;
      if (!s.voice.empty() && s.voice[0] != '{') {
        EXPECT_TRUE(known_voice(s.voice)) << "clip " << s.voice << " of " << s.b;
        return;
      }
      // A fixed line without a clip of its own speaks its phrase's clip.
      if (s.c.find('{') != std::string::npos || s.voice[0] == '{') return;
      const std::string clip = PhraseVoices::resolve(s.c);
      if (clip.empty()) return;  // a beat built with a name
      EXPECT_TRUE(known_voice(clip)) << clip;
    });
  // Every fixed line of the scenes has its phrase's clip (a few are the
  // wife's sayings, which speak by the sayings' own clips).
  for (const SceneScript& scene : SceneScripts::all())
    SceneScripts::walk(scene.steps, [&](const Step& s) {
      if (s.op != StepOp::Says || !s.voice.empty() || s.c.find('{') != std::string::npos) return;
      EXPECT_FALSE(PhraseVoices::resolve(s.c).empty()) << scene.name << ": " << s.b << " / " << s.c;
    });
  EXPECT_TRUE(VoiceLines::has("voice_uh_oh"));  // the comedy pick's fallback
}

TEST(SceneLibrary, EveryKindTheDeckReportsHasAScene) {
  // The kinds a card or answer names, then every kind a run of seeded
  // turns reports, in both roles.
  std::set<std::string> kinds;
  for (const DeckCard& c : DeckCatalog::all_cards("Ploy")) {
    if (!c.react.empty()) kinds.insert(c.react);
    for (const CardChoice& ch : c.choices)
      if (!ch.react.empty()) kinds.insert(ch.react);
  }
  test::TestServices ts(99);
  DemandDeck& d = ts->get<DemandDeck>();
  d.hooks.autosave = [] {};
  GameState& g = ts->get<GameState>();
  Rng& r = ts->rng();
  const char* answers[] = {"yes", "work", "no"};
  int turns = 0;
  for (const char* mode : {"main_story", "play_as_wife"}) {
    for (int run = 0; run < 150; ++run) {
      g.reset_new_game(mode, std::string(mode) == "play_as_wife", false);
      d.reset_run(mode);
      d.draw_card();
      for (int turn = 0; turn < 250 && !d.run_over; ++turn) {
        if (r.chance(0.1)) d.go_to_bar();
        while (d.last_card.id == "pick_woman" && !d.partner_candidates.empty()) {
          const PickResult pick = d.commit_woman_pick(r.below(static_cast<int>(d.partner_candidates.size())));
          if (!pick.react.empty()) kinds.insert(pick.react);
        }
        const auto res = d.apply_choice(answers[r.below(3)]);
        if (!res) break;
        ++turns;
        if (!res->react.empty()) kinds.insert(res->react);
      }
    }
  }
  EXPECT_GT(turns, 1500);
  EXPECT_GT(kinds.size(), 30u);
  // Kinds that stand for no scene of their own on purpose.
  const std::set<std::string> generic = {"fail", "monsoon"};
  for (const std::string& k : kinds)
    EXPECT_TRUE(generic.count(k) || ui::EventAnimator::has_scene(k)) << k;
  EXPECT_EQ(ui::EventAnimator::kinds().size(), 54u);
  for (const std::string& k : ui::EventAnimator::kinds())
    EXPECT_TRUE(SceneScripts::scene(SceneScripts::kind(k)->scene)) << k;
}

// Four moments of a scene, each at half size, left to right and top to
// bottom, as one picture at 1280x720 (the stage alone: the spoken lines
// are checked above).
struct Strip {
  const char* name;
  const char* kind;
  std::function<void(Services&)> setup;
  double at[4];  // seconds from the start of the scene
};

TEST(SceneFilmstrip, MatchesItsGoldens) {
  const Strip strips[] = {
      {"scene_fart", "fart", [](Services&) {}, {1.0, 3.25, 3.8, 6.1}},
      {"scene_bar_upgrade_leave", "leave_wife",
       [](Services& s) { s.get<DemandDeck>().last_leave = bar_upgrade(); }, {0.4, 5.6, 8.2, 11.0}},
      {"scene_family_move", "family_move", [](Services&) {}, {0.4, 1.5, 3.1, 5.0}},
  };
  for (const Strip& strip : strips) {
    SCOPED_TRACE(strip.name);
    ScreenHarness h(test::kWide);
    ASSERT_TRUE(h.ok()) << h.error();
    auto* stand = dynamic_cast<StageStand*>(h.open(test::kStageStand));
    ASSERT_TRUE(stand && stand->stage) << h.error();
    strip.setup(h.svc());
    auto anim = std::make_shared<ui::EventAnimator>(stand->stage, stand);
    start_on(h.svc().get<Scheduler>(), *stand, anim->play(strip.kind));
    test::Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_TRUE(sheet);
    double now = 0;
    for (int i = 0; i < 4; ++i) {
      h.run(strip.at[i] - now);
      now = strip.at[i];
      test::Surface shot = h.screenshot();
      ASSERT_TRUE(shot);
      SDL_Rect to{(i % 2) * 640, (i / 2) * 360, 640, 360};
      SDL_SetSurfaceBlendMode(shot.get(), SDL_BLENDMODE_NONE);
      ASSERT_EQ(SDL_BlitScaled(shot.get(), nullptr, sheet.get(), &to), 0) << SDL_GetError();
    }
    EXPECT_EQ(test::match_golden(sheet.get(), std::string(strip.name) + "_1280x720"), "");
  }
}

}  // namespace
