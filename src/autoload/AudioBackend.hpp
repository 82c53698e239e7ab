#pragma once
// The audio service plays through the engine's sound device interface.
#include "platform/audio/AudioBackend.hpp"

namespace zt {
using platform::AudioBackend;
using platform::SilentAudioBackend;
}  // namespace zt
