// The configuration dialog driven like a user would: under a private Xvfb display with
// xdotool, then the settings file read back.
#include "engine/kinetorama.h"
#include "host/dialog_layout.h"
#include "platform/linux/dialog_geometry.h"
#include "platform/linux/pango_font_metrics.h"
#include "scenefile/container_writer.h"
#include "scenefile/saver_file.h"
#include "scenefile/scene_writer.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <poll.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vis {
namespace {

namespace fs = std::filesystem;

constexpr const char *kCaption = "Fixture Saver Setup";
constexpr const char *kAboutCaption = "About the Fixture";

bool OnPath(const std::string &program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

std::string Slurp(const fs::path &p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// A child process started with an environment of its own; killed when still running.
class TChild {
public:
  TChild(const std::vector<std::string> &args, const std::vector<std::string> &env,
         int outFd = -1) {
    pid_ = fork();
    if (pid_ == 0) {
      for (const auto &e : env)
        putenv(const_cast<char *>(e.c_str()));
      if (outFd >= 0)
        dup2(outFd, 1);
      std::vector<char *> argv;
      for (const auto &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
      argv.push_back(nullptr);
      execvp(argv[0], argv.data());
      _exit(127);
    }
  }
  ~TChild() {
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  // The exit code, or nothing when it is still running after the timeout.
  std::optional<int> Wait(std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return std::nullopt;
  }

private:
  pid_t pid_ = -1;
  bool exited_ = false;
};

// A private X server on a display it picks itself.
class TXvfb {
public:
  TXvfb() {
    int fds[2];
    if (pipe(fds) != 0)
      return;
    server_ = std::make_unique<TChild>(
        std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                 "1024x768x24", "-nolisten", "tcp"},
        std::vector<std::string>{});
    close(fds[1]);
    pollfd p{fds[0], POLLIN, 0};
    std::string number;
    if (poll(&p, 1, 10000) > 0) {
      char buf[32];
      const ssize_t n = read(fds[0], buf, sizeof buf - 1);
      if (n > 0)
        number.assign(buf, static_cast<size_t>(n));
    }
    close(fds[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == ' '))
      number.pop_back();
    if (!number.empty())
      display_ = ":" + number;
  }
  const std::string &Display() const { return display_; }

private:
  std::unique_ptr<TChild> server_;
  std::string display_;
};

class ConfigDialogXvfb : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    if (!OnPath("Xvfb") || !OnPath("xdotool"))
      return;
    xvfb_ = new TXvfb();
  }
  static void TearDownTestSuite() {
    delete xvfb_;
    xvfb_ = nullptr;
  }

  void SetUp() override {
    if (!xvfb_ || xvfb_->Display().empty())
      GTEST_SKIP() << "no Xvfb or xdotool to drive the dialog with";
    // One folder per test: the tests may run side by side, each with its own server.
    dir_ = fs::path(TEST_OUTPUT_DIR) / "config-dialog" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "config");
    saver_ = WriteFixtureSaver();
    env_ = {"DISPLAY=" + xvfb_->Display(),
            "XDG_CONFIG_HOME=" + (dir_ / "config").string(),
            "GTK_CSD=0",
            "NO_AT_BRIDGE=1",
            "GDK_BACKEND=x11",
            "PATH=" + (dir_ / "bin").string() + ":" + std::getenv("PATH")};
    // An xdg-open that notes what it was asked to open.
    fs::create_directories(dir_ / "bin");
    const fs::path opener = dir_ / "bin" / "xdg-open";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >>" << (dir_ / "opened.txt").string()
                          << "\n";
    fs::permissions(opener, fs::perms::owner_all);
  }

  // The fixture's texts; a test may give its own first lines and support texts.
  fs::path WriteFixtureSaver(
      std::vector<AnsiString> lines1 = {"Fish swim across the screen.", "Caf\xE9 edition"},
      AnsiString supportLabel = "Visit us:", AnsiString supportAddress = "www.example.com") {
    TKinetorama scene;
    scene.TimerInterval = 50;
    scene.DialogCaption = kCaption;
    scene.SpeedLabel = "Speed of the fish";
    scene.DialogLines1 = std::move(lines1);
    scene.SupportLabel = std::move(supportLabel);
    scene.SupportAddress = std::move(supportAddress);
    scene.DialogLines2 = {"Line one of the second block", "and its second line"};
    scene.ShowGoButton = true;
    scene.ShowAboutButton = true;
    scene.DialogFont = "Liberation Sans";
    scene.DialogFontSize = 8;
    scene.AboutCaption = kAboutCaption;
    scene.AboutLines1 = {"About the fish"};
    scene.AboutLabel = "Home:";
    scene.AboutAddress = "www.example.com/fish";
    scene.AboutLines2 = {"Thanks for watching"};
    scene.AboutFont = "Liberation Sans";
    scene.AboutFontSize = 8;
    scene.AboutShowGoButton = true;
    const auto record = WriteSceneRecord(scene, 16);
    const std::vector<uint8_t> image(512, 0x4D);
    const auto file = PackSaverFile(image, WriteContainer(record, ContainerOptions(16, false)));
    const fs::path path = dir_ / "Aquarium.scr";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char *>(file.data()),
               static_cast<std::streamsize>(file.size()));
    return path;
  }

  // The dialog's controls in the client area, measured as the program measures them.
  // Both dialogs' layouts as the fixture's texts make them.
  static TDialogLayout ConfigLayout() {
    TConfigDialogTexts texts;
    texts.ShowGoButton = texts.ShowAboutButton = true;
    texts.DialogFont = "Liberation Sans";
    texts.DialogFontSize = 8;
    return ConfigDialogLayout(texts);
  }
  static TDialogLayout AboutLayout() {
    TAboutDialogTexts texts;
    texts.AboutShowGoButton = true;
    texts.AboutFont = "Liberation Sans";
    texts.AboutFontSize = 8;
    return AboutDialogLayout(texts);
  }

  // A dialog's controls in its client area, measured as the program measures them.
  static TDialogGeometry Geometry(const TDialogLayout &layout = ConfigLayout()) {
    TPangoDialogFontMetrics metrics;
    TDialogBaseUnits units = *metrics.MeasureBaseUnits(layout.FontSize, layout.FontName);
    return DialogPixelGeometry(
        layout, MeasureDialogScale(metrics, layout.FontSize, layout.FontName), units);
  }
  static TPixelRect ItemRect(uint16_t id, const TDialogLayout &layout = ConfigLayout()) {
    const TDialogGeometry g = Geometry(layout);
    for (size_t i = 0; i < layout.Items.size(); ++i)
      if (layout.Items[i].Id == id)
        return g.Items[i];
    return {};
  }

  // Runs xdotool with arguments; its standard output.
  std::string Xdotool(const std::string &args) {
    const fs::path out = dir_ / "xdotool.out";
    std::string env;
    for (const auto &e : env_)
      env += e + " ";
    std::system(
        ("env " + env + "timeout 20 xdotool " + args + " >" + out.string() + " 2>&1").c_str());
    return Slurp(out);
  }

  std::unique_ptr<TChild> StartConfig() {
    return std::make_unique<TChild>(
        std::vector<std::string>{VISTRELLE_BIN, "config", saver_.string()}, env_);
  }

  // The dialog's window id once it is mapped.
  std::string WaitForDialog(const char *caption = kCaption) {
    std::string id = Xdotool(std::string("search --sync --onlyvisible --name \"") + caption + "\"");
    const auto nl = id.find('\n');
    if (nl != std::string::npos)
      id.resize(nl);
    Xdotool("windowfocus --sync " + id);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return id;
  }

  void Click(const std::string &window, uint16_t id, double fx = 0.5,
             const TDialogLayout &layout = ConfigLayout()) {
    const TPixelRect r = ItemRect(id, layout);
    const int x = r.X + static_cast<int>(r.Width * fx), y = r.Y + r.Height / 2;
    // Without --sync: that waits for a movement, and there is none onto the same place.
    Xdotool("mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Xdotool("click 1");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }

  void Screenshot(const std::string &name) {
    const fs::path png = fs::path(TEST_OUTPUT_DIR) / (name + ".png");
    if (!OnPath("xwd") || !OnPath("convert"))
      return;
    std::system(("xwd -root -silent -display " + xvfb_->Display() + " | convert xwd:- " +
                 png.string() + " 2>/dev/null")
                    .c_str());
  }

  // The screen as rows of RGB bytes.
  struct TScreen {
    int Width = 0, Height = 0;
    std::string Rgb;
    std::array<int, 3> At(int x, int y) const {
      const size_t i = (static_cast<size_t>(y) * Width + x) * 3;
      return {static_cast<uint8_t>(Rgb[i]), static_cast<uint8_t>(Rgb[i + 1]),
              static_cast<uint8_t>(Rgb[i + 2])};
    }
  };
  std::optional<TScreen> Capture() {
    if (!OnPath("xwd") || !OnPath("convert"))
      return std::nullopt;
    const fs::path ppm = dir_ / "screen.ppm";
    std::system(("xwd -root -silent -display " + xvfb_->Display() +
                 " | convert xwd:- ppm:" + ppm.string() + " 2>/dev/null")
                    .c_str());
    std::istringstream in(Slurp(ppm));
    std::string magic;
    TScreen s;
    int maxValue = 0;
    in >> magic >> std::ws;
    while (in.peek() == '#') { // ImageMagick names its source in a comment
      std::string comment;
      std::getline(in, comment);
      in >> std::ws;
    }
    in >> s.Width >> s.Height >> maxValue;
    in.get();
    if (magic != "P6" || maxValue != 255 || s.Width <= 0 || s.Height <= 0)
      return std::nullopt;
    s.Rgb.resize(static_cast<size_t>(s.Width) * s.Height * 3);
    in.read(s.Rgb.data(), static_cast<std::streamsize>(s.Rgb.size()));
    if (in.gcount() != static_cast<std::streamsize>(s.Rgb.size()))
      return std::nullopt;
    return s;
  }
  // Where the window's client area starts on the screen.
  std::pair<int, int> Origin(const std::string &window) {
    std::istringstream in(Xdotool("getwindowgeometry --shell " + window));
    int x = 0, y = 0;
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("X=", 0) == 0)
        x = std::stoi(line.substr(2));
      if (line.rfind("Y=", 0) == 0)
        y = std::stoi(line.substr(2));
    }
    return {x, y};
  }

  std::string Settings() { return Slurp(dir_ / "config" / "vistrelle" / "settings.ini"); }

  static TXvfb *xvfb_;
  fs::path dir_, saver_;
  std::vector<std::string> env_;
};

TXvfb *ConfigDialogXvfb::xvfb_ = nullptr;

TEST_F(ConfigDialogXvfb, KeysSoundBoxAndOkKeepTheSettings) {
  auto child = StartConfig();
  const std::string window = WaitForDialog();
  ASSERT_FALSE(window.empty());
  Screenshot("config-dialog-opened");
  if (const auto screen = Capture()) {
    // Centred on the 1024 x 768 screen, a light dialog on the black root window, with dark
    // text in the speed label's place.
    const auto [ox, oy] = Origin(window);
    const TDialogGeometry g = Geometry();
    EXPECT_NEAR(ox, 512 - g.ClientWidth / 2, 1);
    EXPECT_NEAR(oy, 384 - g.ClientHeight / 2, 1);
    EXPECT_EQ(screen->At(5, 5), (std::array<int, 3>{0, 0, 0}));
    const auto corner = screen->At(ox + g.ClientWidth - 3, oy + g.ClientHeight - 3);
    for (int c : corner)
      EXPECT_GT(c, 180);
    const TPixelRect label = ItemRect(kIdSpeedLabel);
    int dark = 0;
    for (int y = label.Y; y < label.Y + label.Height; ++y)
      for (int x = label.X; x < label.X + label.Width; ++x) {
        const auto p = screen->At(ox + x, oy + y);
        dark += p[0] < 100 && p[1] < 100 && p[2] < 100;
      }
    EXPECT_GT(dark, 20);
  }
  // The bar has the focus; the pointer is away from it, so the keys decide.
  Xdotool("mousemove 0 0");
  Xdotool("key End"); // 40 frames per second
  Xdotool("key Left Left Left Left Left Left Left Left Left Left Left Left Left Left Left");
  Click(window, kIdSoundBox, 0.1); // sound off
  Screenshot("config-dialog-changed");
  Click(window, kIdOk);
  ASSERT_EQ(child->Wait(std::chrono::seconds(10)), 0);
  const std::string ini = Settings();
  EXPECT_NE(ini.find("[SOFTWARE\\Orvantic\\Screen Savers\\Aquarium]"), std::string::npos) << ini;
  EXPECT_NE(ini.find("\"Timer Interval\"=\"40\""), std::string::npos) << ini; // 25 per second
  EXPECT_NE(ini.find("\"Play Sound\"=\"0\""), std::string::npos) << ini;

  // Opened again, the dialog starts from the kept settings and OK keeps them.
  child = StartConfig();
  WaitForDialog();
  Xdotool("key Return");
  ASSERT_EQ(child->Wait(std::chrono::seconds(10)), 0);
  EXPECT_EQ(Settings(), ini);
}

TEST_F(ConfigDialogXvfb, AboutRunsOverTheDialogAndReturnsToIt) {
  auto child = StartConfig();
  const std::string window = WaitForDialog();
  Click(window, kIdGo); // opens the support address, the dialog stays
  Click(window, kIdAbout);
  const std::string about = WaitForDialog(kAboutCaption);
  ASSERT_FALSE(about.empty());
  Screenshot("about-dialog");
  Click(about, kIdGo, 0.5, AboutLayout());
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(Slurp(dir_ / "opened.txt"), "http://www.example.com\nhttp://www.example.com/fish\n");
  // Enter would go to the focused "Go ->" now; OK by the pointer.
  Click(about, kIdOk, 0.5, AboutLayout());
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(Xdotool(std::string("search --onlyvisible --name \"") + kAboutCaption + "\""), "");
  EXPECT_EQ(child->Wait(std::chrono::milliseconds(300)), std::nullopt); // still configuring
  WaitForDialog();
  Xdotool("key Escape");
  ASSERT_EQ(child->Wait(std::chrono::seconds(10)), 0);
  EXPECT_EQ(Settings(), "");
}

TEST_F(ConfigDialogXvfb, EscapeSavesNothingAndEnterSavesTheBarsPlace) {
  {
    auto child = StartConfig();
    const std::string window = WaitForDialog();
    Click(window, kIdSpeedBar, 0.995); // the right end: 39 per second
    Xdotool("key Escape");
    ASSERT_EQ(child->Wait(std::chrono::seconds(10)), 0);
    EXPECT_EQ(Settings(), "");
  }
  {
    // A window destroyed from outside ends the dialog as Cancel does.
    auto child = StartConfig();
    const std::string window = WaitForDialog();
    Click(window, kIdSpeedBar, 0.995);
    Xdotool("windowclose " + window);
    ASSERT_EQ(child->Wait(std::chrono::seconds(10)), 0);
    EXPECT_EQ(Settings(), "");
  }
  {
    auto child = StartConfig();
    const std::string window = WaitForDialog();
    Click(window, kIdSoundBox, 0.1);
    Click(window, kIdSoundBox, 0.1); // twice: as it started
    Click(window, kIdSpeedBar, 0.995);
    Xdotool("mousemove 0 0");
    Xdotool("key Return");
    ASSERT_EQ(child->Wait(std::chrono::seconds(10)), 0);
    const std::string ini = Settings();
    EXPECT_NE(ini.find("\"Timer Interval\"=\"26\""), std::string::npos) << ini;
    EXPECT_NE(ini.find("\"Play Sound\"=\"10\""), std::string::npos) << ini;
  }
}

// Thousands of long lines: the dialog comes as soon as with a few (the text beyond its
// place is never laid out), and the lines stay in their rectangle, clear of the empty
// support texts below them.
TEST_F(ConfigDialogXvfb, ThousandsOfLongLinesStayInTheirPlace) {
  saver_ = WriteFixtureSaver(std::vector<AnsiString>(4000, AnsiString(250, 'W')), "", "");
  auto child = StartConfig();
  const std::string window = WaitForDialog();
  ASSERT_FALSE(window.empty()) << "the dialog did not come";
  Screenshot("config-dialog-long-lines");
  if (const auto screen = Capture()) {
    const auto [ox, oy] = Origin(window);
    const TPixelRect lines = ItemRect(kIdLines1);
    for (const uint16_t id : {kIdAddressLabel, kIdAddress}) {
      const TPixelRect r = ItemRect(id);
      int dark = 0;
      // Below the lines' own place (the layout lets the two touch).
      for (int y = std::max(r.Y, lines.Y + lines.Height); y < r.Y + r.Height; ++y)
        for (int x = r.X; x < r.X + r.Width; ++x) {
          const auto p = screen->At(ox + x, oy + y);
          dark += p[0] + p[1] + p[2] < 300;
        }
      EXPECT_EQ(dark, 0) << "text drawn over control " << id;
    }
  }
  Xdotool("key Escape");
  EXPECT_EQ(child->Wait(std::chrono::seconds(10)), 0);
}

} // namespace
} // namespace vis
