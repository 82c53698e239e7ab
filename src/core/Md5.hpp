#pragma once
// MD5 of a byte string, for the voice clip ids that are named after the
// digest of their Thai phrase. Not for anything that needs to be secure.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zt {

std::array<uint8_t, 16> md5(std::string_view bytes);
// The digest as 32 lowercase hexadecimal digits.
std::string md5_hex(std::string_view bytes);

}  // namespace zt
