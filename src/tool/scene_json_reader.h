#pragma once
#include "engine/kinetorama.h"
#include "scenefile/container_writer.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace vis::tool {

// A scene description as unpack writes it, read back: the scene with every stored
// block taken from the files it names, and the container's settings.
struct SceneDescription {
  std::unique_ptr<TKinetorama> Scene;
  ContainerWriteOptions Container; // StreamVersion and Compressed as described
  nlohmann::ordered_json Json;     // the description itself
};

// Reads the description at path. Fields that it leaves out keep their defaults. A
// field of the wrong type, or a file reference that is absolute, climbs out of the
// description's folder with "..", or cannot be read, is a UsageError that names the
// field.
SceneDescription ReadSceneDescription(const std::string &path);

} // namespace vis::tool
