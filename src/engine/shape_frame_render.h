#pragma once
#include "base/colour.h"
#include "base/rect.h"
#include "engine/shape_renderer.h"

#include <cstdint>
#include <optional>

namespace vis {

class TBitmap;
class TMinGDIBitmap;

// The shape, line and key fields of a frame that its drawn pictures come from.
struct TShapeFrameParams {
  int32_t Kind = 0; // TFrameKind: 4 rectangle, 5 ellipse, 6 line
  int32_t Width = 0, Height = 0;
  int32_t ShapeGradientStyle = 0;
  TColor ShapeFillColor2{0}, ShapeFillColor1{0};
  TColor ShapeBackColor{0};
  int32_t ShapeGradientAngle = 0;
  int32_t ShapeBevelStyle = 0;
  int32_t ShapeBevelWidth = 0;
  TColor ShapeBevelLightColor{0}, ShapeBevelShadowColor{0};
  int32_t ShapeBorderWidth = 0;
  TColor ShapeBorderColor{0};
  int32_t ShapeCornerRadius = 0;
  TPoint LineStart, LineEnd;
  bool UseKeyColor = false;
  TColor KeyColor{0};

  TShapeParams Shape() const;
};

// The frame's key pixel and whether its colour has been taken.
struct TKeyPixel {
  int32_t TransparentX = 0, TransparentY = 0;
  bool HasTransparentColor = false;
};

// Kinds 4 and 5: Picture becomes Width by Height in ShapeBackColor (pen of width 1 in the same
// colour) with the shape drawn on it. Throws TReadError for absurd sizes.
void PaintShapePicture(TBitmap &Picture, const TShapeFrameParams &Frame);
// Kind 6: Picture becomes Width by Height in ShapeBackColor, then DrawLine resizes it to the
// line and draws it.
void PaintLinePicture(TBitmap &Picture, const TShapeFrameParams &Frame);

// Image becomes a copy of Picture (palette included in palette mode) and is then stored and
// released.
void RebuildImage(TMinGDIBitmap &Image, TMinGDIBitmap &Picture, bool PaletteMode);

// The first pixel whose colour is Key, scanning columns left to right and each column top
// to bottom.
std::optional<TPoint> FindKeyPixel(const TBitmap &Image, TColor Key);

// Re-renders a rectangle or ellipse frame's Picture and Image; other kinds do nothing. With
// UseKeyColor, the first pixel of KeyColor becomes the key pixel (kept when none matches),
// and the key colour is to be taken again at the next draw.
void RenderShape(const TShapeFrameParams &Frame, TMinGDIBitmap &Picture, TMinGDIBitmap &Image,
                 bool PaletteMode, TKeyPixel &Key);

} // namespace vis
