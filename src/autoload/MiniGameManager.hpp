#pragma once
// The minigame runner as the deck sees it: the busy test, the request that
// carries a game out of the deck (`MinigameSpec`) and the result that comes
// back (`MinigameResult`). The runner that actually plays games lands with
// the minigames; until then nothing marks a run in progress.
#include <optional>
#include <string>
#include <vector>

#include "core/Json.hpp"

namespace zt {

class Services;

// What a game request tells the game: its title line, one hint, the stake
// the result is settled against and, where the game needs them, the
// business type, the investigate prompt and its three clue lines.
struct MinigameContext {
  std::string title_en;
  std::string hint_en;
  std::string stake;
  std::optional<std::string> type;
  std::optional<std::string> prompt;
  std::optional<std::vector<std::string>> clues;
  bool operator==(const MinigameContext&) const = default;
};

struct MinigameSpec {
  std::string id;  // "plates", "books", "connect4", "investigate" or "buffalo_boss"
  MinigameContext ctx;
  bool empty() const { return id.empty(); }
  bool operator==(const MinigameSpec&) const = default;
};

struct MinigameResult {
  std::string id;
  std::string tier = "ok";  // "win", "ok" or "fail"
  int score = 0;
  Json payload = Json::object();
  bool resolved_without_play = false;
  bool operator==(const MinigameResult&) const = default;
};

Json to_json(const MinigameContext& ctx);
MinigameContext minigame_context_from_json(const Json& j);
Json to_json(const MinigameSpec& spec);
MinigameSpec minigame_spec_from_json(const Json& j);
Json to_json(const MinigameResult& result);
// A missing or unknown tier reads as "ok".
MinigameResult minigame_result_from_json(const Json& j);

class MiniGameManager {
public:
  MiniGameManager() = default;
  explicit MiniGameManager(Services&) {}

  // True from the start of a run of the runner until that run has answered.
  bool is_busy() const { return busy_; }

  // Marks a run as started / answered (the runner calls these around a game).
  void mark_run_started() { busy_ = true; }
  void mark_run_finished() { busy_ = false; }

private:
  bool busy_ = false;
};

}  // namespace zt
