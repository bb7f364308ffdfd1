#pragma once
#include "base/ansi_text.h"
#include "host/dialog_messages.h"

namespace vis {

// The About dialog's procedure: OK and Cancel (Esc) end it, "Go ->" opens the author's
// address and leaves it open, the close box does nothing.
class TAboutDialog {
public:
  explicit TAboutDialog(AnsiString aboutAddress) : aboutAddress_(std::move(aboutAddress)) {}

  TDialogReply Handle(const TDialogMsg &msg) const;

private:
  AnsiString aboutAddress_;
};

// Whether an About dialog is open (the host's AboutWindow). While it is, the saver window
// ignores its messages and no second About dialog opens.
class TAboutWindowState {
public:
  bool IsOpen() const { return open_; }

  // Marks the dialog open for its lifetime; Acquired() is false when one was open already.
  class TSession {
  public:
    explicit TSession(TAboutWindowState &state) : state_(state), acquired_(!state.open_) {
      state_.open_ = true;
    }
    ~TSession() {
      if (acquired_)
        state_.open_ = false;
    }
    TSession(const TSession &) = delete;
    TSession &operator=(const TSession &) = delete;
    bool Acquired() const { return acquired_; }

  private:
    TAboutWindowState &state_;
    bool acquired_;
  };

private:
  bool open_ = false;
};

} // namespace vis
