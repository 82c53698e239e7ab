#include "core/AtomicFile.hpp"

#include <cstdio>
#include <system_error>
#include <fcntl.h>
#include <unistd.h>

namespace zt {

namespace fs = std::filesystem;

bool write_file_atomically(const fs::path& target, const std::string& text, const RenameStep& rename_step) {
  fs::path temp = target;
  temp += ".tmp";
  std::error_code ec;
  fs::create_directories(target.parent_path(), ec);

  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  ok = std::fflush(f) == 0 && ok;
  ok = ::fsync(::fileno(f)) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  if (ok) {
    if (rename_step) {
      ok = rename_step(temp, target);
    } else {
      fs::rename(temp, target, ec);
      ok = !ec;
    }
  }
  if (!ok) {
    fs::remove(temp, ec);
    return false;
  }
  // The rename lives in the folder: sync it too. A folder that cannot be
  // synced (some file systems refuse) still holds the complete file.
  const int dir = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace zt
