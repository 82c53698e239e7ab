#pragma once
// Turning buffers into files: 16-bit mono WAV, Ogg Vorbis, and writing a
// file only when its bytes changed (through a temporary name and a rename,
// so builds that share the asset folder never see half a file).
#include <filesystem>
#include <string>

#include "Synth.hpp"

namespace zt::sound {

std::string wav_bytes(const Buf& b);
std::string ogg_bytes(const Buf& b, float quality = 0.3f);
// Answers true when the file was (re)written.
bool write_if_changed(const std::filesystem::path& path, const std::string& bytes);

}  // namespace zt::sound
