#pragma once
#include "base/ansi_text.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vis {

struct ContainerWriteOptions {
  int32_t StreamVersion = 16; // 1..16: chooses the tag
  bool Compressed = false;    // chunks of the LZH codec (format 8 and later)
  bool WritePreviewMarker = true;
  std::vector<uint8_t> Preview; // bytes of the preview picture (may be empty)
  int32_t CodecParameter1 = 4096, CodecParameter2 = 60;
};

inline ContainerWriteOptions ContainerOptions(int32_t version, bool compressed) {
  ContainerWriteOptions o;
  o.StreamVersion = version;
  o.Compressed = compressed;
  return o;
}

// Writes a container around a plain scene record. Compressed records are cut into
// chunks whose stored and decoded sizes both stay within the loader's 130000 bytes.
// Throws std::invalid_argument for a version out of range or compression before format 8.
std::vector<uint8_t> WriteContainer(std::span<const uint8_t> record,
                                    const ContainerWriteOptions &options);

} // namespace vis
