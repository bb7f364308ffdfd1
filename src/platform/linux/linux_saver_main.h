#pragma once
#include "host/run_mode.h"
#include "platform/linux/play_target.h"

#include <optional>
#include <string>
#include <vector>

namespace vis {

// The program's own file.
std::string OwnProgramPath();

// Whether a file carries an appended scene: a trailer whose scene offset points at a
// container with a known version tag.
bool IsPackedSaverFile(const std::string &path);

// Whether an argument is one of the saver's classic switches (/s, -p, /c:123, PR, SP...).
bool IsClassicSwitch(const std::string &argument);

// The window XScreenSaver hands its hacks: "--window-id XID", "--root" (or their
// one-dash forms) in the arguments; the id wins when both are given. The arguments
// that named it are removed. None when nothing names one; the root window is
// reported as its id ($XSCREENSAVER_WINDOW under XScreenSaver).
struct TForeignWindowChoice {
  std::optional<unsigned long> Window;
  bool Invalid = false; // a window was named, but not as a window id
  bool Preview = false; // named by its id: xscreensaver-settings' preview
};
TForeignWindowChoice TakeForeignWindow(std::vector<std::string> &arguments);

// A hack's options, as XScreenSaver's settings panel gives them: "--delay USEC" (per
// tick) or "--speed FPS" (ticks per second) over the saved speed, "--sound" or
// "--no-sound" over the saved sound, and "--fps" (the frame rate drawn in a corner);
// one-dash forms too. They are taken out of the arguments.
struct THackOptions {
  std::optional<int32_t> TimerInterval; // ms per tick
  std::optional<bool> Sound;
  bool ShowFrameRate = false;
  std::string Error; // a value that is not one: what is wrong
};
THackOptions TakeHackOptions(std::vector<std::string> &arguments);
// ms per tick from microseconds per tick, or from ticks per second; none for text that
// is not a number in range (1 ms to 10 s per tick).
std::optional<int32_t> IntervalOfDelay(const std::string &microseconds);
std::optional<int32_t> IntervalOfSpeed(const std::string &ticksPerSecond);

// The window that "--root" names: XScreenSaver's window when it gives one, else the
// root window of the display. None without a display.
std::optional<unsigned long> RootWindowId();

// Everything the saver needs from this machine set up (temporary folder, clip reader,
// text), then the program entry over the Linux platform. Returns the exit code.
// forcedMode, when given, is the run mode in place of the one the arguments choose.
// programPath is the saver as started (mode, settings); programFile, when given, is
// where its bytes are read.
int RunLinuxSaver(const std::string &programPath, std::vector<std::string> arguments,
                  const TLinuxPlayTarget &target, std::optional<TRunMode> forcedMode = std::nullopt,
                  const std::string &programFile = {});

// The program entry of main: runs the saver and returns its exit code when this
// program carries a scene or is started with a classic switch; none otherwise (the
// tool's commands then run).
std::optional<int> RunAsSaverIfAsked(int argc, char **argv);

} // namespace vis
