#pragma once
// The cue tables of the audio service: which effects, sting, bed and voices
// sound for a reaction kind, a card coming into view and an ending. The
// service runs them (AudioBusCues.cpp); the tests read them as tables.
#include <string_view>
#include <vector>

namespace zt::audio_cues {

// One effect step of a cue.
struct Effect {
  enum class Pick {
    Fixed,      // `id`
    IfHas,      // `id` when its player holds a stream, else `alt`
    EvenChance  // `id` or `alt`, one drawn with even chance
  };
  std::string_view id;
  std::string_view alt;
  Pick pick = Pick::Fixed;
  double pitch = 1.0;
  bool operator==(const Effect&) const = default;
};

// A row of the event table; steps run as effects, sting, bed, voice, then.
struct EventCue {
  std::vector<std::string_view> kinds;
  std::vector<Effect> effects;
  std::string_view sting;
  std::string_view bed;
  std::vector<std::string_view> voices;  // one drawn when several
  std::vector<std::string_view> then;    // follow-up, one drawn when several
  // A kind of the row that speaks a voice of its own instead.
  std::string_view own_voice_kind;
  std::string_view own_voice;
};

// A row of the card ask table.
struct CardCue {
  std::vector<std::string_view> ids;
  std::vector<std::string_view> voices;  // one drawn when several
  std::string_view effect;               // extra effect, played before the voice
  std::string_view as_wife;              // the voice when the player plays the wife
};

struct PackCue {
  std::string_view pack;  // empty: any other pack, or none
  std::vector<std::string_view> voices;
};

// A row of the ending table; steps run as effect, sting, voice, then the
// bed or the follow-up.
struct EndingCue {
  std::string_view id;  // empty: any other id
  bool as_wife = false; // the row only for a run played as the wife (old age)
  std::string_view effect;
  std::string_view sting;
  std::string_view voice;
  std::string_view bed;
  std::string_view then;
};

const std::vector<EventCue>& event_table();
const std::vector<CardCue>& card_table();
const std::vector<PackCue>& pack_table();
const std::vector<EndingCue>& ending_table();

// The row for a kind / card id / pack / ending; nullptr when none (for the
// pack table and the ending table, the catch-all row is answered instead).
const EventCue* event_cue(std::string_view kind);
const CardCue* card_cue(std::string_view card_id);
const PackCue& pack_cue(std::string_view pack);
const EndingCue& ending_cue(std::string_view ending_id, bool as_wife);

// Every voice that a follow-up cuts 1.15 s after it starts, each once: the
// first voices of the event and ending rows with a follow-up, and the ask
// voices of the cards that the main-story screen's bar and dump actions
// show just before their own follow-up (the bar's cards and the woman
// picker's partner card, the dump card).
std::vector<std::string_view> followed_voices();

}  // namespace zt::audio_cues
