// Test entry point. --bless rewrites golden images instead of comparing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace zt::test {
static bool g_bless = false;
bool bless_mode() { return g_bless; }
}  // namespace zt::test

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--bless") == 0) zt::test::g_bless = true;
  if (std::getenv("ZT_BLESS")) zt::test::g_bless = true;
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
