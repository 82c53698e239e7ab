#pragma once
// A fresh services object for one test: seeded random source, a fixed
// clock, a quiet log and a temporary data folder that is removed afterwards.
#include <filesystem>
#include <memory>
#include <string>

#include "core/Clock.hpp"
#include "core/Log.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace zt::test {

class TestServices {
public:
  explicit TestServices(uint64_t seed = 12345);
  ~TestServices();
  Services& operator*() { return *svc_; }
  Services* operator->() { return svc_.get(); }
  Services& svc() { return *svc_; }
  const std::filesystem::path& dir() const { return dir_; }

private:
  std::unique_ptr<Services> svc_;
  std::filesystem::path dir_;
};

// Whether the run was started with --bless (rewrite golden images).
bool bless_mode();
// The tests' own data folder (tests/golden etc.) in the source tree.
std::filesystem::path source_dir();

}  // namespace zt::test
