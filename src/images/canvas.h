#pragma once
#include "base/colour.h"
#include "base/rect.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vis {

class TBitmap;

enum class TClipKind { None, Rect, RoundRect, Ellipse };

// A selected clip region. A region stays selected until another one replaces it or it
// is cleared. Its pixels, as the platform's regions have them:
// - Rect (l, t, r, b): columns l .. r-1, rows t .. b-1 (right and bottom edges excluded).
// - RoundRect (l, t, r, b): the platform drops one more column and row here, so the box
//   is columns l .. r-2 and rows t .. b-2; each corner is a quarter of a CornerW by
//   CornerH ellipse (signs ignored, limited to the box; below 2 the corners are square).
// - Ellipse (l, t, r, b): the pixels whose centres lie inside the ellipse inscribed in
//   the box l .. r, t .. b.
// A reversed rectangle is normalised first.
struct TClipRegion {
  TClipKind Kind = TClipKind::None;
  TRect Bounds;
  int32_t CornerW = 0, CornerH = 0; // rounded rectangles: ellipse width and height of the corners

  static TClipRegion Rect(const TRect &r) { return {TClipKind::Rect, r, 0, 0}; }
  static TClipRegion RoundRect(const TRect &r, int32_t cw, int32_t ch) {
    return {TClipKind::RoundRect, r, cw, ch};
  }
  static TClipRegion Ellipse(const TRect &r) { return {TClipKind::Ellipse, r, 0, 0}; }
};

// What the engine uses of the platform canvas, drawing into a TBitmap's pixels.
// Everything is clipped to the picture and to the selected clip region.
//
// Geometry follows the platform's rules:
// - Polygon fills use the alternate (even-odd) rule and sample pixel (x, y) at the
//   point (x, y): a pixel on a left or top edge is inside, one on a right or bottom
//   edge is outside, so the rectangle polygon (0,0) (10,0) (10,10) (0,10) fills 10 x 10.
// - A one-pixel line steps along its major axis from the start point and stops before
//   the end point; the minor coordinate is rounded to nearest, halves away from the start.
// - A wider pen (PenWidth > 1) strokes a round-capped band: every pixel whose centre lies
//   within PenWidth / 2 of the segment, end points included. Even widths centre the band
//   half a pixel up and left, so that the band is exactly PenWidth pixels across.
class TCanvas {
public:
  explicit TCanvas(TBitmap &target) : target_(target) {}

  TColor BrushColor{0xFFFFFF};
  TColor PenColor{0};
  int32_t PenWidth = 1;

  void FillRect(const TRect &r);                    // brush colour, inside the clip
  void FrameRect(const TRect &r);                   // one-pixel outline inside r, brush colour
  void Polygon(std::span<const TPoint> points);     // filled with the brush, outlined with the pen
  void FillPolygon(std::span<const TPoint> points); // filled with the brush, no outline
  void MoveTo(int32_t x, int32_t y);
  void LineTo(int32_t x, int32_t y); // pen; the end point itself is not painted
  TPoint PenPos() const { return penPos_; }
  void SetPixel(int32_t x, int32_t y, TColor c);
  TColor Pixel(int32_t x, int32_t y) const; // outside the picture: black (0)

  void SelectClip(const TClipRegion &region);
  void ClearClip() { SelectClip({}); }
  const TClipRegion &Clip() const { return clip_; }

  // Copies src's rectangle srcRect to (x, y); the clip of this canvas applies. Parts of
  // srcRect outside src leave the target unchanged.
  void CopyRect(int32_t x, int32_t y, const TBitmap &src, const TRect &srcRect);
  void Draw(int32_t x, int32_t y, const TBitmap &src); // whole picture, plain copy
  // Stretched copy with nearest-pixel sampling (the platform's default stretch mode):
  // target column dst.Left + i takes source column
  //   srcRect.Left + (2i + 1) * srcRect.Width() / (2 * dst.Width())   (integer division),
  // the source pixel under the target pixel's centre, and rows likewise. Enlarging by 2
  // repeats every pixel twice. Empty or reversed rectangles draw nothing.
  void StretchDraw(const TRect &dst, const TBitmap &src, const TRect &srcRect);
  void StretchDraw(const TRect &dst, const TBitmap &src);
  // Colour-keyed copies: source pixels whose low 24 bits equal the key leave the target
  // unchanged.
  void DrawKeyed(int32_t x, int32_t y, const TBitmap &src, const TRect &srcRect, TColor key);
  void StretchDrawKeyed(const TRect &dst, const TBitmap &src, const TRect &srcRect, TColor key);

  TBitmap &Target() { return target_; }

private:
  struct TSpan {
    int32_t X0 = 0, X1 = 0; // [X0, X1)
  };

  // The clip's span on each row of the picture, computed when the clip or the picture's
  // size changed. Rows outside the clip have an empty span.
  const TSpan *RowSpans();
  // The bounding box of picture and clip.
  TRect ClipBox();
  void FillSpan(int32_t y, int32_t x0, int32_t x1, uint32_t pixel);
  void PutPixel(int32_t x, int32_t y, uint32_t pixel);
  void ThinLine(TPoint a, TPoint b, uint32_t pixel);
  void WideLine(TPoint a, TPoint b, uint32_t pixel);
  void FillPolygonWith(std::span<const TPoint> points, uint32_t pixel);
  void Blit(int32_t x, int32_t y, const TBitmap &src, const TRect &srcRect, bool keyed,
            uint32_t key);
  void Stretch(const TRect &dst, const TBitmap &src, const TRect &srcRect, bool keyed,
               uint32_t key);

  TBitmap &target_;
  TClipRegion clip_;
  TPoint penPos_;
  std::vector<TSpan> spans_;
  int32_t spansW_ = -1, spansH_ = -1;
  TRect clipBox_;
};

} // namespace vis
