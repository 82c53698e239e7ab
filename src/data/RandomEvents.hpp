#pragma once
// The life cards: 12 strokes of luck and 14 of misfortune, and the draw that
// tilts towards the cards whose themes match the run's weak spots. The
// draw only reads the run record; applying a card is the nightly manager's
// business.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "autoload/GameState.hpp"

namespace zt {

class Rng;
class Services;

struct RandomEventRow {
  std::string id;
  std::vector<std::string> tags;  // the themes the draw weighs
  std::string title;
  std::string title_th;
  std::string body;
  std::string body_th;
  // Stat changes; an absent key is not applied, a present 0 is.
  std::optional<int> money;
  std::optional<int> relationship;
  std::optional<int> stress;
  std::optional<int> drunk;
  std::optional<int> energy;
  std::optional<int> dignity;
  std::optional<int> reputation;
  std::optional<int> buffalo_health;
  std::optional<int> income_delta;
  std::optional<int> expenses_delta;
  std::optional<int> secrets;
  std::vector<std::string> flags_add;
  bool recovery = false;    // can lift a beach bum out of rock bottom
  bool force_fart = false;  // also sets off a fart incident at the temple

  bool empty() const { return id.empty(); }
  bool has_tag(std::string_view tag) const;
  // The card's stat changes as an effect set (present keys only).
  EffectSet effects() const;
  bool operator==(const RandomEventRow&) const = default;
};

class RandomEvents {
public:
  // The tables in walking order; each call answers its own copy.
  static std::vector<RandomEventRow> good();
  static std::vector<RandomEventRow> bad();

  // A card's weight in the draw: 10, plus the bonus of each tag whose
  // condition on the run's stats holds.
  static int weight(const RandomEventRow& row, const GameState& gs);

  // A copy of one card: of the good cards for "good", of the bad ones for
  // any other kind. A random whole number modulo the total weight is walked
  // through the cards in table order. Changes nothing.
  static RandomEventRow pick(Rng& rng, const GameState& gs, std::string_view kind);
  static RandomEventRow pick(Services& svc, std::string_view kind);
};

}  // namespace zt
