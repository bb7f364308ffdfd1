/*
 * Shows a saver's pictures in an SDL 2 window through its software window surface. Create starts
 * SDL video and makes a hidden window, and Show reveals it in black. After that Draw converts
 * parts of a picture into the window surface and Present sends rectangles of it to the screen, so
 * a Draw alone stays unseen; Stretch does both in one call. WaitEvents takes SDL's events and
 * appends their translations to the caller's list. The surface is fetched anew in each call that
 * needs it, because resizing the window invalidates the old one.
 */
#include "platform/linux/sdl_saver_surface.h"

#include "platform/linux/sdl_event_translation.h"

#include <SDL_syswm.h>

#include <algorithm>

namespace vis {

namespace {

// Clips r to a picture and a surface of these sizes.
TRect ClipTo(const TRect &r, const TBitmap &picture, const SDL_Surface &surface) {
  return Intersect(Intersect(r, {0, 0, picture.Width(), picture.Height()}),
                   {0, 0, surface.w, surface.h});
}

} // namespace

bool StartSdlVideo() {
  // Later calls end here. The hints must come before the start below, since SDL reads some of them
  // while it initialises.
  if (SDL_WasInit(SDL_INIT_VIDEO))
    return true;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // SDL 2 holds off the system's own screen saver by default; this lets it run.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

TRect SdlDesktopBounds() {
  TRect all;
  // A negative count reports failure and simply skips the loop.
  const int displays = SDL_GetNumVideoDisplays();
  for (int i = 0; i < displays; ++i) {
    SDL_Rect b{};
    // SDL gives position and size, TRect holds edges: a 1280 by 1024 display at x 1920 becomes
    // {1920, 0, 3200, 1024}. Displays whose bounds cannot be read are left out.
    if (SDL_GetDisplayBounds(i, &b) == 0)
      all = Union(all, TRect{b.x, b.y, b.x + b.w, b.y + b.h});
  }
  return all;
}

std::unique_ptr<TSdlSaverSurface> TSdlSaverSurface::Create(const TRect &bounds, bool fullScreen,
                                                           const std::string &title,
                                                           bool cursorVisible) {
  if (!StartSdlVideo() || bounds.IsEmpty())
    return nullptr;
  // The window stays hidden until Show, so it can be set up without flashing on the screen.
  Uint32 flags = SDL_WINDOW_HIDDEN;
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  if (fullScreen) {
    flags |= SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SKIP_TASKBAR;
    // One display: the window manager's full-screen state keeps panels off it;
    // several: a borderless window over all of them.
    if (SDL_GetNumVideoDisplays() == 1)
      flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    x = bounds.Left;
    y = bounds.Top;
  }
  SDL_Window *window =
      SDL_CreateWindow(title.c_str(), x, y, bounds.Width(), bounds.Height(), flags);
  if (!window)
    return nullptr;
  std::unique_ptr<TSdlSaverSurface> surface(new TSdlSaverSurface(window));
  surface->SetCursorVisible(cursorVisible);
  return surface;
}

TSdlSaverSurface::TSdlSaverSurface(SDL_Window *window) : window_(window) {
  SDL_SysWMinfo info;
  // SDL checks this version before it fills info, so it has to be set first.
  SDL_VERSION(&info.version);
  // Under X11 the handle is the server's window id, which has a meaning outside SDL; with other
  // video drivers it is SDL's own window number.
  if (SDL_GetWindowWMInfo(window_, &info) && info.subsystem == SDL_SYSWM_X11)
    handle_ = static_cast<THostWindow>(info.info.x11.window);
  else
    handle_ = static_cast<THostWindow>(SDL_GetWindowID(window_));
  SDL_StopTextInput(); // characters come from the key presses themselves
}

TSdlSaverSurface::~TSdlSaverSurface() {
  // Cursor visibility is one state for all of SDL, not one per window, so a cursor hidden here
  // would stay hidden after the window is gone.
  SDL_ShowCursor(SDL_ENABLE);
  SDL_DestroyWindow(window_);
}

void TSdlSaverSurface::Show() {
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
  // The window system does not erase it: start from black rather than leftovers.
  if (SDL_Surface *surface = SDL_GetWindowSurface(window_)) {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    SDL_UpdateWindowSurface(window_);
  }
}

void TSdlSaverSurface::Hide() {
  // Events that the pump collects stay in SDL's queue for the next WaitEvents.
  SDL_HideWindow(window_);
  SDL_PumpEvents(); // the request reaches the server before anything else shows
}

void TSdlSaverSurface::Draw(const TBitmap &picture, const TRect &r) {
  SDL_Surface *surface = SDL_GetWindowSurface(window_);
  if (!surface)
    return;
  // Both limits are needed: the picture bounds what may be read and the surface what may be
  // written, and their sizes can differ.
  const TRect area = ClipTo(r, picture, *surface);
  if (area.IsEmpty())
    return;
  if (SDL_MUSTLOCK(surface))
    SDL_LockSurface(surface);
  const uint32_t *src = picture.Scanline(area.Top) + area.Left;
  // The pitch is in bytes and may be more than width times pixel size. With a pitch of 2560 and 4
  // bytes a pixel, Left 10 and Top 2 start at byte 2 * 2560 + 10 * 4 = 5160.
  auto *dst = static_cast<uint8_t *>(surface->pixels) + area.Top * surface->pitch +
              area.Left * surface->format->BytesPerPixel;
  // RGB888 is SDL's name for 32-bit 0x00RRGGBB pixels, hence 4 bytes a pixel in the source pitch.
  // The conversion lets the surface have another format.
  SDL_ConvertPixels(area.Width(), area.Height(), SDL_PIXELFORMAT_RGB888, src, picture.Width() * 4,
                    surface->format->format, dst, surface->pitch);
  if (SDL_MUSTLOCK(surface))
    SDL_UnlockSurface(surface);
}

void TSdlSaverSurface::Present(std::span<const TRect> rects) {
  SDL_Surface *surface = SDL_GetWindowSurface(window_);
  if (!surface)
    return;
  std::vector<SDL_Rect> parts;
  parts.reserve(rects.size());
  for (const TRect &r : rects) {
    // SDL expects rectangles that lie inside the surface, so they are clipped here and the empty
    // ones dropped.
    const TRect area = Intersect(r, {0, 0, surface->w, surface->h});
    if (!area.IsEmpty())
      parts.push_back({area.Left, area.Top, area.Width(), area.Height()});
  }
  if (!parts.empty())
    SDL_UpdateWindowSurfaceRects(window_, parts.data(), static_cast<int>(parts.size()));
}

void TSdlSaverSurface::Stretch(const TBitmap &picture, const TRect &dest) {
  SDL_Surface *surface = SDL_GetWindowSurface(window_);
  if (!surface || dest.IsEmpty() || picture.Width() <= 0 || picture.Height() <= 0)
    return;
  // This surface borrows the picture's pixels without copying them, so the picture must outlive
  // it. The cast is harmless because the blit only reads from its source.
  SDL_Surface *source = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint32_t *>(picture.Scanline(0)), picture.Width(), picture.Height(), 32,
      picture.Width() * 4, SDL_PIXELFORMAT_RGB888);
  if (!source)
    return;
  SDL_Rect to{dest.Left, dest.Top, dest.Width(), dest.Height()};
  // The blit clips to the window surface and writes the clipped rectangle back into to, so the
  // update below sends what was really drawn.
  SDL_BlitScaled(source, nullptr, surface, &to);
  SDL_FreeSurface(source);
  SDL_UpdateWindowSurfaceRects(window_, &to, 1);
}

void TSdlSaverSurface::SetCursorVisible(bool visible) {
  SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void TSdlSaverSurface::Handle(const SDL_Event &event, std::vector<THostMessage> &out) {
  // The surface still holds the last picture, so an uncovered window is repaired from it and the
  // caller gets no message.
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
    SDL_UpdateWindowSurface(window_);
    return;
  }
  for (const THostMessage &m : TranslateSdlEvent(event))
    out.push_back(m);
}

void TSdlSaverSurface::WaitEvents(int timeoutMs, std::vector<THostMessage> &out) {
  SDL_Event event;
  // With a positive timeout this sleeps until the first event, then drains the rest without
  // waiting. Zero or less only drains what is already queued.
  if (timeoutMs > 0) {
    if (!SDL_WaitEventTimeout(&event, timeoutMs))
      return;
    Handle(event, out);
  }
  while (SDL_PollEvent(&event))
    Handle(event, out);
}

} // namespace vis
