#pragma once
#include <cstdint>
#include <vector>

namespace vis {

// The plain stream that a compressed container decoded to, kept by one load for the
// next load of the same container in the same run, which then reads the header again
// but decodes nothing (the full-screen modes load their file twice).
struct TKeptPlainStream {
  bool Keep = false;           // a successful load keeps its plain stream here
  int64_t ContainerStart = -1; // where the container starts in its stream, -1: none kept
  int64_t StreamSize = 0;      // and that stream's size: a load reuses only a match
  std::vector<int32_t> ChunkSizes;
  std::vector<uint8_t> Plain;

  bool Holds(int64_t start, int64_t streamSize) const {
    return ContainerStart >= 0 && start == ContainerStart && streamSize == StreamSize;
  }
  void Clear() { *this = TKeptPlainStream{}; }
};

} // namespace vis
