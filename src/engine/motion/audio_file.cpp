/*
 * Appends schedule entries to a sound; each is allocated separately, so returned references stay
 * valid while the list grows.
 */
#include "engine/motion/audio_file.h"

namespace vis {

TAudioItem &TAudioFile::AddItem(int32_t startTick, int32_t stopTick, bool stopAtTick) {
  Items.push_back(std::make_unique<TAudioItem>());
  TAudioItem &item = *Items.back();
  item.AudioFile = this;
  item.StartTick = startTick;
  item.StopTick = stopTick;
  item.StopAtTick = stopAtTick;
  return item;
}

} // namespace vis
