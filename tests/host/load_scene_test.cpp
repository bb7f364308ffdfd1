/*
 * Checks how the host finds the scene inside a saver file, loads it and then applies the stored
 * settings. The fixture builds files of image, container and trailer, runs LoadSceneAndSettings
 * with a fake scene, and collects the message texts in boxes. A container that fails to load ends
 * the program by exception, while other errors show one box and let it go on.
 */
#include "host/load_scene.h"
#include "host/memory_settings_store.h"
#include "host_fakes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace vis {
namespace {

namespace fs = std::filesystem;
using enum TRunMode;
using test::TFakeScene;
using test::TLog;

constexpr const char *kKey = "SOFTWARE\\Orvantic\\Screen Savers\\Fish";

// Members are public because the setup functions in one test's table reach them through a
// LoadScene reference, which protected access would not allow.
class LoadScene : public ::testing::Test {
public:
  LoadScene() {
    dir = fs::temp_directory_path() / ("vistrelle-load-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    state.ProgramPath = (dir / "Fish.scr").string();
    state.RunMode = rmSaver;
  }
  ~LoadScene() override { fs::remove_all(dir); }

  // An image, a container and the trailer; the image size is the scene offset.
  void WriteSaver(size_t imageSize, size_t containerSize = 16) {
    {
      // The inner block closes the file before it is resized; at most 64 bytes are really written,
      // and resizing adds the rest.
      std::ofstream out(state.ProgramPath, std::ios::binary | std::ios::trunc);
      out << std::string(std::min<size_t>(imageSize, 64), 'I');
    }
    fs::resize_file(state.ProgramPath, imageSize); // sparse for the large cases
    std::ofstream out(state.ProgramPath, std::ios::binary | std::ios::app);
    out << std::string(containerSize, 'C');
    const uint32_t off = static_cast<uint32_t>(imageSize);
    // The offset is stored lowest byte first: 1000 is 0x3E8 and becomes E8 03 00 00, followed by
    // four zero bytes.
    const char trailer[8] = {char(off), char(off >> 8), char(off >> 16), char(off >> 24), 0, 0, 0,
                             0};
    out.write(trailer, 8);
  }
  void Load() {
    LoadSceneAndSettings(state, scene, settings,
                         [this](const std::string &text) { boxes.push_back(text); });
  }

  fs::path dir;
  THostState state;
  TLog log;
  TFakeScene scene{&log};
  TMemorySettingsStore settings;
  TLog boxes;
};

TEST_F(LoadScene, ReadsTheContainerAtTheSceneOffsetThenTheSettings) {
  WriteSaver(1000);
  settings.Put(kKey, "Timer Interval", TSettingsValue::String("25"));
  Load();
  EXPECT_EQ(scene.containerPosition, 1000);
  EXPECT_EQ(log, (TLog{"LoadContainer", "RemoveMarkedSprites"}));
  EXPECT_EQ(scene.timerInterval, 25);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(LoadScene, FailedContainerEndsTheProgramWithoutSettings) {
  WriteSaver(100);
  settings.Put(kKey, "Timer Interval", TSettingsValue::String("25"));
  // The load fails while it runs, so the host can learn of it only by asking afterwards.
  scene.onLoad = [this] { scene.loadFailed = true; };
  try {
    Load();
    FAIL() << "the program should end";
  } catch (const TEndProgram &end) {
    EXPECT_EQ(end.ExitCode, 0);
  }
  // Still the fake's default and not the stored 25, so the settings were not applied.
  EXPECT_EQ(scene.timerInterval, 50);
  EXPECT_TRUE(boxes.empty()); // the loader has told the user already
}

TEST_F(LoadScene, OtherErrorsShowOneBoxAndGoOn) {
  const struct {
    const char *what;
    std::function<void(LoadScene &)> setup;
    bool loaded;
  } cases[] = {
      {"no file", [](LoadScene &) {}, false},
      {"shorter than a trailer",
       [](LoadScene &t) { std::ofstream(t.state.ProgramPath, std::ios::binary) << "abc"; }, false},
      {"negative scene offset",
       [](LoadScene &t) {
         // As a signed 32-bit number the four FF bytes are -1, which must be refused before the
         // container is loaded.
         std::ofstream(t.state.ProgramPath, std::ios::binary).write("\xff\xff\xff\xff\0\0\0\0", 8);
       },
       false},
      {"settings value of another type",
       [](LoadScene &t) {
         t.WriteSaver(10);
         // The store holds an integer where text is expected. The scene is loaded by then, so only
         // the settings step fails.
         t.settings.Put(kKey, "Timer Interval", TSettingsValue::Int(5));
       },
       true},
  };
  for (const auto &c : cases) {
    fs::remove(state.ProgramPath);
    log.clear();
    boxes.clear();
    c.setup(*this);
    Load();
    EXPECT_EQ(boxes, TLog{"Cannot read data from file."}) << c.what;
    EXPECT_EQ(!log.empty(), c.loaded) << c.what;
  }
}

// What counts is where the trailer starts, image plus 16 bytes of container: 9,999,984 + 16 is
// exactly 10,000,000 and keeps the sprites, 10,000,016 drops them. Only previews are limited.
TEST_F(LoadScene, LargeSaverPreviewsWithoutSprites) {
  const struct {
    size_t image;
    TRunMode mode;
    bool sprites;
  } cases[] = {{10'000'000 - 16, rmPreview, true}, // trailer exactly at 10,000,000
               {10'000'000, rmPreview, false},
               {10'000'000, rmSaver, true}};
  for (const auto &c : cases) {
    WriteSaver(c.image);
    state.RunMode = c.mode;
    // Needed because the case before may have switched sprites off in the shared scene.
    scene.loadSprites = true;
    Load();
    EXPECT_EQ(scene.loadSpritesAtLoad, c.sprites) << c.image;
  }
}

} // namespace
} // namespace vis
