#pragma once
// What the fuzz targets share: a scratch folder of this process (removed
// again when the fuzzer exits) and a fresh, seeded services object whose
// save file holds the fuzzer's bytes.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "autoload/SaveManager.hpp"
#include "core/Clock.hpp"
#include "core/Log.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace zt::fuzz {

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

inline const std::filesystem::path& work_dir() {
  static const WorkDir dir;
  return dir.path;
}

// Seeds the services and writes the bytes as the save file.
inline void prepare(Services& svc, const uint8_t* data, size_t size) {
  svc.set_data_dir(work_dir());
  svc.log().set_quiet(true);
  svc.rng().seed(1);
  svc.clock().set_unix(1798675200);
  svc.clock().set_date({2027, 1, 1});
  auto& save = svc.get<SaveManager>();
  std::error_code ec;
  std::filesystem::remove(save.SAVE_PATH(), ec);
  std::ofstream out(save.SAVE_PATH(), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace zt::fuzz
