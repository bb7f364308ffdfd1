#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace vis {

class TBitmap;

// What a clip file tells about itself, in the units of its video stream header.
struct TAviStreamInfo {
  bool HasVideo = false;
  int32_t Start = 0;  // number of the video stream's first frame
  int32_t Length = 0; // the stream's length as its header states it
  uint32_t Rate = 0;  // frames per second = Rate / Scale
  uint32_t Scale = 0;
  int32_t AudioStreamCount = 0;
};

// Reads the video frames of one AVI file.
class TAviSource {
public:
  virtual ~TAviSource() = default;
  virtual const TAviStreamInfo &Info() const = 0;
  // Decodes frame `index` (counted like Info().Start) into `bitmap`: its size becomes
  // the frame's, its pixels the frame's. Throws TReadError when the frame cannot be
  // decoded. Any index may be asked in any order.
  virtual void ReadFrame(int32_t index, TBitmap &bitmap) = 0;
};

// Opens a clip file; throws TFileError or TReadError when it cannot.
using TAviSourceFactory = std::unique_ptr<TAviSource> (*)(const std::string &path);

// The port registers its reader at start-up; without one there are no clips.
void RegisterAviSourceFactory(TAviSourceFactory factory);
TAviSourceFactory AviSourceFactory();
inline bool AviAvailable() {
  return AviSourceFactory() != nullptr;
}

} // namespace vis
