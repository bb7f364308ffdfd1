/*
 * Turns one SDL event into the host messages it stands for, keeping no state between calls.
 * TranslateSdlEvent chooses by event type, asks CharOfKey for the character that follows a plain
 * key press, and packs pointer positions into lParam. Characters come from the key code and
 * modifiers alone.
 */
#include "platform/linux/sdl_event_translation.h"

namespace vis {

namespace {

THostMessage Msg(THostMessageKind kind, uintptr_t wParam = 0, intptr_t lParam = 0) {
  return THostMessage{kind, wParam, lParam};
}

// Pointer position packed as the window system does: x in the low word, y above.
intptr_t PackPoint(int32_t x, int32_t y) {
  // Masking keeps a negative x from spilling into y's half: x = -1, y = 2 gives 0x0002FFFF.
  return static_cast<intptr_t>((static_cast<uint32_t>(y) & 0xFFFF) << 16 |
                               (static_cast<uint32_t>(x) & 0xFFFF));
}

bool IsAltKey(SDL_Keycode key) {
  return key == SDLK_LALT || key == SDLK_RALT;
}

} // namespace

uint32_t CharOfKey(SDL_Keycode key, Uint16 mod) {
  // SDL's code for Delete is 0x7F, which would pass the ASCII test below.
  if (key == SDLK_DELETE)
    return 0;
  // SDL numbers the keypad 1 to 9 and puts 0 after 9, so 0 has its own case. Without Num Lock
  // these keys type nothing.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
    return (mod & KMOD_NUM) ? static_cast<uint32_t>('1' + (key - SDLK_KP_1)) : 0;
  switch (key) {
  case SDLK_KP_0:
    return (mod & KMOD_NUM) ? '0' : 0;
  case SDLK_KP_PERIOD:
    return (mod & KMOD_NUM) ? '.' : 0;
  case SDLK_KP_ENTER:
    return '\r';
  case SDLK_KP_DIVIDE:
    return '/';
  case SDLK_KP_MULTIPLY:
    return '*';
  case SDLK_KP_MINUS:
    return '-';
  case SDLK_KP_PLUS:
    return '+';
  default:
    break;
  }
  // SDL sets a high bit in the codes of keys without a character, so arrows and function keys fail
  // this range.
  if (key <= 0 || key >= 0x80)
    return 0;
  uint32_t c = static_cast<uint32_t>(key);
  // Ctrl is tested before Shift, so Ctrl+C and Ctrl+Shift+C both give 3.
  if ((mod & KMOD_CTRL) && c >= 'a' && c <= 'z')
    return c - 'a' + 1; // control characters, as Ctrl+letter types them
  if ((mod & (KMOD_SHIFT | KMOD_CAPS)) && c >= 'a' && c <= 'z')
    return c - 'a' + 'A';
  return c;
}

std::vector<THostMessage> TranslateSdlEvent(const SDL_Event &event) {
  using K = THostMessageKind;
  switch (event.type) {
  case SDL_KEYDOWN: {
    const SDL_Keycode key = event.key.keysym.sym;
    const Uint16 mod = event.key.keysym.mod;
    const auto code = static_cast<uintptr_t>(key);
    // Returning here keeps Alt combinations from also producing an hmChar.
    if ((mod & KMOD_ALT) || IsAltKey(key) || key == SDLK_F10)
      return {Msg(K::hmSysKeyDown, code)};
    std::vector<THostMessage> out{Msg(K::hmKeyDown, code)};
    if (const uint32_t c = CharOfKey(key, mod))
      out.push_back(Msg(K::hmChar, c));
    return out;
  }
  case SDL_MOUSEMOTION:
    return {Msg(K::hmMouseMove, 0, PackPoint(event.motion.x, event.motion.y))};
  case SDL_MOUSEBUTTONDOWN: {
    const intptr_t at = PackPoint(event.button.x, event.button.y);
    switch (event.button.button) {
    case SDL_BUTTON_LEFT:
      return {Msg(K::hmLButtonDown, 0, at)};
    case SDL_BUTTON_RIGHT:
      return {Msg(K::hmRButtonDown, 0, at)};
    case SDL_BUTTON_MIDDLE:
      return {Msg(K::hmMButtonDown, 0, at)};
    default:
      return {};
    }
  }
  case SDL_WINDOWEVENT:
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return {Msg(K::hmActivateApp, 1), Msg(K::hmNcActivate, 1), Msg(K::hmActivate, 1)};
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return {Msg(K::hmActivateApp, 0), Msg(K::hmNcActivate, 0), Msg(K::hmActivate, 0)};
    case SDL_WINDOWEVENT_CLOSE:
      return {Msg(K::hmSysCommand, kScClose)};
    default:
      return {};
    }
  case SDL_QUIT:
    return {Msg(K::hmClose)};
  default:
    return {};
  }
}

} // namespace vis
