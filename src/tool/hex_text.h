#pragma once
#include "base/hex_digit.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vis::tool {

// Bytes as lower-case hexadecimal text, two digits a byte.
inline std::string ToHex(std::span<const uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const uint8_t b : bytes) {
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 15]);
  }
  return out;
}

// Hexadecimal text back to bytes; nothing when the text is not an even run of digits.
inline std::optional<std::vector<uint8_t>> FromHex(const std::string &text) {
  if (text.size() % 2)
    return std::nullopt;
  std::vector<uint8_t> out(text.size() / 2);
  for (size_t i = 0; i < out.size(); ++i) {
    const int hi = HexDigitValue(text[2 * i]), lo = HexDigitValue(text[2 * i + 1]);
    if (hi < 0 || lo < 0)
      return std::nullopt;
    out[i] = static_cast<uint8_t>(hi * 16 + lo);
  }
  return out;
}

} // namespace vis::tool
