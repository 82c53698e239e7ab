/*
 * Turns a reaction kind into a running scene: play() picks a script, and a Player living in that
 * coroutine's frame walks its steps. Game state is first flattened into a map of strings, which
 * the scripts use both as text to fill in and as conditions. Most steps call the stage or the
 * audio and return at once, while lines and waits suspend the scene, and branching steps recurse
 * through run(). The nested runs share one Player, so its variables, variant and stopped flag
 * carry across them. read() must come before the first step, because conditions and filled text
 * see only what it stored.
 */
#include "ui/EventAnimator.hpp"

#include <algorithm>
#include <charconv>
#include <map>
#include <string>
#include <utility>

#include "autoload/AudioBus.hpp"
#include "autoload/ComfortBuffs.hpp"
#include "autoload/DeckCard.hpp"
#include "autoload/DemandDeck.hpp"
#include "autoload/FamilyHorror.hpp"
#include "autoload/GameState.hpp"
#include "autoload/TwistManager.hpp"
#include "core/Json.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"
#include "core/Utf8.hpp"
#include "data/ComedyBeats.hpp"
#include "data/LeaveStories.hpp"
#include "data/PhraseVoices.hpp"
#include "data/SceneScripts.hpp"
#include "platform/SceneTree.hpp"
#include "platform/task/Scheduler.hpp"
#include "ui/ComicStage.hpp"

#include "autoload/WifeSayingsManager.hpp"

namespace zt::ui {

using platform::Node;
using platform::NodeRef;
using platform::Task;

namespace {

// play() puts the spoken exchange in place of the scene only for these kinds. Any other kind keeps
// its own scene even when the deck's last card has a voice.
const char* const kAskKinds[] = {"saying", "gold_demand", "gold_gift", "work",      "recover",    "bad",
                                 "temple", "bar_win",     "secret",    "food_ask",  "up_to_you",  "buffalo"};

// The comedy theme of a saying tag; empty for none.
[[maybe_unused]] std::string theme_for_tag(std::string_view tag) {
  // No tag appears in two groups, so the order of the tests doesn't matter. An empty result lets
  // bubble() keep the saying's own words.
  for (const char* t : {"food", "gin_khao", "food_ask", "care"})
    if (tag == t) return "rice";
  for (const char* t : {"gold", "money", "shop"})
    if (tag == t) return "money";
  for (const char* t : {"love", "vanity", "mood", "jealous", "line", "trap", "control"})
    if (tag == t) return "ego";
  for (const char* t : {"drink", "gik"})
    if (tag == t) return "fight";
  if (tag == "sponsor") return "shrug";
  return {};
}

// The scripts' idea of true, matched exactly: "1", "no" and "False" all count as true, while an
// unknown variable reads as empty and so as false.
bool truthy(const std::string& v) { return !v.empty() && v != "0" && v != "false"; }

// Changes ASCII letters only. The bytes of Thai text in UTF-8 lie outside a–z and pass through
// untouched, so mixed text stays valid.
std::string upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

}  // namespace

// What one scene reads when it starts and keeps while it runs.
struct EventAnimator::Player {
  Services* svc = nullptr;
  NodeRef<ComicStage> stage;
  NodeRef<Node> host;
  std::string kind;
  std::string variant;
  std::map<std::string, std::string> vars;
  // Latched by alive(): once the stage or host is seen gone, every nested run() ends at its next
  // check.
  bool stopped = false;

  bool alive() {
    if (!stopped && (!stage || !host)) stopped = true;
    return !stopped;
  }

  DemandDeck* deck() const { return svc->find<DemandDeck>(); }

  double pace() const {
    ComfortBuffs* buffs = svc->find<ComfortBuffs>();
    return buffs ? buffs->pace_mult() : 1.0;
  }

  // ---- what the scene reads ----
  void read_leave() {
    // Fills the variables about a departure. It runs at the start and again after the steps that
    // change the record, so that later conditions see the new state. A missing record is read as a
    // blank one, which lets every field below go through the same fallbacks.
    DemandDeck* d = deck();
    const LeaveRecord empty;
    const LeaveRecord& r = d && d->last_leave ? *d->last_leave : empty;
    // Presence alone isn't enough, because ClearLeave stores a blank record instead of removing
    // it. A record equal to the default counts as no leave.
    const bool has = d && d->last_leave && !(*d->last_leave == empty);
    const std::string reason = r.reason.value_or("");
    const std::string wife_cast = d ? d->wife_cast : "";
    const std::string new_cast = !r.new_cast.empty() ? r.new_cast : wife_cast;
    vars["leave"] = has ? "1" : "";
    vars["leave_beats"] = r.story_beats && !r.story_beats->empty() ? "1" : "";
    vars["old_cast"] = r.old_cast;
    vars["new_cast"] = new_cast;
    vars["new_name"] = !r.new_name.empty() ? r.new_name : (d ? d->wife_name : "");
    // A swap needs both casts known and different. With old cast "a", no new cast in the record
    // and a current wife cast "b", new_cast has already fallen back to "b", so this is "1".
    vars["swap"] = !r.old_cast.empty() && !new_cast.empty() && r.old_cast != new_cast ? "1" : "";
    // One reason is enough: a solo leave, an old cast with no successor even after the fallback to
    // the current wife, or one of the three listed reasons. Without a record none of these holds.
    vars["to_beach"] = r.solo.value_or(false) || (!r.old_cast.empty() && new_cast.empty()) || reason == "dump" ||
                               reason == "broke" || reason == "love"
                           ? "1"
                           : "";
    // The beach leave's own reading: broke without a record.
    const std::string beach_reason = has ? reason : "broke";
    const std::string old_name = !r.old_name.empty() ? r.old_name : (d ? d->left_wife_name : "");
    vars["old_name"] = old_name;
    // With no record beach_reason is "broke", so to_beach_bum is "1" and left_named stays empty,
    // even if old_name was found in the deck.
    vars["to_beach_bum"] = beach_reason == "broke" || (d && d->beach_bum) ? "1" : "";
    vars["left_named"] = !old_name.empty() && beach_reason != "broke" ? "1" : "";
  }

  // Takes a snapshot when the scene starts, so game state that changes during a wait doesn't alter
  // these values. Only Let steps and read_leave() write to the map afterwards. Flags are stored as
  // "1" or empty, to suit truthy().
  void read() {
    DemandDeck* d = deck();
    const DeckCard empty_card;
    const DeckCard& card = d ? d->last_card : empty_card;
    vars["kind"] = kind;
    // The 50 used without a deck matches the fallback of the BuffaloMyth step, but that step reads
    // the deck live while this value stays as it was at the start.
    vars["myth"] = std::to_string(d ? d->buffalo : 50);
    GameState* gs = svc->find<GameState>();
    const bool as_wife = gs && gs->play_as_wife;
    vars["as_wife"] = as_wife ? "1" : "";
    TwistManager* twists = svc->find<TwistManager>();
    vars["twist"] = twists ? twists->last_variant : "";

    // The card and its spoken exchange.
    vars["card_id"] = card.id;
    vars["card_th"] = card.th;
    vars["card_en"] = card.en;
    vars["card_voice"] = card.voice.value_or("");
    vars["card_text"] = !card.th.empty() || !card.en.empty() ? "1" : "";
    vars["has_man_line"] = card.man_line ? "1" : "";
    vars["man_th"] = card.man_line ? card.man_line->th : "";
    vars["man_en"] = card.man_line ? card.man_line->en : "";
    vars["man_voice"] = card.man_line ? card.man_line->voice : "";
    vars["man_first"] =
        card.man_speaks_first.value_or(false) || card.pack == "man_want" || card.id == "man_want" ? "1" : "";
    // rfind with position 0 is a prefix test: "man_want" matches, "woman_1" doesn't.
    vars["as_wife_man_card"] = as_wife && card.id.rfind("man_", 0) == 0 ? "1" : "";
    vars["punch_th"] = card.punch_th.value_or("");
    vars["punch_en"] = card.punch_en.value_or("");
    vars["punch_voice"] = card.punch_voice.value_or("");
    vars["has_punch"] = !vars["punch_th"].empty() || !vars["punch_en"].empty() ? "1" : "";

    // The woman met at the bar: the prospect, else the second woman.
    std::string cast, name;
    // Cast and name fall back separately, so a prospect with a cast but no name keeps that cast
    // and takes the second woman's name.
    if (d) {
      if (d->bar_prospect) {
        cast = d->bar_prospect->cast;
        name = d->bar_prospect->name;
      }
      if (d->second) {
        if (cast.empty()) cast = d->second->cast;
        if (name.empty()) name = d->second->name;
      }
    }
    vars["prospect_cast"] = cast;
    vars["prospect_name"] = name;
    vars["wife_cast"] = d ? d->wife_cast : "";

    // Sponsors.
    const std::string names = d ? d->_sponsor_names_line() : "";
    vars["sponsor_names"] = names.empty() ? "…" : utf8::cut(names, 28);
    // A default-valued event counts as no event, as with the leave record. The visitor variables
    // then get placeholder words, so a caption filled from them has no gap.
    const bool event = d && d->last_sponsor_event && !(*d->last_sponsor_event == SponsorEvent{});
    const std::string who = event ? d->last_sponsor_event->name : "";
    vars["visitor"] = who.empty() ? "?" : who;
    vars["gone"] = who.empty() ? "เขา" : who;

    // The family.
    FamilyHorror* family = svc->find<FamilyHorror>();
    // Never below 1, also when the family service is absent or counts nobody.
    vars["household_now"] = std::to_string(std::max(1, family ? family->household_count() : 0));
    std::string brother = family && family->brother ? family->brother->name : "";
    vars["brother"] = brother.empty() ? "Pee" : brother;

    read_leave();
  }

  // ---- filling in ----
  std::string fill(const std::string& text) const {
    // Replaces each {key} with its variable, in one pass: inserted values aren't scanned again, so
    // braces inside them stay as text. With name = "Nok", "Hi {name:upper}!" becomes "Hi NOK!". An
    // unknown key becomes nothing.
    if (text.find('{') == std::string::npos) return text;
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
      const std::size_t open = text.find('{', i);
      const std::size_t close = open == std::string::npos ? open : text.find('}', open);
      // No further complete placeholder, so the rest is copied as it stands, including an opening
      // brace that is never closed.
      if (close == std::string::npos) {
        out += text.substr(i);
        break;
      }
      out += text.substr(i, open - i);
      std::string key = text.substr(open + 1, close - open - 1);
      bool caps = false;
      // Only "upper" has an effect; any other suffix is dropped and the plain value is used.
      if (const std::size_t colon = key.find(':'); colon != std::string::npos) {
        caps = key.substr(colon + 1) == "upper";
        key = key.substr(0, colon);
      }
      auto it = vars.find(key);
      const std::string value = it == vars.end() ? std::string() : it->second;
      out += caps ? upper(value) : value;
      i = close + 1;
    }
    return out;
  }

  // An argument: filled in, and one of "a|b|c" drawn.
  std::string arg(const std::string& text) const {
    // Filling comes before splitting, so a variable whose value is "a|b" also offers a choice. A
    // single option draws no random number and leaves the generator's sequence alone.
    const std::vector<std::string> parts = SceneScripts::choices(fill(text));
    if (parts.size() == 1) return parts.front();
    return parts[static_cast<std::size_t>(svc->rng().pick_index(parts.size()))];
  }

  // Tests the forms in a fixed order: chance, variant, " == ", " >= ", a leading "!", then a bare
  // variable. A comparison therefore wins over "!": "!a == b" looks up a variable called "!a". The
  // text to the right of " == " is compared literally and isn't filled in.
  bool holds(const std::string& condition) const {
    auto value = [this](const std::string& key) {
      auto it = vars.find(key);
      return it == vars.end() ? std::string() : it->second;
    };
    // Drawn afresh each time the condition is evaluated. The rest of the text must be a number,
    // since stod throws otherwise.
    if (condition.rfind("chance ", 0) == 0) return svc->rng().chance(std::stod(condition.substr(7)));
    if (condition.rfind("variant ", 0) == 0) return variant == condition.substr(8);
    if (const std::size_t eq = condition.find(" == "); eq != std::string::npos)
      return value(condition.substr(0, eq)) == condition.substr(eq + 4);
    if (const std::size_t ge = condition.find(" >= "); ge != std::string::npos) {
      const std::string v = value(condition.substr(0, ge));
      // from_chars leaves n at 0 when the variable is empty, not numeric or too large. With myth =
      // "50", "myth >= 70" is false; an empty variable passes only for limits of 0 or less. The
      // limit itself must parse, because stoi throws.
      int n = 0;
      std::from_chars(v.data(), v.data() + v.size(), n);
      return n >= std::stoi(condition.substr(ge + 4));
    }
    if (!condition.empty() && condition[0] == '!') return !truthy(value(condition.substr(1)));
    return truthy(value(condition));
  }

  // ---- the steps ----
  Task<> wait(double seconds) {
    // The floor applies after pacing. At a factor of 0.28 a 2.6 second hold becomes 0.728, while
    // 0.1 would become 0.028 and is raised to 0.05.
    const double s = std::max(kMinWait, seconds * pace());
    co_await svc->get<platform::Scheduler>().wait(s);
  }

  // One spoken line: its clip, its caption on the stage, its hold.
  Task<> say(const std::string& th, const std::string& en, const std::string& who, double hold,
             const std::string& voice) {
    // A voice of "-" makes the line silent. An empty voice still goes through the lookup, which
    // may find a clip from the Thai text.
    if (voice != "-") {
      const std::string clip = PhraseVoices::resolve(th, voice);
      if (!clip.empty()) svc->get<AudioBus>().play_voice(clip);
    }
    if (!alive()) co_return;
    if (!th.empty() || !en.empty()) stage->speech_bubble(th, en, who, hold);
    // The caption is given the unpaced hold, while the scene waits for the longer of that and the
    // minimum, paced. The wait happens even when both texts are empty.
    co_await wait(std::max(hold, kLineHold));
  }

  ComedyLine comedy_pick(const std::string& theme, const std::string& who) const {
    return ComedyBeats::pick(svc->rng(), theme, who);
  }

  Task<> bubble(const std::string& who, double hold) {
    std::string th, en, voice;
    WifeSayingsManager& sayings = svc->get<WifeSayingsManager>();
    const std::string tag = sayings.tag_for_action(kind);
    Json line = sayings.bubble(tag);
    th = js::s(line, "th");
    en = js::s(line, "en");
    voice = js::s(line, "voice");
    // A themed tag replaces the whole saying, voice included, so that the clip and the caption
    // come from the same line.
    if (const std::string theme = theme_for_tag(tag); !theme.empty()) {
      ComedyLine c = comedy_pick(theme, who);
      th = c.th;
      en = c.en;
      voice = c.voice;
    }
    co_await say(th, en, who, hold, voice);
  }

  // The steps are held by reference across suspensions, so the caller must keep the vector alive
  // until this ends. Checking before each step also covers a stage freed during the previous
  // step's wait.
  Task<> run(const std::vector<Step>& steps) {
    for (const Step& s : steps) {
      if (!alive()) co_return;
      co_await step(s);
    }
  }

  Task<> step(const Step& s) {
    // Valid because run() has just checked the stage, but only until the first co_await. The cases
    // that suspend don't touch st afterwards, and a new one must not either.
    ComicStage& st = *stage;
    switch (s.op) {
      case StepOp::Backdrop: st.set_scene(arg(s.a)); break;
      case StepOp::Clear: st.clear_scene(); break;
      case StepOp::Pose: st.set_pose(s.a, arg(s.b)); break;
      case StepOp::Emote: st.show_emote(arg(s.a)); break;
      case StepOp::Prop: st.show_prop(arg(s.a)); break;
      case StepOp::Gold: st.show_gold(arg(s.a)); break;
      case StepOp::Food: st.show_food(arg(s.a)); break;
      case StepOp::Burst:
        st.show_fx(arg(s.a), {static_cast<float>(s.x), static_cast<float>(s.y)});
        break;
      case StepOp::Float: {
        const SceneScripts::Tint t = SceneScripts::colour(s.b);
        // Uses fill() rather than arg(), so a "|" in shown text stays a character instead of
        // separating choices. Says does the same.
        st.float_text(fill(s.a), {t.r, t.g, t.b, 1}, s.n);
        break;
      }
      case StepOp::Shake: st.shake(s.x, s.y); break;
      case StepOp::Flash: {
        const SceneScripts::Tint t = SceneScripts::colour(s.b);
        st.flash({t.r, t.g, t.b, static_cast<float>(s.x)}, s.y);
        break;
      }
      case StepOp::CashRain: st.money_rain(s.n); break;
      case StepOp::Bounce: st.cast_bounce(); break;
      case StepOp::Jiggle: st.jiggle(s.a, s.x); break;
      case StepOp::Stomp: st.stomp(s.a); break;
      case StepOp::Hop: st.hop(s.a, s.x, s.y); break;
      case StepOp::Lean: st.lean(s.a, s.x, s.y); break;
      case StepOp::BuffaloSpin: st.buffalo_spin(); break;
      case StepOp::BuffaloZoom: st.buffalo_zoom(); break;
      case StepOp::BuffaloMyth: {
        DemandDeck* d = deck();
        st.set_buffalo_myth(d ? d->buffalo : 50);
        break;
      }
      case StepOp::ChanceCard: st.show_chance_card(s.a); break;
      case StepOp::DriveBy: st.prop_drive_by(); break;
      case StepOp::BeachMode: st.set_beach_mode(s.n != 0); break;
      case StepOp::BossMode: st.set_buffalo_boss_mode(s.n != 0); break;
      case StepOp::SecondWoman: st.show_bar_prospect(arg(s.a), arg(s.b)); break;
      case StepOp::SecondWomanOff: st.hide_bar_prospect(); break;
      case StepOp::WifeCast:
        // An empty result leaves the stage's present cast alone, for instance when the variable
        // behind it has no value.
        if (const std::string cast = arg(s.a); !cast.empty()) st.set_wife_cast(cast);
        break;
      case StepOp::WifePresent: st.set_wife_present(s.n != 0); break;
      case StepOp::LeaveForProspect: st.play_leave_for_prospect(arg(s.a)); break;
      case StepOp::Reaction: st.play_reaction(kind); break;
      // An x of zero or less, as in a step that leaves it at 0, means 1.0.
      case StepOp::Sound: svc->get<AudioBus>().play_sfx(arg(s.a), s.x > 0 ? s.x : 1.0); break;
      case StepOp::Clip: svc->get<AudioBus>().play_voice(arg(s.a)); break;
      // The Thai text is in c and the English in b, the reverse of alphabetical order; a names the
      // speaker and isn't filled in.
      case StepOp::Says: co_await say(fill(s.c), fill(s.b), s.a, s.x, fill(s.voice)); break;
      case StepOp::ComedyLine: {
        ComedyLine line = comedy_pick(arg(s.b), s.a);
        co_await say(line.th, line.en, s.a, s.x, line.voice);
        break;
      }
      case StepOp::Bubble: co_await bubble(s.a, s.x); break;
      case StepOp::Wait: co_await wait(s.x); break;
      // The condition is evaluated once, before the branch starts, so a Let inside the branch
      // can't change which one runs.
      case StepOp::When: co_await run(holds(s.a) ? s.then : s.otherwise); break;
      case StepOp::OneOf:
        // An empty list has nothing to draw from and is skipped.
        if (!s.options.empty())
          co_await run(s.options[static_cast<std::size_t>(svc->rng().pick_index(s.options.size()))]);
        break;
      // The text is filled in now, so later changes to the variables it mentions have no effect.
      // The value lasts for the rest of the scene, also outside the branch or nested script that
      // set it.
      case StepOp::Let: vars[s.a] = fill(s.b); break;
      case StepOp::Play:
        if (const SceneScript* scene = SceneScripts::scene(s.a)) {
          // The variant belongs to the nested script alone and is put back afterwards, so the
          // outer script's "variant" conditions still hold. Variables are shared and aren't
          // restored. An unknown scene name is skipped.
          const std::string was = variant;
          variant = s.b;
          co_await run(scene->steps);
          variant = was;
        }
        break;
      case StepOp::LeaveStory: {
        DemandDeck* d = deck();
        // The story is built for this step, so it is kept in this frame while run() refers to its
        // steps across the waits.
        const std::vector<Step> story = SceneScripts::leave_story(d && d->last_leave ? *d->last_leave : LeaveRecord{});
        co_await run(story);
        break;
      }
      case StepOp::StampKerb: {
        DemandDeck* d = deck();
        // Stamps only a real leave that has no story beats yet, so an existing story is never
        // overwritten. The read_leave() that follows lets later conditions see the result.
        if (d && d->last_leave && !(*d->last_leave == LeaveRecord{}) &&
            (!d->last_leave->story_beats || d->last_leave->story_beats->empty())) {
          d->last_leave = LeaveStories::stamp(*d->last_leave, "kerb", d->buffalo);
          read_leave();
        }
        break;
      }
      case StepOp::ClearLeave:
        if (DemandDeck* d = deck()) d->last_leave = LeaveRecord{};
        // Runs without a deck too. Afterwards "leave" is empty, and the beach variables take their
        // reading for no record.
        read_leave();
        break;
    }
  }
};

EventAnimator::EventAnimator(ComicStage* stage, Node* host) : stage_(stage), host_(host) {}
EventAnimator::~EventAnimator() = default;

// Null when the host is gone or isn't in a tree; play() then ends before making a sound.
Services* EventAnimator::services() const {
  Node* h = host_.get();
  return h && h->tree() ? h->tree()->services() : nullptr;
}

// For callers outside a scene. A running scene uses the Player's own version, which doesn't need
// the animator to be alive.
double EventAnimator::pace() const {
  Services* svc = services();
  ComfortBuffs* buffs = svc ? svc->find<ComfortBuffs>() : nullptr;
  return buffs ? buffs->pace_mult() : 1.0;
}

bool EventAnimator::is_ask_kind(std::string_view kind) {
  for (const char* k : kAskKinds)
    if (kind == k) return true;
  return false;
}

bool EventAnimator::has_scene(std::string_view kind) { return SceneScripts::kind(kind) != nullptr; }

const std::vector<std::string>& EventAnimator::kinds() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const std::vector<std::string> all = [] {
    std::vector<std::string> out;
    for (const SceneKind& k : SceneScripts::kinds()) out.push_back(k.kind);
    return out;
  }();
  return all;
}

Task<> EventAnimator::play(ReactionKind kind) {
  // Everything the scene needs is copied into its own frame: the animator
  // may go before the scene ends.
  Player p;
  p.svc = services();
  p.stage = stage_;
  p.host = host_;
  p.kind = std::move(kind);
  if (!p.svc || !p.alive()) co_return;
  p.svc->get<AudioBus>().play_event_audio(p.kind);
  p.read();

  DemandDeck* deck = p.deck();
  const DeckCard none;
  const DeckCard& card = deck ? deck->last_card : none;
  // A card counts as spoken through its pack or id even without a voice of its own; otherwise any
  // non-empty voice is enough.
  const bool spoken = card.pack == "farm" || card.pack == "man_want" || card.id == "man_want" ||
                      !card.voice.value_or("").empty();
  const SceneScript* scene = nullptr;
  if (is_ask_kind(p.kind) && spoken) {
    // The variant stays empty here, but p.kind is still the original one, so Reaction and Bubble
    // steps in the exchange answer to what was asked.
    scene = SceneScripts::scene("exchange");
  } else if (const SceneKind* row = SceneScripts::kind(p.kind)) {
    scene = SceneScripts::scene(row->scene);
    p.variant = row->variant;
  }
  // Covers both a kind with no row and a row whose scene isn't found. The library must hold
  // "generic", as its steps are read without a further check.
  if (!scene) scene = SceneScripts::scene("generic");
  co_await p.run(scene->steps);
}

}  // namespace zt::ui
