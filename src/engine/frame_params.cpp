#include "engine/frame_params.h"

#include "engine/frame.h"
#include "engine/text_rasterizer_registry.h"

namespace vis {

TShapeFrameParams ShapeParamsOf(const TFrame &f) {
  TShapeFrameParams p;
  p.Kind = f.Kind;
  p.Width = f.Width;
  p.Height = f.Height;
  p.ShapeGradientStyle = f.ShapeGradientStyle;
  p.ShapeFillColor2 = f.ShapeFillColor2;
  p.ShapeFillColor1 = f.ShapeFillColor1;
  p.ShapeBackColor = f.ShapeBackColor;
  p.ShapeGradientAngle = f.ShapeGradientAngle;
  p.ShapeBevelStyle = f.ShapeBevelStyle;
  p.ShapeBevelWidth = f.ShapeBevelWidth;
  p.ShapeBevelLightColor = f.ShapeBevelLightColor;
  p.ShapeBevelShadowColor = f.ShapeBevelShadowColor;
  p.ShapeBorderWidth = f.ShapeBorderWidth;
  p.ShapeBorderColor = f.ShapeBorderColor;
  p.ShapeCornerRadius = f.ShapeCornerRadius;
  p.LineStart = f.LineStart;
  p.LineEnd = f.LineEnd;
  p.UseKeyColor = f.UseKeyColor;
  p.KeyColor = f.KeyColor;
  return p;
}

void RenderTextPicture(TFrame &frame) {
  if (!frame.Picture)
    frame.Picture = std::make_unique<TMinGDIBitmap>();
  TMinGDIBitmap &picture = *frame.Picture;
  picture.Restore();
  if (TTextRasterizer *rasterizer = TextRasterizer())
    RenderText(picture, frame, *rasterizer);
  else
    picture.SetSize(0, 0);
}

} // namespace vis
