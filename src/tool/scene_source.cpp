#include "tool/scene_source.h"

#include "scenefile/saver_file.h"
#include "tool/tool_common.h"

namespace vis::tool {

ContainerBytes ReadContainerBytes(const LoadOptions &o) {
  ContainerBytes c;
  try {
    c.File = ReadWholeFile(o.File);
  } catch (const std::exception &e) {
    throw UsageError(e.what());
  }
  if (o.Container) {
    c.Length = c.File.size();
    return c;
  }
  try {
    const SaverParts parts = SplitSaverFile(c.File);
    c.Offset = parts.Image.size();
    c.Length = parts.Container.size();
  } catch (const std::exception &e) {
    throw SceneError(e.what());
  }
  return c;
}

} // namespace vis::tool
