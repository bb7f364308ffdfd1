#pragma once
#include "base/stream.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vis {

// Puts an image and a scene container together with the trailer. When the length
// would leave a final checksum block of 0 to 3 bytes (a checksum that covers itself,
// or a trailer split across blocks), zero bytes are put between container and
// trailer: the scene record ends where it ends, so readers never see them.
std::vector<uint8_t> PackSaverFile(std::span<const uint8_t> image,
                                   std::span<const uint8_t> container);

struct SaverParts {
  std::span<const uint8_t> Image;     // bytes before the scene offset
  std::span<const uint8_t> Container; // from the scene offset up to the trailer
};
// Splits a saver file along its trailer; throws TReadError when the trailer is absurd.
SaverParts SplitSaverFile(std::span<const uint8_t> file);

struct SaverExtent {
  int64_t ContainerStart = 0;
  int64_t ContainerLength = 0;
};
// Where the scene container of the saver file in `file` lies, by the same rules.
SaverExtent FindSaverContainer(TStream &file);

} // namespace vis
