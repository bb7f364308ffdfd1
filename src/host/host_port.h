#pragma once
#include "base/rect.h"
#include "host/host_messages.h"

#include <string>

namespace vis {

class TBitmap;

// Buttons and icon of a message box, and the button that closed it.
enum class TMessageBoxButtons { mbOk, mbYesNoDefaultNo };
enum class TMessageBoxAnswer { maOk, maYes, maNo };
struct TMessageBox {
  std::string Text;    // ANSI text
  std::string Caption; // "Error" for every box of the host
  TMessageBoxButtons Buttons = TMessageBoxButtons::mbOk;
  bool ErrorIcon = true;
};

// What the saver window asks of the window system. A port implements one per native
// window and hands it to TSaverWindow::SaverWindowProc with every message.
// All calls happen on the GUI thread; calls that run a nested message loop (message
// boxes, the About dialog) may deliver further messages to the same window before
// they return.
class ISaverWindowPort {
public:
  virtual ~ISaverWindowPort() = default;

  virtual THostWindow Handle() const = 0;
  // Queues hmClose for this window. Posts that reach an already destroyed window are
  // dropped.
  virtual void PostClose() = 0;
  // Queues the quit message that ends the message loop of the run.
  virtual void PostQuit(int32_t exitCode) = 0;
  // (Re)starts a window timer with this period, or stops it.
  virtual void StartTimer(uintptr_t id, uint32_t intervalMs) = 0;
  virtual void StopTimer(uintptr_t id) = 0;
  // One increment (true) or decrement (false) of the system's pointer show count.
  virtual void ShowCursor(bool show) = 0;
  // Tells the system that a screen saver is running (so it blocks task switching),
  // or no longer. A system without the notion ignores the call.
  virtual void SetScreenSaverRunning(bool running) = 0;
  // A modal message box owned by this window.
  virtual TMessageBoxAnswer MessageBox(const TMessageBox &box) = 0;
  // The About dialog owned by this window; returns when it has been closed.
  virtual void ShowAboutDialog() = 0;
  // Stretches the whole picture into rect on the window's drawing surface.
  virtual void StretchPreview(const TBitmap &picture, const TRect &rect) = 0;
  // Selects the scene background's palette into the window's drawing context as a
  // foreground palette and realises it; true when at least one entry changed.
  // Only called on palette displays; may throw (the caller ignores errors).
  virtual bool RealizePalette() = 0;
};

} // namespace vis
