#pragma once
#include "engine/scene_output.h"
#include "host/host_port.h"
#include "host/saver_window.h"
#include "platform/linux/frame_rate_overlay.h"
#include "platform/linux/saver_surface.h"
#include "platform/linux/timer_schedule.h"

#include <deque>
#include <memory>
#include <vector>

namespace vis {

class TLinuxHostPlatform;

// The saver window of the Linux port: a native surface, its timers and its queue of
// posted messages, with the window system's default processing (a close request
// destroys the window, the close command asks to close).
class TLinuxSaverWindow final : public ISaverWindowPort, public TSceneOutput {
public:
  TLinuxSaverWindow(TLinuxHostPlatform &platform, TSaverWindow &proc,
                    std::unique_ptr<TSaverSurface> surface, IHostScene *scene);
  ~TLinuxSaverWindow() override;

  // Sends a message to the window procedure, with default processing when it asks.
  void Dispatch(const THostMessage &message);
  // One step of the message loop: a posted message, else an input message, else a
  // due timer, else waits (at most maxWaitMs) for something to happen.
  void Step(int maxWaitMs);
  bool Destroyed() const { return destroyed_; }
  // Takes in the window's events without dispatching them and tells whether what waits
  // would end the run: asked by a slow tick, whose caller then dispatches them as usual.
  bool EndWaiting();
  TSaverSurface &Surface() { return *surface_; }

  // ISaverWindowPort
  THostWindow Handle() const override { return handle_; }
  void PostClose() override;
  void PostQuit(int32_t exitCode) override;
  void StartTimer(uintptr_t id, uint32_t intervalMs) override;
  void StopTimer(uintptr_t id) override;
  void ShowCursor(bool show) override;
  void SetScreenSaverRunning(bool) override {}
  TMessageBoxAnswer MessageBox(const TMessageBox &box) override;
  void ShowAboutDialog() override;
  void StretchPreview(const TBitmap &picture, const TRect &rect) override;
  bool RealizePalette() override { return false; }

  // TSceneOutput: the tick's copies are drawn at once and sent to the screen together
  // when the tick ends, only the rectangles that changed.
  void BeginTick() override;
  void EndTick() override;
  // Draws the frame rate over every tick's picture.
  void ShowFrameRate(bool show) { showFrameRate_ = show; }
  void CopyWhole(const TBitmap &background) override;
  void CopyRect(const TBitmap &screen, const TRect &r) override;

private:
  void DefaultProcessing(const THostMessage &message);
  void Destroy();

  TLinuxHostPlatform &platform_;
  TSaverWindow &proc_;
  std::unique_ptr<TSaverSurface> surface_;
  IHostScene *scene_;
  THostWindow handle_;
  TTimerSchedule timers_;
  std::deque<THostMessage> posted_;
  std::deque<THostMessage> input_;
  int cursorCount_ = 0;
  bool destroyed_ = false;
  bool inTick_ = false;
  std::vector<TRect> changed_;
  bool showFrameRate_ = false;
  TFrameRateOverlay frameRate_;
  int32_t screenWidth_ = 0, screenHeight_ = 0; // of the pictures copied so far
};

// Milliseconds of the monotonic clock.
uint64_t MonotonicMs();

} // namespace vis
