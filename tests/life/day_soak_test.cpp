// Seeded sandbox runs of a year each through the day loop, answering or
// steering the want at random, through the save file every 30 days: every
// figure stays in range, a want is answered once a day, and a cost never
// lifts a wallet in the red.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include <unistd.h>

#include "LifeTestSupport.hpp"
#include "autoload/DayLoop.hpp"
#include "autoload/DivorceManager.hpp"
#include "autoload/EconomyManager.hpp"
#include "autoload/GinKhaoManager.hpp"
#include "autoload/GoldManager.hpp"
#include "autoload/GamblingDebtManager.hpp"
#include "autoload/ModeManager.hpp"
#include "autoload/SaveManager.hpp"
#include "autoload/SecretBankManager.hpp"
#include "autoload/WifeAbsenceManager.hpp"
#include "autoload/WifeWantManager.hpp"

namespace zt {
namespace {

void check_ranges(Services& svc, const std::string& where) {
  auto& gs = svc.get<GameState>();
  for (int stat : {gs.relationship, gs.stress, gs.drunk, gs.energy, gs.dignity, gs.reputation, gs.buffalo_health}) {
    ASSERT_GE(stat, 0) << where;
    ASSERT_LE(stat, 100) << where;
  }
  ASSERT_GE(gs.income, 0) << where;
  ASSERT_GE(gs.expenses, 0) << where;
  const auto& banks = svc.get<SecretBankManager>();
  ASSERT_TRUE(banks.husband_suspicion >= 0 && banks.husband_suspicion <= 100) << where;
  ASSERT_TRUE(banks.wife_suspicion >= 0 && banks.wife_suspicion <= 100) << where;
  ASSERT_GE(banks.husband_balance, 0) << where;
  ASSERT_GE(svc.get<GoldManager>().gold_hunger, 0) << where;
  ASSERT_GE(svc.get<GamblingDebtManager>().outstanding_debt, 0) << where;
  ASSERT_GE(svc.get<GinKhaoManager>().asks_today, 0) << where;
  ASSERT_EQ(svc.get<DivorceManager>().state, "ok") << where;  // no divorce in a sandbox
  const auto& want = svc.get<WifeWantManager>();
  ASSERT_TRUE(want.has_want()) << where;
  const std::string kind = js::s(want.current_want, "kind");
  const bool away = svc.get<WifeAbsenceManager>().is_away();
  ASSERT_EQ(kind == "ghost", away) << where;
  ASSERT_EQ(js::s(want.current_want, "id"), kind + "_" + std::to_string(gs.day)) << where;
}

// Between the monthly round trips the autosaves are held, which keeps the
// year quick.
void block_saves(test::TestServices& run) { run->get<SaveManager>().hold_autosaves(); }

TEST(DaySoak, AYearOfSandboxDaysTwoHundredTimes) {
  const std::filesystem::path shm = std::filesystem::path("/dev/shm") / ("zt_day_soak_" + std::to_string(::getpid()));
  std::error_code ec;
  std::filesystem::create_directories(shm, ec);
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    auto run = std::make_unique<test::TestServices>(seed);
    std::mt19937 pick(static_cast<unsigned>(seed * 7919));
    auto roll = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(pick); };
    ASSERT_NO_FATAL_FAILURE(block_saves(*run));
    (*run)->get<ModeManager>().start_mode("sandbox");
    ASSERT_TRUE((*run)->get<GameState>().sandbox);
    for (int d = 1; d <= 365; ++d) {
      Services& svc = **run;
      auto& gs = svc.get<GameState>();
      auto& want = svc.get<WifeWantManager>();
      const std::string where = "seed " + std::to_string(seed) + " day " + std::to_string(gs.day);
      const int before = gs.money;
      Json answer;
      switch (roll(9)) {
        case 0: answer = want.meet_want(); break;
        case 1: answer = want.compromise_want(); break;
        case 2: {
          answer = want.ignore_want("work");
          EffectSet fx;
          fx.money = svc.get<EconomyManager>().work_pay();
          fx.energy = -10;
          fx.stress = 3;
          fx.dignity = 1;
          gs.apply_effects(fx);
          break;
        }
        case 3: answer = want.ignore_want("refuse"); break;
        default: {
          static const char* const steers[] = {"gift", "feed", "buffalo", "sweet", "rest"};
          answer = want.steer_action(steers[roll(5)]);
          break;
        }
      }
      ASSERT_TRUE(answer.is_object()) << where;
      ASSERT_FALSE(js::s(answer, "title").empty()) << where;
      // A cost never lifts an overdrawn wallet (by day only the work pay, a
      // land deal that came good and a new one met at arrivals add money).
      const std::string react = js::s(answer, "react");
      if (before < 0 && js::s(answer, "choice") != "work" && react != "land_win" && react != "arrivals")
        EXPECT_LE(gs.money, before) << where << " " << js::s(answer, "react") << " " << js::s(answer, "title");
      const DayReport r = DayLoop::advance(svc);
      ASSERT_EQ(r.day + 1, gs.day) << where;
      ASSERT_EQ(r.has_week, r.day % 7 == 0) << where;
      ASSERT_NO_FATAL_FAILURE(check_ranges(svc, where));
      if (d % 30 == 0) {
        // Through the save file into a fresh program.
        auto next = std::make_unique<test::TestServices>(seed * 1000 + static_cast<uint64_t>(d));
        // In memory where the system has a place for it: syncing a save to
        // a disk 2,400 times would be most of the soak.
        if (std::filesystem::is_directory(shm)) (*next)->set_data_dir(shm);
        svc.set_data_dir((*next)->data_dir());
        // The held autosaves of the month are written now, as the real game
        // would have written them along the way.
        ASSERT_TRUE(svc.get<SaveManager>().save_game()) << where;
        const Json saved = svc.get<SaveManager>().gather();
        ASSERT_TRUE((*next)->get<SaveManager>().load_game()) << where;
        const Json loaded = (*next)->get<SaveManager>().gather();
        for (const char* key : {"want", "gold", "gin_khao", "gamble", "wife_trip", "secret_banks", "twists"})
          ASSERT_EQ(loaded[key], saved[key]) << where << " " << key;
        run = std::move(next);
        ASSERT_NO_FATAL_FAILURE(block_saves(*run));
        ASSERT_NO_FATAL_FAILURE(check_ranges(**run, where + " after the load"));
      }
    }
  }
  std::filesystem::remove_all(shm, ec);
}

}  // namespace
}  // namespace zt
