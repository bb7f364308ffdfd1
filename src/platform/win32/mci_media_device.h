#pragma once
#include "engine/motion/media_device.h"

namespace vis {

// The system's Media Control Interface (mciSendCommandA of winmm.dll): WAV, MIDI and
// every other device type the system has drivers for. Requests go out as the sound
// player states them; the system's error codes come back unchanged.
class TMciMediaDevice final : public TMediaDevice {
public:
  TMediaError Open(const std::optional<std::string> &type,
                   const std::optional<std::string> &element, TMediaDeviceId &id) override;
  TMediaError Close(TMediaDeviceId id) override;
  TMediaError Play(TMediaDeviceId id) override;
  TMediaError SeekToStart(TMediaDeviceId id) override;
  TMediaError Stop(TMediaDeviceId id) override;
  TMediaError Status(TMediaDeviceId id, TMediaStatusItem item, uint32_t &value) override;
};

} // namespace vis
