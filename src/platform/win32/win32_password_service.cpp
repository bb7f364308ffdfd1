/*
 * Each call loads its library into a local TSystemLibrary, which unloads it on return, so a
 * function pointer taken from it must not be kept beyond the call.
 */
#include "platform/win32/win32_password_service.h"

#include "platform/win32/system_library.h"

#include <stdexcept>

namespace vis {

namespace {
using TVerifyScreenSavePwd = BOOL(WINAPI *)(HWND);
using TPwdChangePassword = DWORD(WINAPI *)(LPCSTR, HWND, DWORD, DWORD);
} // namespace

bool TWin32PasswordService::CanVerify() {
  return TSystemLibrary("PASSWORD.CPL").Loaded();
}

bool TWin32PasswordService::Verify(THostWindow window) {
  const TSystemLibrary library("PASSWORD.CPL");
  if (!library.Loaded())
    return true;
  const auto verify = library.Function<TVerifyScreenSavePwd>("VerifyScreenSavePwd");
  if (!verify)
    throw std::runtime_error("PASSWORD.CPL has no VerifyScreenSavePwd");
  return verify(reinterpret_cast<HWND>(window)) != 0;
}

void TWin32PasswordService::Change(THostWindow parent) {
  const TSystemLibrary library("MPR.DLL");
  // A missing library and a missing export both give null here, and nothing happens.
  if (const auto change = library.Function<TPwdChangePassword>("PwdChangePasswordA"))
    change("SCRSAVE", reinterpret_cast<HWND>(parent), 0, 0);
}

} // namespace vis
