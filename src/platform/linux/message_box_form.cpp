/*
 * Turns a host message box into a form that a dialog can show, and turns the index of the pressed
 * button back into an answer. MessageBoxFormOf passes both strings through MessageBoxText and sets
 * the buttons; AnswerOfButton later reads that same form.
 */
#include "platform/linux/message_box_form.h"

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
    // A CR LF pair makes one break, so "a\r\nb\rc" becomes "a\nb\nc".
    if (i + 1 < ansi.size() && ansi[i + 1] == '\n')
      ++i;
  }
  return AnsiToUtf8(text);
}

TMessageBoxForm MessageBoxFormOf(const TMessageBox &box) {
  TMessageBoxForm form;
  form.Title = MessageBoxText(box.Caption);
  form.Text = MessageBoxText(box.Text);
  form.ErrorIcon = box.ErrorIcon;
  switch (box.Buttons) {
  case TMessageBoxButtons::mbOk:
    form.Buttons = {{"OK", TMessageBoxAnswer::maOk}};
    form.DefaultButton = 0;
    form.CloseAnswer = TMessageBoxAnswer::maOk;
    break;
  case TMessageBoxButtons::mbYesNoDefaultNo:
    form.Buttons = {{"Yes", TMessageBoxAnswer::maYes}, {"No", TMessageBoxAnswer::maNo}};
    // An index into the list above: it must change if the buttons are reordered.
    form.DefaultButton = 1;
    form.CloseAnswer = TMessageBoxAnswer::maNo;
    break;
  }
  return form;
}

TMessageBoxAnswer AnswerOfButton(const TMessageBoxForm &form, int index) {
  if (index < 0 || static_cast<size_t>(index) >= form.Buttons.size())
    return form.CloseAnswer;
  return form.Buttons[static_cast<size_t>(index)].Answer;
}

} // namespace vis
