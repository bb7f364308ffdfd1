// The one place where frame reading meets the JPEG, GIF and AVI decoders.
#include "scenefile/frame_media.h"

#include "base/errors.h"
#include "engine/frame.h"
#include "images/jpeg_image.h"

#include <string>

namespace vis {

namespace {
void LoadJpeg(TFrame &frame, ByteReader &r, int32_t size) {
  frame.MediaData = r.ExactBlock(static_cast<size_t>(size));
  TJPEGImage jpeg; // default settings: full colour, accurate integer transform
  jpeg.LoadFromBytes(frame.MediaData);
  if (TBitmap *bitmap = jpeg.Bitmap())
    frame.Picture->Assign(*bitmap);
}
} // namespace

void LoadFrameMedia(TFrame &frame, ByteReader &r, int32_t mediaSize) {
  switch (frame.MediaFormat) {
  case mfJpeg:
    LoadJpeg(frame, r, mediaSize);
    return;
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
