/*
 * Opens X connections and looks up windows, turning failed requests into empty results. Xlib
 * delivers errors late and to one process-wide handler, so the trap waits for the server before it
 * swaps handlers or reads the flag. QueryWindow works inside such a trap; WindowExists does so on
 * a short-lived connection of its own.
 */
#include "platform/linux/x11_display.h"

#include <cstdlib>

namespace vis {

namespace {
// Only the GUI thread talks to the server, so one flag serves every trap.
bool g_errorSeen = false;
int RecordError(Display *, XErrorEvent *) {
  g_errorSeen = true;
  return 0;
}
} // namespace

std::unique_ptr<TX11Display> TX11Display::Open() {
  Display *display = XOpenDisplay(nullptr);
  if (!display)
    return nullptr;
  return std::unique_ptr<TX11Display>(new TX11Display(display));
}

TX11Display::~TX11Display() {
  XCloseDisplay(display_);
}

TX11ErrorTrap::TX11ErrorTrap(Display *display) : display_(display) {
  // Errors of earlier requests must reach the previous handler, not be counted here.
  XSync(display_, False);
  g_errorSeen = false;
  previous_ = XSetErrorHandler(RecordError);
}

TX11ErrorTrap::~TX11ErrorTrap() {
  // Collects late errors before the previous handler, which may end the process, returns.
  XSync(display_, False);
  XSetErrorHandler(previous_);
}

bool TX11ErrorTrap::Failed() {
  XSync(display_, False);
  return g_errorSeen;
}

std::optional<TX11WindowInfo> QueryWindow(Display *display, Window window) {
  if (window == 0)
    return std::nullopt;
  TX11ErrorTrap trap(display);
  XWindowAttributes attributes{};
  const Status ok = XGetWindowAttributes(display, window, &attributes);
  if (trap.Failed() || !ok)
    return std::nullopt;
  return TX11WindowInfo{attributes.width, attributes.height, attributes.depth, attributes.visual,
                        attributes.map_state == IsViewable};
}

bool WindowExists(unsigned long window) {
  const std::unique_ptr<TX11Display> x = TX11Display::Open();
  return x && QueryWindow(x->Get(), static_cast<Window>(window)).has_value();
}

} // namespace vis
