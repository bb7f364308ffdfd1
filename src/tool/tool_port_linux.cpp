// The Linux desktop port of the tool: SDL2, X11, GTK 3, FFmpeg and FreeType.
#include "base/temp_files.h"
#include "platform/linux/ffmpeg_avi_source.h"
#include "platform/linux/headless_sound_decoder.h"
#include "platform/linux/huge_pages.h"
#include "platform/linux/linux_saver_main.h"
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
  RegisterFfmpegAviSource();       // scenes with clips load as they do in the saver
  RegisterHeadlessSoundDecoder();  // the virtual player knows the sounds' lengths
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
