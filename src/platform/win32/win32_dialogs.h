#pragma once
#include "host/dialog_layout.h"
#include "host/open_address.h"
#include "platform/win32/win32_api.h"

#include <functional>

namespace vis {

class TKinetorama;

// Dialog base units of the window system: an invisible dialog in the font, created from
// an in-memory template, with its 4 x 8 dialog-unit rectangle converted to pixels.
class TWin32DialogFontMetrics final : public IDialogFontMetrics {
public:
  std::optional<TDialogBaseUnits> MeasureBaseUnits(int32_t pointSize,
                                                   std::string_view faceName) override;
};

// The configuration dialog of the scene: a modeless dialog from the host's in-memory
// template, run by its own message loop until OK or Cancel. The scene's TimerInterval
// and PlaySound follow the dialog, so saveSettings (called on OK, never in mode 5)
// finds the chosen values there. dialogWindow receives the dialog while it runs (the
// host's main window). Returns at once when the dialog cannot be created.
void ShowWin32ConfigDialog(TKinetorama &scene, int runMode,
                           const std::function<bool()> &saveSettings, IAddressOpener &opener,
                           HWND *dialogWindow = nullptr);

// The scene's About dialog owned by owner (or none), with its own message loop that
// hands input only to it: the owner does not react until it has closed.
void ShowWin32AboutDialog(HWND owner, const TKinetorama &scene, IAddressOpener &opener);

} // namespace vis
