#pragma once
// A clipboard held in memory, for tests that copy and paste.
#include <string>

#include "platform/input/Clipboard.hpp"

namespace zt::test {

struct FakeClipboard : platform::Clipboard {
  std::string held;
  std::string get() override { return held; }
  void set(const std::string& t) override { held = t; }
};

}  // namespace zt::test
