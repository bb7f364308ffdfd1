/*
 * Builds the container that LoadContainer reads: compression flag, version tag, optional preview
 * block, codec parameters, then the record raw or in chunks. The order is fixed, since the loader
 * reads the fields one after another. Options are checked before anything is written.
 */
#include "scenefile/container_writer.h"

#include "base/byte_writer.h"
#include "scenefile/container.h"
#include "scenefile/lzh_encoder.h"
#include "scenefile/version_tags.h"

#include <stdexcept>
#include <string>

namespace vis {

namespace {
// Incompressible data grows a little under the codec, so plain pieces start below the
// limit and are halved when their stored form would not fit.
constexpr size_t kPlainPiece = 120000;

void WriteChunks(ByteWriter &w, std::span<const uint8_t> record) {
  std::vector<std::vector<uint8_t>> chunks;
  size_t pos = 0;
  while (pos < record.size()) {
    size_t piece = std::min(kPlainPiece, record.size() - pos);
    // Each retry packs the same start at half the size, 120000, 60000, 30000 and so on, until it
    // fits; a single byte is accepted at any packed size, so the loop ends.
    for (;;) {
      auto packed = LzhPack(record.subspan(pos, piece));
      if (packed.size() <= kChunkBufferSize || piece == 1) {
        chunks.push_back(std::move(packed));
        break;
      }
      piece /= 2;
    }
    pos += piece;
  }
  // The count precedes the chunks, so all are packed first; an empty record writes just 0.
  w.Int32(static_cast<int32_t>(chunks.size()));
  for (const auto &c : chunks) {
    w.Int32(static_cast<int32_t>(c.size()));
    w.Bytes(c);
  }
}
} // namespace

std::vector<uint8_t> WriteContainer(std::span<const uint8_t> record,
                                    const ContainerWriteOptions &o) {
  if (o.StreamVersion < 1 || o.StreamVersion > kRecognisedTags)
    throw std::invalid_argument("format version must be 1 to 16, got " +
                                std::to_string(o.StreamVersion));
  if (o.Compressed && o.StreamVersion <= 7)
    throw std::invalid_argument("compressed scenes need format 8 or later");
  ByteWriter w;
  w.Flag(o.Compressed);
  w.CountedString(AnsiString(VersionTags[o.StreamVersion - 1]));
  if (o.WritePreviewMarker) {
    w.CountedString(kPreviewMarker);
    w.Int32(static_cast<int32_t>(o.Preview.size()));
    w.Bytes(o.Preview);
  }
  // The loader tests the same limit; a mismatch would shift everything after it by these fields.
  if (o.StreamVersion > 4) {
    w.Int32(o.CodecParameter1);
    w.Int32(o.CodecParameter2);
  }
  if (o.Compressed)
    WriteChunks(w, record);
  else
    w.Bytes(record);
  return w.Take();
}

} // namespace vis
