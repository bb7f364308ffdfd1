/*
 * Registers the info command, which loads a scene and prints key figures of its container and
 * contents, as text or as one JSON object. The callback runs while main parses the arguments and
 * stores the result in main's exit code; a load that throws bypasses that code and ends in main's
 * handlers.
 */
#include "tool/cmd_info.h"

#include "base/ansi_text.h"
#include "engine/kinetorama.h"
#include "tool/container_json.h"
#include "tool/load_options.h"
#include "tool/scene_json.h"
#include "tool/scene_loader.h"
#include "tool/tool_common.h"

#include <cstdio>

namespace vis::tool {

namespace {
struct InfoOptions {
  LoadOptions Load;
  bool Json = false;
};

int RunInfo(InfoOptions &o) {
  const LoadedScene loaded = LoadSceneForTool(o.Load);
  const ContainerInfo &c = loaded.Container;
  const TKinetorama &scene = *loaded.Scene;
  // Returns before the text lines, so that standard output holds nothing but the JSON.
  if (o.Json) {
    nlohmann::ordered_json j;
    j["Container"] = ContainerJson(c, true);
    j["Scene"] = SceneJson(scene);
    PrintJson(j);
    return kExitOk;
  }
  // The temporary preview string lives until printf returns, so its c_str() stays valid there.
  std::printf("Container: %s, tag \"%s\" (format %d)%s\n", c.Compressed ? "compressed" : "plain",
              AnsiToUtf8(c.VersionTag).c_str(), c.StreamVersion,
              c.HasPreview ? (", preview of " + std::to_string(c.PreviewSize) + " bytes").c_str()
                           : "");
  if (c.Compressed)
    std::printf("Chunks: %zu, decoded to %lld bytes\n", c.ChunkSizes.size(),
                static_cast<long long>(c.DecodedSize));
  std::printf("Scene \"%s\": %dx%d, tick every %d ms, loop of %d ticks, %zu sprites, %zu sounds\n",
              AnsiToUtf8(scene.SceneName).c_str(), scene.ScreenWidth, scene.ScreenHeight,
              scene.TimerInterval, scene.LoopLength, scene.Sprites.size(), scene.AudioFiles.size());
  return kExitOk;
}
} // namespace

void AddInfoCommand(CLI::App &app, int &exitCode) {
  // Shared with the callback, which runs after this function has returned.
  auto opts = std::make_shared<InfoOptions>();
  CLI::App *cmd = app.add_subcommand("info", "Load a scene and print what it holds");
  AddLoadOptions(*cmd, opts->Load);
  cmd->add_flag("--json", opts->Json, "print one JSON object");
  cmd->callback([opts, &exitCode] { exitCode = RunInfo(*opts); });
}

} // namespace vis::tool
