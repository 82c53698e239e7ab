// Saving and loading the document of a long run: a full log, rosters and a
// gallery full of souvenirs.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "autoload/DemandDeck.hpp"
#include "autoload/GameState.hpp"
#include "autoload/GikManager.hpp"
#include "autoload/SaveManager.hpp"
#include "autoload/WifeWantManager.hpp"
#include "core/Clock.hpp"
#include "core/Format.hpp"
#include "core/Log.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"
#include "support/TestServices.hpp"

namespace {


// The order matters: the game state is reset before the gallery, log and flags are filled, and the
// deck before its sponsors, exes and milestones, so neither reset runs over what was added.
void long_run(zt::Services& svc) {
  auto& gs = svc.get<zt::GameState>();
  gs.reset_new_game("main_story");
  for (int i = 0; i < 200; ++i) gs.gallery_unlock(zt::strf("reigns_moment_%03d", i));
  for (int d = 1; d <= 120; ++d) {
    // The day ends at 120, later than every dumped_day given below.
    gs.day = d;
    gs.public_log("event", "BUFFALO FEVER",
                  zt::strf("Day %d: the buffalo is sick again, or says it is. Vet, monk and cousin all want money.", d),
                  zt::strf("วันที่ %d: ควายป่วยอีกแล้ว หรือบอกว่าป่วย หมอ พระ และลูกพี่ลูกน้องอยากได้เงินหมด", d));
  }
  // Flags 0, 3, 6 and so on are set to false, which makes 10 false and 20 true.
  for (int i = 0; i < 30; ++i) gs.set_flag(zt::strf("story_flag_%d", i), i % 3 != 0);
  auto& giks = svc.get<zt::GikManager>();
  for (int i = 0; i < 40; ++i) giks.add_random_gik();
  auto& deck = svc.get<zt::DemandDeck>();
  // Emptied before the run is reset and a card drawn, so filling the deck saves nothing through
  // this hook.
  deck.hooks.autosave = [] {};
  deck.reset_run("main_story");
  deck.draw_card();
  while (deck.sponsors.size() < 6) deck._add_sponsor(false);
  // Eight records with ages 24 to 31, bitterness 30 to 65 and dumped days 10 to 73.
  for (int i = 0; i < 8; ++i) {
    zt::ExRecord ex;
    ex.name = zt::strf("Nong Ex %d", i);
    ex.cast = "fern";
    ex.age = 24 + i;
    ex.bitterness = 30 + i * 5;
    ex.dumped_day = 10 + i * 9;
    ex.sob_id = "sob_buffalo_loan";
    ex.sob_en = "Her buffalo needs a loan, and so does her cousin.";
    ex.sob_th = "ควายของเธอต้องกู้เงิน ลูกพี่ลูกน้องก็ด้วย";
    deck.exes.push_back(ex);
  }
  for (int i = 0; i < 12; ++i) deck.seen_milestones.push_back(zt::strf("anniversary_%d", i));
  // A want of the day, so loading has nothing to roll.
  svc.get<zt::WifeWantManager>().current_want = {{"id", "food_120"}, {"kind", "food"}, {"title", "Rice, now"}};
}

// The size is read after the loop, so it is that of the last save; file_size throws if no file was
// written.
void BM_SaveGame(benchmark::State& state) {
  zt::test::TestServices svc(7);
  long_run(*svc);
  auto& save = svc->get<zt::SaveManager>();
  for (auto _ : state) benchmark::DoNotOptimize(save.save_game());
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(save.SAVE_PATH()));
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond);

void BM_LoadGame(benchmark::State& state) {
  zt::test::TestServices svc(7);
  long_run(*svc);
  auto& save = svc->get<zt::SaveManager>();
  // One untimed save gives the loop a file to read. Each pass then loads over services that
  // already hold a run, not over fresh ones.
  save.save_game();
  for (auto _ : state) benchmark::DoNotOptimize(save.load_game());
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMicrosecond);

}  // namespace
