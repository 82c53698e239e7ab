/*
 * Gives a test its own data folder and deterministic services, and removes both afterwards.
 */
#include "support/TestServices.hpp"

#include <atomic>
#include <unistd.h>

namespace zt::test {

namespace {
std::atomic<int> g_counter{0};
}

TestServices::TestServices(uint64_t seed) {
  // The process id separates concurrent runs, and the counter separates objects within one run.
  dir_ = std::filesystem::temp_directory_path() /
         ("zt_test_" + std::to_string(::getpid()) + "_" + std::to_string(g_counter++));
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
  svc_ = std::make_unique<Services>();
  svc_->set_data_dir(dir_);
  svc_->rng().seed(seed);
  svc_->clock().set_unix(1798675200);  // 2027-01-01 00:00:00 UTC
  svc_->clock().set_date({2027, 1, 1});
  svc_->log().set_quiet(true);
}

TestServices::~TestServices() {
  // Services end before the folder they were pointed at is deleted.
  svc_.reset();
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

std::filesystem::path source_dir() { return ZT_SOURCE_DIR; }

}  // namespace zt::test
