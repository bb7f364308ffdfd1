/*
 * Draws a saver into an X window over a connection of its own. CreateChild and Adopt check the
 * window, then Start builds the client-side image, selects events and makes the graphics context;
 * a surface is handed out only if that succeeds. Draw changes the image alone, while Present and
 * Stretch send parts of it to the window. WaitEvents must be called regularly, because it is what
 * repairs exposed areas, follows size changes and notices the window's end. Once gone_ is set, no
 * more drawing goes to the window.
 */
#include "platform/linux/x11_saver_surface.h"

#include <poll.h>

#include <stdexcept>

namespace vis {

namespace {
constexpr long kEventMask = StructureNotifyMask | ExposureMask;
}

std::unique_ptr<TX11SaverSurface> TX11SaverSurface::CreateChild(unsigned long parent,
                                                                const TRect &bounds) {
  std::unique_ptr<TX11Display> x = TX11Display::Open();
  if (!x || !QueryWindow(x->Get(), parent) || bounds.IsEmpty())
    return nullptr;
  Display *d = x->Get();
  Window child = 0;
  {
    // The block ends this trap before the surface takes over the connection. If Start fails, the
    // surface closes that connection, and a trap still alive would then synchronise over a closed
    // display.
    TX11ErrorTrap trap(d);
    const int screen = DefaultScreen(d);
    child = XCreateSimpleWindow(
        d, parent, bounds.Left, bounds.Top, static_cast<unsigned>(bounds.Width()),
        static_cast<unsigned>(bounds.Height()), 0, BlackPixel(d, screen), BlackPixel(d, screen));
    if (trap.Failed())
      return nullptr;
    XStoreName(d, child, "Vistrelle");
  }
  // From here the surface owns the child, so a failed Start destroys it too.
  std::unique_ptr<TX11SaverSurface> surface(new TX11SaverSurface(std::move(x), child, true));
  if (!surface->Start())
    return nullptr;
  return surface;
}

std::unique_ptr<TX11SaverSurface> TX11SaverSurface::Adopt(unsigned long window) {
  std::unique_ptr<TX11Display> x = TX11Display::Open();
  if (!x || !QueryWindow(x->Get(), window))
    return nullptr;
  std::unique_ptr<TX11SaverSurface> surface(new TX11SaverSurface(std::move(x), window, false));
  if (!surface->Start())
    return nullptr;
  return surface;
}

TX11SaverSurface::TX11SaverSurface(std::unique_ptr<TX11Display> display, Window window, bool own)
    : display_(std::move(display)), window_(window), own_(own) {}

bool TX11SaverSurface::Start() {
  Display *d = display_->Get();
  TX11ErrorTrap trap(d);
  // QueryWindow opens a trap of its own and clears the shared error flag, so it comes before the
  // requests that Failed() below has to judge.
  const std::optional<TX11WindowInfo> info = QueryWindow(d, window_);
  if (!info)
    return false;
  try {
    image_ = std::make_unique<TX11WindowImage>(d, info->VisualType, info->Depth, info->Width,
                                               info->Height);
  } catch (const std::runtime_error &) {
    return false;
  }
  // The selection holds for this client alone; what the owner has selected on the window is
  // untouched.
  XSelectInput(d, window_, kEventMask);
  gc_ = XCreateGC(d, window_, 0, nullptr);
  return !trap.Failed();
}

TX11SaverSurface::~TX11SaverSurface() {
  Display *d = display_->Get();
  TX11ErrorTrap trap(d);
  if (gc_)
    XFreeGC(d, gc_);
  // A destroyed window's id must not be used again. A child is destroyed, while an adopted window
  // lives on and only loses this client's event selection.
  if (!gone_) {
    if (own_)
      XDestroyWindow(d, window_);
    else
      XSelectInput(d, window_, NoEventMask);
  }
}

void TX11SaverSurface::Hide() {
  // An adopted window belongs to another program, which decides whether it is mapped.
  if (own_) {
    TX11ErrorTrap trap(display_->Get()); // the parent's owner may take it away any time
    XUnmapWindow(display_->Get(), window_);
  }
}

void TX11SaverSurface::Show() {
  if (own_) {
    TX11ErrorTrap trap(display_->Get());
    XMapWindow(display_->Get(), window_);
  }
  XFlush(display_->Get());
}

void TX11SaverSurface::Draw(const TBitmap &picture, const TRect &r) {
  // No request goes to the server here, so neither a trap nor a check of gone_ is needed.
  image_->Copy(picture, r);
}

void TX11SaverSurface::Present(std::span<const TRect> rects) {
  if (gone_)
    return;
  // The window may vanish before its DestroyNotify has been read, so the requests can fail even
  // though gone_ is still false.
  TX11ErrorTrap trap(display_->Get());
  for (const TRect &r : rects)
    image_->Put(window_, gc_, r);
}

void TX11SaverSurface::Stretch(const TBitmap &picture, const TRect &dest) {
  if (gone_)
    return;
  TX11ErrorTrap trap(display_->Get());
  image_->Stretch(picture, dest);
  image_->Put(window_, gc_, dest);
}

void TX11SaverSurface::HandleEvent(const XEvent &event) {
  switch (event.type) {
  case Expose:
    if (event.xexpose.window == window_)
      image_->Put(window_, gc_,
                  {event.xexpose.x, event.xexpose.y, event.xexpose.x + event.xexpose.width,
                   event.xexpose.y + event.xexpose.height});
    break;
  case DestroyNotify:
    if (event.xdestroywindow.window == window_)
      gone_ = true;
    break;
  case ConfigureNotify:
    // Moving the window raises this event too; the image is rebuilt only for a new size.
    if (event.xconfigure.window == window_ && (event.xconfigure.width != image_->Width() ||
                                               event.xconfigure.height != image_->Height())) {
      // Asks for the size the window has now, as the event may be out of date. The new image
      // starts zeroed until the next Draw; if it cannot be made, the old one stays.
      if (const std::optional<TX11WindowInfo> info = QueryWindow(display_->Get(), window_)) {
        try {
          image_ = std::make_unique<TX11WindowImage>(display_->Get(), info->VisualType, info->Depth,
                                                     info->Width, info->Height);
        } catch (const std::runtime_error &) {
        }
      }
    }
    break;
  default:
    break;
  }
}

void TX11SaverSurface::WaitEvents(int timeoutMs, std::vector<THostMessage> &) {
  Display *d = display_->Get();
  // Requests still buffered in Xlib must go out before the sleep, or the last picture could appear
  // late.
  XFlush(d);
  // Events that Xlib has already read from the socket would not wake poll, so it sleeps only when
  // none are queued.
  if (timeoutMs > 0 && XPending(d) == 0) {
    pollfd fd{ConnectionNumber(d), POLLIN, 0};
    ::poll(&fd, 1, timeoutMs);
  }
  TX11ErrorTrap trap(d);
  // Stops at the window's end, so later events in the queue cannot lead to drawing into it.
  while (!gone_ && XPending(d) > 0) {
    XEvent event;
    XNextEvent(d, &event);
    HandleEvent(event);
  }
}

} // namespace vis
