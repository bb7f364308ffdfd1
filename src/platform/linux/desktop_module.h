#pragma once
#include "host/config_dialog.h"
#include "host/open_address.h"
#include "host/run_mode.h"
#include "platform/linux/play_target.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vis {

class TKinetorama;

// What the program asks of the desktop (SDL2, SDL2_mixer, GTK 3, X11). Those libraries
// live in a module of their own, so that the commands without a display start without
// them.
class IDesktopModule {
public:
  virtual ~IDesktopModule() = default;

  // The saver over the Linux desktop: settings, dialogs, the play target; its exit code.
  // The temporary folder, the clip reader and the text are set up before.
  virtual int RunSaver(const std::string &programPath, std::vector<std::string> arguments,
                       const TLinuxPlayTarget &target, std::optional<TRunMode> forcedMode,
                       const std::string &programFile) = 0;
  // Whether the X server ($DISPLAY) answers.
  virtual bool DisplayOpens() = 0;
  // The root window of the display; none without a display.
  virtual std::optional<unsigned long> DisplayRootWindow() = 0;
  // Whether the X server has this window.
  virtual bool WindowExists(unsigned long window) = 0;
  // Whether GTK has opened the display for the dialogs.
  virtual bool DialogsAvailable() = 0;
  // The configuration dialog (see ShowGtkConfigDialog).
  virtual void ShowConfigDialog(TKinetorama &scene, TConfigSettings &settings, int runMode,
                                const std::function<bool()> &saveSettings,
                                IAddressOpener &opener) = 0;
};

// The desktop module, loaded on first use. When it cannot be loaded (a library it needs
// is missing), says so on standard error and ends the program with exit code 2.
IDesktopModule &DesktopModule();

} // namespace vis

// The module's one entry point.
extern "C" vis::IDesktopModule *VistrelleDesktopModule();
