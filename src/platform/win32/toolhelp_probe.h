#pragma once

namespace vis {

// Whether the system library exports the three process-snapshot functions
// (CreateToolhelp32Snapshot, Process32First, Process32Next). Systems that have them
// know the "screen saver running" setting.
bool ProbeToolhelp();

} // namespace vis
