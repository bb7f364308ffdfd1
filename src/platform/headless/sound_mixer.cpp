/*
 * Sums the sounds on the virtual device's list into one stretch of stereo samples. Mix clips each
 * sound to the stretch, gets its samples from Decoded, and adds in 32 bits so that loud overlaps
 * are clamped at the end instead of wrapping.
 */
#include "platform/headless/sound_mixer.h"

#include <algorithm>

namespace vis {

namespace {
constexpr uint64_t kFramesPerMs = kHeadlessSoundRate / 1000;
static_assert(kHeadlessSoundRate % 1000 == 0, "whole sample frames per millisecond");
} // namespace

const TPcmSound *TSoundMixer::Decoded(const std::string &path) {
  auto it = decoded_.find(path);
  if (it == decoded_.end()) {
    std::optional<TPcmSound> pcm;
    if (const TSoundDecoder &decode = HeadlessSoundDecoder())
      pcm = decode(path);
    // A failed decode is stored as well, so the file is not tried again on each Mix.
    it = decoded_.emplace(path, std::move(pcm)).first;
  }
  return it->second ? &*it->second : nullptr;
}

std::vector<int16_t> TSoundMixer::Mix(uint32_t fromMs, uint32_t toMs) {
  if (toMs <= fromMs)
    return {};
  const uint64_t frames = (toMs - fromMs) * kFramesPerMs;
  std::vector<int32_t> sum(frames * kHeadlessSoundChannels, 0);
  for (const TPlayedSound &p : device_.Played()) {
    const uint64_t start = p.AtMs, end = static_cast<uint64_t>(p.AtMs) + p.ForMs;
    const uint64_t from = std::max<uint64_t>(start, fromMs), to = std::min<uint64_t>(end, toMs);
    if (from >= to)
      continue;
    const TPcmSound *pcm = Decoded(p.Path);
    if (!pcm)
      continue;
    const uint64_t available = pcm->Samples.size() / kHeadlessSoundChannels;
    // A sound started at 100 ms from its beginning, mixed for 120 to 160 ms: first is 20 * 48 =
    // 960, count 1920, at 0.
    const uint64_t first = (p.FromMs + (from - start)) * kFramesPerMs;
    const uint64_t count = (to - from) * kFramesPerMs;
    const uint64_t at = (from - fromMs) * kFramesPerMs;
    // Samples that end before the playing time leave silence.
    for (uint64_t i = 0; i < count && first + i < available; ++i)
      for (int c = 0; c < kHeadlessSoundChannels; ++c)
        sum[(at + i) * kHeadlessSoundChannels + c] +=
            pcm->Samples[(first + i) * kHeadlessSoundChannels + c];
  }
  std::vector<int16_t> out(sum.size());
  std::transform(sum.begin(), sum.end(), out.begin(),
                 [](int32_t v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); });
  return out;
}

} // namespace vis
