/*
 * Runs a saver window's message loop over a native surface, handling at most one message or due
 * timer per Step. Surface events collect in input_ and close requests in posted_; Dispatch hands
 * each to the window procedure, which may ask for default processing in return. Copies made
 * between BeginTick and EndTick are drawn at once but presented together by EndTick. Destroy
 * releases the surface while the object lives on, so the drawing and cursor calls test surface_
 * first.
 */
#include "platform/linux/linux_saver_window.h"

#include "platform/linux/linux_platform.h"

#include <time.h>

namespace vis {

uint64_t MonotonicMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  // Whole milliseconds, the rest cut off: 2 s and 345678901 ns give 2345.
  return static_cast<uint64_t>(ts.tv_sec) * 1000 + static_cast<uint64_t>(ts.tv_nsec) / 1000000;
}

// The surface must not be null, since its handle is read here and kept after the surface is gone.
// The platform, procedure and scene are not owned and must outlive the window.
TLinuxSaverWindow::TLinuxSaverWindow(TLinuxHostPlatform &platform, TSaverWindow &proc,
                                     std::unique_ptr<TSaverSurface> surface, IHostScene *scene)
    : platform_(platform), proc_(proc), surface_(std::move(surface)), scene_(scene),
      handle_(surface_->Handle()) {}

TLinuxSaverWindow::~TLinuxSaverWindow() = default;

void TLinuxSaverWindow::Dispatch(const THostMessage &message) {
  if (destroyed_)
    return;
  if (proc_.SaverWindowProc(*this, message).DefaultProcessing)
    DefaultProcessing(message);
}

void TLinuxSaverWindow::DefaultProcessing(const THostMessage &message) {
  switch (message.Kind) {
  case THostMessageKind::hmClose:
    Destroy();
    break;
  case THostMessageKind::hmSysCommand:
    // The mask drops the low four bits, so commands that differ only there count as the same.
    // Going through Dispatch rather than Destroy lets the procedure handle the close itself.
    if ((message.WParam & 0xFFF0) == kScClose)
      Dispatch({THostMessageKind::hmClose, 0, 0});
    break;
  default:
    break;
  }
}

void TLinuxSaverWindow::Destroy() {
  if (destroyed_)
    return;
  // The procedure sees hmDestroy while the window still exists, but no longer on the
  // screen: the About dialog that the show may open then is not hidden behind it.
  if (surface_ && !surface_->Gone())
    surface_->Hide();
  if (proc_.SaverWindowProc(*this, {THostMessageKind::hmDestroy, 0, 0}).DefaultProcessing) {
  }
  // Set only after the procedure has seen hmDestroy; from here on Dispatch and Step do nothing,
  // and messages still queued are dropped.
  destroyed_ = true;
  timers_.StopAll();
  posted_.clear();
  input_.clear();
  surface_.reset();
}

void TLinuxSaverWindow::Step(int maxWaitMs) {
  if (destroyed_)
    return;
  if (!posted_.empty()) {
    // Copied and removed before dispatching, because the handler may destroy the window and so
    // clear this queue.
    const THostMessage m = posted_.front();
    posted_.pop_front();
    Dispatch(m);
    return;
  }
  if (input_.empty()) {
    std::vector<THostMessage> fresh;
    surface_->WaitEvents(0, fresh);
    input_.insert(input_.end(), fresh.begin(), fresh.end());
  }
  if (surface_->Gone()) {
    Destroy(); // its owner took it away
    return;
  }
  if (!input_.empty()) {
    const THostMessage m = input_.front();
    input_.pop_front();
    Dispatch(m);
    return;
  }
  // Timers come last, as a flag each: a slow tick is not followed by a burst.
  const uint64_t now = MonotonicMs();
  if (const std::optional<uintptr_t> id = timers_.TakeDue(now)) {
    Dispatch({THostMessageKind::hmTimer, *id, 0});
    return;
  }
  const std::optional<uint64_t> wait = timers_.WaitMs(now);
  // With maxWaitMs 100, a timer due in 30 ms gives 30 and no timer gives 100. The wait below is at
  // least 1 ms, even for a result of 0.
  const int timeout =
      static_cast<int>(wait ? std::min<uint64_t>(*wait, static_cast<uint64_t>(maxWaitMs))
                            : static_cast<uint64_t>(maxWaitMs));
  std::vector<THostMessage> fresh;
  surface_->WaitEvents(std::max(timeout, 1), fresh);
  input_.insert(input_.end(), fresh.begin(), fresh.end());
}

bool TLinuxSaverWindow::EndWaiting() {
  if (destroyed_)
    return false;
  std::vector<THostMessage> fresh;
  surface_->WaitEvents(0, fresh);
  input_.insert(input_.end(), fresh.begin(), fresh.end());
  if (surface_->Gone())
    return true; // Step destroys the window next
  // In the order Step dispatches them: posted messages, then input.
  std::vector<THostMessage> waiting(posted_.begin(), posted_.end());
  waiting.insert(waiting.end(), input_.begin(), input_.end());
  // The procedure judges a copy, so both queues keep their messages for Step.
  return proc_.EndsRun(waiting);
}

void TLinuxSaverWindow::PostClose() {
  if (!destroyed_)
    posted_.push_back({THostMessageKind::hmClose, 0, 0});
}

void TLinuxSaverWindow::PostQuit(int32_t) {
  platform_.PostQuit();
}

void TLinuxSaverWindow::StartTimer(uintptr_t id, uint32_t intervalMs) {
  if (!destroyed_)
    timers_.Start(id, intervalMs, MonotonicMs());
}

void TLinuxSaverWindow::StopTimer(uintptr_t id) {
  timers_.Stop(id);
}

void TLinuxSaverWindow::ShowCursor(bool show) {
  // A count, not a flag: after two hides (-2) one show gives -1 and the cursor stays hidden until
  // a second show.
  cursorCount_ += show ? 1 : -1;
  if (surface_)
    surface_->SetCursorVisible(cursorCount_ >= 0);
}

TMessageBoxAnswer TLinuxSaverWindow::MessageBox(const TMessageBox &box) {
  return platform_.MessageBoxOn(box, surface_ ? surface_->DialogParent() : nullptr);
}

void TLinuxSaverWindow::ShowAboutDialog() {
  platform_.AboutDialog(scene_);
}

void TLinuxSaverWindow::StretchPreview(const TBitmap &picture, const TRect &rect) {
  if (surface_)
    surface_->Stretch(picture, rect);
}

void TLinuxSaverWindow::BeginTick() {
  inTick_ = true;
  changed_.clear();
}

void TLinuxSaverWindow::EndTick() {
  inTick_ = false;
  if (surface_ && showFrameRate_) {
    // Drawn after the tick's copies so that it lies on top, placed by the size of the last picture
    // copied.
    const TRect box = frameRate_.Frame(MonotonicMs(), screenWidth_, screenHeight_);
    if (!box.IsEmpty()) {
      surface_->Draw(frameRate_.Picture(), box);
      changed_.push_back(box);
    }
  }
  if (surface_ && !changed_.empty())
    surface_->Present(changed_);
  changed_.clear();
}

void TLinuxSaverWindow::CopyWhole(const TBitmap &background) {
  CopyRect(background, {0, 0, background.Width(), background.Height()});
}

void TLinuxSaverWindow::CopyRect(const TBitmap &screen, const TRect &r) {
  if (!surface_)
    return;
  screenWidth_ = screen.Width();
  screenHeight_ = screen.Height();
  surface_->Draw(screen, r);
  if (inTick_)
    changed_.push_back(r);
  else
    surface_->Present(std::span<const TRect>(&r, 1));
}

} // namespace vis
