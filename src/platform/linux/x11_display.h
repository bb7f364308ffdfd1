#pragma once
#include "platform/linux/window_id.h"

#include <X11/Xlib.h>

#include <memory>
#include <optional>
#include <string>

namespace vis {

// A connection to the X server ($DISPLAY), closed with the object.
class TX11Display {
public:
  // None when there is no X server to talk to.
  static std::unique_ptr<TX11Display> Open();
  ~TX11Display();
  TX11Display(const TX11Display &) = delete;
  TX11Display &operator=(const TX11Display &) = delete;

  Display *Get() const { return display_; }
  Window Root() const { return DefaultRootWindow(display_); }

private:
  explicit TX11Display(Display *display) : display_(display) {}
  Display *display_;
};

// Catches the X errors of the requests made while it lives (a window that another
// client owns may vanish at any moment), instead of Xlib's default of ending the
// process. Synchronises with the server when it ends, or on Failed().
class TX11ErrorTrap {
public:
  explicit TX11ErrorTrap(Display *display);
  ~TX11ErrorTrap();
  TX11ErrorTrap(const TX11ErrorTrap &) = delete;
  TX11ErrorTrap &operator=(const TX11ErrorTrap &) = delete;
  // Whether a request so far has failed (waits for the server's answers).
  bool Failed();

private:
  Display *display_;
  int (*previous_)(Display *, XErrorEvent *);
};

// The size of a window, none when it does not exist.
struct TX11WindowInfo {
  int32_t Width = 0, Height = 0;
  int Depth = 0;
  Visual *VisualType = nullptr;
  bool Viewable = false;
};
std::optional<TX11WindowInfo> QueryWindow(Display *display, Window window);

// Whether the X server ($DISPLAY) has this window. False without a server.
bool WindowExists(unsigned long window);

} // namespace vis
