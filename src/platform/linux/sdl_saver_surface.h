#pragma once
#include "platform/linux/saver_surface.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace vis {

// Our own SDL window: borderless, topmost and over the whole desktop for the
// full-screen shows, or an ordinary window to watch a saver in. Pictures go to the
// window surface, and only the rectangles that changed are sent to the screen.
class TSdlSaverSurface final : public TSaverSurface {
public:
  // None when SDL cannot make the window (no display).
  static std::unique_ptr<TSdlSaverSurface> Create(const TRect &bounds, bool fullScreen,
                                                  const std::string &title, bool cursorVisible);
  ~TSdlSaverSurface() override;

  THostWindow Handle() const override { return handle_; }
  void Show() override;
  void Hide() override;
  void Draw(const TBitmap &picture, const TRect &r) override;
  void Present(std::span<const TRect> rects) override;
  void Stretch(const TBitmap &picture, const TRect &dest) override;
  void SetCursorVisible(bool visible) override;
  void WaitEvents(int timeoutMs, std::vector<THostMessage> &out) override;
  bool Gone() const override { return false; }
  SDL_Window *DialogParent() const override { return window_; }

private:
  explicit TSdlSaverSurface(SDL_Window *window);
  void Handle(const SDL_Event &event, std::vector<THostMessage> &out);

  SDL_Window *window_;
  THostWindow handle_ = 0;
};

// Starts SDL's video once for the process, with the hints a saver needs (no
// minimising on focus loss, no quit on the last window, our own signal handling).
// False when there is no display.
bool StartSdlVideo();
// The whole desktop: every display's bounds together.
TRect SdlDesktopBounds();

} // namespace vis
