#include "engine/text_render.h"

#include "base/errors.h"
#include "engine/render_limits.h"
#include "images/canvas.h"
#include "images/picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vis {

namespace {

// Sizes Picture and fills it with the back colour; refuses absurd sizes from damaged scenes.
void Prepare(TBitmap &Picture, int64_t w, int64_t h, TColor back) {
  if (!FitsRenderLimits(w, h))
    throw TReadError("text frame too large");
  Picture.SetSize(static_cast<int32_t>(std::max<int64_t>(w, 0)),
                  static_cast<int32_t>(std::max<int64_t>(h, 0)));
  TCanvas &c = Picture.Canvas();
  c.BrushColor = back;
  c.FillRect(TRect{0, 0, Picture.Width(), Picture.Height()});
}

// For the shadow and extrusion: Picture sized for the text and two digits with the margin
// on every side. Returns the margin; refuses absurd ones from damaged scenes.
int32_t PrepareWithMargin(TBitmap &Picture, const TTextParams &p, TTextRasterizer &r,
                          int32_t margin) {
  const int64_t m = margin;
  if (m > kMaxRenderedSide || m < -kMaxRenderedSide)
    throw TReadError("text frame too large");
  const TTextExtent box = r.TextExtent(p.Font(), p.Text + "00");
  Prepare(Picture, box.Width + 2 * m, box.Height + 2 * m, p.TextBackColor);
  return margin;
}

int32_t NormalisedAngle(int32_t angle) {
  if (angle >= 0 && angle <= 360)
    return angle;
  const int32_t r = angle % 360;
  return r < 0 ? r + 360 : r;
}

} // namespace

TExtrudeSigns ExtrudeSigns(int32_t angle) {
  const int32_t a = NormalisedAngle(angle);
  if (a <= 90)
    return {1, -1};
  if (a <= 180)
    return {-1, -1};
  if (a <= 270)
    return {-1, 1};
  return {1, 1};
}

TPoint ExtrudeOffset(int32_t angle, int32_t i) {
  const int32_t a = NormalisedAngle(angle);
  const TExtrudeSigns sign = ExtrudeSigns(a);
  // Extended precision, as the scenes were made with; tan 0 = 0 makes 1/t^2 infinite,
  // which gives the intended vertical offset of 0.
  const long double t =
      std::tan(static_cast<long double>(a) * std::numbers::pi_v<long double> / 180);
  const long double ii = static_cast<long double>(i) * i;
  const long double dx = std::sqrt(ii / (t * t + 1)) * sign.X;
  const long double dy = std::sqrt(ii / (1 / (t * t) + 1)) * sign.Y;
  return {static_cast<int32_t>(std::nearbyint(dx)), static_cast<int32_t>(std::nearbyint(dy))};
}

void RenderText(TBitmap &Picture, const TTextParams &p, TTextRasterizer &r) {
  Picture.SetSize(0, 0);
  TCanvas &c = Picture.Canvas();
  c.BrushColor = p.TextBackColor;
  c.PenColor = p.TextBackColor;
  const TFontChoice font = p.Font();

  switch (p.TextEffect) {
  case 1: {
    const TTextExtent box = r.TextExtent(font, p.Text + "0");
    Prepare(Picture, box.Width, box.Height, p.TextBackColor);
    const TTextExtent text = r.TextExtent(font, p.Text);
    const int32_t y = (Picture.Height() - text.Height) / 2;
    // Opaque background: the text's cell is painted in the back colour first.
    c.BrushColor = p.TextBackColor;
    c.FillRect(TRect{1, y, 1 + text.Width, y + text.Height});
    r.DrawText(Picture, 1, y, font, p.Text, p.FontColor);
    break;
  }
  case 2: {
    const int32_t s1 = PrepareWithMargin(Picture, p, r, p.ShadowDistance);
    const int32_t s2 = static_cast<int32_t>(2 * int64_t{s1});
    switch (p.ShadowPosition) {
    case 1:
      r.DrawText(Picture, 0, 0, font, p.Text, p.ShadowColor);
      break;
    case 2:
      r.DrawText(Picture, s2, 0, font, p.Text, p.ShadowColor);
      break;
    case 3:
      r.DrawText(Picture, s2, s2, font, p.Text, p.ShadowColor);
      break;
    case 4:
      r.DrawText(Picture, 0, s2, font, p.Text, p.ShadowColor);
      break;
    default:
      break;
    }
    r.DrawText(Picture, s1, s1, font, p.Text, p.FontColor);
    break;
  }
  case 3: {
    const int32_t depth = PrepareWithMargin(Picture, p, r, p.ExtrudeDepth);
    for (int32_t i = 0; i <= depth; ++i) {
      const TPoint o = ExtrudeOffset(p.ExtrudeAngle, i);
      if (o.Y > 1)
        r.DrawText(Picture, depth + o.X, depth + o.Y - 1, font, p.Text, p.ExtrudeColor);
      r.DrawText(Picture, depth + o.X, depth + o.Y, font, p.Text, p.ExtrudeColor);
    }
    r.DrawText(Picture, depth, depth, font, p.Text, p.FontColor);
    break;
  }
  default:
    break;
  }
}

} // namespace vis
