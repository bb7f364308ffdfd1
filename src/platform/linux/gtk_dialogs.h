#pragma once
#include <functional>
#include <optional>

#include "host/config_dialog.h"
#include "host/host_port.h"
#include "host/open_address.h"

namespace vis {

class TKinetorama;

// Whether the dialogs can be shown: GTK is set up once and has opened the display.
bool GtkDialogsAvailable();

// The configuration dialog of the scene in its own GTK window, laid out from the portable
// layout. Returns when it has closed (OK, Cancel or Esc). The dialog edits settings; the
// scene's TimerInterval and PlaySound follow them, so saveSettings (called on OK, never in
// mode 5) finds the chosen values in the scene. Without a display it returns at once.
void ShowGtkConfigDialog(TKinetorama &scene, TConfigSettings &settings, int runMode,
                         const std::function<bool()> &saveSettings, IAddressOpener &opener);

// The scene's About dialog, modal over any other dialog of ours; returns when it has closed.
void ShowGtkAboutDialog(const TKinetorama &scene, IAddressOpener &opener);

// A host message box as a GTK message dialog, modal, above the X window owner when one
// is given (0: none). None when GTK cannot open the display.
std::optional<TMessageBoxAnswer> ShowGtkMessageBox(const TMessageBox &box, unsigned long owner);

} // namespace vis
