/*
 * Runs the host's program flow against a fake platform and compares the ordered log of what it was
 * asked to do. The fixture writes a tiny saver file and passes it to RunProgram; the platform
 * hands out logging scenes and drives the saver window procedure through creation, one tick and
 * destruction. Scenes, settings store and platform share one log, so the order across them can be
 * checked, while the window port keeps its own. The host owns the scenes, so their last state is
 * read from records they leave on destruction.
 */
#include "base/temp_files.h"
#include "host/dispatch.h"
#include "host/memory_settings_store.h"
#include "host/saver_window.h"
#include "host_fakes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace vis {
namespace {

namespace fs = std::filesystem;
using test::Count;
using test::TFakeScene;
using test::TFakeWindowPort;
using test::TLog;
using test::TMockPasswordService;
using ::testing::NiceMock;

// The last part is the saver's file name without folder or extension, so runs of Fish.scr and
// Fish.EXE both find values stored here.
constexpr const char *kKey = "SOFTWARE\\Orvantic\\Screen Savers\\Fish";

// Logs only WriteString. Values that a test prepares with Put leave no entry, so each "Write" line
// in the log comes from the host.
class TLoggingStore : public TMemorySettingsStore {
public:
  explicit TLoggingStore(TLog &log) : log_(log) {}
  bool WriteString(std::string_view key, std::string_view name, std::string_view value) override {
    // Logged before the base class is called, so the attempt shows whatever the store answers. The
    // key is left out of the entry.
    log_.push_back("Write " + std::string(name) + "=" + std::string(value));
    return TMemorySettingsStore::WriteString(key, name, value);
  }

private:
  TLog &log_;
};

// What a scene held when the host freed it.
struct TFreedScene {
  int32_t width, height;
  int64_t containerPosition;
  bool loadSpritesAtLoad;
  bool keepAtLoad;
};

class TLoggedScene : public TFakeScene {
public:
  TLoggedScene(TLog &log, std::vector<TFreedScene> &freed)
      : TFakeScene(&log), log_(log), freed_(freed) {}
  ~TLoggedScene() override {
    // The base class fields are still alive while this body runs, so they can be copied out before
    // the scene is gone.
    log_.push_back("FreeScene");
    freed_.push_back({width, height, containerPosition, loadSpritesAtLoad, keepAtLoad});
  }

private:
  TLog &log_;
  std::vector<TFreedScene> &freed_;
};

// A platform whose message loop plays one tick and then the window's destruction.
class TFakePlatform : public IHostPlatform {
public:
  TDisplayFormat DisplayFormat() override { return display; }
  void UsePaletteMode(bool on) override { paletteModes.push_back(on); }
  bool ToolhelpAvailable() override { return false; }
  TRect ScreenRect() override { return {0, 0, 1024, 768}; }
  // The logged handle shows which window was measured. The odd size 152x112 differs from the
  // screen, so a preview that used the wrong rectangle would show up in the window bounds.
  TRect ClientRect(THostWindow w) override {
    log.push_back("ClientRect " + std::to_string(w));
    return {0, 0, 152, 112};
  }
  void SweepTempFiles(const std::string &marker) override { log.push_back("Sweep " + marker); }
  std::unique_ptr<IHostScene> CreateScene() override {
    log.push_back("CreateScene");
    // The scene gets the platform's log too, which places its LoadContainer and NextTick entries
    // among the platform's own.
    auto scene = std::make_unique<TLoggedScene>(log, scenes);
    // Set before the host receives the scene, so LoadFailed already answers true after the first
    // load.
    scene->loadFailed = loadFails;
    return scene;
  }
  THostWindow CreateSaverWindow(const TSaverWindowRequest &r, TSaverWindow &proc) override {
    const TRect &b = r.Bounds;
    // The cursor is logged as the number of its enumerator: the tests expect 0 for /s, 1 for shows
    // and 2 for previews.
    log.push_back("CreateWindow parent=" + std::to_string(r.Parent) + " title=" + r.Title +
                  " cursor=" + std::to_string(static_cast<int>(r.Cursor)) + " " +
                  std::to_string(b.Left) + "," + std::to_string(b.Top) + "," +
                  std::to_string(b.Right) + "," + std::to_string(b.Bottom));
    // Handle 0 reports failure. No hmCreate is sent and proc_ stays null, so the message loop must
    // not be run after this.
    if (!windowCreates)
      return 0;
    proc_ = &proc;
    // Creation is delivered before the handle is returned, as Win32 does with WM_CREATE, so the
    // window procedure runs while the host is still waiting for this call.
    proc.SaverWindowProc(port, {THostMessageKind::hmCreate, 0, 0});
    return port.Handle();
  }
  void UpdateWindow(THostWindow) override { log.push_back("UpdateWindow"); }
  void ShowWindow(THostWindow) override { log.push_back("ShowWindow"); }
  // Everything between "Loop" and "LoopEnd" is caused by these two messages, which is how the
  // tests tell loading on the first tick from loading beforehand.
  void RunMessageLoop() override {
    log.push_back("Loop");
    proc_->SaverWindowProc(port, {THostMessageKind::hmTimer, kTickTimer, 0});
    proc_->SaverWindowProc(port, {THostMessageKind::hmDestroy, 0, 0});
    log.push_back("LoopEnd");
  }
  TMessageBoxAnswer MessageBox(const TMessageBox &box) override {
    log.push_back("Box " + box.Text);
    return answer;
  }
  void ShowConfigDialog(IHostScene &scene, const std::function<bool()> &save) override {
    log.push_back("ConfigDialog sprites=" + std::to_string(scene.LoadSprites()));
    // Changes the interval from the fake's 50 to 30, so that a save that works writes a value the
    // test can recognise.
    scene.SetTimerInterval(30);
    // save() runs while the entry is being built, so the writes it makes come before "Save 1" or
    // "Save 0" in the log.
    log.push_back("Save " + std::to_string(save()));
  }
  ISettingsStore &Settings() override { return settings; }
  IPasswordService &Passwords() override { return passwords; }

  TLog log;
  std::vector<bool> paletteModes; // what UsePaletteMode was told
  TDisplayFormat display;
  bool windowCreates = true, loadFails = false;
  TMessageBoxAnswer answer = TMessageBoxAnswer::maNo;
  // Must stay below log, which it refers to from construction on.
  TLoggingStore settings{log};
  NiceMock<TMockPasswordService> passwords;
  TFakeWindowPort port{500};
  std::vector<TFreedScene> scenes; // in the order the host freed them

private:
  TSaverWindow *proc_ = nullptr;
};

class Dispatch : public ::testing::Test {
protected:
  Dispatch() {
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir = fs::temp_directory_path() / ("vistrelle-dispatch-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    path = (dir / "Fish.scr").string();
    std::ofstream out(path, std::ios::binary);
    // 17 bytes of image and container, then an 8-byte trailer whose first four bytes hold the
    // offset 5, lowest byte first. The length is given because the data contains zero bytes.
    out.write("IMAGE...CONTAINER\x05\0\0\0\0\0\0\0", 25); // scene at 5, no valid checksum
  }
  ~Dispatch() override { fs::remove_all(dir); }

  // Skips the integrity check, as after a completed run.
  void MarkChecked() { platform.settings.Put(kKey, "CRC Checked", TSettingsValue::String("1")); }
  int Run(std::vector<std::string> args, std::string program = {}) {
    return RunProgram(platform, program.empty() ? path : program, std::move(args));
  }
  // The log from the first entry starting with `from`.
  TLog From(const std::string &from) const {
    // If no entry matches, the result is an empty log, so a comparison with an expected sequence
    // fails rather than reading past the end.
    auto it = std::find_if(platform.log.begin(), platform.log.end(),
                           [&](const std::string &s) { return s.starts_with(from); });
    return TLog(it, platform.log.end());
  }

  fs::path dir;
  std::string path;
  TFakePlatform platform;
};

// Without the "CRC Checked" value the check runs, and the default answer maNo ends the program
// with code 0 before even the sweep. A file that cannot be opened gives another text and ends just
// as early.
TEST_F(Dispatch, RefusedIntegrityCheckEndsAtOnce) {
  EXPECT_EQ(Run({"/s"}), 0);
  ASSERT_EQ(platform.log.size(), 1u);
  EXPECT_TRUE(platform.log[0].starts_with("Box File Fish.scr is corrupted. \r"));
  EXPECT_TRUE(platform.scenes.empty());

  platform.log.clear();
  EXPECT_EQ(Run({"/s"}, (dir / "missing.scr").string()), 0);
  EXPECT_EQ(platform.log, TLog{"Box Cannot open " + (dir / "missing.scr").string() + " file."});
}

TEST_F(Dispatch, AnsweringYesToTheCorruptionBoxGoesOn) {
  platform.answer = TMessageBoxAnswer::maYes;
  Run({"/a"});
  // The box and the sweep are all that is logged: /a creates no scene, and the password mock does
  // not write to this log.
  EXPECT_EQ(platform.log.size(), 2u);
  EXPECT_EQ(platform.log[1], "Sweep (QZ_temporary)_SS");
}

TEST_F(Dispatch, PaletteTestAndSweep) {
  MarkChecked();
  const struct {
    int bits, planes;
    bool palette;
  } cases[] = {{16, 1, false}, {8, 1, true}, {4, 1, true}};
  // DispatchMode is called directly because RunProgram would not give back the state to inspect.
  // With one plane, 8 and 4 bits select palette mode and 16 bits do not.
  for (const auto &c : cases) {
    THostState state;
    state.ProgramPath = path;
    state.Arguments = {"/a"};
    platform.display = {c.bits, c.planes};
    platform.paletteModes.clear();
    DispatchMode(state, platform);
    EXPECT_EQ(state.PaletteMode, c.palette);
    EXPECT_EQ(state.RunMode, TRunMode::rmChangePassword);
    // The engine's palette steps learn the outcome.
    EXPECT_EQ(platform.paletteModes, std::vector<bool>{c.palette});
  }
}

// A preview creates a single scene and loads it on the first tick, inside the loop. The window
// takes the client size of the parent, 152x112, while the scene is drawn at 640x480 and stretched
// into it.
TEST_F(Dispatch, PreviewIntoTheGivenWindow) {
  MarkChecked();
  Run({"/p", "1234"});
  EXPECT_EQ(From("Sweep"),
            (TLog{"Sweep (QZ_temporary)_SS", "CreateScene", "ClientRect 1234",
                  "CreateWindow parent=1234 title=Vistrelle cursor=2 0,0,152,112", "UpdateWindow",
                  "ShowWindow", "Loop", "LoadContainer", "RemoveMarkedSprites", "NextTick",
                  "LoopEnd", "Write CRC Checked=1", "FreeScene"}));
  EXPECT_EQ(platform.scenes[0].width, 640);
  EXPECT_EQ(platform.scenes[0].height, 480);
  EXPECT_EQ(platform.scenes[0].containerPosition, 5);
  EXPECT_EQ(Count(platform.port.log, "StretchPreview 640x480 into 152x112"), 1);
}

// Both a missing handle and one that is not a number end the run after the scene is created:
// nothing is loaded, no window is made and no setting is written.
TEST_F(Dispatch, PreviewWithoutAWindowEndsAtOnce) {
  MarkChecked();
  for (auto args : {std::vector<std::string>{"/p"}, std::vector<std::string>{"/p", "abc"}}) {
    platform.log.clear();
    Run(args);
    EXPECT_EQ(From("Sweep"), (TLog{"Sweep (QZ_temporary)_SS", "CreateScene", "FreeScene"}));
  }
}

TEST_F(Dispatch, PasswordChangeHasNoScene) {
  MarkChecked();
  EXPECT_CALL(platform.passwords, Change(1234));
  Run({"/a", "1234"});
  EXPECT_CALL(platform.passwords, Change(0));
  // A dash and a capital letter work like "/a", and without a handle the service is given 0.
  Run({"-A"});
  EXPECT_TRUE(platform.scenes.empty());
}

// The first scene is loaded only to prove that the file works, without sprites, and is freed
// before the second is created. The second loads with sprites on the first tick, once the window
// is shown.
TEST_F(Dispatch, FullScreenProvesTheSceneThenPlays) {
  MarkChecked();
  Run({"/s"});
  EXPECT_EQ(
      From("Sweep"),
      (TLog{"Sweep (QZ_temporary)_SS", "CreateScene", "LoadContainer", "RemoveMarkedSprites",
            "FreeScene", "CreateScene", "CreateWindow parent=0 title= cursor=0 0,0,1024,768",
            "UpdateWindow", "Restart", "ShowWindow", "Loop", "LoadContainer", "RemoveMarkedSprites",
            "NextTick", "LoopEnd", "Write CRC Checked=1", "FreeScene"}));
  // Stops the test here if a scene is missing, since the lines below index both.
  ASSERT_EQ(platform.scenes.size(), 2u);
  EXPECT_FALSE(platform.scenes[0].loadSpritesAtLoad);
  EXPECT_TRUE(platform.scenes[1].loadSpritesAtLoad);
  // The proving load keeps its decoded stream for the playing scene, which keeps nothing.
  EXPECT_TRUE(platform.scenes[0].keepAtLoad);
  EXPECT_FALSE(platform.scenes[1].keepAtLoad);
}

// An .EXE name without arguments and the argument "SP" both play full screen but, unlike /s, do
// not write "CRC Checked" at the end.
TEST_F(Dispatch, ShowsWriteNothingAndUseTheArrow) {
  for (const auto &[program, args] :
       {std::pair{std::string("Fish.EXE"), std::vector<std::string>{}},
        std::pair{std::string("Fish.scr"), std::vector<std::string>{"SP"}}}) {
    fs::create_directories(dir / "shows");
    const std::string p = (dir / "shows" / program).string();
    fs::copy_file(path, p, fs::copy_options::overwrite_existing);
    platform.log.clear();
    MarkChecked();
    Run(args, p);
    EXPECT_EQ(Count(platform.log, "CreateWindow parent=0 title= cursor=1 0,0,1024,768"), 1);
    EXPECT_EQ(Count(platform.log, "Write CRC Checked=1"), 0) << program;
  }
}

// The proving load has already succeeded here. After the refused window the host skips update,
// show and loop, yet still writes the settings and frees the scene.
TEST_F(Dispatch, WindowThatCannotBeCreatedStillTearsDown) {
  MarkChecked();
  platform.windowCreates = false;
  Run({"/s"});
  EXPECT_EQ(Count(platform.log, "Loop"), 0);
  EXPECT_EQ(From("CreateWindow").size(), 3u); // the window, the settings, the scene
  EXPECT_EQ(platform.log.back(), "FreeScene");
  EXPECT_EQ(Count(platform.log, "Write CRC Checked=1"), 1);
}

TEST_F(Dispatch, FailedLoadEndsTheProgramBeforeAnyWindow) {
  MarkChecked();
  platform.loadFails = true;
  EXPECT_EQ(Run({"/s"}), 0);
  EXPECT_EQ(Count(platform.log, "Loop"), 0);
  // Matches by prefix, so a write of any setting counts, whatever its name or value.
  EXPECT_EQ(std::count_if(platform.log.begin(), platform.log.end(),
                          [](const std::string &s) { return s.starts_with("Write"); }),
            0);
}

// Both arguments open the dialog on a scene loaded without sprites. With "/c:1234" saving writes
// the changed values and returns true; with "PR" it writes nothing and returns false.
TEST_F(Dispatch, ConfigurationLoadsWithoutSprites) {
  const struct {
    const char *arg;
    TLog writes;
    const char *saved;
  } cases[] = {{"/c:1234", {"Write Timer Interval=30", "Write Play Sound=10"}, "Save 1"},
               {"PR", {}, "Save 0"}};
  for (const auto &c : cases) {
    platform.log.clear();
    MarkChecked();
    Run({c.arg});
    TLog want{"Sweep (QZ_temporary)_SS", "CreateScene", "LoadContainer", "RemoveMarkedSprites",
              "ConfigDialog sprites=0"};
    want.insert(want.end(), c.writes.begin(), c.writes.end());
    want.push_back(c.saved);
    want.push_back("FreeScene");
    EXPECT_EQ(From("Sweep"), want) << c.arg;
  }
}

} // namespace
} // namespace vis
