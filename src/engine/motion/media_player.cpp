/*
 * Turns the player's requests into calls on the media services and folds their failures into one
 * sticky flag. Open and Close share CloseDevice, which clears Opened and DeviceID together once
 * the device has closed. Play, Stop and Mode pass DeviceID on as it stands, even when it is 0.
 * Open, Close, Play and Stop notify the Observer before acting, so failing requests are seen too.
 */
#include "engine/motion/media_player.h"

#include <array>

namespace vis {

namespace {

constexpr std::array<std::string_view, TMediaPlayer::DeviceTypeCount> kDeviceTypeNames = {
    "",        "AVIVideo", "CDAudio",   "DAT", "DigitalVideo", "MMMovie",  "Other",
    "Overlay", "Scanner",  "Sequencer", "VCR", "Videodisc",    "WaveAudio"};

} // namespace

TMediaPlayer::TMediaPlayer(TMediaDevice &device) : device_(device) {}

TMediaPlayer::~TMediaPlayer() {
  if (DeviceID != 0)
    device_.Close(DeviceID);
}

std::string_view TMediaPlayer::DeviceTypeName(uint8_t index) {
  // Index 140 wraps to 12, WaveAudio; 13 to 127 have no entry and give an empty name.
  const uint8_t i = index % 128;
  return i < kDeviceTypeNames.size() ? kDeviceTypeNames[i] : std::string_view{};
}

void TMediaPlayer::Open() {
  Tell(TRequest::Open);
  if (Opened)
    CloseDevice();
  std::optional<std::string> type;
  if (DeviceType != 0)
    type = std::string(DeviceTypeName(DeviceType));
  // An empty file name is sent as no element at all, not as an empty string.
  std::optional<std::string> element;
  if (!FileName.empty())
    element = FileName;
  TMediaDeviceId id = 0;
  if (device_.Open(type, element, id) != TMediaError::Ok) {
    Error = true;
    return;
  }
  Opened = true;
  DeviceID = id;
}

void TMediaPlayer::Close() {
  Tell(TRequest::Close);
  CloseDevice();
}

void TMediaPlayer::CloseDevice() {
  // With nothing open the services are not asked, so a repeated Close raises no Error.
  if (DeviceID == 0)
    return;
  if (device_.Close(DeviceID) != TMediaError::Ok) {
    Error = true; // the device stays recorded as open
    return;
  }
  Opened = false;
  DeviceID = 0;
}

void TMediaPlayer::Play() {
  Tell(TRequest::Play);
  if (AutoRewind) {
    uint32_t position = 0, length = 0;
    const bool havePosition =
        device_.Status(DeviceID, TMediaStatusItem::Position, position) == TMediaError::Ok;
    const bool haveLength =
        device_.Status(DeviceID, TMediaStatusItem::Length, length) == TMediaError::Ok;
    // Only a device known to stand exactly at its end is rewound; the seek's result
    // does not count as a failure of the player.
    if (havePosition && haveLength && position == length)
      device_.SeekToStart(DeviceID);
  }
  if (device_.Play(DeviceID) != TMediaError::Ok)
    Error = true;
}

void TMediaPlayer::Stop() {
  Tell(TRequest::Stop);
  if (device_.Stop(DeviceID) != TMediaError::Ok)
    Error = true;
}

uint8_t TMediaPlayer::Mode() {
  uint32_t mode = 0;
  if (device_.Status(DeviceID, TMediaStatusItem::Mode, mode) != TMediaError::Ok)
    return ModeNotReady;
  // Playing, 526, becomes 526 - 524 = 2, which is ModePlaying.
  return static_cast<uint8_t>(mode - static_cast<uint32_t>(TMediaMode::NotReady));
}

} // namespace vis
