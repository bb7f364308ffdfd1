/*
 * Checks which window messages an SDL event becomes. Small helpers build events by hand, so no
 * window or SDL start-up is needed, and TranslateSdlEvent returns a list of messages that may be
 * empty. One parameterized test compares the kinds in order and, where a case gives them, the
 * WParam values; a separate test looks at the packed pointer position.
 */
#include "platform/linux/sdl_event_translation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vis {
namespace {

using K = THostMessageKind;

// The event starts zeroed, so fields not set here cannot differ from run to run. The modifiers
// travel inside the event; the real keyboard state plays no part.
SDL_Event Key(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  return e;
}
SDL_Event Button(Uint8 button) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = button;
  // The two coordinates differ, so a swap of x and y would show in the packed position.
  e.button.x = 3;
  e.button.y = 4;
  return e;
}
SDL_Event WindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}
// For events whose type alone decides the result; the other fields stay zero.
SDL_Event OfType(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

// One event and the messages expected from it. WParams, when given, needs one value for each entry
// of Kinds, as the whole lists are compared.
struct TCase {
  std::string Name;
  SDL_Event Event;
  std::vector<K> Kinds;
  std::vector<uintptr_t> WParams; // empty: not checked
};

class LinuxSdlEventTranslation : public testing::TestWithParam<TCase> {};

TEST_P(LinuxSdlEventTranslation, GivesTheWindowMessages) {
  const TCase &c = GetParam();
  const std::vector<THostMessage> out = TranslateSdlEvent(c.Event);
  std::vector<K> kinds;
  std::vector<uintptr_t> params;
  for (const THostMessage &m : out) {
    kinds.push_back(m.Kind);
    params.push_back(m.WParam);
  }
  // Comparing whole lists also catches an extra, missing or misplaced message.
  EXPECT_EQ(kinds, c.Kinds);
  if (!c.WParams.empty()) {
    EXPECT_EQ(params, c.WParams);
  }
}

// The key-down carries the SDL key code without modifiers, and the char carries what was typed:
// Shift+A gives SDLK_a and then 'A', Ctrl+C gives SDLK_c and then control code 3. A keypad digit
// types only with Num Lock on. A focus change gives three messages in a fixed order, with 1 for
// gained and 0 for lost. Case names become test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Events, LinuxSdlEventTranslation,
    testing::Values(
        // A letter types a character: key-down then char, so it ends a saver at once.
        TCase{"Letter", Key(SDLK_a), {K::hmKeyDown, K::hmChar}, {SDLK_a, 'a'}},
        TCase{"ShiftedLetter", Key(SDLK_a, KMOD_LSHIFT), {K::hmKeyDown, K::hmChar}, {SDLK_a, 'A'}},
        TCase{"CtrlLetter", Key(SDLK_c, KMOD_LCTRL), {K::hmKeyDown, K::hmChar}, {SDLK_c, 3}},
        TCase{"Escape", Key(SDLK_ESCAPE), {K::hmKeyDown, K::hmChar}, {SDLK_ESCAPE, 27}},
        TCase{"Enter", Key(SDLK_RETURN), {K::hmKeyDown, K::hmChar}, {SDLK_RETURN, 13}},
        // Shift alone, arrows, F-keys and Delete type nothing.
        TCase{"ShiftAlone", Key(SDLK_LSHIFT, KMOD_LSHIFT), {K::hmKeyDown}, {}},
        TCase{"Arrow", Key(SDLK_LEFT), {K::hmKeyDown}, {}},
        TCase{"F1", Key(SDLK_F1), {K::hmKeyDown}, {}},
        TCase{"Delete", Key(SDLK_DELETE), {K::hmKeyDown}, {}},
        TCase{"KeypadDigitNumLock",
              Key(SDLK_KP_5, KMOD_NUM),
              {K::hmKeyDown, K::hmChar},
              {SDLK_KP_5, '5'}},
        TCase{"KeypadDigitNoNumLock", Key(SDLK_KP_5), {K::hmKeyDown}, {}},
        // Alt, keys with Alt and F10 are system keys.
        TCase{"AltAlone", Key(SDLK_LALT, KMOD_LALT), {K::hmSysKeyDown}, {}},
        TCase{"AltLetter", Key(SDLK_x, KMOD_RALT), {K::hmSysKeyDown}, {}},
        TCase{"F10", Key(SDLK_F10), {K::hmSysKeyDown}, {}},
        TCase{"KeyUp", OfType(SDL_KEYUP), {}, {}},
        TCase{"TextInputIgnored", OfType(SDL_TEXTINPUT), {}, {}},
        TCase{"MouseMove", OfType(SDL_MOUSEMOTION), {K::hmMouseMove}, {}},
        TCase{"Left", Button(SDL_BUTTON_LEFT), {K::hmLButtonDown}, {}},
        TCase{"Right", Button(SDL_BUTTON_RIGHT), {K::hmRButtonDown}, {}},
        TCase{"Middle", Button(SDL_BUTTON_MIDDLE), {K::hmMButtonDown}, {}},
        TCase{"SideButton", Button(SDL_BUTTON_X1), {}, {}},
        TCase{"ButtonUp", OfType(SDL_MOUSEBUTTONUP), {}, {}},
        TCase{"Wheel", OfType(SDL_MOUSEWHEEL), {}, {}},
        TCase{"FocusLost",
              WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
              {K::hmActivateApp, K::hmNcActivate, K::hmActivate},
              {0, 0, 0}},
        TCase{"FocusGained",
              WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
              {K::hmActivateApp, K::hmNcActivate, K::hmActivate},
              {1, 1, 1}},
        TCase{"CloseBox", WindowEvent(SDL_WINDOWEVENT_CLOSE), {K::hmSysCommand}, {kScClose}},
        TCase{"Exposed", WindowEvent(SDL_WINDOWEVENT_EXPOSED), {}, {}},
        TCase{"Quit", OfType(SDL_QUIT), {K::hmClose}, {}}),
    [](const testing::TestParamInfo<TCase> &info) { return info.param.Name; });

TEST(LinuxSdlEventTranslationPoint, PointerPositionPacked) {
  const std::vector<THostMessage> out = TranslateSdlEvent(Button(SDL_BUTTON_LEFT));
  ASSERT_EQ(out.size(), 1u);
  // y is in the high 16 bits and x in the low ones, so (3, 4) becomes 0x40003.
  EXPECT_EQ(out[0].LParam, (4 << 16) | 3);
}

} // namespace
} // namespace vis
