#include "tool/scene_json_reader.h"

#include "base/ansi_text.h"
#include "base/stream.h"
#include "engine/frame.h"
#include "engine/sprite.h"
#include "motion/audio_file.h"
#include "motion/moving.h"
#include "motion/moving_step.h"
#include "motion/start_and_finish.h"
#include "scenefile/version_tags.h"
#include "tool/hex_text.h"
#include "tool/tool_common.h"
#include "tool/unpack_json.h"

#include <filesystem>
#include <fstream>
#include <limits>

namespace vis::tool {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

namespace {

// The files that a description names lie in its own folder or below it.
class TReferencedFiles {
public:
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
    for (const auto &part : p)
      if (part == "..")
        throw UsageError(field + ": \"" + relative + "\" climbs out of the description's folder");
    std::error_code ec;
    const fs::path full = fs::canonical(root_ / p, ec);
    if (ec)
      throw UsageError(field + ": cannot open \"" + relative + "\": " + ec.message());
    // A link inside the folder must not lead out of it either.
    const auto [a, b] = std::mismatch(root_.begin(), root_.end(), full.begin(), full.end());
    if (a != root_.end())
      throw UsageError(field + ": \"" + relative + "\" leads out of the description's folder");
    if (!fs::is_regular_file(full, ec))
      throw UsageError(field + ": \"" + relative + "\" is not a file");
    try {
      return ReadWholeFile(full.string());
    } catch (const std::exception &e) {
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

  std::string Name(const char *key) const { return path_.empty() ? key : path_ + "." + key; }
  const json *Find(const char *key) const {
    const auto it = j_.find(key);
    return it == j_.end() || it->is_null() ? nullptr : &*it;
  }
  [[noreturn]] void Wrong(const char *key, const char *what) const {
    throw UsageError(Name(key) + ": expected " + what);
  }

  template <class T> void Int(const char *key, T &field) const {
    const json *v = Find(key);
    if (!v)
      return;
    if (!v->is_number_integer())
      Wrong(key, "an integer");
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
    if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<uint32_t>::max())
      Wrong(key, "a colour of 32 bits");
    field = TColor(static_cast<uint32_t>(i));
  }
  void Real(const char *key, double &field) const {
    if (const json *v = Find(key)) {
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
    for (size_t i = 0; i < v->size(); ++i)
      read(TFields((*v)[i], Name(key) + "[" + std::to_string(i) + "]", files_));
  }
  TFields Object(const char *key, const json &fallback) const {
    const json *v = Find(key);
    return TFields(v ? *v : fallback, Name(key), files_);
  }

private:
  static AnsiString TextOf(const json &v, const std::string &name) {
    if (!v.is_string())
      throw UsageError(name + ": expected a text");
    AnsiString text = Utf8ToAnsi(v.get<std::string>());
    if (text.size() > 255)
      throw UsageError(name + ": a stored text holds at most 255 characters");
    return text;
  }
  const json &j_;
  std::string path_;
  const TReferencedFiles &files_;
};

void ReadParamGroup(const TFields &f, const char *key, TParamGroup &g) {
  static const json empty = json::object();
  const TFields p = f.Object(key, empty);
  p.Text("Text1", g.Text1);
  p.Text("Text2", g.Text2);
  p.Text("Text3", g.Text3);
  if (auto data = p.Hex("Data")) {
    if (data->size() != g.Data.size())
      p.Wrong("Data", "428 bytes");
    std::copy(data->begin(), data->end(), g.Data.begin());
  }
}

// A clip record: counted-string name, int32 size, the AVI file.
std::vector<uint8_t> ClipRecord(const AnsiString &name, const std::vector<uint8_t> &clip) {
  std::vector<uint8_t> out;
  out.push_back(static_cast<uint8_t>(name.size()));
  out.insert(out.end(), name.begin(), name.end());
  const auto size = static_cast<uint32_t>(clip.size());
  for (int i = 0; i < 4; ++i)
    out.push_back(static_cast<uint8_t>(size >> (8 * i)));
  out.insert(out.end(), clip.begin(), clip.end());
  return out;
}

void ReadFrame(const TFields &j, TFrame &f) {
  j.Int("Duration", f.Duration);
  j.Int("TransparentX", f.TransparentX);
  j.Int("TransparentY", f.TransparentY);
  j.Text("FileName", f.FileName);
  j.Int("Width", f.Width);
  j.Int("Height", f.Height);
  j.Int("Kind", f.Kind);
  j.Flag("HasMedia", f.HasMedia);
  j.Int("MediaFormat", f.MediaFormat);
  j.Text("Text", f.Text);
  j.Int("FontCharset", f.FontCharset);
  j.Colour("FontColor", f.FontColor);
  j.Int("FontHeight", f.FontHeight);
  j.Text("FontName", f.FontName);
  j.Int("FontPitch", f.FontPitch);
  j.Int("FontStyle", f.FontStyle);
  j.Colour("TextBackColor", f.TextBackColor);
  j.Int("TextEffect", f.TextEffect);
  j.Int("ShadowDistance", f.ShadowDistance);
  j.Int("ShadowPosition", f.ShadowPosition);
  j.Colour("ShadowColor", f.ShadowColor);
  j.Int("ExtrudeDepth", f.ExtrudeDepth);
  j.Int("ExtrudeAngle", f.ExtrudeAngle);
  j.Colour("ExtrudeColor", f.ExtrudeColor);
  j.Flag("UseKeyColor", f.UseKeyColor);
  j.Colour("KeyColor", f.KeyColor);
  j.Int("ShapeGradientStyle", f.ShapeGradientStyle);
  j.Colour("ShapeFillColor2", f.ShapeFillColor2);
  j.Colour("ShapeFillColor1", f.ShapeFillColor1);
  j.Colour("ShapeBackColor", f.ShapeBackColor);
  j.Int("ShapeGradientAngle", f.ShapeGradientAngle);
  j.Int("ShapeBevelStyle", f.ShapeBevelStyle);
  j.Int("ShapeBevelWidth", f.ShapeBevelWidth);
  j.Colour("ShapeBevelLightColor", f.ShapeBevelLightColor);
  j.Colour("ShapeBevelShadowColor", f.ShapeBevelShadowColor);
  j.Int("ShapeBorderWidth", f.ShapeBorderWidth);
  j.Colour("ShapeBorderColor", f.ShapeBorderColor);
  j.Int("ShapeCornerRadius", f.ShapeCornerRadius);
  j.Point("LineStart", f.LineStart);
  j.Point("LineEnd", f.LineEnd);
  j.Int("SpareValue", f.SpareValue);
  j.Int("SpareFlag", f.SpareFlag);
  ReadParamGroup(j, "ParamGroup1", f.ParamGroup1);
  ReadParamGroup(j, "ParamGroup2", f.ParamGroup2);
  j.Int("UnusedByte", f.Stored.UnusedByte);
  if (auto block = j.Hex("Format12Block")) {
    if (block->size() != 1212)
      j.Wrong("Format12Block", "1212 bytes");
    f.Stored.Format12Block = std::move(block);
  }

  // The pictures go into the record as the files hold them.
  f.Stored.Bitmap = j.File("BitmapFile").value_or(std::vector<uint8_t>{});
  f.Stored.AuthoringBitmap = j.File("AuthoringBitmapFile").value_or(std::vector<uint8_t>{});
  auto media = j.File("MediaFile").value_or(std::vector<uint8_t>{});
  if (f.HasMedia && f.MediaFormat == mfAvi) {
    AnsiString clipName;
    j.Text("ClipName", clipName);
    f.Stored.Media = media.empty() && clipName.empty() ? media : ClipRecord(clipName, media);
  } else if (f.HasMedia) {
    f.Stored.Media = std::move(media);
  }
  f.PictureStored = !f.Stored.Bitmap->empty() || (f.Stored.Media && !f.Stored.Media->empty());
}

void ReadStep(const TFields &j, TMovingStep &s) {
  j.Int("Kind", s.Kind);
  j.Real("AreaLeft", s.AreaLeft);
  j.Real("AreaTop", s.AreaTop);
  j.Real("AreaRight", s.AreaRight);
  j.Real("AreaBottom", s.AreaBottom);
  j.Real("StartX", s.StartX);
  j.Real("StartY", s.StartY);
  j.Int("Angle", s.Angle);
  j.Real("SpeedStart", s.SpeedStart);
  j.Real("SpeedEnd", s.SpeedEnd);
  j.Real("ScaleXStart", s.ScaleXStart);
  j.Real("ScaleXEnd", s.ScaleXEnd);
  j.Real("ScaleYStart", s.ScaleYStart);
  j.Real("ScaleYEnd", s.ScaleYEnd);
  j.Int("Duration", s.Duration);
  j.Int("EffectCount", s.EffectCount);
  j.Real("SpareReal", s.SpareReal);
  j.Int("EffectAngle", s.EffectAngle);
  j.Flag("HideSprite", s.HideSprite);
  j.Int("EffectDelay", s.EffectDelay);
  j.Int("PercentStart", s.PercentStart);
  j.Int("PercentEnd", s.PercentEnd);
  j.Int("SpareFlag", s.SpareFlag);
  j.Int("ParamAStart", s.ParamAStart);
  j.Int("ParamAEnd", s.ParamAEnd);
  j.Int("ParamDStart", s.ParamDStart);
  j.Int("ParamDEnd", s.ParamDEnd);
  j.Int("ParamBStart", s.ParamBStart);
  j.Int("ParamCStart", s.ParamCStart);
  j.Int("ParamBEnd", s.ParamBEnd);
  j.Int("ParamCEnd", s.ParamCEnd);
  j.Colour("ColorStart", s.ColorStart);
  j.Colour("ColorEnd", s.ColorEnd);
}

void ReadSprite(const TFields &j, TSprite &s) {
  static const json empty = json::object();
  j.Text("Name", s.Name);
  j.Int("Mark", s.Mark);
  j.Flag("KeepMotion", s.KeepMotion);
  j.Each("Windows", [&](const TFields &w) {
    s.Windows().push_back(std::make_unique<TStartAndFinish>());
    s.Windows().back()->Sprite = &s;
    w.Int("StartTick", s.Windows().back()->StartTick);
    w.Int("FinishTick", s.Windows().back()->FinishTick);
  });
  j.Each("Frames", [&](const TFields &f) { ReadFrame(f, s.AddFrame()); });
  const TFields m = j.Object("Moving", empty);
  TMoving &moving = s.Moving();
  m.Int("LastLoop", moving.LastLoop);
  m.Flag("PixelCoords", moving.PixelCoords);
  m.Flag("PixelSpeed", moving.PixelSpeed);
  m.Flag("HotSpotInPercent", moving.HotSpotInPercent);
  m.Int("HotSpotX", moving.HotSpotX);
  m.Int("HotSpotY", moving.HotSpotY);
  m.Flag("FitToScene", moving.FitToScene);
  m.Flag("KeepAspect", moving.KeepAspect);
  m.Each("Steps", [&](const TFields &step) { ReadStep(step, moving.AddStepItem()); });
}

void ReadAudio(const TFields &j, TAudioFile &a) {
  j.Text("FileName", a.FileName);
  a.StoredName = a.FileName;
  j.Int("DeviceType", a.DeviceType);
  a.StoredData = j.File("SoundFile").value_or(std::vector<uint8_t>{});
  a.DataSize = static_cast<int32_t>(a.StoredData->size());
  j.Each("Items", [&](const TFields &i) {
    TAudioItem &item = a.AddItem(0, 0, false);
    i.Int("StartTick", item.StartTick);
    i.Int("StopTick", item.StopTick);
    i.Flag("StopAtTick", item.StopAtTick);
  });
}

void ReadScene(const TFields &j, TKinetorama &k) {
  j.Int("TimerInterval", k.TimerInterval);
  j.Int("LoopLength", k.LoopLength);
  j.Int("BackgroundMode", k.BackgroundMode);
  j.Text("BackgroundName", k.BackgroundName);
  j.Colour("BackgroundFillColor2", k.BackgroundFillColor2);
  j.Colour("BackgroundFillColor1", k.BackgroundFillColor1);
  j.Int("BackgroundPlacement", k.BackgroundPlacement);
  j.Each("AudioFiles", [&](const TFields &a) {
    k.AudioFiles.push_back(std::make_unique<TAudioFile>());
    ReadAudio(a, *k.AudioFiles.back());
  });
  j.Text("DialogCaption", k.DialogCaption);
  j.Text("SpeedLabel", k.SpeedLabel);
  j.Lines("DialogLines1", k.DialogLines1);
  j.Text("SupportLabel", k.SupportLabel);
  j.Text("SupportAddress", k.SupportAddress);
  j.Lines("DialogLines2", k.DialogLines2);
  j.Flag("ShowGoButton", k.ShowGoButton);
  j.Flag("ShowAboutButton", k.ShowAboutButton);
  j.Text("DialogFont", k.DialogFont);
  j.Int("DialogFontSize", k.DialogFontSize);
  j.Text("AboutCaption", k.AboutCaption);
  j.Lines("AboutLines1", k.AboutLines1);
  j.Text("AboutLabel", k.AboutLabel);
  j.Text("AboutAddress", k.AboutAddress);
  j.Lines("AboutLines2", k.AboutLines2);
  j.Flag("AboutShowGoButton", k.AboutShowGoButton);
  j.Text("AboutFont", k.AboutFont);
  j.Int("AboutFontSize", k.AboutFontSize);
  j.Flag("ShowAboutOnExit", k.ShowAboutOnExit);
  j.Text("SceneName", k.SceneName);
  j.Int("LoopLimit", k.LoopLimit);
  j.Flag("CloseAfterLoops", k.CloseAfterLoops);
  j.Int("SpareFlag", k.SpareFlag);
  j.Int("SpareValue", k.SpareValue);
  j.Int("BackgroundGradientStyle", k.BackgroundGradientStyle);
  j.Colour("BackgroundColor", k.BackgroundColor);
  j.Int("BackgroundGradientAngle", k.BackgroundGradientAngle);
  j.Int("BackgroundBevelStyle", k.BackgroundBevelStyle);
  j.Int("BackgroundBevelWidth", k.BackgroundBevelWidth);
  j.Colour("BackgroundBevelLightColor", k.BackgroundBevelLightColor);
  j.Colour("BackgroundBevelShadowColor", k.BackgroundBevelShadowColor);
  j.Int("BackgroundBorderWidth", k.BackgroundBorderWidth);
  j.Colour("BackgroundBorderColor", k.BackgroundBorderColor);
  j.Int("BackgroundCornerRadius", k.BackgroundCornerRadius);

  k.Stored.Background = j.File("BackgroundFile").value_or(std::vector<uint8_t>{});
  static const json empty = json::object();
  const TFields unused = j.Object("Unused", empty);
  for (const auto &g : UnusedGroupNames()) {
    k.Stored.*g.Member = unused.Hex(g.Name);
    // Bytes of another shape would shift every field after them.
    if (const auto &bytes = k.Stored.*g.Member; bytes && !MatchesLayout(*bytes, g.Layout))
      unused.Wrong(g.Name, "the bytes of the fields that the record stores there");
  }

  j.Each("Sprites", [&](const TFields &s) {
    k.Sprites.push_back(k.CreateSprite());
    ReadSprite(s, *k.Sprites.back());
  });
}

void ReadContainer(const TFields &j, ContainerWriteOptions &o, TKinetorama &scene) {
  j.Flag("Compressed", o.Compressed);
  o.StreamVersion = kRecognisedTags; // the newest format unless told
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
  if (auto trailing = j.File("TrailingFile"))
    scene.Stored.Trailing = std::move(trailing);
}

} // namespace

SceneDescription ReadSceneDescription(const std::string &path) {
  SceneDescription d;
  {
    std::ifstream in(path, std::ios::binary);
    if (!in)
      throw UsageError("cannot open " + path);
    try {
      d.Json = json::parse(in);
    } catch (const json::parse_error &e) {
      throw UsageError(path + " is not JSON: " + e.what());
    }
  }
  const TReferencedFiles files(fs::path(path).parent_path());
  const TFields top(d.Json, "", files);
  static const json empty = json::object();
  d.Scene = std::make_unique<TKinetorama>();
  ReadContainer(top.Object("Container", empty), d.Container, *d.Scene);
  ReadScene(top.Object("Scene", empty), *d.Scene);
  return d;
}

} // namespace vis::tool
