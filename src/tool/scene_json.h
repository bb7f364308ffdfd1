#pragma once
#include "engine/frame.h"
#include "engine/kinetorama.h"
#include "motion/moving_step.h"

#include <nlohmann/json.hpp>

namespace vis::tool {

// The scene as info --json shows it: every stored field under its own name.
nlohmann::ordered_json SceneJson(const TKinetorama &scene);
nlohmann::ordered_json FrameJson(const TFrame &frame);
nlohmann::ordered_json StepJson(const TMovingStep &step);

} // namespace vis::tool
