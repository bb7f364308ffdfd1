#pragma once
#include "base/colour.h"
#include "engine/kinetorama.h"
#include "engine/motion/audio_file.h"
#include "scenefile/container_writer.h"
#include "scenefile/saver_file.h"
#include "scenefile/scene_writer.h"

#include <algorithm>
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

// A painted scene with one background sound: the wave file at wavePath, stored in the scene.
inline std::vector<uint8_t> SoundSceneContainer(TColor colour, const std::string &wavePath) {
  TKinetorama scene;
  scene.TimerInterval = 40;
  scene.BackgroundMode = 2;
  scene.BackgroundColor = scene.BackgroundFillColor1 = scene.BackgroundFillColor2 = colour;
  auto audio = std::make_unique<TAudioFile>();
  audio->FileName = wavePath;
  audio->DeviceType = TAudioFile::WaveAudio;
  scene.AudioFiles.push_back(std::move(audio));
  const std::vector<uint8_t> record = WriteSceneRecord(scene, 16);
  return WriteContainer(record, ContainerOptions(16, true));
}

// A loud square wave: 16-bit mono PCM at 22050 Hz.
inline void WriteSquareWave(const std::string &path, int milliseconds) {
  const uint32_t rate = 22050, samples = rate * static_cast<uint32_t>(milliseconds) / 1000;
  std::vector<uint8_t> b;
  auto u32 = [&b](uint32_t v) {
    for (int i = 0; i < 4; ++i)
      b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&b](uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
  };
  b.insert(b.end(), {'R', 'I', 'F', 'F'});
  u32(36 + samples * 2);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  u32(samples * 2);
  for (uint32_t i = 0; i < samples; ++i)
    u16(static_cast<uint16_t>((i / 25) % 2 ? 12000 : -12000));
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char *>(b.data()), static_cast<std::streamsize>(b.size()));
}

// The loudest sample of raw 16-bit output (SDL's disk driver); 0 when there is none.
inline int PeakOfRaw(const std::string &path) {
  const std::vector<uint8_t> bytes = ReadAll(path);
  int peak = 0;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const int v = static_cast<int16_t>(bytes[i] | bytes[i + 1] << 8);
    peak = std::max(peak, v < 0 ? -v : v);
  }
  return peak;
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
