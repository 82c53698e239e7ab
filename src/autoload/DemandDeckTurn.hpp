#pragma once
// The working values of one answer, shared by the turn and the per-card
// handlers.
#include <string>

#include "autoload/DemandDeck.hpp"

namespace zt {

struct DemandDeck::Turn {
  DeckCard card;          // the answered card
  std::string card_id;    // empty once the family layer took the card over
  std::string choice_id;
  CardChoice choice;
  std::string outcome_en, outcome_th, react;
  std::optional<MinigameSpec> mg;
};

namespace deck_turn {

inline MinigameSpec spec(std::string id, std::string title, std::string hint, std::string stake) {
  MinigameSpec s;
  s.id = std::move(id);
  s.ctx.title_en = std::move(title);
  s.ctx.hint_en = std::move(hint);
  s.ctx.stake = std::move(stake);
  return s;
}

inline PendingMinigame stake(std::string id) {
  PendingMinigame p;
  p.stake = std::move(id);
  return p;
}

}  // namespace deck_turn

}  // namespace zt
