/*
 * Runs the tool's check and info commands on small files built here and compares exit codes, text
 * and JSON. SmallRecord supplies a scene record and Saver packs it with a dummy image; the tests
 * store the bytes through WriteFixture and pass the path to RunTool. Several expected sizes and
 * offsets follow from these two builders.
 */
#include "base/byte_writer.h"
#include "scenefile/container_writer.h"
#include "scenefile/saver_file.h"
#include "tool_runner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace vis {
namespace {

using test::RunTool;
using test::WriteFixture;

// 64 values of 4 bytes make 256 bytes, the DecodedSize that ToolInfo expects for the compressed
// file.
std::vector<uint8_t> SmallRecord() {
  ByteWriter w;
  for (int i = 0; i < 64; ++i)
    w.Int32(i == 0 ? 50 : 0);
  return w.Take();
}

// The image's length of 1000 is the SceneOffset that the check test expects.
std::vector<uint8_t> Saver(bool compressed) {
  const std::vector<uint8_t> image(1000, 0x4D);
  return PackSaverFile(image, WriteContainer(SmallRecord(), ContainerOptions(16, compressed)));
}

TEST(ToolCheck, ReportsGoodAndDamagedFiles) {
  const auto good = Saver(false);
  auto bad = good;
  // Byte 10 lies inside the 1000-byte image, so the scene is still found at its offset and the
  // damage shows in the checksums.
  bad[10] ^= 0xFF;
  const auto goodPath = WriteFixture("good.scr", good), badPath = WriteFixture("bad.scr", bad);

  auto r = RunTool("check " + goodPath);
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(r.Out.rfind("ok", 0), 0u) << r.Out;

  r = RunTool("check " + badPath + " --json");
  EXPECT_EQ(r.ExitCode, 1);
  const auto j = nlohmann::json::parse(r.Out);
  EXPECT_EQ(j["FileLength"], bad.size());
  EXPECT_EQ(j["SceneOffset"], 1000);
  EXPECT_FALSE(j["Ok"].get<bool>());
  EXPECT_NE(j["StoredChecksum"], j["ComputedChecksum"]);

  r = RunTool("check " + badPath);
  EXPECT_EQ(r.Out.rfind("corrupted", 0), 0u) << r.Out;
  // Exit code 2 stands for a path that is no readable file or a missing argument, while the
  // damaged file above gave 1.
  EXPECT_EQ(RunTool("check /nonexistent/file.scr").ExitCode, 2);
  for (const char *command : {"check", "info", "trace --ticks 1"}) {
    const auto folder = RunTool(std::string(command) + " /"); // a folder, not a file
    EXPECT_EQ(folder.ExitCode, 2) << command;
    EXPECT_NE(folder.Err.find("folder"), std::string::npos) << command << ": " << folder.Err;
  }
  EXPECT_EQ(RunTool("check").ExitCode, 2);
  EXPECT_EQ(RunTool("check --help").ExitCode, 0);
}

TEST(ToolInfo, DescribesTheContainer) {
  for (bool compressed : {false, true}) {
    const auto path = WriteFixture(compressed ? "packed.scr" : "plain.scr", Saver(compressed));
    const auto r = RunTool("info " + path + " --json");
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    const auto c = nlohmann::json::parse(r.Out)["Container"];
    EXPECT_EQ(c["Compressed"], compressed);
    EXPECT_EQ(c["VersionTag"], "Kinetorama v.5.2");
    EXPECT_EQ(c["StreamVersion"], 16);
    EXPECT_EQ(c["HasPreview"], true);
    EXPECT_EQ(c["PreviewSize"], 0);
    // The plain container reports no chunks and a decoded size of 0.
    EXPECT_EQ(c["DecodedSize"], compressed ? 256 : 0);
    EXPECT_EQ(c["ChunkSizes"].size(), compressed ? 1u : 0u);
  }
}

TEST(ToolInfo, ReadsBareContainersAndReportsBadScenes) {
  const auto container = WriteContainer(SmallRecord(), ContainerOptions(3, false));
  const auto path = WriteFixture("bare.kin", container);
  auto r = RunTool("info " + path + " --container --json");
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_EQ(nlohmann::json::parse(r.Out)["Container"]["StreamVersion"], 3);

  // A zero byte and a version tag are all this file holds, so the tool has to reject it by the
  // tag.
  ByteWriter w;
  w.Byte(0);
  w.CountedString("Kinetorama v.6.1");
  const auto old = WriteFixture("old.kin", w.Take());
  r = RunTool("info " + old + " --container");
  EXPECT_EQ(r.ExitCode, 1);
  EXPECT_EQ(r.Err, "Cannot read data from file.\nOld version is detected.\n");
  EXPECT_EQ(RunTool("info " + path + " --container --size 12").ExitCode, 2);
}

} // namespace
} // namespace vis
