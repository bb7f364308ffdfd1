/*
 * Joins an executable image and a scene container into one saver file. The container is read and
 * test-loaded first, then the image is read, and only a successful packing reaches the output
 * file. When the container input does not load as it stands, it is tried once more as a saver file
 * whose container is taken out.
 */
#include "tool/cmd_pack.h"

#include "base/stream.h"
#include "scenefile/container.h"
#include "scenefile/saver_file.h"
#include "tool/file_output.h"
#include "tool/tool_common.h"

#include <cstdio>
#include <optional>

namespace vis::tool {

namespace {
struct PackOptions {
  std::vector<std::string> Inputs; // [IMAGE] CONTAINER
  std::string Container, Image, Output;
  bool Force = false;
};

std::vector<uint8_t> ReadInput(const std::string &path) {
  try {
    // A file that cannot be read is the caller's mistake here, so the exception becomes a
    // UsageError with the same text.
    return ReadWholeFile(path);
  } catch (const std::exception &e) {
    throw UsageError(e.what());
  }
}

// Loads the container with no receiver for the decoded scene; only the returned status and cause
// matter to RunPack.
ContainerLoad Probe(std::span<const uint8_t> container) {
  TSpanStream probe(container);
  return LoadContainer(probe, nullptr);
}

// The container of a saver file, none when the file is no saver.
std::optional<std::vector<uint8_t>> ContainerOfSaver(std::span<const uint8_t> file) {
  // A file that cannot be split is an expected case, not an error: RunPack then reports the cause
  // of the first probe.
  try {
    const SaverParts parts = SplitSaverFile(file);
    if (parts.Container.empty())
      return std::nullopt;
    // Copied out, because RunPack replaces the very buffer that was passed in as file.
    return std::vector<uint8_t>(parts.Container.begin(), parts.Container.end());
  } catch (const std::exception &) {
    return std::nullopt;
  }
}

int RunPack(PackOptions &o) {
  // CLI11 has already limited the inputs to one or two. With two the image comes first; a single
  // one is the container.
  if (o.Inputs.size() == 2) {
    o.Image = o.Inputs[0];
    o.Container = o.Inputs[1];
  } else {
    o.Container = o.Inputs.at(0);
  }
  auto container = ReadInput(o.Container);
  // Refuse what the runtime could not read, before anything is written.
  ContainerLoad load = Probe(container);
  if (load.LoadFailed) {
    // A saver file gives its container: a saver moves to another image in one command.
    if (std::optional<std::vector<uint8_t>> inner = ContainerOfSaver(container)) {
      container = std::move(*inner);
      // The extracted bytes get the same test as a bare container, so the check below covers both
      // ways.
      load = Probe(container);
    }
  }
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
  // The container follows the image, so the image's size is also the offset of the scene.
  std::printf("packed %s: %zu bytes, scene at %zu\n", o.Output.c_str(), saver.size(), image.size());
  return kExitOk;
}
} // namespace

void AddPackCommand(CLI::App &app, int &exitCode) {
  auto opts = std::make_shared<PackOptions>();
  CLI::App *cmd =
      app.add_subcommand("pack", "Put an image and a scene container together into a saver file");
  cmd->add_option("INPUTS", opts->Inputs,
                  "[IMAGE] CONTAINER: an executable image (default: this program, so the saver "
                  "runs on Linux) and a scene container as build writes it, or a saver file "
                  "whose container is taken")
      ->required()
      ->expected(1, 2);
  cmd->add_option("-o,--output", opts->Output, "saver file to write")->required();
  cmd->add_flag("--force", opts->Force, "replace an existing output file");
  cmd->callback([opts, &exitCode] { exitCode = RunPack(*opts); });
}

} // namespace vis::tool
