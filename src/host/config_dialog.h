#pragma once
#include <cstdint>

#include "base/ansi_text.h"
#include "host/dialog_messages.h"

namespace vis {

// The scene's values that the configuration dialog shows and changes.
struct TConfigSettings {
  int32_t TimerInterval = 50; // milliseconds per tick
  uint8_t PlaySound = 1;      // 0 = off
};

// Speed bar range and the text beside it.
inline constexpr int32_t kSpeedMin = 1;
inline constexpr int32_t kSpeedMax = 40;
inline constexpr int32_t kSpeedPageStep = 5;

// Frames per second shown for a tick interval: round(1000 / interval), 1 for 0.
int32_t FramesPerSecond(int32_t timerInterval);
// Tick interval for a chosen rate: round(1000 / fps), 1000 for 0.
int32_t TimerIntervalForFps(int32_t fps);
AnsiString FramesPerSecondText(int32_t fps);

// Where a scroll message puts the speed: from the pointer's place on the bar while the pointer
// lies on it, otherwise from the scroll action and the current speed. Always within 0..40.
int32_t SpeedFromScroll(const TDialogScrollMsg &m, int32_t current);

// The configuration dialog's procedure. It edits the settings in place (the caller's copy of
// the scene's values) and answers each message with the actions a port carries out.
class TConfigDialog {
public:
  // runMode 5 (configure without saving) never asks to save.
  TConfigDialog(TConfigSettings &settings, AnsiString supportAddress, int32_t runMode);

  TDialogReply Handle(const TDialogMsg &msg);

  int32_t Speed() const { return speed_; }

private:
  TDialogReply OnInit(const TDialogInitMsg &m);
  TDialogReply OnCommand(const TDialogCommandMsg &m);
  TDialogReply OnSysCommand(const TDialogSysCommandMsg &m);
  TDialogReply OnScroll(const TDialogScrollMsg &m);

  TConfigSettings &settings_;
  AnsiString supportAddress_;
  bool savesOnOk_;
  int32_t speed_ = 0;
};

} // namespace vis
