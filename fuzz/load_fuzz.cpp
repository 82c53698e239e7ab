// Feeds arbitrary bytes to the save loader: whatever is in the file, the
// load must neither crash, hang nor leak, and a save right after it must
// still write a document that reads back as one.
#include <cstdlib>
#include <iterator>

#include "FuzzSupport.hpp"
#include "core/Json.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zt::Services svc;
  zt::fuzz::prepare(svc, data, size);
  auto& save = svc.get<zt::SaveManager>();
  (void)save.load_game();
  if (!save.save_game()) std::abort();
  std::ifstream in(save.SAVE_PATH(), std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const zt::Json back = zt::Json::parse(text, nullptr, false);
  if (!back.is_object() || back.value("version", 0) != 1) std::abort();
  return 0;
}
