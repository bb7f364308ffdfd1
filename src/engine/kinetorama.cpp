#include "engine/kinetorama.h"

#include "base/random.h"
#include "engine/box_cover.h"
#include "engine/changed_rects.h"
#include "engine/motion/audio_file.h"
#include "engine/scene_sounds.h"
#include "engine/sprite.h"
#include "engine/stream_version.h"

#include <algorithm>
#include <string>

namespace vis {

TKinetorama::TKinetorama() {
  BackgroundPicture.SetSize(100, 100);
  BackgroundBitmap.SetSize(100, 100);
  ScreenBitmap.SetSize(100, 100);
  Random::RandomizeFromClock();
  SetStreamVersion(kNewestStreamVersion);
}

TKinetorama::~TKinetorama() {
  // The player closes first, while the sound files it may hold open still exist; then
  // the sprites in list order (their clips may hold the player), then the sounds.
  // Destructors swallow their own failures.
  Sounds.reset();
  for (auto &sprite : Sprites)
    sprite.reset();
  Sprites.clear();
  AudioFiles.clear();
}

std::unique_ptr<TSprite> TKinetorama::CreateSprite() {
  return std::make_unique<TSprite>(*this);
}

TSprite &TKinetorama::AddSprite(int32_t &index) {
  Sprites.push_back(CreateSprite());
  index = static_cast<int32_t>(Sprites.size()) - 1;
  TSprite &sprite = *Sprites.back();
  sprite.Name = "Sprite " + std::to_string(index + 1);
  return sprite;
}

void TKinetorama::RemoveMarkedSprites() {
  std::erase_if(Sprites, [](const std::unique_ptr<TSprite> &s) { return s->Mark == 1; });
}

} // namespace vis
