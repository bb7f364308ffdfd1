#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/dialog_layout.h"

typedef struct _PangoFontDescription PangoFontDescription;

namespace vis {

// Screen pixels per inch when the display tells nothing else.
inline constexpr int32_t kDefaultPixelsPerInch = 96;

// Pixel height of a font's em square at a point size, as the platform's dialogs size fonts.
int32_t FontPixelHeight(int32_t pointSize, int32_t pixelsPerInch);

// A Pango description of an author's font: the face (UTF-8 of the ANSI name; fontconfig picks
// a stand-in when it is not installed) at the pixel height of the point size. The caller frees
// it with pango_font_description_free. Sizes of 0 or less give 8 points.
PangoFontDescription *DialogFontDescription(std::string_view ansiFace, int32_t pointSize,
                                            int32_t pixelsPerInch);

// Dialog base units measured with Pango as the platform measures them for a dialog font: the
// average width of the 52 Latin letters ((width / 26 + 1) / 2) and the font's height.
class TPangoDialogFontMetrics : public IDialogFontMetrics {
public:
  explicit TPangoDialogFontMetrics(int32_t pixelsPerInch = kDefaultPixelsPerInch)
      : pixelsPerInch_(pixelsPerInch) {}
  // Nothing for sizes of 0 or less: no dialog can be made in such a font.
  std::optional<TDialogBaseUnits> MeasureBaseUnits(int32_t pointSize,
                                                   std::string_view faceName) override;

private:
  int32_t pixelsPerInch_;
};

} // namespace vis
