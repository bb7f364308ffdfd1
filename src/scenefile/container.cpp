/*
 * Reads a container's header in order (flag byte, version tag, optional preview, codec parameters
 * for versions above 4) and hands the records behind it to readRecord. Uncompressed records are
 * read straight from the stream; compressed ones are first decoded to memory, or taken from a
 * matching kept stream. The stream version is shared state set before readRecord runs, and a
 * std::exception on the way becomes a failed load with its cause.
 */
#include "scenefile/container.h"

#include "base/byte_reader.h"
#include "base/errors.h"
#include "base/parallel_for.h"
#include "base/pixel_memory.h"
#include "engine/stream_version.h"
#include "scenefile/chunk_decoding.h"
#include "scenefile/version_tags.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace vis {

namespace {

// Step 3 of the header: the optional preview block.
void SkipPreview(TStream &s, ContainerInfo &info) {
  // Without the marker, the up to 20 bytes read here belong to the next fields, so the position is
  // restored.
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
    // With the marker at 30 the size field ends at 54: a size of -10 leads to 44, one of -100 to
    // -46, which is raised to 30.
    s.Seek(std::max<int64_t>(target, remembered));
  } else {
    s.Seek(remembered);
  }
}

// The plain stream of the chunks at the stream's position, or the kept one of an
// earlier load of this container.
std::vector<uint8_t> PlainBytes(TStream &s, ContainerInfo &info, int64_t start,
                                TKeptPlainStream *kept) {
  if (info.StreamVersion <= 7)
    throw TReadError("Compressed scenes of this old format are not supported.");
  // A kept stream is used up here: its bytes are moved out, and the container's stream stays
  // behind the header with no chunk read.
  if (kept && kept->Holds(start, s.Size())) {
    std::vector<uint8_t> plain = std::move(kept->Plain);
    info.ChunkSizes = std::move(kept->ChunkSizes);
    info.DecodedSize = static_cast<int64_t>(plain.size());
    kept->Clear();
    return plain;
  }
  return DecodeChunks(s, info, HardwareThreads());
}

} // namespace

ContainerLoad LoadContainer(TStream &stream, const std::function<void(TStream &)> &readRecord,
                            TKeptPlainStream *kept) {
  ContainerLoad load;
  const int64_t start = stream.Position();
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
    if (info.Compressed) {
      TMemoryStream plain(PlainBytes(stream, info, start, kept));
      if (readRecord) {
        // Every picture that the records make counts against one budget.
        TPixelBudget budget;
        readRecord(plain);
        budget.Check();
      }
      // Reached only when reading the records threw nothing, so a failed load stores no plain
      // stream; readRecord is done with the buffer, which can be moved.
      if (kept && kept->Keep) {
        kept->ContainerStart = start;
        kept->StreamSize = stream.Size();
        kept->ChunkSizes = info.ChunkSizes;
        kept->Plain = std::move(plain.Data());
      }
    } else if (readRecord) {
      TPixelBudget budget;
      readRecord(stream);
      budget.Check();
    }
  } catch (const TLoadEnded &e) {
    load.LoadFailed = true;
    load.EndedByRun = true;
    load.Cause = e.what();
  } catch (const std::exception &e) {
    load.LoadFailed = true;
    load.Cause = e.what();
  }
  SetStreamVersion(kNewestStreamVersion);
  return load;
}

} // namespace vis
