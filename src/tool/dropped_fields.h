#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace vis::tool {

// The fields of a scene description ("Scene" member) that a record of the given
// format cannot hold and that differ from their defaults, each name once, in order
// of first appearance.
std::vector<std::string> DroppedFields(const nlohmann::ordered_json &scene, int32_t version);

} // namespace vis::tool
