// Every registered scene builds at both golden sizes: its file is there,
// every node its class binds is in it with the right type, the loader has
// nothing to warn about, and its first frames are laid out before they are
// drawn.
#include <gtest/gtest.h>

#include "platform/Scene.hpp"
#include "support/ScreenHarness.hpp"

using namespace zt;
using namespace zt::platform;

TEST(SceneRegistry, EveryRegisteredSceneBuildsAtBothSizes) {
  const auto paths = SceneRegistry::global().paths();
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    for (test::ScreenSize size : {test::kWide, test::kPhone}) {
      const std::string where = path + " at " + test::size_name(size);
      test::ScreenHarness h(size);
      ASSERT_TRUE(h.ok()) << h.error();
      EXPECT_TRUE(h.open(path)) << where << ": " << h.error();
      // (each warning of the loader fails the test by itself, naming file and node)
      h.frames(3);
      for (const auto& f : h.unlaid_frames()) ADD_FAILURE() << where << ": drawn before it was laid out, " << f;
    }
  }
}
