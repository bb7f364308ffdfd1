#pragma once
#include "base/colour.h"
#include "base/pixel_memory.h"
#include "base/rect.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace vis {

class TCanvas;

// Pixel formats that bitmap files carry. Pixels are always held as 32-bit
// 0x00RRGGBB words (one true-colour drawing format); the format only records what a
// file had or what it will be saved as, and whether a palette belongs to it.
enum class TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit };

// The drawing word of a colour, and back.
constexpr uint32_t ToPixel(TColor c) {
  return (c.R() << 16) | (c.G() << 8) | c.B();
}
constexpr TColor FromPixel(uint32_t p) {
  return TColor::FromRgb((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

// The platform bitmap of the original system (TBitmap with its canvas), in software.
class TBitmap {
public:
  TBitmap();
  virtual ~TBitmap();
  TBitmap(const TBitmap &) = delete;
  TBitmap &operator=(const TBitmap &) = delete;

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  bool Empty() const { return width_ <= 0 || height_ <= 0; }
  // New pixels are white, as a fresh platform bitmap is; a shrink keeps the top-left part.
  virtual void SetSize(int32_t w, int32_t h);

  virtual TPixelFormat PixelFormat() { return format_; }
  virtual void SetPixelFormat(TPixelFormat f);
  const std::vector<TColor> &Palette() const { return palette_; }
  void SetPalette(std::vector<TColor> p);

  // The transparency switch and colour; TransparentColor reads the bottom-left pixel
  // when no colour was set, as the platform bitmap does.
  virtual bool GetTransparent() { return transparent_; }
  virtual void SetTransparent(bool v) { transparent_ = v; }
  virtual TColor TransparentColor();
  virtual void SetTransparentColor(TColor c);

  bool Modified() const { return modified_; }
  void SetModified(bool v) { modified_ = v; }

  // Palette displays: the palette changed since the composition last passed it on.
  bool PaletteChanged = false;

  virtual TCanvas &Canvas();

  uint32_t *Scanline(int32_t y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
  const uint32_t *Scanline(int32_t y) const {
    return pixels_.data() + static_cast<size_t>(y) * width_;
  }
  std::span<uint32_t> Pixels() { return pixels_; }
  std::span<const uint32_t> Pixels() const { return pixels_; }

  // Windows bitmap files. Loading throws TReadError on a damaged or hostile file.
  virtual void LoadFromBitmapFile(std::span<const uint8_t> file);
  virtual std::vector<uint8_t> SaveToBitmapFile();
  virtual void Assign(TBitmap &source);
  // Drops the image: the bitmap becomes empty (0 x 0).
  void FreeImage();

protected:
  int32_t width_ = 0, height_ = 0;
  TPixelVector pixels_;
  TPixelFormat format_ = TPixelFormat::pfDevice;
  std::vector<TColor> palette_;
  bool transparent_ = false;
  bool transparentColorSet_ = false;
  TColor transparentColor_{};
  bool modified_ = false;
  std::unique_ptr<TCanvas> canvas_;
};

} // namespace vis
