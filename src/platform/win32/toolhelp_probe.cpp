/*
 * Looks the exports up in the KERNEL32 already loaded in the process, so there is no reference to
 * release.
 */
#include "platform/win32/toolhelp_probe.h"

#include "platform/win32/win32_api.h"

namespace vis {

bool ProbeToolhelp() {
  const HMODULE kernel = GetModuleHandleA("KERNEL32.DLL");
  return kernel && GetProcAddress(kernel, "CreateToolhelp32Snapshot") &&
         GetProcAddress(kernel, "Process32First") && GetProcAddress(kernel, "Process32Next");
}

} // namespace vis
