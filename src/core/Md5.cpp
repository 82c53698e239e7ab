/*
 * Hashes a whole byte string in one go through libmd and spells the digest as text.
 */
#include "core/Md5.hpp"

#include <md5.h>  // libmd

namespace zt {

std::array<uint8_t, 16> md5(std::string_view bytes) {
  MD5_CTX ctx;
  MD5Init(&ctx);
  MD5Update(&ctx, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  std::array<uint8_t, 16> out{};
  MD5Final(out.data(), &ctx);
  return out;
}

std::string md5_hex(std::string_view bytes) {
  static const char* digits = "0123456789abcdef";
  std::string hex;
  hex.reserve(32);
  for (uint8_t b : md5(bytes)) {
    // The high half comes first, so byte 0xA3 becomes "a3".
    hex += digits[b >> 4];
    hex += digits[b & 15];
  }
  return hex;
}

}  // namespace zt
