#pragma once
// The sixteen thread cards: what a storyline looks like when it comes back
// (ask, setup, aside and three answers), and the outcome line of each
// answer. Two pairs share one body (land trouble with land pressure, the
// inspection with going viral). The cards carry no outcome of their own:
// the story threads pick it when the card is answered.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "autoload/DeckCard.hpp"

namespace zt {

// What a card's texts are filled in with, read from its storyline.
struct ThreadCardFill {
  int heat = 1;
  std::string venue = "temple";  // "temple" or "immigration"
  int owed = 12;
  std::string title = "Chance";  // the chance card's English ask
  std::string kind = "bad";      // "good" or "bad"
  std::string her = "Her";
  std::optional<std::string> setup_en, setup_th;  // the aftermath lines
  std::string business = "bar";  // "bar", "nails" or "massage"
};

struct ThreadLine {
  std::string en, th;
  bool operator==(const ThreadLine&) const = default;
};

class StoryThreadCards {
public:
  // The sixteen card ids.
  static const std::vector<std::string>& ids();
  static bool is_card(std::string_view id);
  // A fresh card (weight 0, empty outcomes); empty for any other id.
  static DeckCard card(std::string_view id, const ThreadCardFill& fill);
  // The outcome of an answer ("yes", "work" or "no"); empty for any other
  // card or answer.
  static ThreadLine outcome(std::string_view id, std::string_view answer, const ThreadCardFill& fill);
  // The business's name in a sentence ("nail salon" / "ร้านทำเล็บ").
  static ThreadLine business_name(std::string_view type);
};

}  // namespace zt
