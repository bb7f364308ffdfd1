#pragma once
#include "engine/text_renderer.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vis {

// A font file that a font request resolves to.
struct TFontMatch {
  std::string File;
  int Index = 0;       // the face within the file
  std::string Family;  // the family the file belongs to
  bool Bold = false;   // the face is bold (demibold or heavier) by design
  bool Italic = false; // the face is slanted by design (italic or oblique)
};

// Finds font files: the fonts of the system (fontconfig on Linux), or the fonts that a
// port brings along.
class TFontLocator {
public:
  virtual ~TFontLocator() = default;
  // The file of `family` closest to the style asked for; nullopt when the family is not
  // there. With `anyFamily`, the best file of any family (`family` may then also be a
  // generic name such as "sans-serif" or "monospace"); pitch 2 asks for a fixed-pitch one.
  virtual std::optional<TFontMatch> Match(const std::string &family, bool bold, bool italic,
                                          uint8_t pitch, bool anyFamily) = 0;
};

// Text with FreeType glyphs from fonts that a locator finds. The classic Windows faces
// are mapped to metric-compatible families. Glyphs are rendered hinted and monochrome,
// so text pixels are exactly the text colour and everything between the strokes keeps
// its colour: a text frame keyed on its back colour leaves no halo.
class TFreeTypeTextRasterizer final : public TTextRasterizer {
public:
  // Throws std::runtime_error when FreeType cannot start.
  explicit TFreeTypeTextRasterizer(std::unique_ptr<TFontLocator> locator);
  ~TFreeTypeTextRasterizer() override;
  TFreeTypeTextRasterizer(const TFreeTypeTextRasterizer &) = delete;
  TFreeTypeTextRasterizer &operator=(const TFreeTypeTextRasterizer &) = delete;

  TTextExtent TextExtent(const TFontChoice &font, std::string_view text) override;
  void DrawText(TBitmap &Target, int32_t x, int32_t y, const TFontChoice &font,
                std::string_view text, TColor Color) override;

  // The family of the font file that a font resolves to (for diagnostics and tests).
  std::string ResolvedFamily(const TFontChoice &font);

private:
  struct TImpl;
  std::unique_ptr<TImpl> impl_;
};

// Families that stand in for a Windows face, best first; empty for faces without a known
// stand-in (the locator's own best match is used then).
std::vector<std::string> StandInFamilies(std::string_view windowsFace);

// The iconv name of the code page that a Windows character set decodes with; nullptr
// for the symbol character set, whose bytes are glyph codes.
const char *CodePageOfCharset(uint8_t charset);

// ANSI bytes to Unicode code points in a character set's code page. Bytes the code page
// does not define keep their own value, as the window system's conversion does.
std::u32string DecodeAnsi(std::string_view text, uint8_t charset);

} // namespace vis
