/*
 * Converts between the program's byte strings and the system's UTF-16. The two ANSI functions call
 * the system twice, first for the length and then for the text; empty, oversized or failed input
 * gives an empty string.
 */
#include "platform/win32/win32_text.h"

#include "base/ansi_text.h"
#include "platform/win32/win32_api.h"

#include <climits>

namespace vis {

std::wstring AnsiToWide(std::string_view ansi) {
  if (ansi.empty() || ansi.size() > static_cast<size_t>(INT_MAX))
    return {};
  // The length is passed explicitly, so no terminating zero is needed or counted.
  const int n =
      MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), nullptr, 0);
  std::wstring out(static_cast<size_t>(n > 0 ? n : 0), L'\0');
  if (n > 0)
    MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), out.data(), n);
  return out;
}

std::string WideToAnsi(std::wstring_view wide) {
  if (wide.empty() || wide.size() > static_cast<size_t>(INT_MAX))
    return {};
  const int n = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), nullptr,
                                    0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n > 0 ? n : 0), '\0');
  if (n > 0)
    WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n,
                        nullptr, nullptr);
  return out;
}

std::wstring SceneTextToWide(std::string_view text) {
  const std::u16string u = AnsiToUtf16(text);
  // wchar_t has 16 bits on Windows, so units copy one to one.
  return std::wstring(u.begin(), u.end());
}

} // namespace vis
