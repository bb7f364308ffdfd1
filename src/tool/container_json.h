/*
 * Declares the conversion of a container's header data to ordered JSON.
 */
#pragma once
#include "scenefile/container.h"

#include <nlohmann/json.hpp>

namespace vis::tool {
nlohmann::ordered_json ContainerJson(const ContainerInfo &info, bool compressedChunksDecoded);
}
