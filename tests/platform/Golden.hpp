#pragma once
// Golden images of drawn frames: tests/golden/platform/<name>.png. A pixel
// counts as changed when a channel moves by more than `channel_tolerance`;
// the match fails when more than `max_changed_fraction` of the pixels
// changed. --bless rewrites the image; a missing image is written and the
// test fails once so that someone looks at it.
#include <SDL.h>

#include <string>

namespace zt::test {

struct GoldenTolerance {
  int channel_tolerance = 16;
  double max_changed_fraction = 0.001;
};

// "" when the frame matches; otherwise what differed (the frame is saved
// under the temporary folder for a look).
std::string match_golden(SDL_Surface* frame, const std::string& name, GoldenTolerance tol = {});

}  // namespace zt::test
