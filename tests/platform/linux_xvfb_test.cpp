// The Linux port on a virtual X server: full-screen shows, the saver's mouse
// tolerance, the preview in another client's window, XScreenSaver's window and the
// desktop snapshot, checked on the screen's pixels.
#include "platform/xvfb_session.h"
//
#include "platform/linux_test_scenes.h"
#undef None
#undef Bool
#undef Status

#include <filesystem>

namespace vis::test {
namespace {

namespace fs = std::filesystem;

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kYellow = 0xFFFF00;

// Scene colours are 0x00BBGGRR.
TColor SceneColour(uint32_t rgb) {
  return TColor{((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF)};
}

bool HaveProgram(const char *name) {
  return std::system(("command -v " + std::string(name) + " >/dev/null 2>&1").c_str()) == 0;
}

class LinuxXvfb : public testing::Test {
protected:
  void SetUp() override {
    if (!HaveProgram("Xvfb"))
      GTEST_SKIP() << "Xvfb is not installed";
    x_ = std::make_unique<TXvfbSession>(640, 480);
    if (!x_->Ok())
      GTEST_SKIP() << "Xvfb did not start";
    dir_ = fs::path(TEST_OUTPUT_DIR) / "linux-xvfb" /
           testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "config");
  }

  // A saver file of one painted colour; packed behind this program when asked.
  std::string Saver(const std::string &name, uint32_t rgb, bool packed = false,
                    int32_t backgroundMode = 2) {
    const std::string path = (dir_ / name).string();
    WriteSaver(path, packed ? ReadAll(VISTRELLE_BIN) : std::vector<uint8_t>{},
               PaintedSceneContainer(SceneColour(rgb), backgroundMode), packed);
    return path;
  }
  // The child's environment: this server, private settings, no sound unless asked.
  std::vector<std::string> Env(const std::vector<std::string> &more = {}) {
    std::vector<std::string> env{x_->Env(), "XDG_CONFIG_HOME=" + (dir_ / "config").string(),
                                 "SDL_AUDIODRIVER=dummy"};
    env.insert(env.end(), more.begin(), more.end()); // later entries win
    return env;
  }
  void Xdotool(const std::vector<std::string> &args) {
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    EXPECT_EQ(RunToEnd(argv, {x_->Env()}), 0);
  }
  void Shot(const std::string &name) { x_->SaveScreenshot((dir_ / name).string()); }

  std::unique_ptr<TXvfbSession> x_;
  fs::path dir_;
};

TEST_F(LinuxXvfb, FullScreenShowEndsOnKeyNotOnMouse) {
  if (!HaveProgram("xdotool"))
    GTEST_SKIP() << "xdotool is not installed";
  const std::string saver = Saver("red.scr", kRed);
  TChildProcess play({VISTRELLE_BIN, "play", saver, "--fullscreen"}, Env());
  ASSERT_TRUE(x_->WaitForColour(320, 240, kRed));
  Shot("fullscreen.png");
  for (const auto &[x, y] : {std::pair{0, 0}, {639, 0}, {0, 479}, {639, 479}})
    EXPECT_EQ(x_->PixelAt(x, y), kRed) << x << "," << y;
  // Mouse movement never ends the show.
  Xdotool({"mousemove", "10", "10"});
  Xdotool({"mousemove", "300", "200"});
  EXPECT_FALSE(play.WaitExit(500));
  Xdotool({"key", "a"});
  EXPECT_EQ(play.WaitExit(5000), 0);
}

TEST_F(LinuxXvfb, OrdinaryWindowEndsOnClick) {
  if (!HaveProgram("xdotool"))
    GTEST_SKIP() << "xdotool is not installed";
  const std::string saver = Saver("green.scr", kGreen);
  TChildProcess play({VISTRELLE_BIN, "play", saver, "--window", "--size", "200x100"}, Env());
  ASSERT_TRUE(x_->WaitForColour(320, 240, kGreen)); // centred on the screen
  Shot("window.png");
  EXPECT_EQ(x_->PixelAt(320 - 99, 240), kGreen);
  EXPECT_NE(x_->PixelAt(320 - 110, 240), kGreen);
  EXPECT_NE(x_->PixelAt(320, 240 - 60), kGreen);
  Xdotool({"mousemove", "320", "240", "click", "1"});
  EXPECT_EQ(play.WaitExit(5000), 0);
}

// The screen saver tolerates mouse movement until its first 2-second renewal, then
// four moves per period; the fifth ends it.
TEST_F(LinuxXvfb, SaverIgnoresTheFirstMouseMoves) {
  if (!HaveProgram("xdotool"))
    GTEST_SKIP() << "xdotool is not installed";
  const std::string saver = Saver("blue.scr", kBlue);
  const auto start = std::chrono::steady_clock::now();
  TChildProcess play({VISTRELLE_BIN, "play", saver, "--saver"}, Env());
  ASSERT_TRUE(x_->WaitForColour(320, 240, kBlue));
  for (int i = 0; i < 8; ++i)
    Xdotool({"mousemove", std::to_string(100 + 20 * i), std::to_string(100 + 10 * i)});
  if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(1500))
    GTEST_SKIP() << "too slow to move the mouse within the first 2 seconds";
  const std::optional<int> ended = play.WaitExit(300);
  // On a loaded machine the saver may take the moves in only after its first 2 seconds.
  if (ended && std::chrono::steady_clock::now() - start > std::chrono::milliseconds(1800))
    GTEST_SKIP() << "too slow to have the moves taken in within the first 2 seconds";
  EXPECT_FALSE(ended) << "mouse moves of the first 2 seconds ended the saver";
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));
  ASSERT_TRUE(play.Running());
  // Moves that go on end it. A slow machine may spread a handful over two periods,
  // so keep moving until it ends.
  for (int i = 0; i < 40 && play.Running(); ++i) {
    Xdotool({"mousemove", std::to_string(400 - 7 * i), std::to_string(300 - 5 * i)});
    play.WaitExit(50);
  }
  EXPECT_EQ(play.WaitExit(5000), 0);
}

// The preview draws into a child of a window that another client (this test) owns,
// at that window's size, and ends when the owner destroys its window.
TEST_F(LinuxXvfb, PreviewInAnotherClientsWindow) {
  const std::string saver = Saver("green-saver", kGreen, true);
  const Window parent = x_->MakeWindow(40, 30, 320, 240, 0xFFFFFF);
  TChildProcess preview({saver, "/p", std::to_string(parent)}, Env());
  ASSERT_TRUE(x_->WaitForColour(40 + 160, 30 + 120, kGreen));
  Shot("preview.png");
  EXPECT_EQ(x_->PixelAt(40, 30), kGreen);
  EXPECT_EQ(x_->PixelAt(40 + 319, 30 + 239), kGreen);
  EXPECT_NE(x_->PixelAt(40 + 321, 30 + 120), kGreen); // nothing outside the parent
  EXPECT_NE(x_->PixelAt(20, 20), kGreen);
  XDestroyWindow(x_->Get(), parent);
  XSync(x_->Get(), False);
  EXPECT_EQ(preview.WaitExit(5000), 0);
}

TEST_F(LinuxXvfb, PreviewWithoutAWindowEndsAtOnce) {
  const std::string saver = Saver("green-saver", kGreen, true);
  for (const char *arg : {"abc", "12345"}) {
    TChildProcess preview({saver, "/p", arg}, Env());
    EXPECT_EQ(preview.WaitExit(5000), 0) << arg;
  }
}

// XScreenSaver names its window in XSCREENSAVER_WINDOW (or --window-id): the saver
// fills that window at its own size and ends on SIGTERM.
TEST_F(LinuxXvfb, XScreenSaverWindow) {
  const std::string file = Saver("blue.scr", kBlue);
  const std::string packed = Saver("blue-saver", kBlue, true);
  struct TCase {
    const char *Name;
    bool UseEnv;
    std::vector<std::string> Argv;
  };
  const Window target = x_->MakeWindow(100, 100, 200, 150, 0xFFFFFF);
  const std::string id = std::to_string(target);
  const TCase cases[] = {
      {"play with XSCREENSAVER_WINDOW", true, {VISTRELLE_BIN, "play", file}},
      {"packed saver with XSCREENSAVER_WINDOW", true, {packed}},
      {"play --window-id", false, {VISTRELLE_BIN, "play", file, "--window-id", id}},
      {"packed saver -window-id", false, {packed, "-window-id", id}},
      // xscreensaver-settings adds the id to the hack line as written: the id wins.
      {"play --root --window-id",
       false,
       {VISTRELLE_BIN, "play", file, "--root", "--window-id", id}},
      {"play -root -window-id", false, {VISTRELLE_BIN, "play", file, "-root", "-window-id", id}},
      {"packed saver --root --window-id", false, {packed, "--root", "--window-id", id}},
      {"play -root under XScreenSaver", true, {VISTRELLE_BIN, "play", file, "-root"}},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    XClearWindow(x_->Get(), target);
    XSync(x_->Get(), False);
    ASSERT_TRUE(x_->WaitForColour(200, 175, 0xFFFFFF));
    TChildProcess saver(c.Argv, Env(c.UseEnv ? std::vector<std::string>{"XSCREENSAVER_WINDOW=" + id}
                                             : std::vector<std::string>{}));
    ASSERT_TRUE(x_->WaitForColour(200, 175, kBlue));
    EXPECT_EQ(x_->PixelAt(100, 100), kBlue);
    EXPECT_EQ(x_->PixelAt(299, 249), kBlue);
    EXPECT_NE(x_->PixelAt(301, 175), kBlue);
    saver.Signal(SIGTERM);
    EXPECT_EQ(saver.WaitExit(5000), 0);
  }
  Shot("xscreensaver.png");
}

// --fps draws the frame rate in the bottom left corner, white on black, over the scene.
TEST_F(LinuxXvfb, FrameRateInTheCorner) {
  const std::string file = Saver("blue.scr", kBlue);
  const Window target = x_->MakeWindow(100, 100, 200, 150, 0xFFFFFF);
  TChildProcess saver({VISTRELLE_BIN, "play", file, "-window-id", std::to_string(target), "-fps"},
                      Env());
  ASSERT_TRUE(x_->WaitForColour(200, 130, kBlue));
  // The box is 4 pixels in from the corner; "F" starts with a full row of 3 by 3 pixels.
  EXPECT_TRUE(x_->WaitForColour(100 + 4, 100 + 150 - 19, 0xFFFFFF)) << "no frame rate shown";
  EXPECT_EQ(x_->PixelAt(101, 248), 0u);
  Shot("frame-rate.png");
  saver.Signal(SIGTERM);
  EXPECT_EQ(saver.WaitExit(5000), 0);
}

// A window id that names no window is a clear error, not a silent success.
TEST_F(LinuxXvfb, AWindowThatDoesNotExistIsAnError) {
  const std::string file = Saver("blue.scr", kBlue);
  const std::string packed = Saver("blue-saver", kBlue, true);
  const std::string missing = "0x7FFFFF0";
  for (const std::vector<std::string> &argv :
       {std::vector<std::string>{VISTRELLE_BIN, "play", file, "--window-id", missing},
        std::vector<std::string>{packed, "--window-id", missing}}) {
    SCOPED_TRACE(argv[1]);
    EXPECT_EQ(RunToEnd(argv, Env()), 2);
  }
}

// A desktop-snapshot scene shows the screen as it was before the saver's window
// appeared, even after what was on it has gone.
TEST_F(LinuxXvfb, DesktopSnapshotIsTakenBeforeTheWindowAppears) {
  if (!HaveProgram("xdotool"))
    GTEST_SKIP() << "xdotool is not installed";
  const std::string saver = Saver("desktop.scr", kRed, false, 1);
  const Window left = x_->MakeWindow(0, 0, 320, 480, kYellow);
  ASSERT_TRUE(x_->WaitForColour(100, 100, kYellow));
  TChildProcess play({VISTRELLE_BIN, "play", saver}, Env());
  bool shown = false;
  for (int waited = 0; waited < 10000 && !shown; waited += 50) {
    shown = x_->HasMappedWindow("Vistrelle");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_TRUE(shown);
  XDestroyWindow(x_->Get(), left);
  // The screen keeps the yellow pixels until the saver paints over them: a blue window
  // over everything, then gone, leaves only what the saver itself shows.
  const Window cover = x_->MakeWindow(0, 0, 640, 480, kBlue);
  ASSERT_TRUE(x_->WaitForColour(100, 100, kBlue));
  XDestroyWindow(x_->Get(), cover);
  XSync(x_->Get(), False);
  // The saver repaints what the yellow window covered from its snapshot (polled: a
  // busy machine may take a while for the first ticks).
  EXPECT_TRUE(x_->WaitForColour(100, 100, kYellow));
  EXPECT_TRUE(x_->WaitForColour(319, 479, kYellow));
  Shot("desktop-snapshot.png");
  EXPECT_TRUE(x_->WaitForColour(500, 100, 0)); // Xvfb's root is black
  Xdotool({"key", "Escape"});
  EXPECT_EQ(play.WaitExit(5000), 0);
}

// A packed saver started with "/c" shows its configuration dialog; Esc closes it.
TEST_F(LinuxXvfb, PackedSaverConfigures) {
  if (!HaveProgram("xdotool"))
    GTEST_SKIP() << "xdotool is not installed";
  const std::string saver = Saver("green-saver", kGreen, true);
  TChildProcess configure({saver, "/c"}, Env());
  bool shown = false;
  for (int waited = 0; waited < 10000 && !shown && configure.Running(); waited += 50) {
    shown = x_->PixelAt(320, 240) != 0; // the dialog over Xvfb's black root
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_TRUE(shown) << "no dialog appeared";
  Shot("configure.png");
  Xdotool({"key", "Escape"});
  EXPECT_EQ(configure.WaitExit(5000), 0);
}

// The saver role plays the scene's sounds; the preview is silent. SDL's disk audio
// driver writes what would be heard into a file.
TEST_F(LinuxXvfb, SoundInTheSaverRoleNotInThePreview) {
  const std::string wave = (dir_ / "tone.wav").string();
  WriteSquareWave(wave, 3000);
  const std::string saver = (dir_ / "tone-saver").string();
  WriteSaver(saver, ReadAll(VISTRELLE_BIN), SoundSceneContainer(SceneColour(kGreen), wave), true);
  const Window window = x_->MakeWindow(0, 0, 320, 240, 0xFFFFFF);
  const std::string id = std::to_string(window);
  struct TCase {
    const char *Name;
    std::vector<std::string> Argv;
    bool Heard;
  };
  // XScreenSaver's daemon names its window in XSCREENSAVER_WINDOW (the hack line says
  // --root); its settings preview adds --window-id and is as silent as /p.
  const TCase cases[] = {{"saver", {saver, "--root"}, true},
                         {"settings preview", {saver, "--root", "--window-id", id}, false},
                         {"preview", {saver, "/p", id}, false}};
  // The saver is heard within a time that shows how fast this machine runs now; the
  // previews are given twice as long to stay silent.
  auto heardAfter = std::chrono::milliseconds(1500);
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string output = (dir_ / (std::string(c.Name) + ".raw")).string();
    fs::remove(output);
    TChildProcess run(c.Argv, Env({"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + output,
                                   "XSCREENSAVER_WINDOW=" + id}));
    ASSERT_TRUE(x_->WaitForColour(160, 120, kGreen));
    const auto start = std::chrono::steady_clock::now();
    if (c.Heard) {
      // The sound starts at tick 4.
      while (!(fs::exists(output) && PeakOfRaw(output) > 4000) &&
             std::chrono::steady_clock::now() - start < std::chrono::seconds(15))
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      heardAfter = std::max(heardAfter, std::chrono::duration_cast<std::chrono::milliseconds>(
                                            (std::chrono::steady_clock::now() - start) * 2));
    } else {
      std::this_thread::sleep_for(heardAfter);
    }
    run.Signal(SIGTERM);
    EXPECT_EQ(run.WaitExit(5000), 0);
    if (c.Heard) {
      if (!fs::exists(output))
        GTEST_SKIP() << "SDL's disk audio driver did not start here";
      EXPECT_GT(PeakOfRaw(output), 4000) << "the captured output is silent";
    } else {
      EXPECT_LT(fs::exists(output) ? PeakOfRaw(output) : 0, 100);
    }
  }
}

// The name the saver was started by chooses the mode and the settings, as on Windows:
// a link Other.exe to the packed saver "Fish" plays the show and keeps its settings
// under "Other".
TEST_F(LinuxXvfb, TheNameAsStartedChoosesModeAndSettings) {
  if (!HaveProgram("xdotool"))
    GTEST_SKIP() << "xdotool is not installed";
  const std::string saver = Saver("Fish", kGreen, true);
  const fs::path link = dir_ / "Other.exe";
  fs::create_symlink(saver, link);
  {
    TChildProcess show({link.string()}, Env());
    ASSERT_TRUE(x_->WaitForColour(320, 240, kGreen)) << "the .exe name did not play the show";
    Xdotool({"mousemove", "320", "240", "click", "1"});
    EXPECT_EQ(show.WaitExit(5000), 0);
  }
  XClearArea(x_->Get(), DefaultRootWindow(x_->Get()), 0, 0, 0, 0, False);
  {
    TChildProcess screenSaver({link.string(), "/s"}, Env());
    ASSERT_TRUE(x_->WaitForColour(320, 240, kGreen));
    Xdotool({"mousemove", "300", "200", "click", "1"});
    EXPECT_EQ(screenSaver.WaitExit(5000), 0);
  }
  std::ifstream ini(dir_ / "config" / "vistrelle" / "settings.ini");
  const std::string text((std::istreambuf_iterator<char>(ini)), {});
  EXPECT_NE(text.find("[SOFTWARE\\Orvantic\\Screen Savers\\Other]"), std::string::npos) << text;
  EXPECT_EQ(text.find("Screen Savers\\Fish"), std::string::npos) << text;
}

// Every temporary file carries the marker, so that what a killed run left goes at the
// next start instead of piling up.
TEST_F(LinuxXvfb, AKilledRunsFilesGoAtTheNextStart) {
  const std::string wave = (dir_ / "tone.wav").string();
  WriteSquareWave(wave, 3000);
  const std::string saver = (dir_ / "tone-saver").string();
  WriteSaver(saver, ReadAll(VISTRELLE_BIN), SoundSceneContainer(SceneColour(kGreen), wave), true);
  const Window window = x_->MakeWindow(0, 0, 320, 240, 0xFFFFFF);
  const fs::path tmp = dir_ / "tmp";
  fs::create_directories(tmp);
  const fs::path folder = tmp / ("vistrelle-" + std::to_string(getuid()));
  const auto marked = [&folder] {
    std::vector<std::string> names;
    if (fs::is_directory(folder))
      for (const auto &entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find("(QZ_temporary)_SS") != std::string::npos)
          names.push_back(entry.path().filename().string());
    return names;
  };
  const std::vector<std::string> env = Env({"TMPDIR=" + tmp.string()});
  {
    TChildProcess killed({saver, "--window-id", std::to_string(window)}, env);
    ASSERT_TRUE(x_->WaitForColour(160, 120, kGreen));
    killed.Signal(SIGKILL);
    killed.WaitExit(5000);
  }
  const std::vector<std::string> left = marked();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_TRUE(left[0].ends_with("tone.wav")) << left[0];

  XClearWindow(x_->Get(), window);
  XSync(x_->Get(), False);
  ASSERT_TRUE(x_->WaitForColour(160, 120, 0xFFFFFF));
  TChildProcess next({saver, "--window-id", std::to_string(window)}, env);
  ASSERT_TRUE(x_->WaitForColour(160, 120, kGreen));
  EXPECT_EQ(marked(), left) << "the next run made a second copy beside the stale one";
  next.Signal(SIGTERM);
  EXPECT_EQ(next.WaitExit(5000), 0);
  EXPECT_TRUE(marked().empty());
}

// A show whose scene asks for the About dialog at its end: an end signal ends it without
// the dialog, before or while the dialog is up, and the temporary files go with it.
TEST_F(LinuxXvfb, EndSignalsSkipOrCloseTheAboutDialog) {
  if (!HaveProgram("xdotool"))
    GTEST_SKIP() << "xdotool is not installed";
  const std::string wave = (dir_ / "tone.wav").string();
  WriteSquareWave(wave, 3000);
  const fs::path tmp = dir_ / "tmp";
  fs::create_directories(tmp);
  const fs::path folder = tmp / ("vistrelle-" + std::to_string(getuid()));
  const auto copies = [&folder] {
    return fs::is_directory(folder) ? std::distance(fs::directory_iterator(folder), {}) : 0;
  };
  const auto aboutShown = [this] {
    return RunToEnd({"xdotool", "search", "--onlyvisible", "--name", "About the Fish"},
                    {x_->Env()}) == 0;
  };
  const struct {
    const char *name;
    bool closesByItself;
    int signal;
  } cases[] = {{"SIGTERM while playing", false, SIGTERM},
               {"SIGHUP while playing", false, SIGHUP},
               {"SIGINT with the dialog up", true, SIGINT},
               {"SIGTERM with the dialog up", true, SIGTERM}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    TKinetorama scene;
    scene.TimerInterval = 40;
    scene.BackgroundMode = 2;
    scene.BackgroundColor = scene.BackgroundFillColor1 = scene.BackgroundFillColor2 =
        SceneColour(kGreen);
    scene.ShowAboutOnExit = true;
    scene.AboutCaption = "About the Fish";
    scene.AboutLines1 = {"A fish"};
    if (c.closesByItself) {
      scene.LoopLength = 10;
      scene.LoopLimit = 0;
      scene.CloseAfterLoops = true;
    }
    auto audio = std::make_unique<TAudioFile>();
    audio->FileName = wave;
    audio->DeviceType = TAudioFile::WaveAudio;
    scene.AudioFiles.push_back(std::move(audio));
    const std::string saver = (dir_ / "about.scr").string();
    WriteSaver(saver, {}, WriteContainer(WriteSceneRecord(scene, 16), ContainerOptions(16, true)));
    XClearArea(x_->Get(), DefaultRootWindow(x_->Get()), 0, 0, 0, 0, False);
    XSync(x_->Get(), False);
    TChildProcess play({VISTRELLE_BIN, "play", saver}, Env({"TMPDIR=" + tmp.string()}));
    if (c.closesByItself) {
      for (int i = 0; i < 100 && !aboutShown(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      ASSERT_TRUE(aboutShown()) << "the About dialog did not come";
    } else {
      ASSERT_TRUE(x_->WaitForColour(320, 240, kGreen));
    }
    EXPECT_EQ(copies(), 1) << "the sound's temporary copy";
    play.Signal(c.signal);
    EXPECT_EQ(play.WaitExit(5000), 0);
    EXPECT_FALSE(aboutShown());
    EXPECT_EQ(copies(), 0);
  }
}

} // namespace
} // namespace vis::test
