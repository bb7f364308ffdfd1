#include "platform/linux/headless_sound_decoder.h"

#include "platform/linux/ffmpeg_sound_decoder.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>

namespace vis {

namespace {
// Ten minutes of stereo 16-bit sound: a damaged file cannot take all memory.
constexpr size_t kMaxSoundBytes = size_t{10} * 60 * kHeadlessSoundRate * kHeadlessSoundChannels * 2;
constexpr const char *kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

bool IsMidi(const std::string &path) {
  char head[4] = {};
  std::ifstream file(path, std::ios::binary);
  return file.read(head, 4) && std::memcmp(head, "MThd", 4) == 0;
}

struct TFluidDeleter {
  void operator()(fluid_settings_t *s) const { delete_fluid_settings(s); }
  void operator()(fluid_synth_t *s) const { delete_fluid_synth(s); }
  void operator()(fluid_player_t *p) const { delete_fluid_player(p); }
};

// Renders a MIDI file with the General MIDI sound font, timed by the samples rendered
// (not the wall clock), without reverb and chorus: the same samples on every run.
std::optional<TPcmSound> RenderMidi(const std::string &path) {
  fluid_set_log_function(FLUID_PANIC, nullptr, nullptr);
  fluid_set_log_function(FLUID_ERR, nullptr, nullptr);
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  std::unique_ptr<fluid_settings_t, TFluidDeleter> settings(new_fluid_settings());
  if (!settings)
    return std::nullopt;
  fluid_settings_setnum(settings.get(), "synth.sample-rate", kHeadlessSoundRate);
  fluid_settings_setint(settings.get(), "synth.reverb.active", 0);
  fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
  fluid_settings_setint(settings.get(), "synth.cpu-cores", 1);
  fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
  std::unique_ptr<fluid_synth_t, TFluidDeleter> synth(new_fluid_synth(settings.get()));
  if (!synth || fluid_synth_sfload(synth.get(), kSoundFont, 1) == FLUID_FAILED)
    return std::nullopt;
  std::unique_ptr<fluid_player_t, TFluidDeleter> player(new_fluid_player(synth.get()));
  if (!player || fluid_player_add(player.get(), path.c_str()) != FLUID_OK ||
      fluid_player_play(player.get()) != FLUID_OK)
    return std::nullopt;
  TPcmSound pcm;
  // Floating point, converted here: the 16-bit output of the library adds dither.
  constexpr int kBlock = 512;
  float block[kBlock * 2];
  while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING) {
    if (pcm.Samples.size() * 2 >= kMaxSoundBytes)
      return std::nullopt; // longer than any sound the saver should hold
    if (fluid_synth_write_float(synth.get(), kBlock, block, 0, 2, block, 1, 2) != FLUID_OK)
      return std::nullopt;
    for (const float v : block)
      pcm.Samples.push_back(static_cast<int16_t>(std::lrint(std::clamp(v, -1.0f, 1.0f) * 32767)));
  }
  return pcm;
}
} // namespace

std::optional<TPcmSound> DecodeHeadlessSound(const std::string &path) {
  if (IsMidi(path))
    return RenderMidi(path);
  try {
    const std::vector<uint8_t> bytes =
        DecodeSoundTrack(path, kHeadlessSoundRate, kHeadlessSoundChannels, kMaxSoundBytes);
    TPcmSound pcm;
    pcm.Samples.resize(bytes.size() / 2);
    std::memcpy(pcm.Samples.data(), bytes.data(), pcm.Samples.size() * 2);
    return pcm;
  } catch (const std::exception &) {
    return std::nullopt;
  }
}

void RegisterHeadlessSoundDecoder() {
  SetHeadlessSoundDecoder(DecodeHeadlessSound);
}

} // namespace vis
