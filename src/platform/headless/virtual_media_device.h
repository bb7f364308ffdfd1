#pragma once
#include "engine/motion/media_device.h"
#include "platform/headless/headless_clock.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vis {

// A stretch of sound that the player played: `Path` from `FromMs` into the file, on
// the virtual clock from `AtMs` for `ForMs`.
struct TPlayedSound {
  std::string Path;
  uint32_t AtMs = 0, FromMs = 0, ForMs = 0;
};

// The media services of the headless commands: no sound, only time. A file opens when
// its length can be told; it plays from Play until that length has passed on the
// virtual clock, or until it is stopped. What played is kept for a video's sound track.
class TVirtualMediaDevice final : public TMediaDevice {
public:
  explicit TVirtualMediaDevice(std::shared_ptr<const HeadlessClock> clock);

  TMediaError Open(const std::optional<std::string> &type,
                   const std::optional<std::string> &element, TMediaDeviceId &id) override;
  TMediaError Close(TMediaDeviceId id) override;
  TMediaError Play(TMediaDeviceId id) override;
  TMediaError SeekToStart(TMediaDeviceId id) override;
  TMediaError Stop(TMediaDeviceId id) override;
  TMediaError Status(TMediaDeviceId id, TMediaStatusItem item, uint32_t &value) override;

  // What played so far; a sound that still plays counts up to its end, as nothing
  // but a later request can stop it.
  std::vector<TPlayedSound> Played() const;

private:
  struct TOpen {
    std::string Path;
    uint32_t LengthMs = 0;
    uint32_t PositionMs = 0;           // while stopped
    std::optional<uint32_t> StartedAt; // clock time of Play while playing
    size_t Log = 0;                    // its entry in played_ while playing
  };
  uint32_t PositionOf(const TOpen &d) const;
  void Halt(TOpen &d); // stops it where it stands

  std::shared_ptr<const HeadlessClock> clock_;
  std::map<TMediaDeviceId, TOpen> open_;
  TMediaDeviceId next_ = 1;
  std::vector<TPlayedSound> played_;
};

} // namespace vis
