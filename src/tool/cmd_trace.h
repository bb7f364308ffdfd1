#pragma once
#include "platform/headless/headless_run.h"
#include "tool/load_options.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

namespace vis::tool {

void AddTraceCommand(CLI::App &app, int &exitCode);

// Loads FILE for a headless run as the full-screen modes load it. Throws UsageError or
// SceneError.
std::unique_ptr<THeadlessRun> StartHeadlessRun(LoadOptions &o);

// The state trace prints after a tick, read without changing anything.
nlohmann::ordered_json TraceStateJson(TKinetorama &scene, const std::vector<TRect> &changedRects);

} // namespace vis::tool
