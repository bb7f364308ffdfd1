/*
 * The callback keeps a reference to exitCode, which must outlive parsing.
 */
#pragma once
#include <CLI/CLI.hpp>

namespace vis::tool {
void AddInfoCommand(CLI::App &app, int &exitCode);
}
