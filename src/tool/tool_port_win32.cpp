// The Windows port of the tool: the headless commands. Playing and configuring savers is
// the saver runtime's part on Windows.
#include "platform/win32/avifile_source.h"
#include "platform/win32/gdi_text_rasterizer.h"
#include "platform/win32/win32_temp_folder.h"
#include "tool/file_output.h"
#include "tool/tool_common.h"
#include "tool/tool_port.h"

#include "platform/win32/win32_api.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>

namespace vis::tool {

std::optional<int> StartPort(int, char **) {
  // Output bytes as they are: JSON lines end in "\n" as on every other platform, and
  // pictures written to standard output stay whole.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  return std::nullopt;
}

void InstallPortServices() {
  try {
    SetTempFolder(OpenWin32TempFolder()); // clips play from files in our private folder
  } catch (const std::exception &) {
    // without one, clips show nothing, as in the saver
  }
  // Text frames and clips as the saver runtime shows them: GDI with the system's fonts,
  // the system's AVIFile services.
  InstallGdiTextRasterizer();
  RegisterAviFileSource();
}

void AddPortCommands(CLI::App &, int &) {}

void NormalizePortArguments(std::vector<std::string> &) {}

std::string PortHelpNote() {
  return "\nThis Windows build renders text frames with the system's fonts (GDI) and clips "
         "through the system's AVIFile services, and writes PNG pictures only (no video files).";
}

bool StandardErrorIsTerminal() {
  return _isatty(_fileno(stderr)) != 0;
}

int StandardErrorColumns() {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (GetConsoleScreenBufferInfo(GetStdHandle(STD_ERROR_HANDLE), &info)) {
    const int columns = info.srWindow.Right - info.srWindow.Left + 1;
    if (columns > 0)
      return columns;
  }
  return 80;
}

// In the narrow code page, as every other file name the tool opens.
std::string OwnExecutablePath() {
  std::string path(MAX_PATH, '\0');
  for (;;) {
    const DWORD n = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0 || path.size() >= 32768)
      throw UsageError("cannot find this program's own file");
    if (n < path.size()) {
      path.resize(n);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

} // namespace vis::tool
