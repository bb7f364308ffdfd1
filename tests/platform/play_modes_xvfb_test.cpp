// `vistrelle play` on a virtual X server: the roles it plays a saver file in.
#include "platform/xvfb_session.h"
//
#include "platform/linux_test_scenes.h"
#undef None
#undef Bool
#undef Status

#include <filesystem>
#include <fstream>

namespace vis::test {
namespace {

namespace fs = std::filesystem;

constexpr uint32_t kRed = 0xFF0000;

bool HaveProgram(const char *name) {
  return std::system(("command -v " + std::string(name) + " >/dev/null 2>&1").c_str()) == 0;
}

// A red scene of LoopLength 3 that plays one loop and then asks to close.
std::vector<uint8_t> OneLoopContainer() {
  TKinetorama scene;
  scene.TimerInterval = 40;
  scene.BackgroundMode = 2;
  scene.BackgroundColor = scene.BackgroundFillColor1 = scene.BackgroundFillColor2 =
      TColor{0x0000FF}; // red as 0x00BBGGRR
  scene.LoopLength = 3;
  scene.LoopLimit = 0;
  scene.CloseAfterLoops = true;
  return WriteContainer(WriteSceneRecord(scene, 16), ContainerOptions(16, true));
}

class PlayModesXvfb : public testing::Test {
protected:
  void SetUp() override {
    if (!HaveProgram("Xvfb") || !HaveProgram("xdotool"))
      GTEST_SKIP() << "no Xvfb or xdotool";
    x_ = std::make_unique<TXvfbSession>(320, 240);
    if (!x_->Ok())
      GTEST_SKIP() << "Xvfb did not start";
    dir_ = fs::path(TEST_OUTPUT_DIR) / "play-modes" /
           testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "config");
    saver_ = (dir_ / "one-loop.scr").string();
    WriteSaver(saver_, {}, OneLoopContainer());
  }
  std::vector<std::string> Env() const {
    return {x_->Env(), "XDG_CONFIG_HOME=" + (dir_ / "config").string(), "SDL_AUDIODRIVER=dummy"};
  }

  std::unique_ptr<TXvfbSession> x_;
  fs::path dir_;
  std::string saver_;
};

// The show ends by itself after the scene's loops; without settings (SP) it stays
// until a key ends it.
TEST_F(PlayModesXvfb, ShowClosesAfterTheLoopsUnlessWithoutSettings) {
  TChildProcess show({VISTRELLE_BIN, "play", saver_, "--fullscreen"}, Env());
  EXPECT_EQ(show.WaitExit(10000), 0);

  TChildProcess kept({VISTRELLE_BIN, "play", saver_, "--fullscreen", "--no-settings"}, Env());
  ASSERT_TRUE(x_->WaitForColour(160, 120, kRed));
  EXPECT_FALSE(kept.WaitExit(1000)) << "the show without settings closed by itself";
  EXPECT_EQ(x_->PixelAt(160, 120), kRed); // the last picture stays
  EXPECT_EQ(RunToEnd({"xdotool", "key", "a"}, {x_->Env()}), 0);
  EXPECT_EQ(kept.WaitExit(5000), 0);
}

// A saver file whose checksum does not match asks whether to go on; Return answers the
// default, No, and the program ends without playing.
TEST_F(PlayModesXvfb, CorruptionQuestionDefaultsToNo) {
  {
    std::fstream file(saver_, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(-1, std::ios::end); // the stored checksum's last byte
    file.put('\x5A');
  }
  const std::vector<std::string> answers[] = {{"key", "Return"}, {"key", "shift+Tab", "Return"}};
  for (const std::vector<std::string> &keys : answers) {
    const bool yes = keys.size() == 3;
    SCOPED_TRACE(yes ? "Yes" : "No");
    TChildProcess play({VISTRELLE_BIN, "play", saver_, "--no-settings"}, Env());
    std::vector<std::string> argv{"xdotool", "search",  "--sync",      "--onlyvisible",
                                  "--name",  "^Error$", "windowfocus", "--sync"};
    argv.insert(argv.end(), keys.begin(), keys.end());
    ASSERT_EQ(RunToEnd(argv, {x_->Env()}), 0) << "no box named Error";
    if (yes) {
      EXPECT_TRUE(x_->WaitForColour(160, 120, kRed)) << "Yes did not play the show";
      EXPECT_EQ(RunToEnd({"xdotool", "key", "a"}, {x_->Env()}), 0);
    }
    EXPECT_EQ(play.WaitExit(5000), 0);
    EXPECT_NE(x_->PixelAt(160, 120), kRed);
  }
}

// At the end of the show the saver window leaves the screen, then the About dialog
// appears on top; closing it ends the program. Also under a window manager, where a
// full-screen window stays above an ordinary one.
TEST(AboutAfterTheShow, TheSaverWindowGoesAndTheDialogIsOnTop) {
  if (!HaveProgram("Xvfb") || !HaveProgram("xdotool"))
    GTEST_SKIP() << "no Xvfb or xdotool";
  const fs::path dir = fs::path(TEST_OUTPUT_DIR) / "play-modes" / "about-after-the-show";
  fs::remove_all(dir);
  fs::create_directories(dir / "config");
  TKinetorama scene;
  scene.TimerInterval = 40;
  scene.BackgroundMode = 2;
  scene.BackgroundColor = scene.BackgroundFillColor1 = scene.BackgroundFillColor2 =
      TColor{0x0000FF};
  scene.LoopLength = 5;
  scene.LoopLimit = 0;
  scene.CloseAfterLoops = true;
  scene.ShowAboutOnExit = true;
  scene.AboutCaption = "About One Loop";
  scene.AboutLines1 = {"A red scene"};
  const std::string saver = (dir / "about.scr").string();
  WriteSaver(saver, {}, WriteContainer(WriteSceneRecord(scene, 16), ContainerOptions(16, true)));
  for (const bool windowManager : {false, true}) {
    SCOPED_TRACE(windowManager ? "under openbox" : "without a window manager");
    TXvfbSession x(800, 600);
    if (!x.Ok())
      GTEST_SKIP() << "Xvfb did not start";
    if (windowManager && !x.StartWindowManager())
      GTEST_SKIP() << "openbox is not installed or did not start";
    const std::vector<std::string> env{x.Env(), "XDG_CONFIG_HOME=" + (dir / "config").string(),
                                       "SDL_AUDIODRIVER=dummy"};
    TChildProcess show({VISTRELLE_BIN, "play", saver}, env);
    ASSERT_TRUE(x.WaitForWindowNamed("^About One Loop$")) << "no About dialog";
    // The dialog is centred; the corners show what is under it: no longer the show.
    bool gone = false;
    for (int waited = 0; waited < 5000 && !gone; waited += 50) {
      gone = x.PixelAt(3, 3) != kRed && x.PixelAt(796, 596) != kRed && x.PixelAt(400, 300) != kRed;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    x.SaveScreenshot((dir / (windowManager ? "openbox.png" : "bare.png")).string());
    EXPECT_TRUE(gone) << "the show's window stays on the screen, or over the dialog";
    EXPECT_TRUE(show.Running()) << "the program ended before the dialog was closed";
    // xdotool may fail to send the key's release to the window that the press closed.
    RunToEnd({"xdotool", "search", "--onlyvisible", "--name", "^About One Loop$", "windowfocus",
              "--sync", "key", "Escape"},
             {x.Env()});
    EXPECT_EQ(show.WaitExit(5000), 0);
  }
}

} // namespace
} // namespace vis::test
