#pragma once
#include <string>
#include <string_view>

namespace vis {

// Texts of the scene stay ANSI bytes (Windows-1252 for Western scenes) inside the system.
using AnsiString = std::string;

// One Windows-1252 byte as a Unicode code point.
char16_t Cp1252ToUnicode(unsigned char c);
// Windows-1252 to UTF-8, for texts that leave the system (JSON, labels).
std::string AnsiToUtf8(std::string_view ansi);
// Windows-1252 to UTF-16, for the system's dialog templates.
std::u16string AnsiToUtf16(std::string_view ansi);
// UTF-8 back to Windows-1252; characters the code page lacks become '?'.
AnsiString Utf8ToAnsi(std::string_view utf8);

} // namespace vis
