// Reader of the frame record: its stored picture or media and its rendering settings.
#include "base/byte_reader.h"
#include "base/errors.h"
#include "engine/frame.h"
#include "engine/kinetorama.h"
#include "engine/sprite.h"
#include "host/free_resources.h"
#include "images/min_gdi_bitmap.h"
#include "scenefile/byte_capture.h"
#include "scenefile/frame_media.h"
#include "scenefile/stream_version.h"

namespace vis {

namespace {
// Below this percentage of free system resources a stored bitmap is not loaded.
constexpr int32_t kBitmapLoadThreshold = 12;
// Format 12 stores its authoring parameters as one fixed block.
constexpr int64_t kFormat12ParamBlockSize = 1212;

void ReadParamGroup(ByteReader &r, TParamGroup &g) {
  r.CountedString(g.Text1);
  r.CountedString(g.Text2);
  r.CountedString(g.Text3);
  r.Bytes(g.Data.data(), g.Data.size());
}

void ReadPoint(ByteReader &r, TPoint &p) {
  r.Int32(p.X);
  r.Int32(p.Y);
}

void TakeSizeOfPicture(TFrame &f) {
  f.Width = f.Picture->Width();
  f.Height = f.Picture->Height();
  f.PictureStored = true;
}

void ReadMedia(ByteReader &r, TFrame &f, bool withPictures, bool keep) {
  r.Flag(f.HasMedia);
  r.Int32(f.MediaFormat);
  if (!f.HasMedia)
    return;
  int32_t size = 0;
  r.Int32(size);
  TByteCapture block(r.Stream(), keep);
  if (size > 0 && !withPictures) {
    r.Skip(size);
  } else if (size > 0) {
    f.Media = std::monostate{};
    LoadFrameMedia(f, r, size);
    TakeSizeOfPicture(f);
  }
  f.Stored.Media = block.Take();
}

void ReadBitmap(ByteReader &r, TFrame &f, bool withPictures, bool keep) {
  int32_t size = 0;
  r.Int32(size);
  if (size <= 0) {
    if (keep)
      f.Stored.Bitmap.emplace();
    return;
  }
  if (!withPictures) {
    TByteCapture block(r.Stream(), keep);
    r.Skip(size);
    f.Stored.Bitmap = block.Take();
    return;
  }
  auto file = r.ExactBlock(static_cast<size_t>(size));
  if (FreeResourcesPercent() < kBitmapLoadThreshold)
    f.Discarded = true;
  else
    f.Picture->LoadFromBitmapFile(file);
  TakeSizeOfPicture(f);
  if (keep)
    f.Stored.Bitmap = std::move(file);
}

void ReadFields(ByteReader &r, TFrame &f, int32_t v, bool keep) {
  r.CountedString(f.FileName);
  r.Int32(f.Duration);
  r.Flag(f.UseKeyColor);
  r.Color(f.KeyColor);

  int32_t unusedBitmap = 0; // an authoring copy of the picture
  r.Int32(unusedBitmap);
  TByteCapture authoring(r.Stream(), keep);
  r.Skip(unusedBitmap);
  f.Stored.AuthoringBitmap = authoring.Take();

  r.Int32(f.Kind);
  r.CountedString(f.Text);
  r.Byte(f.FontCharset);
  r.Color(f.FontColor);
  r.Int32(f.FontHeight);
  r.CountedString(f.FontName);
  r.Byte(f.FontPitch);
  r.Byte(f.FontStyle);
  r.Color(f.TextBackColor);
  r.Int32(f.TextEffect);
  r.Int32(f.ShadowDistance);
  r.Int32(f.ShadowPosition);
  r.Color(f.ShadowColor);
  r.Int32(f.ExtrudeDepth);
  r.Int32(f.ExtrudeAngle);
  r.Color(f.ExtrudeColor);

  if (v >= 9) {
    r.Int32(f.TransparentX);
    r.Int32(f.TransparentY);
  } else {
    f.TransparentX = 0;
    f.TransparentY = 0;
  }
  if (v == 12) {
    TByteCapture block(r.Stream(), keep);
    r.Skip(kFormat12ParamBlockSize);
    f.Stored.Format12Block = block.Take();
  }
  if (v > 12) {
    ReadParamGroup(r, f.ParamGroup1);
    ReadParamGroup(r, f.ParamGroup2);
    r.Int32(f.SpareValue);
    r.Byte(f.SpareFlag);
    r.Byte(f.Stored.UnusedByte);

    r.Int32(f.ShapeGradientStyle);
    r.Color(f.ShapeFillColor2);
    r.Color(f.ShapeFillColor1);
    r.Color(f.ShapeBackColor);
    r.Int32(f.ShapeGradientAngle);
    r.Int32(f.ShapeBevelStyle);
    r.Int32(f.ShapeBevelWidth);
    r.Color(f.ShapeBevelLightColor);
    r.Color(f.ShapeBevelShadowColor);
    r.Int32(f.ShapeBorderWidth);
    r.Color(f.ShapeBorderColor);
    r.Int32(f.ShapeCornerRadius);
    ReadPoint(r, f.LineStart);
    ReadPoint(r, f.LineEnd);
  }
  if (v > 13) {
    r.Int32(f.Width);
    r.Int32(f.Height);
  }
}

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

void TFrame::LoadFromStream(TStream &stream, bool withPictures) {
  const int32_t v = StreamVersion();
  ByteReader r(stream);
  const bool keep = Sprite && Sprite->Scene && Sprite->Scene->KeepStoredBlocks;
  PictureStored = false;
  if (!withPictures)
    Width = Height = 1;

  if (v > 14)
    ReadMedia(r, *this, withPictures, keep);
  ReadBitmap(r, *this, withPictures, keep);
  ReadFields(r, *this, v, keep);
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
