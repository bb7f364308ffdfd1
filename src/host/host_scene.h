#pragma once
#include "host/host_messages.h"

#include <cstdint>

namespace vis {

class TBitmap;
class TStream;
struct TKeptPlainStream;

// What the host needs of the one scene of a run (the engine's TKinetorama offers
// it). Everything is called on the GUI thread.
class IHostScene {
public:
  virtual ~IHostScene() = default;

  // Loading. LoadContainer reads the container at the stream's position and reports
  // its own failures (one message box, then LoadFailed); it does not throw. A compressed
  // container's plain stream is taken from `kept` when it holds this container, and left
  // there when it asks to keep it (may be null).
  virtual void SetLoadSprites(bool load) = 0;
  virtual bool LoadSprites() const = 0;
  virtual void LoadContainer(TStream &stream, TKeptPlainStream *kept) = 0;
  virtual bool LoadFailed() const = 0;
  virtual void RemoveMarkedSprites() = 0;

  // Settings that the host reads and writes.
  virtual int32_t TimerInterval() const = 0; // ms per tick
  virtual void SetTimerInterval(int32_t ms) = 0;
  virtual uint8_t PlaySound() const = 0; // 0 = silent
  virtual void SetPlaySound(uint8_t v) = 0;
  virtual bool PlayerError() const = 0; // a sound failed to open or play during this run

  // Output. The scene draws into the window, or into the preview picture.
  virtual void SetScreenSize(int32_t width, int32_t height) = 0;
  virtual int32_t ScreenWidth() const = 0;
  virtual int32_t ScreenHeight() const = 0;
  virtual void SetWindow(THostWindow window) = 0;
  virtual void SetPreviewBitmap(TBitmap *picture) = 0; // not owned
  virtual bool ScreenValid() const = 0;
  virtual void InvalidateScreen() = 0; // the next tick repaints the whole output

  // Playing.
  virtual void Restart() = 0;
  virtual void NextTick() = 0;
  virtual int32_t LoopsLeft() const = 0;
  virtual bool CloseAfterLoops() const = 0;
  virtual bool ShowAboutOnExit() const = 0;
};

} // namespace vis
