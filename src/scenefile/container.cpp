#include "scenefile/container.h"

#include "base/byte_reader.h"
#include "base/errors.h"
#include "base/pixel_memory.h"
#include "engine/stream_version.h"
#include "scenefile/lzh_decoder.h"
#include "scenefile/version_tags.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace vis {

namespace {

// Step 3 of the header: the optional preview block.
void SkipPreview(TStream &s, ContainerInfo &info) {
  const int64_t remembered = s.Position();
  uint8_t len = 0;
  char text[19] = {};
  ByteReader r(s);
  r.Byte(len);
  r.Bytes(text, sizeof text);
  if (len == 19 && std::memcmp(text, kPreviewMarker, 19) == 0) {
    info.HasPreview = true;
    r.Int32(info.PreviewSize);
    // A negative size moves back, as a relative seek does; never before the marker.
    const int64_t target = s.Position() + info.PreviewSize;
    s.Seek(std::max<int64_t>(target, remembered));
  } else {
    s.Seek(remembered);
  }
}

int32_t LittleEndian32(const uint8_t *b) {
  return static_cast<int32_t>(b[0] | (b[1] << 8) | (b[2] << 16) |
                              (static_cast<uint32_t>(b[3]) << 24));
}

// The plain size that the chunks announce (each chunk starts with its decoded length),
// so that the plain stream is allocated once instead of growing chunk by chunk. Only a
// hint: the decoding checks every chunk for itself.
int64_t AnnouncedPlainSize(TStream &s, int32_t count) {
  const int64_t start = s.Position();
  int64_t total = 0;
  uint8_t b[4];
  for (int32_t i = 0; i < count && total < kMaxPlainStreamSize; ++i) {
    if (s.Read(b, 4) != 4)
      break;
    const int32_t size = LittleEndian32(b);
    if (size == 0)
      continue;
    const int64_t data = s.Position();
    if (size < 4 || static_cast<size_t>(size) > kChunkBufferSize || size > s.Size() - data ||
        s.Read(b, 4) != 4)
      break;
    total += std::clamp<int64_t>(LittleEndian32(b), 0, kChunkBufferSize);
    s.Seek(data + size);
  }
  s.Seek(start);
  return std::min(total, kMaxPlainStreamSize);
}

std::unique_ptr<TMemoryStream> DecodeChunks(TStream &s, ContainerInfo &info) {
  if (info.StreamVersion <= 7)
    throw TReadError("Compressed scenes of this old format are not supported.");
  ByteReader r(s);
  auto plain = std::make_unique<TMemoryStream>();
  std::vector<uint8_t> stored(kChunkBufferSize), decoded(kChunkBufferSize);
  const int32_t count = r.ExactInt32();
  plain->Data().reserve(static_cast<size_t>(AnnouncedPlainSize(s, count)));
  for (int32_t i = 0; i < count; ++i) {
    const int32_t size = r.ExactInt32();
    info.ChunkSizes.push_back(size);
    if (size == 0)
      continue;
    if (size < 0 || static_cast<size_t>(size) > kChunkBufferSize)
      throw TReadError("Chunk " + std::to_string(i + 1) + " has a stored size of " +
                       std::to_string(size) + " bytes; at most 130000 are allowed.");
    if (static_cast<int64_t>(size) > s.Remaining())
      throw TReadError("Chunk " + std::to_string(i + 1) + " is shorter than its size.");
    r.ExactBytes(stored.data(), static_cast<size_t>(size));
    const size_t n = LzhUnpackBuffer({stored.data(), static_cast<size_t>(size)}, decoded);
    if (plain->Size() + static_cast<int64_t>(n) > kMaxPlainStreamSize)
      throw TReadError("The scene decodes to more than 512 MB.");
    plain->Write(decoded.data(), n);
  }
  info.DecodedSize = plain->Size();
  plain->Seek(0);
  return plain;
}

} // namespace

ContainerLoad LoadContainer(TStream &stream, const std::function<void(TStream &)> &readRecord) {
  ContainerLoad load;
  ContainerInfo &info = load.Info;
  try {
    ByteReader r(stream);
    uint8_t flag = 0;
    r.Byte(flag);
    info.Compressed = flag != 0;
    r.CountedString(info.VersionTag);
    SkipPreview(stream, info);
    info.StreamVersion = VersionIndexOfTag(info.VersionTag);
    SetStreamVersion(info.StreamVersion);
    if (info.StreamVersion == 0)
      throw TReadError("Old version is detected.");
    if (info.StreamVersion > 4) {
      r.Int32(info.CodecParameter1);
      r.Int32(info.CodecParameter2);
    }
    std::unique_ptr<TStream> plain;
    if (info.Compressed)
      plain = DecodeChunks(stream, info);
    if (readRecord) {
      // Every picture that the records make counts against one budget.
      TPixelBudget budget;
      readRecord(plain ? *plain : stream);
      budget.Check();
    }
  } catch (const std::exception &e) {
    load.LoadFailed = true;
    load.Cause = e.what();
  }
  SetStreamVersion(kNewestStreamVersion);
  return load;
}

} // namespace vis
