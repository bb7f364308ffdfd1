#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vis {

// Decodes the first sound track of a media file (an AVI clip's, or any file FFmpeg
// reads) into interleaved signed 16-bit samples at the given rate and channel count.
// Throws TReadError when the file has no sound track or cannot be decoded, and when the
// samples would take more than `maxBytes`.
std::vector<uint8_t> DecodeSoundTrack(const std::string &path, int rate, int channels,
                                      size_t maxBytes);

} // namespace vis
