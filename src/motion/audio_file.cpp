/*
 * Removes a temporary audio file on destruction and builds items that point back to their audio
 * file.
 */
#include "motion/audio_file.h"

#include <filesystem>
#include <system_error>

namespace vis {

TAudioFile::~TAudioFile() {
  if (IsTempFile && !FileName.empty()) {
    // Taking an error_code keeps a failed removal from throwing inside the destructor.
    std::error_code ignored;
    std::filesystem::remove(FileName, ignored);
  }
}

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
