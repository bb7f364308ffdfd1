// Loading a large compressed scene: full-screen bitmaps in LZH chunks (4 frames make a
// 5.8 MB record, 35 a 50 MB one), made the way build makes containers. Reports the load's
// throughput over the decoded record and the memory it needed at its peak and kept
// afterwards; and the decoding of the chunks alone on one thread, on all, and by the
// classic decoder.
#include "base/byte_reader.h"
#include "base/parallel_for.h"
#include "engine/frame.h"
#include "engine/kinetorama.h"
#include "engine/sprite.h"
#include "lzh_reference.h"
#include "scenefile/chunk_decoding.h"
#include "scenefile/container_writer.h"
#include "scenefile/scene_loading.h"
#include "scenefile/scene_writer.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <string>
#include <sys/resource.h>

namespace {

using namespace vis;

constexpr int kWidth = 800, kHeight = 600;

// A picture that compresses like a photograph's flat parts: gradients with noise.
std::vector<uint8_t> FullScreenBitmap(int n) {
  TBitmap b;
  b.SetSize(kWidth, kHeight);
  uint32_t seed = 12345u + n;
  for (int y = 0; y < kHeight; ++y) {
    uint32_t *row = b.Scanline(y);
    for (int x = 0; x < kWidth; ++x) {
      seed = seed * 1103515245u + 12345u;
      const uint32_t noise = (seed >> 29) & 3;
      row[x] =
          ((x / 4 + n * 8) & 0xFF) << 16 | ((y / 3) & 0xFF) << 8 | (((x + y) / 8 + noise) & 0xFF);
    }
  }
  b.SetPixelFormat(TPixelFormat::pf24bit);
  return b.SaveToBitmapFile();
}

struct BigScene {
  std::vector<uint8_t> Container;
  size_t RecordSize = 0;
  size_t ChunkList = 0; // where the chunk count starts
};

// Scenes of `frames` 24-bit 800 x 600 bitmaps (1.44 MB each), made once per size.
const BigScene &Scene(int frames) {
  static std::map<int, BigScene> made;
  auto [it, fresh] = made.try_emplace(frames);
  if (!fresh)
    return it->second;
  BigScene &s = it->second;
  {
    TKinetorama k;
    int32_t index = 0;
    TSprite &sprite = k.AddSprite(index);
    for (int i = 0; i < frames; ++i) {
      TFrame &f = sprite.AddFrame();
      f.Kind = fkPicture;
      f.Stored.Bitmap = FullScreenBitmap(i);
    }
    const auto record = WriteSceneRecord(k, 16);
    s.RecordSize = record.size();
    s.Container = WriteContainer(record, ContainerOptions(16, true));
    s.ChunkList = WriteContainer({}, ContainerOptions(16, true)).size() - 4;
  }
  return s;
}

// Resident memory in kB from /proc/self/status ("VmRSS" now, "VmHWM" at the peak).
long StatusKb(const std::string &key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(key + ":", 0) == 0)
      return std::stol(line.substr(key.size() + 1));
  return 0;
}

// Lets VmHWM start again from the current resident size (Linux 4.0 and later).
bool ResetPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.close();
  return static_cast<bool>(clear);
}

void BM_LoadCompressedScene(benchmark::State &state) {
  const BigScene &big = Scene(static_cast<int>(state.range(0)));
  long peakKb = 0, keptKb = 0;
  bool peakKnown = true;
  for (auto _ : state) {
    const long before = StatusKb("VmRSS");
    peakKnown = ResetPeak() && peakKnown;
    {
      TKinetorama scene;
      TSpanStream stream(big.Container);
      const ContainerLoad load = LoadSceneContainer(scene, stream);
      if (load.LoadFailed)
        state.SkipWithError(load.Cause.c_str());
      keptKb = std::max(keptKb, StatusKb("VmRSS") - before);
      peakKb = std::max(peakKb, StatusKb("VmHWM") - before);
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(big.RecordSize));
  state.counters["container_MB"] = static_cast<double>(big.Container.size()) / (1 << 20);
  state.counters["record_MB"] = static_cast<double>(big.RecordSize) / (1 << 20);
  if (peakKnown)
    state.counters["peak_extra_MB"] = static_cast<double>(peakKb) / 1024;
  else {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["process_peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
  }
  state.counters["kept_MB"] = static_cast<double>(keptKb) / 1024;
}
// Wall-clock time: the chunks decode on several threads.
BENCHMARK(BM_LoadCompressedScene)
    ->Arg(4)
    ->Arg(35)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

void ChunkCounters(benchmark::State &state, const BigScene &big) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(big.RecordSize));
  state.counters["record_MB"] = static_cast<double>(big.RecordSize) / (1 << 20);
}

// threads 0: as many as the hardware has (what a load uses).
void BM_DecodeSceneChunks(benchmark::State &state) {
  const BigScene &big = Scene(static_cast<int>(state.range(0)));
  const auto threads = state.range(1) ? static_cast<unsigned>(state.range(1)) : HardwareThreads();
  for (auto _ : state) {
    TSpanStream s(std::span(big.Container).subspan(big.ChunkList));
    ContainerInfo info;
    benchmark::DoNotOptimize(DecodeChunks(s, info, threads).data());
  }
  ChunkCounters(state, big);
  state.counters["threads"] = threads;
}
BENCHMARK(BM_DecodeSceneChunks)
    ->ArgNames({"frames", "threads"})
    ->ArgsProduct({{4, 35}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5)
    ->UseRealTime();

struct ReferenceIo {
  const uint8_t *In, *InEnd;
  std::vector<uint8_t> *Out;
};

// The classic decoder, one chunk after the other, appending to the plain stream.
void BM_DecodeSceneChunksReference(benchmark::State &state) {
  const BigScene &big = Scene(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::vector<uint8_t> plain;
    plain.reserve(big.RecordSize);
    TSpanStream s(std::span(big.Container).subspan(big.ChunkList));
    ByteReader r(s);
    const int32_t count = r.ExactInt32();
    std::vector<uint8_t> stored(kChunkBufferSize);
    for (int32_t i = 0; i < count; ++i) {
      const auto size = static_cast<size_t>(r.ExactInt32());
      r.ExactBytes(stored.data(), size);
      ReferenceIo io{stored.data(), stored.data() + size, &plain};
      bench::ReferenceLzhDecode({[](void *c) {
                                   auto *io = static_cast<ReferenceIo *>(c);
                                   return io->In < io->InEnd ? int{*io->In++} : -1;
                                 },
                                 [](int b, void *c) {
                                   static_cast<ReferenceIo *>(c)->Out->push_back(
                                       static_cast<uint8_t>(b));
                                 },
                                 &io});
    }
    if (plain.size() != big.RecordSize)
      state.SkipWithError("decode mismatch");
    benchmark::DoNotOptimize(plain.data());
  }
  ChunkCounters(state, big);
}
BENCHMARK(BM_DecodeSceneChunksReference)
    ->ArgName("frames")
    ->Arg(4)
    ->Arg(35)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5)
    ->UseRealTime();

} // namespace
