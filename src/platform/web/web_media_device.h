#pragma once
#include "motion/media_device.h"
#include "platform/web/memory_temp_folder.h"

#include <memory>
#include <set>

namespace vis {

// The media services of a browser page: sounds decoded by the page's WebAudio at load
// time and played there. A file the page could not decode (MIDI, for one: browsers have
// no synthesiser) fails to open, as a file the device cannot read does. The video device
// types, which would play a clip's sound track, are not offered.
class TWebMediaDevice final : public TMediaDevice {
public:
  explicit TWebMediaDevice(std::shared_ptr<TMemoryTempFolder> folder);
  ~TWebMediaDevice() override;
  TWebMediaDevice(const TWebMediaDevice &) = delete;
  TWebMediaDevice &operator=(const TWebMediaDevice &) = delete;

  TMediaError Open(const std::optional<std::string> &type,
                   const std::optional<std::string> &element, TMediaDeviceId &id) override;
  TMediaError Close(TMediaDeviceId id) override;
  TMediaError Play(TMediaDeviceId id) override;
  TMediaError SeekToStart(TMediaDeviceId id) override;
  TMediaError Stop(TMediaDeviceId id) override;
  TMediaError Status(TMediaDeviceId id, TMediaStatusItem item, uint32_t &value) override;

private:
  std::shared_ptr<TMemoryTempFolder> folder_;
  std::set<TMediaDeviceId> open_;
  TMediaDeviceId nextId_ = 1;
};

} // namespace vis
