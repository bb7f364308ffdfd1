// The commands without a display load none of the desktop's or the media's libraries:
// those make a start take tens of milliseconds.
#include "base/byte_writer.h"
#include "scenefile/container_writer.h"
#include "scenefile/saver_file.h"
#include "tool_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace vis {
namespace {

using test::RunTool;
using test::WriteFixture;

// The libraries that the loader started (LD_DEBUG=libs) and that belong to the modules.
std::vector<std::string> ModuleLibrariesStarted(const std::string &loaderLog) {
  // Each name starts with a slash, so it matches the start of a file name in a path. The dot after
  // libX11 keeps companions such as libX11-xcb out.
  static const char *const kModuleLibraries[] = {
      "/libSDL2",  "/libgtk-3",    "/libgdk-3",   "/libX11.",       "/libpango",
      "/libavcod", "/libavformat", "/libswscale", "/libswresample", "/libfluidsynth"};
  std::vector<std::string> found;
  std::istringstream lines(loaderLog);
  // Only lines about initialisation count, as the loader also logs its searches for libraries. The
  // text before the phrase is cut off, which leaves the library's path for the failure message.
  for (std::string line; std::getline(lines, line);)
    if (line.find("calling init:") != std::string::npos)
      for (const char *library : kModuleLibraries)
        if (line.find(library) != std::string::npos)
          found.push_back(line.substr(line.find("calling init:")));
  return found;
}

TEST(StartupLibraries, HeadlessCommandsLoadNoDesktopOrMediaLibrary) {
  // The record is written directly as 64 Int32 values, 50 followed by 63 zeros, so the scene holds
  // next to nothing.
  ByteWriter record;
  for (int i = 0; i < 64; ++i)
    record.Int32(i == 0 ? 50 : 0);
  const std::string saver = WriteFixture(
      "startup.scr", PackSaverFile(std::vector<uint8_t>(1000, 0x4D),
                                   WriteContainer(record.Take(), ContainerOptions(16, true))));
  const std::filesystem::path out = std::filesystem::path(TEST_OUTPUT_DIR) / "startup-libraries";
  // The render command below has no -f and would refuse a picture left by an earlier run.
  std::filesystem::remove_all(out);
  std::filesystem::create_directories(out);
  for (const std::string &command :
       {"check " + saver, "info " + saver + " --json", "trace " + saver + " --ticks 2",
        "render " + saver + " --ticks 2 -o " + (out / "tick.png").string(),
        "unpack " + saver + " " + (out / "unpacked").string(), std::string("--help")}) {
    // LD_DEBUG makes the dynamic loader log to standard error, which arrives in r.Err together
    // with the tool's own messages.
    const auto r = RunTool(command, "LD_DEBUG=libs");
    EXPECT_EQ(r.ExitCode, 0) << command << ": " << r.Err.substr(r.Err.size() - 300);
    // Without this check a run that logged nothing would pass, since its list of libraries is
    // empty too.
    EXPECT_NE(r.Err.find("calling init:"), std::string::npos) << "no loader log for " << command;
    EXPECT_EQ(ModuleLibrariesStarted(r.Err), std::vector<std::string>{}) << command;
  }
}

} // namespace
} // namespace vis
