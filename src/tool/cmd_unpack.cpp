/*
 * Takes a saver's scene apart into a folder of asset files and a scene.json that describes them.
 * The container is loaded into a scene that keeps its stored blocks, and bytes left behind the
 * scene record are kept as well, so that the scene can be written back. The description is built
 * from the scene, the container's header data and the preview bytes, all of which must still be
 * alive at that point.
 */
#include "tool/cmd_unpack.h"

#include "base/random.h"
#include "engine/kinetorama.h"
#include "scenefile/container.h"
#include "tool/load_options.h"
#include "tool/load_progress.h"
#include "tool/scene_source.h"
#include "tool/tool_common.h"
#include "tool/unpack_folder.h"
#include "tool/unpack_json.h"

#include <cstdio>

namespace vis::tool {

namespace {
struct UnpackOptions {
  LoadOptions Load;
  std::string Folder;
  bool Force = false;
};

// The preview picture's bytes: they follow the flag, the tag, the marker and its size.
std::span<const uint8_t> PreviewBytes(std::span<const uint8_t> container, const ContainerInfo &c) {
  if (!c.HasPreview || c.PreviewSize <= 0)
    return {};
  // The preview has no stored offset, so it is added up from the fields before it. With a tag of 5
  // bytes start is 1 + 1 + 5 + 1 + 19 + 4 = 31.
  const size_t start = 1 + 1 + c.VersionTag.size() + 1 + 19 + 4;
  if (start >= container.size())
    return {};
  // Cut to what the container holds, so a stored size that is too large gives a shorter span and
  // no read past the end.
  return container.subspan(start, std::min<size_t>(c.PreviewSize, container.size() - start));
}

// Reads everything from the current position to the end; the second resize drops the tail if fewer
// bytes arrive than announced.
std::vector<uint8_t> Rest(TStream &s) {
  std::vector<uint8_t> rest(static_cast<size_t>(s.Remaining()));
  rest.resize(s.Read(rest.data(), rest.size()));
  return rest;
}

int RunUnpack(UnpackOptions &o) {
  // Owns the bytes that the stream and the preview span refer to, so it must live until the
  // description is built.
  const ContainerBytes bytes = ReadContainerBytes(o.Load);
  TUnpackFolder folder(o.Folder, o.Force);

  auto scene = std::make_unique<TKinetorama>();
  // Set before loading, so that random draws made while loading repeat for the same seed.
  Random::SetSeed(o.Load.Seed);
  scene->KeepStoredBlocks = true; // every block as stored, for writing it back
  TSpanStream stream(bytes.Bytes());
  TLoadProgress progress("unpacking");
  const ContainerLoad load = LoadContainer(progress.Watch(stream), [&](TStream &plain) {
    scene->LoadFromStream(progress.WatchRecord(plain));
    // Only correct after LoadFromStream, which has moved plain to the end of the scene record.
    scene->Stored.Trailing = Rest(plain);
  });
  // Ends the progress display on both paths, before an error or the summary is printed.
  progress.Done();
  if (load.LoadFailed)
    throw SceneError(load.Cause);

  const UnpackedContainer container{load.Info, PreviewBytes(bytes.Bytes(), load.Info)};
  // Gets the folder as well as the scene, and scene.json is written only after this call has
  // succeeded.
  const auto description = UnpackedSceneJson(*scene, container, folder);
  const std::string text = description.dump(2, ' ', false) + "\n";
  folder.Write("scene.json",
               std::span(reinterpret_cast<const uint8_t *>(text.data()), text.size()));
  std::printf("unpacked %s into %s: format %d, %zu sprites, %zu sounds\n", o.Load.File.c_str(),
              o.Folder.c_str(), load.Info.StreamVersion, scene->Sprites.size(),
              scene->AudioFiles.size());
  return kExitOk;
}
} // namespace

void AddUnpackCommand(CLI::App &app, int &exitCode) {
  auto opts = std::make_shared<UnpackOptions>();
  CLI::App *cmd = app.add_subcommand(
      "unpack",
      "Write a saver's scene into a folder: scene.json and its pictures, clips and sounds");
  cmd->add_option("FILE", opts->Load.File, "saver file")->required();
  cmd->add_option("DIR", opts->Folder, "folder to write (created when missing)")->required();
  cmd->add_flag("--container", opts->Load.Container, "FILE is a bare scene container (no trailer)");
  cmd->add_flag("--force", opts->Force, "write into a folder that is not empty");
  cmd->callback([opts, &exitCode] { exitCode = RunUnpack(*opts); });
}

} // namespace vis::tool
