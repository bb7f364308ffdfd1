/*
 * Plays a clip from an AVI file: a scene record is copied to a temporary file, opened through the
 * registered reader, and decoded frame by frame on request. Opening also makes a second copy for
 * the sound track, whose path goes to the lent player once the clip has shown frame 1. The current
 * frame number carries the playing state between calls, wrapping to 1 at the end. Open failures
 * leave the source null, which GetFrame reports as false.
 */
#include "images/avi_image.h"

#include "base/rounding.h"
#include "images/media_player_iface.h"
#include "images/picture.h"

#include <algorithm>
#include <utility>

namespace vis {

namespace {

// Names built from the tick count are tried with the next few counts when taken.
constexpr uint32_t kSoundCopyTries = 16;

int32_t ClampToInt32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

} // namespace

TAviUnavailable::TAviUnavailable()
    : TReadError("The Windows AVI library has not found. Please check the file avifil32.dll.") {}

TAviOpenError::TAviOpenError(const std::string &name)
    : TFileError("Cannot open the file \"" + name + "\". Probably file is busy.") {}

TAVIObject::TAVIObject() {
  if (!AviAvailable())
    throw TAviUnavailable();
}

TAVIObject::~TAVIObject() = default;

std::unique_ptr<TAviSource> TAVIObject::OpenFile(const std::string &name) {
  const TAviSourceFactory factory = AviSourceFactory();
  std::unique_ptr<TAviSource> source;
  // A missing factory, a null result and a thrown standard exception all end in the same
  // TAviOpenError.
  try {
    if (factory)
      source = factory(name);
  } catch (const std::exception &) {
    source.reset();
  }
  if (!source)
    throw TAviOpenError(name);
  AudioStreamCount = source->Info().AudioStreamCount;
  return source;
}

bool TAVIObject::OpenVideoStream(const TAviSource &source) {
  const TAviStreamInfo &info = source.Info();
  if (!info.HasVideo)
    return false;
  // The 64-bit difference cannot overflow. Start 1 with Length 100 gives 99, and a negative result
  // becomes 0.
  Length = std::max(0, ClampToInt32(int64_t{info.Length} - info.Start));
  StartFrame = info.Start;
  // The cap keeps the rounded rate within 32 bits. Rate 30000 with Scale 1001 is 29.97 and gives
  // 30.
  FramesPerSecond =
      info.Scale == 0 ? 20 : RoundHalfEven(std::min<double>(double(info.Rate) / info.Scale, 1e9));
  return true;
}

TAVIImage::TAVIImage(TTickClock clock, std::shared_ptr<TTempFolder> folder)
    : clock_(std::move(clock)), folder_(std::move(folder)) {
  StartTick = clock_();
}

TAVIImage::~TAVIImage() {
  Close();
}

void TAVIImage::LoadFromStream(ByteReader &reader) {
  AnsiString name;
  int32_t size = 0;
  reader.CountedString(name);
  reader.Int32(size);
  TStream &stream = reader.Stream();
  if (size <= 0)
    return;
  if (size > stream.Remaining()) { // a damaged record: nothing after it can be trusted
    stream.Seek(stream.Size());
    return;
  }
  const int64_t end = stream.Position() + size;

  const uint32_t tick = clock_();
  // A taken name is tried once more with the next tick; after that the record is skipped.
  auto created = CreateTempFile(folder_, ClipTempName(tick, name), TNameClash::Fail);
  if (!created)
    created = CreateTempFile(folder_, ClipTempName(tick + 1, name), TNameClash::Fail);
  if (!created || !CopyToTempFile(stream, size, *created->Writer) || !created->Writer->Close()) {
    stream.Seek(end); // the partial copy goes with `created`
    return;
  }
  // The writer is let go before the reader opens the same file.
  created->Writer.reset();
  Open(created->File.Path());
  // Must follow Open, whose Close removes the file held in ownedClip_; taken over earlier, the new
  // clip would be deleted before it is read.
  ownedClip_ = std::move(created->File);
}

void TAVIImage::Open(const std::string &fileName) {
  Close();
  clipFile_ = fileName;
  try {
    auto source = OpenFile(fileName);
    if (!OpenVideoStream(*source))
      return;
    if (AudioStreamCount > 0 && !MakeSoundCopy())
      return;
    // Assigned last, so a clip counts as open only when its video stream and any needed sound copy
    // are ready.
    source_ = std::move(source);
  } catch (const std::exception &) {
    source_.reset();
  }
}

// The sound track plays from a copy of its own, so that the player and the frame
// reader never share a file.
bool TAVIImage::MakeSoundCopy() {
  const uint32_t tick = clock_();
  for (uint32_t i = 0; i < kSoundCopyTries; ++i) {
    auto created = CreateTempFile(folder_, ClipSoundTempName(tick + i), TNameClash::Fail);
    if (!created)
      continue;
    TFileStream clip(clipFile_);
    // Only a refused file name leads to another try; a failed copy gives up at once.
    if (!CopyToTempFile(clip, clip.Size(), *created->Writer) || !created->Writer->Close())
      return false;
    soundFile_ = created->File.Path();
    soundCopy_ = std::move(created->File);
    return true;
  }
  return false;
}

void TAVIImage::Close() {
  // The reader goes first, because Windows may refuse to delete a file that is still open. The
  // clip name and frame number keep their values.
  source_.reset();
  ownedClip_.Remove();
  soundCopy_.Remove();
  soundFile_.clear();
}

bool TAVIImage::GetFrame(int32_t index, TBitmap &bitmap) {
  if (!source_)
    return false;
  try {
    if (bitmap.Empty())
      bitmap.SetSize(2, 2);
    // This tests the frame fetched before this call, so the clock and sound start on the call
    // after frame 1. The player is dropped even when there is no sound file.
    if (CurrentFrame == 1) {
      StartTick = clock_();
      if (TMediaPlayerIface *player = std::exchange(Player, nullptr);
          player && !soundFile_.empty()) {
        try {
          player->SetFileName(soundFile_);
          player->Open();
          player->Play();
        } catch (const std::exception &) {
          // a clip without sound still plays
        }
      }
    }
    int32_t frame = index;
    // With StartFrame 0 and Length 10, index 10 fetches frame 1 and sets EndReached; the next call
    // then restarts StartTick.
    if (int64_t{index} >= int64_t{StartFrame} + Length) {
      frame = 1;
      EndReached = true;
    } else if (index < StartFrame) {
      frame = StartFrame;
    }
    source_->ReadFrame(frame, bitmap);
    CurrentFrame = frame;
    return true;
  } catch (const std::exception &) {
    // After a failure NextFrame asks for frame 1 again.
    CurrentFrame = 0;
    return false;
  }
}

bool TAVIImage::NextFrame(TBitmap &bitmap) {
  return GetFrame(ClampToInt32(int64_t{CurrentFrame} + 1), bitmap);
}

bool TAVIImage::TakeEndReached() {
  return std::exchange(EndReached, false);
}

} // namespace vis
