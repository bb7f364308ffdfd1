/*
 * Supplies the parts of TJsonWriter that deal with embedded files and with the final shape of each
 * record. While a record is described, plain fields gather in j_ and file members in files_;
 * Finish then adds derived values, merges the files and settles the order. The same writer serves
 * a short view without files and a full one that also fills a folder. Member order matters
 * throughout, because ordered_json keeps the order of insertion.
 */
#include "tool/scene_json.h"

#include "base/ansi_text.h"
#include "base/byte_reader.h"
#include "tool/record_json_writer.h"

#include <array>
#include <string>

namespace vis::tool {

namespace {
using json = nlohmann::ordered_json;

// The order in which a frame shows its members; the rest follow as they come.
constexpr std::array kFrameOrder = {
    "Duration",
    "TransparentX",
    "TransparentY",
    "FileName",
    "Width",
    "Height",
    "Kind",
    "HasMedia",
    "MediaFormat",
    "Text",
    "FontCharset",
    "FontColor",
    "FontHeight",
    "FontName",
    "FontPitch",
    "FontStyle",
    "TextBackColor",
    "TextEffect",
    "ShadowDistance",
    "ShadowPosition",
    "ShadowColor",
    "ExtrudeDepth",
    "ExtrudeAngle",
    "ExtrudeColor",
    "UseKeyColor",
    "KeyColor",
    "ShapeGradientStyle",
    "ShapeFillColor2",
    "ShapeFillColor1",
    "ShapeBackColor",
    "ShapeGradientAngle",
    "ShapeBevelStyle",
    "ShapeBevelWidth",
    "ShapeBevelLightColor",
    "ShapeBevelShadowColor",
    "ShapeBorderWidth",
    "ShapeBorderColor",
    "ShapeCornerRadius",
    "LineStart",
    "LineEnd",
    "SpareValue",
    "SpareFlag",
    "HasTransparentColor",
    "TransparentColor",
    "ParamGroup1",
    "ParamGroup2",
    "UnusedByte",
    "Format12Block",
    "ClipName",
    "MediaFile",
    "BitmapFile",
};
// A sprite shows its own fields before its lists.
constexpr std::array kSpriteOrder = {"Name", "Mark", "KeepMotion"};

// The members named in order first, then the others as they stand.
template <size_t N> json Ordered(json &j, const std::array<const char *, N> &order) {
  // For a sprite holding A, Mark and Name, the result is Name, Mark, A. Names that j lacks are
  // skipped, not added as null.
  json out = json::object();
  for (const char *name : order)
    if (const auto it = j.find(name); it != j.end())
      out[name] = std::move(*it);
  // The first loop left moved-from nulls in j under the names it took; the contains test keeps
  // them from replacing the real values.
  for (auto it = j.begin(); it != j.end(); ++it)
    if (!out.contains(it.key()))
      out[it.key()] = std::move(it.value());
  return out;
}

// Assigning to an existing key keeps its place, so the member is erased and inserted anew. A name
// that j lacks would be added as null.
void MoveToEnd(json &j, const char *name) {
  json value = std::move(j[name]);
  j.erase(name);
  j[name] = std::move(value);
}

// A clip record: counted-string name, int32 size, the AVI file.
struct ClipRecord {
  AnsiString Name;
  std::vector<uint8_t> Data;
};
ClipRecord SplitClipRecord(const std::vector<uint8_t> &block) {
  ClipRecord clip;
  TSpanStream s(block);
  ByteReader r(s);
  r.CountedString(clip.Name);
  int32_t size = 0;
  r.Int32(size);
  if (size > 0) {
    // The stored size is capped by what the block still holds: 1000 with 200 bytes left gives 200.
    // Zero or a negative size leaves Data empty.
    clip.Data.resize(static_cast<size_t>(std::min<int64_t>(size, s.Remaining())));
    r.Bytes(clip.Data.data(), clip.Data.size());
  }
  return clip;
}
} // namespace

void TJsonWriter::Append(json &j, json &more) {
  for (auto it = more.begin(); it != more.end(); ++it)
    j[it.key()] = std::move(it.value());
}

// Valid only while a frame is being described, since the list code sets both indices just before
// each record. They count from 0, the names from 1: indices 2 and 0 give "sprite3_frame1".
std::string TJsonWriter::FrameStem() const {
  return "sprite" + std::to_string(sprite_ + 1) + "_frame" + std::to_string(frame_ + 1);
}

// Does nothing without a folder, so callers need not ask. The member takes the value that Add
// returns, which need not be the wanted name.
void TJsonWriter::AddFile(const char *name, const std::string &wanted,
                          std::span<const uint8_t> bytes) {
  if (folder_)
    files_[name] = folder_->Add(wanted, bytes);
}

void TJsonWriter::SkippedBitmap(const char *name, const TStoredBytes &kept) {
  if (kept && !kept->empty())
    AddFile(name, FrameStem() + "_authoring.bmp", *kept);
}

void TJsonWriter::BackgroundBitmap(const TKinetorama &s) {
  // The size is shown in both views, while the file member needs stored bytes and a folder.
  j_["BackgroundPicture"] = {{"Width", s.BackgroundPicture.Width()},
                             {"Height", s.BackgroundPicture.Height()}};
  if (s.Stored.Background && !s.Stored.Background->empty())
    AddFile("BackgroundFile", "background.bmp", *s.Stored.Background);
}

void TJsonWriter::FrameMedia(const TFrame &f) {
  if (!f.Stored.Media || f.Stored.Media->empty())
    return;
  const auto &media = *f.Stored.Media;
  // An AVI block carries a name and a size ahead of the file, so it has to be split; the other
  // formats are written out whole.
  if (f.MediaFormat == mfAvi) {
    const ClipRecord clip = SplitClipRecord(media);
    // Put among the files so that it joins the record with them, and kept even if the clip has no
    // data.
    if (every_)
      files_["ClipName"] = AnsiToUtf8(clip.Name);
    if (!clip.Data.empty())
      AddFile("MediaFile", clip.Name.empty() ? FrameStem() + ".avi" : clip.Name, clip.Data);
  } else {
    const char *ext = f.MediaFormat == mfJpeg ? ".jpg" : f.MediaFormat == mfGif ? ".gif" : ".bin";
    AddFile("MediaFile", FrameStem() + ext, media);
  }
}

void TJsonWriter::FrameBitmap(const TFrame &f) {
  if (f.Stored.Bitmap && !f.Stored.Bitmap->empty())
    AddFile("BitmapFile", FrameStem() + ".bmp", *f.Stored.Bitmap);
}

void TJsonWriter::SoundName(const char *name, const TAudioFile &a) {
  // The name stored in the record takes precedence; FileName stands in only when that is empty.
  j_[name] = AnsiToUtf8(a.StoredName.empty() ? a.FileName : a.StoredName);
}

void TJsonWriter::SoundData(const TAudioFile &a) {
  j_["DataSize"] = a.DataSize;
  if (a.StoredData && !a.StoredData->empty())
    AddFile("SoundFile",
            a.StoredName.empty() ? "sound" + std::to_string(sound_ + 1) + ".wav" : a.StoredName,
            *a.StoredData);
}

void TJsonWriter::Finish(json &j, const TKinetorama &k, json files, json unused) {
  // The short view, as SceneJson makes it, has no folder and collects no unused groups, so
  // returning early drops nothing.
  if (!every_) {
    j["PlaySound"] = static_cast<int>(k.PlaySound); // a setting of the saver, not of the scene
    MoveToEnd(j, "Sprites");
    return;
  }
  Append(j, files);
  // Written even when empty, so the full view has this member for every scene.
  j["Unused"] = std::move(unused);
}

void TJsonWriter::Finish(json &j, const TSprite &, json files, json) {
  Append(j, files);
  j = Ordered(j, kSpriteOrder);
}

void TJsonWriter::Finish(json &j, const TFrame &f, json files, json) {
  j["HasTransparentColor"] = f.HasTransparentColor;
  j["TransparentColor"] = f.TransparentColor.Value;
  // The files must be merged before ordering, because kFrameOrder also places ClipName, MediaFile
  // and BitmapFile.
  Append(j, files);
  j = Ordered(j, kFrameOrder);
}

void TJsonWriter::Finish(json &j, const TMoving &m, json files, json) {
  j["LastX"] = m.LastX;
  j["LastY"] = m.LastY;
  // Moved after the two additions, so that the long list follows LastX and LastY.
  MoveToEnd(j, "Steps");
  Append(j, files);
}

void TJsonWriter::Finish(json &j, const TMovingStep &s, json files, json) {
  // Where preparation put the step.
  j["OriginX"] = s.OriginX;
  j["OriginY"] = s.OriginY;
  j["DirX"] = s.DirX;
  j["DirY"] = s.DirY;
  j["TargetX"] = s.TargetX;
  j["TargetY"] = s.TargetY;
  // Only the number of effects is given, not their contents.
  j["EffectSprites"] = s.Effects.size();
  Append(j, files);
}

json SceneJson(const TKinetorama &scene) {
  return TJsonWriter(false, nullptr).Record(scene);
}

// Files are added to the folder while the scene is described, so the returned JSON and the
// folder's contents belong together.
json UnpackedSceneFields(const TKinetorama &scene, TUnpackFolder &folder) {
  return TJsonWriter(true, &folder).Record(scene);
}

} // namespace vis::tool
