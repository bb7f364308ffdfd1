// Wrong use of the tool: each answer is one clear line and the documented exit code.
#include "base/byte_writer.h"
#include "engine/kinetorama.h"
#include "scenefile/container_writer.h"
#include "scenefile/saver_file.h"
#include "scenefile/scene_writer.h"
#include "tool_runner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace vis {
namespace {

using test::RunTool;
using test::WriteFixture;

std::vector<uint8_t> SmallRecord() {
  ByteWriter w;
  for (int i = 0; i < 64; ++i)
    w.Int32(i == 0 ? 50 : 0);
  return w.Take();
}

TEST(ToolWrongUse, OneLineAndTheExitCode) {
  const std::string empty = WriteFixture("empty.scr", {});
  const std::string saver = WriteFixture(
      "small-saver.scr", PackSaverFile(std::vector<uint8_t>(100, 0x4D),
                                       WriteContainer(SmallRecord(), ContainerOptions(16, false))));
  const struct {
    const char *Name;
    std::string Args, Env;
    int ExitCode;
    const char *Says; // in the one line of output (standard output for check and --version)
  } cases[] = {
      {"empty file for check", "check " + empty, "", 1, "corrupted: too short to be a saver file"},
      {"version", "--version", "", 0, "vistrelle "},
      {"unknown command", "frob", "", 2, "unknown command \"frob\""},
      {"no command", "", "", 2, "a command is required"},
      {"unknown option", "info " + saver + " --frob", "", 2, "--frob"},
      {"play without a display", "play " + saver, "DISPLAY=", 2, "X display"},
      {"play without a display at all", "play " + saver, "env -u DISPLAY", 2, "X display"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    const test::RunResult r = RunTool(c.Args, c.Env);
    EXPECT_EQ(r.ExitCode, c.ExitCode);
    const std::string &text = c.ExitCode == 0 || c.Args.starts_with("check") ? r.Out : r.Err;
    EXPECT_NE(text.find(c.Says), std::string::npos) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
  }
}

// The hack description carries the options XScreenSaver's settings offer, the scene's
// own speed as the slider's default, and the scene's texts.
TEST(ToolHackXml, OptionsAndTexts) {
  TKinetorama scene;
  scene.TimerInterval = 40;
  scene.SceneName = "Fish & Chips";
  scene.AboutLines1 = {"Swimming <fish>"};
  const std::string saver = WriteFixture(
      "hack-xml.scr",
      PackSaverFile(std::vector<uint8_t>(100, 0x4D),
                    WriteContainer(WriteSceneRecord(scene, 16), ContainerOptions(16, false))));
  const test::RunResult r = RunTool("hack-xml " + saver + " --name vistrelle-fish");
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  for (const char *part :
       {"<screensaver name=\"vistrelle-fish\"", "<command arg=\"--root\"/>", "arg=\"--delay %\"",
        "default=\"40000\"", "arg-set=\"--sound\"", "arg-set=\"--no-sound\"", "arg-set=\"--fps\"",
        "Fish &amp; Chips", "Swimming &lt;fish&gt;"})
    EXPECT_NE(r.Out.find(part), std::string::npos) << part << "\n" << r.Out;
}

// A saver file in place of a container gives its container, so a saver moves from
// one image to another in one command.
TEST(ToolPack, TakesTheContainerOfASaverFile) {
  const auto container = WriteContainer(SmallRecord(), ContainerOptions(16, true));
  const std::string saver =
      WriteFixture("repack-source.scr", PackSaverFile(std::vector<uint8_t>(300, 0x4D), container));
  const std::string image = WriteFixture("repack-image.bin", std::vector<uint8_t>(700, 0x5A));
  const std::string out =
      (std::filesystem::path(TEST_OUTPUT_DIR) / "fixtures" / "repacked.scr").string();
  std::filesystem::remove(out);
  const test::RunResult r = RunTool("pack " + image + " " + saver + " -o " + out);
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_EQ(RunTool("check " + out).ExitCode, 0);
  const auto info = nlohmann::json::parse(RunTool("info " + out + " --json").Out);
  EXPECT_EQ(info["Container"]["Compressed"], true);
  EXPECT_EQ(info["Scene"]["TimerInterval"], 50);
  const test::RunResult check = RunTool("check " + out + " --json");
  EXPECT_EQ(nlohmann::json::parse(check.Out)["SceneOffset"], 700);

  // Neither a container nor a saver file: the scene error, and nothing written.
  std::filesystem::remove(out);
  const test::RunResult bad = RunTool("pack " + image + " " + image + " -o " + out);
  EXPECT_EQ(bad.ExitCode, 1);
  EXPECT_FALSE(std::filesystem::exists(out));
}

} // namespace
} // namespace vis
