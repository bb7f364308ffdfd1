#pragma once
#include "base/stream.h"

#include <cstdint>

namespace vis {

class TSprite;

// One show window of a sprite: the ticks of the loop in which it is shown.
class TStartAndFinish {
public:
  void LoadFromStream(TStream &stream);

  int32_t StartTick = 1;
  int32_t FinishTick = 3;
  TSprite *Sprite = nullptr;
};

} // namespace vis
