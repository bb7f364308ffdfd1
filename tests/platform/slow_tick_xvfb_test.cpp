// A saver whose every tick takes seconds still ends at once: an end signal, a key or a
// click stops the tick under way, while mouse moves the saver tolerates do not.
// GoogleTest and the scene's headers go before Xlib's macros (None, Bool, Status).
#include <gtest/gtest.h>
//
#include "platform/linux_test_scenes.h"
#include "support/scene_build.h"
#include "tool_runner.h"
//
#include "platform/xvfb_session.h"
#undef None
#undef Bool
#undef Status

#include <filesystem>

namespace vis::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kW = 1600, kH = 1200;

// Slow in two ways at once: a long chain of small moving squares, each overlapping the
// next, which the changed rectangles merge one step at a time; and a scatter of effect
// sprites that each draw a picture as large as the screen.
std::vector<uint8_t> SlowScene() {
  TKinetorama scene;
  scene.TimerInterval = 40;
  scene.BackgroundMode = 2;
  for (int i = 0; i < 9000; ++i) {
    TSprite &s = AppendSprite(scene);
    TFrame &f = s.AddFrame();
    f.Kind = fkRectangle;
    f.Width = f.Height = 8;
    TMovingStep &step = AddAreaStep(s.Moving(), skBounce, 0, 0, kW - 8, kH - 8);
    step.Duration = -1;
    step.StartX = (i * 3) % (kW - 8);
    step.StartY = (i * 3) / (kW - 8) * 4;
    step.Angle = 10 + i % 70;
    step.SpeedStart = step.SpeedEnd = 3;
  }
  TSprite &carrier = AppendSprite(scene);
  TFrame &f = carrier.AddFrame();
  f.Kind = fkRectangle;
  f.Width = kW;
  f.Height = kH;
  TMovingStep &scatter = AddAreaStep(carrier.Moving(), skScatter, 0, 0, kW, kH);
  scatter.Duration = -1;
  scatter.EffectCount = 4096;
  scatter.SpeedStart = scatter.SpeedEnd = 3;
  return WriteContainer(WriteSceneRecord(scene, 16), ContainerOptions(16, true));
}

double SecondsSince(Clock::time_point t) {
  return std::chrono::duration<double>(Clock::now() - t).count();
}

bool HaveProgram(const char *name) {
  return std::system(("command -v " + std::string(name) + " >/dev/null 2>&1").c_str()) == 0;
}

TEST(SlowTickXvfb, EndsAtOnceWhateverTheTickCosts) {
  if (!HaveProgram("Xvfb") || !HaveProgram("xdotool"))
    GTEST_SKIP() << "no Xvfb or xdotool";
  const fs::path dir = fs::path(TEST_OUTPUT_DIR) / "slow-tick";
  fs::remove_all(dir);
  fs::create_directories(dir / "config");
  const std::vector<uint8_t> container = SlowScene();
  const std::string kin = (dir / "slow.kin").string(), saver = (dir / "slow.scr").string();
  std::ofstream(kin, std::ios::binary)
      .write(reinterpret_cast<const char *>(container.data()),
             static_cast<std::streamsize>(container.size()));
  WriteSaver(saver, {}, container);

  // What one tick costs on this machine now, without a display.
  const std::string size = std::to_string(kW) + "x" + std::to_string(kH);
  Clock::time_point t = Clock::now();
  ASSERT_EQ(RunTool("trace --container " + kin + " --size " + size + " --ticks 0").ExitCode, 0);
  const double load = SecondsSince(t);
  t = Clock::now();
  ASSERT_EQ(RunTool("trace --container " + kin + " --size " + size + " --ticks 1").ExitCode, 0);
  const double tick = SecondsSince(t) - load;
  std::printf("one tick: %.2f s\n", tick);
  // The ends below are asked for 0.5 s into a tick. One that waited for the tick would
  // come 2.5 s or more after it: well apart from the 1.5 s allowed for a loaded machine.
  if (tick < 3)
    GTEST_SKIP() << "a tick takes only " << tick
                 << " s here: too short to tell a stopped tick from a finished one";
  constexpr double kAllowed = 1.5;

  TXvfbSession x(kW, kH);
  if (!x.Ok())
    GTEST_SKIP() << "Xvfb did not start";
  const std::vector<std::string> env{x.Env(), "XDG_CONFIG_HOME=" + (dir / "config").string(),
                                     "SDL_AUDIODRIVER=dummy"};
  auto xdotool = [&](std::vector<std::string> args) {
    args.insert(args.begin(), "xdotool");
    EXPECT_EQ(RunToEnd(args, {x.Env()}), 0);
  };
  const std::string centre[2] = {std::to_string(kW / 2), std::to_string(kH / 2)};
  const struct {
    const char *what;
    const char *mode;
    int signal;                     // 0: input
    std::vector<std::string> input; // xdotool's arguments
    bool ends;
  } cases[] = {
      {"SIGTERM", "--window", SIGTERM, {}, true},
      {"SIGINT", "--window", SIGINT, {}, true},
      {"SIGHUP", "--window", SIGHUP, {}, true},
      {"a key", "--window", 0, {"key", "a"}, true},
      {"a click", "--window", 0, {"click", "1"}, true},
      {"the saver: a click", "--saver", 0, {"click", "3"}, true},
      {"the saver: mouse moves it tolerates",
       "--saver",
       0,
       {"mousemove_relative", "5", "5"},
       false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // The pointer rests in the window, so that keys go there.
    xdotool({"mousemove", centre[0], centre[1]});
    std::vector<std::string> argv{VISTRELLE_BIN, "play", saver, c.mode};
    if (std::string(c.mode) == "--window")
      argv.insert(argv.end(), {"--size", size});
    TChildProcess play(argv, env);
    ASSERT_TRUE(x.WaitForWindowNamed("Vistrelle"));
    // The first tick (the load, then a slow tick) begins as the window appears.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_TRUE(play.Running());
    t = Clock::now();
    if (c.signal)
      play.Signal(c.signal);
    else
      xdotool(c.input);
    const std::optional<int> code = play.WaitExit(static_cast<int>(kAllowed * 1000));
    if (c.ends) {
      EXPECT_EQ(code, 0) << "still running " << kAllowed << " s after the end was asked";
      if (code)
        std::printf("%s: ended after %.3f s\n", c.what, SecondsSince(t));
    } else {
      EXPECT_FALSE(code) << "ended";
      play.Signal(SIGTERM);
      EXPECT_EQ(play.WaitExit(static_cast<int>(kAllowed * 1000)), 0);
    }
  }
}

} // namespace
} // namespace vis::test
