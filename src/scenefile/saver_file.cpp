/*
 * Joins an image, a scene container and a trailer into one buffer, and finds the container again
 * from the offset in the trailer. Packing stores the image's length as that offset, so no search
 * is needed. Splitting wraps its bytes in a stream to share the lookup that files use.
 */
#include "scenefile/saver_file.h"

#include "base/errors.h"
#include "scenefile/file_checksum.h"

#include <limits>

namespace vis {

namespace {
void PutLe32(std::vector<uint8_t> &out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i)
    out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
} // namespace

std::vector<uint8_t> PackSaverFile(std::span<const uint8_t> image,
                                   std::span<const uint8_t> container) {
  if (image.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
    throw TFileError("The image is too large for a saver file.");
  std::vector<uint8_t> out(image.begin(), image.end());
  out.insert(out.end(), container.begin(), container.end());
  size_t total = out.size() + kTrailerSize;
  // The total already counts the trailer, which is appended later. A remainder of 2 adds two
  // zeros, a remainder of 0 adds four.
  while (total % kChecksumBlockSize < 4) {
    out.push_back(0);
    ++total;
  }
  if (total > static_cast<size_t>(kChecksumBlockSize) * kMaxChecksumBlocks)
    throw TFileError("A saver file can hold at most 1,040,065,000 bytes.");
  const size_t trailer = out.size();
  out.resize(total, 0);
  PutLe32(out, trailer, static_cast<uint32_t>(image.size()));
  // Computed last, with the offset already written and the checksum's own field still zero.
  PutLe32(out, trailer + 4, ChecksumOfSaverBytes(out));
  return out;
}

SaverExtent FindSaverContainer(TStream &file) {
  if (file.Size() < kTrailerSize)
    throw TReadError("The file is too short to hold a trailer.");
  const int64_t trailer = file.Size() - kTrailerSize;
  uint8_t b[4] = {};
  file.Seek(trailer);
  if (file.Read(b, 4) != 4)
    throw TReadError("The trailer cannot be read.");
  const auto offset =
      static_cast<int32_t>(b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24));
  // An offset equal to the trailer's position passes and gives an empty container; a set top bit
  // reads as negative and is refused.
  if (offset < 0 || offset > trailer)
    throw TReadError("The trailer's scene offset lies outside the file.");
  return {offset, trailer - offset};
}

SaverParts SplitSaverFile(std::span<const uint8_t> file) {
  TSpanStream s(file);
  const SaverExtent e = FindSaverContainer(s);
  return {
      file.subspan(0, static_cast<size_t>(e.ContainerStart)),
      file.subspan(static_cast<size_t>(e.ContainerStart), static_cast<size_t>(e.ContainerLength))};
}

} // namespace vis
