// One seeded sandbox run of 100 nights, answered in a fixed turn and taken
// through the save file halfway: every night's report and the want it
// rolled (kept as a digest a night), the run log as the screens read it and
// the final save text come out exactly as recorded (rerun with --bless to
// record them again).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "autoload/DayLoop.hpp"
#include "autoload/GameState.hpp"
#include "autoload/ModeManager.hpp"
#include "autoload/SaveManager.hpp"
#include "autoload/WifeWantManager.hpp"
#include "core/Format.hpp"
#include "support/TestServices.hpp"

namespace zt {
namespace {

std::string read_text(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// FNV-1a, enough to tell one night's text from another.
std::string digest(const std::string& text) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return strf("%016llx", static_cast<unsigned long long>(h));
}

void answer(Services& svc, int night) {
  auto& want = svc.get<WifeWantManager>();
  static const char* const steers[] = {"gift", "feed", "buffalo", "sweet", "rest"};
  switch (night % 8) {
    case 0: want.meet_want(); break;
    case 1: want.compromise_want(); break;
    case 2: want.ignore_want("work"); break;
    case 3: want.ignore_want("refuse"); break;
    default: want.steer_action(steers[night % 5]); break;
  }
}

TEST(SandboxRunGolden, ASeededRunReportsAndSavesAsRecorded) {
  auto run = std::make_unique<test::TestServices>(2026);
  (*run)->get<SaveManager>().hold_autosaves();
  (*run)->get<ModeManager>().start_mode("sandbox");
  std::string text;
  for (int night = 1; night <= 100; ++night) {
    Services& svc = **run;
    answer(svc, night);
    const DayReport r = DayLoop::advance(svc);
    std::string seen;
    for (const DayEvent& e : r.events) seen += e.kind + " " + e.data.dump() + "\n";
    if (r.has_week) seen += "week " + r.week.to_json().dump() + "\n";
    seen += "want " + svc.get<WifeWantManager>().current_want.dump() + "\n";
    text += "night " + std::to_string(r.day) + " " + digest(seen) + "\n";
    if (night == 50) {
      auto next = std::make_unique<test::TestServices>(77);
      svc.set_data_dir((*next)->data_dir());
      ASSERT_TRUE(svc.get<SaveManager>().save_game());
      ASSERT_TRUE((*next)->get<SaveManager>().load_game());
      run = std::move(next);
      (*run)->get<SaveManager>().hold_autosaves();
    }
  }
  // The log read front to back, by index and from the back.
  const auto& log = (*run)->get<GameState>().log_entries;
  ASSERT_EQ(log.size(), static_cast<std::size_t>(GameState::MAX_LOG));
  std::size_t i = 0;
  std::string seen;
  for (const LogEntry& e : log) {
    ASSERT_EQ(e, log[i]);
    seen += to_json(e).dump() + "\n";
    ++i;
  }
  text += "log " + digest(seen) + "\n";
  for (auto it = log.rbegin(); it != log.rend(); ++it) ASSERT_EQ(*it, log[--i]);
  EXPECT_EQ(log.front(), log[0]);
  EXPECT_EQ(log.back(), log[log.size() - 1]);
  // The story deck's entry is left out: no night of the sandbox touches it.
  Json saved = (*run)->get<SaveManager>().gather();
  saved.erase("reigns");
  text += SaveManager::serialize(saved);

  const std::filesystem::path golden = std::filesystem::path(ZT_SOURCE_DIR) / "tests/golden/life/sandbox_run.txt";
  if (test::bless_mode() || !std::filesystem::exists(golden)) {
    std::filesystem::create_directories(golden.parent_path());
    std::ofstream(golden, std::ios::binary) << text;
    if (!test::bless_mode()) FAIL() << "golden was missing; written to " << golden;
    return;
  }
  const std::string want = read_text(golden);
  if (text != want) {
    const std::filesystem::path seen = golden.parent_path() / "sandbox_run.actual.txt";
    std::ofstream(seen, std::ios::binary) << text;
    FAIL() << "the run differs from " << golden << "; this run is in " << seen;
  }
}

}  // namespace
}  // namespace zt
