// build's scene description: scene.json read into a scene, written as the container that
// build writes, which is then played for a few ticks. The files it may name are those of
// the folder VISTRELLE_FUZZ_SCENE_FILES names (an unpacked scene), copied beside it.
#include "fuzz_input_file.h"
#include "fuzz_limits.h"

#include "tool/cmd_build.h"
#include "tool/scene_json_reader.h"
#include "tool/tool_common.h"
#include "tool/tool_port.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  vis::tool::InstallPortServices();
  if (const char *files = std::getenv("VISTRELLE_FUZZ_SCENE_FILES")) {
    std::error_code ec;
    for (const auto &e : fs::directory_iterator(files, ec))
      if (e.is_regular_file() && e.path().filename() != "scene.json")
        fs::copy_file(e.path(), vis::fuzz::FuzzFolder() / e.path().filename(),
                      fs::copy_options::overwrite_existing, ec);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const auto path = vis::fuzz::WriteInputFile("scene.json", {data, size});
  std::vector<uint8_t> container;
  try {
    vis::tool::SceneDescription d = vis::tool::ReadSceneDescription(path.string());
    container = vis::tool::BuildContainer(d);
  } catch (const vis::tool::UsageError &) {
    return 0; // what the tool reports as a wrong description
  } catch (const vis::tool::SceneError &) {
    return 0; // and as a scene the runtime could not read
  }
  vis::THeadlessRun run(container, vis::fuzz::SmallScreen());
  run.Ticks(vis::fuzz::kTicks);
  return 0;
}
