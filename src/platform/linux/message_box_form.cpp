#include "platform/linux/message_box_spec.h"

#include "base/ansi_text.h"

namespace vis {

std::string MessageBoxText(std::string_view ansi) {
  std::string text;
  text.reserve(ansi.size());
  for (size_t i = 0; i < ansi.size(); ++i) {
    if (ansi[i] != '\r') {
      text += ansi[i];
      continue;
    }
    text += '\n';
    if (i + 1 < ansi.size() && ansi[i + 1] == '\n')
      ++i;
  }
  return AnsiToUtf8(text);
}

TMessageBoxSpec MessageBoxSpecOf(const TMessageBox &box) {
  TMessageBoxSpec spec;
  spec.Title = MessageBoxText(box.Caption);
  spec.Text = MessageBoxText(box.Text);
  spec.ErrorIcon = box.ErrorIcon;
  switch (box.Buttons) {
  case TMessageBoxButtons::mbOk:
    spec.Buttons = {{"OK", TMessageBoxAnswer::maOk}};
    spec.DefaultButton = 0;
    spec.CloseAnswer = TMessageBoxAnswer::maOk;
    break;
  case TMessageBoxButtons::mbYesNoDefaultNo:
    spec.Buttons = {{"Yes", TMessageBoxAnswer::maYes}, {"No", TMessageBoxAnswer::maNo}};
    spec.DefaultButton = 1;
    spec.CloseAnswer = TMessageBoxAnswer::maNo;
    break;
  }
  return spec;
}

TMessageBoxAnswer AnswerOfButton(const TMessageBoxSpec &spec, int index) {
  if (index < 0 || static_cast<size_t>(index) >= spec.Buttons.size())
    return spec.CloseAnswer;
  return spec.Buttons[static_cast<size_t>(index)].Answer;
}

} // namespace vis
