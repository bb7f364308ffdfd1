#pragma once
#include "base/colour.h"
#include "base/rect.h"
#include "images/canvas.h"

#include <cstdint>
#include <optional>

namespace vis {

class TBitmap;

// The parameters of a rectangle or ellipse shape, in the order DrawShape takes them. Frames
// (Shape... fields) and the painted scene background (Background... fields) hold the same set.
struct TShapeParams {
  int32_t Kind = 4;          // 4 rectangle, 5 ellipse
  int32_t GradientStyle = 0; // 0 gradient, 1 stripes, other: lines keep the pen colour
  TColor FillColor2{0};      // where the inner fill's sweep starts
  TColor FillColor1{0};      // where it ends
  int32_t GradientAngle = 0; // degrees
  int32_t BevelStyle = 0;    // 0 two-tone, 1 gradient ring (rectangles)
  int32_t BevelWidth = 0;
  TColor BevelLightColor{0};
  TColor BevelShadowColor{0};
  int32_t BorderWidth = 0;
  TColor BorderColor{0};
  int32_t CornerSize = 0; // <= 0: square corners
};

// Paints a border, a bevel ring and an inner gradient into Picture at its current size; the
// caller has filled Picture with the background colour. Exceptions are swallowed. The inner
// region stays selected as Picture's clip region afterwards.
void DrawShape(TBitmap &Picture, const TShapeParams &Shape);
void DrawShape(int32_t Kind, TBitmap &Picture, int32_t GradientStyle, TColor FillColor2,
               TColor FillColor1, int32_t GradientAngle, int32_t BevelStyle, int32_t BevelWidth,
               TColor BevelLightColor, TColor BevelShadowColor, int32_t BorderWidth,
               TColor BorderColor, int32_t CornerSize);

// A two-colour linear gradient (Style 0) or one-pixel stripes (Style 1) swept at Angle
// degrees over the whole picture, clipped to Region, which stays selected.
void FillGradient(TBitmap &Picture, int32_t Style, int32_t Angle, TColor ColorStart,
                  TColor ColorEnd, const std::optional<TClipRegion> &Region);

// Sizes Picture to the line's box (at least Width + 1 each way) and draws the line with a
// pen Width wide. Throws TReadError when the box is unreasonably large.
void DrawLine(TBitmap &Picture, TPoint Start, TPoint End, TColor Color, int32_t Width,
              TColor BackColor);

} // namespace vis
