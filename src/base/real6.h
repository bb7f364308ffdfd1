#pragma once
#include <array>
#include <cstdint>

namespace vis {

using Real6Bytes = std::array<uint8_t, 6>;

// The 6-byte real of the scene file: exponent biased by 129 in byte 0 (0 means zero),
// 39-bit fraction little-endian in bytes 1..5, sign in bit 7 of byte 5.
double DecodeReal6(const Real6Bytes &b);

// Rounds the fraction to 39 bits (halves to even). Values too small for the format
// become 0; values too large, infinities and NaN throw std::range_error.
Real6Bytes EncodeReal6(double v);

} // namespace vis
