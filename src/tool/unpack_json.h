#pragma once
#include "engine/kinetorama.h"
#include "scenefile/container.h"
#include "scenefile/unused_layout.h"
#include "tool/unpack_folder.h"

#include <nlohmann/json.hpp>
#include <span>

namespace vis::tool {

// What unpack knows about the container besides its header.
struct UnpackedContainer {
  ContainerInfo Info;
  std::span<const uint8_t> Preview; // the preview picture's bytes (may be empty)
};

// The scene description that unpack writes: the container's header and the info JSON
// of the scene with every further field that writing the record needs. Embedded
// pictures, clips and sounds are written into folder and named by relative path.
// The scene must have been read with KeepStoredBlocks.
nlohmann::ordered_json UnpackedSceneJson(const TKinetorama &scene, const UnpackedContainer &c,
                                         TUnpackFolder &folder);

// Names of the unused groups of the scene record in the description's "Unused" object,
// with the first format that holds each (Format14Block: format 14 only).
// Layout lists the group's fields: S counted string, L string list, B byte, I int32
// (empty: any bytes).
struct UnusedGroupName {
  const char *Name;
  TStoredBytes TStoredSceneBlocks::*Member;
  int32_t FirstVersion;
  const char *Layout;
};
std::span<const UnusedGroupName> UnusedGroupNames();

} // namespace vis::tool
