// Readers of the sprite record and of the motion record inside it.
#include "base/byte_reader.h"
#include "engine/frame.h"
#include "engine/sprite.h"
#include "motion/moving.h"
#include "motion/moving_step.h"
#include "motion/start_and_finish.h"
#include "scenefile/counted_items.h"
#include "scenefile/stream_version.h"

namespace vis {

void TSprite::LoadFromStream(TStream &stream) {
  const int32_t v = StreamVersion();
  ByteReader r(stream);

  Windows().clear();
  ReadCountedItems(r, [&] {
    Windows().push_back(std::make_unique<TStartAndFinish>());
    Windows().back()->Sprite = this;
    Windows().back()->LoadFromStream(stream);
  });

  Frames().clear();
  ReadCountedItems(r, [&] {
    TFrame &frame = AddFrame();
    frame.LoadFromStream(stream, true);
    if (frame.Discarded) // its picture was skipped for lack of system resources
      Frames().pop_back();
  });

  Moving().LoadFromStream(stream, this);
  if (v > 2)
    r.Flag(KeepMotion);
  if (v > 3)
    r.Byte(Mark);
  if (v > 13)
    r.CountedString(Name);
}

void TMoving::LoadFromStream(TStream &stream, TSprite *sprite) {
  const int32_t v = StreamVersion();
  ByteReader r(stream);

  Steps.clear();
  ReadCountedItems(r, [&] {
    TMovingStep &step = AddStepItem();
    step.LoadFromStream(stream, *Scene, sprite);
    LastX = step.OriginX;
    LastY = step.OriginY;
  });

  r.Int32(LastLoop);
  if (v > 1) {
    r.Flag(PixelCoords);
    r.Flag(PixelSpeed);
  }
  if (v > 5) {
    r.Flag(HotSpotInPercent);
    r.Int32(HotSpotX);
    r.Int32(HotSpotY);
    r.Flag(FitToScene);
  }
  if (v > 6)
    r.Flag(KeepAspect);
}

} // namespace vis
