#pragma once
#include "host/password.h"

namespace vis {

// The screen-saver password of the Windows 9x family: the prompt of "PASSWORD.CPL" and
// the change dialog of "MPR.DLL", both loaded from the system directory at each use.
// NT systems have neither library; the check then lets the saver end and the change
// does nothing.
class TWin32PasswordService final : public IPasswordService {
public:
  bool CanVerify() override;
  // Throws std::runtime_error when the library lacks its entry point.
  bool Verify(THostWindow window) override;
  void Change(THostWindow parent) override;
};

} // namespace vis
