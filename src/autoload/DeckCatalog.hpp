#pragma once
// The fixed card tables of the main story and the lookups that find a card
// by id. Every lookup answers an independent copy: changing it never
// reaches the tables or another copy.
#include <string>
#include <string_view>
#include <vector>

#include "autoload/DeckCard.hpp"

namespace zt {

class DeckCatalog {
public:
  // The tables, each in its own order.
  static const std::vector<DeckCard>& demand_cards();          // 18 cards
  static const std::vector<DeckCard>& chaos_cards();           // 6 cards
  static const std::vector<DeckCard>& money_pressure_cards();  // 1 card
  static const std::vector<DeckCard>& absence_cards();         // 3 cards
  static const std::vector<DeckCard>& partner_cards();         // 9 cards
  static const std::vector<DeckCard>& look_cards();            // 1 card
  static const std::vector<DeckCard>& beach_cards();           // 4 cards, the solo beach chapter
  // The play-as-wife farm (9 cards), the partner named in six asks.
  static std::vector<DeckCard> farm_cards(const std::string& partner_name);

  // Every fixed card in catalogue order. `partner_name` is the deck's
  // `wife_name` (the husband's name in a play-as-wife run), for the tables
  // whose asks name the partner; empty names him "Zovrek".
  static std::vector<DeckCard> all_cards(const std::string& partner_name = {});

  // A copy of the first catalogue card with that id, or an empty card.
  // Generated cards (the woman pick, ex returns, chance and thread cards,
  // the husband's wants) are not in the catalogue.
  static DeckCard find(std::string_view id, const std::string& partner_name = {});

  // The card of a turn while the wife is away: "trip_return" when she has
  // one turn or less left away, else "trip_ghost".
  static DeckCard draw_absence(int away_left);

private:
  // The farm cards with "%s" where the partner's name goes.
  static const std::vector<DeckCard>& farm_templates();
};

}  // namespace zt
