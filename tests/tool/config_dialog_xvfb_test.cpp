// The configuration dialog driven like a user would: under a private Xvfb display with
// xdotool, then the settings file read back.
#include "platform/xvfb_session.h"
//
#include <X11/Xatom.h>

#include "engine/kinetorama.h"
#include "host/dialog_layout.h"
#include "platform/linux/dialog_geometry.h"
#include "platform/linux/pango_font_metrics.h"
#include "scenefile/container_writer.h"
#include "scenefile/saver_file.h"
#include "scenefile/scene_writer.h"
#undef None
#undef Bool
#undef Status

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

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

// The dialog runs on a bare server and under a small window manager, which frames,
// places and focuses it.
enum class TWindowManager { Bare, Openbox };

class ConfigDialogXvfb : public ::testing::TestWithParam<TWindowManager> {
protected:
  void SetUp() override {
    if (!OnPath("Xvfb") || !OnPath("xdotool"))
      GTEST_SKIP() << "no Xvfb or xdotool to drive the dialog with";
    x_ = std::make_unique<test::TXvfbSession>(1024, 768);
    if (!x_->Ok())
      GTEST_SKIP() << "Xvfb did not start";
    if (GetParam() == TWindowManager::Openbox && !x_->StartWindowManager())
      GTEST_SKIP() << "openbox is not installed or did not start";
    // One folder per test: the tests may run side by side, each with its own server.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    dir_ = fs::path(TEST_OUTPUT_DIR) / "config-dialog" / name;
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "config");
    saver_ = WriteFixtureSaver();
    env_ = {x_->Env(),         "XDG_CONFIG_HOME=" + (dir_ / "config").string(),
            "GTK_CSD=0",       "NO_AT_BRIDGE=1",
            "GDK_BACKEND=x11", "PATH=" + (dir_ / "bin").string() + ":" + std::getenv("PATH")};
    // An xdg-open that notes what it was asked to open.
    fs::create_directories(dir_ / "bin");
    const fs::path opener = dir_ / "bin" / "xdg-open";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >>" << (dir_ / "opened.txt").string()
                          << "\n";
    fs::permissions(opener, fs::perms::owner_all);
  }
  bool UnderWindowManager() const { return GetParam() != TWindowManager::Bare; }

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

  std::unique_ptr<test::TChildProcess> StartConfig() {
    return std::make_unique<test::TChildProcess>(
        std::vector<std::string>{VISTRELLE_BIN, "config", saver_.string()}, env_);
  }

  // Waits until the dialog is mapped, has the keyboard and shows its light face: then it
  // takes the keys and clicks that follow. Gives its window id; empty when it did not come.
  std::string WaitForDialog(const char *caption = kCaption) {
    std::string id = Xdotool(std::string("search --sync --onlyvisible --name \"") + caption + "\"");
    const auto nl = id.find('\n');
    if (nl != std::string::npos)
      id.resize(nl);
    if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos)
      return {};
    // A window manager gives the focus on request; without one it is set directly.
    Xdotool((UnderWindowManager() ? "windowactivate --sync " : "windowfocus --sync ") + id);
    const Window window = std::stoul(id);
    for (int waited = 0; waited < 20000; waited += 50) {
      const auto [ox, oy] = Origin(id);
      XWindowAttributes a{};
      if (XGetWindowAttributes(x_->Get(), window, &a) && a.map_state == IsViewable &&
          HasFocus(window)) {
        // The bottom right corner of the client area is the dialog's face, no text.
        const uint32_t p = x_->PixelAt(ox + a.width - 3, oy + a.height - 3);
        if ((p >> 16 & 0xFF) > 180 && (p >> 8 & 0xFF) > 180 && (p & 0xFF) > 180)
          return id;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ADD_FAILURE() << caption << ": the dialog did not take the focus or did not paint";
    return id;
  }
  // Whether the keyboard goes to the window or one of its children.
  bool HasFocus(Window window) {
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(x_->Get(), &focus, &revert);
    while (focus != 0 && focus != PointerRoot && focus != window) {
      Window root = 0, parent = 0, *children = nullptr;
      unsigned count = 0;
      if (!XQueryTree(x_->Get(), focus, &root, &parent, &children, &count))
        return false;
      if (children)
        XFree(children);
      if (parent == root)
        return false;
      focus = parent;
    }
    return focus == window;
  }

  void Click(const std::string &window, uint16_t id, double fx = 0.5,
             const TDialogLayout &layout = ConfigLayout()) {
    const TPixelRect r = ItemRect(id, layout);
    const int x = r.X + static_cast<int>(r.Width * fx), y = r.Y + r.Height / 2;
    // Without --sync: that waits for a movement, and there is none onto the same place.
    // The server takes the requests in order, so the click lands where the pointer went.
    Xdotool("mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) +
            " click 1");
  }

  // Waits until no window with this caption is visible.
  bool WaitUntilGone(const char *caption) {
    for (int waited = 0; waited < 10000; waited += 50) {
      if (Xdotool(std::string("search --onlyvisible --name \"") + caption + "\"").empty())
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  void Screenshot(const std::string &name) {
    if (OnPath("xwd") && OnPath("convert"))
      x_->SaveScreenshot((dir_ / (name + ".png")).string());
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
    std::system(("xwd -root -silent -display " + x_->Name() +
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
  // Where the window's client area starts on the screen (inside a window manager's frame).
  std::pair<int, int> Origin(const std::string &window) {
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(x_->Get(), std::stoul(window), DefaultRootWindow(x_->Get()), 0, 0, &x, &y,
                          &child);
    return {x, y};
  }

  // How far the window manager's frame reaches left of and above the window (none without one).
  std::pair<long, long> FrameCorner(const std::string &window) {
    std::pair<long, long> corner{};
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(x_->Get(), std::stoul(window),
                           XInternAtom(x_->Get(), "_NET_FRAME_EXTENTS", False), 0, 4, False,
                           XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
        data && format == 32 && count == 4) {
      const auto *extents = reinterpret_cast<const long *>(data); // left, right, top, bottom
      corner = {extents[0], extents[2]};
    }
    if (data)
      XFree(data);
    return corner;
  }

  std::string Settings() { return Slurp(dir_ / "config" / "vistrelle" / "settings.ini"); }

  std::unique_ptr<test::TXvfbSession> x_;
  fs::path dir_, saver_;
  std::vector<std::string> env_;
};

TEST_P(ConfigDialogXvfb, KeysSoundBoxAndOkKeepTheSettings) {
  auto child = StartConfig();
  const std::string window = WaitForDialog();
  ASSERT_FALSE(window.empty());
  Screenshot("config-dialog-opened");
  if (const auto screen = Capture()) {
    // Centred on the 1024 x 768 screen (a window manager puts its frame's corner there), a
    // light dialog on the black root window, with dark text in the speed label's place.
    const auto [ox, oy] = Origin(window);
    const auto [left, top] = FrameCorner(window);
    const TDialogGeometry g = Geometry();
    EXPECT_NEAR(ox - left, 512 - g.ClientWidth / 2, 1);
    EXPECT_NEAR(oy - top, 384 - g.ClientHeight / 2, 1);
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
  ASSERT_EQ(child->WaitExit(10000), 0);
  const std::string ini = Settings();
  EXPECT_NE(ini.find("[SOFTWARE\\Orvantic\\Screen Savers\\Aquarium]"), std::string::npos) << ini;
  EXPECT_NE(ini.find("\"Timer Interval\"=\"40\""), std::string::npos) << ini; // 25 per second
  EXPECT_NE(ini.find("\"Play Sound\"=\"0\""), std::string::npos) << ini;

  // Opened again, the dialog starts from the kept settings and OK keeps them.
  child = StartConfig();
  WaitForDialog();
  Xdotool("key Return");
  ASSERT_EQ(child->WaitExit(10000), 0);
  EXPECT_EQ(Settings(), ini);
}

TEST_P(ConfigDialogXvfb, AboutRunsOverTheDialogAndReturnsToIt) {
  auto child = StartConfig();
  const std::string window = WaitForDialog();
  Click(window, kIdGo); // opens the support address, the dialog stays
  Click(window, kIdAbout);
  const std::string about = WaitForDialog(kAboutCaption);
  ASSERT_FALSE(about.empty());
  Screenshot("about-dialog");
  Click(about, kIdGo, 0.5, AboutLayout());
  const std::string opened = "http://www.example.com\nhttp://www.example.com/fish\n";
  for (int waited = 0; waited < 10000 && Slurp(dir_ / "opened.txt") != opened; waited += 50)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(Slurp(dir_ / "opened.txt"), opened);
  // Enter would go to the focused "Go ->" now; OK by the pointer.
  Click(about, kIdOk, 0.5, AboutLayout());
  EXPECT_TRUE(WaitUntilGone(kAboutCaption)) << "OK left the About dialog on the screen";
  EXPECT_EQ(child->WaitExit(300), std::nullopt); // still configuring
  WaitForDialog();
  Xdotool("key Escape");
  ASSERT_EQ(child->WaitExit(10000), 0);
  EXPECT_EQ(Settings(), "");
}

TEST_P(ConfigDialogXvfb, EscapeSavesNothingAndEnterSavesTheBarsPlace) {
  {
    auto child = StartConfig();
    const std::string window = WaitForDialog();
    Click(window, kIdSpeedBar, 0.995); // the right end: 39 per second
    Xdotool("key Escape");
    ASSERT_EQ(child->WaitExit(10000), 0);
    EXPECT_EQ(Settings(), "");
  }
  {
    // A window destroyed from outside ends the dialog as Cancel does.
    auto child = StartConfig();
    const std::string window = WaitForDialog();
    Click(window, kIdSpeedBar, 0.995);
    Xdotool("windowclose " + window);
    ASSERT_EQ(child->WaitExit(10000), 0);
    EXPECT_EQ(Settings(), "");
  }
  if (UnderWindowManager()) {
    // The dialog refuses the window manager's close (openbox's Alt+F4) as it refuses its
    // close box; Enter then saves.
    auto child = StartConfig();
    const std::string window = WaitForDialog();
    Click(window, kIdSpeedBar, 0.995);
    Xdotool("key alt+F4");
    EXPECT_EQ(child->WaitExit(500), std::nullopt) << "the close request ended the dialog";
    Xdotool("mousemove 0 0 key Return");
    ASSERT_EQ(child->WaitExit(10000), 0);
    EXPECT_NE(Settings().find("\"Timer Interval\"=\"26\""), std::string::npos) << Settings();
    fs::remove(dir_ / "config" / "vistrelle" / "settings.ini");
  }
  {
    auto child = StartConfig();
    const std::string window = WaitForDialog();
    Click(window, kIdSoundBox, 0.1);
    Click(window, kIdSoundBox, 0.1); // twice: as it started
    Click(window, kIdSpeedBar, 0.995);
    Xdotool("mousemove 0 0");
    Xdotool("key Return");
    ASSERT_EQ(child->WaitExit(10000), 0);
    const std::string ini = Settings();
    EXPECT_NE(ini.find("\"Timer Interval\"=\"26\""), std::string::npos) << ini;
    EXPECT_NE(ini.find("\"Play Sound\"=\"10\""), std::string::npos) << ini;
  }
}

// Thousands of long lines: the dialog comes as soon as with a few (the text beyond its
// place is never laid out), and the lines stay in their rectangle, clear of the empty
// support texts below them.
TEST_P(ConfigDialogXvfb, ThousandsOfLongLinesStayInTheirPlace) {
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
  EXPECT_EQ(child->WaitExit(10000), 0);
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, ConfigDialogXvfb,
                         ::testing::Values(TWindowManager::Bare, TWindowManager::Openbox),
                         [](const ::testing::TestParamInfo<TWindowManager> &info) {
                           return info.param == TWindowManager::Bare ? "bare" : "openbox";
                         });

} // namespace
} // namespace vis
