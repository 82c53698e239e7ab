#pragma once
// The comic scenes the main-story screen plays on its stage: one awaited
// play() per reaction kind, on the event animator made for that stage with
// the screen as its host.
#include <memory>
#include <string>

#include "platform/Screen.hpp"
#include "platform/task/Task.hpp"

namespace zt::ui {

class ComicStage;

class StoryScenes {
public:
  StoryScenes(ComicStage& stage, platform::Screen& host);
  ~StoryScenes();
  // Plays the scene of `kind` and ends when its last step has run.
  platform::Task<> play(std::string kind);

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

std::shared_ptr<StoryScenes> make_story_animator(ComicStage& stage, platform::Screen& host);

}  // namespace zt::ui
