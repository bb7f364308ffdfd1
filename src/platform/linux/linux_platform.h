#pragma once
#include "engine/desktop_snapshot.h"
#include "host/host_platform.h"
#include "host/host_scene_adapter.h"
#include "host/memory_settings_store.h"
#include "platform/linux/play_target.h"
#include "platform/linux/saver_surface.h"
#include "platform/linux/timer_schedule.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace vis {

// What the desktop supplies beyond windows: dialogs that live elsewhere.
struct TLinuxDialogs {
  // A message box; empty: SDL's, or standard error without a display.
  std::function<TMessageBoxAnswer(const TMessageBox &box, SDL_Window *parent)> MessageBox;
  // The configuration dialog over the scene; OK calls saveSettings.
  std::function<void(THostSceneAdapter &scene, const std::function<bool()> &saveSettings)>
      ConfigDialog;
  // The About dialog of the scene, modal; returns when it has closed.
  std::function<void(THostSceneAdapter &scene)> AboutDialog;
};

class TLinuxSaverWindow;

// The Linux desktop under the portable host: SDL windows for the full-screen shows,
// X11 windows of other programs for the preview and XScreenSaver, our own message
// loop with window timers that never pile up.
class TLinuxHostPlatform final : public IHostPlatform, public TDesktopSnapshot {
public:
  TLinuxHostPlatform(TLinuxPlayTarget target, ISettingsStore &settings, IPasswordService &passwords,
                     TLinuxDialogs dialogs = {});
  ~TLinuxHostPlatform() override;

  TDisplayFormat DisplayFormat() override;
  bool ToolhelpAvailable() override { return false; }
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

  // The desktop as it was before the first full-screen window appeared: the
  // background of scenes that show the desktop. None until then.
  const TBitmap *DesktopPicture() const { return desktop_.get(); }
  // TDesktopSnapshot: the picture above (taken now when no window was made yet), or
  // the desktop background colour where the screen cannot be read.
  bool Capture(TBitmap &target, int32_t width, int32_t height) override;

  // For the saver window.
  void PostQuit() { quit_ = true; }
  TMessageBoxAnswer MessageBoxOn(const TMessageBox &box, SDL_Window *parent);
  void AboutDialog(IHostScene *scene);

private:
  TSceneOutput *OutputOf(THostWindow window);
  void TakeDesktopPicture(int32_t width, int32_t height);

  TLinuxPlayTarget target_;
  ISettingsStore &settings_;
  IPasswordService &passwords_;
  TLinuxDialogs dialogs_;
  std::unique_ptr<TLinuxSaverWindow> window_;
  IHostScene *lastScene_ = nullptr;
  std::unique_ptr<TBitmap> desktop_;
  bool quit_ = false;
};

// Shows a message box with SDL; on standard error when there is no display.
TMessageBoxAnswer ShowSdlMessageBox(const TMessageBox &box, SDL_Window *parent);

} // namespace vis
