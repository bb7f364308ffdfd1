// The merge of a tick's changed rectangles on its own: snowflakes of 6 x 6 pixels in a
// band 300 pixels high across a 1920-pixel screen, each with its old and new place
// (3 pixels apart), in random order; the index's sweeps until nothing merges, and the
// plain loops' for the smaller counts. Denser bands make larger clusters, and past
// about 3,000 flakes the whole band merges into one rectangle: what the tick's merge
// costs as its sprites crowd.
#include "engine/changed_rects.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

using namespace vis;

std::vector<TRect> Flakes(int32_t count) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int32_t> x(0, 1914), y(200, 500);
  std::vector<TRect> rects;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t l = x(rng), t = y(rng);
    rects.push_back({l, t, l + 6, t + 6});
    rects.push_back({l, t + 3, l + 6, t + 9});
  }
  return rects;
}

void BM_MergeChangedRects(benchmark::State &state) {
  const std::vector<TRect> flakes = Flakes(static_cast<int32_t>(state.range(0)));
  TChangedRectsIndex index(TRect{0, 0, 1920, 1080});
  std::vector<TRect> rects;
  int64_t sweeps = 0, left = 0;
  for (auto _ : state) {
    rects = flakes;
    index.Build(rects);
    while (index.Merge(rects))
      ++sweeps;
    left += static_cast<int64_t>(rects.size());
  }
  state.counters["sweeps"] =
      benchmark::Counter(static_cast<double>(sweeps), benchmark::Counter::kAvgIterations);
  state.counters["rects_left"] =
      benchmark::Counter(static_cast<double>(left), benchmark::Counter::kAvgIterations);
}

void BM_MergeChangedRectsPlain(benchmark::State &state) {
  const std::vector<TRect> flakes = Flakes(static_cast<int32_t>(state.range(0)));
  std::vector<TRect> rects;
  for (auto _ : state) {
    rects = flakes;
    while (MergeChangedRects(rects)) {
    }
  }
}

BENCHMARK(BM_MergeChangedRectsPlain)
    ->ArgName("flakes")
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MergeChangedRects)
    ->ArgName("flakes")
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMicrosecond);

} // namespace
