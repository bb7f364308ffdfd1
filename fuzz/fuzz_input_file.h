// Inputs that a reader takes by file name: written into a private folder of the
// fuzzing process, which goes when the process ends normally.
#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace vis::fuzz {

// The folder, made on first use under the temporary folder.
const std::filesystem::path &FuzzFolder();

// Writes data to `name` in that folder and returns its path.
std::filesystem::path WriteInputFile(const std::string &name, std::span<const uint8_t> data);

} // namespace vis::fuzz
