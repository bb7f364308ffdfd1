/*
 * Declares the function that registers one more subcommand on a CLI11 application.
 */
#pragma once
#include <CLI/CLI.hpp>

namespace vis::tool {
void AddHackXmlCommand(CLI::App &app, int &exitCode);
}
