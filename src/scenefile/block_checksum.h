#pragma once
#include <cstdint>
#include <span>

namespace vis {

// Checksum of the first n bytes (n taken as a 16-bit count): the exclusive-or of the
// bytes in bits 16..23, the sum of byte k times (k mod 256) modulo 65536 below.
uint32_t BlockChecksum(std::span<const uint8_t> bytes, uint32_t n);
inline uint32_t BlockChecksum(std::span<const uint8_t> bytes) {
  return BlockChecksum(bytes, static_cast<uint32_t>(bytes.size()));
}

// BlockChecksum as the build's baseline instructions compute it; BlockChecksum takes the
// processor's wider vectors where it has them. For the tests, which compare the two.
uint32_t BaselineBlockChecksum(std::span<const uint8_t> bytes, uint32_t n);

} // namespace vis
