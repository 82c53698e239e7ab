#pragma once
// The sound set: effects and interface sounds, music beds and stings, and a
// babble clip for every voice id, each answered as a mono buffer.
#include <string>
#include <vector>

#include "Synth.hpp"

namespace zt::sound {

// Every effect and interface id of the audio service's fixed list.
const std::vector<std::string>& effect_ids();
Buf make_effect(const std::string& id);

// The seven beds (seamless loops) and the two stings.
const std::vector<std::string>& music_ids();
Buf make_music(const std::string& id);

// A clip that babbles the Thai line in the speaker's voice.
enum class Speaker { Wife, Husband };
Buf make_voice(const std::string& thai, Speaker who, const std::string& id);

}  // namespace zt::sound
