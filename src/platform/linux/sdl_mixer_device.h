#pragma once
#include "engine/motion/media_device.h"

#include <map>
#include <memory>
#include <string>

namespace vis {

// The media services on Linux, played through SDL_mixer: "WaveAudio" opens sampled
// sounds (WAV, MP3, Ogg and anything else FFmpeg can decode, an AVI clip's sound track
// included), "Sequencer" opens MIDI files (FluidSynth with the General MIDI sound
// font), the video types open a clip's sound track. Without a type the file's contents
// choose. The sound output is opened with the first file; when there is none (no
// driver, no device, or SDL's dummy driver), every open reports
// TMediaError::NoAudioDevice.
class TSdlMixerDevice : public TMediaDevice {
public:
  TSdlMixerDevice();
  ~TSdlMixerDevice() override;
  TSdlMixerDevice(const TSdlMixerDevice &) = delete;
  TSdlMixerDevice &operator=(const TSdlMixerDevice &) = delete;

  TMediaError Open(const std::optional<std::string> &type,
                   const std::optional<std::string> &element, TMediaDeviceId &id) override;
  TMediaError Close(TMediaDeviceId id) override;
  TMediaError Play(TMediaDeviceId id) override;
  TMediaError SeekToStart(TMediaDeviceId id) override;
  TMediaError Stop(TMediaDeviceId id) override;
  TMediaError Status(TMediaDeviceId id, TMediaStatusItem item, uint32_t &value) override;

  // The SDL audio driver in use ("pulseaudio", "disk", ...); empty before the output
  // has been opened or when it could not be.
  std::string AudioDriver() const;

private:
  struct Sound;
  enum class Output { Closed, Open, Failed };

  TMediaError OpenOutput();
  Sound *Find(TMediaDeviceId id);
  void Refresh(Sound &sound);
  void Halt(Sound &sound);
  uint32_t PositionOf(Sound &sound);

  std::map<TMediaDeviceId, std::unique_ptr<Sound>> sounds_;
  TMediaDeviceId nextId_ = 1;
  Output output_ = Output::Closed;
  int rate_ = 0, channels_ = 0;
  int frameBytes_ = 0;
};

} // namespace vis
