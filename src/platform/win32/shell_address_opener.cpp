#include "platform/win32/shell_address_opener.h"

#include "platform/win32/win32_api.h"

#include <shellapi.h>

#include <climits>
#include <string>

namespace vis {

void TShellAddressOpener::Open(const std::string &address) {
  if (address.empty() || address.size() > INT_MAX)
    return;
  const int n =
      MultiByteToWideChar(CP_UTF8, 0, address.data(), static_cast<int>(address.size()), nullptr, 0);
  if (n <= 0)
    return;
  std::wstring wide(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, address.data(), static_cast<int>(address.size()), wide.data(), n);
  // The shell shows its own message when it cannot open the address.
  ShellExecuteW(nullptr, L"open", wide.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

} // namespace vis
