#pragma once
#include "host/host_scene.h"
#include "host/host_state.h"
#include "host/settings_store.h"

#include <functional>
#include <string>

namespace vis {

// Ends the program at once with this exit code, without the host's teardown (no
// settings are written). The program entry catches it; a port whose callbacks cannot
// carry exceptions catches it at that boundary and ends the process itself.
struct TEndProgram {
  int32_t ExitCode = 0;
};

// Above this trailer position a preview loads the background only.
inline constexpr int64_t kLargeSaverPreviewLimit = 10'000'000;

// Loads the scene from the program's own file (the container starts at the trailer's
// SceneOffset), removes the marked sprites and reads the settings. A failed container
// load throws TEndProgram{0} (the scene has told the user already); any other error
// shows "Cannot read data from file." through errorBox and leaves the scene as loaded.
void LoadSceneAndSettings(THostState &state, IHostScene &scene, ISettingsStore &settings,
                          const std::function<void(const std::string &text)> &errorBox);

} // namespace vis
