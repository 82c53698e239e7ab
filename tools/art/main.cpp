// Writes the game's SVG art sources. Usage: zt_artgen <assets-src/art folder>
// A file is rewritten only when its drawing changed, so the build only
// rasterises what is new.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <unistd.h>

#include "Pictures.hpp"

namespace fs = std::filesystem;

namespace {

std::string read_all(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return {};
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Writes through a temporary file and a rename, so a reader (or a second
// build running at the same time) never sees half a file.
bool write_if_changed(const fs::path& p, const std::string& text, bool& changed) {
  changed = false;
  std::error_code ec;
  if (fs::exists(p, ec) && read_all(p) == text) return true;
  fs::create_directories(p.parent_path(), ec);
  fs::path tmp = p;
  tmp += ".tmp" + std::to_string(::getpid());
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << text;
    out.flush();
    if (!out) {
      fs::remove(tmp, ec);
      return false;
    }
  }
  fs::rename(tmp, p, ec);
  if (ec) {
    fs::remove(tmp, ec);
    return false;
  }
  changed = true;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder> | --list\n", argv[0]);
    return 2;
  }
  std::vector<art::Picture> pics;
  art::add_cast(pics);
  art::add_icons(pics);
  art::add_backdrops(pics);
  if (std::string(argv[1]) == "--list") {
    for (const auto& p : pics) std::printf("%s\n", p.rel.c_str());
    return 0;
  }
  fs::path root = argv[1];
  int written = 0;
  for (const auto& p : pics) {
    bool changed = false;
    if (!write_if_changed(root / p.rel, p.svg, changed)) {
      std::fprintf(stderr, "zt_artgen: cannot write %s\n", (root / p.rel).string().c_str());
      return 1;
    }
    written += changed ? 1 : 0;
  }
  std::printf("zt_artgen: %zu pictures, %d redrawn\n", pics.size(), written);
  return 0;
}
