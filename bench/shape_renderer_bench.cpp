#include "engine/shape_renderer.h"
#include "images/picture.h"

#include <benchmark/benchmark.h>

namespace {

// A painted scene background: a full-screen rounded rectangle with a gradient bevel and fill.
void BM_DrawShapeBackground(benchmark::State &state) {
  vis::TBitmap bm;
  bm.SetSize(1024, 768);
  for (auto _ : state) {
    bm.Canvas().ClearClip();
    vis::DrawShape(4, bm, 0, vis::TColor(0x400000), vis::TColor(0xFFC080), 135, 1, 12,
                   vis::TColor(0xFFFFFF), vis::TColor(0x404040), 6, vis::TColor(0x000080), 40);
    benchmark::DoNotOptimize(bm.Pixels().data());
  }
}
BENCHMARK(BM_DrawShapeBackground)->Unit(benchmark::kMillisecond);

} // namespace
