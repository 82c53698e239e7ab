#pragma once
// printf-style formatting into a std::string ("%s", "%d", "%+d", "%.0f",
// "%%"). Pass std::string arguments as .c_str().
#include <cstdarg>
#include <cstdio>
#include <string>

namespace zt {

#if defined(__GNUC__)
__attribute__((format(printf, 1, 2)))
#endif
inline std::string strf(const char* fmt, ...) {
  // Nearly every line fits the stack buffer: one formatting pass, one copy.
  // A longer one is measured by that pass and formatted again in place.
  char buf[256];
  va_list ap;
  va_start(ap, fmt);
  va_list ap2;
  va_copy(ap2, ap);
  int n = std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  std::string out;
  if (n > 0) {
    if (static_cast<std::size_t>(n) < sizeof buf) {
      out.assign(buf, static_cast<std::size_t>(n));
    } else {
      out.resize(static_cast<std::size_t>(n) + 1);
      std::vsnprintf(out.data(), out.size(), fmt, ap2);
      out.resize(static_cast<std::size_t>(n));
    }
  }
  va_end(ap2);
  return out;
}

}  // namespace zt
