#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/ansi_text.h"
#include "host/dialog_layout.h"
#include "host/dialog_messages.h"

namespace vis {

// A control's place in the dialog's client area, in pixels.
struct TPixelRect {
  int32_t X = 0, Y = 0, Width = 0, Height = 0;
  bool operator==(const TPixelRect &) const = default;
};

// Where a layout's controls go on a desktop without dialog templates: the template's dialog
// units (layout units through the scale) turned into pixels by the base units of the dialog's
// font, as the template's own conversion does.
struct TDialogGeometry {
  int32_t ClientWidth = 0, ClientHeight = 0;
  std::vector<TPixelRect> Items; // in the order of the layout's items
};

// One layout coordinate in pixels: dialog units times the base unit over 4 (across) or 8 (down).
int32_t LayoutToPixels(int32_t value, double factor, int32_t baseUnit, int32_t divisor);

TDialogGeometry DialogPixelGeometry(const TDialogLayout &layout, TDialogScale scale,
                                    TDialogBaseUnits fontUnits);

// A control's text for a toolkit label with mnemonics ('_'), in UTF-8: "&&" is a plain '&',
// '&' marks the next character as the mnemonic, '_' stays a plain '_', and the carriage returns
// that end each line become line breaks (the one after the last line is dropped).
std::string ToolkitLabelText(const AnsiString &text);

// The part of a static control's text that its place can show. A dialog shows a static's
// text clipped to its rectangle, so what lies below it, even in the smallest font, is
// dropped before the toolkit lays it out: a scene's thousands of long lines cost no more
// than a rectangle full.
AnsiString TextWithinRect(const AnsiString &text, const TPixelRect &r);

// What a port does for the host's dialog actions; the dialog views implement it.
class IDialogView {
public:
  virtual ~IDialogView() = default;
  virtual void Move(int32_t x, int32_t y) = 0;
  virtual void SetScrollRange(uint16_t id, int32_t min, int32_t max) = 0;
  virtual void SetScrollPos(uint16_t id, int32_t position) = 0;
  virtual void SetItemText(uint16_t id, const AnsiString &text) = 0;
  virtual void SetCheck(uint16_t id, bool checked) = 0;
  virtual void SaveSettings() = 0;
  virtual void Quit() = 0;
  virtual void ShowAbout() = 0;
  virtual void OpenAddress(const AnsiString &text) = 0;
};

// Carries out a reply's actions in order.
void ApplyDialogReply(const TDialogReply &reply, IDialogView &view);

} // namespace vis
