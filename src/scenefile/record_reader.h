#pragma once
#include "base/byte_reader.h"
#include "scenefile/byte_capture.h"
#include "scenefile/counted_items.h"
#include "scenefile/record_layouts.h"
#include "scenefile/unused_layout.h"

#include <array>
#include <cstdint>

namespace vis {

// Gives the record layouts their reading: plain reads into the fields, so that a
// stream cut short leaves the rest at their defaults; kept blocks are copied when the
// load keeps them. The record entry points (LoadFromStream) set up one per record;
// they are flattened ([[gnu::flatten]]), so that the walk compiles to the straight run of
// reads that a hand-written reader would be.
class TRecordReader {
public:
  TRecordReader(TStream &stream, int32_t version, bool keep)
      : r_(stream), version_(version), keep_(keep) {}

  // What the readers of nested records need to know.
  TSprite *Sprite = nullptr; // the sprite whose records are read
  TMoving *Moving = nullptr; // the motion controller whose steps are read
  bool WithPictures = true;  // a frame decodes its pictures (otherwise skips them)

  template <class T> void Read(T &record) { Describe(*this, record, version_); }

  static constexpr bool Holds(bool held) { return held; }

  void Int32(const char *, int32_t &f) { r_.Int32(f); }
  void Byte(const char *, uint8_t &f) { r_.Byte(f); }
  void KeptByte(const char *, uint8_t &f) { r_.Byte(f); }
  void Flag(const char *, bool &f) { r_.Flag(f); }
  void Color(const char *, TColor &f) { r_.Color(f); }
  void Real(const char *, double &f) { r_.Real(f); }
  void Text(const char *, AnsiString &f) { r_.CountedString(f); }
  void Lines(const char *, std::vector<AnsiString> &f) {
    f.clear();
    r_.StringList(f);
  }
  void Point(const char *, TPoint &p) {
    r_.Int32(p.X);
    r_.Int32(p.Y);
  }
  void PictureSize(const char *, int32_t &f) { r_.Int32(f); }
  template <size_t N> void FixedBytes(const char *, std::array<uint8_t, N> &f) {
    r_.Bytes(f.data(), f.size());
  }
  template <class T> void Reset(const char *, T &f, T value) { f = value; }
  template <class T> void Copy(const char *, T &f, const char *, const T &from) { f = from; }
  void Group(const char *, TParamGroup &g) { DescribeGroup(*this, g); }

  void UnusedGroup(const char *, TStoredBytes &kept, const char *layout) {
    TByteCapture group(r_.Stream(), keep_);
    SkipUnusedFields(r_, layout);
    kept = group.Take();
  }
  void UnusedBlock(const char *, TStoredBytes &kept) {
    int32_t size = 0;
    r_.Int32(size);
    Skipped(kept, size);
  }
  void FixedBlock(const char *, TStoredBytes &kept, size_t size) {
    Skipped(kept, static_cast<int64_t>(size));
  }
  void SkippedBitmap(const char *name, TStoredBytes &kept) { UnusedBlock(name, kept); }

  // Nested records read through their own entry points, which keep what each does
  // after reading (preparing a step, decoding a frame's pictures).
  void Object(const char *, TMoving &m);
  template <class Items, class Add> void List(const char *, Items &list, Add &&add) {
    list.clear();
    ReadCountedItems(r_, [&] { ReadItem(add(), list); });
  }
  void Sprites(const char *, TKinetorama &scene, bool first);

  void BackgroundBitmap(TKinetorama &s);
  void FrameMedia(TFrame &f);
  void FrameBitmap(TFrame &f);
  void SoundName(const char *, TAudioFile &a);
  void SoundData(TAudioFile &a);

private:
  void Skipped(TStoredBytes &kept, int64_t size) {
    TByteCapture block(r_.Stream(), keep_);
    r_.Skip(size);
    kept = block.Take();
  }
  template <class T, class Items> void ReadItem(T &item, Items &) {
    Describe(*this, item, version_);
  }
  void ReadItem(TFrame &frame, TFrameList &frames);
  void ReadItem(TMovingStep &step, std::vector<std::unique_ptr<TMovingStep>> &);
  void ReadItem(TAudioFile &sound, std::vector<std::unique_ptr<TAudioFile>> &);

  ByteReader r_;
  int32_t version_;
  bool keep_;
};

} // namespace vis
