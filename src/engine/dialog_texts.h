#pragma once
#include <cstdint>
#include <vector>

#include "base/ansi_text.h"

namespace vis {

// The scene's texts of the configuration dialog.
struct TConfigDialogTexts {
  AnsiString DialogCaption;
  AnsiString SpeedLabel;
  std::vector<AnsiString> DialogLines1;
  AnsiString SupportLabel;
  AnsiString SupportAddress;
  std::vector<AnsiString> DialogLines2;
  bool ShowGoButton = false;
  bool ShowAboutButton = false;
  AnsiString DialogFont;
  int32_t DialogFontSize = 0;
};

// The scene's texts of the About dialog.
struct TAboutDialogTexts {
  AnsiString AboutCaption;
  std::vector<AnsiString> AboutLines1;
  AnsiString AboutLabel;
  AnsiString AboutAddress;
  std::vector<AnsiString> AboutLines2;
  bool AboutShowGoButton = false;
  AnsiString AboutFont;
  int32_t AboutFontSize = 0;
};

} // namespace vis
