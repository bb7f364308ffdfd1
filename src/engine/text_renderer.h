#pragma once
#include "base/ansi_text.h"
#include "base/colour.h"

#include <cstdint>
#include <string_view>

namespace vis {

class TBitmap;

// Style bits of a font as the scene stores them.
enum TFontStyleBits : uint8_t {
  fsBold = 1,
  fsItalic = 2,
  fsUnderline = 4,
  fsStrikeOut = 8,
};

// A font as the window system's font object takes it.
struct TFontChoice {
  AnsiString Name;     // face name; empty: the platform's default face
  int32_t Height = 0;  // negative: character height in pixels; positive: cell height; 0: default
  uint8_t Style = 0;   // TFontStyleBits
  uint8_t Pitch = 0;   // 0 default, 1 variable, 2 fixed
  uint8_t Charset = 0; // Windows character set number; chooses how the ANSI bytes decode

  friend bool operator==(const TFontChoice &, const TFontChoice &) = default;
};

struct TTextExtent {
  int32_t Width = 0;  // sum of the characters' advances
  int32_t Height = 0; // the font's cell height, ascent + descent, whatever the text
};

// Turns ANSI text into pixels with platform fonts. Ports supply one; the engine's text
// renderer depends only on this.
class TTextRasterizer {
public:
  virtual ~TTextRasterizer() = default;

  virtual TTextExtent TextExtent(const TFontChoice &font, std::string_view text) = 0;
  // Writes text in Color with the top-left corner of its cell at (x, y), leaving the
  // pixels between the strokes unchanged; whatever falls outside Target is cut off.
  virtual void DrawText(TBitmap &Target, int32_t x, int32_t y, const TFontChoice &font,
                        std::string_view text, TColor Color) = 0;
};

} // namespace vis
