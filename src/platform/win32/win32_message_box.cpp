#include "platform/win32/win32_message_box.h"

#include "platform/win32/win32_text.h"

namespace vis {

TMessageBoxAnswer ShowWin32MessageBox(const TMessageBox &box, HWND owner) {
  UINT type = box.ErrorIcon ? MB_ICONERROR : MB_ICONINFORMATION;
  type |= box.Buttons == TMessageBoxButtons::mbYesNoDefaultNo ? (MB_YESNO | MB_DEFBUTTON2) : MB_OK;
  // Without an owner the box must still come up in front (before any window of ours).
  if (!owner)
    type |= MB_SETFOREGROUND | MB_TASKMODAL;
  const int answer =
      MessageBoxW(owner, AnsiToWide(box.Text).c_str(), AnsiToWide(box.Caption).c_str(), type);
  switch (answer) {
  case IDYES:
    return TMessageBoxAnswer::maYes;
  case IDNO:
    return TMessageBoxAnswer::maNo;
  default:
    return box.Buttons == TMessageBoxButtons::mbYesNoDefaultNo ? TMessageBoxAnswer::maNo
                                                               : TMessageBoxAnswer::maOk;
  }
}

} // namespace vis
