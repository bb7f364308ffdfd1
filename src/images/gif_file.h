#pragma once
#include "base/colour.h"
#include "base/stream.h"
#include "images/picture.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vis {

// GIF89a disposal methods: what happens to a sub-image's area before the next one.
enum class TGifDisposal : uint8_t { gdNone = 0, gdKeep = 1, gdBackground = 2, gdPrevious = 3 };

// One image of a GIF file, its colour indices deinterlaced, row by row.
struct TGifSubImage {
  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  bool Interlaced = false;
  bool HasLocalColorMap = false;
  std::vector<TColor> ColorMap; // the local table, else the global one
  std::vector<uint8_t> Indices; // Width x Height
  // From the graphic control extension.
  bool HasGraphicControl = false;
  int32_t Delay = 0; // hundredths of a second
  TGifDisposal Disposal = TGifDisposal::gdNone;
  int32_t TransparentIndex = -1; // -1: none

  bool HasTransparency() const { return TransparentIndex >= 0; }
  TColor ColorOf(uint8_t index) const {
    return index < ColorMap.size() ? ColorMap[index] : TColor(0);
  }
  TColor TransparentColor() const {
    return HasTransparency() ? ColorOf(static_cast<uint8_t>(TransparentIndex)) : TColor(0);
  }
};

// A GIF file as a source of frame pictures: its sub-images numbered from 1 and the
// picture composed from them as the animation advances.
class TGifFile {
public:
  TGifFile() = default;

  // Reads a complete GIF file from the stream's position. Throws TReadError on
  // a damaged file; the previous content is then kept.
  void LoadFromStream(TStream &stream);
  void LoadFromBytes(std::span<const uint8_t> data);

  int32_t SubImageCount() const { return static_cast<int32_t>(images_.size()); }
  // Sub-image n (1-based); a number outside the list gives the first. Needs a loaded file.
  const TGifSubImage &SubImage(int32_t n) const;
  int32_t Delay(const TGifSubImage &subImage) const { return subImage.Delay; }
  int32_t Delay(int32_t n) const { return Delay(SubImage(n)); }

  int32_t ScreenWidth() const { return screenWidth_; }
  int32_t ScreenHeight() const { return screenHeight_; }
  int32_t BackgroundIndex() const { return backgroundIndex_; }

  // The sub-image that the next NextFrame renders.
  int32_t CurrentIndex() const { return currentIndex_; }
  void SetCurrentIndex(int32_t n) { currentIndex_ = n; }
  // The sub-image that the last NextFrame rendered; 0 before the first.
  int32_t LastRenderedIndex() const { return lastRendered_; }

  // Composes the sub-image at the current index, hands the picture to bitmap
  // (24 bits per pixel) and moves the current index on. Running past the last
  // sub-image starts again at the first and sets EndReached.
  void NextFrame(TBitmap &bitmap);
  // Hands sub-image n, composed, to bitmap; renders from the first sub-image when n
  // lies behind. A number outside the list means the first.
  bool GetFrame(int32_t n, TBitmap &bitmap);

  bool EndReached() const { return endReached_; }
  void SetEndReached(bool v) { endReached_ = v; }
  bool TakeEndReached() {
    const bool v = endReached_;
    endReached_ = false;
    return v;
  }

  // The picture as composed so far.
  const TBitmap &Composed() const { return composed_; }

private:
  void Render(int32_t n);
  void Draw(const TGifSubImage &s);
  void CopyComposedTo(TBitmap &bitmap) const;

  std::vector<TGifSubImage> images_;
  int32_t screenWidth_ = 0, screenHeight_ = 0, backgroundIndex_ = 0;
  int32_t pictureWidth_ = 0, pictureHeight_ = 0;
  int32_t currentIndex_ = 1;
  int32_t lastRendered_ = 0;
  bool endReached_ = false;
  TBitmap composed_;
  uint32_t fill_ = 0x00FFFFFF;
  // The area under a sub-image that restores what was there before it.
  std::vector<uint32_t> saved_;
};

} // namespace vis
