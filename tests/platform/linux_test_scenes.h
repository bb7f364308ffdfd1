#pragma once
#include "base/colour.h"
#include "engine/kinetorama.h"
#include "scenefile/container_writer.h"
#include "scenefile/saver_file.h"
#include "scenefile/scene_writer.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace vis::test {

// A scene container whose background is painted in one colour (BackgroundMode 2), or
// that shows the desktop (BackgroundMode 1).
inline std::vector<uint8_t> PaintedSceneContainer(TColor colour, int32_t backgroundMode = 2) {
  TKinetorama scene;
  scene.TimerInterval = 40;
  scene.BackgroundMode = backgroundMode;
  scene.BackgroundColor = colour;
  scene.BackgroundFillColor1 = colour;
  scene.BackgroundFillColor2 = colour;
  const std::vector<uint8_t> record = WriteSceneRecord(scene, 16);
  return WriteContainer(record, ContainerOptions(16, true));
}

inline std::vector<uint8_t> ReadAll(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Writes a saver file: image (may be empty, or a program) and the container.
inline void WriteSaver(const std::string &path, const std::vector<uint8_t> &image,
                       const std::vector<uint8_t> &container, bool executable = false) {
  const std::vector<uint8_t> file = PackSaverFile(image, container);
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char *>(file.data()),
             static_cast<std::streamsize>(file.size()));
  if (executable)
    std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
}

} // namespace vis::test
