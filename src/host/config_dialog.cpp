/*
 * Turns messages of the configuration dialog into actions for the port, while editing the caller's
 * settings directly. The speed lives in speed_ as frames per second and in the settings as a tick
 * interval; init derives the first from the second, and a scroll works out a new speed and writes
 * the interval back. Init must therefore come before scrolling, as speed_ starts at 0.
 */
#include "host/config_dialog.h"

#include <algorithm>
#include <string>

#include "base/rounding.h"
#include "host/dialog_layout.h"

namespace vis {

namespace {
constexpr int32_t kRunModeConfigureNoSave = 5;

// The bar itself keeps its position within its range.
int32_t BarPosition(int32_t speed) {
  // A speed of 0 shows the bar at 1, while the text beside it still says 0.
  return std::clamp(speed, kSpeedMin, kSpeedMax);
}
} // namespace

int32_t FramesPerSecond(int32_t timerInterval) {
  // Guards the division. 50 ms gives 20; a long interval such as 3000 ms gives 0.33 and so 0.
  if (timerInterval == 0)
    return 1;
  return RoundHalfEven(1000.0 / timerInterval);
}

int32_t TimerIntervalForFps(int32_t fps) {
  // Speed 0 can come from a scroll and would divide by zero. 40 gives 25 ms and 30 gives 33 ms.
  if (fps == 0)
    return 1000;
  return RoundHalfEven(1000.0 / fps);
}

AnsiString FramesPerSecondText(int32_t fps) {
  return std::to_string(fps) + " frames per second";
}

int32_t SpeedFromScroll(const TDialogScrollMsg &m, int32_t current) {
  // The width test also protects the division below. A pointer on the bar wins over the scroll
  // action, giving 0 to 39: at 100 of 187 it is 20.86, so 21.
  const bool onBar = m.BarWidth > 0 && m.PointerX >= 0 && m.PointerX <= m.BarWidth &&
                     m.PointerY >= 0 && m.PointerY <= m.BarHeight;
  if (onBar)
    return RoundHalfEven(39.0 * m.PointerX / m.BarWidth);
  // Actions without a case, like the end of a scroll, keep the current speed.
  int32_t p = current;
  switch (m.Action) {
  case TScrollAction::saLineLeft:
    p = current - 1;
    break;
  case TScrollAction::saLineRight:
    p = current + 1;
    break;
  case TScrollAction::saPageLeft:
    p = current - kSpeedPageStep;
    break;
  case TScrollAction::saPageRight:
    p = current + kSpeedPageStep;
    break;
  case TScrollAction::saThumbPosition:
  case TScrollAction::saThumbTrack:
    p = m.ThumbPosition;
    break;
  case TScrollAction::saLeft:
    p = kSpeedMin;
    break;
  case TScrollAction::saRight:
    p = kSpeedMax;
    break;
  case TScrollAction::saEndScroll:
    break;
  }
  // Moving past an end by keyboard stays at that end.
  return std::clamp(p, 0, kSpeedMax);
}

TConfigDialog::TConfigDialog(TConfigSettings &settings, AnsiString supportAddress, int32_t runMode)
    : settings_(settings), supportAddress_(std::move(supportAddress)),
      savesOnOk_(runMode != kRunModeConfigureNoSave) {}

TDialogReply TConfigDialog::Handle(const TDialogMsg &msg) {
  // The last branch takes whatever the others do not, so a new message type needs a branch of its
  // own before it.
  return std::visit(
      [this](const auto &m) -> TDialogReply {
        using T = std::decay_t<decltype(m)>;
        if constexpr (std::is_same_v<T, TDialogInitMsg>)
          return OnInit(m);
        else if constexpr (std::is_same_v<T, TDialogCommandMsg>)
          return OnCommand(m);
        else if constexpr (std::is_same_v<T, TDialogSysCommandMsg>)
          return OnSysCommand(m);
        else
          return OnScroll(m);
      },
      msg);
}

TDialogReply TConfigDialog::OnInit(const TDialogInitMsg &m) {
  TDialogReply r;
  r.Actions.push_back(CentreDialog(m));
  // The range goes first, since the bar holds its position within the range it has at that moment.
  r.Actions.push_back(TSetScrollRangeAction{kIdSpeedBar, kSpeedMin, kSpeedMax, false});
  r.Actions.push_back(TSetScrollPosAction{kIdSpeedBar, 0, false});
  speed_ = FramesPerSecond(settings_.TimerInterval);
  r.Actions.push_back(TSetScrollPosAction{kIdSpeedBar, BarPosition(speed_), true});
  r.Actions.push_back(TSetItemTextAction{kIdSpeedText, FramesPerSecondText(speed_)});
  r.Actions.push_back(TSetCheckAction{kIdSoundBox, settings_.PlaySound != 0});
  return r;
}

TDialogReply TConfigDialog::OnCommand(const TDialogCommandMsg &m) {
  TDialogReply r;
  switch (m.Id) {
  case kIdOk:
    // The settings have been changed in place by now; this decides only whether the port is asked
    // to store them.
    if (savesOnOk_)
      r.Actions.push_back(TSaveSettingsAction{});
    r.Actions.push_back(TPostQuitAction{});
    r.Handled = true;
    break;
  // Cancel does not restore the settings; it just leaves out the save action.
  case kIdCancel:
    r.Actions.push_back(TPostQuitAction{});
    r.Handled = true;
    break;
  case kIdGo:
    r.Actions.push_back(TOpenAddressAction{supportAddress_});
    break;
  case kIdSoundBox: // the box toggles its own mark
    // Any non-zero value counts as on and becomes 0, so after one toggle the field holds 0 or 1.
    settings_.PlaySound = settings_.PlaySound != 0 ? 0 : 1;
    break;
  case kIdAbout:
    r.Actions.push_back(TShowAboutAction{});
    break;
  default:
    break;
  }
  return r;
}

TDialogReply TConfigDialog::OnSysCommand(const TDialogSysCommandMsg &m) {
  // The close box does nothing, and the system may not start the saver over the dialog.
  return {m.Command == TSysCommand::scClose || m.Command == TSysCommand::scScreenSave, {}};
}

TDialogReply TConfigDialog::OnScroll(const TDialogScrollMsg &m) {
  TDialogReply r;
  speed_ = SpeedFromScroll(m, speed_);
  r.Actions.push_back(TSetScrollPosAction{kIdSpeedBar, BarPosition(speed_), true});
  r.Actions.push_back(TSetItemTextAction{kIdSpeedText, FramesPerSecondText(speed_)});
  // The interval is rounded, so speeds are stepped from speed_ and not from it: 21 is stored as 48
  // ms, which reads back as 20.83 and so 21.
  settings_.TimerInterval = TimerIntervalForFps(speed_);
  return r;
}

} // namespace vis
