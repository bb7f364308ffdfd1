#include "tool/unpack_json.h"

#include "base/ansi_text.h"
#include "base/byte_reader.h"
#include "engine/frame.h"
#include "engine/sprite.h"
#include "motion/audio_file.h"
#include "tool/container_json.h"
#include "tool/hex_text.h"
#include "tool/scene_json.h"

#include <array>
#include <string>

namespace vis::tool {

namespace {
using json = nlohmann::ordered_json;

constexpr std::array<UnusedGroupName, 8> kUnusedGroups = {{
    {"AfterSounds", &TStoredSceneBlocks::AfterSounds, 1, "S"},
    {"BeforeDialog", &TStoredSceneBlocks::BeforeDialog, 2, "ILBSI"},
    {"DialogByte", &TStoredSceneBlocks::DialogByte, 2, "B"},
    {"AfterAbout", &TStoredSceneBlocks::AfterAbout, 2, "SLSSLBSSSIBB"},
    {"AfterSceneName", &TStoredSceneBlocks::AfterSceneName, 6, "II"},
    {"AfterSceneName2", &TStoredSceneBlocks::AfterSceneName2, 10, "BIIBI"},
    {"BeforeLoopLimit", &TStoredSceneBlocks::BeforeLoopLimit, 3, "IIBBBB"},
    {"Format14Block", &TStoredSceneBlocks::Format14Block, 14, ""},
}};

json ParamGroupJson(const TParamGroup &g) {
  return {{"Text1", AnsiToUtf8(g.Text1)},
          {"Text2", AnsiToUtf8(g.Text2)},
          {"Text3", AnsiToUtf8(g.Text3)},
          {"Data", ToHex(g.Data)}};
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
    clip.Data.resize(static_cast<size_t>(std::min<int64_t>(size, s.Remaining())));
    r.Bytes(clip.Data.data(), clip.Data.size());
  }
  return clip;
}

void AddFrameFiles(json &j, const TFrame &f, const std::string &stem, TUnpackFolder &folder) {
  j["ParamGroup1"] = ParamGroupJson(f.ParamGroup1);
  j["ParamGroup2"] = ParamGroupJson(f.ParamGroup2);
  j["UnusedByte"] = f.Stored.UnusedByte;
  if (f.Stored.Format12Block)
    j["Format12Block"] = ToHex(*f.Stored.Format12Block);
  if (f.Stored.Media && !f.Stored.Media->empty()) {
    const auto &media = *f.Stored.Media;
    if (f.MediaFormat == mfAvi) {
      const ClipRecord clip = SplitClipRecord(media);
      j["ClipName"] = AnsiToUtf8(clip.Name);
      if (!clip.Data.empty())
        j["MediaFile"] = folder.Add(clip.Name.empty() ? stem + ".avi" : clip.Name, clip.Data);
    } else {
      const char *ext = f.MediaFormat == mfJpeg ? ".jpg" : f.MediaFormat == mfGif ? ".gif" : ".bin";
      j["MediaFile"] = folder.Add(stem + ext, media);
    }
  }
  if (f.Stored.Bitmap && !f.Stored.Bitmap->empty())
    j["BitmapFile"] = folder.Add(stem + ".bmp", *f.Stored.Bitmap);
  if (f.Stored.AuthoringBitmap && !f.Stored.AuthoringBitmap->empty())
    j["AuthoringBitmapFile"] = folder.Add(stem + "_authoring.bmp", *f.Stored.AuthoringBitmap);
}
} // namespace

std::span<const UnusedGroupName> UnusedGroupNames() {
  return kUnusedGroups;
}

json UnpackedSceneJson(const TKinetorama &scene, const UnpackedContainer &c,
                       TUnpackFolder &folder) {
  folder.Reserve("scene.json");
  json container = ContainerJson(c.Info, true);
  container["CodecParameter1"] = c.Info.CodecParameter1;
  container["CodecParameter2"] = c.Info.CodecParameter2;
  if (!c.Preview.empty())
    container["PreviewFile"] = folder.Add("preview.jpg", c.Preview);
  if (scene.Stored.Trailing && !scene.Stored.Trailing->empty())
    container["TrailingFile"] = folder.Add("trailing.bin", *scene.Stored.Trailing);

  json j = SceneJson(scene);
  j.erase("PlaySound"); // a setting of the saver, not of the scene
  if (scene.Stored.Background && !scene.Stored.Background->empty())
    j["BackgroundFile"] = folder.Add("background.bmp", *scene.Stored.Background);

  for (size_t i = 0; i < scene.AudioFiles.size(); ++i) {
    const TAudioFile &a = *scene.AudioFiles[i];
    if (a.StoredData && !a.StoredData->empty())
      j["AudioFiles"][i]["SoundFile"] =
          folder.Add(a.StoredName.empty() ? "sound" + std::to_string(i + 1) + ".wav" : a.StoredName,
                     *a.StoredData);
  }

  for (size_t s = 0; s < scene.Sprites.size(); ++s) {
    const auto &frames = scene.Sprites[s]->Frames();
    for (size_t f = 0; f < frames.size(); ++f)
      AddFrameFiles(j["Sprites"][s]["Frames"][f], *frames[f],
                    "sprite" + std::to_string(s + 1) + "_frame" + std::to_string(f + 1), folder);
  }

  json unused = json::object();
  for (const auto &g : kUnusedGroups)
    if (const auto &bytes = scene.Stored.*g.Member)
      unused[g.Name] = ToHex(*bytes);
  j["Unused"] = std::move(unused);
  return {{"Container", std::move(container)}, {"Scene", std::move(j)}};
}

} // namespace vis::tool
