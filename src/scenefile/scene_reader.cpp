// Reader of the scene record, and the reading of the scene's own blocks.
#include "scenefile/scene_reader.h"

#include "base/free_resources.h"
#include "engine/kinetorama.h"
#include "engine/motion/audio_file.h"
#include "engine/sprite.h"
#include "engine/stream_version.h"
#include "scenefile/record_reader.h"

namespace vis {

namespace {
// Below this percentage of free system resources no further sprite is read.
constexpr int32_t kSpriteReadingThreshold = 15;

void ReadSprite(TKinetorama &scene, TStream &stream) {
  scene.Sprites.push_back(scene.CreateSprite());
  scene.Sprites.back()->LoadFromStream(stream);
}
} // namespace

void TRecordReader::BackgroundBitmap(TKinetorama &s) {
  int32_t size = 0;
  r_.Int32(size);
  std::vector<uint8_t> copy;
  std::span<const uint8_t> file;
  if (size > 0) {
    file = r_.ExactView(static_cast<size_t>(size), copy);
    s.BackgroundPicture.LoadFromBitmapFile(file);
  }
  if (keep_)
    s.Stored.Background = copy.empty() ? std::vector(file.begin(), file.end()) : std::move(copy);
}

void TRecordReader::ReadItem(TAudioFile &sound, std::vector<std::unique_ptr<TAudioFile>> &) {
  sound.KeepStoredData = keep_;
  sound.LoadFromStream(r_.Stream());
}

void TRecordReader::Sprites(const char *, TKinetorama &s, bool first) {
  // The oldest formats store their sprites first, whatever the host asked for.
  if (first) {
    ReadCountedItems(r_, [&] { ReadSprite(s, r_.Stream()); });
    return;
  }
  if (!s.LoadSprites)
    return;
  s.Sprites.clear();
  int32_t count = 0;
  r_.Int32(count);
  for (int32_t i = 0; i < count && !r_.AtEnd(); ++i) {
    // Short of system resources the scene plays with the sprites read so far.
    if (FreeResourcesPercent() < kSpriteReadingThreshold)
      break;
    ReadSprite(s, r_.Stream());
  }
}

[[gnu::flatten]] void LoadSceneRecord(TKinetorama &s, TStream &stream) {
  const int32_t v = StreamVersion();
  TRecordReader r(stream, v, s.KeepStoredBlocks);
  r.Read(s);
}

[[gnu::flatten]] void TKinetorama::LoadFromStream(TStream &stream) {
  LoadSceneRecord(*this, stream);
}

} // namespace vis
