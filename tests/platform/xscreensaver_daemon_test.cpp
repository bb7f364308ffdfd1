// The real XScreenSaver daemon on a virtual X server runs the saver as a hack, as a
// user sets it up: it draws into the daemon's window at its size, the settings
// preview's "--root --window-id" draws into the preview window, and deactivation
// ends it with no process and no temporary file left. XScreenSaver refuses to run
// hacks as root, so a root test run drives it as the user "nobody".
#include "platform/xvfb_session.h"
//
#include "platform/linux_test_scenes.h"
#undef None
#undef Bool
#undef Status

#include <filesystem>
#include <fstream>
#include <pwd.h>

namespace vis::test {
namespace {

namespace fs = std::filesystem;

constexpr uint32_t kGreen = 0x00FF00;

bool HaveProgram(const char *name) {
  return std::system(("command -v " + std::string(name) + " >/dev/null 2>&1").c_str()) == 0;
}

// Whether a process runs this program (its first argument).
bool ProcessOf(const std::string &program) {
  for (const auto &entry : fs::directory_iterator("/proc")) {
    std::ifstream cmdline(entry.path() / "cmdline", std::ios::binary);
    std::string first;
    if (cmdline && std::getline(cmdline, first, '\0') && first == program)
      return true;
  }
  return false;
}

class XScreenSaverDaemon : public testing::Test {
protected:
  void SetUp() override {
    if (!HaveProgram("Xvfb") || !HaveProgram("xscreensaver") ||
        !HaveProgram("xscreensaver-command"))
      GTEST_SKIP() << "no Xvfb or XScreenSaver";
    if (geteuid() == 0) {
      const passwd *nobody = getpwnam("nobody");
      if (!nobody || !HaveProgram("setpriv"))
        GTEST_SKIP() << "running as root without a user \"nobody\" and setpriv";
      uid_ = nobody->pw_uid;
      gid_ = nobody->pw_gid;
    } else {
      uid_ = geteuid();
      gid_ = getegid();
    }
    x_ = std::make_unique<TXvfbSession>(640, 480);
    if (!x_->Ok())
      GTEST_SKIP() << "Xvfb did not start";
    // The user's own folder, which it can reach whatever the build folder's rights.
    std::string pattern = (fs::temp_directory_path() / "vistrelle-xss-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    fs::create_directories(dir_ / "home");
    fs::create_directories(dir_ / "tmp");
    program_ = (dir_ / "vistrelle").string();
    fs::copy_file(VISTRELLE_BIN, program_);
    const std::string wave = (dir_ / "tone.wav").string();
    WriteSquareWave(wave, 500);
    saver_ = (dir_ / "Tone.scr").string();
    WriteSaver(saver_, {}, SoundSceneContainer(TColor{0x00FF00}, wave)); // green
    std::ofstream(dir_ / "home" / ".xscreensaver")
        << "mode: one\nselected: 0\ntimeout: 0:30:00\nlock: False\nfade: False\n"
           "unfade: False\nsplash: False\ndpmsEnabled: False\n"
           "programs: \"Vistrelle: tone\" "
        << HackLine() << " \\n\n";
    for (const auto &entry : fs::recursive_directory_iterator(dir_))
      ASSERT_EQ(chown(entry.path().c_str(), uid_, gid_), 0);
    ASSERT_EQ(chown(dir_.c_str(), uid_, gid_), 0);
  }
  void TearDown() override {
    if (!dir_.empty()) {
      if (daemon_) {
        AsUser({"xscreensaver-command", "-exit"});
        daemon_->WaitExit(5000);
      }
      daemon_.reset();
      fs::remove_all(dir_);
    }
  }

  // The line the README tells users to put into their programs: list.
  std::string HackLine() const { return program_ + " play " + saver_ + " --root"; }

  // A command as the user, with the user's environment only.
  std::vector<std::string> UserArgv(const std::vector<std::string> &command) const {
    std::vector<std::string> argv;
    if (geteuid() == 0)
      argv = {"setpriv", "--reuid=" + std::to_string(uid_), "--regid=" + std::to_string(gid_),
              "--clear-groups"};
    const std::vector<std::string> env{"env",
                                       "-i",
                                       x_->Env(),
                                       "HOME=" + (dir_ / "home").string(),
                                       "TMPDIR=" + (dir_ / "tmp").string(),
                                       "XDG_CONFIG_HOME=" + (dir_ / "home" / ".config").string(),
                                       "PATH=/usr/local/bin:/usr/bin:/bin",
                                       "SDL_AUDIODRIVER=dummy"};
    argv.insert(argv.end(), env.begin(), env.end());
    argv.insert(argv.end(), command.begin(), command.end());
    return argv;
  }
  int AsUser(const std::vector<std::string> &command) { return RunToEnd(UserArgv(command), {}); }

  // Temporary files of the saver left in the user's private folder.
  std::vector<std::string> MarkedFiles() const {
    std::vector<std::string> names;
    const fs::path folder = dir_ / "tmp" / ("vistrelle-" + std::to_string(uid_));
    if (fs::is_directory(folder))
      for (const auto &entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find("(QZ_temporary)_SS") != std::string::npos)
          names.push_back(entry.path().filename().string());
    return names;
  }

  uid_t uid_ = 0;
  gid_t gid_ = 0;
  std::unique_ptr<TXvfbSession> x_;
  fs::path dir_;
  std::string program_, saver_;
  std::unique_ptr<TChildProcess> daemon_;
};

TEST_F(XScreenSaverDaemon, RunsTheSaverAsAHackAndEndsItCleanly) {
  // xscreensaver-settings previews the hack line as written plus "--window-id ID".
  {
    const Window preview = x_->MakeWindow(100, 100, 200, 150, 0xFFFFFF);
    TChildProcess hack(
        UserArgv({program_, "play", saver_, "--root", "--window-id", std::to_string(preview)}), {});
    ASSERT_TRUE(x_->WaitForColour(200, 175, kGreen)) << "the preview did not draw";
    EXPECT_NE(x_->PixelAt(99, 175), kGreen);
    hack.Signal(SIGTERM);
    EXPECT_EQ(hack.WaitExit(5000), 0);
    XDestroyWindow(x_->Get(), preview);
    XSync(x_->Get(), False);
  }

  daemon_ = std::make_unique<TChildProcess>(UserArgv({"xscreensaver", "-no-splash"}),
                                            std::vector<std::string>{});
  bool answering = false;
  for (int waited = 0; waited < 20000 && !answering && daemon_->Running(); waited += 200) {
    answering = AsUser({"xscreensaver-command", "-time"}) == 0;
    if (!answering)
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  ASSERT_TRUE(answering) << "the daemon did not start";

  ASSERT_EQ(AsUser({"xscreensaver-command", "-activate"}), 0);
  ASSERT_TRUE(x_->WaitForColour(320, 240, kGreen, 20000)) << "the hack did not draw";
  for (const auto &[x, y] : {std::pair{0, 0}, {639, 0}, {0, 479}, {639, 479}})
    EXPECT_EQ(x_->PixelAt(x, y), kGreen) << x << "," << y; // at the window's size
  x_->SaveScreenshot((fs::path(TEST_OUTPUT_DIR) / "xscreensaver-daemon.png").string());
  EXPECT_TRUE(ProcessOf(program_));
  EXPECT_EQ(MarkedFiles().size(), 1u); // the sound's copy

  ASSERT_EQ(AsUser({"xscreensaver-command", "-deactivate"}), 0);
  bool ended = false;
  for (int waited = 0; waited < 10000 && !ended; waited += 100) {
    ended = !ProcessOf(program_);
    if (!ended)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_TRUE(ended) << "the hack still runs after deactivation";
  EXPECT_TRUE(MarkedFiles().empty());
}

} // namespace
} // namespace vis::test
