// Loading and ticking the saver file that VISTRELLE_BENCH_SAVER names, as the headless
// commands do (with the installed fonts): the native side of the web player's figures,
// which scripts/bench-web shows beside the browser's.
#include "platform/headless/headless_run.h"
#include "platform/linux/text_rasterizer_install.h"
#include "scenefile/saver_file.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

using namespace vis;

// The container of the saver file, read once; empty without one.
std::span<const uint8_t> Container() {
  static const std::vector<uint8_t> bytes = [] {
    std::vector<uint8_t> b;
    if (const char *path = std::getenv("VISTRELLE_BENCH_SAVER")) {
      std::ifstream in(path, std::ios::binary);
      b.assign(std::istreambuf_iterator<char>(in), {});
    }
    static const bool fonts = InstallFreeTypeTextRasterizer(); // text frames as the tool draws them
    (void)fonts;
    return b;
  }();
  return bytes.empty() ? std::span<const uint8_t>() : SplitSaverFile(bytes).Container;
}

void BM_LoadSaverFile(benchmark::State &state) {
  const std::span<const uint8_t> container = Container();
  if (container.empty()) {
    state.SkipWithError("VISTRELLE_BENCH_SAVER names no saver file");
    return;
  }
  for (auto _ : state) {
    THeadlessRun run(container, {});
    benchmark::DoNotOptimize(run.Scene().Sprites.size());
  }
}
BENCHMARK(BM_LoadSaverFile)->Unit(benchmark::kMillisecond);

// Ticks at 1920 x 1080 into the headless window (the copies to the window included).
void BM_TickSaverFile(benchmark::State &state) {
  const std::span<const uint8_t> container = Container();
  if (container.empty()) {
    state.SkipWithError("VISTRELLE_BENCH_SAVER names no saver file");
    return;
  }
  THeadlessOptions o;
  o.Width = 1920;
  o.Height = 1080;
  THeadlessRun run(container, o);
  run.Tick(); // the first tick paints the whole background
  for (auto _ : state)
    run.Tick();
  state.counters["ticks_per_s"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TickSaverFile)->Unit(benchmark::kMicrosecond);

} // namespace
