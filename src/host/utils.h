#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vis {

// Upper-cases ASCII letters only, as the start-up code compares switches and extensions.
std::string UpperCaseAscii(std::string_view s);

// Reads an integer the way the start-up code reads a window handle: optional blanks
// and sign, then decimal digits, or hexadecimal digits after '$'. Reading stops at the
// first character that does not belong to the number; nothing readable gives 0.
// Values wrap to 32 bits as the platform's conversion does.
int32_t ParseLeadingInteger(std::string_view s);

// Checksum of the first n bytes (n taken as a 16-bit count): the exclusive-or of the
// bytes in bits 16..23, the sum of byte k times (k mod 256) modulo 65536 below.
uint32_t BlockChecksum(std::span<const uint8_t> bytes, uint32_t n);
inline uint32_t BlockChecksum(std::span<const uint8_t> bytes) {
  return BlockChecksum(bytes, static_cast<uint32_t>(bytes.size()));
}

} // namespace vis
