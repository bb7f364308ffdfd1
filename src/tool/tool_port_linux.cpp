// The Linux port of the tool: FreeType here; the desktop (SDL2, X11, GTK 3) and the media
// libraries (FFmpeg, FluidSynth) in modules that load when a command needs them.
#include "base/temp_files.h"
#include "platform/linux/huge_pages.h"
#include "platform/linux/linux_saver_main.h"
#include "platform/linux/media_module.h"
#include "platform/linux/posix_temp_folder.h"
#include "platform/linux/text_rasterizer_install.h"
#include "tool/cmd_config.h"
#include "tool/cmd_play.h"
#include "tool/file_output.h"
#include "tool/tool_common.h"
#include "tool/tool_port.h"

#include <filesystem>
#include <sys/ioctl.h>
#include <unistd.h>

namespace vis::tool {

std::optional<int> StartPort(int argc, char **argv) {
  InstallHugePageAdvice(); // screen-sized pictures: fewer address translation misses
  return RunAsSaverIfAsked(argc, argv);
}

void InstallPortServices() {
  try {
    SetTempFolder(OpenPosixTempFolder()); // clips play from files in our private folder
  } catch (const std::exception &) {
    // without one, clips show nothing, as in the saver
  }
  InstallMediaServices();          // clips load as in the saver; sounds have their lengths
  InstallFreeTypeTextRasterizer(); // and text frames render with the installed fonts
}

void AddPortCommands(CLI::App &app, int &exitCode) {
  AddConfigCommand(app, exitCode);
  AddPlayCommand(app, exitCode);
}

void NormalizePortArguments(std::vector<std::string> &arguments) {
  NormalizeHackArguments(arguments);
}

std::string PortHelpNote() {
  return "";
}

bool StandardErrorIsTerminal() {
  return ::isatty(STDERR_FILENO) == 1;
}

int StandardErrorColumns() {
  winsize size{};
  if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
    return size.ws_col;
  return 80;
}

std::string OwnExecutablePath() {
  std::error_code ec;
  const auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec)
    throw UsageError("cannot find this program's own file");
  return p.string();
}

} // namespace vis::tool
