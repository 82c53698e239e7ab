#pragma once
// The table of game modes and the start of a run. Every run starts the same
// way: the day loop's life managers are reset, the deck is reset for the
// mode, the run record is rolled from a random life background, the mode
// (or the challenge) adjusts it, the wants are reset, a linked partner
// account names the partner, the first card is drawn and the game is saved.
// The caller then opens the screen the mode plays on.
#include <string>
#include <vector>

namespace zt {

class Services;

struct ModeRow {
  std::string id;
  std::string title;
  std::string title_th;
  std::string desc;
  std::string desc_th;
  bool operator==(const ModeRow&) const = default;
};

class ModeManager {
public:
  // The challenges mode select offers ("broke" first, its default).
  static constexpr const char* CHALLENGE_BROKE = "broke";
  static constexpr const char* CHALLENGE_BUFFALO_ER = "buffalo_er";
  static constexpr const char* CHALLENGE_TWIST_ROULETTE = "twist_roulette";

  explicit ModeManager(Services& svc) : svc_(svc) {}

  static const std::vector<ModeRow>& MODES();
  // The mode table, in table order ("gallery" last: it names the gallery
  // screen and starts no run).
  const std::vector<ModeRow>& mode_list() const { return MODES(); }

  // Play again is one call with the run's mode and no challenge.
  void start_mode(const std::string& mode_id, const std::string& challenge_id = {});

private:
  void adjust_for_mode(const std::string& mode_id, const std::string& challenge_id);
  Services& svc_;
};

}  // namespace zt
