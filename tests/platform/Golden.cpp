/*
 * Compares a drawn frame with the stored PNG of that name and returns an empty string on a match,
 * or else a message for the test to print. A missing golden is written from the frame but still
 * reported, while blessing overwrites it and returns empty. Otherwise both images are converted to
 * one format and compared by size, then pixel by pixel, and a frame that differs is saved in the
 * temp folder.
 */
#include "platform/Golden.hpp"

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "support/TestServices.hpp"

namespace zt::test {

std::string match_golden(SDL_Surface* frame, const std::string& name, GoldenTolerance tol) {
  namespace fs = std::filesystem;
  if (!frame) return "no frame to compare";
  fs::path golden = source_dir() / "tests" / "golden" / "platform" / (name + ".png");
  if (bless_mode() || !fs::exists(golden)) {
    fs::create_directories(golden.parent_path());
    if (IMG_SavePNG(frame, golden.string().c_str()) != 0) return "could not write " + golden.string();
    return bless_mode() ? "" : "golden image was missing; written to " + golden.string() + " (look at it, then rerun)";
  }
  SDL_Surface* loaded = IMG_Load(golden.string().c_str());
  if (!loaded) return "could not read " + golden.string();
  SDL_Surface* want = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  SDL_Surface* got = SDL_ConvertSurfaceFormat(frame, SDL_PIXELFORMAT_RGBA32, 0);
  std::string out;
  if (!want || !got) {
    out = "could not convert the images";
  } else if (want->w != got->w || want->h != got->h) {
    out = "size " + std::to_string(got->w) + "x" + std::to_string(got->h) + " instead of " + std::to_string(want->w) +
          "x" + std::to_string(want->h);
  } else {
    long changed = 0;
    for (int y = 0; y < got->h; ++y) {
      // Rows are found by each surface's own pitch, which may be larger than four bytes times the
      // width.
      auto* a = static_cast<const uint8_t*>(got->pixels) + y * got->pitch;
      auto* b = static_cast<const uint8_t*>(want->pixels) + y * want->pitch;
      for (int x = 0; x < got->w * 4; x += 4) {
        int d = 0;
        for (int c = 0; c < 4; ++c) d = std::max(d, std::abs(int(a[x + c]) - int(b[x + c])));
        if (d > tol.channel_tolerance) ++changed;
      }
    }
    // The fraction is cut to whole pixels: 0.001 of a 90 by 50 frame is 4.5, so four may change
    // and a fifth fails.
    long allowed = static_cast<long>(tol.max_changed_fraction * got->w * got->h);
    if (changed > allowed)
      out = std::to_string(changed) + " pixels changed (allowed " + std::to_string(allowed) + ")";
  }
  if (!out.empty() && got) {
    fs::path actual = fs::temp_directory_path() / "zt_golden_actual" / (name + ".png");
    fs::create_directories(actual.parent_path());
    IMG_SavePNG(got, actual.string().c_str());
    out += "; this frame: " + actual.string();
  }
  if (want) SDL_FreeSurface(want);
  if (got) SDL_FreeSurface(got);
  return out;
}

}  // namespace zt::test
