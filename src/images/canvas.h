#pragma once
#include "base/colour.h"
#include "base/rect.h"

#include <cstdint>
#include <span>

namespace vis {

class TBitmap;

enum class TClipKind { None, Rect, RoundRect, Ellipse };

// A selected clip region. Rectangles and rounded rectangles exclude their right and
// bottom edges; an ellipse is inscribed in its bounding box. A region stays selected
// until another one replaces it or it is cleared.
struct TClipRegion {
  TClipKind Kind = TClipKind::None;
  TRect Bounds;
  int32_t CornerW = 0, CornerH = 0; // rounded rectangles: ellipse width and height of the corners
};

// What the Parts use of the platform canvas, drawing into a TBitmap's pixels.
class TCanvas {
public:
  explicit TCanvas(TBitmap &target) : target_(target) {}

  TColor BrushColor{0xFFFFFF};
  TColor PenColor{0};
  int32_t PenWidth = 1;

  void FillRect(const TRect &r);                       // brush colour, inside the clip
  void Polygon(std::span<const TPoint> points);        // filled with the brush, outlined with the pen
  void FillPolygon(std::span<const TPoint> points);    // filled with the brush, no outline
  void MoveTo(int32_t x, int32_t y);
  void LineTo(int32_t x, int32_t y);                   // pen; the end point itself is not painted
  void SetPixel(int32_t x, int32_t y, TColor c);
  TColor Pixel(int32_t x, int32_t y) const;            // outside the picture: black (0)

  void SelectClip(const TClipRegion &region);
  void ClearClip() { clip_ = {}; }
  const TClipRegion &Clip() const { return clip_; }

  // Copies src's rectangle srcRect to (x, y); the clip of this canvas applies.
  void CopyRect(int32_t x, int32_t y, const TBitmap &src, const TRect &srcRect);
  void Draw(int32_t x, int32_t y, const TBitmap &src);  // whole picture, plain copy
  // Stretched copy, nearest-pixel sampling (the platform's default stretch mode).
  void StretchDraw(const TRect &dst, const TBitmap &src, const TRect &srcRect);
  void StretchDraw(const TRect &dst, const TBitmap &src);
  // Colour-keyed copies: source pixels of the key colour leave the target unchanged.
  void DrawKeyed(int32_t x, int32_t y, const TBitmap &src, const TRect &srcRect, TColor key);
  void StretchDrawKeyed(const TRect &dst, const TBitmap &src, const TRect &srcRect, TColor key);

  TBitmap &Target() { return target_; }

private:
  TBitmap &target_;
  TClipRegion clip_;
  TPoint penPos_;
};

} // namespace vis
