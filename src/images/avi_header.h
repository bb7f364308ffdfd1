#pragma once
#include "images/avi_source.h"

#include <cstdint>
#include <optional>
#include <span>

namespace vis {

// Reads the stream headers ("hdrl" list) at the start of an AVI file: the first video
// stream's start, length, rate and scale as stored, and the number of audio streams.
// Returns nullopt when the bytes do not begin an AVI file with stream headers.
// `prefix` may be just the first part of the file; headers past its end are not seen.
std::optional<TAviStreamInfo> ReadAviHeader(std::span<const uint8_t> prefix);

} // namespace vis
