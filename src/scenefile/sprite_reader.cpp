// Readers of the sprite record and of the motion record inside it.
#include "engine/frame.h"
#include "engine/motion/moving.h"
#include "engine/motion/moving_step.h"
#include "engine/sprite.h"
#include "engine/stream_version.h"
#include "scenefile/record_reader.h"

namespace vis {

[[gnu::flatten]] void TSprite::LoadFromStream(TStream &stream) {
  const int32_t v = StreamVersion();
  TRecordReader r(stream, v, false);
  // Must be set before Read, because Object passes it on to the sprite's motion.
  r.Sprite = this;
  r.Read(*this);
}

// The motion reads itself with a new TRecordReader on the same stream, so it continues where the
// sprite's fields stopped.
void TRecordReader::Object(const char *, TMoving &m) {
  m.LoadFromStream(r_.Stream(), Sprite);
}

[[gnu::flatten]] void TMoving::LoadFromStream(TStream &stream, TSprite *sprite) {
  const int32_t v = StreamVersion();
  TRecordReader r(stream, v, false);
  r.Sprite = sprite;
  // ReadItem dereferences Moving for each step, so this too must precede Read.
  r.Moving = this;
  r.Read(*this);
}

void TRecordReader::ReadItem(TMovingStep &step, std::vector<std::unique_ptr<TMovingStep>> &) {
  step.LoadFromStream(r_.Stream(), *Moving->Scene, Sprite);
  // Overwritten by each step, so the last one read remains.
  Moving->LastX = step.OriginX;
  Moving->LastY = step.OriginY;
}

} // namespace vis
