#pragma once
#include "base/byte_writer.h"
#include "base/stream.h"
#include "engine/kinetorama.h"
#include "host/free_resources.h"
#include "host/temp_files.h"
#include "images/picture.h"
#include "platform/linux/posix_temp_folder.h"
#include "scenefile/stream_version.h"
#include "support/jpeg_encode.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace vis::testing {

using Bytes = std::vector<uint8_t>;

// Sets the format index for one test and puts the newest back afterwards.
struct VersionScope {
  explicit VersionScope(int32_t v) { SetStreamVersion(v); }
  ~VersionScope() { SetStreamVersion(kNewestStreamVersion); }
};

// A fixed free-resources percentage for one test; every call measures afresh.
struct ResourcesScope {
  explicit ResourcesScope(int32_t percent) : ResourcesScope([percent] { return percent; }) {}
  explicit ResourcesScope(std::function<int32_t()> probe) {
    SetFreeResourcesProbe(std::move(probe), SteppingClock);
  }
  ~ResourcesScope() {
    SetFreeResourcesProbe([] { return 100; }, SteppingClock);
  }
  // Moves on by a second per reading, so that no measurement is reused.
  static uint32_t SteppingClock() {
    static uint32_t now = 0;
    return now += 1000;
  }
};

// A private temporary folder of the test's own, registered as the program's.
struct TempFolderScope {
  TempFolderScope() {
    base = std::filesystem::temp_directory_path() / ("records-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(base);
    folder = OpenPosixTempFolder({base.string(), true});
    SetTempFolder(folder);
  }
  ~TempFolderScope() {
    SetTempFolder(nullptr);
    folder.reset();
    std::error_code ignored;
    std::filesystem::remove_all(base, ignored);
  }
  std::filesystem::path base;
  std::shared_ptr<TTempFolder> folder;
};

inline void ReadScene(TKinetorama &scene, const Bytes &bytes, int32_t v) {
  VersionScope version(v);
  TSpanStream stream(bytes);
  scene.LoadFromStream(stream);
}

// A 24-bit bitmap file of one colour (0x00RRGGBB).
inline Bytes SolidBitmapFile(int32_t w, int32_t h, uint32_t rgb) {
  TBitmap b;
  b.SetSize(w, h);
  for (auto &p : b.Pixels())
    p = rgb;
  b.SetPixelFormat(TPixelFormat::pf24bit);
  return b.SaveToBitmapFile();
}

// A baseline JPEG file of one colour.
inline Bytes SolidJpeg(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  const uint32_t rgb = uint32_t{r} << 16 | uint32_t{g} << 8 | b;
  return test::EncodeJpeg(w, h, [rgb](int, int) { return rgb; });
}

} // namespace vis::testing
