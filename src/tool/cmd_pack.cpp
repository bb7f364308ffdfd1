#include "tool/cmd_pack.h"

#include "base/stream.h"
#include "scenefile/container.h"
#include "scenefile/saver_file.h"
#include "tool/file_output.h"
#include "tool/tool_common.h"

#include <cstdio>

namespace vis::tool {

namespace {
struct PackOptions {
  std::vector<std::string> Inputs; // [IMAGE] CONTAINER
  std::string Container, Image, Output;
  bool Force = false;
};

std::vector<uint8_t> ReadInput(const std::string &path) {
  try {
    return ReadWholeFile(path);
  } catch (const std::exception &e) {
    throw UsageError(e.what());
  }
}

int RunPack(PackOptions &o) {
  if (o.Inputs.size() == 2) {
    o.Image = o.Inputs[0];
    o.Container = o.Inputs[1];
  } else {
    o.Container = o.Inputs.at(0);
  }
  const auto container = ReadInput(o.Container);
  // Refuse what the runtime could not read, before anything is written.
  TSpanStream probe(container);
  const ContainerLoad load = LoadContainer(probe, nullptr);
  if (load.LoadFailed)
    throw SceneError(load.Cause);
  const auto image = ReadInput(o.Image.empty() ? OwnExecutablePath() : o.Image);
  std::vector<uint8_t> saver;
  try {
    saver = PackSaverFile(image, container);
  } catch (const std::exception &e) {
    throw UsageError(e.what());
  }
  WriteFileSafely(o.Output, saver, o.Force, true);
  std::printf("packed %s: %zu bytes, scene at %zu\n", o.Output.c_str(), saver.size(),
              image.size());
  return kExitOk;
}
} // namespace

void AddPackCommand(CLI::App &app, int &exitCode) {
  auto opts = std::make_shared<PackOptions>();
  CLI::App *cmd = app.add_subcommand(
      "pack", "Put an image and a scene container together into a saver file");
  cmd->add_option("INPUTS", opts->Inputs,
                  "[IMAGE] CONTAINER: an executable image (default: this program, so the saver "
                  "runs on Linux) and a scene container as build writes it")
      ->required()
      ->expected(1, 2);
  cmd->add_option("-o,--output", opts->Output, "saver file to write")->required();
  cmd->add_flag("--force", opts->Force, "replace an existing output file");
  cmd->callback([opts, &exitCode] { exitCode = RunPack(*opts); });
}

} // namespace vis::tool
