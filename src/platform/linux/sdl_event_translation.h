#pragma once
#include "host/host_messages.h"

#include <SDL.h>

#include <vector>

namespace vis {

// The saver window's messages for one SDL event, in the order the window system
// would send them. A character key gives hmKeyDown then hmChar (SDL's own text
// events are not used); keys with Alt held, Alt itself and F10 give hmSysKeyDown.
// Losing the focus gives hmActivateApp, hmNcActivate and hmActivate with 0, gaining
// it the same with 1. The close box asks for the system's close command; SDL_QUIT
// (the owner or a signal ends us) is a plain close request. Events the saver window
// has no message for give nothing.
std::vector<THostMessage> TranslateSdlEvent(const SDL_Event &event);

// The character a key press types, 0 for keys that type nothing (Shift, arrows, F1...).
uint32_t CharOfKey(SDL_Keycode key, Uint16 mod);

} // namespace vis
