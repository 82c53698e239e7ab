#pragma once
// Writing a file whole or not at all: the text goes to a temporary file
// beside the target (target + ".tmp"), every write is checked, the file is
// flushed, synced and closed and only then renamed over the target; the
// folder is synced after the rename so the new name survives a power cut.
// Any failure removes the temporary file and leaves the old target as it was.
#include <filesystem>
#include <functional>
#include <string>

namespace zt {

using RenameStep = std::function<bool(const std::filesystem::path& from, const std::filesystem::path& to)>;

// `rename_step` replaces the final rename when set (tests interrupt it).
bool write_file_atomically(const std::filesystem::path& target, const std::string& text,
                           const RenameStep& rename_step = {});

}  // namespace zt
