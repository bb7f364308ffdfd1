#pragma once
#include "engine/stream_version.h"
#include "scenefile/record_layouts.h"
#include "tool/hex_text.h"
#include "tool/unpack_folder.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace vis::tool {

// Gives the record layouts their scene description: every field under its name, in
// every format. As info shows a scene, only what playback uses; with every stored
// field, also the kept bytes and groups that writing the record again needs, and
// with a folder, the embedded pictures, clips and sounds as files in it.
class TJsonWriter {
public:
  using json = nlohmann::ordered_json;

  TJsonWriter(bool everyStoredField, TUnpackFolder *folder)
      : every_(everyStoredField), folder_(folder) {}

  // Describing only reads the record; the layouts take every record by reference.
  template <class T> json Record(const T &record) {
    json fields = json::object(), files = json::object(), unused = json::object();
    std::swap(j_, fields);
    std::swap(files_, files);
    std::swap(unused_, unused);
    Describe(*this, const_cast<T &>(record), kNewestStreamVersion);
    std::swap(j_, fields);
    std::swap(files_, files);
    std::swap(unused_, unused);
    Finish(fields, record, std::move(files), std::move(unused));
    return fields;
  }

  static constexpr bool Holds(bool) { return true; }

  void Int32(const char *name, int32_t f) { j_[name] = f; }
  void Byte(const char *name, uint8_t f) { j_[name] = f; }
  void Flag(const char *name, bool f) { j_[name] = f; }
  void Color(const char *name, TColor f) { j_[name] = f.Value; }
  void Real(const char *name, double f) { j_[name] = f; }
  void Text(const char *name, const AnsiString &f) { j_[name] = AnsiToUtf8(f); }
  void Lines(const char *name, const std::vector<AnsiString> &f) {
    json lines = json::array();
    for (const auto &l : f)
      lines.push_back(AnsiToUtf8(l));
    j_[name] = std::move(lines);
  }
  void Point(const char *name, const TPoint &p) { j_[name] = {p.X, p.Y}; }
  void PictureSize(const char *name, int32_t f) { j_[name] = f; }
  template <class T> void Reset(const char *, T &, T) {}
  template <class T> void Copy(const char *, T &, const char *, const T &) {}

  // What only rewriting the record needs.
  void KeptByte(const char *name, uint8_t f) {
    if (every_)
      j_[name] = f;
  }
  template <size_t N> void FixedBytes(const char *name, const std::array<uint8_t, N> &f) {
    j_[name] = ToHex(f);
  }
  void Group(const char *name, TParamGroup &g) {
    if (!every_)
      return;
    json fields = json::object();
    std::swap(j_, fields);
    DescribeGroup(*this, g);
    std::swap(j_, fields);
    j_[name] = std::move(fields);
  }
  void FixedBlock(const char *name, const TStoredBytes &kept, size_t) {
    if (every_ && kept)
      j_[name] = ToHex(*kept);
  }
  void UnusedGroup(const char *name, const TStoredBytes &kept, const char *) {
    if (every_ && kept)
      unused_[name] = ToHex(*kept);
  }
  void UnusedBlock(const char *name, const TStoredBytes &kept) { UnusedGroup(name, kept, ""); }
  void SkippedBitmap(const char *name, const TStoredBytes &kept);

  void Object(const char *name, const TMoving &m) { j_[name] = Record(m); }
  template <class Items, class Add> void List(const char *name, const Items &list, Add &&) {
    json items = json::array();
    for (size_t i = 0; i < list.size(); ++i) {
      Entered(*list[i], i);
      items.push_back(Record(*list[i]));
    }
    j_[name] = std::move(items);
  }
  void Sprites(const char *name, const TKinetorama &scene, bool) { List(name, scene.Sprites, 0); }

  void BackgroundBitmap(const TKinetorama &s);
  void FrameMedia(const TFrame &f);
  void FrameBitmap(const TFrame &f);
  void SoundName(const char *name, const TAudioFile &a);
  void SoundData(const TAudioFile &a);

private:
  // Where the names of unpacked files come from.
  template <class T> void Entered(const T &, size_t) {}
  void Entered(const TSprite &, size_t i) { sprite_ = i; }
  void Entered(const TFrame &, size_t i) { frame_ = i; }
  void Entered(const TAudioFile &, size_t i) { sound_ = i; }
  std::string FrameStem() const;
  // A file of the folder under the member name, after the record's fields.
  void AddFile(const char *name, const std::string &wanted, std::span<const uint8_t> bytes);

  // What a record shows besides its stored fields, and in which order.
  template <class T> void Finish(json &j, const T &, json files, json) { Append(j, files); }
  void Finish(json &j, const TKinetorama &k, json files, json unused);
  void Finish(json &j, const TSprite &s, json files, json unused);
  void Finish(json &j, const TFrame &f, json files, json unused);
  void Finish(json &j, const TMoving &m, json files, json unused);
  void Finish(json &j, const TMovingStep &s, json files, json unused);
  static void Append(json &j, json &more);

  bool every_;
  TUnpackFolder *folder_;
  json j_, files_, unused_;
  size_t sprite_ = 0, frame_ = 0, sound_ = 0;
};

} // namespace vis::tool
