#pragma once
#include "engine/motion/media_device.h"
#include "images/media_player_iface.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vis {

// The scene's one sound player: opens a file on the media services, plays it
// asynchronously and reports the device's mode when asked. Failing requests set the
// sticky Error flag and nothing else.
class TMediaPlayer : public TMediaPlayerIface {
public:
  // Modes as Mode() returns them.
  static constexpr uint8_t ModeNotReady = 0, ModeStopped = 1, ModePlaying = 2, ModeRecording = 3,
                           ModeSeeking = 4, ModePaused = 5, ModeOpen = 6;
  static constexpr uint8_t DeviceTypeCount = 13;

  // `device` must outlive the player.
  explicit TMediaPlayer(TMediaDevice &device);
  // Closes an open device without looking at the result.
  ~TMediaPlayer() override;
  TMediaPlayer(const TMediaPlayer &) = delete;
  TMediaPlayer &operator=(const TMediaPlayer &) = delete;

  // The device type name of an index (taken modulo 128); empty for 0 and for indices
  // without a name.
  static std::string_view DeviceTypeName(uint8_t index);

  // The requests a caller makes of the player, for whoever watches them (a trace of
  // what the sound schedule asks); the close inside Open is not one of them.
  enum class TRequest { SetDeviceType, Open, Play, Stop, Close };
  std::function<void(TRequest request)> Observer;

  void SetDeviceType(uint8_t type) {
    DeviceType = type;
    Tell(TRequest::SetDeviceType);
  }
  void SetFileName(const std::string &fileName) override { FileName = fileName; }
  // Opens FileName, closing the open device first.
  void Open() override;
  void Close();
  // Plays from the current position; a device standing at its end is rewound first.
  void Play() override;
  void Stop();
  // 0 not ready, 1 stopped, 2 playing, 3 recording, 4 seeking, 5 paused, 6 open. A
  // failing status request reports 0 and leaves Error alone.
  uint8_t Mode();

  TMediaDeviceId DeviceID = 0;
  bool Opened = false;
  uint8_t DeviceType = 0; // 0: no type is sent, the services choose by the file
  std::string FileName;
  bool AutoRewind = true;
  bool Error = false; // set by a failing open, close, play or stop; never cleared

private:
  void Tell(TRequest request) {
    if (Observer)
      Observer(request);
  }
  void CloseDevice();

  TMediaDevice &device_;
};

} // namespace vis
