#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace vis {

// Identifies an open device of the media services; 0 is never an open device.
using TMediaDeviceId = uint16_t;

// Result of a media request: 0 is success, anything else a failure. The player only
// tells success from failure; the codes say why, for logs and tests.
enum class TMediaError : uint32_t {
  Ok = 0,
  InvalidDeviceId = 257,   // no device with this id is open (also id 0)
  NoAudioDevice = 262,     // the system has no usable sound output
  InvalidDeviceName = 263, // the device type is not one the services know
  OutOfMemory = 264,       // the sound is too large to hold
  UnsupportedFunction = 274,
  FileNotFound = 275,
  DeviceTypeRequired = 287, // no type given and none can be told from the element
  UnsupportedDeviceType = 290,
  InvalidFile = 296, // the element cannot be read by the chosen device
};

// The modes a device reports; the player passes them on as Mode - NotReady.
enum class TMediaMode : uint32_t {
  NotReady = 524,
  Stopped = 525,
  Playing = 526,
  Recording = 527,
  Seeking = 528,
  Paused = 529,
  Open = 530,
};

// What a status request asks for. Length and position are in milliseconds.
enum class TMediaStatusItem : uint32_t { Length = 1, Position = 2, Mode = 4 };

// The system's media services as the sound player uses them. Every request waits for
// its result except Play, which returns as soon as playback has begun.
class TMediaDevice {
public:
  virtual ~TMediaDevice() = default;
  // Opens `element` (a file) on a device of `type` (a device type name such as
  // "WaveAudio"). Without a type the services choose a device by the element.
  virtual TMediaError Open(const std::optional<std::string> &type,
                           const std::optional<std::string> &element, TMediaDeviceId &id) = 0;
  virtual TMediaError Close(TMediaDeviceId id) = 0;
  // Starts playing from the current position and returns at once.
  virtual TMediaError Play(TMediaDeviceId id) = 0;
  virtual TMediaError SeekToStart(TMediaDeviceId id) = 0;
  virtual TMediaError Stop(TMediaDeviceId id) = 0;
  virtual TMediaError Status(TMediaDeviceId id, TMediaStatusItem item, uint32_t &value) = 0;
};

} // namespace vis
