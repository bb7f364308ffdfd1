/*
 * Paints rectangles, ellipses and lines on a picture's canvas. DrawShape works from the outside
 * in: it fills the border over the full area, then paints the bevel and the inner fill over it
 * through ever smaller clip regions, so the order of the layers makes the rings. FillGradient
 * turns its angle into one of eight sweeps with SlopeFor and covers the picture line by line with
 * SweepLine. Clip region, pen and brush are state of the shared canvas, and only the brush is put
 * back after each layer of a shape. DrawLine works apart from this and resizes the picture itself.
 */
#include "engine/shape_renderer.h"

#include "base/errors.h"
#include "base/rounding.h"
#include "engine/render_limits.h"
#include "images/canvas.h"
#include "images/picture.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace vis {

namespace {

// Keeps offsets of damaged coordinates inside the int32 range.
int32_t Coord(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// Stored widths beyond any picture size are cut down so that sums of them cannot overflow.
int32_t Extent(int32_t v) {
  // The largest sum, k - d - 2 * cw, stays within 4 * 2^24 = 67108864.
  return std::clamp(v, -(1 << 24), 1 << 24);
}

// Puts the canvas's brush colour back when a drawing step ends.
class TBrushKeeper {
public:
  explicit TBrushKeeper(TCanvas &c) : canvas_(c), brush_(c.BrushColor) {}
  // Restoring in the destructor also covers a throw from a fill, which DrawShape swallows.
  ~TBrushKeeper() { canvas_.BrushColor = brush_; }
  TBrushKeeper(const TBrushKeeper &) = delete;
  TBrushKeeper &operator=(const TBrushKeeper &) = delete;

private:
  TCanvas &canvas_;
  TColor brush_;
};

// The eight sweep directions of a gradient, by d = 180 - angle.
enum class TSweep {
  D1to45,
  D46to90,
  D91to135,
  D136to180,
  Dm180toM136,
  Dm135toM91,
  Dm90toM46,
  Dm45to0
};

// How FillGradient sweeps: a line drifts q = tan(Phi) * S sideways over its length, and the sweep
// takes B + q steps.
struct TSlope {
  TSweep Sweep;
  int32_t Phi;          // acute angle of the lines against the sweep axis, degrees
  bool SlopeOverHeight; // S is the height (else the width)
  bool StepsOverWidth;  // B is the width (else the height)
};

// Expects d within -180 ... 180. Phi comes out as 0 ... 45 in each case, so the tangent is at most
// 1 and q never exceeds S. For example, d = 120 gives Phi 30.
TSlope SlopeFor(int32_t d) {
  if (d >= 1 && d <= 45)
    return {TSweep::D1to45, d, true, true};
  if (d >= 46 && d <= 90)
    return {TSweep::D46to90, 90 - d, false, false};
  if (d >= 91 && d <= 135)
    return {TSweep::D91to135, d - 90, false, false};
  if (d >= 136)
    return {TSweep::D136to180, 180 - d, true, true};
  if (d <= -136)
    return {TSweep::Dm180toM136, 180 + d, true, true};
  if (d <= -91)
    return {TSweep::Dm135toM91, -90 - d, false, false};
  if (d <= -46)
    return {TSweep::Dm90toM46, 90 + d, false, false};
  return {TSweep::Dm45to0, -d, true, true}; // -45 ... 0; d = 0 gives q = 0
}

// Needs n > 0. With f from 0 to n the ends come out exactly as start and end; halves go to the
// even value, so 10 to 20 at f = 1, n = 4 is 12.5 and gives 12.
uint8_t Blend(uint8_t start, uint8_t end, int32_t f, int32_t n) {
  const double v = static_cast<double>(f) * (static_cast<int32_t>(end) - start) / n + start;
  return static_cast<uint8_t>(std::clamp(RoundHalfEven(v), 0, 255));
}

// Draws line f of the sweep, shifted by q between its two ends. The end point lies just outside
// the picture (w, h or -1), so the last row or column is reached even where LineTo leaves out its
// end pixel, as GDI does.
void SweepLine(TCanvas &c, TSweep sweep, int32_t f, int32_t q, int32_t w, int32_t h) {
  TPoint a, b;
  switch (sweep) {
  case TSweep::D1to45:
    a = {f, 0}, b = {f - q, h};
    break;
  case TSweep::D46to90:
    a = {0, f}, b = {w, f - q};
    break;
  case TSweep::D91to135:
    a = {w, f}, b = {-1, f - q};
    break;
  case TSweep::D136to180:
    a = {w + q - f, h}, b = {w - f, -1};
    break;
  case TSweep::Dm180toM136:
    a = {w + q - f, -1}, b = {w - f, h};
    break;
  case TSweep::Dm135toM91:
    a = {-1, h + q - f}, b = {w, h - f};
    break;
  case TSweep::Dm90toM46:
    a = {w, h + q - f}, b = {-1, h - f};
    break;
  case TSweep::Dm45to0:
    a = {f - q, 0}, b = {f, h};
    break;
  }
  c.MoveTo(a.X, a.Y);
  c.LineTo(b.X, b.Y);
}

} // namespace

void FillGradient(TBitmap &Picture, int32_t Style, int32_t Angle, TColor ColorStart,
                  TColor ColorEnd, const std::optional<TClipRegion> &Region) {
  TCanvas &c = Picture.Canvas();
  if (Region)
    c.SelectClip(*Region);
  const int32_t w = Picture.Width(), h = Picture.Height();

  // Equal colours need no sweep, so Style and Angle do not matter here. The brush is left at
  // ColorStart; DrawShape guards its calls with a TBrushKeeper.
  if (ColorStart == ColorEnd) {
    c.PenColor = ColorStart;
    c.BrushColor = ColorStart;
    c.FillRect(TRect{0, 0, w, h});
    // The one-pixel outline lies on the filled area's own edge pixels.
    const int32_t keepWidth = c.PenWidth;
    c.PenWidth = 1;
    c.MoveTo(0, 0);
    c.LineTo(w - 1, 0);
    c.LineTo(w - 1, h - 1);
    c.LineTo(0, h - 1);
    c.LineTo(0, 0);
    c.PenWidth = keepWidth;
    return;
  }

  // Subtracting in 64 bits keeps extreme angles from overflowing. Angle 90 gives d = 90,
  // horizontal lines from top to bottom; Angle 180 gives d = 0, vertical lines from left to right.
  const int32_t d = std::clamp<int64_t>(180 - static_cast<int64_t>(Angle), -180, 180);
  c.PenWidth = 1;
  const TSlope slope = SlopeFor(d);
  const int32_t s = slope.SlopeOverHeight ? h : w;
  const int32_t b = slope.StepsOverWidth ? w : h;
  const int32_t q = d == 0 ? 0 : RoundHalfEven(std::tan(slope.Phi * std::numbers::pi / 180.0) * s);
  // The q extra steps let slanted lines reach the far corner. At 100 by 50 and Angle 135, d = 45
  // and q = 50, so n = 150: the first line starts at (0, 0) and the last runs from (150, 0) to
  // (100, 50).
  const int32_t n = b + q;

  for (int32_t f = 0; f <= n; ++f) {
    if (Style == 0) {
      if (n > 0)
        c.PenColor = TColor::FromRgb(Blend(ColorStart.R(), ColorEnd.R(), f, n),
                                     Blend(ColorStart.G(), ColorEnd.G(), f, n),
                                     Blend(ColorStart.B(), ColorEnd.B(), f, n));
    } else if (Style == 1) {
      // Even steps, f = 0 included, take ColorEnd.
      c.PenColor = (f % 2 != 0) ? ColorStart : ColorEnd;
    }
    SweepLine(c, slope.Sweep, f, q, w, h);
  }
}

void DrawShape(TBitmap &Picture, const TShapeParams &p) {
  try {
    TCanvas &c = Picture.Canvas();
    const int32_t w = Picture.Width(), h = Picture.Height();
    // m is the inset of the inner fill. At 100 by 60 with border 2 and bevel 5, the bevel area
    // spans 2 ... 98 across and the inner fill 7 ... 93.
    const int32_t cw = Extent(p.BorderWidth), d = Extent(p.BevelWidth), m = cw + d,
                  k = Extent(p.CornerSize);
    // Stays empty for kinds other than 4 and 5; the last FillGradient then paints under whatever
    // clip is already selected.
    std::optional<TClipRegion> inner;

    // The border and the two-tone bevel select no region in this branch, so an earlier clip would
    // cut them. RenderShape clears it beforehand.
    if (p.Kind == 4 && k <= 0) {
      {
        TBrushKeeper keep(c);
        c.BrushColor = p.BorderColor;
        c.FillRect(TRect{0, 0, w, h});
      }
      if (d > 0) {
        TBrushKeeper keep(c);
        if (p.BevelStyle == 0) {
          c.BrushColor = p.BevelLightColor;
          c.FillRect(TRect{cw, cw, w - cw, h - cw});
          c.BrushColor = p.BevelShadowColor;
          c.PenColor = p.BevelShadowColor;
          // The shadow is an L along the right and bottom edges, mitred at its two ends. At 100 by
          // 60 with cw = 2 and m = 7 it starts (97, 2), (93, 7), (93, 53), (7, 53).
          const std::array<TPoint, 6> ring{TPoint{w - cw - 1, cw}, TPoint{w - m, m},
                                           TPoint{w - m, h - m},   TPoint{m, h - m},
                                           TPoint{cw, h - cw - 1}, TPoint{w - cw - 1, h - cw - 1}};
          c.Polygon(ring);
        } else if (p.BevelStyle == 1) {
          FillGradient(Picture, p.GradientStyle, p.GradientAngle, p.BevelLightColor,
                       p.BevelShadowColor, TClipRegion::Rect({cw, cw, w - cw, h - cw}));
        }
      }
      inner = TClipRegion::Rect({m, m, w - m, h - m});
    } else if (p.Kind == 4) {
      {
        TBrushKeeper keep(c);
        c.SelectClip(TClipRegion::RoundRect({0, 0, w + 1, h + 1}, k, k));
        c.BrushColor = p.BorderColor;
        c.FillRect(TRect{0, 0, w, h});
      }
      // The corner size loses twice the border width: k = 20 and cw = 3 give 14.
      const TClipRegion ring =
          TClipRegion::RoundRect({cw, cw, w - cw + 1, h - cw + 1}, k - 2 * cw, k - 2 * cw);
      if (d > 0) {
        TBrushKeeper keep(c);
        if (p.BevelStyle == 0) {
          c.SelectClip(ring);
          c.BrushColor = p.BevelLightColor;
          c.FillRect(TRect{cw, cw, w - cw, h - cw});
          c.BrushColor = p.BevelShadowColor;
          c.PenColor = p.BevelShadowColor;
          // Half the shorter side. The polygon shades the lower right part of the ring's area,
          // middle included; the inner fill later covers the middle and leaves the bevel.
          const int32_t s = h < w ? h / 2 : w / 2;
          const std::array<TPoint, 5> lower{TPoint{w - cw - 1, cw}, TPoint{w - cw - s, cw + s},
                                            TPoint{cw + s, h - cw - s}, TPoint{cw, h - cw - 1},
                                            TPoint{w - cw - 1, h - cw - 1}};
          c.Polygon(lower);
        } else if (p.BevelStyle == 1) {
          FillGradient(Picture, p.GradientStyle, p.GradientAngle, p.BevelLightColor,
                       p.BevelShadowColor, ring);
        }
      }
      inner = TClipRegion::RoundRect({m, m, w - m + 1, h - m + 1}, k - d - 2 * cw, k - d - 2 * cw);
    } else if (p.Kind == 5) {
      {
        TBrushKeeper keep(c);
        c.SelectClip(TClipRegion::Ellipse({0, 0, w, h}));
        c.BrushColor = p.BorderColor;
        c.FillRect(TRect{0, 0, w, h});
      }
      {
        TBrushKeeper keep(c);
        // Neither BevelStyle nor d is tested for an ellipse. With d = 0 the inner ellipse has the
        // same bounds and is painted over this one.
        FillGradient(Picture, p.GradientStyle, p.GradientAngle, p.BevelLightColor,
                     p.BevelShadowColor, TClipRegion::Ellipse({cw, cw, w - cw, h - cw}));
      }
      inner = TClipRegion::Ellipse({m, m, w - m, h - m});
    }

    TBrushKeeper keep(c);
    FillGradient(Picture, p.GradientStyle, p.GradientAngle, p.FillColor2, p.FillColor1, inner);
  } catch (...) {
    // A shape that cannot be painted keeps what was painted so far.
  }
}

void DrawShape(int32_t Kind, TBitmap &Picture, int32_t GradientStyle, TColor FillColor2,
               TColor FillColor1, int32_t GradientAngle, int32_t BevelStyle, int32_t BevelWidth,
               TColor BevelLightColor, TColor BevelShadowColor, int32_t BorderWidth,
               TColor BorderColor, int32_t CornerSize) {
  // The braces fill TShapeParams by position; swapping two values of one type would still compile.
  DrawShape(Picture, TShapeParams{Kind, GradientStyle, FillColor2, FillColor1, GradientAngle,
                                  BevelStyle, BevelWidth, BevelLightColor, BevelShadowColor,
                                  BorderWidth, BorderColor, CornerSize});
}

void DrawLine(TBitmap &Picture, TPoint Start, TPoint End, TColor Color, int32_t Width,
              TColor BackColor) {
  TCanvas &c = Picture.Canvas();
  c.BrushColor = BackColor;

  // The box is worked out in 64 bits, so distant end points cannot overflow before the limit
  // check. From (0, 0) to (100, 0) with Width 4 it is 104 by 5.
  const int64_t pen = Width;
  const int64_t w =
      std::max<int64_t>(std::llabs(static_cast<int64_t>(Start.X) - End.X) + pen, pen + 1);
  const int64_t h =
      std::max<int64_t>(std::llabs(static_cast<int64_t>(Start.Y) - End.Y) + pen, pen + 1);
  if (!FitsRenderLimits(w, h))
    throw TReadError("line frame too large");

  // A resized platform picture starts out in the brush colour; its old part is kept.
  const int32_t oldW = Picture.Width(), oldH = Picture.Height();
  Picture.SetSize(static_cast<int32_t>(w), static_cast<int32_t>(h));
  const uint32_t back = ToPixel(BackColor);
  for (int32_t y = 0; y < Picture.Height(); ++y) {
    uint32_t *row = Picture.Scanline(y);
    // Only new pixels are filled: whole rows below the old height, otherwise the columns right of
    // the old width. In a narrower picture from equals the width and nothing is filled.
    const int32_t from = y < oldH ? std::min(oldW, Picture.Width()) : 0;
    std::fill(row + from, row + Picture.Width(), back);
  }

  // A pen of width 0 or less draws one pixel wide, as the platform's pens do.
  c.PenWidth = std::max(Width, 1);
  c.PenColor = Color;
  // Half the pen width moves the line in from the box's edge, so the example above runs from (2,
  // 2) to (102, 2). Start and End are not shifted to the box's corner, so they must already be
  // relative to it.
  const int64_t half = Width / 2;
  c.MoveTo(Coord(Start.X + half), Coord(Start.Y + half));
  c.LineTo(Coord(End.X + half), Coord(End.Y + half));
}

} // namespace vis
