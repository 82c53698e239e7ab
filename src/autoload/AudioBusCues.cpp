// The cue operations of AudioBus: the story's bed from the meters, a card's
// ask, a reaction kind's effects and voices, an ending, and the delayed
// follow-up voice. The tables themselves are in AudioCues.cpp.
#include <memory>

#include "autoload/Art.hpp"
#include "autoload/AudioBus.hpp"
#include "autoload/AudioCues.hpp"
#include "autoload/DeckCard.hpp"
#include "autoload/DemandDeck.hpp"
#include "autoload/GameState.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace zt {

using namespace audio_cues;

namespace {
// Draws a random number only when there is a real choice; no options gives an empty view, which
// callers take as no voice.
std::string_view pick_one(Rng& rng, const std::vector<std::string_view>& options) {
  if (options.empty()) return {};
  if (options.size() == 1) return options.front();
  return options[static_cast<std::size_t>(rng.pick_index(options.size()))];
}
}  // namespace

bool AudioBus::play_as_wife() { return svc_.get<GameState>().play_as_wife; }

std::string AudioBus::deal() { return svc_.get<DemandDeck>().wife_deal; }

// The order of the tests is the priority. The bar beats everything, so chaos 80 at the bar still
// plays a bar bed; elsewhere chaos from 75 up beats the deal and love. The three thai_ beds are
// chosen only if their file exists, and each has a later choice to fall to. With love 30, chaos 50
// and a long deal the temple bed wins, or the market bed when the temple file is missing.
void AudioBus::set_music_for_meters(int love, int chaos, bool at_bar) {
  auto have = [&](std::string_view id) { return _find_stream(id).has_value(); };
  std::string_view bed;
  if (at_bar && have("thai_soju")) bed = "thai_soju";
  else if (at_bar) bed = "bar_night";
  else if (chaos >= 75) bed = "tension_bed";
  else if (deal() == "long" && have("thai_temple")) bed = "thai_temple";
  else if (have("thai_market") && love < 45) bed = "thai_market";
  else bed = "gameplay_bed";
  play_music(bed, true);
}

void AudioBus::play_card_ask_audio(const DeckCard& card) {
  // Muted stops the whole ask here, so unlike a direct play_voice it shows no caption and emits no
  // voice_played.
  if (muted || card.empty()) return;
  play_sfx("card");
  // A voice written on the card replaces the cue tables entirely, including the row's extra
  // effect.
  if (card.voice && !card.voice->empty()) {
    play_voice(*card.voice);
    return;
  }
  std::string_view voice;
  if (const CardCue* row = card_cue(card.id)) {
    if (!row->effect.empty()) play_sfx(row->effect);
    if (!row->as_wife.empty() && play_as_wife()) voice = row->as_wife;
    else voice = pick_one(svc_.rng(), row->voices);
  } else {
    // A card without a row of its own takes a voice from its pack.
    voice = pick_one(svc_.rng(), pack_cue(card.pack).voices);
  }
  play_voice(voice);
}

void AudioBus::play_event_audio(std::string_view kind) {
  const EventCue* row = event_cue(kind);
  // A kind without a cue row uses the sound and voice of its reaction row; one unknown there too
  // gets the default, the day sound and no voice.
  if (!row) {
    ReactionRow look = Art::reaction_for(kind);
    if (!look.sfx.empty()) play_sfx(look.sfx);
    if (!look.voice.empty()) play_voice(look.voice);
    return;
  }
  Rng& rng = svc_.rng();
  for (const Effect& e : row->effects) {
    switch (e.pick) {
      case Effect::Pick::Fixed: play_sfx(e.id, e.pitch); break;
      // Uses the alternative when the first id has no loaded stream.
      case Effect::Pick::IfHas: play_sfx(_has(e.id) ? e.id : e.alt, e.pitch); break;
      case Effect::Pick::EvenChance: play_sfx(rng.chance(0.5) ? e.id : e.alt, e.pitch); break;
    }
  }
  if (!row->sting.empty()) _play_music_oneshot(row->sting);
  if (!row->bed.empty()) play_music(row->bed, true);
  // A kind matching the row's own_voice_kind gets that fixed voice with no random draw; otherwise
  // one of the row's voices is picked.
  std::string_view voice = (!row->own_voice_kind.empty() && kind == row->own_voice_kind) ? row->own_voice
                                                                                        : pick_one(rng, row->voices);
  if (!voice.empty()) play_voice(voice);
  std::string_view then = pick_one(rng, row->then);
  if (!then.empty()) await_voice_then(then);
}

void AudioBus::play_ending_audio(std::string_view ending_id) {
  // Only old_age depends on which side the player takes; the flag is false for all other endings.
  const EndingCue& row = ending_cue(ending_id, ending_id == "old_age" && play_as_wife());
  if (!row.effect.empty()) play_sfx(row.effect);
  if (!row.sting.empty()) _play_music_oneshot(row.sting);
  if (!row.voice.empty()) play_voice(row.voice);
  if (!row.bed.empty()) play_music(row.bed, true);
  if (!row.then.empty()) await_voice_then(row.then);
}

// The delay runs from this call, not from the end of the clip now playing. Muting later does not
// cancel a queued voice; it then shows its caption without sound.
void AudioBus::await_voice_then(std::string_view next_id) {
  if (muted || next_id.empty()) return;
  // Copied because the caller's text may be gone when the voice falls due.
  std::string id(next_id);
  if (game_timer_) {
    // The timer may outlive this object. alive_ dies with it, so the callback checks the token
    // before touching this.
    std::weak_ptr<int> alive = alive_;
    game_timer_(FOLLOW_UP_SECONDS, [this, alive, id] {
      if (alive.lock()) play_voice(id);
    });
    return;
  }
  pending_.push_back({FOLLOW_UP_SECONDS, pending_order_++, id});
}

}  // namespace zt
