#pragma once
#include "base/ansi_text.h"
#include "base/kept_plain_stream.h"
#include "base/stream.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vis {

inline constexpr size_t kChunkBufferSize = 130000;
inline constexpr const char *kPreviewMarker = "Preview JPEG Image.";
inline constexpr const char *kCannotReadMessage = "Cannot read data from file.";
// A plain stream beyond this is refused: real scenes are a few megabytes, and a few
// hostile chunks could otherwise decode to gigabytes.
inline constexpr int64_t kMaxPlainStreamSize = int64_t{512} << 20;

// What the container header held, for the tool and the tests.
struct ContainerInfo {
  bool Compressed = false;
  AnsiString VersionTag;
  int32_t StreamVersion = 0;
  bool HasPreview = false;
  int32_t PreviewSize = 0;
  int32_t CodecParameter1 = 0, CodecParameter2 = 0;
  std::vector<int32_t> ChunkSizes;
  int64_t DecodedSize = 0;
};

// The outcome of reading a container; a failure carries the cause behind the one
// message the user sees ("Cannot read data from file.").
struct ContainerLoad {
  ContainerInfo Info;
  bool LoadFailed = false;
  // Failed because the run is to end (TLoadEnded): nothing to report.
  bool EndedByRun = false;
  std::string Cause;
};

// Reads the container from the stream's position, hands the plain scene stream to
// readRecord (which may throw; that fails the load), and sets StreamVersion for the
// time of the reading and back to 16 afterwards, whatever happens. With `kept`, a
// compressed container that it holds is not decoded again, and a load that asks to keep
// its plain stream leaves it there.
ContainerLoad LoadContainer(TStream &stream, const std::function<void(TStream &)> &readRecord,
                            TKeptPlainStream *kept = nullptr);

} // namespace vis
