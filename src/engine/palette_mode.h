#pragma once

namespace vis {

// The display has 8 bits per pixel or fewer. Set by the host before a scene is
// created; every palette step of the engine happens only then.
struct PaletteModeState {
  static inline bool Value = false;
};
inline bool PaletteMode() {
  return PaletteModeState::Value;
}
inline void SetPaletteMode(bool on) {
  PaletteModeState::Value = on;
}

} // namespace vis
