#pragma once
#include "base/stream.h"
#include "engine/stored_blocks.h"

namespace vis {

// Copies the bytes that a group of reads consumed, when a load keeps its stored
// blocks. The stream must be seekable back to where the group started.
class TByteCapture {
public:
  TByteCapture(TStream &stream, bool enabled)
      : s_(stream), enabled_(enabled), start_(enabled ? stream.Position() : 0) {}

  // The bytes from the start to the current position; nothing when not enabled.
  TStoredBytes Take() {
    if (!enabled_)
      return std::nullopt;
    const int64_t end = s_.Position();
    std::vector<uint8_t> bytes(static_cast<size_t>(end > start_ ? end - start_ : 0));
    s_.Seek(start_);
    bytes.resize(s_.Read(bytes.data(), bytes.size()));
    s_.Seek(end);
    return bytes;
  }

private:
  TStream &s_;
  bool enabled_;
  int64_t start_;
};

} // namespace vis
