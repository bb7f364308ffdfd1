// Loading a large compressed scene: ~40 MB of full-screen bitmaps in LZH chunks, made
// the way build makes containers. Reports the load's throughput over the decoded
// record and the memory it needed at its peak and kept afterwards.
#include "engine/frame.h"
#include "engine/kinetorama.h"
#include "engine/sprite.h"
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
// 28 frames make the ~40 MB scene; 7 and 14 show that the cost grows in proportion.
BENCHMARK(BM_LoadCompressedScene)
    ->Arg(7)
    ->Arg(14)
    ->Arg(28)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
