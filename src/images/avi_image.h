#pragma once
#include "base/byte_reader.h"
#include "base/errors.h"
#include "base/temp_files.h"
#include "images/avi_source.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace vis {

class TBitmap;
class TMediaPlayerIface;

// No clip reader is registered.
class TAviUnavailable : public TReadError {
public:
  TAviUnavailable();
};

// A clip file that cannot be opened.
class TAviOpenError : public TFileError {
public:
  explicit TAviOpenError(const std::string &name);
};

// Milliseconds since some fixed moment; wraps like the system tick count.
using TTickClock = std::function<uint32_t()>;

// Access to a clip file through the registered reader.
class TAVIObject {
public:
  // Throws TAviUnavailable when no reader is registered.
  TAVIObject();
  virtual ~TAVIObject();
  TAVIObject(const TAVIObject &) = delete;
  TAVIObject &operator=(const TAVIObject &) = delete;

  int32_t Length = 0;          // frames of the video stream
  int32_t FramesPerSecond = 0; // rate / scale rounded; 20 when the scale is 0
  int32_t StartFrame = 0;
  int32_t AudioStreamCount = 0;

protected:
  // Opens the file and counts its audio streams; throws TAviOpenError.
  std::unique_ptr<TAviSource> OpenFile(const std::string &name);
  // Takes the video stream's numbers; false when the file has no video stream.
  bool OpenVideoStream(const TAviSource &source);
};

// A clip as the picture source of a frame: written from the scene to a temporary file,
// its frames fetched one by one, its sound track handed to the scene's player.
class TAVIImage : public TAVIObject {
public:
  // `clock` gives the tick count; `folder` takes the temporary files (none: clips from
  // the scene stay closed).
  explicit TAVIImage(TTickClock clock, std::shared_ptr<TTempFolder> folder = TempFolder());
  ~TAVIImage() override;

  // Reads a clip record (counted-string name, int32 size, the AVI file) and opens it.
  // A clip that cannot be written or opened is skipped and shows nothing.
  void LoadFromStream(ByteReader &reader);
  // Opens a clip file; failures leave the clip closed and raise nothing.
  void Open(const std::string &fileName);
  void Close();

  // Fetches frame `index` into `bitmap`; false when there is no clip or it fails.
  bool GetFrame(int32_t index, TBitmap &bitmap);
  bool NextFrame(TBitmap &bitmap);
  bool TakeEndReached();

  bool IsOpen() const { return source_ != nullptr; }
  const std::string &ClipFile() const { return clipFile_; }
  bool OwnsClipFile() const { return ownedClip_.Owns(); }
  const std::string &SoundFile() const { return soundFile_; }

  int32_t CurrentFrame = 0; // last fetched frame; 0 = none yet
  bool EndReached = false;
  uint32_t StartTick = 0; // when the clip last started from its beginning
  // Lent by the scene engine; used once to start the sound track, then dropped.
  TMediaPlayerIface *Player = nullptr;

private:
  bool MakeSoundCopy();

  TTickClock clock_;
  std::shared_ptr<TTempFolder> folder_;
  std::unique_ptr<TAviSource> source_;
  std::string clipFile_;
  TTempFile ownedClip_;
  std::string soundFile_;
  TTempFile soundCopy_;
};

} // namespace vis
