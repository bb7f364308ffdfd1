/*
 * Paints a frame's picture from its shape or line fields and derives an image from it. FillBack
 * sizes and clears Picture before DrawShape or DrawLine paints on it. RenderShape then copies the
 * result with RebuildImage and searches that copy for the key pixel, so these steps must stay in
 * order.
 */
#include "engine/shape_frame_render.h"

#include "base/errors.h"
#include "engine/render_limits.h"
#include "images/canvas.h"
#include "images/min_gdi_bitmap.h"
#include "images/picture.h"

namespace vis {

namespace {

void FillBack(TBitmap &Picture, const TShapeFrameParams &f) {
  if (!FitsRenderLimits(f.Width, f.Height))
    throw TReadError("shape frame too large");
  // The brush is set before SetSize because a grown picture starts out in the brush colour;
  // FillRect then covers what the resize kept.
  TCanvas &c = Picture.Canvas();
  c.BrushColor = f.ShapeBackColor;
  Picture.SetSize(f.Width, f.Height);
  c.PenColor = f.ShapeBackColor;
  c.PenWidth = 1;
  c.FillRect(TRect{0, 0, Picture.Width(), Picture.Height()});
}

} // namespace

TShapeParams TShapeFrameParams::Shape() const {
  // Values go by position, so they must follow TShapeParams' field order, with FillColor2 before
  // FillColor1.
  return TShapeParams{Kind,
                      ShapeGradientStyle,
                      ShapeFillColor2,
                      ShapeFillColor1,
                      ShapeGradientAngle,
                      ShapeBevelStyle,
                      ShapeBevelWidth,
                      ShapeBevelLightColor,
                      ShapeBevelShadowColor,
                      ShapeBorderWidth,
                      ShapeBorderColor,
                      ShapeCornerRadius};
}

void PaintShapePicture(TBitmap &Picture, const TShapeFrameParams &f) {
  FillBack(Picture, f);
  DrawShape(Picture, f.Shape());
}

void PaintLinePicture(TBitmap &Picture, const TShapeFrameParams &f) {
  FillBack(Picture, f);
  DrawLine(Picture, f.LineStart, f.LineEnd, f.ShapeBorderColor, f.ShapeBorderWidth,
           f.ShapeBackColor);
}

void RebuildImage(TMinGDIBitmap &Image, TMinGDIBitmap &Picture, bool PaletteMode) {
  Image.Restore();
  Picture.Restore();
  Image.SetSize(Picture.Width(), Picture.Height());
  if (PaletteMode && !Picture.Palette().empty())
    Image.SetPalette(Picture.Palette());
  Image.Canvas().Draw(0, 0, Picture);
  Image.StoreAndRelease();
}

std::optional<TPoint> FindKeyPixel(const TBitmap &Image, TColor Key) {
  const uint32_t key = ToPixel(Key);
  // The outer loop runs over x, so with matches at (3, 0) and (1, 5) the result is (1, 5).
  for (int32_t x = 0; x < Image.Width(); ++x)
    for (int32_t y = 0; y < Image.Height(); ++y)
      if ((Image.Scanline(y)[x] & 0xFFFFFFu) == key)
        return TPoint{x, y};
  return std::nullopt;
}

void RenderShape(const TShapeFrameParams &f, TMinGDIBitmap &Picture, TMinGDIBitmap &Image,
                 bool PaletteMode, TKeyPixel &Key) {
  if (f.Kind != 4 && f.Kind != 5)
    return;
  // Picture was released after loading; restoring it gives a fresh drawing context, so the
  // inner region of an earlier shape no longer clips.
  Picture.Canvas().ClearClip();
  PaintShapePicture(Picture, f);
  RebuildImage(Image, Picture, PaletteMode);
  if (!f.UseKeyColor)
    return;
  // RebuildImage released Image, so it is restored before its pixels are read.
  Image.Restore();
  if (const auto at = FindKeyPixel(Image, f.KeyColor)) {
    Key.TransparentX = at->X;
    Key.TransparentY = at->Y;
  }
  // Cleared even without a match, since the repaint may have changed the colour at the kept
  // position.
  Key.HasTransparentColor = false;
  Image.Store();
}

} // namespace vis
