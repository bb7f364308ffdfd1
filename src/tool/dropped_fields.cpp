/*
 * Finds the fields of a JSON scene description that an older stream format would lose. Two
 * visitors run over the same Describe layouts: TLayoutAt collects the names that a record holds in
 * the wanted format, and TDroppedFields visits the newest layout and notes each field that is
 * missing there and differs from its default. Defaults come from freshly made records, which are
 * also what the layouts are walked on. Nested records are queued and walked after their parent, so
 * the names come out in a steady order.
 */
#include "tool/dropped_fields.h"

#include "tool/record_json_writer.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>

namespace vis::tool {

namespace {
using json = nlohmann::ordered_json;

// What a record of one format holds: the names of its fields and blocks, and the
// fields that it takes from others instead.
class TLayoutAt {
public:
  // Constructing the object does all the work: Describe calls the members below, which only note
  // names and ignore the values.
  template <class T> TLayoutAt(T &record, int32_t version) { Describe(*this, record, version); }

  bool HoldsField(const std::string &name) const { return held_.contains(name); }
  const std::vector<std::pair<std::string, std::string>> &Copies() const { return copies_; }

  // Passes the format's own answer through, so parts outside this version stay out. The visitor
  // below answers true instead, to see them all.
  static constexpr bool Holds(bool held) { return held; }
  template <class T> void Int32(const char *n, T &) { held_.insert(n); }
  template <class T> void Byte(const char *n, T &) { held_.insert(n); }
  template <class T> void KeptByte(const char *n, T &) { held_.insert(n); }
  template <class T> void Flag(const char *n, T &) { held_.insert(n); }
  template <class T> void Color(const char *n, T &) { held_.insert(n); }
  template <class T> void Real(const char *n, T &) { held_.insert(n); }
  template <class T> void Text(const char *n, T &) { held_.insert(n); }
  template <class T> void Lines(const char *n, T &) { held_.insert(n); }
  template <class T> void Point(const char *n, T &) { held_.insert(n); }
  template <class T> void PictureSize(const char *n, T &) { held_.insert(n); }
  template <class T> void Group(const char *n, T &) { held_.insert(n); }
  template <class T> void Object(const char *n, T &) { held_.insert(n); }
  template <class T, class Add> void List(const char *n, T &, Add &&) { held_.insert(n); }
  template <class T> void Sprites(const char *n, T &, bool) { held_.insert(n); }
  // Not noted: a field that is merely reset is not held by the format, so a value in the
  // description that differs from the default counts as dropped.
  template <class T> void Reset(const char *, T &, T) {}
  // Such a field is held as a copy of the other.
  template <class T> void Copy(const char *n, T &, const char *from, const T &) {
    held_.insert(n);
    copies_.emplace_back(n, from);
  }
  void UnusedGroup(const char *n, TStoredBytes &, const char *) { held_.insert(n); }
  void UnusedBlock(const char *n, TStoredBytes &) { held_.insert(n); }
  void FixedBlock(const char *n, TStoredBytes &, size_t) { held_.insert(n); }
  void SkippedBitmap(const char *n, TStoredBytes &) { held_.insert(n); }
  void BackgroundBitmap(TKinetorama &) {}
  void FrameMedia(TFrame &) { held_.insert({kMediaFile, kClipName}); }
  void FrameBitmap(TFrame &) {}
  void SoundName(const char *n, TAudioFile &) { held_.insert(n); }
  void SoundData(TAudioFile &) {}

  static constexpr const char *kMediaFile = "MediaFile", *kClipName = "ClipName";

private:
  std::set<std::string> held_;
  std::vector<std::pair<std::string, std::string>> copies_;
};

// Gives a null value for a missing key or a j that is no object, so lookups can be chained without
// checks. The null is static, which lets callers keep the returned reference.
const json &Member(const json &j, const std::string &key) {
  static const json none;
  if (!j.is_object())
    return none;
  const auto it = j.find(key);
  return it == j.end() ? none : *it;
}

// Walks the layouts over a scene description and notes the fields that a format
// cannot hold and that differ from their defaults. A record's own fields come
// first, then its unused groups, then the records it holds.
class TDroppedFields {
public:
  explicit TDroppedFields(int32_t version) : v_(version) {}

  // record is a new record of the description's kind: it gives the defaults.
  template <class T> void Walk(T &record, const json &j) {
    if (!j.is_object())
      return;
    const TLayoutAt at(record, v_);
    // Taken before nested walks add records to it, so these are the values of a new record.
    const json defaults = TJsonWriter(true, nullptr).Record(record);
    TState state{&j, &defaults, &at, {}, {}};
    // After this swap s_ is the state of this record and state holds the outer one; the second
    // swap puts both back. The visitor methods have no state parameter and rely on s_ during
    // Describe.
    std::swap(s_, state);
    Describe(*this, record, kNewestStreamVersion);
    std::swap(s_, state);
    // An older format takes such a field from another: one note for all of them.
    for (const auto &[field, from] : at.Copies()) {
      const json &value = Member(j, field);
      const json &source = Member(j, from);
      // A copied field is lost only when it differs from its source. If the source is missing from
      // the description, its default stands in: with a default of 5 for the source, a copy of 5
      // passes and a copy of 7 is noted.
      if (!value.is_null() && value != (source.is_null() ? defaults[from] : source))
        Note(at.Copies().front().first);
    }
    for (const auto &name : state.Unused)
      Note(name);
    // Runs after s_ has been restored, so the queued calls must carry all they need and not read
    // the parent's state from s_.
    for (const auto &walk : state.Nested)
      walk();
  }

  std::vector<std::string> Take() { return std::move(names_); }

  // Makes Describe visit the fields of all formats; whether the wanted one holds them is asked per
  // field through At.
  static constexpr bool Holds(bool) { return true; }
  template <class T> void Int32(const char *n, T &) { Check(n); }
  template <class T> void Byte(const char *n, T &) { Check(n); }
  template <class T> void KeptByte(const char *n, T &) { Check(n); }
  template <class T> void Flag(const char *n, T &) { Check(n); }
  template <class T> void Color(const char *n, T &) { Check(n); }
  template <class T> void Real(const char *n, T &) { Check(n); }
  template <class T> void Text(const char *n, T &) { Check(n); }
  template <class T> void Lines(const char *n, T &) { Check(n); }
  template <class T> void Point(const char *n, T &) { Check(n); }
  template <class T> void Group(const char *n, T &) { Check(n); }
  template <class T> void Reset(const char *, T &, T) {}
  template <class T> void Copy(const char *, T &, const char *, const T &) {}
  // A stored picture gives the frame its size in every format.
  template <class T> void PictureSize(const char *n, T &) {
    if (!s_.J->contains("BitmapFile"))
      Check(n);
  }
  // Kept bytes that are all zero are the empty encoding.
  void UnusedGroup(const char *n, TStoredBytes &, const char *) {
    // Unused groups stand under their own "Unused" object, not beside the ordinary fields. Their
    // names are queued, so that they follow the record's own fields.
    const json &value = Member(Member(*s_.J, "Unused"), n);
    if (!s_.At->HoldsField(n) && !value.is_null() && !AllZero(value))
      s_.Unused.push_back(n);
  }
  void UnusedBlock(const char *n, TStoredBytes &kept) { UnusedGroup(n, kept, ""); }
  void FixedBlock(const char *n, TStoredBytes &, size_t size) {
    const json &value = Member(*s_.J, n);
    // Bytes are written as hex, two digits each, so the default of a 4-byte block is "00000000".
    // Only this full-length run of zeros counts as the default.
    if (!s_.At->HoldsField(n) && !value.is_null() && value != std::string(2 * size, '0'))
      Note(n);
  }
  void SkippedBitmap(const char *n, TStoredBytes &) { Check(n); }

  void Object(const char *n, TMoving &m) {
    // The JSON member is looked up now, while s_ still belongs to this record; only the walk
    // itself is put off.
    s_.Nested.push_back([this, &m, &j = Member(*s_.J, n)] { Walk(m, j); });
  }
  template <class Items, class Add> void List(const char *n, Items &, Add add) {
    // Each item gets its own new record from add, so its defaults are not touched by the items
    // before it. The lambda is mutable because add may be a callable that changes itself.
    s_.Nested.push_back([this, add, &list = Member(*s_.J, n)]() mutable {
      if (list.is_array())
        for (const auto &item : list)
          Walk(add(), item);
    });
  }
  void Sprites(const char *n, TKinetorama &k, bool) {
    List(n, k.Sprites, [&k]() -> TSprite & {
      // The new sprite is owned by the scene of defaults, so the returned reference stays valid
      // while its parts are walked.
      k.Sprites.push_back(k.CreateSprite());
      return *k.Sprites.back();
    });
  }

  void BackgroundBitmap(TKinetorama &) {}
  void FrameMedia(TFrame &) {
    for (const char *n : {TLayoutAt::kMediaFile, TLayoutAt::kClipName})
      Check(n);
  }
  void FrameBitmap(TFrame &) {}
  void SoundName(const char *n, TAudioFile &) { Check(n); }
  void SoundData(TAudioFile &) {}

private:
  // What one Walk needs while Describe runs. The pointers refer to locals and arguments of that
  // Walk and are not used after it.
  struct TState {
    const json *J = nullptr;
    const json *Defaults = nullptr;
    const TLayoutAt *At = nullptr;
    std::vector<std::string> Unused;
    std::vector<std::function<void()>> Nested;
  };

  // An empty string counts as all zero too, since it has no other character.
  static bool AllZero(const json &value) {
    return value.is_string() &&
           value.get<std::string>().find_first_not_of('0') == std::string::npos;
  }
  void Check(const char *n) {
    if (s_.At->HoldsField(n))
      return;
    // Fields that the description leaves out are never dropped, as the reader has nothing to lose
    // there.
    const json &value = Member(*s_.J, n);
    if (value.is_null())
      return;
    const auto d = s_.Defaults->find(n);
    // A field without an entry in the defaults has nothing to be compared with and is noted as
    // soon as it is present.
    if (d == s_.Defaults->end() || *d != value)
      Note(n);
  }
  void Note(const std::string &name) {
    // Many records of one kind give a name only once, at the place where it was first met.
    if (std::find(names_.begin(), names_.end(), name) == names_.end())
      names_.push_back(name);
  }

  int32_t v_;
  TState s_;
  std::vector<std::string> names_;
};
} // namespace

std::vector<std::string> DroppedFields(const json &scene, int32_t v) {
  TDroppedFields dropped(v);
  // Must outlive the walk, since queued calls hold references into it.
  TKinetorama defaults; // new records of every kind are added to it
  dropped.Walk(defaults, scene);
  return dropped.Take();
}

} // namespace vis::tool
