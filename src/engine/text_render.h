#pragma once
#include "base/ansi_text.h"
#include "base/colour.h"
#include "base/rect.h"
#include "engine/text_renderer.h"

#include <cstdint>

namespace vis {

class TBitmap;

// The text fields of a frame that its picture is rendered from.
struct TTextParams {
  AnsiString Text;
  uint8_t FontCharset = 0;
  TColor FontColor{0};
  int32_t FontHeight = 0;
  AnsiString FontName;
  uint8_t FontPitch = 0;
  uint8_t FontStyle = 0; // bit 0 bold, 1 italic, 2 underline, 3 strike-out
  TColor TextBackColor{0xFFFFFF};
  int32_t TextEffect = 0; // 1 plain, 2 shadow, 3 extruded
  int32_t ShadowDistance = 0;
  int32_t ShadowPosition = 0; // 1 to 4: the corner the shadow falls to
  TColor ShadowColor{0};
  int32_t ExtrudeDepth = 0;
  int32_t ExtrudeAngle = 0; // degrees
  TColor ExtrudeColor{0};

  TFontChoice Font() const { return {FontName, FontHeight, FontStyle, FontPitch, FontCharset}; }
};

// The signs of the extrusion direction for an angle in degrees; angles outside 0 to 360
// are first brought into that range.
struct TExtrudeSigns {
  int32_t X = 1, Y = -1;
};
TExtrudeSigns ExtrudeSigns(int32_t angle);
// Offset of extrusion layer i (0 to depth) for an angle in degrees.
TPoint ExtrudeOffset(int32_t angle, int32_t i);

// Renders Picture from the text fields: sized to the text and the effect, filled with
// TextBackColor, the text written in place. An unknown effect leaves Picture empty.
// Throws TReadError when the effect's offsets would make an unreasonably large picture.
void RenderText(TBitmap &Picture, const TTextParams &Params, TTextRasterizer &Rasterizer);

} // namespace vis
