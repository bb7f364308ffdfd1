#pragma once
#include "engine/motion/media_device.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vis::test {

// A media device that logs every request it gets and plays its sounds on a pretend
// clock: Play makes a device playing until Finish() says its sound has ended.
class RecordingMediaDevice : public TMediaDevice {
public:
  struct Device {
    std::string element;
    TMediaMode mode = TMediaMode::Stopped;
    uint32_t position = 0;
    uint32_t length = 1000;
  };

  // One line per request, e.g. "open WaveAudio a.wav", "play 1", "status 1 mode".
  std::vector<std::string> log;
  std::map<TMediaDeviceId, Device> devices;

  // Failures to report: opens of these elements, and every request of a kind.
  std::map<std::string, TMediaError> openErrors;
  TMediaError closeError = TMediaError::Ok;
  TMediaError playError = TMediaError::Ok;
  TMediaError stopError = TMediaError::Ok;
  TMediaError statusError = TMediaError::Ok;
  uint32_t lengthOfNewDevices = 1000;

  // The sound of device `id` has played to its end.
  void Finish(TMediaDeviceId id) {
    auto &d = devices.at(id);
    d.mode = TMediaMode::Stopped;
    d.position = d.length;
  }
  // Every playing device has come to its end.
  void FinishAll() {
    for (auto &[id, d] : devices)
      if (d.mode == TMediaMode::Playing)
        Finish(id);
  }
  // Element of the playing device, or "" when nothing plays.
  std::string Playing() const {
    for (auto &[id, d] : devices)
      if (d.mode == TMediaMode::Playing)
        return d.element;
    return {};
  }
  // The log without status requests, which the player sends often.
  std::vector<std::string> Requests() const {
    std::vector<std::string> out;
    for (auto &line : log)
      if (line.rfind("status", 0) != 0)
        out.push_back(line);
    return out;
  }

  TMediaError Open(const std::optional<std::string> &type,
                   const std::optional<std::string> &element, TMediaDeviceId &id) override {
    log.push_back("open " + type.value_or("-") + " " + element.value_or("-"));
    if (auto it = openErrors.find(element.value_or("")); it != openErrors.end())
      return it->second;
    id = nextId_++;
    devices[id] = Device{element.value_or(""), TMediaMode::Stopped, 0, lengthOfNewDevices};
    return TMediaError::Ok;
  }
  TMediaError Close(TMediaDeviceId id) override {
    log.push_back("close " + std::to_string(id));
    if (closeError != TMediaError::Ok)
      return closeError;
    return devices.erase(id) ? TMediaError::Ok : TMediaError::InvalidDeviceId;
  }
  TMediaError Play(TMediaDeviceId id) override {
    log.push_back("play " + std::to_string(id));
    if (playError != TMediaError::Ok)
      return playError;
    auto *d = Find(id);
    if (!d)
      return TMediaError::InvalidDeviceId;
    d->mode = TMediaMode::Playing;
    return TMediaError::Ok;
  }
  TMediaError SeekToStart(TMediaDeviceId id) override {
    log.push_back("seek " + std::to_string(id));
    auto *d = Find(id);
    if (!d)
      return TMediaError::InvalidDeviceId;
    d->position = 0;
    d->mode = TMediaMode::Stopped;
    return TMediaError::Ok;
  }
  TMediaError Stop(TMediaDeviceId id) override {
    log.push_back("stop " + std::to_string(id));
    if (stopError != TMediaError::Ok)
      return stopError;
    auto *d = Find(id);
    if (!d)
      return TMediaError::InvalidDeviceId;
    d->mode = TMediaMode::Stopped;
    return TMediaError::Ok;
  }
  TMediaError Status(TMediaDeviceId id, TMediaStatusItem item, uint32_t &value) override {
    static const std::map<TMediaStatusItem, std::string> names = {
        {TMediaStatusItem::Length, "length"},
        {TMediaStatusItem::Position, "position"},
        {TMediaStatusItem::Mode, "mode"}};
    log.push_back("status " + std::to_string(id) + " " + names.at(item));
    if (statusError != TMediaError::Ok)
      return statusError;
    auto *d = Find(id);
    if (!d)
      return TMediaError::InvalidDeviceId;
    switch (item) {
    case TMediaStatusItem::Length:
      value = d->length;
      break;
    case TMediaStatusItem::Position:
      value = d->position;
      break;
    case TMediaStatusItem::Mode:
      value = static_cast<uint32_t>(d->mode);
      break;
    }
    return TMediaError::Ok;
  }

private:
  Device *Find(TMediaDeviceId id) {
    auto it = devices.find(id);
    return it == devices.end() ? nullptr : &it->second;
  }
  TMediaDeviceId nextId_ = 1;
};

} // namespace vis::test
