#pragma once
#include "images/picture.h"

#include <cstdint>
#include <memory>

namespace vis {

// The whole X screen as it shows now (taken before the saver's window appears).
// None when there is no X server, or in a Wayland session, where the X server sees
// only its own clients' windows and the picture would be a false one.
std::unique_ptr<TBitmap> CaptureX11Desktop();

// What the desktop snapshot shows where the screen cannot be read: the desktop
// background colour that the saver assumes, plain black (0x00RRGGBB).
inline constexpr uint32_t kDesktopFallbackColour = 0x000000;
std::unique_ptr<TBitmap> DesktopFallbackPicture(int32_t width, int32_t height);

// Whether this is a Wayland session (the screen cannot be read through X).
bool IsWaylandSession();

} // namespace vis
