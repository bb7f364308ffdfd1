#pragma once
#include "base/stream.h"
#include "scenefile/container.h"

#include <cstdint>
#include <vector>

namespace vis {

// Reads the chunk list of a compressed container from the stream's position (the chunk
// count) and returns the plain stream that the chunks decode to, in file order. Every
// chunk is an independent stream, so up to `threads` of them decode at once; the result,
// the chunk sizes kept in info and the error thrown for a damaged container are the same
// for every thread count: the first fault in file order decides, and info holds the
// sizes up to the chunk that failed. The stored bytes are freed before this returns.
std::vector<uint8_t> DecodeChunks(TStream &s, ContainerInfo &info, unsigned threads);

} // namespace vis
