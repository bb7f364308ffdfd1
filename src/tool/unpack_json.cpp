/*
 * Builds the JSON for an unpacked scene, storing the preview, trailing bytes and embedded media in
 * the folder as it goes and recording the names the folder hands back.
 */
#include "tool/unpack_json.h"

#include "tool/container_json.h"
#include "tool/scene_json.h"

namespace vis::tool {

nlohmann::ordered_json UnpackedSceneJson(const TKinetorama &scene, const UnpackedContainer &c,
                                         TUnpackFolder &folder) {
  // Must come before the first Add, or embedded media could be given this name.
  folder.Reserve("scene.json");
  nlohmann::ordered_json container = ContainerJson(c.Info, true);
  container["CodecParameter1"] = c.Info.CodecParameter1;
  container["CodecParameter2"] = c.Info.CodecParameter2;
  if (!c.Preview.empty())
    container["PreviewFile"] = folder.Add("preview.jpg", c.Preview);
  if (scene.Stored.Trailing && !scene.Stored.Trailing->empty())
    container["TrailingFile"] = folder.Add("trailing.bin", *scene.Stored.Trailing);
  return {{"Container", std::move(container)}, {"Scene", UnpackedSceneFields(scene, folder)}};
}

} // namespace vis::tool
