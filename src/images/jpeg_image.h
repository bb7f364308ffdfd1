#pragma once
#include "base/errors.h"
#include "base/stream.h"
#include "images/picture.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace vis {

// A JPEG picture that cannot be decoded, or decoded with warnings.
class EJPEGException : public TReadError {
public:
  using TReadError::TReadError;
};

// A JPEG file held in memory and decoded into a bitmap. Every loader and setter
// decodes again; an empty source leaves no bitmap.
class TJPEGImage {
public:
  TJPEGImage();
  ~TJPEGImage();
  TJPEGImage(const TJPEGImage &) = delete;
  TJPEGImage &operator=(const TJPEGImage &) = delete;

  // Copies the whole stream (from its start) and decodes; no stream clears the source.
  void LoadFromStream(TStream *stream);
  void LoadFromStream(TStream &stream) { LoadFromStream(&stream); }
  void LoadFromBytes(std::span<const uint8_t> data);
  // An empty name clears the source; a file that cannot be read throws TFileError.
  void LoadFromFile(const std::string &name);

  // 0 = quantise to 16 colours, 1 = 256 colours, 2 = full colour.
  uint8_t ColorMode() const { return colorMode_; }
  void SetColorMode(uint8_t value);
  // 0 = accurate integer, 1 = fast integer, 2 = floating point.
  uint8_t DctMethod() const { return dctMethod_; }
  void SetDctMethod(uint8_t value);
  // 0 = none, 1 = Floyd-Steinberg, 2 = ordered.
  uint8_t DitherMode() const { return ditherMode_; }
  void SetDitherMode(uint8_t value);
  // Index 0 FastDecode, 1 Grayscale, 2 NoSmoothing, 3 OnePass.
  void SetOption(int index, bool value);
  bool FastDecode() const { return fastDecode_; }
  bool Grayscale() const { return grayscale_; }
  bool NoSmoothing() const { return noSmoothing_; }
  bool OnePass() const { return onePass_; }

  // Progress is reported each time decoding passes another multiple of this percentage.
  int32_t ProgressStep = 10;
  std::function<void(TJPEGImage &sender)> OnProgress;
  // Kept with the picture; decoding does not use it.
  int32_t Quality = 75;

  const std::vector<uint8_t> &SourceData() const { return sourceData_; }
  const std::string &FileName() const { return fileName_; }
  // The decoded picture; null when the source is empty.
  TBitmap *Bitmap() { return bitmap_.get(); }

private:
  void Decode();

  std::vector<uint8_t> sourceData_;
  std::string fileName_;
  uint8_t colorMode_ = 2;
  uint8_t dctMethod_ = 0;
  uint8_t ditherMode_ = 1;
  bool fastDecode_ = false;
  bool grayscale_ = false;
  bool noSmoothing_ = false;
  bool onePass_ = false;
  std::unique_ptr<TBitmap> bitmap_;
};

} // namespace vis
