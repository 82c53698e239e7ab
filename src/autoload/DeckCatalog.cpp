#include "autoload/DeckCatalog.hpp"

namespace zt {

const std::vector<DeckCard>& DeckCatalog::demand_cards() {
  static const std::vector<DeckCard> cards;
  return cards;
}
const std::vector<DeckCard>& DeckCatalog::chaos_cards() {
  static const std::vector<DeckCard> cards;
  return cards;
}
const std::vector<DeckCard>& DeckCatalog::money_pressure_cards() {
  static const std::vector<DeckCard> cards;
  return cards;
}
const std::vector<DeckCard>& DeckCatalog::absence_cards() {
  static const std::vector<DeckCard> cards;
  return cards;
}

std::vector<DeckCard> DeckCatalog::all_cards(const std::string&) {
  std::vector<DeckCard> all;
  for (const auto* table : {&demand_cards(), &chaos_cards(), &money_pressure_cards(), &absence_cards()})
    all.insert(all.end(), table->begin(), table->end());
  return all;
}

DeckCard DeckCatalog::find(std::string_view id, const std::string&) {
  for (const auto* table : {&demand_cards(), &chaos_cards(), &money_pressure_cards(), &absence_cards()})
    for (const auto& card : *table)
      if (card.id == id) return card;
  return DeckCard{};
}

DeckCard DeckCatalog::draw_absence(int away_left) { return find(away_left <= 1 ? "trip_return" : "trip_ghost"); }

}  // namespace zt
