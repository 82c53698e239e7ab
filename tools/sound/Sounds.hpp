#pragma once
// The sound set: effects and interface sounds, music beds and stings, and a
// babble clip for every voice id.
#include <string>
#include <vector>

#include "Synth.hpp"

namespace zt::sound {

// Every effect and interface id of the audio service's fixed list (mono).
const std::vector<std::string>& effect_ids();
Buf make_effect(const std::string& id);

// The seven beds (seamless stereo loops) and the two stings.
const std::vector<std::string>& music_ids();
bool is_bed(const std::string& id);
Stereo make_music(const std::string& id);

// A clip that babbles the Thai line in the speaker's voice; the English
// twin lends its punctuation (a question's rise, a shout's energy). It
// lasts at most `max_seconds`: a long line is spoken faster, and one that
// would still run over fades out by then. `cast` names the woman speaking
// (empty: the shared wife's voice); each of the casts of `voice_casts` has
// a pitch and timbre of her own.
enum class Speaker { Wife, Husband };
Buf make_voice(const std::string& thai, const std::string& english, Speaker who, const std::string& id,
               double max_seconds, const std::string& cast = "");
// The women who speak in a voice of their own (the others, and the shared
// wife, speak in the wife's).
const std::vector<std::string>& voice_casts();

}  // namespace zt::sound
