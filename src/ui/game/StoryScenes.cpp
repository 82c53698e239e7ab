/*
 * Plays a reaction by giving the stage the look for a kind, bouncing the cast and waiting one
 * second on the host screen; awaiting play() therefore holds the caller for that second.
 */
#include "ui/game/StoryScenes.hpp"

#include "ui/ComicStage.hpp"


namespace zt::ui {

using namespace platform;

struct StoryScenes::Impl {
  NodeRef<ComicStage> stage;
  NodeRef<Screen> host;
};

StoryScenes::StoryScenes(ComicStage& stage, Screen& host) : impl_(std::make_unique<Impl>()) {
  impl_->stage = &stage;
  impl_->host = &host;
}
// Defined here because destroying the unique_ptr needs the complete Impl.
StoryScenes::~StoryScenes() = default;

Task<> StoryScenes::play(std::string kind) {
  ComicStage* stage = impl_->stage.get();
  Screen* host = impl_->host.get();
  // With either reference empty, the scene ends at once and without the wait.
  if (!stage || !host) co_return;
  // Until the event animator is in, a kind shows its still look briefly.
  stage->play_reaction(kind);
  stage->cast_bounce();
  co_await host->wait(1.0);
}

std::shared_ptr<StoryScenes> make_story_animator(ComicStage& stage, Screen& host) {
  return std::make_shared<StoryScenes>(stage, host);
}

}  // namespace zt::ui
