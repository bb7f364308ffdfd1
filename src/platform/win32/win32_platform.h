#pragma once
#include "engine/desktop_snapshot.h"
#include "host/host_platform.h"
#include "host/open_address.h"
#include "platform/win32/win32_api.h"

#include <memory>
#include <optional>

namespace vis {

class TBitmap;
class TSceneOutput;
class TWin32SaverWindow;

// Windows under the portable host: the saver window over the virtual screen (every
// monitor) or inside the preview window, the system's message loop, message boxes,
// the dialogs from in-memory templates, the registry, the password services.
class TWin32HostPlatform final : public IHostPlatform, public TDesktopSnapshot {
public:
  // runMode: the mode the command line chose (the configuration dialog's OK saves
  // nothing in rmConfigureNoSave).
  TWin32HostPlatform(HINSTANCE instance, ISettingsStore &settings, IPasswordService &passwords,
                     IAddressOpener &opener, int runMode);
  ~TWin32HostPlatform() override;

  TDisplayFormat DisplayFormat() override;
  bool ToolhelpAvailable() override;
  void UsePaletteMode(bool on) override;
  TRect ScreenRect() override;
  TRect ClientRect(THostWindow window) override;
  void SweepTempFiles(const std::string &marker) override;
  std::unique_ptr<IHostScene> CreateScene() override;
  THostWindow CreateSaverWindow(const TSaverWindowRequest &request, TSaverWindow &proc) override;
  void UpdateWindow(THostWindow window) override;
  void ShowWindow(THostWindow window) override;
  void RunMessageLoop() override;
  TMessageBoxAnswer MessageBox(const TMessageBox &box) override;
  void ShowConfigDialog(IHostScene &scene, const std::function<bool()> &saveSettings) override;
  ISettingsStore &Settings() override { return settings_; }
  IPasswordService &Passwords() override { return passwords_; }

  // TDesktopSnapshot: the screen as it was before the full-screen window appeared.
  bool Capture(TBitmap &target, int32_t width, int32_t height) override;

  // For the saver window.
  TMessageBoxAnswer MessageBoxOwned(const TMessageBox &box, HWND owner);
  void AboutDialog(HWND owner, IHostScene *scene);
  // The program ends (a scene that could not be read): the message loop stops and
  // hands the end on to the host's entry.
  void EndProgram(int32_t exitCode);

private:
  TSceneOutput *OutputOf(THostWindow window);
  void TakeDesktopPicture(const TRect &screen);

  HINSTANCE instance_;
  ISettingsStore &settings_;
  IPasswordService &passwords_;
  IAddressOpener &opener_;
  int runMode_;
  std::unique_ptr<TWin32SaverWindow> window_;
  IHostScene *lastScene_ = nullptr;
  std::unique_ptr<TBitmap> desktop_;
  std::optional<int32_t> endProgram_;
  HWND mainWindow_ = nullptr; // the configuration dialog while it runs
};

} // namespace vis
