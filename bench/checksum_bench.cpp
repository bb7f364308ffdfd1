// The file checksum against the byte loop it replaces and against memcpy of the same
// bytes (memory speed), over an 8 MB file in memory.
#include "base/stream.h"
#include "scenefile/block_checksum.h"
#include "scenefile/file_checksum.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

std::vector<uint8_t> RandomFile(size_t n) {
  std::vector<uint8_t> file(n);
  uint32_t seed = 1;
  for (auto &b : file) {
    seed = seed * 1103515245u + 12345u;
    b = static_cast<uint8_t>(seed >> 16);
  }
  return file;
}

void Throughput(benchmark::State &state) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

void BM_FileChecksum(benchmark::State &state) {
  const auto file = RandomFile(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    vis::TSpanStream s(file);
    benchmark::DoNotOptimize(vis::ComputeFileChecksum(s).ComputedChecksum);
  }
  Throughput(state);
}

void BM_BlockChecksum(benchmark::State &state) {
  const auto file = RandomFile(static_cast<size_t>(state.range(0)));
  for (auto _ : state)
    for (size_t at = 0; at < file.size(); at += vis::kChecksumBlockSize)
      benchmark::DoNotOptimize(vis::BlockChecksum(std::span(file).subspan(at)));
  Throughput(state);
}

// The byte loop of the definition, as the checksum was computed before.
uint32_t ByteLoopChecksum(std::span<const uint8_t> bytes) {
  const auto n = static_cast<uint32_t>(std::min<size_t>(bytes.size(), 0xFFFF));
  uint32_t x = 0, s = 0;
  for (uint32_t k = 1; k <= n; ++k) {
    x ^= bytes[k - 1];
    s += bytes[k - 1] * (k & 0xFF);
  }
  return ((x & 0xFF) << 16) | (s & 0xFFFF);
}

void BM_BlockChecksumByteLoop(benchmark::State &state) {
  const auto file = RandomFile(static_cast<size_t>(state.range(0)));
  for (auto _ : state)
    for (size_t at = 0; at < file.size(); at += vis::kChecksumBlockSize)
      benchmark::DoNotOptimize(ByteLoopChecksum(std::span(file).subspan(at)));
  Throughput(state);
}

// Memory speed: the same bytes copied in blocks of the checksum's size.
void BM_ChecksumMemcpy(benchmark::State &state) {
  const auto file = RandomFile(static_cast<size_t>(state.range(0)));
  std::vector<uint8_t> block(vis::kChecksumBlockSize);
  for (auto _ : state)
    for (size_t at = 0; at < file.size(); at += vis::kChecksumBlockSize) {
      std::memcpy(block.data(), file.data() + at, std::min(block.size(), file.size() - at));
      benchmark::DoNotOptimize(block.data());
    }
  Throughput(state);
}

BENCHMARK(BM_FileChecksum)->Arg(8 << 20)->Arg(256 << 20);
BENCHMARK(BM_BlockChecksum)->Arg(8 << 20)->Arg(256 << 20);
BENCHMARK(BM_BlockChecksumByteLoop)->Arg(8 << 20);
BENCHMARK(BM_ChecksumMemcpy)->Arg(8 << 20)->Arg(256 << 20);

} // namespace
