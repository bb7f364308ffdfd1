#pragma once
#include "host/host_port.h"
#include "host/host_scene.h"
#include "host/host_state.h"
#include "host/settings_store.h"

#include <span>
#include <string>

namespace vis {

// The system's screen-saver password services. A system without them answers
// CanVerify() false and ignores Change.
class IPasswordService {
public:
  virtual ~IPasswordService() = default;
  // Whether the system's password prompt can be reached (its library loads).
  virtual bool CanVerify() = 0;
  // Shows the system's prompt owned by window (a nested message loop); true when the
  // right password was given, false when not or cancelled. May throw, for instance
  // when the prompt's entry point is missing: that lets the saver end.
  virtual bool Verify(THostWindow window) = 0;
  // Shows the system's dialog for changing the screen-saver password (provider
  // "SCRSAVE") owned by parent; does nothing when the service is missing.
  virtual void Change(THostWindow parent) = 0;
};

// For systems without a screen-saver password: every check lets the saver end.
class TNoPasswordService : public IPasswordService {
public:
  bool CanVerify() override { return false; }
  bool Verify(THostWindow) override { return true; }
  void Change(THostWindow) override {}
};

// Where the system keeps the switch "the user has a screen-saver password".
inline constexpr const char *kDesktopSettingsKey = "Control Panel\\desktop";
inline constexpr const char *kUsePasswordValue = "ScreenSaveUsePassword";

// Whether the saver may end: asks for the password when the user has one. Answers
// false at once while its own prompt is open (input during the prompt), and true
// for the rest of the run once a check has been passed. Every failure (no setting,
// no service, an error in it) lets the saver end.
bool VerifyPassword(THostState &state, IPasswordService &service, ISettingsStore &settings,
                    ISaverWindowPort &window, IHostScene *scene);

// The password-change dialog of rmChangePassword, owned by the window given as the
// second argument ("/A 1234"), or by none.
void ChangePassword(IPasswordService &service, std::span<const std::string> args);

} // namespace vis
