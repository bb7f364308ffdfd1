#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/ansi_text.h"
#include "engine/dialog_texts.h"
#include "host/dialog_template.h"

namespace vis {

// Item ids the dialog procedures and ports refer to.
inline constexpr uint16_t kIdOk = 1;
inline constexpr uint16_t kIdCancel = 2;
inline constexpr uint16_t kIdGo = 4;
inline constexpr uint16_t kIdSoundBox = 5;
inline constexpr uint16_t kIdSpeedBar = 6;
inline constexpr uint16_t kIdAbout = 7;
inline constexpr uint16_t kIdSpeedText = 200;
inline constexpr uint16_t kIdSpeedLabel = 201;
inline constexpr uint16_t kIdLines1 = 202;
inline constexpr uint16_t kIdAddressLabel = 203;
inline constexpr uint16_t kIdAddress = 204; // shown in the underlined link font
inline constexpr uint16_t kIdLines2 = 205;

// One control, positioned in layout units.
struct TLayoutItem {
  uint16_t Id = 0;
  TDialogClass Class = TDialogClass::dcStatic;
  uint32_t Style = 0; // besides child and visible
  AnsiString Text;
  int32_t X = 0, Y = 0, Width = 0, Height = 0;
  bool Underlined = false; // the port gives it the link font
};

struct TDialogLayout {
  AnsiString Caption;
  AnsiString FontName;
  int32_t FontSize = 0;
  int32_t Width = 0, Height = 0; // layout units
  std::vector<TLayoutItem> Items;
};

// Lines joined for a static text, each followed by a carriage return.
AnsiString JoinLines(const std::vector<AnsiString> &lines);

TDialogLayout ConfigDialogLayout(const TConfigDialogTexts &texts);
TDialogLayout AboutDialogLayout(const TAboutDialogTexts &texts);

// Pixel size of a dialog unit's basis for a dialog in a given font: the font's average
// character width and its height, as the platform computes dialog base units.
struct TDialogBaseUnits {
  int32_t CharWidth = 0;
  int32_t CharHeight = 0;
};

// What a port supplies to measure fonts.
class IDialogFontMetrics {
public:
  virtual ~IDialogFontMetrics() = default;
  // Base units of a dialog using the font, or nothing when no such dialog can be created.
  virtual std::optional<TDialogBaseUnits> MeasureBaseUnits(int32_t pointSize,
                                                           std::string_view faceName) = 0;
};

struct TDialogScale {
  double fx = 1.5;
  double fy = 1.5;
};

// The platform's MulDiv: a * b / c rounded half away from zero; -1 when c is 0.
int32_t MulDiv(int32_t a, int32_t b, int32_t c);

// Layout-unit factors that keep a dialog in any font at the pixel size it has in 8-point
// "MS Sans Serif".
TDialogScale MeasureDialogScale(IDialogFontMetrics &metrics, int32_t fontSize,
                                std::string_view fontName);

// round(value / factor), halves to even, limited to the 16 bits a template holds.
int16_t LayoutToDialogUnits(int32_t value, double factor);

// The template of a layout in the given scale.
std::vector<uint8_t> BuildDialogTemplate(const TDialogLayout &layout, TDialogScale scale);

// A layout's template scaled for its own font: what a port creates the dialog from.
// Throws TDialogTemplateOverflow when the texts do not fit the template buffer.
std::vector<uint8_t> BuildScaledTemplate(const TDialogLayout &layout, IDialogFontMetrics &metrics);

// Character height (negative: without internal leading) of the underlined link font for a
// point size on a display with the given vertical pixels per inch.
int32_t LinkFontHeight(int32_t pointSize, int32_t pixelsPerInchY);

} // namespace vis
