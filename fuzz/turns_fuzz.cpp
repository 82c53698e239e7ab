// Loads arbitrary bytes as the save and plays a few turns on what it gave:
// every number a save hands out must leave room for the turns' sums (the
// undefined-behaviour sanitizer stops at the first overflow), and nothing
// may crash, hang or leak.
#include "FuzzSupport.hpp"
#include "autoload/DemandDeck.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zt::Services svc;
  zt::fuzz::prepare(svc, data, size);
  if (!svc.get<zt::SaveManager>().load_game()) return 0;
  auto& deck = svc.get<zt::DemandDeck>();
  deck.hooks.autosave = [] {};  // the loader's own target covers the writes
  // The answers come from the seeded dice, so each input replays the same.
  for (int turn = 0; turn < 12; ++turn) {
    const auto& choices = deck.last_card.choices;
    if (choices.empty()) break;
    const auto pick = static_cast<std::size_t>(svc.rng().randi_range(0, static_cast<int>(choices.size()) - 1));
    const std::string answer = choices[pick].id;  // the answer replaces the card
    if (!deck.apply_choice(answer)) break;
  }
  return 0;
}
