/*
 * Sums a saver file block by block from its start, then sums the list of block sums. Afterwards it
 * seeks to the last eight bytes for the scene offset and the stored checksum, so the stream must
 * be seekable and its position is not restored.
 */
#include "scenefile/file_checksum.h"

#include "scenefile/block_checksum.h"

#include <algorithm>
#include <vector>

namespace vis {

namespace {
// Each sum goes in low byte first; 16,001 sums make 64,004 bytes, which still fits BlockChecksum's
// 16-bit count.
uint32_t ListChecksum(const std::vector<uint32_t> &blocks) {
  std::vector<uint8_t> bytes;
  bytes.reserve(blocks.size() * 4);
  for (uint32_t v : blocks)
    for (int i = 0; i < 4; ++i)
      bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
  return BlockChecksum(bytes);
}

// A file of 65,010 bytes ends in a block of 10, of which 6 are summed. Below 4 bytes, n - 4 would
// wrap.
uint32_t FinalBlock(const uint8_t *data, uint32_t n) {
  return n >= 4 ? BlockChecksum({data, n - 4}) : 0u;
}
} // namespace

FileChecksumResult ComputeFileChecksum(TStream &file) {
  FileChecksumResult r;
  r.FileLength = file.Size();
  std::vector<uint8_t> buffer(kChecksumBlockSize);
  std::vector<uint32_t> blocks;
  file.Seek(0);
  for (;;) {
    // Bytes in memory are summed where they are; a file's go through the buffer.
    const size_t want =
        static_cast<size_t>(std::min<int64_t>(file.Remaining(), kChecksumBlockSize));
    const uint8_t *block = want > 0 ? file.ReadInPlace(want) : nullptr;
    size_t n = want;
    if (!block) {
      n = file.Read(buffer.data(), kChecksumBlockSize);
      block = buffer.data();
    }
    if (n > 0) {
      if (blocks.size() == kMaxChecksumBlocks) {
        r.TooManyBlocks = true;
        break;
      }
      blocks.push_back(n < kChecksumBlockSize ? FinalBlock(block, static_cast<uint32_t>(n))
                                              : BlockChecksum({block, n}));
    }
    // A short block is the last; at an exact multiple of 65,000 an extra pass gets 0 bytes and
    // adds no block.
    if (n < kChecksumBlockSize)
      break;
  }
  r.ComputedChecksum = ListChecksum(blocks);
  if (r.FileLength >= 4) {
    uint8_t b[4];
    file.Seek(r.FileLength - 4);
    if (file.Read(b, 4) == 4)
      r.StoredChecksum = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
  }
  if (r.FileLength >= kTrailerSize) {
    uint8_t b[4];
    file.Seek(r.FileLength - kTrailerSize);
    if (file.Read(b, 4) == 4)
      r.SceneOffset = static_cast<int32_t>(b[0] | (b[1] << 8) | (b[2] << 16) |
                                           (static_cast<uint32_t>(b[3]) << 24));
  }
  return r;
}

uint32_t ChecksumOfSaverBytes(const std::vector<uint8_t> &file) {
  TSpanStream s(file);
  return ComputeFileChecksum(s).ComputedChecksum;
}

} // namespace vis
