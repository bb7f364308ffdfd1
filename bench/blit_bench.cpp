// Plain, colour-keyed and stretched copies of the software canvas next to SDL2's
// surface blits and memcpy, in megapixels of target per second.
#include "images/canvas.h"
#include "images/picture.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// The pattern can never produce this value by chance: its largest pixel, at (3839, 2159) of the 4K
// size, is 3839 * 7 + 2159 * 13 = 54940, far below the key's 0xFF00FF.
constexpr uint32_t kKey = 0x00FF00FF;

// Every fourth pixel is the key colour, the rest a pattern.
uint32_t Sample(int32_t x, int32_t y) {
  // The keys lie on diagonals, so a keyed copy meets runs of three pixels at most: row 0 has keys
  // at x = 0, 4, 8, row 1 at x = 3, 7, 11.
  return ((x + y) % 4 == 0) ? kKey : static_cast<uint32_t>((x * 7 + y * 13) & 0xFFFFFF);
}

void Fill(vis::TBitmap &b, int32_t w, int32_t h) {
  b.SetSize(w, h);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x)
      b.Scanline(y)[x] = Sample(x, y);
}

struct SurfaceDeleter {
  void operator()(SDL_Surface *s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Holds the same pixels as Fill gives a bitmap of that size, so both libraries copy the same
// picture.
Surface MakeSurface(int32_t w, int32_t h) {
  Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  // SDL turns alpha blending on for surfaces with an alpha channel. The samples have alpha 0, so a
  // blended blit would leave the target as it was instead of copying.
  SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_NONE);
  for (int32_t y = 0; y < h; ++y) {
    // The pitch counts bytes and may exceed w * 4, so the row is found on a byte pointer before
    // the cast.
    auto *row = reinterpret_cast<uint32_t *>(static_cast<uint8_t *>(s->pixels) + y * s->pitch);
    for (int32_t x = 0; x < w; ++x)
      row[x] = Sample(x, y);
  }
  return s;
}

// Takes the target pixels of one iteration and must run after the timed loop, when the iteration
// count is final. 1000 iterations of 1920 x 1080 are 2073.6 megapixels; in 2 seconds that shows as
// 1036.8.
void Rate(benchmark::State &state, int64_t pixels) {
  state.counters["MPix/s"] = benchmark::Counter(static_cast<double>(pixels) * 1e-6 *
                                                    static_cast<double>(state.iterations()),
                                                benchmark::Counter::kIsRate);
}

// ---- plain copy -------------------------------------------------------------------------

void BM_CopyOurs(benchmark::State &state) {
  const int32_t w = static_cast<int32_t>(state.range(0)), h = static_cast<int32_t>(state.range(1));
  vis::TBitmap src, dst;
  Fill(src, w, h);
  // Sized before the loop, so that the allocation is not timed.
  dst.SetSize(w, h);
  for (auto _ : state) {
    dst.Canvas().Draw(0, 0, src);
    // Makes the compiler treat the written pixels as read, so it can't drop or merge the copies.
    benchmark::ClobberMemory();
  }
  Rate(state, int64_t(w) * h);
}

void BM_CopySdl(benchmark::State &state) {
  const int32_t w = static_cast<int32_t>(state.range(0)), h = static_cast<int32_t>(state.range(1));
  Surface src = MakeSurface(w, h), dst = MakeSurface(w, h);
  for (auto _ : state) {
    SDL_BlitSurface(src.get(), nullptr, dst.get(), nullptr);
    benchmark::ClobberMemory();
  }
  Rate(state, int64_t(w) * h);
}

void BM_CopyMemcpy(benchmark::State &state) {
  const int32_t w = static_cast<int32_t>(state.range(0)), h = static_cast<int32_t>(state.range(1));
  // Both vectors are written here, so their pages are already in place when timing starts. The
  // content doesn't matter to memcpy.
  std::vector<uint32_t> src(size_t(w) * h, 1), dst(size_t(w) * h);
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), src.size() * 4);
    benchmark::ClobberMemory();
  }
  Rate(state, int64_t(w) * h);
}

// ---- colour-keyed copy ------------------------------------------------------------------

void BM_KeyedOurs(benchmark::State &state) {
  const int32_t w = static_cast<int32_t>(state.range(0)), h = static_cast<int32_t>(state.range(1));
  vis::TBitmap src, dst;
  Fill(src, w, h);
  dst.SetSize(w, h);
  for (auto _ : state) {
    dst.Canvas().DrawKeyed(0, 0, src, {0, 0, w, h}, vis::FromPixel(kKey));
    benchmark::ClobberMemory();
  }
  Rate(state, int64_t(w) * h);
}

void BM_KeyedSdl(benchmark::State &state) {
  const int32_t w = static_cast<int32_t>(state.range(0)), h = static_cast<int32_t>(state.range(1));
  Surface src = MakeSurface(w, h), dst = MakeSurface(w, h);
  // The key needs the same top byte as the pixels get below: 0x00FF00FF becomes 0xFFFF00FF in
  // both.
  SDL_SetColorKey(src.get(), SDL_TRUE, kKey | 0xFF000000u);
  // The pattern's pixels carry no alpha; key comparison in SDL includes it, so give the
  // source opaque pixels like the key.
  for (int32_t y = 0; y < h; ++y) {
    auto *row = reinterpret_cast<uint32_t *>(static_cast<uint8_t *>(src->pixels) + y * src->pitch);
    for (int32_t x = 0; x < w; ++x)
      row[x] |= 0xFF000000u;
  }
  for (auto _ : state) {
    SDL_BlitSurface(src.get(), nullptr, dst.get(), nullptr);
    benchmark::ClobberMemory();
  }
  Rate(state, int64_t(w) * h);
}

// ---- stretched copy: range(0) x range(1) target from a source of range(2) percent ------

void BM_StretchOurs(benchmark::State &state) {
  const int32_t w = static_cast<int32_t>(state.range(0)), h = static_cast<int32_t>(state.range(1));
  // The division truncates: 66 percent of 1920 x 1080 gives 1267 x 712.
  const int32_t sw = static_cast<int32_t>(w * state.range(2) / 100),
                sh = static_cast<int32_t>(h * state.range(2) / 100);
  vis::TBitmap src, dst;
  Fill(src, sw, sh);
  dst.SetSize(w, h);
  for (auto _ : state) {
    dst.Canvas().StretchDraw({0, 0, w, h}, src);
    benchmark::ClobberMemory();
  }
  Rate(state, int64_t(w) * h);
}

void BM_StretchSdl(benchmark::State &state) {
  const int32_t w = static_cast<int32_t>(state.range(0)), h = static_cast<int32_t>(state.range(1));
  const int32_t sw = static_cast<int32_t>(w * state.range(2) / 100),
                sh = static_cast<int32_t>(h * state.range(2) / 100);
  Surface src = MakeSurface(sw, sh), dst = MakeSurface(w, h);
  // Covers the whole target, so nothing is clipped and the same rectangle serves each iteration.
  SDL_Rect to{0, 0, w, h};
  for (auto _ : state) {
    SDL_BlitScaled(src.get(), nullptr, dst.get(), &to);
    benchmark::ClobberMemory();
  }
  Rate(state, int64_t(w) * h);
}

void Sizes(benchmark::internal::Benchmark *b) {
  // The order is width, height, as range(0) and range(1) read them. One picture takes 16 KB at the
  // small size and about 8.3 MB at the large one.
  b->Args({64, 64})->Args({1920, 1080});
}
// Plain copies also at 4K, where source and target outgrow the caches.
void CopySizes(benchmark::internal::Benchmark *b) {
  Sizes(b);
  b->Args({3840, 2160});
}
// Twice enlarged (32 x 32 to 64 x 64, 960 x 540 to 1920 x 1080) and 1.5 times (1280 x 720).
void StretchSizes(benchmark::internal::Benchmark *b) {
  // The third argument is the source's percentage, which the stretch benchmarks read as range(2);
  // they can't run with the two-argument size lists.
  b->Args({64, 64, 50})->Args({1920, 1080, 50})->Args({1920, 1080, 66});
}

} // namespace

// The three plain copies share one size list, so their rates can be compared row by row.
BENCHMARK(BM_CopyOurs)->Apply(CopySizes);
BENCHMARK(BM_CopySdl)->Apply(CopySizes);
BENCHMARK(BM_CopyMemcpy)->Apply(CopySizes);
BENCHMARK(BM_KeyedOurs)->Apply(Sizes);
BENCHMARK(BM_KeyedSdl)->Apply(Sizes);
BENCHMARK(BM_StretchOurs)->Apply(StretchSizes);
BENCHMARK(BM_StretchSdl)->Apply(StretchSizes);
