/*
 * Plays a saver file on an X display: over the full screen, in a window of its own, or inside a
 * window that already exists. RunPlay settles the file first, then the display, the window to draw
 * in, and speed and sound, and hands the result to RunLinuxSaver as a play target and a run mode.
 * Bad options leave as UsageError and a file without a packed scene as SceneError, both before
 * playing starts. NormalizeHackArguments has to run before CLI11 parses, since it rewrites the raw
 * arguments.
 */
#include "tool/cmd_play.h"

#include "platform/linux/desktop_module.h"
#include "platform/linux/linux_saver_main.h"
#include "platform/linux/window_id.h"
#include "tool/tool_common.h"

#include <cstdlib>
#include <filesystem>

namespace vis::tool {

namespace {

struct PlayOptions {
  std::string File;
  bool FullScreen = false;
  bool Window = false;
  std::string WindowId;
  bool Root = false;
  bool Saver = false;
  bool NoSettings = false;
  std::string Size;
  std::string Delay, Speed;
  bool Sound = false, NoSound = false, Fps = false;
};

// The demo saver that the build packs: next to the program, or in the build folder.
std::string FindDemo() {
  namespace fs = std::filesystem;
  const fs::path self = OwnProgramPath();
  if (self.empty())
    return {};
  // The program's own folder wins over its parent, and demo.scr over sample.scr in the same
  // folder. For /a/b/prog the order is /a/b/demo.scr, /a/b/sample.scr, /a/demo.scr, /a/sample.scr.
  for (const fs::path &dir : {self.parent_path(), self.parent_path().parent_path()})
    for (const char *name : {"demo.scr", "sample.scr"})
      if (fs::is_regular_file(dir / name))
        return (dir / name).string();
  return {};
}

void ParseSize(const std::string &text, TLinuxPlayTarget &target) {
  int w = 0, h = 0;
  char x = 0, extra = 0;
  // Exactly three conversions must succeed; the fourth exists to catch trailing text. "800x600"
  // gives 800, 'x', 600 and passes, "800x" stops at two, and "800x600p" reaches four. Both sides
  // must lie in 1 to 16384, and the target is untouched when the check fails.
  if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X') ||
      w <= 0 || h <= 0 || w > 16384 || h > 16384)
    throw UsageError("--size wants WIDTHxHEIGHT, for instance 800x600");
  target.WindowWidth = w;
  target.WindowHeight = h;
}

int RunPlay(const PlayOptions &o) {
  std::string file = o.File.empty() ? FindDemo() : o.File;
  if (file.empty())
    throw UsageError("no FILE given, and the demo saver is not next to the program");
  if (!std::filesystem::is_regular_file(file))
    throw UsageError("cannot open " + file);
  // Thrown as SceneError because the file exists but holds no scene to play; main gives the two
  // error types different exit codes.
  if (!IsPackedSaverFile(file))
    throw SceneError(file + " carries no scene behind a trailer");

  // Tested before the window lookups below, which depend on the display. An empty DISPLAY is
  // reported like an unset one.
  if (!DesktopModule().DisplayOpens())
    throw UsageError("play needs an X display, and " +
                     std::string(std::getenv("DISPLAY") && *std::getenv("DISPLAY")
                                     ? "$DISPLAY cannot be opened"
                                     : "$DISPLAY is not set"));
  TLinuxPlayTarget target;
  std::vector<std::string> arguments; // the mode is forced; no switch is needed
  std::optional<unsigned long> foreign;
  // As every hack does, a window id wins over --root (xscreensaver-settings adds
  // "--window-id ID" to the hack line as written); that preview is silent.
  if (!o.WindowId.empty()) {
    foreign = ParseWindowId(o.WindowId);
    if (!foreign)
      throw UsageError("--window-id wants a window id, decimal or 0x hex: " + o.WindowId);
    target.Silent = true;
  } else if (o.Root) {
    foreign = RootWindowId();
    if (!foreign)
      throw UsageError("--root: there is no X display");
  } else if (!o.FullScreen && !o.Window && !o.NoSettings) {
    // The variable counts when no option has chosen a place or --no-settings. --saver is not in
    // that condition, so it still plays inside XScreenSaver's window. When the variable is unset,
    // foreign stays empty and the saver gets its own window or the full screen.
    if (const char *env = std::getenv("XSCREENSAVER_WINDOW"))
      if (!(foreign = ParseWindowId(env)))
        throw UsageError(std::string("XSCREENSAVER_WINDOW is not a window id: ") + env);
  }
  // Checks the id from whichever source supplied it. The message shows it in hex even if it was
  // typed in decimal: 41943041 appears as 0x2800001.
  if (foreign && !DesktopModule().WindowExists(*foreign)) {
    char id[32];
    std::snprintf(id, sizeof id, "0x%lX", *foreign);
    throw UsageError(std::string("there is no window ") + id + " on this display");
  }
  // A given value is stored and tested in one condition, so one that the helper refuses ends here;
  // without the option TimerInterval keeps its initial value. CLI11 refuses --delay together with
  // --speed, so the second check cannot overwrite the first.
  if (!o.Delay.empty() && !(target.TimerInterval = IntervalOfDelay(o.Delay)))
    throw UsageError("--delay wants microseconds per tick (1000 to 10000000): " + o.Delay);
  if (!o.Speed.empty() && !(target.TimerInterval = IntervalOfSpeed(o.Speed)))
    throw UsageError("--speed wants ticks per second (0.1 to 1000): " + o.Speed);
  // Set for an explicit choice alone, so that the target's initial Sound stands when neither flag
  // is given. The flags exclude each other, so o.Sound is false here exactly when --no-sound was
  // given.
  if (o.Sound || o.NoSound)
    target.Sound = o.Sound;
  target.ShowFrameRate = o.Fps;
  std::optional<TRunMode> mode;
  if (foreign) {
    // Inside XScreenSaver's window (or the root): the screen saver, with its settings
    // and sound.
    target.Kind = TLinuxPlayTarget::TKind::tkForeignWindow;
    target.ForeignWindow = *foreign;
    mode = TRunMode::rmSaver;
  } else {
    target.Kind =
        o.Window ? TLinuxPlayTarget::TKind::tkWindow : TLinuxPlayTarget::TKind::tkFullScreen;
    // Also parsed for full screen, so a malformed --size is refused there too; with a foreign
    // window it is not read.
    if (!o.Size.empty())
      ParseSize(o.Size, target);
    // A saver file's extension would select configuration; playing it is what was
    // asked for: the show of a directly started saver unless another role is named.
    mode = o.Saver        ? TRunMode::rmSaver
           : o.NoSettings ? TRunMode::rmShowNoSettings
                          : TRunMode::rmStandalone;
  }
  return RunLinuxSaver(file, std::move(arguments), target, mode);
}

} // namespace

void NormalizeHackArguments(std::vector<std::string> &arguments) {
  if (arguments.empty() || arguments[0] != "play")
    return;
  // Whole arguments are compared, so "-root" becomes "--root" while "--root" stays as it is, and a
  // second pass changes nothing. Left alone, CLI11 would take "-root" for a run of one-letter
  // options.
  for (std::string &a : arguments)
    if (a == "-root" || a == "-window-id" || a == "-window" || a == "-delay" || a == "-speed" ||
        a == "-sound" || a == "-no-sound" || a == "-fps")
      a.insert(0, "-");
}

void AddPlayCommand(CLI::App &app, int &exitCode) {
  auto opts = std::make_shared<PlayOptions>();
  CLI::App *cmd = app.add_subcommand("play", "Play a saver file on this display");
  cmd->footer("Roles (full screen or --window):\n"
              "  default        the show of a directly started saver (mode 0): a key or a mouse\n"
              "                 button ends it, mouse movement does not; no saved settings; it\n"
              "                 closes by itself after the scene's loops and then shows the About\n"
              "                 dialog when the scene asks for that\n"
              "  --no-settings  the same show (mode SP) that never closes by itself and shows no\n"
              "                 About dialog\n"
              "  --saver        the screen saver (mode /s)\n"
              "With --root or $XSCREENSAVER_WINDOW it plays as the screen saver inside that\n"
              "window, as XScreenSaver runs its hacks, and ends on SIGTERM; --window-id\n"
              "(which wins over --root) is the silent preview of xscreensaver-settings.\n"
              "The one-dash forms -root, -window-id and -window work as well.");
  cmd->add_option("FILE", opts->File, "The saver file (default: the bundled demo)");
  auto *full = cmd->add_flag("--fullscreen", opts->FullScreen,
                             "Over the whole desktop (the default); a key or click ends it");
  auto *window = cmd->add_flag("--window", opts->Window, "In an ordinary window (see --size)");
  auto *id = cmd->add_option("--window-id", opts->WindowId,
                             "Into this X window (decimal or 0x hex), silent, as "
                             "xscreensaver-settings previews hacks");
  auto *root = cmd->add_flag("--root", opts->Root, "Into the root window");
  // CLI11 applies an exclusion in both directions, so each pair is named once. --window-id and
  // --root are left compatible on purpose: RunPlay lets the id win.
  full->excludes(window)->excludes(id)->excludes(root);
  window->excludes(id)->excludes(root);
  auto *saver =
      cmd->add_flag("--saver", opts->Saver,
                    "Play as the screen saver (mode /s): saved settings, a little mouse movement "
                    "tolerated, saves the settings afterwards");
  auto *noSettings = cmd->add_flag(
      "--no-settings", opts->NoSettings,
      "Play the show without settings (mode SP): never closes by itself, no About dialog");
  saver->excludes(noSettings);
  // A foreign window forces the saver role in RunPlay, which would silently override
  // --no-settings.
  noSettings->excludes(id)->excludes(root);
  cmd->add_option("--size", opts->Size, "Window size WxH for --window (default 800x600)");
  auto *delay = cmd->add_option("--delay", opts->Delay,
                                "Microseconds per tick, over the scene's and the saved speed");
  auto *speed = cmd->add_option("--speed", opts->Speed,
                                "Ticks per second, over the scene's and the saved speed");
  delay->excludes(speed);
  auto *sound = cmd->add_flag("--sound", opts->Sound, "Sound on, over the saved setting");
  auto *noSound = cmd->add_flag("--no-sound", opts->NoSound, "Sound off, over the saved setting");
  sound->excludes(noSound);
  cmd->add_flag("--fps", opts->Fps, "Show the frame rate in the bottom left corner");
  // The callback holds opts by value to keep the parsed options alive, but exitCode by reference,
  // so the caller's variable must outlive the parse.
  cmd->callback([opts, &exitCode] { exitCode = RunPlay(*opts); });
}

} // namespace vis::tool
