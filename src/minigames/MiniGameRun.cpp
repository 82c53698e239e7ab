// MiniGameManager::run: the launcher's half that needs the screens (the
// overlay, the scene root and the frame loop), so it lives with the games.
#include <memory>

#include "autoload/MiniGameManager.hpp"
#include "core/Log.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"
#include "minigames/MinigameHost.hpp"
#include "platform/App.hpp"
#include "platform/Scene.hpp"
#include "platform/Screens.hpp"
#include "platform/task/FrameClock.hpp"
#include "platform/task/Scheduler.hpp"

namespace zt {

using namespace platform;

namespace {

// Any tier but "win" or "ok" scores -1, so a forced tier with an unknown name counts like a fail.
int score_of(const std::string& tier) { return tier == "win" ? 1 : tier == "ok" ? 0 : -1; }

// Clears the busy mark and takes the overlay away however the run ends,
// also when the task awaiting it is destroyed with its screen mid-run.
struct RunGuard {
  MiniGameManager& mgr;
  NodeRef<MinigameHost> host;
  ~RunGuard() {
    // The host also frees itself when it finishes, so the reference may already be empty here.
    if (MinigameHost* h = host.get()) h->queue_free();
    mgr.mark_run_finished();
  }
};

}  // namespace

Task<MinigameResult> MiniGameManager::run(std::string id, Json ctx) {
  if (!ctx.is_object()) ctx = Json::object();
  // This test comes before any RunGuard exists: a refused call must not clear the busy mark of the
  // run still going on.
  if (busy_) {
    if (svc_) svc_->log().warn("Minigame: " + id + " asked for while another runs (busy)");
    co_return minigame_error(id, "busy");
  }
  // From here on each path needs a RunGuard, the one below or the one in overlay_run, or the
  // manager would stay busy.
  mark_run_started();
  MinigameResult result;
  const std::string forced = js::s(ctx, "force_tier");
  // A forced tier beats the random one. Without services there is neither a random source nor a
  // screen, so the answer is "ok" with score 0.
  if (auto_resolve || headless_feature() || !forced.empty() || !svc_) {
    RunGuard guard{*this, {}};
    result.id = id;
    if (!forced.empty()) {
      result.tier = forced;
    } else {
      static const char* kTiers[] = {"win", "ok", "fail"};
      result.tier = svc_ ? kTiers[svc_->rng().below(3)] : "ok";
    }
    result.score = score_of(result.tier);
    result.payload = ctx;
    result.resolved_without_play = true;
    if (svc_) co_await svc_->get<Scheduler>().next_frame();
    co_return result;
  }
  // svc_ is set from here on, since the branch above takes every run without it. ctx is moved away
  // and must not be read again.
  result = co_await overlay_run(id, std::move(ctx));
  // A result that was not played out is worth a warning: the tier stays.
  const Json* err = js::field(result.payload, "error");
  if (err && err->is_string())
    svc_->log().warn("Minigame: " + id + " ended with " + err->get<std::string>() + ", tier " + result.tier);
  else if (js::b(result.payload, "stub", false))
    svc_->log().warn("Minigame: " + id + " has no game of its own; the stub answered " + result.tier);
  co_return result;
}

Task<MinigameResult> MiniGameManager::overlay_run(std::string id, Json ctx) {
  // Declared first, so every return below clears the busy mark. Until a host is mounted, that is
  // all it does.
  RunGuard guard{*this, {}};
  Services& svc = *svc_;
  Screens& screens = svc.get<Screens>();
  Scheduler& sched = svc.get<Scheduler>();
  SceneLoader& loader = screens.loader();

  if (!loader.exists(MinigameHost::kScene)) co_return minigame_error(id, "missing_host");
  std::string error;
  std::unique_ptr<Node> made = loader.instantiate(MinigameHost::kScene, &error);
  if (!made) {
    svc.log().warn("Minigame: host scene did not load: " + error);
    co_return minigame_error(id, "missing_host");
  }
  auto* host_raw = dynamic_cast<MinigameHost*>(made.get());
  if (!screens.attached() || !host_raw) co_return minigame_error(id, "no_root");
  // Until this release `made` owns the node, so the returns above free it. Ownership then moves on
  // under the host's own type.
  made.release();
  std::unique_ptr<MinigameHost> owned(host_raw);

  // Shared with the wait below: the listener writes here, the loop reads.
  struct Outcome {
    bool done = false;
    Json result;
  };
  // The listener holds its own share, so a host that reports after this coroutine's frame is
  // destroyed still writes to live memory.
  auto outcome = std::make_shared<Outcome>();
  host_raw->game_finished.connect([outcome](const Json& r) {
    if (outcome->done) return;
    outcome->done = true;
    outcome->result = r;
  });
  MinigameHost* host = screens.add_overlay(std::move(owned));
  guard.host = host;

  co_await sched.next_frame();
  if (!guard.host || !guard.host->has_parent()) co_return minigame_error(id, "mount_failed");

  guard.host->start_game(id, ctx);

  FrameClock& clock = svc.get<FrameClock>();
  const double started = clock.now_ms();
  while (!outcome->done && guard.host && clock.now_ms() - started < kTimeoutMs) co_await sched.next_frame();

  Json reported;
  if (outcome->done) {
    reported = outcome->result;
  } else {
    // Reached at the time cap, and also when the host disappeared without reporting. Both count as
    // "ok" with score 0.
    reported = Json{{"tier", "ok"}, {"score", 0}, {"payload", Json{{"error", "timeout_ok"}}}};
  }
  // After a timeout the host is still up and has to be removed here. The reset keeps the guard
  // from asking a second time.
  if (MinigameHost* h = guard.host.get()) h->queue_free();
  guard.host.reset();
  for (Node* n : screens.root_children_starting("MiniGameTeach")) n->queue_free();

  co_await sched.next_frame();

  if (!reported.is_object() || reported.empty()) co_return minigame_error(id, "empty");
  MinigameResult result;
  result.id = id;
  const std::string tier = js::s(reported, "tier", "ok");
  result.tier = tier;
  result.score = js::i(reported, "score", 0);
  const Json* payload = js::field(reported, "payload");
  if (!payload || !payload->is_object()) {
    result.payload = ctx;
  } else {
    result.payload = *payload;
    // The game's own keys win over the request's: ctx {a: 1, b: 2} with payload {a: 5} gives {a:
    // 5, b: 2}.
    for (auto it = ctx.begin(); it != ctx.end(); ++it)
      if (!result.payload.contains(it.key())) result.payload[it.key()] = it.value();
  }
  co_return result;
}

}  // namespace zt
