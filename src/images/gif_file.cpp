/*
 * Decodes a complete GIF through giflib into sub-images of colour indices, then composes them into
 * one picture on demand. LoadFromBytes collects everything in locals and moves it into the members
 * only after the last check, which is how a failed load keeps the previous content. GetFrame
 * repeats NextFrame until the wanted sub-image is reached; NextFrame calls Render, copies the
 * composed picture out and advances the index. Composition is incremental: composed_, saved_,
 * fill_ and lastRendered_ together describe the last rendered sub-image, so they must be changed
 * together.
 */
#include "images/gif_file.h"

#include "base/errors.h"

#include <algorithm>
#include <memory>
#include <string>

#include <gif_lib.h>

namespace vis {
namespace {

// Limits that keep a hostile file from taking unbounded memory: pixels of one
// sub-image or of the composed picture, and colour indices held in all.
constexpr int64_t kMaxPixels = 64ll * 1024 * 1024;
constexpr int64_t kMaxTotalIndices = 256ll * 1024 * 1024;

[[noreturn]] void Invalid(const std::string &why) {
  throw TReadError("GIF image is not valid: " + why + ".");
}

// GifErrorString returns null for a code it doesn't know, hence the fallback text.
[[noreturn]] void LibraryError(int code) {
  const char *text = GifErrorString(code);
  Invalid(text ? text : "the decoder failed");
}

// A read position over bytes owned by the caller. pos never exceeds data.size(), so the
// subtraction in ReadBytes cannot wrap. It must outlive the giflib handle, which holds a pointer
// to it.
struct Reader {
  std::span<const uint8_t> data;
  size_t pos = 0;
};

// giflib's input callback. A short count tells the library that the data has ended: with 10 bytes
// left, a request for 16 returns 10 and the next one returns 0.
int ReadBytes(GifFileType *gif, GifByteType *dst, int n) {
  auto *r = static_cast<Reader *>(gif->UserData);
  const size_t count = std::min(static_cast<size_t>(std::max(n, 0)), r->data.size() - r->pos);
  std::copy_n(r->data.data() + r->pos, count, dst);
  r->pos += count;
  return static_cast<int>(count);
}

// Lets unique_ptr close the handle on every exit from LoadFromBytes, including the throws. The
// close error is dropped because the pixels have been copied out by then.
struct GifCloser {
  void operator()(GifFileType *gif) const {
    int error = 0;
    DGifCloseFile(gif, &error);
  }
};

// Copies the table, since giflib frees its own. An empty result means that there is no table.
std::vector<TColor> ColorsOf(const ColorMapObject *map) {
  std::vector<TColor> colors;
  if (!map || !map->Colors)
    return colors;
  for (int i = 0; i < map->ColorCount; ++i)
    colors.push_back(
        TColor::FromRgb(map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue));
  return colors;
}

// Without any colour table the indices are shown as a grey ramp.
std::vector<TColor> GreyRamp() {
  std::vector<TColor> colors;
  for (int i = 0; i < 256; ++i)
    colors.push_back(TColor::FromRgb(i, i, i));
  return colors;
}

// Expects Width, Height and Interlaced to be set and the size to be checked. giflib delivers rows
// strictly in file order, so only the destination row differs between the two layouts.
void ReadPixels(GifFileType *gif, TGifSubImage &s) {
  s.Indices.assign(static_cast<size_t>(s.Width) * s.Height, 0);
  auto line = [&](int32_t y) {
    if (DGifGetLine(gif, s.Indices.data() + static_cast<size_t>(y) * s.Width, s.Width) == GIF_ERROR)
      LibraryError(gif->Error);
  };
  if (!s.Interlaced) {
    for (int32_t y = 0; y < s.Height; ++y)
      line(y);
    return;
  }
  // Interlaced rows arrive in four passes: every 8th from 0, every 8th from 4,
  // every 4th from 2, every 2nd from 1.
  static constexpr int32_t start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
  // With 10 rows the passes fill 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9: each row exactly
  // once.
  for (int pass = 0; pass < 4; ++pass)
    for (int32_t y = start[pass]; y < s.Height; y += step[pass])
      line(y);
}

// A sub-image's area, clipped to the picture.
struct Area {
  int32_t x0, y0, x1, y1;
};
// The right and bottom edges are excluded. With w = 100, Left = 90 and Width = 20 give columns 90
// to 99.
Area Clip(const TGifSubImage &s, int32_t w, int32_t h) {
  Area a{std::max(s.Left, 0), std::max(s.Top, 0), std::min(s.Left + s.Width, w),
         std::min(s.Top + s.Height, h)};
  // A sub-image wholly outside the picture covers nothing.
  a.x1 = std::max(a.x1, a.x0);
  // Left = 120 with w = 100 first gives x1 = 100, below x0; raising it to 120 makes the width
  // zero. A negative width would break the row copies in Render.
  a.y1 = std::max(a.y1, a.y0);
  return a;
}

} // namespace

void TGifFile::LoadFromStream(TStream &stream) {
  std::vector<uint8_t> data(static_cast<size_t>(stream.Remaining()));
  data.resize(stream.Read(data.data(), data.size()));
  LoadFromBytes(data);
}

void TGifFile::LoadFromBytes(std::span<const uint8_t> data) {
  Reader reader{data, 0};
  int error = 0;
  std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&reader, ReadBytes, &error));
  if (!gif)
    LibraryError(error);
  // DGifOpen has already read the header and the global table, so this is available before the
  // first record.
  const std::vector<TColor> global = ColorsOf(gif->SColorMap);

  std::vector<TGifSubImage> images;
  int64_t totalIndices = 0;
  int32_t maxWidth = 0, maxHeight = 0;
  TGifSubImage pending; // carries the graphic control of the next image
  bool done = false;
  while (!done) {
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR) {
      // A file that ends without its trailer keeps the images it completed.
      if (!images.empty() && reader.pos >= data.size())
        break;
      LibraryError(gif->Error);
    }
    switch (type) {
    case IMAGE_DESC_RECORD_TYPE: {
      if (DGifGetImageDesc(gif.get()) == GIF_ERROR)
        LibraryError(gif->Error);
      const GifImageDesc &d = gif->Image;
      // A graphic control applies to one image only, so it is taken over here and pending goes
      // back to its defaults.
      TGifSubImage s = pending;
      pending = TGifSubImage{};
      s.Left = d.Left;
      s.Top = d.Top;
      s.Width = d.Width;
      s.Height = d.Height;
      s.Interlaced = d.Interlace;
      if (s.Width <= 0 || s.Height <= 0)
        Invalid("an image has no size");
      // 64-bit arithmetic, because GIF sides reach 65535 and their product overflows 32 bits.
      const int64_t pixels = static_cast<int64_t>(s.Width) * s.Height;
      totalIndices += pixels;
      maxWidth = std::max(maxWidth, s.Width);
      maxHeight = std::max(maxHeight, s.Height);
      // The composed picture takes its width and height from possibly different images: one of
      // 60000 x 1 and one of 1 x 60000 are small alone but would need 3.6 billion pixels together.
      // The test precedes the allocation in ReadPixels.
      if (pixels > kMaxPixels || totalIndices > kMaxTotalIndices ||
          static_cast<int64_t>(maxWidth) * maxHeight > kMaxPixels)
        Invalid("the pictures are too large");
      s.HasLocalColorMap = d.ColorMap != nullptr;
      s.ColorMap = s.HasLocalColorMap ? ColorsOf(d.ColorMap) : global;
      if (s.ColorMap.empty())
        s.ColorMap = GreyRamp();
      ReadPixels(gif.get(), s);
      images.push_back(std::move(s));
      break;
    }
    case EXTENSION_RECORD_TYPE: {
      int code = 0;
      GifByteType *block = nullptr;
      if (DGifGetExtension(gif.get(), &code, &block) == GIF_ERROR)
        LibraryError(gif->Error);
      GraphicsControlBlock gcb;
      // block[0] is the length of the sub-block and its data starts at block + 1.
      if (code == GRAPHICS_EXT_FUNC_CODE && block &&
          DGifExtensionToGCB(block[0], block + 1, &gcb) == GIF_OK) {
        pending.HasGraphicControl = true;
        pending.Delay = gcb.DelayTime;
        // The file's field has three bits; the values 4 to 7 have no enumerator and become gdNone.
        pending.Disposal = gcb.DisposalMode >= 0 && gcb.DisposalMode <= 3
                               ? static_cast<TGifDisposal>(gcb.DisposalMode)
                               : TGifDisposal::gdNone;
        pending.TransparentIndex = gcb.TransparentColor;
      }
      // The remaining sub-blocks must be read up to the null block, or the next record type would
      // be read from the middle of the extension.
      while (block) {
        if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR)
          LibraryError(gif->Error);
      }
      break;
    }
    case TERMINATE_RECORD_TYPE:
      done = true;
      break;
    default:
      Invalid("an unknown block was found");
    }
  }
  if (images.empty())
    Invalid("the file holds no image");

  // No member has been touched before this point. Resetting lastRendered_ and freeing composed_
  // makes the next Render start afresh.
  images_ = std::move(images);
  screenWidth_ = gif->SWidth;
  screenHeight_ = gif->SHeight;
  backgroundIndex_ = gif->SBackGroundColor;
  // The picture is as large as the widest and the tallest sub-image, not the logical screen; Clip
  // cuts off what lies beyond it.
  pictureWidth_ = maxWidth;
  pictureHeight_ = maxHeight;
  currentIndex_ = 1;
  lastRendered_ = 0;
  endReached_ = false;
  composed_.FreeImage();
  saved_.clear();
}

const TGifSubImage &TGifFile::SubImage(int32_t n) const {
  if (images_.empty())
    throw TReadError("GIF image is not valid: the file holds no image.");
  if (n < 1 || n > SubImageCount())
    n = 1;
  return images_[n - 1];
}

void TGifFile::Draw(const TGifSubImage &s) {
  const Area a = Clip(s, pictureWidth_, pictureHeight_);
  for (int32_t y = a.y0; y < a.y1; ++y) {
    const uint8_t *src = s.Indices.data() + static_cast<size_t>(y - s.Top) * s.Width;
    uint32_t *dst = composed_.Scanline(y);
    // x counts picture columns, so Left is subtracted to find the source column. A
    // TransparentIndex of -1 equals no index, and every pixel is then painted.
    for (int32_t x = a.x0; x < a.x1; ++x) {
      const uint8_t index = src[x - s.Left];
      if (static_cast<int32_t>(index) != s.TransparentIndex)
        dst[x] = ToPixel(s.ColorOf(index));
    }
  }
}

// Needs n within 1 .. SubImageCount(). The sub-image to dispose of is the one rendered last, which
// need not be n - 1 after SetCurrentIndex.
void TGifFile::Render(int32_t n) {
  const TGifSubImage &s = images_[n - 1];
  const bool fresh = n == 1 || composed_.Empty() || lastRendered_ < 1;
  if (fresh) {
    // fill_ is kept for later sub-images, because gdBackground clears to this colour and not to
    // the file's background index.
    fill_ = s.HasTransparency() ? ToPixel(s.TransparentColor()) : 0x00FFFFFFu;
    composed_.SetPixelFormat(TPixelFormat::pf24bit);
    composed_.SetSize(pictureWidth_, pictureHeight_);
    std::fill(composed_.Pixels().begin(), composed_.Pixels().end(), fill_);
  } else {
    // The previous sub-image's disposal comes first.
    const TGifSubImage &prev = images_[lastRendered_ - 1];
    const Area a = Clip(prev, pictureWidth_, pictureHeight_);
    if (prev.Disposal == TGifDisposal::gdBackground) {
      for (int32_t y = a.y0; y < a.y1; ++y)
        std::fill(composed_.Scanline(y) + a.x0, composed_.Scanline(y) + a.x1, fill_);
    } else if (prev.Disposal == TGifDisposal::gdPrevious && !saved_.empty()) {
      // saved_ holds just the clipped area, rows packed without gaps, so src advances by the
      // area's width: 200 values for an area of 20 x 10.
      const uint32_t *src = saved_.data();
      for (int32_t y = a.y0; y < a.y1; ++y, src += a.x1 - a.x0)
        std::copy(src, src + (a.x1 - a.x0), composed_.Scanline(y) + a.x0);
    }
  }
  saved_.clear();
  // The copy is taken after the previous disposal and before Draw; taken later, it would contain
  // the very sub-image it has to remove.
  if (s.Disposal == TGifDisposal::gdPrevious) {
    const Area a = Clip(s, pictureWidth_, pictureHeight_);
    for (int32_t y = a.y0; y < a.y1; ++y)
      saved_.insert(saved_.end(), composed_.Scanline(y) + a.x0, composed_.Scanline(y) + a.x1);
  }
  Draw(s);
}

void TGifFile::CopyComposedTo(TBitmap &bitmap) const {
  bitmap.SetPixelFormat(TPixelFormat::pf24bit);
  bitmap.SetSize(composed_.Width(), composed_.Height());
  std::copy(composed_.Pixels().begin(), composed_.Pixels().end(), bitmap.Pixels().begin());
  bitmap.SetModified(true);
}

void TGifFile::NextFrame(TBitmap &bitmap) {
  if (images_.empty())
    return;
  if (currentIndex_ < 1)
    currentIndex_ = 1;
  // The end is reported when the animation wraps, not when the last sub-image is shown: with 3
  // sub-images, the fourth call sets endReached_.
  if (currentIndex_ > SubImageCount()) {
    currentIndex_ = 1;
    endReached_ = true;
  }
  Render(currentIndex_);
  CopyComposedTo(bitmap);
  // Updated only now, because Render reads the old value to find the previous sub-image.
  lastRendered_ = currentIndex_;
  ++currentIndex_;
}

bool TGifFile::GetFrame(int32_t n, TBitmap &bitmap) {
  if (images_.empty())
    return false;
  if (n < 1 || n > SubImageCount())
    n = 1;
  // Already composed, so it is only copied and the current index stays where it is.
  if (n == lastRendered_ && !composed_.Empty()) {
    CopyComposedTo(bitmap);
    return true;
  }
  // Composition can't run backwards. After sub-image 5, a request for 3 renders 1, 2 and 3, while
  // a request for 7 renders just 6 and 7. Resetting an index past the end here also keeps
  // NextFrame from setting endReached_.
  if (n < currentIndex_ || currentIndex_ < 1 || currentIndex_ > SubImageCount())
    currentIndex_ = 1;
  do
    NextFrame(bitmap);
  while (lastRendered_ != n);
  return true;
}

} // namespace vis
