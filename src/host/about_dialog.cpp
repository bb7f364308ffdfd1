/*
 * Answers a dialog message with actions for the port to carry out and holds no changing state; Go
 * leaves Handled false.
 */
#include "host/about_dialog.h"

#include "host/dialog_layout.h"

namespace vis {

TDialogReply TAboutDialog::Handle(const TDialogMsg &msg) const {
  TDialogReply r;
  if (const auto *init = std::get_if<TDialogInitMsg>(&msg)) {
    r.Actions.push_back(CentreDialog(*init));
  } else if (const auto *cmd = std::get_if<TDialogCommandMsg>(&msg)) {
    if (cmd->Id == kIdOk || cmd->Id == kIdCancel) {
      r.Actions.push_back(TPostQuitAction{});
      r.Handled = true;
    } else if (cmd->Id == kIdGo) {
      r.Actions.push_back(TOpenAddressAction{aboutAddress_});
    }
  } else if (const auto *sys = std::get_if<TDialogSysCommandMsg>(&msg)) {
    // Claiming these two commands without adding an action is what makes them do nothing.
    r.Handled = sys->Command == TSysCommand::scClose || sys->Command == TSysCommand::scScreenSave;
  }
  return r;
}

} // namespace vis
