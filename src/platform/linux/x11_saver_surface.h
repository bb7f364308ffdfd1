#pragma once
#include "platform/linux/saver_surface.h"
#include "platform/linux/x11_display.h"
#include "platform/linux/x11_picture.h"

#include <memory>

namespace vis {

// A saver window in an X window that another program owns: the preview's child of
// the given parent, or the given window itself (XScreenSaver's window, the root).
// Input stays with the owner: only structure and exposure events are selected, which
// any number of clients may share. The window's end (its own or its parent's
// destruction) is reported by Gone.
class TX11SaverSurface final : public TSaverSurface {
public:
  // A new child window of parent at bounds (the preview). None when the parent does
  // not exist or there is no X server.
  static std::unique_ptr<TX11SaverSurface> CreateChild(unsigned long parent, const TRect &bounds);
  // Draws into window itself. None when it does not exist.
  static std::unique_ptr<TX11SaverSurface> Adopt(unsigned long window);
  ~TX11SaverSurface() override;

  THostWindow Handle() const override { return static_cast<THostWindow>(window_); }
  int32_t Width() const { return image_->Width(); }
  int32_t Height() const { return image_->Height(); }
  void Show() override;
  void Hide() override;
  void Draw(const TBitmap &picture, const TRect &r) override;
  void Present(std::span<const TRect> rects) override;
  void Stretch(const TBitmap &picture, const TRect &dest) override;
  void SetCursorVisible(bool) override {}
  void WaitEvents(int timeoutMs, std::vector<THostMessage> &out) override;
  bool Gone() const override { return gone_; }

private:
  TX11SaverSurface(std::unique_ptr<TX11Display> display, Window window, bool own);
  bool Start();
  void HandleEvent(const XEvent &event);

  std::unique_ptr<TX11Display> display_;
  Window window_;
  bool own_;
  bool gone_ = false;
  GC gc_ = nullptr;
  std::unique_ptr<TX11WindowImage> image_;
};

} // namespace vis
