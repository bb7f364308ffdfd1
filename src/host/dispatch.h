#pragma once
#include "host/host_platform.h"
#include "host/host_state.h"

#include <optional>
#include <string>
#include <vector>

namespace vis {

// The program entry: marks temporary files with "_SS", checks the program's own
// file (ending at once when the check refuses) and runs the chosen mode. Returns the
// process's exit code, always 0.
// forcedMode replaces the mode that the command line and the extension choose: a
// host that knows what the user asked for (a tool playing a saver file, whose
// extension would select configuration) says so here. Real command lines pass none.
// programPath is the program as it was started (its name chooses the mode and the
// settings); programFile, when given, is where its bytes are read instead.
int32_t RunProgram(IHostPlatform &platform, std::string programPath,
                   std::vector<std::string> arguments,
                   std::optional<TRunMode> forcedMode = std::nullopt, std::string programFile = {});

// Everything from the palette test to the end of the chosen mode: palette test, run
// mode (forcedMode when given), temporary-file sweep, then the mode with its
// teardown. May throw TEndProgram.
void DispatchMode(THostState &state, IHostPlatform &platform,
                  std::optional<TRunMode> forcedMode = std::nullopt);

// The start-up integrity check with its message boxes; false ends the program.
bool RunIntegrityCheck(const THostState &state, IHostPlatform &platform);

} // namespace vis
