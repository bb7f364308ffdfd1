/*
 * Measures encoding throughput for .mp4 and .webm output, with the drawing of each frame included
 * in the timed loop.
 */
#include "platform/headless/video_encoder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

// Frames per second that an 800 x 600 scene with a moving square encodes at.
void BM_VideoEncoder(benchmark::State &state, const char *extension) {
  namespace fs = std::filesystem;
  const std::string path =
      (fs::temp_directory_path() / (std::string("vis_bench") + extension)).string();
  vis::TBitmap picture;
  picture.SetSize(800, 600);
  {
    vis::TVideoEncoder video(path, 800, 600, 1000, 50);
    int index = 0;
    for (auto _ : state) {
      for (int y = 0; y < 600; ++y) {
        uint32_t *row = picture.Scanline(y);
        // The masks repeat 64-pixel squares every 128 pixels; each frame moves them 3 right and 1
        // down, so at index 1 one starts at (3, 1).
        for (int x = 0; x < 800; ++x)
          row[x] = ((x - 3 * index) & 127) < 64 && ((y - index) & 127) < 64 ? 0xFF8020 : 0x102040;
      }
      video.AddFrame(picture);
      ++index;
    }
    video.Finish();
  }
  // The inner scope has already destroyed the encoder, so it no longer uses the file.
  fs::remove(path);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_VideoEncoder, mp4, ".mp4")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VideoEncoder, webm, ".webm")->Unit(benchmark::kMillisecond);

} // namespace
