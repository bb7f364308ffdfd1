/*
 * Turns a container's header data into JSON in a fixed key order, giving 0 for the preview size
 * without a preview and for the decoded size without compression.
 */
#include "tool/container_json.h"

#include "base/ansi_text.h"

namespace vis::tool {

nlohmann::ordered_json ContainerJson(const ContainerInfo &info, bool) {
  nlohmann::ordered_json j;
  j["Compressed"] = info.Compressed;
  j["VersionTag"] = AnsiToUtf8(info.VersionTag);
  j["StreamVersion"] = info.StreamVersion;
  j["HasPreview"] = info.HasPreview;
  j["PreviewSize"] = info.HasPreview ? info.PreviewSize : 0;
  j["ChunkSizes"] = info.ChunkSizes;
  j["DecodedSize"] = info.Compressed ? info.DecodedSize : 0;
  return j;
}

} // namespace vis::tool
