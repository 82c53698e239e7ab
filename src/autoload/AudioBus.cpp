/*
 * Finds sound files by id and plays them through an owned backend, while keeping the caption,
 * music-fade and follow-up state that goes with them. Installing a backend rebuilds the player
 * list, one entry per fixed id, and an entry's position is the slot number given to the device.
 * Effects need such an entry; voices and music are looked up on disk when asked for. A voice shows
 * its caption first, then sounds if it can, and is announced either way. The frame update moves
 * the fade, the captions and the queued voices, then the device itself.
 */
#include "autoload/AudioBus.hpp"

#include <algorithm>

#include "autoload/DemandDeck.hpp"
#include "autoload/DevMode.hpp"
#include "core/CaptionText.hpp"
#include "core/Log.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"
#include "core/Utf8.hpp"
#include "data/PhraseVoices.hpp"
#include "data/VoiceLines.hpp"

namespace zt {

namespace {

constexpr std::string_view VOICE_PREFIX = "voice_";

// A text shorter than the prefix is compared whole, so it needs no length check.
bool starts_with(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// Ids become file names: letters, digits and underscores only.
bool safe_id(std::string_view id) {
  if (id.empty()) return false;
  return std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// "voice_man_bar" -> "man bar": the id's own words, for a caption of last resort.
std::string id_words(std::string_view id) {
  std::string s(id);
  // Removes the prefix wherever it occurs, not only at the front; the text shrinks each pass, so
  // the loop ends.
  for (std::size_t at; (at = s.find(VOICE_PREFIX)) != std::string::npos;) s.erase(at, VOICE_PREFIX.size());
  std::replace(s.begin(), s.end(), '_', ' ');
  return utf8::trim(s);
}

// A woman's line in the voice of the woman in the wife's place: her cast's
// folder under the voice folder holds her own clip of it. A cast outside
// the deck's six, and the husband's lines, have none.
std::optional<std::string> cast_clip(AudioBackend& be, const std::string& root, std::string_view cast,
                                     std::string_view vid) {
  if (starts_with(vid, "voice_man_") || !safe_id(vid)) return std::nullopt;
  const auto& casts = DemandDeck::WIFE_CASTS;
  // The cast becomes a folder name below, so only a name from the deck's list goes further.
  if (std::find(casts.begin(), casts.end(), cast) == casts.end()) return std::nullopt;
  for (const char* ext : {".mp3", ".ogg", ".wav"}) {
    std::string path = root + "/assets/audio/sfx/voice/" + std::string(cast) + "/" + std::string(vid) + ext;
    if (be.exists(path)) return path;
  }
  return std::nullopt;
}

}  // namespace

const std::vector<std::string>& AudioBus::all_ids() {
  // Built once. Position matters: start_players makes its players in this order, and play_sfx
  // passes that position to the device as the effect slot.
  static const std::vector<std::string> ids = [] {
    std::vector<std::string> v = {
        // effects
        "click", "card", "fart", "fart_big", "fart_squeak", "buffalo", "fail", "win", "secret", "twist", "day",
        "coins", "temple_bell", "ouch", "cheer", "water_splash", "boom", "dramatic", "whoosh", "pop", "cash_drop",
        "tuk_tuk", "shop_ding", "slapstick", "phone_buzz", "crowd_laugh", "crowd_laugh_big", "glass_clink",
        "kiss_comedy", "phone_notify", "cash_register", "whoosh_comic", "rain_soft",
        // interface sounds
        "ui_click", "ui_select", "ui_error", "ui_bong", "ui_question", "ui_fanfare", "ui_open", "ui_close",
        "ui_drop", "ui_glass", "ui_glitch", "ui_pluck", "ui_scratch", "ui_switch", "ui_toggle"};
    const auto& voices = VoiceLines::ids();
    v.insert(v.end(), voices.begin(), voices.end());
    return v;
  }();
  return ids;
}

AudioBus::AudioBus(Services& svc) : svc_(svc), asset_root_(ZT_SOURCE_DIR) {}

AudioBus::~AudioBus() = default;

// The device is stored before start_players runs, because the file lookup there calls backend(),
// which would otherwise find none and install the silent one.
void AudioBus::set_backend(std::unique_ptr<AudioBackend> backend) {
  backend_ = std::move(backend);
  start_players();
}

// Never answers null: the first use without a device installs the silent one, which runs the whole
// start-up. A real device set later runs it again and replaces the players.
AudioBackend& AudioBus::backend() {
  if (!backend_) set_backend(std::make_unique<SilentAudioBackend>());
  return *backend_;
}

// Starts the sound state afresh for a new device: no bed is current and no fade is running.
// Streams are looked up under the present asset root, so the root should be set before the device.
void AudioBus::start_players() {
  players_.clear();
  current_music_.clear();
  fading_ = false;
  music_db_ = MUSIC_DB;
  for (const std::string& id : all_ids()) {
    Player p;
    p.id = id;
    if (auto path = _find_stream(id); path && backend_->preload(*path)) p.stream = *path;
    // A player is added even when its file is missing, so positions keep matching all_ids();
    // play_sfx tries the lookup again later.
    players_.push_back(std::move(p));
  }
}

// Answers -1 for an id outside the fixed list.
int AudioBus::player_index(std::string_view id) const {
  for (std::size_t i = 0; i < players_.size(); ++i)
    if (players_[i].id == id) return static_cast<int>(i);
  return -1;
}

bool AudioBus::_has(std::string_view id) const {
  int i = player_index(id);
  return i >= 0 && !players_[static_cast<std::size_t>(i)].stream.empty();
}

// The folder counts before the format: sfx/x.wav is taken over music/x.mp3. A voice id has up to
// nine candidates, any other id six.
std::optional<std::string> AudioBus::_find_stream(std::string_view id) {
  if (!safe_id(id)) return std::nullopt;
  AudioBackend& be = backend();
  std::vector<std::string> bases;
  if (starts_with(id, VOICE_PREFIX)) bases.push_back("sfx/voice/");
  bases.push_back("sfx/");
  bases.push_back("music/");
  for (const std::string& base : bases)
    for (const char* ext : {".mp3", ".ogg", ".wav"}) {
      std::string path = asset_root_ + "/assets/audio/" + base + std::string(id) + ext;
      if (be.exists(path)) return path;
    }
  return std::nullopt;
}

// ---- effects ------------------------------------------------------------

void AudioBus::play_sfx(std::string_view id, double pitch_scale) {
  if (muted) return;
  AudioBackend& be = backend();
  static const std::pair<std::string_view, std::string_view> aliases[] = {
      {"card", "ui_open"}, {"click", "ui_click"}, {"whoosh", "whoosh_comic"}, {"win", "cheer"}};
  for (const auto& [from, to] : aliases)
    if (id == from && _has(to)) {
      id = to;
      break;
    }
  int i = player_index(id);
  // An id without a player stays silent even if a file of that name exists.
  if (i < 0) return;
  Player& p = players_[static_cast<std::size_t>(i)];
  // Looks again for a file that was missing or failed to load at start-up, so an effect added
  // while the game runs is picked up on its next use.
  if (p.stream.empty()) {
    if (auto path = _find_stream(id); path && be.preload(*path)) p.stream = *path;
  }
  if (p.stream.empty()) return;
  p.pitch = pitch_scale;
  be.play_effect(i, p.stream, pitch_scale, EFFECT_DB);
}

// ---- voice --------------------------------------------------------------

void AudioBus::play_voice(std::string_view id) {
  if (id.empty()) return;
  AudioBackend& be = backend();
  std::string vid = starts_with(id, VOICE_PREFIX) ? std::string(id) : std::string(VOICE_PREFIX) + std::string(id);
  std::string clip;
  if (auto own = cast_clip(be, asset_root_, svc_.get<DemandDeck>().wife_cast, vid)) {
    clip = *own;
  } else if (auto path = _find_stream(vid)) {
    clip = *path;
  } else if (int i = player_index(vid); i >= 0 && !players_[static_cast<std::size_t>(i)].stream.empty()) {
    clip = players_[static_cast<std::size_t>(i)].stream;
  } else if (int j = player_index(id); j >= 0 && !players_[static_cast<std::size_t>(j)].stream.empty()) {
    clip = players_[static_cast<std::size_t>(j)].stream;
  }
  // Comes before the mute check so that a muted or missing clip still has its caption.
  show_voice_subtitle(vid);
  if (muted || clip.empty()) {
    voice_played.emit(vid);
    return;
  }
  // The pitch is drawn only for a clip that will sound; a silent voice takes no random number.
  double pitch = svc_.rng().randf_range(VOICE_PITCH_MIN, VOICE_PITCH_MAX);
  be.play_voice(clip, pitch, VOICE_DB);
  voice_played.emit(vid);
}

bool AudioBus::captions_en() { return svc_.get<DevMode>().spoken_caption_en(); }

// The English chain is the line's English, the phrase's English, then the id's words. The Thai
// chain is the line's Thai, the phrase's English, then the line's English; it may end empty, and
// show_voice_subtitle then fills in the id's words.
std::string AudioBus::voice_caption_text(std::string_view voice_id) {
  auto take = [](const std::string& s) { return utf8::trim(s); };
  VoiceLine line = VoiceLines::get_line(voice_id);
  std::string out;
  if (captions_en()) {
    out = take(line.en);
    if (out.empty()) out = take(PhraseVoices::caption_en(voice_id));
    if (out.empty()) out = id_words(voice_id);
  } else {
    out = take(line.th);
    if (out.empty()) out = take(PhraseVoices::caption_en(voice_id));
    if (out.empty()) out = take(line.en);
  }
  return safe_text(out);
}

void AudioBus::show_voice_subtitle(std::string_view voice_id, double hold) {
  std::string caption = voice_caption_text(voice_id);
  if (utf8::trim(caption).empty()) caption = id_words(voice_id);
  show_spoken_front(caption, captions_en() ? CAPTION_TAG : CAPTION_TAG_TH, hold, true);
}

void AudioBus::show_spoken_front(std::string_view text, std::string_view tag, double hold, bool from_voice) {
  // When a keeper is set and reports failure, the caption is dropped with a warning, but
  // play_voice still goes on to sound its clip. With no keeper set, the caption is kept in
  // subtitles_ as usual.
  if (bar_keeper_ && !bar_keeper_()) {
    svc_.log().warn("Voice subtitle UI failed to build");
    return;
  }
  std::string caption = safe_text(utf8::trim(text));
  // An empty text leaves the caption now showing as it is.
  if (caption.empty()) return;
  // Voice captions have a fixed time and ignore hold; for other text hold counts, but not below
  // the minimum.
  double keep = from_voice ? VoiceSubtitles::VOICE_KEEP : std::max(hold, VoiceSubtitles::MIN_KEEP);
  subtitles_.show(std::string(tag), std::move(caption), keep);
}

// ---- music --------------------------------------------------------------

void AudioBus::play_music(std::string_view id, bool fade) {
  if (music_muted || id.empty()) return;
  AudioBackend& be = backend();
  // Asking for the bed already playing does not restart it, so callers may ask repeatedly. If that
  // bed has stopped, it is started again.
  if (id == current_music_ && be.music_playing()) return;
  auto path = _find_stream(id);
  if (!path) return;
  // Every bed loops, whichever of the three formats it comes in.
  double start_db = fade ? MUSIC_FADE_FROM_DB : MUSIC_DB;
  // The fields below change only once the device has accepted the file, so a missing or refused
  // bed leaves the previous one recorded, with its fade.
  if (!be.play_music(*path, true, start_db)) return;
  current_music_ = std::string(id);
  music_db_ = start_db;
  fading_ = fade;
  fade_elapsed_ = 0;
}

// Obeys muted rather than music_muted, and leaves the current bed and its fade alone.
void AudioBus::_play_music_oneshot(std::string_view id) {
  if (muted) return;
  auto path = _find_stream(id);
  if (!path) return;
  backend().play_sting(*path, STING_DB);
}

// ---- per frame ----------------------------------------------------------

void AudioBus::update(double dt) {
  if (dt < 0) dt = 0;
  AudioBackend& be = backend();
  if (fading_) {
    fade_elapsed_ += dt;
    double k = std::min(1.0, fade_elapsed_ / MUSIC_FADE_SECONDS);
    // Linear in decibels: 0.35 s into the 0.7 s fade k is 0.5, which gives -28 + 14 * 0.5 = -21
    // dB.
    music_db_ = MUSIC_FADE_FROM_DB + (MUSIC_DB - MUSIC_FADE_FROM_DB) * k;
    if (k >= 1.0) {
      music_db_ = MUSIC_DB;
      fading_ = false;
    }
    be.set_music_volume(music_db_);
  }
  subtitles_.update(dt);
  if (!pending_.empty()) {
    for (Pending& p : pending_) p.left -= dt;
    // Due voices are moved out before any is played, because play_voice emits a signal and a
    // listener that queues another follow-up would change pending_ during the loop.
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
      // The small tolerance keeps rounding in the repeated subtraction from holding a voice back
      // one more frame.
      if (it->left <= 1e-9) {
        due.push_back(std::move(*it));
        it = pending_.erase(it);
      } else {
        ++it;
      }
    }
    // The most overdue plays first: after a 0.5 s frame, voices that had 0.2 and 0.4 s left stand
    // at -0.3 and -0.1. Equal times go in the order they were queued.
    std::sort(due.begin(), due.end(),
              [](const Pending& a, const Pending& b) { return a.left != b.left ? a.left < b.left : a.order < b.order; });
    for (const Pending& p : due) play_voice(p.id);
  }
  be.update();
}

}  // namespace zt
