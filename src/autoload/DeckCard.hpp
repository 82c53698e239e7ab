#pragma once
// The main story's card records and the small helpers that every card
// passes through:
//  - `CardChoice` (one answer: yes, work or no) and `DeckCard` (one turn's
//    ask with its three answers), plain value records; copying one copies
//    everything, so nothing done to a drawn card reaches the tables;
//  - `ComedyLine`, the spoken one-liner a card may carry;
//  - the pack table (screen fallback labels of a card family);
//  - `choice`, the one builder of an answer, and `find_choice`;
//  - JSON conversion of both records (screens and tests; the save keeps
//    only the id of the card on show);
//  - enrichment (`enrich_card`): the situation-line fallback by card id,
//    the padding of terse partner outcomes and the play-as-wife rewrite.
// The fixed card tables and the lookups by id live in DeckCatalog.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "autoload/MiniGameManager.hpp"
#include "core/Json.hpp"

namespace zt {

// A spoken one-liner and the voice clip that speaks it.
struct ComedyLine {
  std::string th;
  std::string en;
  std::string voice;
  bool empty() const { return th.empty() && en.empty() && voice.empty(); }
  bool operator==(const ComedyLine&) const = default;
};

struct CardChoice {
  std::string id;  // "yes", "work" or "no"
  std::string label_en;
  std::string label_th;
  int love = 0;
  int cash = 0;
  int chaos = 0;
  int buffalo = 0;
  std::string react;
  std::string outcome_en;
  std::string outcome_th;
  bool empty() const { return id.empty(); }
  bool operator==(const CardChoice&) const = default;
};

struct DeckCard {
  std::string id;
  std::string pack;
  int weight = 1;  // 0 keeps the card out of every weighted pool
  std::string react;
  std::string th;
  std::string en;
  std::vector<CardChoice> choices;  // yes, work, no (the woman pick has none)

  std::optional<std::string> setup_en;
  std::optional<std::string> setup_th;
  std::optional<std::string> note;
  std::optional<std::string> voice;
  std::optional<std::string> punch_th;
  std::optional<std::string> punch_en;
  std::optional<std::string> punch_voice;
  std::optional<ComedyLine> man_line;
  std::optional<bool> man_speaks_first;
  // The women offered by the woman-pick card, as the deck writes them
  // (WomanRecord JSON); the deck owns their shape.
  std::optional<std::vector<Json>> candidates;
  std::optional<std::string> pick_context;  // bar_meet, bar_scout, beach_recover
  // A minigame the answer launches ("__mg"); lives on the answered card
  // only, the deck takes it off before the turn's result is built.
  std::optional<MinigameSpec> mg;

  // An empty record: what a lookup answers when nothing matches.
  bool empty() const { return id.empty(); }
  bool operator==(const DeckCard&) const = default;
};

// ---- the pack table -------------------------------------------------------

struct PackLabel {
  std::string_view en;
  std::string_view th;
};
// The screen's fallback label of a card family; any unknown pack answers
// "The situation / สถานการณ์".
PackLabel pack_label(std::string_view pack);

// ---- building and finding answers -----------------------------------------

CardChoice choice(std::string id, std::string label_en, std::string label_th, int love, int cash, int chaos,
                  int buffalo, std::string react, std::string outcome_en, std::string outcome_th);

// The first choice of the card with that id, or nothing.
std::optional<CardChoice> find_choice(const DeckCard& card, std::string_view choice_id);

// ---- JSON -----------------------------------------------------------------

Json to_json(const ComedyLine& line);
ComedyLine comedy_line_from_json(const Json& j);
Json to_json(const CardChoice& c);
CardChoice card_choice_from_json(const Json& j);
// Optional keys are written only when present. A card without "weight"
// reads as weight 1; wrong-typed keys take their defaults.
Json to_json(const DeckCard& card);
DeckCard deck_card_from_json(const Json& j);

// ---- enrichment -----------------------------------------------------------

// What enrichment reads of the run: the role, and the partner's name and
// age (in a play-as-wife run the partner is the husband).
struct EnrichContext {
  bool play_as_wife = false;
  std::string wife_name;
  int wife_age = 0;
};

// Fills the situation line (and for some cards the note) by card id; any
// id without a line of its own gets the common default pair.
void fill_card_setup(DeckCard& card, const EnrichContext& ctx);
// The wife's view of five everyday asks (play-as-wife runs).
void apply_wife_farm_pov(DeckCard& card, const EnrichContext& ctx);
// Answers the enriched copy: the setup fallback when `setup_en` is missing
// or empty, terse partner outcomes padded with the ask and the label, and
// the play-as-wife rewrite. An empty card comes back unchanged. Enriching
// twice gives the same card as enriching once.
DeckCard enrich_card(const DeckCard& card, const EnrichContext& ctx);

}  // namespace zt
