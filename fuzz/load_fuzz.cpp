// Feeds arbitrary bytes to the save loader: whatever is in the file, the
// load must neither crash, hang nor leak, and a save right after it must
// still write a document that reads back as one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "autoload/SaveManager.hpp"
#include "core/Clock.hpp"
#include "core/Json.hpp"
#include "core/Log.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace {

// A scratch folder of this process, removed again when the fuzzer exits.
struct WorkDir {
  std::filesystem::path path;
  WorkDir() {
    std::filesystem::path base = std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                      : std::filesystem::temp_directory_path();
    path = base / ("zt_save_fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
  }
  ~WorkDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

const std::filesystem::path& work_dir() {
  static const WorkDir dir;
  return dir.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zt::Services svc;
  svc.set_data_dir(work_dir());
  svc.log().set_quiet(true);
  svc.rng().seed(1);
  svc.clock().set_unix(1798675200);
  svc.clock().set_date({2027, 1, 1});

  auto& save = svc.get<zt::SaveManager>();
  std::error_code ec;
  std::filesystem::remove(save.SAVE_PATH(), ec);
  {
    std::ofstream out(save.SAVE_PATH(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const bool loaded = save.load_game();
  if (!save.save_game()) std::abort();
  std::ifstream in(save.SAVE_PATH(), std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const zt::Json back = zt::Json::parse(text, nullptr, false);
  if (!back.is_object() || back.value("version", 0) != 1) std::abort();
  (void)loaded;
  return 0;
}
