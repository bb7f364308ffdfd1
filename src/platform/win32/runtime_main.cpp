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

#include <optional>
#include <string>
#include <vector>

namespace {

// The program's own file as GetModuleFileNameA or ...W names it.
template <class Char>
std::basic_string<Char> ModulePath(DWORD(WINAPI *get)(HMODULE, Char *, DWORD)) {
  std::vector<Char> buffer(MAX_PATH);
  for (int attempt = 0; attempt < 6; ++attempt) {
    const DWORD n = get(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (n == 0)
      return {};
    if (n < buffer.size())
      return std::basic_string<Char>(buffer.data(), n);
    buffer.resize(buffer.size() * 2);
  }
  return {};
}

// Whether w has an exact form in the ANSI code page, which is then out.
bool ToAnsiExactly(const std::wstring &w, std::string &out) {
  BOOL lost = FALSE;
  const int wn = static_cast<int>(w.size());
  const int n =
      WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, w.data(), wn, nullptr, 0, nullptr, &lost);
  if (n <= 0 || lost)
    return false; // also a code page that cannot tell (UTF-8): the ANSI path serves there
  out.resize(static_cast<size_t>(n));
  return WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, w.data(), wn, out.data(), n, nullptr,
                             &lost) == n &&
         !lost;
}

// The program's own file as the ANSI file functions can open it, when its path has
// characters the ANSI code page lacks (the ANSI path then holds question marks): its
// short form, where the volume keeps one. Empty when the ANSI path serves, or nothing does.
std::string OwnFileToRead() {
  const std::wstring path = ModulePath<wchar_t>(GetModuleFileNameW);
  std::string ansi;
  if (path.empty() || ToAnsiExactly(path, ansi))
    return {};
  const DWORD shortSize = GetShortPathNameW(path.c_str(), nullptr, 0);
  if (shortSize == 0)
    return {};
  std::vector<wchar_t> shortPath(shortSize);
  const DWORD got = GetShortPathNameW(path.c_str(), shortPath.data(), shortSize);
  if (got == 0 || got >= shortSize)
    return {};
  return ToAnsiExactly(std::wstring(shortPath.data(), got), ansi) ? ansi : std::string();
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  using namespace vis;
  std::vector<std::string> arguments = SplitCommandLine(GetCommandLineA());
  if (!arguments.empty())
    arguments.erase(arguments.begin()); // the program as started; its path comes from the system
  // The path as the ANSI functions name it chooses the mode and the settings key, as
  // always; the file is read through a path that reaches it.
  const std::string programPath = ModulePath<char>(GetModuleFileNameA);
  const std::string programFile = OwnFileToRead();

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
    exitCode = RunProgram(platform, programPath, std::move(arguments), std::nullopt, programFile);
  }
  SetTempFolder(nullptr); // a fresh folder of this run goes with it
  return exitCode;
}
