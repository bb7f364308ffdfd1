#pragma once
#include "base/rect.h"
#include "host/host_messages.h"
#include "images/picture.h"

#include <span>
#include <vector>

struct SDL_Window;

namespace vis {

// The native window under a saver window: it shows pictures and turns its own events
// into the saver window's messages. One per saver window; GUI thread only.
class TSaverSurface {
public:
  virtual ~TSaverSurface() = default;

  virtual THostWindow Handle() const = 0;
  // Makes the window visible (and, for our own full-screen window, takes the focus).
  virtual void Show() = 0;
  // Takes our own window off the screen (a window of another program stays), as the
  // window system does before a window is destroyed.
  virtual void Hide() = 0;
  // Copies the rectangle r of picture into the window's picture, to the same place;
  // nothing reaches the screen before Present.
  virtual void Draw(const TBitmap &picture, const TRect &r) = 0;
  // Sends these parts of the window's picture to the screen.
  virtual void Present(std::span<const TRect> rects) = 0;
  // Scales the whole picture into dest.
  virtual void Stretch(const TBitmap &picture, const TRect &dest) = 0;
  virtual void SetCursorVisible(bool visible) = 0;
  // Waits up to timeoutMs for events of the window (0: only looks) and appends the
  // messages they make. Repainting after exposure happens inside.
  virtual void WaitEvents(int timeoutMs, std::vector<THostMessage> &out) = 0;
  // The window's owner has destroyed it.
  virtual bool Gone() const = 0;
  // The window for dialogs to sit on, when it is an SDL one.
  virtual SDL_Window *DialogParent() const { return nullptr; }
};

} // namespace vis
