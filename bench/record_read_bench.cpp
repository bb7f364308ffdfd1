// Reading the records of a large scene without pictures: many sprites, each with show
// windows, frames that hold no picture, and a long path, and sounds with many schedule
// items. What it measures is the field-by-field reading of the records, in the newest
// format and in an older one, with the step preparation that reading does.
// Counters: records = records read per load.
#include "../tests/support/scene_build.h"
#include "base/stream.h"
#include "engine/kinetorama.h"
#include "engine/motion/audio_file.h"
#include "engine/motion/start_and_finish.h"
#include "engine/stream_version.h"
#include "scenefile/scene_writer.h"

#include <benchmark/benchmark.h>

#include <map>

namespace {

using namespace vis;

constexpr int kSprites = 300, kWindows = 4, kFrames = 6, kSteps = 40;
constexpr int kSounds = 20, kItems = 50;

std::vector<uint8_t> BuildRecord(int32_t version) {
  TKinetorama k;
  k.SceneName = "Record reading";
  k.DialogLines1 = {"one line", "another line"};
  for (int a = 0; a < kSounds; ++a) {
    k.AudioFiles.push_back(std::make_unique<TAudioFile>());
    k.AudioFiles.back()->FileName = "sound.wav";
    for (int i = 0; i < kItems; ++i)
      k.AudioFiles.back()->AddItem(i * 10, i * 10 + 5, i % 2 == 0);
  }
  for (int s = 0; s < kSprites; ++s) {
    TSprite &sprite = test::AppendSprite(k);
    sprite.Name = "Sprite";
    for (int w = 0; w < kWindows; ++w) {
      sprite.Windows().push_back(std::make_unique<TStartAndFinish>());
      sprite.Windows().back()->StartTick = w * 100;
      sprite.Windows().back()->FinishTick = w * 100 + 50;
    }
    for (int f = 0; f < kFrames; ++f) {
      TFrame &frame = sprite.AddFrame();
      frame.Kind = fkPicture;
      frame.FileName = "frame.bmp";
      frame.Duration = f + 1;
    }
    for (int i = 0; i < kSteps; ++i)
      test::AddAreaStep(sprite.Moving(), i % 2 ? skLine : skBounce, i, i, 400 + i, 300 + i)
          .Duration = 20;
  }
  return WriteSceneRecord(k, version);
}

const std::vector<uint8_t> &Record(int32_t version) {
  static std::map<int32_t, std::vector<uint8_t>> made;
  auto [it, fresh] = made.try_emplace(version);
  if (fresh)
    it->second = BuildRecord(version);
  return it->second;
}

void BM_ReadSceneRecord(benchmark::State &state) {
  const auto version = static_cast<int32_t>(state.range(0));
  const auto &record = Record(version);
  for (auto _ : state) {
    TKinetorama scene;
    TSpanStream stream(record);
    SetStreamVersion(version);
    scene.LoadFromStream(stream);
    SetStreamVersion(kNewestStreamVersion);
    benchmark::DoNotOptimize(scene.Sprites.size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(record.size()));
  state.counters["records"] =
      1 + kSounds * (1 + kItems) + kSprites * (1 + kWindows + kFrames + 1 + kSteps);
}
BENCHMARK(BM_ReadSceneRecord)->Arg(16)->Arg(9)->Unit(benchmark::kMillisecond);

} // namespace
