/*
 * Builds, reads, prints and saves bitmaps for tests. Bitmaps hold raw pixels while tests compare
 * TColor values, so Filled converts with ToPixel and At converts back with FromPixel.
 */
#pragma once
#include "base/colour.h"
#include "images/picture.h"
#include "images/png_file.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

namespace vis {
// It has to be in TColor's own namespace, where googletest finds it by argument lookup; failed
// comparisons then print the colour as hex.
inline void PrintTo(TColor c, std::ostream *os) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%06X", c.Rgb());
  *os << "0x" << buf;
}
} // namespace vis

namespace vis::test {

inline std::unique_ptr<TBitmap> Filled(int32_t w, int32_t h, TColor c) {
  auto bm = std::make_unique<TBitmap>();
  bm->SetSize(w, h);
  for (uint32_t &p : bm->Pixels())
    p = ToPixel(c);
  return bm;
}

inline TColor At(const TBitmap &bm, int32_t x, int32_t y) {
  return FromPixel(bm.Scanline(y)[x]);
}

// Render tests leave their pictures for a look by eye.
inline void SaveForReview(const TBitmap &bm, const std::string &name) {
  const std::filesystem::path dir = TEST_OUTPUT_DIR;
  std::filesystem::create_directories(dir);
  SavePng(bm, (dir / (name + ".png")).string());
}

// Red is the low byte and blue the high one, so yellow, red plus green, is 0x00FFFF.
inline constexpr TColor kBlack{0x000000}, kWhite{0xFFFFFF}, kRed{0x0000FF}, kGreen{0x00FF00},
    kBlue{0xFF0000}, kYellow{0x00FFFF}, kGrey{0x808080};

} // namespace vis::test
