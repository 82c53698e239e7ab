// The main-story screen's sequences: an answer played out step by step, the
// woman pick, FEED, BAR, DUMP, the SPEED and CALM power-ups, the end of a
// run, Play again, Menu and Classic. Every wait is a beat wait: slices of at
// most 0.18 s of content time, each stretched by the pace of the moment.
#include <algorithm>
#include <array>

#include "autoload/AdService.hpp"
#include "autoload/AudioBus.hpp"
#include "autoload/ComfortBuffs.hpp"
#include "autoload/GameState.hpp"
#include "autoload/LocaleManager.hpp"
#include "autoload/MiniGameManager.hpp"
#include "autoload/ModeManager.hpp"
#include "autoload/SaveManager.hpp"
#include "autoload/StoreService.hpp"
#include "core/Format.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"
#include "platform/Screens.hpp"
#include "platform/text/Fonts.hpp"
#include "ui/ComicStage.hpp"
#include "ui/game/ReignsScreen.hpp"
#include "ui/EventAnimator.hpp"
#include "ui/game/WomanSelectOverlay.hpp"

namespace zt::ui {

using namespace platform;

namespace {

// A long wait is cut up so that the pace is read again for each slice: SPEED used in the middle of
// a five-second hold shortens what is left of it, not just the next wait.
constexpr double kSlice = 0.18;
// A floor on the real time of one slice. At a pace of 0.1 a full slice would last 0.018 s and is
// held to 0.04 s instead.
constexpr double kShortestSlice = 0.04;

// The burst over the stage when an answer lands. A null word means colour only, so the word must
// be tested before use.
struct Flash {
  Color color;
  double seconds;
  const char* word;
  Color word_color;
};

// An id other than the three known answers gets a shorter yellow flash and no word.
Flash flash_for(const std::string& id) {
  if (id == "yes") return {{0.2f, 0.9f, 0.45f, 0.45f}, 0.35, "YES", {0.55f, 1.0f, 0.7f, 1}};
  if (id == "work") return {{0.2f, 0.65f, 0.95f, 0.4f}, 0.35, "WORK", {0.55f, 0.9f, 1.0f, 1}};
  if (id == "no") return {{0.95f, 0.25f, 0.25f, 0.4f}, 0.35, "NO", {1.0f, 0.5f, 0.45f, 1}};
  return {{1.0f, 0.85f, 0.3f, 0.3f}, 0.25, nullptr, {}};
}

Color outcome_tint(const std::string& id) {
  if (id == "yes") return {0.75f, 1.0f, 0.85f, 1};
  if (id == "work") return {0.75f, 0.92f, 1.0f, 1};
  if (id == "no") return {1.0f, 0.8f, 0.78f, 1};
  return {1, 1, 1, 1};
}

// The endings of a run by the English title the run log keeps of them: its
// id and its Thai title, to show a continued ended run as it ended.
struct EndingTitle {
  const char* id;
  const char* title;
  const char* title_th;
};
// The lookup compares whole titles byte for byte, including the curly apostrophe, the ellipsis and
// the long dash. Rewording a title here or where a run ends breaks the match, and a continued run
// then shows its end panel without scene or ending audio. Several titles may share one id, as the
// four of old_age do.
constexpr EndingTitle kEndingTitles[] = {
    {"old_age", "ZOVREK WARRANTY EXPIRED", "ประกันzovrekหมดอายุ"},
    {"old_age", "DIED OF OLD AGE", "ตายเพราะอายุ"},
    {"old_age", "HE JUST… STOPPED", "เขา… หยุดเอง"},
    {"old_age", "BODY GAVE OUT", "ร่างกายหมด"},
    {"caught", "CAUGHT — YOUR TWO PARTNERS", "จับได้ — สองคนของคุณ"},
    {"love", "YOU LEFT (NICELY)", "คุณไปแล้ว (สุภาพ)"},
    {"love", "SHE LEFT FOR AUNTIE’S", "เธอไปอยู่บ้านป้า"},
    {"chaos", "MONSOON OVERLOAD", "มรสุมล้น"},
    {"buffalo", "THE BUFFALO WAS NEVER REAL", "ควายไม่มีอยู่จริง"},
};

// Returns null for a title that is not in the table; the caller has to handle that.
const EndingTitle* ending_titled(const std::string& title) {
  for (const EndingTitle& e : kEndingTitles)
    if (title == e.title) return &e;
  return nullptr;
}

// Maps an ending id to the scene played behind the end panel. Only old_age depends on who is
// played; an id not named here falls back to the beach scene.
std::string ending_scene(const std::string& id, bool as_wife) {
  if (id == "chaos") return "bad";
  if (id == "love") return "staircase";
  if (id == "buffalo") return "twist";
  if (id == "caught") return "secret";
  if (id == "old_age") return as_wife ? "widow_shrug" : "recover";
  return "beach";
}

bool any(const MeterDeltas& d) { return d.love || d.cash || d.chaos || d.buffalo; }

// The summary with each figure kept on the line of its tag.
std::string unbroken(std::string s) {
  // Only a space followed by a sign is replaced: in "LOVE +5 · CASH -3" the spaces before +5 and
  // -3 become no-break spaces, while those around the dot still let the line wrap. This relies on
  // delta_summary printing a sign on every figure.
  for (std::size_t at = 0; (at = s.find(' ', at)) != std::string::npos;) {
    if (at + 1 < s.size() && (s[at + 1] == '+' || s[at + 1] == '-'))
      s.replace(at, 1, "\u00A0");
    ++at;
  }
  return s;
}

std::string or_default(const std::string& s, const char* def) { return s.empty() ? std::string(def) : s; }

}  // namespace

// Lists the meters that moved, in a fixed order: love 5, cash -3 and the rest 0 give "LOVE +5 ·
// CASH -3". When nothing moved the result is empty, and the upright layout puts "…" in its place.
std::string ReignsScreen::delta_summary(const MeterDeltas& d) {
  std::string out;
  const std::array<std::pair<const char*, int>, 4> parts{
      {{"LOVE", d.love}, {"CASH", d.cash}, {"CHAOS", d.chaos}, {"MYTH", d.buffalo}}};
  for (const auto& [tag, v] : parts) {
    if (v == 0) continue;
    if (!out.empty()) out += " · ";
    out += strf("%s %+d", tag, v);
  }
  return out;
}

// ---- waits and scenes -------------------------------------------------------

Task<> ReignsScreen::beat_wait(double seconds) {
  double left = std::max(0.0, seconds);
  ComfortBuffs& buffs = services().get<ComfortBuffs>();
  // The small threshold drops what rounding leaves after the subtractions; without it such a crumb
  // could cost one more wait of the shortest slice.
  while (left > 0.001) {
    const double slice = std::min(kSlice, left);
    co_await wait(std::max(kShortestSlice, slice * buffs.pace_mult()));
    // Counts down the unstretched slice, not the time really waited, so a change of pace never
    // alters how much content is left.
    left -= slice;
  }
}

Task<> ReignsScreen::play_scene(std::string kind) {
  // Without an animator the scene takes no time and the sequence simply goes on.
  if (animator_) co_await animator_->play(std::move(kind));
}

// Runs the game to its end and settles its result with the deck here, so callers must only show
// the returned words and reaction, not apply the result again. Both arguments are taken by value
// because the task keeps them across the wait.
Task<OutcomeRecord> ReignsScreen::play_minigame(std::string id, Json ctx) {
  MinigameResult result = co_await services().get<MiniGameManager>().run(std::move(id), std::move(ctx));
  co_return deck().apply_minigame_result(result);
}

// Shows what was answered, then what it did to the meters. The parameters are references, which
// holds only while the caller awaits the call at once: choice_id lives in the frame of answer(),
// and the optional made from r.deltas lasts until that co_await expression ends.
Task<> ReignsScreen::play_choice_explain(const std::string& id, const std::optional<MeterDeltas>& deltas) {
  ComicStage* s = stage_.get();
  const Flash f = flash_for(id);
  if (s) {
    s->flash(f.color, f.seconds);
    if (f.word) s->float_text(f.word, f.word_color, 0);
    if (id == "no") s->shake(8, 0.3);
  }
  co_await beat_wait(0.35);
  // With no deltas, or with all four at zero, both the floating figures and their 0.85 s are
  // skipped.
  if (deltas && any(*deltas)) {
    // The stage is asked for again after the wait instead of carrying the earlier pointer across
    // it.
    if (ComicStage* st = stage_.get()) st->float_deltas(*deltas);
    refresh_meters();
    co_await beat_wait(0.85);
  }
}

// Called last, after the next card is up, so that no new answer, pick or FEED starts while the old
// one is still being shown. Attempts that were refused, and answers that end the run, clear busy_
// themselves and do not come through here.
void ReignsScreen::release() {
  busy_ = false;
  ++sequences_done_;
  // FEED and DUMP are usable again; the meter hint stays as the turn left it.
  const bool hint = meter_hint->is_visible();
  refresh_meters();
  meter_hint->set_visible(hint);
}

// ---- the answer -------------------------------------------------------------

void ReignsScreen::on_choice(const std::string& id) {
  // The flag is the only thing that keeps a second tap from replacing the running task in
  // sequence_, which would cut the turn off after the deck has already taken the answer.
  if (busy_ || deck().run_over) return;
  sequence_ = start(answer(id));
}

Task<> ReignsScreen::answer(std::string choice_id) {
  busy_ = true;
  show_tip_ = false;
  hide_tip();
  set_ask_visible(false);
  clear_stage_text();
  Services& svc = services();
  DemandDeck& d = deck();

  // Read before apply_choice, which moves the deck on; the season and year texts below need the
  // old figures for their "before->after" pairs. The ask is copied for the same reason, since
  // last_card may be another card by then.
  const int age_before = d.age, wife_age_before = d.wife_age, month_before = d.month;
  std::string ask_en = d.last_card.en, ask_th = d.last_card.th;

  std::optional<TurnResult> got = d.apply_choice(choice_id);
  // The deck did not take the answer: the same card is put back, and nothing is counted as a
  // finished sequence.
  if (!got) {
    busy_ = false;
    show_card(d.last_card);
    co_return;
  }
  TurnResult r = std::move(*got);
  if (ask_en.empty()) ask_en = r.ask_en;
  if (ask_th.empty()) ask_th = r.ask_th;
  std::string outcome_en = r.outcome_en, outcome_th = r.outcome_th, react = r.react;

  // A game the answer asked for plays before anything is staged.
  if (r.minigame && !r.ending) {
    Json ctx = to_json(r.minigame->ctx);
    const std::string game = or_default(r.minigame->id, "auto");
    const OutcomeRecord settled = co_await play_minigame(game, std::move(ctx));
    // The words of the game replace those of the answer, but its reaction does so only when it has
    // one; otherwise the answer's own reaction stays, with "saying" as the last resort.
    outcome_en = settled.outcome_en;
    outcome_th = settled.outcome_th;
    if (!settled.react.empty()) react = settled.react;
  }
  if (react.empty()) react = "saying";

  co_await play_choice_explain(choice_id, r.deltas);
  co_await play_scene(react);
  clear_stage_text();

  // The outcome.
  const std::string summary = delta_summary(r.deltas);
  // The upright layout leaves out the ask and shows the figures first, then the outcome; the wide
  // one repeats the ask in both languages above them.
  if (portrait_)
    show_beat(strf("%s\n\n%s\n%s", summary.empty() ? "…" : unbroken(summary).c_str(), outcome_en.c_str(), outcome_th.c_str()),
              outcome_tint(choice_id));
  else
    show_beat(strf("%s\n%s\n\n%s\n\n-> %s\n%s", ask_en.c_str(), ask_th.c_str(), summary.c_str(), outcome_en.c_str(),
                   outcome_th.c_str()),
              outcome_tint(choice_id));
  const double outcome_hold = portrait_ ? 5.4 : 5.0;
  co_await beat_wait(outcome_hold);

  // An ending leaves before the season text, the milestone, the ad count and the skill check, and
  // shows no next card. It runs as its own task in ending_, so this one can finish and Play again
  // can cancel the scene.
  if (r.ending) {
    hide_beat();
    busy_ = false;
    refresh_meters();
    ++sequences_done_;
    ending_ = start(show_ending(*r.ending));
    co_return;
  }

  // A season passes, or a whole year.
  if (r.aged.value_or(false)) {
    svc.get<AudioBus>().play_voice("voice_year");
    show_beat(strf("A year lands…\nYou %d->%d · She %d->%d\n\nครบปี…\nคุณ %d->%d · เธอ %d->%d", age_before, d.age,
                   wife_age_before, d.wife_age, age_before, d.age, wife_age_before, d.wife_age),
              {1.0f, 0.94f, 0.62f, 1});
    co_await beat_wait(4.4);
  } else {
    const DeckMeters m = d.meters();
    // A count of zero or less is shown as 4, a full year at about three months a turn.
    const int turns = m.turns_to_year > 0 ? m.turns_to_year : 4;
    show_beat(strf("About 3 months pass…\nMonth %d->%d · year in %d turns\n\nผ่านไปประมาณ 3 เดือน…\nเดือน %d->%d · อีก %d "
                   "ตาจะครบปี",
                   month_before, d.month, turns, month_before, d.month, turns),
              {0.85f, 0.95f, 1.0f, 1});
    co_await beat_wait(3.9);
  }
  hide_beat();
  refresh_meters();
  refresh_power_row();

  if (r.milestone) {
    const MilestoneRecord& ms = *r.milestone;
    show_beat(strf("%s\n%s\n\n%s\n%s", ms.title.c_str(), ms.title_th.c_str(), ms.body.c_str(), ms.body_th.c_str()),
              {0.85f, 1.0f, 0.9f, 1});
    const std::string recover = "recover";
    co_await play_scene(recover);
    clear_stage_text();
    co_await beat_wait(3.2);
    hide_beat();
    refresh_meters();
    refresh_power_row();
  }

  // Counts one card for each answered turn that gets this far; turns that end the run, picks and
  // FEED are not counted.
  if (svc.get<AdService>().note_reigns_card()) {
    show_beat("Ad break…\nChaos cools a notch.\n\nพักโฆษณา…\nวุ่นเย็นลงนิด", {0.75f, 0.9f, 1.0f, 1});
    co_await beat_wait(2.2);
    hide_beat();
  }

  // A turn whose answer already brought a game gets no skill check, so one answer never plays two.
  if (!r.minigame && d.should_mix_minigame()) co_await run_mixed_minigame();

  // Without a card of its own in the result, the turn falls back to the one the deck holds.
  show_card(r.next ? *r.next : d.last_card);
  release();
}

Task<> ReignsScreen::run_mixed_minigame() {
  DemandDeck& d = deck();
  // Taken off the deck before it is played, and kept as a local so that it lasts through the waits
  // below.
  const MinigameSpec spec = d.pop_mixed_minigame();
  show_beat(strf("%s\nMini-game time.\n\nตรวจฝีมือ\nมินิเกม", "Season skill check"), {0.95f, 0.9f, 0.55f, 1});
  co_await beat_wait(1.1);
  hide_beat();
  const std::string game = or_default(spec.id, "plates");
  const OutcomeRecord settled = co_await play_minigame(game, to_json(spec.ctx));
  show_beat(settled.outcome_en + "\n" + settled.outcome_th);
  const std::string react = or_default(settled.react, "saying");
  co_await play_scene(react);
  co_await beat_wait(1.8);
  hide_beat();
  // The answer that ran the check shows the deck's card right after.
  refresh_meters();
  refresh_power_row();
}

// ---- the end of a run ---------------------------------------------------------

void ReignsScreen::show_end_panel(const RunEnding& e) {
  clear_choices();
  clear_stage_text();
  set_ask_visible(false);
  hide_beat();
  if (ComicStage* s = stage_.get()) s->clear_emotion();
  end_panel->show();
  end_title->set_text(Fonts::safe_text(e.title_th.empty() ? e.title : e.title_th + "\n" + e.title));
  end_title->add_color_override("font_color", {1.0f, 0.55f, 0.45f, 1});
  const DemandDeck& d = deck();
  // The ending's own figures win; a zero or negative one is taken from the deck. An ending with
  // day 0 on a deck at day 37 reads "after 37 turns".
  const int age = e.meters.age > 0 ? e.meters.age : d.age;
  const int turns = e.day > 0 ? e.day : d.day;
  const std::string story = e.body_th.empty() && e.body.empty() ? std::string() : e.body_th + "\n\n" + e.body + "\n\n";
  end_body->set_text(Fonts::safe_text(
      story + strf("คุณอายุ %d · เล่นไป %d ตา\nEnded at %d after %d turns.", age, turns, age, turns)));
  again_btn->set_text(LocaleManager::t("Play again", "เล่นอีก"));
}

// The panel comes up before the audio and the scene, so Play again is there while the scene still
// plays. The ending is taken by value because the task outlives the answer that started it.
Task<> ReignsScreen::show_ending(RunEnding e) {
  Services& svc = services();
  show_end_panel(e);
  svc.get<AudioBus>().play_ending_audio(e.id);
  const std::string scene = ending_scene(e.id, svc.get<GameState>().play_as_wife);
  co_await play_scene(scene);
  clear_stage_text();
}

void ReignsScreen::show_continued_ending() {
  // The run ended before it was saved and continued: it shows its end as it
  // did when it came, its ending found from the run log's entry of it, its
  // figures from the deck.
  DemandDeck& d = deck();
  GameState& gs = services().get<GameState>();
  RunEnding e;
  e.title = "The run is over";
  e.title_th = "จบแล้ว";
  // Stops at the first entry of this kind in the list; later ones are ignored. With no such entry,
  // the plain titles set above stay.
  for (const LogEntry& entry : gs.log_entries)
    if (entry.kind == "reigns") {
      const EndingTitle* known = ending_titled(entry.title);
      e.id = known ? known->id : "";
      e.title = entry.title;
      e.title_th = known ? known->title_th : "";
      e.body = entry.body;
      e.body_th = entry.body_th;
      break;
    }
  e.day = d.day;
  e.meters.age = d.age;
  // An empty id means the title was not recognised: the panel still shows the logged text, but
  // there is no scene or ending audio to choose.
  if (e.id.empty())
    show_end_panel(e);
  else
    ending_ = start(show_ending(std::move(e)));
}

// ---- the woman pick -------------------------------------------------------------

void ReignsScreen::on_woman_picked(int index) {
  if (busy_ || deck().run_over) return;
  sequence_ = start(pick(index));
}

Task<> ReignsScreen::pick(int index) {
  busy_ = true;
  DemandDeck& d = deck();
  if (WomanSelectOverlay* p = picker_.get()) p->dismiss();
  set_ask_visible(false);
  PickResult pr = d.commit_woman_pick(index);
  // A refused pick brings the ask view back and shows the deck's card again, without counting a
  // sequence.
  if (!pr.ok) {
    set_ask_visible(true);
    busy_ = false;
    show_card(d.last_card);
    co_return;
  }
  const std::string react = or_default(pr.react, "arrivals");
  co_await play_scene(react);
  clear_stage_text();
  show_beat(pr.outcome_en + "\n" + pr.outcome_th, {0.85f, 1.0f, 0.9f, 1});
  // A pick that skips the season is held for 2.2 s instead of 4.2 s; a missing value counts as not
  // skipping.
  const double hold = pr.skip_season.value_or(false) ? 2.2 : 4.2;
  co_await beat_wait(hold);
  hide_beat();
  refresh_meters();
  refresh_power_row();
  set_ask_visible(true);
  show_card(pr.next ? *pr.next : d.last_card);
  release();
}

// ---- FEED, BAR, DUMP ------------------------------------------------------------

void ReignsScreen::start_side_beat(const std::string& text, double seconds, Color tint, bool restore_as_before) {
  // A sequence owns the beat panel while it runs.
  if (busy_) return;
  // Must come before the cancel, while running() still speaks of the old beat. If SPEED is pressed
  // and then CALM half a second later, the second beat keeps the value noted by the first, since
  // the view now shows only what that beat made of it. A cancelled beat does not reach its own
  // reset, so the value survives for its successor.
  if (!side_beat_.running() || !side_beat_restore_) side_beat_restore_ = ui->is_visible();
  side_beat_.cancel();
  side_beat_ = start(side_beat(text, seconds, tint, restore_as_before));
}

Task<> ReignsScreen::side_beat(std::string text, double seconds, Color tint, bool restore_as_before) {
  show_beat(text, tint);
  co_await beat_wait(seconds);
  hide_beat();
  // The power-ups ask for the earlier state, so a beat begun while the ask view was hidden leaves
  // it hidden. The refusals of FEED, BAR and DUMP always end with it shown.
  const bool back = restore_as_before ? side_beat_restore_.value_or(true) : true;
  side_beat_restore_.reset();
  set_ask_visible(back);
}

void ReignsScreen::on_feed() {
  DemandDeck& d = deck();
  if (d.run_over || busy_) return;
  if (d.beach_bum || d.solo || d.between_women || d.wife_name.empty()) {
    start_side_beat("ไม่มีใครให้กิน\nNobody to feed.", 1.4, {1, 1, 1, 1}, false);
    return;
  }
  if (d.wife_away) {
    start_side_beat("เธอไม่อยู่\nShe’s away.", 1.4, {1, 1, 1, 1}, false);
    return;
  }
  sequence_ = start(feed());
}

Task<> ReignsScreen::feed() {
  busy_ = true;
  show_tip_ = false;
  hide_tip();
  set_ask_visible(false);
  Services& svc = services();
  DemandDeck& d = deck();
  svc.get<AudioBus>().play_sfx("ui_select");
  const FeedResult fed = d.feed_wife();
  // A refused FEED still holds the screen busy while its message shows, but is not counted as a
  // finished sequence.
  if (!fed.ok) {
    show_beat(or_default(fed.outcome_en, "Nope"));
    co_await beat_wait(1.6);
    hide_beat();
    set_ask_visible(true);
    busy_ = false;
    refresh_meters();
    co_return;
  }
  const std::string react = or_default(fed.react, "food_ask");
  co_await play_scene(react);
  show_beat(strf("%s\n%s\n\nHunger %d · Plump +%d", fed.outcome_en.c_str(), fed.outcome_th.c_str(), fed.hunger,
                 fed.feed_plump));
  co_await beat_wait(3.0);
  hide_beat();
  if (fed.minigame && !fed.minigame->empty()) {
    // A reference into fed, which is a local of this task and so stays valid across the waits.
    const MinigameSpec& spec = *fed.minigame;
    const std::string game = or_default(spec.id, "plates");
    const OutcomeRecord settled = co_await play_minigame(game, to_json(spec.ctx));
    show_beat(settled.outcome_en + "\n" + settled.outcome_th);
    const std::string game_react = or_default(settled.react, "saying");
    co_await play_scene(game_react);
    co_await beat_wait(2.0);
    hide_beat();
  }
  refresh_meters();
  refresh_power_row();
  set_ask_visible(true);
  show_card(d.last_card);
  release();
}

void ReignsScreen::on_bar() {
  Services& svc = services();
  DemandDeck& d = deck();
  if (d.run_over) return;
  // Being away matters only when there is a partner at all; for the other states BAR goes on. This
  // stands before the busy test because start_side_beat does nothing on a busy screen anyway.
  if (d.wife_away && !d.beach_bum && !d.between_women && !d.solo) {
    start_side_beat("เธอไม่อยู่\nShe’s away — bar later.", 1.6, {1, 1, 1, 1}, false);
    return;
  }
  if (busy_) return;
  AudioBus& audio = svc.get<AudioBus>();
  audio.play_sfx("ui_select");
  audio.play_music("bar_night");
  show_tip_ = false;
  hide_tip();
  static const std::array<const char*, 3> kVoices{"voice_handsome", "voice_short_time", "voice_soju"};
  show_side_card(d.go_to_bar(), "บาร์ปิด?\nBar closed?", 1.5, kVoices);
}

// Shared by BAR and DUMP. An empty card is the deck's refusal and gives a short message; otherwise
// the card is shown at once, with no sequence and without setting busy_.
void ReignsScreen::show_side_card(const DeckCard& card, const char* refusal, double refusal_seconds,
                                  const std::array<const char*, 3>& voices) {
  if (card.empty()) {
    start_side_beat(refusal, refusal_seconds, {1, 1, 1, 1}, false);
    return;
  }
  refresh_meters();
  refresh_power_row();
  show_card(card);
  Services& svc = services();
  // The 3 is the size of the voices array; change both together, or the index can miss entries or
  // run past the end.
  svc.get<AudioBus>().await_voice_then(voices[static_cast<std::size_t>(svc.rng().below(3))]);
}

void ReignsScreen::on_dump() {
  Services& svc = services();
  DemandDeck& d = deck();
  if (d.run_over || busy_) return;
  if (d.beach_bum || d.between_women || d.solo || d.wife_name.empty()) {
    start_side_beat("ไม่มีใครให้ทิ้ง\nNobody to dump.", 1.4, {1, 1, 1, 1}, false);
    return;
  }
  AudioBus& audio = svc.get<AudioBus>();
  audio.play_sfx("ui_select");
  show_tip_ = false;
  hide_tip();
  static const std::array<const char*, 3> kVoices{"voice_bye_bye", "voice_angry", "voice_jealous"};
  show_side_card(d.go_dump(), "ทิ้งไม่ได้ตอนนี้\nCan’t dump right now.", 1.4, kVoices);
}

// ---- SPEED and CALM -------------------------------------------------------------

void ReignsScreen::on_power(bool speed) {
  Services& svc = services();
  svc.get<AudioBus>().play_sfx("ui_select");
  ComfortBuffs& buffs = svc.get<ComfortBuffs>();
  const std::string kind = speed ? ComfortBuffs::KIND_SPEED : ComfortBuffs::KIND_CALM;
  // With the power already on, no pack is used and nothing is bought.
  if (buffs.is_active(kind)) {
    if (!busy_)
      start_side_beat(speed ? "Speed already on\nเร่งเร็วเปิดอยู่" : "Calm already on\nใจเย็นเปิดอยู่", 1.1,
                      speed ? Color{0.7f, 1.0f, 0.8f, 1} : Color{0.7f, 0.95f, 1.0f, 1}, true);
    refresh_power_row();
    return;
  }
  // A pack already owned goes first; only when that fails is one bought, and then use_best is
  // called again, because the purchase alone does not activate it here.
  PackUseResult used = buffs.use_best(kind);
  bool dev_free = false;
  if (!used.ok) {
    const PurchaseResult bought = svc.get<StoreService>().purchase(speed ? "speed_shot" : "calm_shot");
    if (bought.ok) {
      used = buffs.use_best(kind);
      dev_free = bought.dev_free;
    }
  }
  if (used.ok) {
    // The power works during a turn too, as the next slice of beat_wait picks up the new pace;
    // only its message is left out, since the beat panel belongs to the sequence.
    if (busy_) {
      refresh_power_row();
      return;
    }
    std::string text;
    if (dev_free)
      text = strf(speed ? "SPEED pack (%s)\nActivated.\n\nแพ็กเร่งเร็ว" : "CALM pack (%s)\nActivated.\n\nแพ็กใจเย็น",
                  "DEV FREE");
    else
      text = speed ? "SPEED UP\nWaits shrink.\n\nเร่งเร็ว — รอสั้นลง" : "CALM DOWN\nChaos cools.\n\nใจเย็น — มรสุมเบา";
    start_side_beat(text, 1.4, speed ? Color{0.65f, 1.0f, 0.7f, 1} : Color{0.65f, 0.95f, 1.0f, 1}, true);
  }
  refresh_power_row();
}

// ---- Play again, Menu, Classic --------------------------------------------------

void ReignsScreen::on_again() {
  Services& svc = services();
  svc.get<AudioBus>().play_sfx("ui_select");
  // The ending's scene, and any beat over it, stop before the new run shows.
  ending_.cancel();
  side_beat_.cancel();
  side_beat_restore_.reset();
  hide_beat();
  GameState& gs = svc.get<GameState>();
  // Restarts the mode being played, or the main story when none is set. It comes before the
  // refresh and show_card below, which read the deck.
  svc.get<ModeManager>().start_mode(gs.current_mode.empty() ? "main_story" : gs.current_mode);
  end_panel->hide();
  show_tip_ = true;
  busy_ = false;
  refresh_meters();
  show_card(deck().last_card);
  show_tip_now(true);
}

// Not held back by busy_, so it also works in the middle of a sequence. The save comes before the
// change of screen.
void ReignsScreen::on_menu() {
  Services& svc = services();
  svc.get<AudioBus>().play_sfx("ui_select");
  svc.get<SaveManager>().save_game();
  svc.get<Screens>().change_to(kMainMenu);
}

void ReignsScreen::on_classic() {
  Services& svc = services();
  svc.get<AudioBus>().play_sfx("ui_select");
  Screens& screens = svc.get<Screens>();
  // A busy screen ignores the button silently; an idle one without the day screen shows the
  // message and stays.
  if (busy_ || !screens.exists(kDayScreen)) {
    // Until the day screen is in the game, say so instead of doing nothing.
    if (!busy_)
      start_side_beat("วันคลาสสิกโกลาหลยังไม่เปิด\nClassic Chaos days aren't open yet.", 1.6, {1, 1, 1, 1}, false);
    return;
  }
  svc.get<GameState>().set_flag("classic_mode");
  screens.change_to(kDayScreen);
}

}  // namespace zt::ui
