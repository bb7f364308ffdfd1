#include "host/temp_files.h"
#include "platform/linux/ffmpeg_avi_source.h"
#include "platform/linux/huge_pages.h"
#include "platform/linux/linux_saver_main.h"
#include "platform/linux/posix_temp_folder.h"
#include "platform/linux/text_rasterizer_install.h"
#include "scenefile/container.h"
#include "tool/cmd_build.h"
#include "tool/cmd_check.h"
#include "tool/cmd_config.h"
#include "tool/cmd_info.h"
#include "tool/cmd_pack.h"
#include "tool/cmd_play.h"
#include "tool/cmd_render.h"
#include "tool/cmd_trace.h"
#include "tool/cmd_unpack.h"
#include "tool/tool_common.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace vis::tool {

void PrintJson(const nlohmann::ordered_json &j) {
  std::puts(j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
}

namespace {
int Run(int argc, char **argv) {
  CLI::App app{"vistrelle: plays, inspects and builds Vistrelle saver files"};
  app.require_subcommand(1);
  int exitCode = kExitOk;
  try {
    SetTempFolder(OpenPosixTempFolder()); // clips play from files in our private folder
  } catch (const std::exception &) {
    // without one, clips show nothing, as in the saver
  }
  RegisterFfmpegAviSource();       // scenes with clips load as they do in the saver
  InstallFreeTypeTextRasterizer(); // and text frames render with the installed fonts
  AddCheckCommand(app, exitCode);
  AddConfigCommand(app, exitCode);
  AddInfoCommand(app, exitCode);
  AddPackCommand(app, exitCode);
  AddPlayCommand(app, exitCode);
  AddTraceCommand(app, exitCode);
  AddRenderCommand(app, exitCode);
  AddUnpackCommand(app, exitCode);
  AddBuildCommand(app, exitCode);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp &e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp &e) {
    return app.exit(e);
  } catch (const CLI::ParseError &e) {
    app.exit(e);
    return kExitUsage;
  } catch (const UsageError &e) {
    std::fprintf(stderr, "vistrelle: %s\n", e.what());
    return kExitUsage;
  } catch (const SceneError &e) {
    std::fprintf(stderr, "%s\n%s\n", kCannotReadMessage, e.what());
    return kExitSceneError;
  }
  return exitCode;
}
} // namespace

} // namespace vis::tool

int main(int argc, char **argv) {
  vis::InstallHugePageAdvice(); // screen-sized pictures: fewer address translation misses
  // A packed saver, or one started with the saver switches, is the saver itself.
  if (const std::optional<int> saver = vis::RunAsSaverIfAsked(argc, argv))
    return *saver;
  return vis::tool::Run(argc, argv);
}
