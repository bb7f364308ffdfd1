/*
 * Maps window message numbers to the host's message kinds with a constant table searched from the
 * top. Both parameters pass through unchanged, and a number without a row becomes hmOther.
 */
#include "platform/win32/win32_message_translation.h"

#include "platform/win32/win32_api.h"

namespace vis {

THostMessage TranslateSaverMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  // A message the host is to react to needs a row here.
  static constexpr struct {
    UINT Message;
    THostMessageKind Kind;
  } kKinds[] = {
      {WM_CREATE, THostMessageKind::hmCreate},
      {WM_DESTROY, THostMessageKind::hmDestroy},
      {WM_CLOSE, THostMessageKind::hmClose},
      {WM_ACTIVATE, THostMessageKind::hmActivate},
      {WM_ACTIVATEAPP, THostMessageKind::hmActivateApp},
      {WM_NCACTIVATE, THostMessageKind::hmNcActivate},
      {WM_ERASEBKGND, THostMessageKind::hmEraseBackground},
      {WM_KEYDOWN, THostMessageKind::hmKeyDown},
      {WM_CHAR, THostMessageKind::hmChar},
      {WM_SYSKEYDOWN, THostMessageKind::hmSysKeyDown},
      {WM_MOUSEMOVE, THostMessageKind::hmMouseMove},
      {WM_LBUTTONDOWN, THostMessageKind::hmLButtonDown},
      {WM_RBUTTONDOWN, THostMessageKind::hmRButtonDown},
      {WM_MBUTTONDOWN, THostMessageKind::hmMButtonDown},
      {WM_SYSCOMMAND, THostMessageKind::hmSysCommand},
      {WM_TIMER, THostMessageKind::hmTimer},
      {WM_QUERYNEWPALETTE, THostMessageKind::hmQueryNewPalette},
      {WM_PALETTECHANGED, THostMessageKind::hmPaletteChanged},
  };
  for (const auto &k : kKinds)
    if (k.Message == message)
      return {k.Kind, wParam, lParam};
  // The message number is not handed on, so default processing has to use the one the caller
  // received.
  return {THostMessageKind::hmOther, wParam, lParam};
}

} // namespace vis
