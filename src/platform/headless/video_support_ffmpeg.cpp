/*
 * Answers the video support question with a constant yes, for FFmpeg builds.
 */
#include "platform/headless/video_support.h"

namespace vis {

bool VideoFilesSupported() {
  return true;
}

} // namespace vis
