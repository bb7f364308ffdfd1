#pragma once
#include <cstdint>
#include <optional>

namespace vis {

// Where the full-screen modes show the saver.
struct TLinuxPlayTarget {
  enum class TKind {
    tkFullScreen,    // our own borderless window over the whole desktop
    tkWindow,        // an ordinary window of WindowWidth by WindowHeight
    tkForeignWindow, // a window another program owns (XScreenSaver's, the root)
  };
  TKind Kind = TKind::tkFullScreen;
  unsigned long ForeignWindow = 0;
  int32_t WindowWidth = 800;
  int32_t WindowHeight = 600;
  // No sound at all: XScreenSaver's settings preview (--window-id) is as silent as the
  // classic preview.
  bool Silent = false;
  // A hack's options for this run, over the scene's and the saved speed and sound.
  std::optional<int32_t> TimerInterval; // ms per tick
  std::optional<bool> Sound;
  bool ShowFrameRate = false; // "FPS: ..." in the bottom left corner
};

} // namespace vis
