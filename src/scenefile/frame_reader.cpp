// Reader of the frame record: its stored picture or media and its rendering settings.
#include "base/errors.h"
#include "base/free_resources.h"
#include "engine/frame.h"
#include "engine/kinetorama.h"
#include "engine/sprite.h"
#include "engine/stream_version.h"
#include "engine/tick_interrupt.h"
#include "images/min_gdi_bitmap.h"
#include "scenefile/frame_media.h"
#include "scenefile/record_reader.h"

namespace vis {

namespace {
// Below this percentage of free system resources a stored bitmap is not loaded.
constexpr int32_t kBitmapLoadThreshold = 12;

void TakeSizeOfPicture(TFrame &f) {
  f.Width = f.Picture->Width();
  f.Height = f.Picture->Height();
  f.PictureStored = true;
}
} // namespace

void TRecordReader::FrameMedia(TFrame &f) {
  if (!f.HasMedia)
    return;
  int32_t size = 0;
  r_.Int32(size);
  TByteCapture block(r_.Stream(), keep_);
  if (size > 0 && !WithPictures) {
    r_.Skip(size);
  } else if (size > 0) {
    f.Media = std::monostate{};
    LoadFrameMedia(f, r_, size);
    TakeSizeOfPicture(f);
  }
  f.Stored.Media = block.Take();
}

void TRecordReader::FrameBitmap(TFrame &f) {
  int32_t size = 0;
  r_.Int32(size);
  if (size <= 0) {
    if (keep_)
      f.Stored.Bitmap.emplace();
    return;
  }
  if (!WithPictures) {
    Skipped(f.Stored.Bitmap, size);
    return;
  }
  std::vector<uint8_t> copy;
  const std::span<const uint8_t> file = r_.ExactView(static_cast<size_t>(size), copy);
  if (FreeResourcesPercent() < kBitmapLoadThreshold)
    f.Discarded = true;
  else
    f.Picture->LoadFromBitmapFile(file);
  TakeSizeOfPicture(f);
  if (keep_)
    f.Stored.Bitmap = copy.empty() ? std::vector(file.begin(), file.end()) : std::move(copy);
}

void TRecordReader::ReadItem(TFrame &frame, TFrameList &frames) {
  // A frame's picture can take long to make: a run that is to end need not wait for
  // the rest of the scene.
  if (RunEndRequested())
    throw TLoadEnded();
  frame.LoadFromStream(r_.Stream(), true);
  if (frame.Discarded) // its picture was skipped for lack of system resources
    frames.pop_back();
}

namespace {
// The key colour of a rendered picture: the colour of its key pixel.
void TakeKeyColorFromImage(TFrame &f) {
  TMinGDIBitmap &image = *f.Image;
  image.Restore();
  if (f.TransparentX >= 0 && f.TransparentY >= 0 && f.TransparentX < image.Width() &&
      f.TransparentY < image.Height()) {
    f.TransparentColor = TColor(FromPixel(image.Scanline(f.TransparentY)[f.TransparentX]).Rgb());
    f.HasTransparentColor = true;
  }
  image.Store();
}
} // namespace

[[gnu::flatten]] void TFrame::LoadFromStream(TStream &stream, bool withPictures) {
  const int32_t v = StreamVersion();
  TRecordReader r(stream, v, Sprite && Sprite->Scene && Sprite->Scene->KeepStoredBlocks);
  r.WithPictures = withPictures;
  PictureStored = false;
  if (!withPictures)
    Width = Height = 1;
  r.Read(*this);
  if (!withPictures)
    return;

  if (!PictureStored)
    RenderUnstoredPicture();
  RebuildImage();
  if (!PictureStored && Kind >= fkText && Kind <= fkLine)
    TakeKeyColorFromImage(*this);
  Picture->StoreAndRelease();
  // Without the resource-saving scheme the release above keeps the pixels, while Image
  // already holds the same picture: keep one copy. Picture keeps its size-less format
  // and palette, which the palette choice reads.
  if (!ResourceScheme::ToolhelpAvailable && !Image->Empty() && !Picture->Empty())
    Picture->FreeImage();
}

} // namespace vis
