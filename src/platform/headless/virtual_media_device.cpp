/*
 * Simulates media playback by arithmetic on the virtual clock, without producing sound. Open
 * stores a file's length under a new id, and the other requests look that id up and fail with
 * InvalidDeviceId when it is unknown. Play adds an entry to the log and remembers its index; Halt
 * later fills in how long that entry lasted. Close, Stop, SeekToStart and Play itself go through
 * Halt, so a running stretch is settled before its state changes.
 */
#include "platform/headless/virtual_media_device.h"

#include "platform/headless/sound_decoding.h"

#include <algorithm>

namespace vis {

TVirtualMediaDevice::TVirtualMediaDevice(std::shared_ptr<const HeadlessClock> clock)
    : clock_(std::move(clock)) {}

TMediaError TVirtualMediaDevice::Open(const std::optional<std::string> &,
                                      const std::optional<std::string> &element,
                                      TMediaDeviceId &id) {
  if (!element || element->empty())
    return TMediaError::DeviceTypeRequired;
  // The wave length is tried first; a full decode, which costs more, runs only when that gives
  // nothing and a decoder is set.
  std::optional<uint32_t> length = WaveLengthMs(*element);
  if (!length)
    if (const TSoundDecoder &decode = HeadlessSoundDecoder())
      if (const std::optional<TPcmSound> pcm = decode(*element))
        length = pcm->LengthMs();
  if (!length)
    return TMediaError::InvalidFile;
  // Id 0 is never handed out: the counter starts at 1 and skips 0 when it wraps.
  id = next_++;
  if (next_ == 0)
    next_ = 1;
  open_[id] = TOpen{*element, *length, 0, std::nullopt, 0};
  return TMediaError::Ok;
}

uint32_t TVirtualMediaDevice::PositionOf(const TOpen &d) const {
  if (!d.StartedAt)
    return d.PositionMs;
  // Unsigned subtraction stays right across a wrap of the clock, and the 64-bit sum below cannot
  // overflow before it is capped at the length.
  const uint32_t elapsed = clock_->NowMs() - *d.StartedAt;
  return static_cast<uint32_t>(
      std::min<uint64_t>(d.LengthMs, static_cast<uint64_t>(d.PositionMs) + elapsed));
}

void TVirtualMediaDevice::Halt(TOpen &d) {
  if (!d.StartedAt)
    return;
  // The log entry needs the old PositionMs, so it is written before that is replaced. Started at
  // clock 1000 from 2000 and halted at 1500, a 5000 ms sound gets ForMs 500 and position 2500.
  const uint32_t position = PositionOf(d);
  played_[d.Log].ForMs = position - d.PositionMs;
  d.PositionMs = position;
  d.StartedAt.reset();
}

TMediaError TVirtualMediaDevice::Close(TMediaDeviceId id) {
  const auto it = open_.find(id);
  if (it == open_.end())
    return TMediaError::InvalidDeviceId;
  Halt(it->second);
  open_.erase(it);
  return TMediaError::Ok;
}

TMediaError TVirtualMediaDevice::Play(TMediaDeviceId id) {
  const auto it = open_.find(id);
  if (it == open_.end())
    return TMediaError::InvalidDeviceId;
  TOpen &d = it->second;
  Halt(d); // playing on from where it stands
  d.StartedAt = clock_->NowMs();
  // The index stays valid because entries are only ever appended to played_.
  d.Log = played_.size();
  played_.push_back({d.Path, *d.StartedAt, d.PositionMs, 0});
  return TMediaError::Ok;
}

TMediaError TVirtualMediaDevice::SeekToStart(TMediaDeviceId id) {
  const auto it = open_.find(id);
  if (it == open_.end())
    return TMediaError::InvalidDeviceId;
  Halt(it->second);
  it->second.PositionMs = 0;
  return TMediaError::Ok;
}

TMediaError TVirtualMediaDevice::Stop(TMediaDeviceId id) {
  const auto it = open_.find(id);
  if (it == open_.end())
    return TMediaError::InvalidDeviceId;
  Halt(it->second);
  return TMediaError::Ok;
}

TMediaError TVirtualMediaDevice::Status(TMediaDeviceId id, TMediaStatusItem item, uint32_t &value) {
  const auto it = open_.find(id);
  if (it == open_.end())
    return TMediaError::InvalidDeviceId;
  const TOpen &d = it->second;
  const uint32_t position = PositionOf(d);
  switch (item) {
  case TMediaStatusItem::Length:
    value = d.LengthMs;
    break;
  case TMediaStatusItem::Position:
    value = position;
    break;
  // A sound that ran out still has StartedAt set, so the position must be compared too.
  case TMediaStatusItem::Mode:
    value = static_cast<uint32_t>(d.StartedAt && position < d.LengthMs ? TMediaMode::Playing
                                                                       : TMediaMode::Stopped);
    break;
  }
  return TMediaError::Ok;
}

std::vector<TPlayedSound> TVirtualMediaDevice::Played() const {
  std::vector<TPlayedSound> played = played_;
  // Only a later tick can stop it: until then it plays to its end.
  for (const auto &[id, d] : open_)
    if (d.StartedAt)
      played[d.Log].ForMs = d.LengthMs - d.PositionMs;
  return played;
}

} // namespace vis
