#include "scenefile/sound_copy.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace vis {

namespace {
// The file-name part of a stored Windows path; names that would leave the folder
// or name nothing get a plain one.
std::string FileNamePart(const AnsiString &storedName) {
  const auto cut = storedName.find_last_of("\\/:");
  std::string name = AnsiToUtf8(cut == AnsiString::npos ? storedName : storedName.substr(cut + 1));
  if (name.empty() || name == "." || name == "..")
    name = "sound";
  return name;
}

std::filesystem::path TempFolder() {
  std::error_code ec;
  auto folder = std::filesystem::temp_directory_path(ec);
  return ec ? std::filesystem::path("/tmp") : folder;
}
} // namespace

std::string SoundCopyPath(const AnsiString &storedName) {
  return (TempFolder() / FileNamePart(storedName)).string();
}

bool WriteSoundCopy(const std::string &path, std::span<const uint8_t> data) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out)
    return false;
  out.write(reinterpret_cast<const char *>(data.data()), static_cast<std::streamsize>(data.size()));
  return static_cast<bool>(out);
}

} // namespace vis
