// Feeds arbitrary bytes to the scene loader as a scene file: whatever the
// file holds (nesting of any depth, instances of itself, wrong types), the
// load must neither crash, hang nor leak, and a tree it builds is laid out
// once.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "platform/Button.hpp"
#include "platform/Label.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneTree.hpp"
#include "platform/Screen.hpp"

namespace {

namespace fs = std::filesystem;
using namespace zt::platform;

// A screen that binds a few nodes, so bindings meet the fuzzed trees too.
class Probe : public Screen {
public:
  Bind<Button> go{this, "Go"};
  Bind<Label> title{this, "Box/Title", Need::Optional};
};

struct Setup {
  fs::path root;
  SceneRegistry registry;
  Setup() {
    fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    root = base / ("zt_scene_fuzz_" + std::to_string(::getpid()));
    fs::create_directories(root / "scenes/f");
    registry.add("scenes/f/a", [] { return std::make_unique<Control>(); });
    registry.add_class<Probe>("scenes/f/probe");
    // A part that instances the fuzzed file, so loops through it are reachable.
    std::ofstream(root / "scenes/f/part.json") << R"({"type":"Control","children":[{"instance":"scenes/f/a"}]})";
  }
  ~Setup() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};

Setup& setup() {
  static Setup s;
  return s;
}

void write(const fs::path& p, const uint8_t* data, size_t size) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Setup& s = setup();
  write(s.root / "scenes/f/a.json", data, size);
  write(s.root / "scenes/f/probe.json", data, size);
  SceneLoader loader(s.root, &s.registry, nullptr);
  for (const char* path : {"scenes/f/a", "scenes/f/probe"}) {
    std::string why;
    std::unique_ptr<Node> built = loader.instantiate(path, &why);
    if (!built) continue;
    SceneTree tree;
    tree.root().add_child(std::move(built));
    tree.layout();
  }
  return 0;
}
