#pragma once
#include "platform/headless/sound_decoding.h"

#include <optional>
#include <string>

namespace vis {

// Decodes a sound file for the headless commands with FFmpeg (WAV, MP3, Ogg, an AVI
// clip's sound track), at most a few minutes of it; none when it cannot.
std::optional<TPcmSound> DecodeHeadlessSound(const std::string &path);

// Makes the headless commands' player use it.
void RegisterHeadlessSoundDecoder();

} // namespace vis
