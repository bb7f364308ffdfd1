#pragma once
#include "base/stream.h"
#include "scenefile/container.h"
#include "tool/load_options.h"

#include <memory>
#include <vector>

namespace vis::tool {

// The bytes of the scene container that FILE holds, from its trailer or whole.
struct ContainerBytes {
  std::vector<uint8_t> File;
  size_t Offset = 0;
  size_t Length = 0;
  std::span<const uint8_t> Bytes() const { return {File.data() + Offset, Length}; }
};
// Throws UsageError when the file cannot be read, SceneError when its trailer is absurd.
ContainerBytes ReadContainerBytes(const LoadOptions &o);

// The scene container that FILE holds, as a stream for one load: a compressed one is read
// from the file (its chunks are held only until they are decoded), a plain one from its
// bytes in memory. Throws as ReadContainerBytes.
class ContainerSource {
public:
  explicit ContainerSource(const LoadOptions &o);
  TStream &Stream() { return *stream_; }

private:
  std::unique_ptr<TFileStream> file_;
  std::vector<uint8_t> bytes_;
  std::unique_ptr<TStream> stream_;
};

} // namespace vis::tool
