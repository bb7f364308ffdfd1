#pragma once
#include "host/host_port.h"

#include <string>
#include <string_view>
#include <vector>

namespace vis {

// A host message box as the desktop's dialog toolkits show it: UTF-8 texts, the
// buttons from left to right, and the answers of Return and of closing the box.
struct TMessageBoxButton {
  std::string Label; // without mnemonic marks
  TMessageBoxAnswer Answer;
};
struct TMessageBoxForm {
  std::string Title;
  std::string Text; // lines separated by '\n'
  bool ErrorIcon = true;
  std::vector<TMessageBoxButton> Buttons;
  int DefaultButton = 0;                                   // index of the button Return presses
  TMessageBoxAnswer CloseAnswer = TMessageBoxAnswer::maOk; // Escape or the window's close button
};

// The host writes line breaks as CR (or CR LF) in ANSI text.
std::string MessageBoxText(std::string_view ansi);

// Yes/No boxes answer No to Return and to closing: going on with a damaged file is
// never the choice made by accident.
TMessageBoxForm MessageBoxFormOf(const TMessageBox &box);

// The answer for a pressed button's index; any other value (the box was closed) gives
// the close answer.
TMessageBoxAnswer AnswerOfButton(const TMessageBoxForm &form, int index);

} // namespace vis
