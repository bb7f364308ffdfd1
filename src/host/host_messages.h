#pragma once
#include <cstdint>

namespace vis {

// A native window as the host sees it: an opaque handle, 0 for none.
using THostWindow = intptr_t;

// The window messages the saver window reacts to, in one form that every port
// translates its own events into. Parameters keep the meaning of the classic
// window messages noted at each kind.
enum class THostMessageKind {
  hmCreate,          // the window has just been created (sent before creation returns)
  hmDestroy,         // the window is being destroyed
  hmClose,           // a request to close; default processing destroys the window
  hmActivate,        // WParam low word: 0 = being deactivated
  hmActivateApp,     // WParam: 0 = the application is being deactivated
  hmNcActivate,      // WParam: 0 = the caption is to be shown inactive
  hmEraseBackground, // the background is about to be erased
  hmKeyDown,         // a key was pressed
  hmChar,            // a character was typed (follows hmKeyDown of a character key)
  hmSysKeyDown,      // a key was pressed together with Alt, or F10
  hmMouseMove,       // the pointer moved over the window
  hmLButtonDown,
  hmRButtonDown,
  hmMButtonDown,
  hmSysCommand,      // WParam: the system command (kScClose, kScScreenSave, ...)
  hmTimer,           // WParam: the timer id (kTickTimer, kMouseTimer)
  hmQueryNewPalette, // the window is about to receive the focus and may realise its palette
  hmPaletteChanged,  // WParam: the window that changed the system palette
  hmOther,           // anything else: default processing only
};

struct THostMessage {
  THostMessageKind Kind = THostMessageKind::hmOther;
  uintptr_t WParam = 0;
  intptr_t LParam = 0;
};

// Timer ids of the saver window.
inline constexpr uintptr_t kTickTimer = 1;  // one animation tick per event
inline constexpr uintptr_t kMouseTimer = 2; // renews the mouse tolerance
inline constexpr uint32_t kMouseTimerIntervalMs = 2000;

// System commands (the low four bits of the command are the system's own).
inline constexpr uintptr_t kScClose = 0xF060;
inline constexpr uintptr_t kScScreenSave = 0xF140;

// How a message was answered: either the port's default processing (its result is
// then the message's result) or a value returned without default processing.
struct TMessageResult {
  bool DefaultProcessing = true;
  intptr_t Value = 0;

  static TMessageResult Default() { return {}; }
  static TMessageResult Return(intptr_t v) { return {false, v}; }
  friend bool operator==(const TMessageResult &, const TMessageResult &) = default;
};

} // namespace vis
