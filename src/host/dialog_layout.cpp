/*
 * Describes the two dialogs as lists of items and turns such a layout into the bytes of a dialog
 * template. The layout functions fill in texts and fixed coordinates; MeasureDialogScale compares
 * the dialog's font with a reference font to get a factor for each axis; BuildDialogTemplate
 * divides the coordinates by these factors and writes header and items. BuildScaledTemplate runs
 * the last two steps together.
 */
#include "host/dialog_layout.h"

#include <algorithm>
#include <cmath>

#include "base/rounding.h"

namespace vis {

namespace {

// These styles share the tab stop bit 0x00010000; the low bits pick the variant within the
// control's class.
constexpr uint32_t kTabStop = 0x00010000;
constexpr uint32_t kHorizontalTopBar = 0x00010002; // tab stop, SBS_HORZ | SBS_TOPALIGN
constexpr uint32_t kAutoCheckBox = 0x00010003;
constexpr uint32_t kDefPushButton = 0x00010001;
constexpr size_t kMaxFaceName = 255;

TLayoutItem Button(uint16_t id, uint32_t style, AnsiString text, int32_t x, int32_t y, int32_t w,
                   int32_t h) {
  return {id, TDialogClass::dcButton, style, std::move(text), x, y, w, h, false};
}

// The underlined mark stays in the layout; BuildDialogTemplate does not write it.
TLayoutItem Static(uint16_t id, AnsiString text, int32_t x, int32_t y, int32_t w, int32_t h,
                   bool underlined = false) {
  return {id, TDialogClass::dcStatic, 0, std::move(text), x, y, w, h, underlined};
}

// A template dialog unit rectangle of 200 x 200 in pixels: what converting it yields.
struct TPixelSize {
  int32_t Right = 0, Bottom = 0;
};

std::optional<TPixelSize> Measure200(IDialogFontMetrics &metrics, int32_t size,
                                     std::string_view face) {
  const auto units = metrics.MeasureBaseUnits(size, face);
  if (!units)
    return std::nullopt;
  // A dialog unit is a quarter of the base width and an eighth of the base height. Base units of 6
  // by 13 give 300 by 325 pixels; measuring 200 units keeps the rounding error small.
  return TPixelSize{MulDiv(200, units->CharWidth, 4), MulDiv(200, units->CharHeight, 8)};
}

} // namespace

// The last line gets its carriage return too; an empty list gives an empty string.
AnsiString JoinLines(const std::vector<AnsiString> &lines) {
  AnsiString out;
  for (const auto &line : lines) {
    out += line;
    out += '\r';
  }
  return out;
}

TDialogLayout ConfigDialogLayout(const TConfigDialogTexts &t) {
  TDialogLayout l;
  l.Caption = t.DialogCaption;
  l.FontName = t.DialogFont;
  l.FontSize = t.DialogFontSize;
  l.Width = 304;
  l.Height = 240;
  auto &items = l.Items;
  // Windows tabs through the controls in template order, so the order of these calls is the
  // keyboard order.
  items.push_back({kIdSpeedBar, TDialogClass::dcScrollBar, kHorizontalTopBar, "", 6, 24, 187, 19});
  items.push_back(Button(kIdSoundBox, kAutoCheckBox, "Play sound", 6, 60, 129, 17));
  items.push_back(Button(kIdOk, kDefPushButton, "OK", 202, 6, 91, 23));
  items.push_back(Button(kIdCancel, kTabStop, "Cancel", 202, 34, 91, 23));
  if (t.ShowGoButton)
    items.push_back(Button(kIdGo, kTabStop, "Go ->", 248, 140, 45, 23));
  if (t.ShowAboutButton)
    items.push_back(Button(kIdAbout, kTabStop, "About", 202, 178, 91, 23));
  // A placeholder: the dialog's init message replaces it with the actual rate.
  items.push_back(Static(kIdSpeedText, "20 frames per second", 6, 44, 187, 17));
  items.push_back(Static(kIdSpeedLabel, t.SpeedLabel, 6, 8, 187, 16));
  items.push_back(Static(kIdLines1, JoinLines(t.DialogLines1), 6, 86, 285, 40));
  items.push_back(Static(kIdAddressLabel, t.SupportLabel, 6, 124, 285, 16));
  items.push_back(Static(kIdAddress, t.SupportAddress, 6, 142, 241, 17, true));
  items.push_back(Static(kIdLines2, JoinLines(t.DialogLines2), 6, 162, 193, 71));
  return l;
}

TDialogLayout AboutDialogLayout(const TAboutDialogTexts &t) {
  TDialogLayout l;
  l.Caption = t.AboutCaption;
  l.FontName = t.AboutFont.substr(0, kMaxFaceName);
  l.FontSize = t.AboutFontSize;
  l.Width = 318;
  l.Height = 270;
  auto &items = l.Items;
  items.push_back(Button(kIdOk, kDefPushButton, "OK", 112, 238, 91, 23));
  if (t.AboutShowGoButton)
    items.push_back(Button(kIdGo, kTabStop, "Go ->", 264, 136, 45, 23));
  items.push_back(Static(kIdLines1, JoinLines(t.AboutLines1), 6, 4, 297, 118));
  items.push_back(Static(kIdAddressLabel, t.AboutLabel, 6, 120, 299, 16));
  items.push_back(Static(kIdAddress, t.AboutAddress, 6, 138, 257, 17, true));
  items.push_back(Static(kIdLines2, JoinLines(t.AboutLines2), 6, 162, 297, 75));
  return l;
}

// Multiplies in 64 bits, then divides, rounding halves away from zero: 5 * 1 / 2 gives 3, and -5 *
// 1 / 2 gives -3. A zero divisor or a result beyond 32 bits gives -1, which callers cannot tell
// from a real -1.
int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
  if (c == 0)
    return -1;
  const int64_t p = static_cast<int64_t>(a) * b;
  const int64_t ap = p < 0 ? -p : p;
  // Widened before negating, because the negative of INT32_MIN does not fit in 32 bits.
  const int64_t ac = c < 0 ? -static_cast<int64_t>(c) : c;
  const int64_t m = (ap + ac / 2) / ac;
  const int64_t q = ((p < 0) != (c < 0)) ? -m : m;
  if (q > INT32_MAX || q < INT32_MIN)
    return -1;
  return static_cast<int32_t>(q);
}

TDialogScale MeasureDialogScale(IDialogFontMetrics &metrics, int32_t fontSize,
                                std::string_view fontName) {
  TDialogScale s;
  // A font that cannot be measured becomes 0 by 0, which makes both factors 0 and so keeps the
  // defaults.
  const TPixelSize a = Measure200(metrics, fontSize, fontName).value_or(TPixelSize{});
  const auto b = Measure200(metrics, 8, "MS Sans Serif");
  if (!b)
    return s;
  // A factor that cannot scale (a font that measures nothing) keeps the default.
  const double fx = a.Right * 1.59 / b->Right;
  const double fy = a.Bottom * 1.55 / b->Bottom;
  // The axes are checked separately, so one can keep its default while the other is scaled. With
  // the reference font itself the factors are 1.59 and 1.55.
  if (std::isfinite(fx) && fx > 0)
    s.fx = fx;
  if (std::isfinite(fy) && fy > 0)
    s.fy = fy;
  return s;
}

int16_t LayoutToDialogUnits(int32_t value, double factor) {
  // Clamping first keeps the final cast within 16 bits: 304 / 1.59 is 191.2 and gives 191, while a
  // huge quotient stops at the limit. NaN passes through the clamp, hence the test after it.
  const double q = std::clamp(value / factor, -32768.0, 32767.0);
  if (std::isnan(q))
    return 0;
  return static_cast<int16_t>(RoundHalfEven(q));
}

std::vector<uint8_t> BuildDialogTemplate(const TDialogLayout &layout, TDialogScale scale) {
  TDialogTemplateWriter w;
  TDialogHeader h;
  // The header announces the number of items that follow, so it has to match the loop below, which
  // adds one per layout item.
  h.ItemCount = static_cast<uint16_t>(layout.Items.size());
  h.Width = LayoutToDialogUnits(layout.Width, scale.fx);
  h.Height = LayoutToDialogUnits(layout.Height, scale.fy);
  h.Caption = layout.Caption;
  h.PointSize = static_cast<uint16_t>(layout.FontSize);
  h.FaceName = layout.FontName;
  w.WriteHeader(h);
  for (const auto &it : layout.Items)
    w.AddDialogItem(it.Style, it.Id, it.Text, it.Class, LayoutToDialogUnits(it.X, scale.fx),
                    LayoutToDialogUnits(it.Y, scale.fy), LayoutToDialogUnits(it.Width, scale.fx),
                    LayoutToDialogUnits(it.Height, scale.fy));
  return w.Bytes();
}

std::vector<uint8_t> BuildScaledTemplate(const TDialogLayout &layout, IDialogFontMetrics &metrics) {
  return BuildDialogTemplate(layout, MeasureDialogScale(metrics, layout.FontSize, layout.FontName));
}

int32_t LinkFontHeight(int32_t pointSize, int32_t pixelsPerInchY) {
  // Negative, so that the font is chosen by character height and not cell height. 8 points at 96
  // pixels per inch is 10.67, giving -11.
  return -MulDiv(pointSize, pixelsPerInchY, 72);
}

} // namespace vis
