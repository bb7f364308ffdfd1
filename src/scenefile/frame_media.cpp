// The one place where frame reading meets the JPEG, GIF and AVI decoders.
#include "scenefile/frame_media.h"

#include "base/errors.h"
#include "engine/frame.h"
#include "engine/frame_media_clock.h"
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

void LoadGif(TFrame &frame, ByteReader &r, int32_t size) {
  auto gif = std::make_unique<TGifFile>();
  std::vector<uint8_t> copy;
  gif->LoadFromBytes(r.ExactView(static_cast<size_t>(size), copy));
  gif->GetFrame(1, *frame.Picture);
  frame.Media = std::move(gif);
}

void LoadAvi(TFrame &frame, ByteReader &r, int32_t size) {
  // The clip reads its own record; the block it lies in must be there in full.
  if (size > r.Stream().Remaining())
    throw TReadError("Stream read error.");
  auto clip = std::make_unique<TAVIImage>(FrameMediaClock());
  clip->LoadFromStream(r);
  clip->Player = nullptr;
  clip->GetFrame(1, *frame.Picture);
  frame.Media = std::move(clip);
}
} // namespace

void LoadFrameMedia(TFrame &frame, ByteReader &r, int32_t mediaSize) {
  switch (frame.MediaFormat) {
  case mfJpeg:
    LoadJpeg(frame, r, mediaSize);
    return;
  case mfGif:
    LoadGif(frame, r, mediaSize);
    return;
  case mfAvi:
    LoadAvi(frame, r, mediaSize);
    return;
  default:
    throw TReadError("Unknown media format " + std::to_string(frame.MediaFormat) + ".");
  }
}

} // namespace vis
