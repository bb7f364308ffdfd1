#include "tool/cmd_info.h"

#include "base/ansi_text.h"
#include "tool/container_json.h"
#include "tool/load_options.h"
#include "tool/scene_source.h"
#include "tool/tool_common.h"

#include <cstdio>

namespace vis::tool {

namespace {
struct InfoOptions {
  LoadOptions Load;
  bool Json = false;
};

int RunInfo(InfoOptions &o) {
  FinishLoadOptions(o.Load);
  const ContainerBytes bytes = ReadContainerBytes(o.Load);
  TSpanStream stream(bytes.Bytes());
  const ContainerLoad load = LoadContainer(stream, nullptr);
  if (load.LoadFailed)
    throw SceneError(load.Cause);
  const ContainerInfo &c = load.Info;
  if (o.Json) {
    nlohmann::ordered_json j;
    j["Container"] = ContainerJson(c, true);
    PrintJson(j);
    return kExitOk;
  }
  std::printf("Container: %s, tag \"%s\" (format %d)%s\n", c.Compressed ? "compressed" : "plain",
              AnsiToUtf8(c.VersionTag).c_str(), c.StreamVersion,
              c.HasPreview ? (", preview of " + std::to_string(c.PreviewSize) + " bytes").c_str()
                           : "");
  if (c.Compressed)
    std::printf("Chunks: %zu, decoded to %lld bytes\n", c.ChunkSizes.size(),
                static_cast<long long>(c.DecodedSize));
  return kExitOk;
}
} // namespace

void AddInfoCommand(CLI::App &app, int &exitCode) {
  auto opts = std::make_shared<InfoOptions>();
  CLI::App *cmd = app.add_subcommand("info", "Load a scene and print what it holds");
  AddLoadOptions(*cmd, opts->Load);
  cmd->add_flag("--json", opts->Json, "print one JSON object");
  cmd->callback([opts, &exitCode] { exitCode = RunInfo(*opts); });
}

} // namespace vis::tool
