#pragma once
#include <nlohmann/json.hpp>

#include <string>

namespace vis::tool {

// Exit codes that scripts rely on.
inline constexpr int kExitOk = 0;
inline constexpr int kExitSceneError = 1;
inline constexpr int kExitUsage = 2;

// A usage problem or a file that cannot be opened: exit code 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// The scene cannot be read: exit code 1, the cause as a second line.
struct SceneError : std::runtime_error {
  SceneError(std::string cause) : std::runtime_error(std::move(cause)) {}
};

void PrintJson(const nlohmann::ordered_json &j);

} // namespace vis::tool
