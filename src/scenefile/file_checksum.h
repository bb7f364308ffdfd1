#pragma once
#include "base/stream.h"

#include <cstdint>
#include <optional>

namespace vis {

inline constexpr uint32_t kChecksumBlockSize = 65000;
inline constexpr uint32_t kMaxChecksumBlocks = 16001;
inline constexpr int64_t kTrailerSize = 8;

// What the start-up check finds in a saver file.
struct FileChecksumResult {
  int64_t FileLength = 0;
  int32_t SceneOffset = 0;     // 0 when the file is too short to hold a trailer
  uint32_t StoredChecksum = 0; // 0 when the file is too short
  uint32_t ComputedChecksum = 0;
  bool TooManyBlocks = false; // longer than the check can cover: never matches
  bool Ok() const {
    return !TooManyBlocks && FileLength >= 4 && StoredChecksum == ComputedChecksum;
  }
};

// Checksum of a whole file: one block checksum per 65,000 bytes (the last, shorter
// block without its last 4 bytes), then the checksum of that list.
// A final block of 1 to 3 bytes holds only part of the stored checksum; it
// contributes the checksum of no bytes (0), so such files are well defined.
// Files of more than 16,001 blocks are beyond the list the format allows: they are
// reported as not matching rather than checked over a wrapped count.
FileChecksumResult ComputeFileChecksum(TStream &file);

// The checksum a writer stores: computed over the finished file, whose checksum field
// may hold anything (it is left out of the sum as long as the file length modulo
// 65,000 is 4 or more; PackSaverFile makes sure of that).
uint32_t ChecksumOfSaverBytes(const std::vector<uint8_t> &fileWithoutChecksum);

} // namespace vis
