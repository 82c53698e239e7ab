#pragma once
// Thai word boundaries from libthai's dictionary breaker. Thai is written
// without spaces between words, so these are where a Thai line may wrap.
#include <cstddef>
#include <string_view>
#include <vector>

struct _ThBrk;

namespace zt::platform::text {

class ThaiBreaker {
public:
  ThaiBreaker();
  ~ThaiBreaker();
  ThaiBreaker(const ThaiBreaker&) = delete;
  ThaiBreaker& operator=(const ThaiBreaker&) = delete;

  // Whether libthai's dictionary could be opened (without it Thai only
  // breaks where the text has spaces).
  bool ready() const { return brk_ != nullptr; }

  // Byte offsets into `s` of the word boundaries libthai finds inside each
  // stretch of Thai letters; a stretch's own start and end are not listed.
  // Sorted, no duplicates.
  std::vector<std::size_t> word_breaks(std::string_view s);

private:
  _ThBrk* brk_ = nullptr;
};

// Thai block: letters, vowels, tone marks, digits and signs.
inline bool is_thai(char32_t c) { return c >= 0x0E01 && c <= 0x0E5B; }

}  // namespace zt::platform::text
