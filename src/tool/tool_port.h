#pragma once
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace vis::tool {

// What the platform brings to the tool. The build links one port's tool_port_*.cpp: the
// commands themselves stay the same on every platform.

// First thing in main: process-wide set-up, then the saver itself when this program
// carries a scene or was started with the saver switches (its exit code then).
std::optional<int> StartPort(int argc, char **argv);
// The platform's services for the commands: temporary folder, clip reader, text.
void InstallPortServices();
// The commands that need this platform's desktop.
void AddPortCommands(CLI::App &app, int &exitCode);
// Arguments as others start the program, rewritten into the tool's own forms.
void NormalizePortArguments(std::vector<std::string> &arguments);
// What the tool's --help says about this platform, after the program's description.
std::string PortHelpNote();

// The progress display draws only on a terminal, as wide as the terminal is.
bool StandardErrorIsTerminal();
int StandardErrorColumns();

} // namespace vis::tool
