/*
 * Offers the check subcommand to the tool's command line.
 */
#pragma once
#include <CLI/CLI.hpp>

namespace vis::tool {
/* exitCode is kept by reference until parsing runs the command. */
void AddCheckCommand(CLI::App &app, int &exitCode);
}
