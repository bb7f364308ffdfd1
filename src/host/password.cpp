#include "host/password.h"

#include "host/run_mode.h"

namespace vis {

namespace {

// Reads the system's 32-bit switch; a value of another type is an error.
bool UserHasPassword(ISettingsStore &settings) {
  if (!settings.KeyExists(kDesktopSettingsKey))
    return false;
  const auto value = settings.ReadValue(kDesktopSettingsKey, kUsePasswordValue);
  if (!value)
    throw TSettingsError("no password switch");
  if (value->Type != TSettingsValue::Kind::svInteger)
    throw TSettingsError("the password switch is not an integer");
  return value->Integer != 0;
}

} // namespace

bool VerifyPassword(THostState &state, IPasswordService &service, ISettingsStore &settings,
                    ISaverWindowPort &window, IHostScene *scene) {
  if (state.PasswordCheckActive)
    return false;
  if (state.PasswordAccepted)
    return true;
  state.PasswordCheckActive = true;
  bool result = true;
  try {
    if (UserHasPassword(settings)) {
      window.ShowCursor(true);
      try {
        if (service.CanVerify())
          result = service.Verify(window.Handle());
      } catch (...) {
        result = true;
      }
      // The pointer goes away again even when the prompt failed, so the count stays
      // balanced.
      state.MouseMoveAllowance = 4;
      window.ShowCursor(false);
    }
  } catch (...) {
    result = true;
  }
  state.PasswordCheckActive = false;
  state.PasswordAccepted = result;
  if (scene)
    scene->InvalidateScreen(); // the prompt covered part of the picture
  return result;
}

void ChangePassword(IPasswordService &service, std::span<const std::string> args) {
  service.Change(WindowHandleArgument(args));
}

} // namespace vis
