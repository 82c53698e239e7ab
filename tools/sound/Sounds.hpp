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
// twin lends its punctuation (a question's rise, a shout's energy).
enum class Speaker { Wife, Husband };
Buf make_voice(const std::string& thai, const std::string& english, Speaker who, const std::string& id);

}  // namespace zt::sound
