#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "base/ansi_text.h"

namespace vis {

// Messages a port hands to the host's dialog procedures, in one form for every platform.

// The dialog has been created: its size and the full-screen client area, in pixels.
struct TDialogInitMsg {
  int32_t ScreenWidth = 0, ScreenHeight = 0;
  int32_t DialogWidth = 0, DialogHeight = 0;
};

// A button (or Esc, as Cancel) was pressed.
struct TDialogCommandMsg {
  uint16_t Id = 0;
};

enum class TSysCommand { scClose, scScreenSave, scOther };

// A system-menu command: the close box, Alt+F4, the system's screen-saver request, ...
struct TDialogSysCommandMsg {
  TSysCommand Command = TSysCommand::scOther;
};

enum class TScrollAction {
  saLineLeft,
  saLineRight,
  saPageLeft,
  saPageRight,
  saThumbPosition,
  saThumbTrack,
  saLeft,
  saRight,
  saEndScroll,
};

// Any action on the speed bar, with where the mouse pointer was in the bar's client area.
struct TDialogScrollMsg {
  TScrollAction Action = TScrollAction::saEndScroll;
  int32_t ThumbPosition = 0;
  int32_t PointerX = 0, PointerY = 0;
  int32_t BarWidth = 0, BarHeight = 0;
};

using TDialogMsg =
    std::variant<TDialogInitMsg, TDialogCommandMsg, TDialogSysCommandMsg, TDialogScrollMsg>;

// What the port does in answer, in order.

// Move the dialog to x, y without repainting.
struct TMoveDialogAction {
  int32_t X = 0, Y = 0;
  bool operator==(const TMoveDialogAction &) const = default;
};
struct TSetScrollRangeAction {
  uint16_t Id = 0;
  int32_t Min = 0, Max = 0;
  bool Redraw = false;
  bool operator==(const TSetScrollRangeAction &) const = default;
};
struct TSetScrollPosAction {
  uint16_t Id = 0;
  int32_t Position = 0;
  bool Redraw = false;
  bool operator==(const TSetScrollPosAction &) const = default;
};
struct TSetItemTextAction {
  uint16_t Id = 0;
  AnsiString Text;
  bool operator==(const TSetItemTextAction &) const = default;
};
struct TSetCheckAction {
  uint16_t Id = 0;
  bool Checked = false;
  bool operator==(const TSetCheckAction &) const = default;
};
// Write the settings (the host's SaveSettings), from the values the dialog holds.
struct TSaveSettingsAction {
  bool operator==(const TSaveSettingsAction &) const = default;
};
// End the dialog's message loop.
struct TPostQuitAction {
  bool operator==(const TPostQuitAction &) const = default;
};
// Run the About dialog with this dialog as owner; returns when it has closed.
struct TShowAboutAction {
  bool operator==(const TShowAboutAction &) const = default;
};
// Hand the author's text to OpenAddress, which decides whether it is opened.
struct TOpenAddressAction {
  AnsiString Text;
  bool operator==(const TOpenAddressAction &) const = default;
};

using TDialogAction = std::variant<TMoveDialogAction, TSetScrollRangeAction, TSetScrollPosAction,
                                   TSetItemTextAction, TSetCheckAction, TSaveSettingsAction,
                                   TPostQuitAction, TShowAboutAction, TOpenAddressAction>;

struct TDialogReply {
  bool Handled = false; // the dialog procedure's result
  std::vector<TDialogAction> Actions;
};

// Centre of the screen for a dialog: each half truncated.
inline TMoveDialogAction CentreDialog(const TDialogInitMsg &m) {
  return {m.ScreenWidth / 2 - m.DialogWidth / 2, m.ScreenHeight / 2 - m.DialogHeight / 2};
}

} // namespace vis
