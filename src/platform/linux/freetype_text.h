#pragma once
#include "engine/text_renderer.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vis {

// Text with FreeType glyphs from fonts that fontconfig finds. The classic Windows faces
// are mapped to installed metric-compatible families. Glyphs are rendered hinted and
// monochrome, so text pixels are exactly the text colour and everything between the
// strokes keeps its colour: a text frame keyed on its back colour leaves no halo.
class TFreeTypeTextRasterizer final : public TTextRasterizer {
public:
  // Throws std::runtime_error when FreeType or fontconfig cannot start.
  TFreeTypeTextRasterizer();
  ~TFreeTypeTextRasterizer() override;
  TFreeTypeTextRasterizer(const TFreeTypeTextRasterizer &) = delete;
  TFreeTypeTextRasterizer &operator=(const TFreeTypeTextRasterizer &) = delete;

  TTextExtent TextExtent(const TFontChoice &font, std::string_view text) override;
  void DrawText(TBitmap &Target, int32_t x, int32_t y, const TFontChoice &font, std::string_view text,
                TColor Color) override;

  // The family of the font file that a font resolves to (for diagnostics and tests).
  std::string ResolvedFamily(const TFontChoice &font);

private:
  struct TImpl;
  std::unique_ptr<TImpl> impl_;
};

// Installed families that stand in for a Windows face, best first; empty for faces
// without a known stand-in (fontconfig's own best match is used then).
std::vector<std::string> StandInFamilies(std::string_view windowsFace);

// The iconv name of the code page that a Windows character set decodes with; nullptr
// for the symbol character set, whose bytes are glyph codes.
const char *CodePageOfCharset(uint8_t charset);

// ANSI bytes to Unicode code points in a character set's code page. Bytes the code page
// does not define keep their own value, as the window system's conversion does.
std::u32string DecodeAnsi(std::string_view text, uint8_t charset);

} // namespace vis
