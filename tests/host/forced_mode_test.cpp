// A host that names the run mode itself (the tool playing a saver file) over the real
// engine: the show of mode 0 ends by itself after the scene's loops, mode 6 does not.
#include "engine/kinetorama.h"
#include "host/dispatch.h"
#include "host/host_scene_adapter.h"
#include "host/memory_settings_store.h"
#include "host/saver_window.h"
#include "host_fakes.h"
#include "scenefile/container_writer.h"
#include "scenefile/saver_file.h"
#include "scenefile/scene_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>

namespace vis {
namespace {

namespace fs = std::filesystem;
using test::Count;
using test::TLog;
using ::testing::NiceMock;

constexpr int kTickLimit = 50; // a show that has not closed by then never will

// A headless desktop: one window whose message loop delivers timer-1 events until the
// window asks to close (then destroys it) or the tick limit is reached.
class TTickingPlatform : public IHostPlatform, private ISaverWindowPort {
public:
  TDisplayFormat DisplayFormat() override { return {}; }
  bool ToolhelpAvailable() override { return false; }
  TRect ScreenRect() override { return {0, 0, 320, 200}; }
  TRect ClientRect(THostWindow) override { return {0, 0, 320, 200}; }
  void SweepTempFiles(const std::string &) override {}
  std::unique_ptr<IHostScene> CreateScene() override {
    return std::make_unique<THostSceneAdapter>(
        [this](const std::string &text) { log.push_back("Box " + text); }, nullptr, nullptr);
  }
  THostWindow CreateSaverWindow(const TSaverWindowRequest &, TSaverWindow &proc) override {
    proc_ = &proc;
    Send({THostMessageKind::hmCreate, 0, 0});
    return Handle();
  }
  void UpdateWindow(THostWindow) override {}
  void ShowWindow(THostWindow) override {}
  void RunMessageLoop() override {
    for (ticks = 0; !quit_ && ticks < kTickLimit; ++ticks) {
      Send({THostMessageKind::hmTimer, kTickTimer, 0});
      if (closeAsked_) {
        closeAsked_ = false;
        if (Send({THostMessageKind::hmClose, 0, 0}).DefaultProcessing)
          Send({THostMessageKind::hmDestroy, 0, 0});
      }
    }
    if (!quit_) {
      // Still showing: end it as a key would.
      Send({THostMessageKind::hmKeyDown, 'A', 0});
      Send({THostMessageKind::hmClose, 0, 0});
      Send({THostMessageKind::hmDestroy, 0, 0});
    }
  }
  // Also the saver window's message box.
  TMessageBoxAnswer MessageBox(const TMessageBox &box) override {
    log.push_back("Box " + box.Text);
    return TMessageBoxAnswer::maOk;
  }
  void ShowConfigDialog(IHostScene &, const std::function<bool()> &) override {
    log.push_back("ConfigDialog");
  }
  ISettingsStore &Settings() override { return settings; }
  IPasswordService &Passwords() override { return passwords; }

  TLog log;
  int ticks = 0;
  bool closedByItself = false;
  TMemorySettingsStore settings;
  NiceMock<test::TMockPasswordService> passwords;

private:
  TMessageResult Send(const THostMessage &m) { return proc_->SaverWindowProc(*this, m); }

  // ISaverWindowPort
  THostWindow Handle() const override { return 9; }
  void PostClose() override {
    if (ticks < kTickLimit)
      closedByItself = true;
    closeAsked_ = true;
  }
  void PostQuit(int32_t) override { quit_ = true; }
  void StartTimer(uintptr_t, uint32_t) override {}
  void StopTimer(uintptr_t) override {}
  void ShowCursor(bool) override {}
  void SetScreenSaverRunning(bool) override {}
  void ShowAboutDialog() override { log.push_back("About"); }
  void StretchPreview(const TBitmap &, const TRect &) override {}
  bool RealizePalette() override { return false; }

  TSaverWindow *proc_ = nullptr;
  bool closeAsked_ = false, quit_ = false;
};

// A painted scene of LoopLength 3 that plays one loop and asks to close then.
std::vector<uint8_t> OneLoopScene() {
  TKinetorama scene;
  scene.TimerInterval = 40;
  scene.BackgroundMode = 2;
  scene.BackgroundColor = scene.BackgroundFillColor1 = scene.BackgroundFillColor2 = TColor{0xFF};
  scene.LoopLength = 3;
  scene.LoopLimit = 0;
  scene.CloseAfterLoops = true;
  scene.ShowAboutOnExit = true;
  return WriteContainer(WriteSceneRecord(scene, 16), ContainerOptions(16, true));
}

class ForcedMode : public ::testing::Test {
protected:
  ForcedMode() {
    dir_ = fs::temp_directory_path() / ("vistrelle-forced-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    path_ = (dir_ / "Loop.scr").string(); // the extension alone would configure
    const std::vector<uint8_t> file = PackSaverFile({}, OneLoopScene());
    std::ofstream(path_, std::ios::binary)
        .write(reinterpret_cast<const char *>(file.data()),
               static_cast<std::streamsize>(file.size()));
  }
  ~ForcedMode() override { fs::remove_all(dir_); }

  fs::path dir_;
  std::string path_;
};

TEST_F(ForcedMode, ShowClosesAfterTheLoopsOnlyInModeZero) {
  const struct {
    const char *Name;
    std::vector<std::string> Args;
    std::optional<TRunMode> Forced;
    bool ClosesByItself;
  } cases[] = {
      {"mode 0", {}, TRunMode::rmStandalone, true},
      {"mode 0 over a switch", {"/c"}, TRunMode::rmStandalone, true},
      {"mode 6", {}, TRunMode::rmShowNoSettings, false},
      {"mode 2", {}, TRunMode::rmSaver, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    TTickingPlatform platform;
    EXPECT_EQ(RunProgram(platform, path_, c.Args, c.Forced), 0);
    EXPECT_EQ(Count(platform.log, "ConfigDialog"), 0);
    EXPECT_EQ(platform.closedByItself, c.ClosesByItself);
    if (c.ClosesByItself)
      EXPECT_EQ(platform.ticks, 3); // the third tick ends the only loop
    else
      EXPECT_EQ(platform.ticks, kTickLimit);
    EXPECT_EQ(Count(platform.log, "About"), c.Forced == TRunMode::rmStandalone ? 1 : 0);
    EXPECT_EQ(std::count_if(platform.log.begin(), platform.log.end(),
                            [](const std::string &s) { return s.starts_with("Box"); }),
              0);
  }
}

TEST_F(ForcedMode, WithoutOneTheCommandLineDecides) {
  TTickingPlatform platform;
  EXPECT_EQ(RunProgram(platform, path_, {}), 0);
  EXPECT_EQ(platform.log, TLog{"ConfigDialog"});
}

} // namespace
} // namespace vis
