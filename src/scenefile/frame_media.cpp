// The one place where frame reading meets the JPEG, GIF and AVI decoders.
#include "scenefile/frame_media.h"

#include "base/errors.h"
#include "engine/frame.h"

#include <string>

namespace vis {

void LoadFrameMedia(TFrame &frame, ByteReader &r, int32_t mediaSize) {
  switch (frame.MediaFormat) {
  case mfJpeg:
  case mfGif:
  case mfAvi:
    r.ExactBlock(static_cast<size_t>(mediaSize));
    throw TReadError("Media format " + std::to_string(frame.MediaFormat) +
                     " cannot be decoded by this build.");
  default:
    throw TReadError("Unknown media format " + std::to_string(frame.MediaFormat) + ".");
  }
}

} // namespace vis
