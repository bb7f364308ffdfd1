#pragma once
#include <string>
#include <string_view>

namespace vis {

// Texts of this program are ANSI bytes (the scene's texts, file names as the system's
// ANSI functions give them); the wide functions of the system take UTF-16.
std::wstring AnsiToWide(std::string_view ansi);
// The system's wide text in its ANSI code page; characters it lacks become '?'.
std::string WideToAnsi(std::wstring_view wide);
// The scene's Windows-1252 texts, as the dialogs show them whatever the system's code page.
std::wstring SceneTextToWide(std::string_view text);

} // namespace vis
