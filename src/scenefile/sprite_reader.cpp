// Readers of the sprite record and of the motion record inside it.
#include "engine/frame.h"
#include "engine/sprite.h"
#include "motion/moving.h"
#include "motion/moving_step.h"
#include "scenefile/record_reader.h"
#include "scenefile/stream_version.h"

namespace vis {

[[gnu::flatten]] void TSprite::LoadFromStream(TStream &stream) {
  const int32_t v = StreamVersion();
  TRecordReader r(stream, v, false);
  r.Sprite = this;
  r.Read(*this);
}

void TRecordReader::Object(const char *, TMoving &m) {
  m.LoadFromStream(r_.Stream(), Sprite);
}

[[gnu::flatten]] void TMoving::LoadFromStream(TStream &stream, TSprite *sprite) {
  const int32_t v = StreamVersion();
  TRecordReader r(stream, v, false);
  r.Sprite = sprite;
  r.Moving = this;
  r.Read(*this);
}

void TRecordReader::ReadItem(TMovingStep &step, std::vector<std::unique_ptr<TMovingStep>> &) {
  step.LoadFromStream(r_.Stream(), *Moving->Scene, Sprite);
  Moving->LastX = step.OriginX;
  Moving->LastY = step.OriginY;
}

} // namespace vis
