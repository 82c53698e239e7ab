#pragma once
// The game's one sound output: effects and interface sounds by sound id,
// spoken clips by voice id (each with its caption in the subtitle bar), one
// looping music bed and one-shot stings. Every operation returns at once and
// none fails: a missing asset is silence, and a voice still shows its
// caption and still announces `voice_played`.
//
// Assets lie under <asset root>/assets/audio/: effects in sfx/, voice clips
// in sfx/voice/, beds and stings in music/, each as .mp3, .ogg or .wav
// (tried in that order). Ids become file names, so only ids of letters,
// digits and underscores are ever looked up.
//
// The cue tables (the story's bed, a card's ask, a reaction kind, an ending,
// the delayed follow-up voice) are in AudioBusCues.cpp; their data in
// AudioCues.hpp.
//
// The service plays through an AudioBackend (set_backend, which also loads
// the fixed list); until one is set it is silent. `update(dt)` runs once a
// frame: the bed's fade, the caption's keep-and-fade and the follow-up
// voices (unless a game timer is given) advance there.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "autoload/AudioBackend.hpp"
#include "autoload/VoiceSubtitles.hpp"
#include "core/Signal.hpp"

namespace zt {

class Services;
struct DeckCard;

class AudioBus {
public:
  static constexpr double VOICE_DB = -1.0;
  static constexpr double MUSIC_DB = -14.0;
  static constexpr double MUSIC_FADE_FROM_DB = -28.0;
  static constexpr double MUSIC_FADE_SECONDS = 0.7;
  static constexpr double STING_DB = -8.0;
  static constexpr double EFFECT_DB = 0.0;
  static constexpr double VOICE_PITCH_MIN = 0.96;
  static constexpr double VOICE_PITCH_MAX = 1.06;
  static constexpr double FOLLOW_UP_SECONDS = 1.15;
  static constexpr std::string_view CAPTION_TAG = "THAI AUDIO → ENGLISH";
  static constexpr std::string_view CAPTION_TAG_TH = "เสียงภาษาไทย";

  explicit AudioBus(Services& svc);
  ~AudioBus();
  AudioBus(const AudioBus&) = delete;
  AudioBus& operator=(const AudioBus&) = delete;

  // The 153 sound ids that have a player of their own, in preload order:
  // 33 effects, 15 interface sounds, the 105 stock voice clips.
  static const std::vector<std::string>& all_ids();

  // Takes the device and runs the start-up: one effect player per fixed id,
  // each with its stream looked up and loaded.
  void set_backend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend();
  // The folder that holds assets/ (the source tree by default).
  void set_asset_root(std::string root) { asset_root_ = std::move(root); }
  const std::string& asset_root() const { return asset_root_; }

  // ---- sound ----
  void play_sfx(std::string_view id, double pitch_scale = 1.0);
  void play_voice(std::string_view id);
  std::string voice_caption_text(std::string_view voice_id);
  void show_voice_subtitle(std::string_view voice_id, double hold = 2.8);
  void show_spoken_front(std::string_view text, std::string_view tag = CAPTION_TAG, double hold = 4.0,
                         bool from_voice = false);
  // The comic stage of the screen on show, held without ownership (pass the
  // stage's lifetime token); an empty token clears it.
  void set_caption_stage(std::weak_ptr<void> stage) { caption_stage_ = std::move(stage); }
  std::shared_ptr<void> caption_stage() const { return caption_stage_.lock(); }
  void play_music(std::string_view id, bool fade = true);

  // ---- cues ----
  void set_music_for_meters(int love, int chaos, bool at_bar = false);
  void play_card_ask_audio(const DeckCard& card);
  void play_event_audio(std::string_view kind);
  void play_ending_audio(std::string_view ending_id);
  void await_voice_then(std::string_view next_id);

  // Emitted by every play_voice of a non-empty id, with the prefixed id.
  Signal<std::string> voice_played;

  // Public switches; nothing in the game turns them on.
  bool muted = false;        // effects, voice clips and stings (captions still show)
  bool music_muted = false;  // keeps new beds from starting

  // ---- per frame ----
  void update(double dt);

  // A one-shot timer that belongs to the running game (not to a screen);
  // without one, the service counts its follow-ups itself in update().
  using GameTimer = std::function<void(double seconds, std::function<void()> fire)>;
  void set_game_timer(GameTimer timer) { game_timer_ = std::move(timer); }

  // Makes sure the drawn subtitle bar exists, is attached and visible,
  // building it when it is missing; false when it cannot be built. Set by
  // the platform layer that draws the bar.
  using BarKeeper = std::function<bool()>;
  void set_bar_keeper(BarKeeper keeper) { bar_keeper_ = std::move(keeper); }

  // ---- state, for the drawn bar and for checks ----
  VoiceSubtitles& subtitles() { return subtitles_; }
  const std::string& current_music() const { return current_music_; }
  double music_db() const { return music_db_; }
  bool music_fading() const { return fading_; }

  // Whether the id is in the fixed list and its player holds a stream.
  bool _has(std::string_view id) const;
  // Sounds a music id once as a sting.
  void _play_music_oneshot(std::string_view id);
  // The first file of the id's lookup that exists, or nothing.
  std::optional<std::string> _find_stream(std::string_view id);

private:
  struct Player {
    std::string id;
    std::string stream;  // full path; empty when the player has none
    double pitch = 1.0;
  };
  int player_index(std::string_view id) const;
  bool captions_en();
  bool play_as_wife();
  std::string deal();
  void start_players();

  Services& svc_;
  std::unique_ptr<AudioBackend> backend_;
  std::string asset_root_;
  std::vector<Player> players_;
  std::weak_ptr<void> caption_stage_;
  VoiceSubtitles subtitles_;

  std::string current_music_;
  double music_db_ = MUSIC_DB;
  bool fading_ = false;
  double fade_elapsed_ = 0;

  GameTimer game_timer_;
  BarKeeper bar_keeper_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // follow-ups given to a game timer check it
  struct Pending {
    double left;
    long order;
    std::string id;
  };
  std::vector<Pending> pending_;
  long pending_order_ = 0;
};

}  // namespace zt
