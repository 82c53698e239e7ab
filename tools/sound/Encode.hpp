#pragma once
// Turning buffers into files: 16-bit mono WAV, Ogg Vorbis (mono or stereo),
// and writing a file only when its bytes changed (through a temporary name
// and a rename, so builds that share the asset folder never see half a
// file).
#include <filesystem>
#include <string>

#include "Synth.hpp"

namespace zt::sound {

std::string wav_bytes(const Buf& b);
std::string ogg_bytes(const Buf& b, float quality = 0.3f);
std::string ogg_bytes(const Stereo& s, float quality = 0.4f);
enum class Write { Same, Written, Failed };
Write write_if_changed(const std::filesystem::path& path, const std::string& bytes);

}  // namespace zt::sound
