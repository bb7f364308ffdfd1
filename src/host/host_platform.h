#pragma once
#include "base/rect.h"
#include "host/host_port.h"
#include "host/host_scene.h"
#include "host/password.h"
#include "host/settings_store.h"

#include <functional>
#include <memory>
#include <string>

namespace vis {

class TSaverWindow;

// The pointer shape of the saver window's class.
enum class TSaverCursor {
  scNone,       // rmSaver: the pointer is hidden anyway
  scArrow,      // the full-screen shows
  scPortChoice, // rmPreview: the system arrow or nothing, as the port likes
};

// The saver window to create.
struct TSaverWindowRequest {
  THostWindow Parent = 0; // rmPreview: a child of this window; 0: a topmost popup
  TRect Bounds;           // in the parent's client coordinates, or on the screen
  std::string Title;      // "Vistrelle" for the preview child, empty for the popup
  TSaverCursor Cursor = TSaverCursor::scArrow;
};

// The display's pixel format, for the palette test.
struct TDisplayFormat {
  int32_t BitsPerPixel = 32;
  int32_t Planes = 1;
};

// Everything a port supplies to run the host: windows and their message loop, the
// scene, the stores and services. Implemented once per platform (Windows, the Linux
// desktop, the headless tests).
class IHostPlatform {
public:
  virtual ~IHostPlatform() = default;

  virtual TDisplayFormat DisplayFormat() = 0;
  // The outcome of the palette test, before any scene exists: the engine's palette
  // steps happen only when it is on. Ports without palette displays ignore it.
  virtual void UsePaletteMode(bool on) { (void)on; }
  // Whether the system has the process-snapshot services; only then does the saver
  // tell it "screen saver running".
  virtual bool ToolhelpAvailable() = 0;
  // The whole screen, for the full-screen popup.
  virtual TRect ScreenRect() = 0;
  // The client rectangle of another window (the preview's parent); empty if unknown.
  virtual TRect ClientRect(THostWindow window) = 0;

  // Deletes the stale temporary files whose names carry marker; failures are ignored.
  // Ports normally run SweepTempFiles (temp_files.h) over their registered folder.
  virtual void SweepTempFiles(const std::string &marker) = 0;

  // A new scene object (the engine's); the host frees it.
  virtual std::unique_ptr<IHostScene> CreateScene() = 0;

  // Creates the saver window and feeds every message of it, hmCreate first, to
  // proc.SaverWindowProc, performing default processing when asked (hmClose destroys
  // the window, which sends hmDestroy). Returns 0 when the window cannot be created.
  virtual THostWindow CreateSaverWindow(const TSaverWindowRequest &request, TSaverWindow &proc) = 0;
  // Paints the window at once and makes it visible.
  virtual void UpdateWindow(THostWindow window) = 0;
  virtual void ShowWindow(THostWindow window) = 0;
  // Gets, translates and dispatches messages until the quit message arrives.
  virtual void RunMessageLoop() = 0;

  // A message box without owner.
  virtual TMessageBoxAnswer MessageBox(const TMessageBox &box) = 0;

  // The configuration dialog over the scene (the port knows the concrete scene it
  // created, with its texts); returns when it has closed. Its OK button calls
  // saveSettings.
  virtual void ShowConfigDialog(IHostScene &scene, const std::function<bool()> &saveSettings) = 0;

  virtual ISettingsStore &Settings() = 0;
  virtual IPasswordService &Passwords() = 0;
};

} // namespace vis
