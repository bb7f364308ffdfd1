#pragma once
#include "engine/kinetorama.h"
#include "tool/unpack_folder.h"

#include <nlohmann/json.hpp>

namespace vis::tool {

// The scene as info --json shows it: every stored field under its own name.
nlohmann::ordered_json SceneJson(const TKinetorama &scene);
// The scene as unpack describes it: every stored field and kept block, the embedded
// pictures, clips and sounds written into folder and named by relative path.
nlohmann::ordered_json UnpackedSceneFields(const TKinetorama &scene, TUnpackFolder &folder);

} // namespace vis::tool
