#pragma once
// The minigame launcher: the busy test the deck asks, the request that
// carries a game out of the deck (`MinigameSpec`), the result that comes
// back (`MinigameResult`) and `run`, which the main-story screen awaits.
//
// `run` plays one game in the host overlay over the current screen (the
// overlay and the games live with the screens, in src/minigames, where
// `run` is defined) and always answers a result: a second run while one is
// going answers "busy" at once; a forced tier, the headless mode or
// `auto_resolve` answer one frame later without any overlay; a game that
// never reports is cut off after 30 s of real time as "ok".
#include <optional>
#include <string>
#include <vector>

#include "core/Json.hpp"
#include "platform/task/Task.hpp"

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
  explicit MiniGameManager(Services& svc) : svc_(&svc) {}

  // True from the start of a run until just before it answers.
  bool is_busy() const { return busy_; }

  // Plays the game `id` with the options `ctx` (a record; anything else
  // reads as empty) and answers how it went. Awaited by the caller; a
  // caller that goes away mid-run takes the overlay with it.
  platform::Task<MinigameResult> run(std::string id, Json ctx = Json::object());
  platform::Task<MinigameResult> run(const MinigameSpec& spec) { return run(spec.id, to_json(spec.ctx)); }

  // When on, every run resolves at once with a drawn tier (a developer
  // switch; the headless mode does the same).
  bool auto_resolve = false;

  // Real time a game may run before it is cut off.
  static constexpr double kTimeoutMs = 30000.0;

  // Marks a run as started / answered (`run` does this around a game).
  void mark_run_started() { busy_ = true; }
  void mark_run_finished() { busy_ = false; }

private:
  platform::Task<MinigameResult> overlay_run(std::string id, Json ctx);

  Services* svc_ = nullptr;
  bool busy_ = false;
};

// The answer of a run that could not play: tier "fail", score -1 and
// {error: code} as its payload.
MinigameResult minigame_error(const std::string& id, const std::string& code);

}  // namespace zt
