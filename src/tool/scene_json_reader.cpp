/*
 * Turns a JSON scene description into a TKinetorama and its container options.
 * ReadSceneDescription parses the text, reads the container settings, then has Describe walk the
 * record layout with TJsonReader as its visitor. The visitor looks up members by name in the
 * TFields that f_ points to, and f_ moves to a nested object and back as records nest. Named files
 * are read through TReferencedFiles. TFields keeps references, so the parsed JSON, the fallback
 * objects and the TReferencedFiles must outlive it.
 */
#include "tool/scene_json_reader.h"

#include "base/ansi_text.h"
#include "base/stream.h"
#include "engine/frame.h"
#include "engine/motion/audio_file.h"
#include "engine/motion/moving.h"
#include "engine/motion/moving_step.h"
#include "engine/motion/start_and_finish.h"
#include "engine/sprite.h"
#include "engine/stream_version.h"
#include "scenefile/record_layouts.h"
#include "scenefile/unused_layout.h"
#include "scenefile/version_tags.h"
#include "tool/hex_text.h"
#include "tool/tool_common.h"

#include <filesystem>
#include <limits>
#include <utility>

namespace vis::tool {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

namespace {

// The outermost object or array starts at depth 0, so 64 nested levels pass and the 65th is
// refused.
constexpr int kMaxDescriptionDepth = 64;

// The files that a description names lie in its own folder or below it.
class TReferencedFiles {
public:
  // A bare file name such as scene.json has an empty parent path, which stands for the current
  // folder. Links in the root are resolved once here, because Read compares it with a path that is
  // resolved too.
  explicit TReferencedFiles(const fs::path &folder) {
    std::error_code ec;
    root_ = fs::canonical(folder.empty() ? fs::path(".") : folder, ec);
    if (ec)
      throw UsageError("cannot open folder " + folder.string() + ": " + ec.message());
  }

  std::vector<uint8_t> Read(const std::string &relative, const std::string &field) const {
    const fs::path p(relative);
    if (relative.empty() || p.is_absolute() || p.has_root_name() || p.has_root_directory())
      throw UsageError(field + ": \"" + relative +
                       "\" is not a path relative to the scene description's folder");
    // Refused by spelling alone: even "a/../b.png", which would stay inside the folder, is an
    // error.
    for (const auto &part : p)
      if (part == "..")
        throw UsageError(field + ": \"" + relative + "\" climbs out of the description's folder");
    std::error_code ec;
    // canonical needs an existing target, so a missing file already fails here.
    const fs::path full = fs::canonical(root_ / p, ec);
    if (ec)
      throw UsageError(field + ": cannot open \"" + relative + "\": " + ec.message());
    // A link inside the folder must not lead out of it either.
    const auto [a, b] = std::mismatch(root_.begin(), root_.end(), full.begin(), full.end());
    // The paths are compared part by part, and the file lies inside when the whole root was
    // matched. With root /d/scene, /d/scene/a.png passes, while /d/scene2/a.png stops at "scene2",
    // which a comparison of characters would let through.
    if (a != root_.end())
      throw UsageError(field + ": \"" + relative + "\" leads out of the description's folder");
    if (!fs::is_regular_file(full, ec))
      throw UsageError(field + ": \"" + relative + "\" is not a file");
    try {
      return ReadWholeFile(full.string());
    } catch (const std::exception &e) {
      // Thrown again so that the message names the member and the exit code is that of a usage
      // problem.
      throw UsageError(field + ": " + e.what());
    }
  }

private:
  fs::path root_;
};

// Typed access to the members of one JSON object; errors name the member's path.
class TFields {
public:
  TFields(const json &j, std::string path, const TReferencedFiles &files)
      : j_(j), path_(std::move(path)), files_(files) {
    if (!j.is_object())
      throw UsageError(path_ + ": expected an object");
  }

  // Paths grow as objects nest, as in Scene.Sprites[2]. The top object has an empty path, so its
  // members get no dot in front.
  std::string Name(const char *key) const { return path_.empty() ? key : path_ + "." + key; }
  // An explicit null counts as absent. The pointer leads into the JSON document and owns nothing.
  const json *Find(const char *key) const {
    const auto it = j_.find(key);
    return it == j_.end() || it->is_null() ? nullptr : &*it;
  }
  [[noreturn]] void Wrong(const char *key, const char *what) const {
    throw UsageError(Name(key) + ": expected " + what);
  }

  // An absent member leaves field as it was, which is how defaults survive. A number written as
  // 3.0 is stored as a float and is refused.
  template <class T> void Int(const char *key, T &field) const {
    const json *v = Find(key);
    if (!v)
      return;
    if (!v->is_number_integer())
      Wrong(key, "an integer");
    // The parser stores integers without a minus sign as unsigned, and these are compared as
    // uint64_t so that a huge one cannot wrap to a negative. For a uint8_t field 255 passes and
    // 300 is refused; -1 goes on to the signed check below and fails there.
    if (v->is_number_unsigned()) {
      const auto u = v->get<uint64_t>();
      if (u > static_cast<uint64_t>(std::numeric_limits<T>::max()))
        Wrong(key, "a smaller integer");
      field = static_cast<T>(u);
      return;
    }
    const auto i = v->get<int64_t>();
    if (i < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
        i > static_cast<int64_t>(std::numeric_limits<T>::max()))
      Wrong(key, "an integer in range");
    field = static_cast<T>(i);
  }
  void Flag(const char *key, bool &field) const {
    if (const json *v = Find(key)) {
      if (!v->is_boolean())
        Wrong(key, "true or false");
      field = v->get<bool>();
    }
  }
  void Colour(const char *key, TColor &field) const {
    const json *v = Find(key);
    if (!v)
      return;
    if (!v->is_number_integer())
      Wrong(key, "a colour (an integer)");
    const auto i = v->get<int64_t>();
    // Both spellings of a 32-bit colour are accepted: -1 and 4294967295 give the same bits,
    // 0xFFFFFFFF.
    if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<uint32_t>::max())
      Wrong(key, "a colour of 32 bits");
    field = TColor(static_cast<uint32_t>(i));
  }
  void Real(const char *key, double &field) const {
    if (const json *v = Find(key)) {
      // Integers are numbers too, so 2 is as good as 2.0 here.
      if (!v->is_number())
        Wrong(key, "a number");
      field = v->get<double>();
    }
  }
  void Text(const char *key, AnsiString &field) const {
    if (const json *v = Find(key))
      field = TextOf(*v, Name(key));
  }
  void Lines(const char *key, std::vector<AnsiString> &field) const {
    const json *v = Find(key);
    if (!v)
      return;
    if (!v->is_array())
      Wrong(key, "a list of texts");
    // A list in the description replaces the default lines instead of adding to them, and an empty
    // list leaves none.
    field.clear();
    for (size_t i = 0; i < v->size(); ++i)
      field.push_back(TextOf((*v)[i], Name(key) + "[" + std::to_string(i) + "]"));
  }
  void Point(const char *key, TPoint &field) const {
    const json *v = Find(key);
    if (!v)
      return;
    if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number_integer() ||
        !(*v)[1].is_number_integer())
      Wrong(key, "[x, y]");
    field = {(*v)[0].get<int32_t>(), (*v)[1].get<int32_t>()};
  }
  std::optional<std::vector<uint8_t>> Hex(const char *key) const {
    const json *v = Find(key);
    if (!v)
      return std::nullopt;
    // Absence gives nullopt above, while a member that is present but not readable as hexadecimal
    // is an error, so callers can tell the two apart.
    auto bytes = v->is_string() ? FromHex(v->get<std::string>()) : std::nullopt;
    if (!bytes)
      Wrong(key, "hexadecimal text");
    return bytes;
  }
  // The bytes of the file the member names, if it names one.
  std::optional<std::vector<uint8_t>> File(const char *key) const {
    const json *v = Find(key);
    if (!v)
      return std::nullopt;
    if (!v->is_string())
      Wrong(key, "a file name");
    return files_.Read(v->get<std::string>(), Name(key));
  }
  // Calls read(fields, path) for every element of an array member.
  template <class Read> void Each(const char *key, Read &&read) const {
    const json *v = Find(key);
    if (!v)
      return;
    if (!v->is_array())
      Wrong(key, "a list");
    // The TFields given to read is a temporary that ends with the call, so read must not keep its
    // address.
    for (size_t i = 0; i < v->size(); ++i)
      read(TFields((*v)[i], Name(key) + "[" + std::to_string(i) + "]", files_));
  }
  // A missing object reads as fallback, so its members count as absent. The result refers to
  // fallback, which therefore must not be a temporary.
  TFields Object(const char *key, const json &fallback) const {
    const json *v = Find(key);
    return TFields(v ? *v : fallback, Name(key), files_);
  }

private:
  static AnsiString TextOf(const json &v, const std::string &name) {
    if (!v.is_string())
      throw UsageError(name + ": expected a text");
    AnsiString text = Utf8ToAnsi(v.get<std::string>());
    // Measured after the conversion, because the ANSI bytes are what gets stored. ClipRecord
    // relies on this limit when it writes the length as one byte.
    if (text.size() > 255)
      throw UsageError(name + ": a stored text holds at most 255 characters");
    return text;
  }
  const json &j_;
  std::string path_;
  const TReferencedFiles &files_;
};

// A clip record: counted-string name, int32 size, the AVI file.
std::vector<uint8_t> ClipRecord(const AnsiString &name, const std::vector<uint8_t> &clip) {
  std::vector<uint8_t> out;
  out.reserve(1 + name.size() + 4 + clip.size());
  out.push_back(static_cast<uint8_t>(name.size()));
  out.insert(out.end(), name.begin(), name.end());
  const auto size = static_cast<uint32_t>(clip.size());
  // Lowest byte first: a size of 0x00012345 is stored as 45 23 01 00.
  for (int i = 0; i < 4; ++i)
    out.push_back(static_cast<uint8_t>(size >> (8 * i)));
  out.insert(out.end(), clip.begin(), clip.end());
  return out;
}

// Gives the record layouts their reading from a scene description: every field by
// its name, with the checks of its type and range; the blocks come from the files
// and hexadecimal texts that the description names.
class TJsonReader {
public:
  explicit TJsonReader(const TFields &f) : f_(&f) {}

  // f_ points to the record's own object during the walk and back to the outer one afterwards, so
  // the remaining fields of an enclosing record are looked up in the right place.
  template <class T> void Record(const TFields &f, T &record) {
    const TFields *outer = std::exchange(f_, &f);
    // The newest layout is walked whatever StreamVersion the container section names.
    Describe(*this, record, kNewestStreamVersion);
    f_ = outer;
  }

  // Conditions put to this visitor count as met whatever their value; FrameMedia tests HasMedia
  // itself.
  static constexpr bool Holds(bool) { return true; }

  void Int32(const char *name, int32_t &f) { f_->Int(name, f); }
  void Byte(const char *name, uint8_t &f) { f_->Int(name, f); }
  void KeptByte(const char *name, uint8_t &f) { f_->Int(name, f); }
  void Flag(const char *name, bool &f) { f_->Flag(name, f); }
  void Color(const char *name, TColor &f) { f_->Colour(name, f); }
  void Real(const char *name, double &f) { f_->Real(name, f); }
  void Text(const char *name, AnsiString &f) { f_->Text(name, f); }
  void Lines(const char *name, std::vector<AnsiString> &f) { f_->Lines(name, f); }
  void Point(const char *name, TPoint &f) { f_->Point(name, f); }
  void PictureSize(const char *name, int32_t &f) { f_->Int(name, f); }
  // Reset and Copy look up no member and leave the field with the value it has.
  template <class T> void Reset(const char *, T &, T) {}
  template <class T> void Copy(const char *, T &, const char *, const T &) {}
  template <size_t N> void FixedBytes(const char *name, std::array<uint8_t, N> &f) {
    if (auto data = Sized(*f_, name, N))
      std::copy(data->begin(), data->end(), f.begin());
  }
  void Group(const char *name, TParamGroup &g) {
    const TFields group = f_->Object(name, Empty());
    const TFields *outer = std::exchange(f_, &group);
    DescribeGroup(*this, g);
    // group ends with this call, so f_ must not keep pointing to it.
    f_ = outer;
  }
  void FixedBlock(const char *name, TStoredBytes &kept, size_t size) {
    if (auto block = Sized(*f_, name, size))
      kept = std::move(block);
  }
  void UnusedGroup(const char *name, TStoredBytes &kept, const char *layout) {
    const TFields unused = f_->Object("Unused", Empty());
    // Assigned even when the member is absent, which clears kept; FixedBlock, in contrast, leaves
    // its old value.
    kept = unused.Hex(name);
    // Bytes of another shape would shift every field after them.
    if (kept && !MatchesLayout(*kept, layout))
      unused.Wrong(name, "the bytes of the fields that the record stores there");
  }
  void UnusedBlock(const char *name, TStoredBytes &kept) { UnusedGroup(name, kept, ""); }
  void SkippedBitmap(const char *name, TStoredBytes &kept) {
    // Without a file the block is present but empty, which differs from an unset one.
    kept = f_->File(name).value_or(std::vector<uint8_t>{});
  }

  void Object(const char *name, TMoving &m) { Record(f_->Object(name, Empty()), m); }
  template <class Items, class Add> void List(const char *name, Items &, Add &&add) {
    // add appends a new element and returns a reference to it, which Record then fills, so the
    // list keeps the order of the description.
    f_->Each(name, [&](const TFields &item) { Record(item, add()); });
  }
  void Sprites(const char *name, TKinetorama &k, bool) {
    List(name, k.Sprites, [&k]() -> TSprite & {
      k.Sprites.push_back(k.CreateSprite());
      return *k.Sprites.back();
    });
  }

  void BackgroundBitmap(TKinetorama &k) {
    k.Stored.Background = f_->File("BackgroundFile").value_or(std::vector<uint8_t>{});
  }
  // The pictures go into the record as the files hold them.
  void FrameMedia(TFrame &f) {
    // The file is read before HasMedia is tested, so a bad reference is an error even for a frame
    // without media.
    auto media = f_->File("MediaFile").value_or(std::vector<uint8_t>{});
    if (f.HasMedia && f.MediaFormat == mfAvi) {
      AnsiString clipName;
      f_->Text("ClipName", clipName);
      // With neither name nor file the media stay empty. ClipRecord would still give 1 + 0 + 4 = 5
      // bytes, and FrameBitmap would take those for a stored picture.
      f.Stored.Media = media.empty() && clipName.empty() ? media : ClipRecord(clipName, media);
    } else if (f.HasMedia) {
      f.Stored.Media = std::move(media);
    }
  }
  void FrameBitmap(TFrame &f) {
    f.Stored.Bitmap = f_->File("BitmapFile").value_or(std::vector<uint8_t>{});
    // Looks at Stored.Media, so FrameMedia must have run for this frame first.
    f.PictureStored = !f.Stored.Bitmap->empty() || (f.Stored.Media && !f.Stored.Media->empty());
  }
  void SoundName(const char *name, TAudioFile &a) {
    f_->Text(name, a.FileName);
    a.StoredName = a.FileName;
  }
  void SoundData(TAudioFile &a) {
    a.StoredData = f_->File("SoundFile").value_or(std::vector<uint8_t>{});
    // Taken from the file itself, so the size cannot disagree with the data.
    a.DataSize = static_cast<int32_t>(a.StoredData->size());
  }

private:
  // Static because the TFields built on it keep a reference.
  static const json &Empty() {
    static const json empty = json::object();
    return empty;
  }
  static std::optional<std::vector<uint8_t>> Sized(const TFields &f, const char *name,
                                                   size_t size) {
    auto bytes = f.Hex(name);
    if (bytes && bytes->size() != size)
      f.Wrong(name, (std::to_string(size) + " bytes").c_str());
    return bytes;
  }
  const TFields *f_;
};

void ReadContainer(const TFields &j, ContainerWriteOptions &o, TKinetorama &scene) {
  j.Flag("Compressed", o.Compressed);
  o.StreamVersion = kRecognisedTags; // the newest format unless told
  // StreamVersion wins when both members are given. An index found through VersionTag passes the
  // same range check below.
  if (j.Find("StreamVersion")) {
    j.Int("StreamVersion", o.StreamVersion);
  } else if (j.Find("VersionTag")) {
    AnsiString tag;
    j.Text("VersionTag", tag);
    o.StreamVersion = VersionIndexOfTag(tag);
  }
  if (o.StreamVersion < 1 || o.StreamVersion > kRecognisedTags)
    j.Wrong("StreamVersion", "a format version from 1 to 16");
  j.Flag("HasPreview", o.WritePreviewMarker);
  o.Preview = j.File("PreviewFile").value_or(std::vector<uint8_t>{});
  j.Int("CodecParameter1", o.CodecParameter1);
  j.Int("CodecParameter2", o.CodecParameter2);
  // Set only when a file is named; otherwise the scene keeps its own default, unlike Preview,
  // which becomes empty.
  if (auto trailing = j.File("TrailingFile"))
    scene.Stored.Trailing = std::move(trailing);
}

} // namespace

SceneDescription ReadSceneDescription(const std::string &path) {
  SceneDescription d;
  {
    // The inner scope frees the raw text before the scene is built.
    std::vector<uint8_t> text;
    try {
      text = ReadWholeFile(path);
    } catch (const std::exception &e) {
      throw UsageError(e.what());
    }
    // The parser keeps one frame per open array or object; a description nests a few
    // levels, so a deeper file is refused before it can exhaust the stack.
    const json::parser_callback_t depthLimit = [&path](int depth, json::parse_event_t event,
                                                       json &) {
      if ((event == json::parse_event_t::object_start ||
           event == json::parse_event_t::array_start) &&
          depth >= kMaxDescriptionDepth)
        throw UsageError(path + " nests arrays and objects more than " +
                         std::to_string(kMaxDescriptionDepth) + " levels deep");
      return true;
    };
    try {
      d.Json = json::parse(text.begin(), text.end(), depthLimit);
    } catch (const json::parse_error &e) {
      throw UsageError(path + " is not JSON: " + e.what());
    } catch (const json::out_of_range &e) {
      // A number beyond what a double holds (1e999).
      throw UsageError(path + " holds a number out of range: " + e.what());
    }
  }
  const TReferencedFiles files(fs::path(path).parent_path());
  const TFields top(d.Json, "", files);
  static const json empty = json::object();
  d.Scene = std::make_unique<TKinetorama>();
  // The scene must exist by now, because ReadContainer stores the trailing bytes in it.
  ReadContainer(top.Object("Container", empty), d.Container, *d.Scene);
  const TFields scene = top.Object("Scene", empty);
  TJsonReader(scene).Record(scene, *d.Scene);
  return d;
}

} // namespace vis::tool
