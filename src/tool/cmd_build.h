/*
 * Offers the build subcommand to the tool's command line.
 */
#pragma once
#include <CLI/CLI.hpp>

namespace vis::tool {
/* exitCode is kept by reference until parsing runs the command. */
void AddBuildCommand(CLI::App &app, int &exitCode);
}
