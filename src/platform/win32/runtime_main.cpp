// The saver runtime: the image in front of every Windows saver file. Windows starts it
// with the screen-saver switches; it plays, previews or configures the scene appended
// to its own file.
#include "base/temp_files.h"
#include "host/command_line.h"
#include "host/dispatch.h"
#include "host/run_mode.h"
#include "platform/win32/avifile_source.h"
#include "platform/win32/gdi_text_rasterizer.h"
#include "platform/win32/registry_settings_store.h"
#include "platform/win32/shell_address_opener.h"
#include "platform/win32/win32_password_service.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/win32_temp_folder.h"

#include <string>
#include <vector>

namespace {

// The program's own file, as the system's ANSI functions name it.
std::string OwnProgramPath() {
  std::vector<char> buffer(MAX_PATH);
  for (int attempt = 0; attempt < 6; ++attempt) {
    const DWORD n = GetModuleFileNameA(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (n == 0)
      return {};
    if (n < buffer.size())
      return std::string(buffer.data(), n);
    buffer.resize(buffer.size() * 2);
  }
  return {};
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  using namespace vis;
  std::vector<std::string> arguments = SplitCommandLine(GetCommandLineA());
  if (!arguments.empty())
    arguments.erase(arguments.begin()); // the program as started; its path comes from the system
  const std::string programPath = OwnProgramPath();

  try {
    SetTempFolder(OpenWin32TempFolder());
  } catch (const std::exception &) {
    // Without a folder of our own, clips and sounds that need a file do not play.
  }
  RegisterAviFileSource();
  InstallGdiTextRasterizer();

  TRegistrySettingsStore settings;
  TWin32PasswordService passwords;
  TShellAddressOpener opener;
  const int runMode = static_cast<int>(ChooseRunMode(programPath, arguments));
  int exitCode = 0;
  {
    TWin32HostPlatform platform(instance, settings, passwords, opener, runMode);
    exitCode = RunProgram(platform, programPath, std::move(arguments));
  }
  SetTempFolder(nullptr); // a fresh folder of this run goes with it
  return exitCode;
}
