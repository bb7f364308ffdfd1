#pragma once
#include "engine/kinetorama.h"
#include "scenefile/container.h"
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

} // namespace vis::tool
