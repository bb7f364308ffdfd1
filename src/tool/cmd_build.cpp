/*
 * Turns a scene description into a scene container file for the build subcommand. RunBuild lays
 * the command-line choices over the description's own container options, BuildContainer adapts the
 * scene to the format and packs it, and the output file is written only once the result has loaded
 * again. The scene and options inside the description are changed in place along the way, so the
 * format has to be settled before BuildContainer runs, and pictures and sizes filled in before the
 * record is written.
 */
#include "tool/cmd_build.h"
#include "tool/rendered_sizes.h"

#include "base/random.h"
#include "base/stream.h"
#include "engine/frame.h"
#include "engine/sprite.h"
#include "images/gif_file.h"
#include "images/jpeg_image.h"
#include "scenefile/container.h"
#include "scenefile/container_writer.h"
#include "scenefile/scene_writer.h"
#include "tool/dropped_fields.h"
#include "tool/file_output.h"
#include "tool/scene_json_reader.h"
#include "tool/tool_common.h"

#include <cstdio>

namespace vis::tool {

namespace {
// The first format whose containers may hold compressed chunks.
constexpr int32_t kFirstCompressedFormat = 8;

struct BuildOptions {
  std::string Description, Output;
  int32_t Version = 0; // 0: the description's own
  bool Compress = false, Plain = false, Force = false;
};

// Formats before 15 have no media blocks: a JPEG or GIF frame without a bitmap of its
// own keeps its (first) picture as a bitmap there. Clips cannot be kept.
int KeepMediaAsBitmaps(TKinetorama &scene, int32_t version) {
  if (version > 14)
    return 0;
  int kept = 0;
  for (auto &sprite : scene.Sprites)
    for (auto &frame : sprite->Frames()) {
      TFrame &f = *frame;
      if (!f.HasMedia || !f.Stored.Media || f.Stored.Media->empty() ||
          (f.Stored.Bitmap && !f.Stored.Bitmap->empty()))
        continue;
      TBitmap picture;
      try {
        if (f.MediaFormat == mfJpeg) {
          TJPEGImage jpeg;
          jpeg.LoadFromBytes(*f.Stored.Media);
          // Without a decoded bitmap the picture stays empty and the frame is passed over below.
          if (jpeg.Bitmap())
            picture.Assign(*jpeg.Bitmap());
        } else if (f.MediaFormat == mfGif) {
          TGifFile gif;
          gif.LoadFromBytes(*f.Stored.Media);
          gif.GetFrame(1, picture);
        }
      } catch (const std::exception &e) {
        // An undecodable picture ends the build instead of quietly losing the frame's image.
        throw SceneError(std::string("a media picture cannot be read: ") + e.what());
      }
      // Media that is neither JPEG nor GIF matches no branch above and ends here too: the frame
      // gets no bitmap and is not counted.
      if (picture.Empty())
        continue;
      picture.SetPixelFormat(TPixelFormat::pf24bit);
      // The media bytes stay in the frame; the writer turns to this bitmap because these formats
      // carry no media.
      f.Stored.Bitmap = picture.SaveToBitmapFile();
      ++kept;
    }
  return kept;
}

// Reads the built container back the way the runtime does, pictures and all, so that
// a scene the runtime would refuse is never written.
void CheckReadable(std::span<const uint8_t> container) {
  // A throwaway scene: only whether it loads matters. LoadContainer reports a failure in its
  // result, which is turned into an exception here.
  TKinetorama scene;
  TSpanStream stream(container);
  const ContainerLoad load =
      LoadContainer(stream, [&](TStream &plain) { scene.LoadFromStream(plain); });
  if (load.LoadFailed)
    throw SceneError(load.Cause);
}

int RunBuild(BuildOptions &o) {
  if (o.Compress && o.Plain)
    throw UsageError("--compress and --plain exclude each other");
  SceneDescription d = ReadSceneDescription(o.Description);
  ContainerWriteOptions &c = d.Container;
  // The option's range check admits 1 to 16, so 0 can only mean that no version was given. The
  // compression test below needs the version that results.
  if (o.Version != 0)
    c.StreamVersion = o.Version;
  // Only an explicit --compress is refused. A description that asks for compression itself, built
  // with --format-version 7, passes here and is written plain with a warning in BuildContainer.
  if (o.Compress && c.StreamVersion < kFirstCompressedFormat)
    throw UsageError("format " + std::to_string(c.StreamVersion) +
                     " has no compressed containers; they start with format 8");
  // With neither flag the description's choice stands; with --plain, Compress is false and
  // switches compression off.
  if (o.Compress || o.Plain)
    c.Compressed = o.Compress;
  const auto container = BuildContainer(d);
  WriteFileSafely(o.Output, container, o.Force);
  // c refers into d, so this reports the compression actually used, even if BuildContainer
  // switched it off.
  std::printf("built %s: format %d, %s, %zu bytes\n", o.Output.c_str(), c.StreamVersion,
              c.Compressed ? "compressed" : "plain", container.size());
  return kExitOk;
}
} // namespace

std::vector<uint8_t> BuildContainer(SceneDescription &d) {
  ContainerWriteOptions &c = d.Container;
  if (c.Compressed && c.StreamVersion < kFirstCompressedFormat) {
    std::fprintf(stderr, "warning: format %d cannot hold compressed chunks; written plain\n",
                 c.StreamVersion);
    c.Compressed = false;
  }
  // A description without a Scene object gets no warnings about dropped fields.
  const auto json = d.Json.find("Scene");
  if (json != d.Json.end())
    for (const auto &name : DroppedFields(*json, c.StreamVersion))
      std::fprintf(stderr, "warning: format %d cannot hold %s; dropped\n", c.StreamVersion,
                   name.c_str());

  if (const int kept = KeepMediaAsBitmaps(*d.Scene, c.StreamVersion))
    std::fprintf(stderr, "note: %d JPEG or GIF pictures stored as bitmaps in format %d\n", kept,
                 c.StreamVersion);

  if (const int sized = FillRenderedSizes(*d.Scene, c.StreamVersion))
    std::fprintf(stderr, "note: %d text or line frames took the size they render at\n", sized);

  std::vector<uint8_t> record;
  try {
    record = WriteSceneRecord(*d.Scene, c.StreamVersion);
  } catch (const std::exception &e) {
    throw UsageError(std::string("cannot write the scene: ") + e.what());
  }
  // Trailing bytes are joined to the record before packing, so they go through WriteContainer
  // together with it.
  if (const auto &trailing = d.Scene->Stored.Trailing)
    record.insert(record.end(), trailing->begin(), trailing->end());
  auto container = WriteContainer(record, c);
  CheckReadable(container);
  return container;
}

void AddBuildCommand(CLI::App &app, int &exitCode) {
  // The parser fills these options and runs the callback after this function has returned; the
  // callback's shared copy keeps them alive. exitCode is held by reference and must outlive the
  // parsing.
  auto opts = std::make_shared<BuildOptions>();
  CLI::App *cmd = app.add_subcommand(
      "build", "Write a scene container from a scene description (scene.json as unpack writes it)");
  cmd->add_option("SCENE", opts->Description, "the scene description, scene.json")->required();
  cmd->add_option("-o,--output", opts->Output, "container to write")->required();
  cmd->add_option("--format-version", opts->Version,
                  "format version 1 to 16 (default: the description's)")
      ->check(CLI::Range(1, 16));
  cmd->add_flag("--compress", opts->Compress, "store the record in compressed chunks (format 8+)");
  cmd->add_flag("--plain", opts->Plain, "store the record plain");
  cmd->add_flag("--force", opts->Force, "replace an existing output file");
  cmd->callback([opts, &exitCode] { exitCode = RunBuild(*opts); });
}

} // namespace vis::tool
