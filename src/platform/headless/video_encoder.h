#pragma once
#include "images/picture.h"

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

namespace vis {

// A video file that cannot be created, encoded or finished; the text carries the
// library's own reason where there is one.
class EVideoError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Writes pictures as the frames of a video file.
class IVideoEncoder {
public:
  static constexpr int kSoundRate = 48000;

  virtual ~IVideoEncoder() = default;
  // The picture must have the size given when the encoder was made.
  virtual void AddFrame(const TBitmap &picture) = 0;
  // Interleaved stereo 16-bit samples at kSoundRate, following the ones before.
  virtual void AddSound(std::span<const int16_t> samples) = 0;
  virtual bool HasSound() const = 0;
  virtual void Finish() = 0;

  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // The encoder in use, e.g. "libx264" or "libvpx-vp9".
  virtual std::string CodecName() const = 0;
  virtual int64_t FrameCount() const = 0;
};

// The port's encoder (TVideoEncoder where FFmpeg is; see VideoFilesSupported). Throws
// EVideoError as TVideoEncoder does.
std::unique_ptr<IVideoEncoder> OpenVideoEncoder(const std::string &path, int width, int height,
                                                int fpsNumerator, int fpsDenominator = 1,
                                                bool sound = false, bool replace = true);

// Writes pictures as the frames of a video file (FFmpeg).
//
// The file name's extension picks container and codec (case does not matter):
//   .mp4  H.264 (libx264), or MPEG-4 Visual (mpeg4) when libx264 is missing
//   .webm VP9 (libvpx-vp9), or VP8 (libvpx)
//   .mkv  H.264, VP9 or MPEG-4 Visual, the first one present
//   .avi  MPEG-4 Visual
// Frames are stored as yuv420p (BT.709, limited range), which needs even sizes: an odd
// width or height grows by one pixel, filled by repeating the picture's last column or
// row, so nothing of the picture is lost. Width()/Height() give the stored size.
//
// The frame rate is fpsNumerator / fpsDenominator frames per second; a scene ticking
// every TimerInterval ms is (1000, TimerInterval).
//
// With `sound`, the file also gets a stereo sound track (.mp4 and .mkv AAC, .webm Opus
// or Vorbis, .avi MP3, AC-3 or MP2) of the samples given to AddSound.
//
// The video is written through TOutputFile (base/file_access.h): Finish() flushes the
// encoder, writes the trailer and puts the file in place; the destructor does it when
// Finish() was not called, and swallows errors there. An existing file is replaced only
// when `replace` is set.
class TVideoEncoder final : public IVideoEncoder {
public:
  TVideoEncoder(const std::string &path, int width, int height, int fpsNumerator,
                int fpsDenominator = 1, bool sound = false, bool replace = true);
  ~TVideoEncoder() override;
  TVideoEncoder(const TVideoEncoder &) = delete;
  TVideoEncoder &operator=(const TVideoEncoder &) = delete;

  void AddFrame(const TBitmap &picture) override;
  void AddSound(std::span<const int16_t> samples) override;
  bool HasSound() const override;
  void Finish() override;

  int Width() const override;
  int Height() const override;
  std::string CodecName() const override;
  int64_t FrameCount() const override;

private:
  struct TState;
  std::unique_ptr<TState> state_;
};

} // namespace vis
