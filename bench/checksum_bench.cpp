#include "base/stream.h"
#include "scenefile/file_checksum.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_FileChecksum(benchmark::State &state) {
  std::vector<uint8_t> file(static_cast<size_t>(state.range(0)));
  uint32_t seed = 1;
  for (auto &b : file) {
    seed = seed * 1103515245u + 12345u;
    b = static_cast<uint8_t>(seed >> 16);
  }
  for (auto _ : state) {
    vis::TSpanStream s(file);
    benchmark::DoNotOptimize(vis::ComputeFileChecksum(s).ComputedChecksum);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_FileChecksum)->Arg(8 << 20);

} // namespace
