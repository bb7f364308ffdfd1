/*
 * Serialises a scene or one of its parts by running the shared record layouts with a writer as
 * their visitor. Record hands a record to Describe, which calls back a method for each field, and
 * nested objects and lists come back through Record. TSceneWriter checks the version once and
 * makes a fresh TRecordWriter for each call, but all of them append to the same out_, so
 * successive calls join their records until Take is called. Where blocks were kept from a load,
 * they go out in preference to data rebuilt from pictures or files.
 */
#include "scenefile/scene_writer.h"

#include "base/stream.h"
#include "engine/frame.h"
#include "engine/kinetorama.h"
#include "engine/motion/audio_file.h"
#include "engine/motion/moving.h"
#include "engine/motion/moving_step.h"
#include "engine/motion/start_and_finish.h"
#include "engine/sprite.h"
#include "scenefile/record_layouts.h"
#include "scenefile/unused_layout.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace vis {

namespace {
// The bitmap file of a frame's stored picture. A loaded frame may keep its pixels only in
// Image (a copy of Picture); Picture still knows the stored format and palette.
std::vector<uint8_t> StoredPictureFile(const TFrame &f) {
  if (f.Picture && !f.Picture->Empty())
    return f.Picture->SaveToBitmapFile();
  // Without a Picture there is no stored format or palette to convert to, so an Image alone gives
  // an empty result, which BitmapBlock writes as size 0.
  if (!f.Picture || !f.Image || f.Image->Empty())
    return {};
  // The format and palette are set on a separate bitmap because the frame is only being read here.
  TBitmap copy;
  copy.Assign(*f.Image);
  copy.SetPixelFormat(f.Picture->PixelFormat());
  copy.SetPalette(f.Picture->Palette());
  return copy.SaveToBitmapFile();
}
} // namespace

namespace {
void Count(ByteWriter &w, size_t n) {
  w.Int32(static_cast<int32_t>(n));
}

// The size goes first even when there is no data: a 100-byte file takes 104 bytes, an empty one
// just the four zero bytes that the background reader takes as no picture.
void BitmapBlock(ByteWriter &w, const std::vector<uint8_t> &file) {
  Count(w, file.size());
  w.Bytes(file);
}

std::vector<uint8_t> SoundData(const TAudioFile &audio) {
  // Kept bytes win over the file, so a sound loaded for rewriting is saved even if FileName no
  // longer leads anywhere.
  if (audio.StoredData)
    return *audio.StoredData;
  // The error code keeps a failed lookup from throwing; such a sound is written as an empty block.
  std::error_code ec;
  if (audio.FileName.empty() || !std::filesystem::is_regular_file(audio.FileName, ec))
    return {};
  return ReadWholeFile(audio.FileName);
}

// Gives the record layouts their writing. Writing only reads the records; the
// layouts take them by reference for every direction.
class TRecordWriter {
public:
  TRecordWriter(ByteWriter &w, int32_t version) : w_(w), v_(version) {}

  // Object and List recurse through here, so nested records share w_ and v_ with the outer one.
  template <class T> void Record(const T &record) { Describe(*this, const_cast<T &>(record), v_); }

  static constexpr bool Holds(bool held) { return held; }

  void Int32(const char *, int32_t f) { w_.Int32(f); }
  void Byte(const char *, uint8_t f) { w_.Byte(f); }
  void KeptByte(const char *, uint8_t f) { w_.Byte(f); }
  void Flag(const char *, bool f) { w_.Flag(f); }
  void Color(const char *, TColor f) { w_.Color(f); }
  void Real(const char *, double f) { w_.Real(f); }
  void Text(const char *, const AnsiString &f) { w_.CountedString(f); }
  void Lines(const char *, const std::vector<AnsiString> &f) { w_.StringList(f); }
  void Point(const char *, const TPoint &p) {
    w_.Int32(p.X);
    w_.Int32(p.Y);
  }
  void PictureSize(const char *, int32_t f) { w_.Int32(f); }
  template <size_t N> void FixedBytes(const char *, const std::array<uint8_t, N> &f) {
    w_.Bytes(f);
  }
  // Reset and Copy have no bytes in the record. Doing nothing also keeps the promise that writing
  // leaves the scene as it was.
  template <class T> void Reset(const char *, T &, T) {}
  template <class T> void Copy(const char *, T &, const char *, const T &) {}
  void Group(const char *, TParamGroup &g) { DescribeGroup(*this, g); }

  // A kept group goes out as it was read; otherwise with its empty encoding.
  void UnusedGroup(const char *, const TStoredBytes &kept, const char *layout) {
    // The test is for presence, not length: a group kept with zero bytes writes nothing, while an
    // absent group with layout "I" writes four zero bytes.
    if (kept)
      w_.Bytes(*kept);
    else
      WriteEmptyFields(w_, layout);
  }
  void UnusedBlock(const char *, const TStoredBytes &kept) {
    BitmapBlock(w_, kept ? *kept : std::vector<uint8_t>{});
  }
  // A fixed block: empty unless kept, cut or padded to its size.
  void FixedBlock(const char *, const TStoredBytes &kept, size_t size) {
    // No size is stored in front, so the length must come out exact. With size 8, five kept bytes
    // are followed by three zeros, and ten kept bytes lose their last two.
    std::vector<uint8_t> block(size, 0);
    if (kept)
      std::copy_n(kept->begin(), std::min(block.size(), kept->size()), block.begin());
    w_.Bytes(block);
  }
  void SkippedBitmap(const char *name, const TStoredBytes &kept) { UnusedBlock(name, kept); }

  void Object(const char *, TMoving &m) { Record(m); }
  // The last argument serves directions that create items and is ignored here, which is why
  // Sprites can pass 0. The items must be pointers, since each is dereferenced.
  template <class Items, class Add> void List(const char *, const Items &list, Add &&) {
    Count(w_, list.size());
    for (const auto &item : list)
      Record(*item);
  }
  // LoadSprites is not consulted: the sprites the scene holds are written wherever the layout
  // places the call.
  void Sprites(const char *name, TKinetorama &scene, bool) { List(name, scene.Sprites, 0); }

  void BackgroundBitmap(const TKinetorama &s) {
    // Saving may restore a released picture; its content stays as it is.
    auto &background = const_cast<TBitmap &>(s.BackgroundPicture);
    // A kept block wins even when it is empty, and then size 0 is written whatever
    // BackgroundPicture holds.
    if (s.Stored.Background)
      BitmapBlock(w_, *s.Stored.Background);
    else
      BitmapBlock(w_, background.Empty() ? std::vector<uint8_t>{} : background.SaveToBitmapFile());
  }
  void FrameMedia(const TFrame &f) {
    // A frame without media gets no block at all here, not even a zero count, unlike FrameBitmap,
    // which writes at least its size.
    if (!f.HasMedia)
      return;
    const auto &media = Media(f);
    Count(w_, media.size());
    w_.Bytes(media);
  }
  void FrameBitmap(const TFrame &f) {
    // This comes before the media test, so a kept bitmap is written even beside a media block.
    if (f.Stored.Bitmap) {
      BitmapBlock(w_, *f.Stored.Bitmap);
      return;
    }
    // The picture is stored once. In format 15 a frame with non-empty media gets an empty bitmap
    // block; in format 14 the same frame falls back to its picture, provided PictureStored is set.
    const bool mediaBlock = v_ > 14 && f.HasMedia && !Media(f).empty();
    BitmapBlock(w_, !mediaBlock && f.PictureStored ? StoredPictureFile(f) : std::vector<uint8_t>{});
  }
  // A sound read from a record keeps its stored name; FileName may be the copy's path.
  void SoundName(const char *, const TAudioFile &a) {
    w_.CountedString(a.StoredName.empty() ? a.FileName : a.StoredName);
  }
  // The vis:: prefix is needed because this method hides the free function of the same name.
  void SoundData(const TAudioFile &a) { BitmapBlock(w_, vis::SoundData(a)); }

private:
  static const std::vector<uint8_t> &Media(const TFrame &f) {
    return f.Stored.Media ? *f.Stored.Media : f.MediaData;
  }
  ByteWriter &w_;
  int32_t v_;
};
} // namespace

TSceneWriter::TSceneWriter(int32_t version) : v_(version) {
  // Refused before a byte is written. This also stops 0, the index VersionIndexOfTag gives for an
  // unknown tag.
  if (version < 1 || version > 16)
    throw std::invalid_argument("format versions run from 1 to 16, not " + std::to_string(version));
}

void TSceneWriter::Scene(const TKinetorama &scene) {
  TRecordWriter(out_, v_).Record(scene);
}
void TSceneWriter::Sprite(const TSprite &sprite) {
  TRecordWriter(out_, v_).Record(sprite);
}
void TSceneWriter::Frame(const TFrame &frame) {
  TRecordWriter(out_, v_).Record(frame);
}
void TSceneWriter::Motion(const TMoving &moving) {
  TRecordWriter(out_, v_).Record(moving);
}
void TSceneWriter::Step(const TMovingStep &step) {
  TRecordWriter(out_, v_).Record(step);
}
void TSceneWriter::Audio(const TAudioFile &audio) {
  TRecordWriter(out_, v_).Record(audio);
}

// Only the record itself is returned; bytes that followed it in a loaded file are left to the
// caller to append.
std::vector<uint8_t> WriteSceneRecord(const TKinetorama &scene, int32_t version) {
  TSceneWriter writer(version);
  writer.Scene(scene);
  return writer.Take();
}

} // namespace vis
