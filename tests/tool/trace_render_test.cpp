/*
 * Builds small scenes in memory, packs them into saver files and runs the real tool on them, then
 * checks the trace output, the rendered files and the exit codes. The trace tests read one JSON
 * object per line: the state before the first tick, then one for each tick. Expected places are
 * worked out by hand from the scene's numbers, so a change to LineScene also changes the figures
 * in the trace and render tests that use it. Output goes to a folder that outlives the run, which
 * is why the tests remove old files or pass -f.
 */
#include "engine/frame.h"
#include "engine/kinetorama.h"
#include "engine/motion/moving.h"
#include "engine/motion/moving_step.h"
#include "engine/sprite.h"
#include "images/png_file.h"
#include "scenefile/container_writer.h"
#include "scenefile/saver_file.h"
#include "scenefile/scene_writer.h"
#include "support/scene_build.h"
#include "tool_runner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>

namespace vis {
namespace {

using json = nlohmann::json;
using test::RunTool;
using test::WriteFixture;

// TColor keeps red in the lowest byte and blue in the highest, the reverse of the 0x00RRGGBB
// pixels. ToPixel and FromPixel convert between the two.
constexpr TColor kRed{0x0000FF}, kBlue{0xFF0000}, kWhite{0xFFFFFF};

// The scene holds its sprites through pointers, so the returned reference stays good when more
// sprites are appended.
TSprite &AddPictureSprite(TKinetorama &scene, TColor c, int32_t w, int32_t h) {
  TSprite &s = test::AppendSprite(scene);
  TFrame &f = test::AddSolidFrame(s, w, h, ToPixel(c));
  f.Duration = 1000;
  f.PictureStored = true;
  f.Picture->SetPixelFormat(TPixelFormat::pf24bit);
  return s;
}

// Packs the scene behind 512 filler bytes that stand in the program image's place. Tests that use
// the same name write the same fixture, so each different scene needs its own name.
std::string SaverFixture(const std::string &name, const TKinetorama &scene) {
  const std::vector<uint8_t> image(512, 0x4D);
  return WriteFixture(name, PackSaverFile(image, WriteContainer(WriteSceneRecord(scene, 16),
                                                                ContainerOptions(16, true))));
}

// A 16 x 16 red sprite on a line from (0, 0) over a 40 x 30 area at 10 pixels a tick,
// on a white painted background; loops of 3 ticks.
std::string LineScene() {
  TKinetorama scene;
  scene.BackgroundMode = 2;
  scene.BackgroundFillColor1 = scene.BackgroundFillColor2 = kWhite;
  scene.LoopLength = 3;
  TSprite &s = AddPictureSprite(scene, kRed, 16, 16);
  // The sprite travels from (0, 0) to (40, 30), which is 50 pixels. At 10 pixels a tick that takes
  // 5 ticks of (8, 6) each, so every place in the trace is a whole number.
  TMovingStep &step = test::AddAreaStep(s.Moving(), skLine, 40, 30, 80, 60);
  step.StartX = step.StartY = 0;
  step.SpeedStart = step.SpeedEnd = 10;
  return SaverFixture("line.scr", scene);
}

// A line that is not valid JSON makes json::parse throw, which fails the calling test. The newline
// at the end of the output adds no element.
std::vector<json> TraceLines(const std::string &out) {
  std::vector<json> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);)
    lines.push_back(json::parse(line));
  return lines;
}

TEST(ToolTrace, LineSceneTickByTick) {
  const auto r = RunTool("trace " + LineScene() + " --ticks 5 --json --size 320x200");
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  const auto lines = TraceLines(r.Out);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0]["TickCount"], 0);
  EXPECT_EQ(lines[0]["ChangedRects"], json::array());
  EXPECT_EQ(lines[0]["ScreenValid"], false);

  // Checked by hand: the committed place is LastX/LastY; the drawn place comes from the
  // uncommitted look one move further on.
  const json tick1 = json::parse(R"({"TickCount":1,"Tick":2,"LoopsDone":0,"LoopsLeft":1,
    "RandSeed":1,"ScreenValid":true,"ChangedRects":[[0,0,0,0],[16,12,32,28]],
    "Sprites":[{"LastX":8,"LastY":6,"ScaleX":1.0,"ScaleY":1.0,"StepIndex":0,"StepTicks":0,
    "StepDistance":10.0,"FrameIndex":0,"FrameTicks":0,"Hidden":false,"Drawn":true,
    "Changed":true,"NeedsRedraw":true,"DrawRect":[16,12,32,28],"ScreenRect":[16,12,32,28]}],
    "Player":{"Mode":0,"Error":false,"NextAudioFile":0,"Playing":null,"Calls":[]}})");
  // The whole object is compared, so a field added to the trace or removed from it fails here as
  // well. The order of the keys does not matter.
  EXPECT_EQ(lines[1], tick1);
  // Old and new place overlap and merge.
  EXPECT_EQ(lines[2]["ChangedRects"], json::parse("[[16,12,40,34]]"));
  // Two moves are committed, (16, 12), and the look adds a third, (24, 18). With 16 pixels each
  // way that gives [24,18,40,34], and joined with tick 1's [16,12,32,28] it gives the merged
  // rectangle above.
  EXPECT_EQ(lines[2]["Sprites"][0]["ScreenRect"], json::parse("[24,18,40,34]"));
  EXPECT_EQ(lines[2]["Sprites"][0]["StepDistance"], 20.0);
  // Tick runs from 1 to 3 and wraps: it is 2 after the first tick, 3 after the second and 1 again
  // after the third, when a loop is counted.
  EXPECT_EQ(lines[3]["Tick"], 1);
  EXPECT_EQ(lines[3]["LoopsDone"], 1);
  // Tick 5 arrives at (40, 30) and ends the step; the look shows the next turn's first
  // move, so the sprite jumps back: two separate rectangles.
  const json &s5 = lines[5]["Sprites"][0];
  EXPECT_EQ(s5["LastX"], 40);
  EXPECT_EQ(s5["LastY"], 30);
  EXPECT_EQ(s5["StepDistance"], 0.0);
  // The old place comes first: tick 4 had already drawn the sprite at (40, 30) through its look
  // ahead. The new place is one move from the start, (8, 6).
  EXPECT_EQ(lines[5]["ChangedRects"], json::parse("[[40,30,56,46],[8,6,24,22]]"));
  EXPECT_EQ(s5["ScreenRect"], json::parse("[8,6,24,22]"));
  EXPECT_EQ(lines[5]["Tick"], 3);
  EXPECT_EQ(lines[5]["LoopsLeft"], 1);
}

TEST(ToolTrace, ReadingTheStateChangesNothing) {
  const std::string file = LineScene();
  // Both runs use the same file and seed, so their output must agree byte for byte.
  const auto a = RunTool("trace " + file + " --ticks 4 --json --seed 7");
  const auto b = RunTool("trace " + file + " --ticks 4 --json --seed 7");
  ASSERT_EQ(a.ExitCode, 0) << a.Err;
  EXPECT_EQ(a.Out, b.Out);
  EXPECT_EQ(TraceLines(a.Out)[0]["RandSeed"], 7);
  // With no ticks the trace still prints the starting state.
  const auto zero = RunTool("trace " + file + " --ticks 0 --json");
  EXPECT_EQ(TraceLines(zero.Out).size(), 1u);
  const auto plain = RunTool("trace " + file + " --ticks 2");
  EXPECT_EQ(plain.ExitCode, 0);
  EXPECT_NE(plain.Out.find("tick 2:"), std::string::npos) << plain.Out;
}

TEST(ToolTrace, EffectCarriersListTheirEffectSprites) {
  TKinetorama scene;
  TSprite &plain = AddPictureSprite(scene, kRed, 8, 8);
  TMovingStep &pause = plain.Moving().AddStepItem();
  pause.Duration = -1;
  TSprite &carrier = AddPictureSprite(scene, kBlue, 8, 8);
  TMovingStep &scatter = carrier.Moving().AddStepItem();
  scatter.Kind = skScatter;
  scatter.EffectCount = 3;
  scatter.Duration = -1;
  scatter.AreaRight = 300;
  scatter.AreaBottom = 150;
  scatter.EffectDelay = 0; // the hidden wait before the first stand lasts one tick
  const auto r = RunTool("trace " + SaverFixture("scatter.scr", scene) + " --ticks 2 --json");
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  const auto lines = TraceLines(r.Out);
  ASSERT_EQ(lines.size(), 3u);
  // The effect sprites are listed from the starting state on, before any of them is drawn. A
  // sprite without an effect step has no Effects key at all, and neither has the effect sprite
  // checked here.
  for (const json &state : lines) {
    EXPECT_FALSE(state["Sprites"][0].contains("Effects"));
    ASSERT_TRUE(state["Sprites"][1].contains("Effects"));
    ASSERT_EQ(state["Sprites"][1]["Effects"].size(), 3u);
    EXPECT_FALSE(state["Sprites"][1]["Effects"][0].contains("Effects"));
  }
  // The effect sprites are drawn in the carrier's place (once their wait is over); the
  // carrier itself is not.
  EXPECT_FALSE(lines[2]["Sprites"][1]["Drawn"].get<bool>());
  int drawn = 0;
  for (const json &e : lines[2]["Sprites"][1]["Effects"])
    drawn += e["Drawn"].get<bool>();
  EXPECT_EQ(drawn, 3);
}

TEST(ToolRender, WritesWhatTheWindowShows) {
  const std::string file = LineScene();
  const auto dir = std::filesystem::path(TEST_OUTPUT_DIR) / "render";
  std::filesystem::create_directories(dir);
  const std::string png = (dir / "line.png").string();
  // Without -f the tool refuses to overwrite, so a file from an earlier run would fail the first
  // render. The two runs after the pixel checks rely on the file being there.
  std::filesystem::remove(png);
  auto r = RunTool("render " + file + " --ticks 2 --size 320x200 -o " + png);
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  TBitmap out;
  LoadPng(png, out);
  ASSERT_EQ(out.Width(), 320);
  ASSERT_EQ(out.Height(), 200);
  // Scanline takes y and the index is x, so this is pixel (25, 20), just inside the red square's
  // corner. Pixel (17, 13) lies in tick 1's square but outside tick 2's.
  EXPECT_EQ(FromPixel(out.Scanline(20)[25]), kRed);   // drawn at (24, 18)
  EXPECT_EQ(FromPixel(out.Scanline(13)[17]), kWhite); // the old place, repainted
  EXPECT_EQ(RunTool("render " + file + " --ticks 2 -o " + png).ExitCode, 2); // exists
  EXPECT_EQ(RunTool("render " + file + " --ticks 2 -f -o " + png).ExitCode, 0);

  // The %03d in the name asks for one picture per tick, numbered from 001.
  const std::string pattern = (dir / "seq_%03d.png").string();
  for (int i = 1; i <= 3; ++i)
    std::filesystem::remove(dir / ("seq_00" + std::to_string(i) + ".png"));
  r = RunTool("render " + file + " --ticks 3 -o " + pattern);
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  for (int i = 1; i <= 3; ++i)
    EXPECT_TRUE(std::filesystem::exists(dir / ("seq_00" + std::to_string(i) + ".png")));

  const std::string video = (dir / "line.webm").string();
  std::filesystem::remove(video);
  r = RunTool("render " + file + " --ticks 6 -o " + video);
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  // Only the presence of data is checked; the video is not decoded.
  EXPECT_GT(std::filesystem::file_size(video), 0u);
}

// A painted background with gradient, bevel, border and round corners, a tiled picture
// inside it and bouncing sprites; left for a look by eye.
TEST(ToolRender, ShowcaseForReview) {
  TKinetorama scene;
  scene.BackgroundMode = 2;
  scene.BackgroundColor = TColor{0x303030};
  scene.BackgroundFillColor2 = TColor{0x804000};
  scene.BackgroundFillColor1 = TColor{0xFFE0C0};
  scene.BackgroundGradientAngle = 45;
  scene.BackgroundBevelWidth = 12;
  scene.BackgroundBorderWidth = 6;
  scene.BackgroundBorderColor = TColor{0x00C0FF};
  scene.BackgroundCornerRadius = 80;
  scene.BackgroundName = "tile.bmp";
  scene.BackgroundPlacement = 1;
  scene.BackgroundPicture.SetSize(120, 60);
  // Squares of 10 pixels alternate: (0, 0) gives an even sum and is green, (10, 0) an odd one and
  // is white. These values are pixels, 0x00RRGGBB, not TColor.
  for (int32_t y = 0; y < 60; ++y)
    for (int32_t x = 0; x < 120; ++x)
      scene.BackgroundPicture.Scanline(y)[x] = ((x / 10 + y / 10) % 2) ? 0x00FFFFFF : 0x00208020;
  const TColor colours[] = {kRed, kBlue, TColor{0x00C000}, TColor{0x00FFFF}};
  // The sprites grow from 24 to 48 pixels in width and start at x = 30, 80, 130 and 180, so even
  // the last, ending at 228, begins inside the bounce area.
  for (int i = 0; i < 4; ++i) {
    TSprite &s = AddPictureSprite(scene, colours[i], 24 + 8 * i, 24);
    TMovingStep &b = test::AddAreaStep(s.Moving(), skBounce, 20, 20, 290, 170);
    b.StartX = 30 + 50 * i;
    b.StartY = 20;
    b.Angle = 20 + 15 * i;
    b.SpeedStart = b.SpeedEnd = 5;
    b.Duration = -1;
  }
  TSprite &flake = AddPictureSprite(scene, kWhite, 4, 4);
  TMovingStep &snow = test::AddAreaStep(flake.Moving(), skStream, 0, 0, 320, 200);
  // The stream's area equals the --size given below, so it covers the whole picture.
  snow.EffectCount = 80;
  snow.EffectAngle = 270;
  snow.EffectDelay = 20;
  snow.SpeedStart = snow.SpeedEnd = 3;
  snow.Duration = -1;
  const auto dir = std::filesystem::path(TEST_OUTPUT_DIR) / "render";
  std::filesystem::create_directories(dir);
  const auto r = RunTool("render " + SaverFixture("showcase.scr", scene) +
                         " --ticks 40 --size 320x200 -f -o " + (dir / "showcase.png").string());
  EXPECT_EQ(r.ExitCode, 0) << r.Err;
}

// Exit code 2 covers bad arguments and a missing input file, while 1 means that the file was
// opened but its contents could not be read.
TEST(ToolRender, ReportsUsageAndSceneErrors) {
  const std::string file = LineScene();
  EXPECT_EQ(RunTool("render " + file + " -o x.png").ExitCode, 2);               // no --ticks
  EXPECT_EQ(RunTool("render " + file + " --ticks 1 -o x.gif").ExitCode, 2);     // kind
  EXPECT_EQ(RunTool("render /nonexistent.scr --ticks 1 -o x.png").ExitCode, 2); // file
  EXPECT_EQ(RunTool("trace " + file + " --ticks -1").ExitCode, 2);
  const auto bad = WriteFixture("junk.kin", std::vector<uint8_t>(40, 7));
  const auto r = RunTool("trace " + bad + " --container --ticks 1");
  EXPECT_EQ(r.ExitCode, 1);
  // Searching backwards from position 0 can match only at the start, so the message must be the
  // first line of the error output.
  EXPECT_EQ(r.Err.rfind("Cannot read data from file.\n", 0), 0u) << r.Err;
}

} // namespace
} // namespace vis
