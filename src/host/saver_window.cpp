/*
 * Reacts to the messages of the saver window: a timer drives the animation, and input, lost
 * activation or the end of the loops closes the window. SaverWindowProc sorts each message and
 * either answers it or leaves it to default processing. Tick loads the scene through FirstTick
 * before the first animation step, so hmCreate stays quick. InputEnds decides which input ends the
 * run, and EndsRun asks it the same question ahead of dispatch, so the two message paths must
 * change together. In rmSaver such input leads to the password check; the shows post the close
 * directly.
 */
#include "host/saver_window.h"

#include "base/free_resources.h"

namespace vis {

namespace {
// The warning needs a value below this: 14 shows it, 15 does not.
constexpr int32_t kLowResourcesPercent = 15;
constexpr const char *kLowResourcesText =
    "Out of system resources. Please close one or more unused applications or run the "
    "program under Windows NT.";

// hmActivate keeps the state in the low word and the minimised flag in the high one, so 0x00010000
// must read as 0, a deactivation.
uint16_t LowWord(uintptr_t v) {
  return static_cast<uint16_t>(v & 0xFFFF);
}
} // namespace

// Missing services are replaced by members of this object, so CheckPasswordAndClose can
// dereference both pointers untested. services_ may thus point into the object itself, and a copy
// would point into the wrong one.
TSaverWindow::TSaverWindow(THostState &state, TServices services)
    : state_(state), services_(std::move(services)) {
  if (!services_.Passwords)
    services_.Passwords = &noPasswords_;
  if (!services_.Settings)
    services_.Settings = &noSettings_;
}

TMessageResult TSaverWindow::SaverWindowProc(ISaverWindowPort &window,
                                             const THostMessage &message) {
  // While the About dialog is up the saver window is only its owner.
  if (state_.AboutWindow.IsOpen())
    return TMessageResult::Return(0);

  IHostScene *scene = services_.Scene;
  switch (message.Kind) {
  case THostMessageKind::hmCreate:
    window.StartTimer(kTickTimer, static_cast<uint32_t>(scene ? scene->TimerInterval() : 0));
    window.StartTimer(kMouseTimer, kMouseTimerIntervalMs);
    if (IsSaver() && state_.ToolhelpAvailable)
      window.SetScreenSaverRunning(true);
    break;

  case THostMessageKind::hmDestroy:
    window.StopTimer(kMouseTimer);
    // Undoes what hmCreate switched on, under the same condition.
    if (IsSaver() && state_.ToolhelpAvailable)
      window.SetScreenSaverRunning(false);
    // The dialog comes before the quit is posted, because a waiting quit message would end the
    // dialog's own loop.
    if (state_.RunMode == TRunMode::rmStandalone && scene && scene->ShowAboutOnExit()) {
      TAboutWindowState::TSession about(state_.AboutWindow);
      window.ShowAboutDialog();
    }
    window.PostQuit(0);
    break;

  case THostMessageKind::hmActivate:
  case THostMessageKind::hmActivateApp:
    // True here only when rmSaver loses activation. The 0 withholds default processing even if the
    // check keeps the saver running.
    if (InputEnds(message, state_.MouseMoveAllowance)) {
      CheckPasswordAndClose(window);
      return TMessageResult::Return(0);
    }
    break;

  case THostMessageKind::hmEraseBackground:
    return TMessageResult::Return(0); // the scene paints every pixel

  case THostMessageKind::hmNcActivate:
    if (IsSaver() && message.WParam == 0 && !state_.PasswordCheckActive)
      return TMessageResult::Return(0); // stay active unless the prompt needs the focus
    break;

  case THostMessageKind::hmKeyDown:
  case THostMessageKind::hmChar:
  case THostMessageKind::hmSysKeyDown:
  case THostMessageKind::hmMouseMove:
  case THostMessageKind::hmLButtonDown:
  case THostMessageKind::hmRButtonDown:
  case THostMessageKind::hmMButtonDown:
    if (InputEnds(message, state_.MouseMoveAllowance)) {
      if (IsSaver())
        CheckPasswordAndClose(window);
      else
        window.PostClose();
    }
    break;

  case THostMessageKind::hmSysCommand:
    if (IsSaver()) {
      // The system uses the low four bits of a command itself, so 0xF063 has to compare as 0xF060.
      const uintptr_t command = message.WParam & 0xFFF0;
      if (command == kScClose || command == kScScreenSave)
        return TMessageResult::Return(1);
    }
    break;

  // Each mouse timer event sets the allowance back to 4: the next four moves are absorbed and a
  // fifth before the following event brings the password check.
  case THostMessageKind::hmTimer:
    if (message.WParam == kTickTimer)
      Tick(window);
    else if (message.WParam == kMouseTimer)
      state_.MouseMoveAllowance = 4;
    break;

  case THostMessageKind::hmQueryNewPalette:
    RealizeScenePalette(window);
    return TMessageResult::Return(0);

  case THostMessageKind::hmPaletteChanged:
    // The window's own realisation is announced to it too; answering that would realise again
    // without end.
    if (static_cast<THostWindow>(message.WParam) != window.Handle())
      RealizeScenePalette(window);
    return TMessageResult::Return(0);

  case THostMessageKind::hmClose:
  case THostMessageKind::hmOther:
    break;
  }
  return TMessageResult::Default();
}

// Counts in the caller's allowance: SaverWindowProc passes the live one, EndsRun a copy.
bool TSaverWindow::InputEnds(const THostMessage &message, int32_t &allowance) const {
  switch (message.Kind) {
  case THostMessageKind::hmKeyDown:
  case THostMessageKind::hmChar:
  case THostMessageKind::hmSysKeyDown:
    if (!IsSaver())
      return IsShow();
    // A key first uses up the tolerance, so a lone Shift does not end the saver.
    if (allowance > 0) {
      // The whole allowance goes at once, so with 4 left the first key is absorbed and the second
      // ends the saver, unless the mouse timer refilled it in between.
      allowance = 0;
      return false;
    }
    return true;
  case THostMessageKind::hmMouseMove:
    if (!IsSaver())
      return false;
    if (allowance > 0) {
      --allowance;
      return false;
    }
    return true;
  case THostMessageKind::hmLButtonDown:
  case THostMessageKind::hmRButtonDown:
  case THostMessageKind::hmMButtonDown:
    return IsSaver() || IsShow();
  case THostMessageKind::hmActivate:
  case THostMessageKind::hmActivateApp:
    return IsSaver() && LowWord(message.WParam) == 0;
  default:
    return false;
  }
}

bool TSaverWindow::EndsRun(std::span<const THostMessage> waiting) const {
  // With the About dialog up or the password prompt open, nothing reaches the show.
  if (state_.AboutWindow.IsOpen() || state_.PasswordCheckActive)
    return false;
  // Working on a copy keeps the question free of side effects: with 2 left, the third waiting move
  // answers true.
  int32_t allowance = state_.MouseMoveAllowance;
  for (const THostMessage &m : waiting) {
    if (m.Kind == THostMessageKind::hmClose)
      return true; // its default processing destroys the window
    if (m.Kind == THostMessageKind::hmSysCommand && (m.WParam & 0xFFF0) == kScClose && !IsSaver())
      return true; // the close box: the saver ignores it, the others close
    if (InputEnds(m, allowance))
      return true;
  }
  return false;
}

void TSaverWindow::CheckPasswordAndClose(ISaverWindowPort &window) {
  if (VerifyPassword(state_, *services_.Passwords, *services_.Settings, window, services_.Scene))
    window.PostClose();
}

void TSaverWindow::RealizeScenePalette(ISaverWindowPort &window) {
  if (!state_.PaletteMode || !services_.Scene)
    return;
  try {
    if (window.RealizePalette())
      services_.Scene->InvalidateScreen();
  } catch (...) {
    // a palette that cannot be realised only costs colours
  }
}

// Needs a scene, which Tick has checked. The timer stands still during the loading, so a slow load
// piles up no ticks.
void TSaverWindow::FirstTick(ISaverWindowPort &window) {
  IHostScene &scene = *services_.Scene;
  window.StopTimer(kTickTimer);
  if (services_.LoadSceneAndSettings)
    services_.LoadSceneAndSettings();
  // The scene draws into a bitmap of its own screen size, which Tick then scales into PreviewRect.
  // state_ owns the bitmap and the scene only borrows it. Sound is switched off after the loading,
  // so a stored sound setting cannot turn it on again.
  if (state_.RunMode == TRunMode::rmPreview) {
    if (!state_.PreviewPicture)
      state_.PreviewPicture = std::make_unique<TBitmap>();
    state_.PreviewPicture->SetSize(scene.ScreenWidth(), scene.ScreenHeight());
    scene.SetPreviewBitmap(state_.PreviewPicture.get());
    scene.SetPlaySound(0); // the preview is silent
  } else {
    scene.SetWindow(window.Handle());
  }
  // Loading may have changed the interval, so it is asked for again. From here on ticks can arrive
  // while the warning box is open.
  window.StartTimer(kTickTimer, static_cast<uint32_t>(scene.TimerInterval()));
  if (IsShow()) {
    const int32_t free =
        services_.FreeResources ? services_.FreeResources() : FreeResourcesPercent();
    if (free < kLowResourcesPercent)
      window.MessageBox({kLowResourcesText, "Error", TMessageBoxButtons::mbOk, true});
  }
  if (IsSaver())
    window.ShowCursor(false);
  // Set last: if a step above throws, the scene does not count as loaded.
  state_.SceneLoaded = true;
}

void TSaverWindow::Tick(ISaverWindowPort &window) {
  if (!services_.Scene)
    return;
  // Timer events that arrive while the first tick's warning box is open neither
  // repeat the loading nor tick a half-prepared window: the show waits for the box.
  if (firstTickRunning_)
    return;
  if (!state_.SceneLoaded) {
    firstTickRunning_ = true;
    try {
      FirstTick(window);
    } catch (...) {
      // Without this reset an exception from the loading would block every later tick.
      firstTickRunning_ = false;
      throw;
    }
    firstTickRunning_ = false;
  }
  IHostScene &scene = *services_.Scene;
  if (!scene.ScreenValid())
    RealizeScenePalette(window);
  scene.NextTick();
  if (state_.RunMode == TRunMode::rmPreview && state_.PreviewPicture)
    window.StretchPreview(*state_.PreviewPicture, state_.PreviewRect);
  // Only rmStandalone ends by itself after its loops; rmShowNoSettings runs on until input ends
  // it.
  if (state_.RunMode == TRunMode::rmStandalone && scene.LoopsLeft() == 0 && scene.CloseAfterLoops())
    window.PostClose();
}

} // namespace vis
