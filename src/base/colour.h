#pragma once
#include <cstdint>

namespace vis {

// A Windows colour value 0x00BBGGRR. The top byte is kept as stored but ignored
// wherever colours are compared.
struct TColor {
  uint32_t Value = 0;

  constexpr TColor() = default;
  constexpr explicit TColor(uint32_t v) : Value(v) {}
  static constexpr TColor FromRgb(uint8_t r, uint8_t g, uint8_t b) {
    return TColor(static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8) |
                  (static_cast<uint32_t>(b) << 16));
  }
  constexpr uint8_t R() const { return Value & 0xFF; }
  constexpr uint8_t G() const { return (Value >> 8) & 0xFF; }
  constexpr uint8_t B() const { return (Value >> 16) & 0xFF; }
  constexpr uint32_t Rgb() const { return Value & 0xFFFFFF; }

  friend constexpr bool operator==(TColor a, TColor b) { return a.Rgb() == b.Rgb(); }
};

} // namespace vis
