#pragma once
#include "base/byte_writer.h"
#include "base/free_resources.h"
#include "base/stream.h"
#include "base/temp_files.h"
#include "engine/kinetorama.h"
#include "engine/motion/moving.h"
#include "engine/motion/moving_step.h"
#include "images/picture.h"
#if !defined(_WIN32)
#include "platform/linux/posix_temp_folder.h"
#endif
#include "engine/stream_version.h"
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

#if !defined(_WIN32)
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
#endif

inline void ReadScene(TKinetorama &scene, const Bytes &bytes, int32_t v) {
  VersionScope version(v);
  TSpanStream stream(bytes);
  scene.LoadFromStream(stream);
}

// A step of the given kind with every stored field away from its default.
inline TMovingStep &AddFullStep(TMoving &m, int32_t kind, double startX) {
  TMovingStep &s = m.AddStepItem();
  s.Kind = kind;
  s.AreaLeft = 5;
  s.AreaTop = 6.5;
  s.AreaRight = 70;
  s.AreaBottom = 80.25;
  s.StartX = startX;
  s.StartY = 12;
  s.Angle = 45;
  s.SpeedStart = 2;
  s.SpeedEnd = 3.5;
  s.ScaleXStart = 0.5;
  s.ScaleXEnd = 1.5;
  s.ScaleYStart = 2;
  s.ScaleYEnd = 2.5;
  s.Duration = -1;
  s.EffectCount = 7;
  s.SpareReal = 42;
  s.EffectAngle = 90;
  s.HideSprite = true;
  s.EffectDelay = 4;
  s.PercentStart = 20;
  s.PercentEnd = 30;
  s.SpareFlag = 9;
  s.ParamAStart = 11;
  s.ParamAEnd = 12;
  s.ParamDStart = 13;
  s.ParamDEnd = 14;
  s.ParamBStart = 15;
  s.ParamCStart = 16;
  s.ParamBEnd = 17;
  s.ParamCEnd = 18;
  s.ColorStart = TColor(0x010203);
  s.ColorEnd = TColor(0x040506);
  return s;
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
