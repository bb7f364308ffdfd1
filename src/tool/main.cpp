#include "host/run_mode.h"
#include "scenefile/container.h"
#include "tool/cmd_build.h"
#include "tool/cmd_check.h"
#include "tool/cmd_hack_xml.h"
#include "tool/cmd_info.h"
#include "tool/cmd_pack.h"
#include "tool/cmd_render.h"
#include "tool/cmd_trace.h"
#include "tool/cmd_unpack.h"
#include "tool/tool_common.h"
#include "tool/tool_port.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>

namespace vis::tool {

void PrintJson(const nlohmann::ordered_json &j) {
  std::puts(j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
}

namespace {
int Run(int argc, char **argv) {
  CLI::App app{"vistrelle: plays, inspects and builds Vistrelle saver files" + PortHelpNote()};
  app.require_subcommand(1);
  // The same arguments on every platform: a path such as /tmp/x is no option on Windows.
  app.allow_windows_style_options(false);
  app.set_version_flag("--version", "vistrelle " VISTRELLE_VERSION);
  int exitCode = kExitOk;
  // Temporary files carry the saver's marker, so a saver's start-up sweep removes
  // what a killed run left.
  StartTempFileMarker();
  InstallPortServices();
  AddCheckCommand(app, exitCode);
  AddHackXmlCommand(app, exitCode);
  AddInfoCommand(app, exitCode);
  AddPackCommand(app, exitCode);
  AddTraceCommand(app, exitCode);
  AddRenderCommand(app, exitCode);
  AddUnpackCommand(app, exitCode);
  AddBuildCommand(app, exitCode);
  AddPortCommands(app, exitCode);
  std::vector<std::string> arguments(argv + 1, argv + argc);
  NormalizePortArguments(arguments);
  const auto isCommand = [&app](const std::string &name) {
    for (const CLI::App *sub : app.get_subcommands({}))
      if (sub->get_name() == name)
        return true;
    return false;
  };
  if (!arguments.empty() && !arguments[0].starts_with("-") && !isCommand(arguments[0])) {
    std::fprintf(stderr, "vistrelle: unknown command \"%s\" (vistrelle --help lists them)\n",
                 arguments[0].c_str());
    return kExitUsage;
  }
  try {
    std::reverse(arguments.begin(), arguments.end()); // CLI11 takes them last first
    app.parse(arguments);
  } catch (const CLI::CallForHelp &e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp &e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion &e) {
    return app.exit(e);
  } catch (const CLI::ParseError &e) {
    // One line, as every other error.
    std::string what = e.what();
    std::replace(what.begin(), what.end(), '\n', ' ');
    if (arguments.empty())
      what = "a command is required";
    std::fprintf(stderr, "vistrelle: %s (see --help)\n", what.c_str());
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
  // A packed saver, or one started with the saver switches, is the saver itself.
  if (const std::optional<int> saver = vis::tool::StartPort(argc, argv))
    return *saver;
  return vis::tool::Run(argc, argv);
}
