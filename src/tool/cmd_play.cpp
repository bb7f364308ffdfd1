#include "tool/cmd_play.h"

#include "platform/linux/linux_saver_main.h"
#include "platform/linux/x11_display.h"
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
  std::string Size;
};

// The demo saver that the build packs: next to the program, or in the build folder.
std::string FindDemo() {
  namespace fs = std::filesystem;
  const fs::path self = OwnProgramPath();
  if (self.empty())
    return {};
  for (const fs::path &dir : {self.parent_path(), self.parent_path().parent_path()})
    for (const char *name : {"demo.scr", "sample.scr"})
      if (fs::is_regular_file(dir / name))
        return (dir / name).string();
  return {};
}

void ParseSize(const std::string &text, TLinuxPlayTarget &target) {
  int w = 0, h = 0;
  char x = 0, extra = 0;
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
  if (!IsPackedSaverFile(file))
    throw SceneError(file + " carries no scene behind a trailer");

  TLinuxPlayTarget target;
  std::vector<std::string> arguments;
  std::optional<unsigned long> foreign;
  if (!o.WindowId.empty()) {
    foreign = ParseWindowId(o.WindowId);
    if (!foreign)
      throw UsageError("--window-id wants a window id, decimal or 0x hex: " + o.WindowId);
  } else if (o.Root) {
    foreign = RootWindowId();
    if (!foreign)
      throw UsageError("--root: there is no X display");
  } else if (!o.FullScreen && !o.Window) {
    if (const char *env = std::getenv("XSCREENSAVER_WINDOW"))
      if (!(foreign = ParseWindowId(env)))
        throw UsageError(std::string("XSCREENSAVER_WINDOW is not a window id: ") + env);
  }
  if (foreign) {
    // Inside XScreenSaver's window (or the root): the screen saver, with its settings
    // and sound.
    target.Kind = TLinuxPlayTarget::TKind::tkForeignWindow;
    target.ForeignWindow = *foreign;
    arguments = {"/s"};
  } else {
    target.Kind =
        o.Window ? TLinuxPlayTarget::TKind::tkWindow : TLinuxPlayTarget::TKind::tkFullScreen;
    if (!o.Size.empty())
      ParseSize(o.Size, target);
    // To look at: the show that any key or click ends; --saver for the screen saver.
    arguments = {o.Saver ? "/s" : "SP"};
  }
  return RunLinuxSaver(file, std::move(arguments), target);
}

} // namespace

void AddPlayCommand(CLI::App &app, int &exitCode) {
  auto opts = std::make_shared<PlayOptions>();
  CLI::App *cmd = app.add_subcommand("play", "Play a saver file on this display");
  cmd->add_option("FILE", opts->File, "The saver file (default: the bundled demo)");
  auto *full = cmd->add_flag("--fullscreen", opts->FullScreen,
                             "Over the whole desktop (the default); a key or click ends it");
  auto *window = cmd->add_flag("--window", opts->Window, "In an ordinary window (see --size)");
  auto *id = cmd->add_option("--window-id", opts->WindowId,
                             "Into this X window (decimal or 0x hex), as XScreenSaver runs hacks");
  auto *root = cmd->add_flag("--root", opts->Root, "Into the root window");
  full->excludes(window)->excludes(id)->excludes(root);
  window->excludes(id)->excludes(root);
  id->excludes(root);
  cmd->add_flag("--saver", opts->Saver,
                "Run as the screen saver (saved settings, mouse tolerance) instead of the show");
  cmd->add_option("--size", opts->Size, "Window size WxH for --window (default 800x600)");
  cmd->callback([opts, &exitCode] { exitCode = RunPlay(*opts); });
}

} // namespace vis::tool
