/*
 * Builds a headless scene from file bytes and, for a single picture, runs it a number of ticks and
 * copies its window content out as RGBA. StartWebScene checks the size, extracts the container if
 * needed and loads it; RenderWebScene calls it and drops the run once the pixels are copied.
 */
#include "platform/web/web_scene.h"

#include "platform/web/rgba_picture.h"
#include "scenefile/container.h"
#include "scenefile/saver_file.h"

namespace vis {

namespace {
TWebError CannotRead(const std::string &cause) {
  return TWebError(std::string(kCannotReadMessage) + "\n" + cause);
}
} // namespace

std::unique_ptr<THeadlessRun> StartWebScene(std::span<const uint8_t> file,
                                            const TWebSceneOptions &options) {
  if (options.Width < 1 || options.Width > 16384 || options.Height < 1 || options.Height > 16384)
    throw TWebError("the width and height want 1 to 16384, got " + std::to_string(options.Width) +
                    "x" + std::to_string(options.Height));
  // With options.Container set, the bytes are taken as the container itself and no splitting is
  // tried.
  std::span<const uint8_t> container = file;
  if (!options.Container) {
    try {
      container = SplitSaverFile(file).Container;
    } catch (const std::exception &e) {
      throw CannotRead(e.what());
    }
  }
  THeadlessOptions o;
  o.Width = options.Width;
  o.Height = options.Height;
  o.Seed = options.Seed;
  o.LoadSprites = options.Sprites;
  try {
    return std::make_unique<THeadlessRun>(container, o);
  } catch (const THeadlessLoadError &e) {
    throw CannotRead(e.what());
  }
}

TRgbaPicture RenderWebScene(std::span<const uint8_t> file, const TWebSceneOptions &options,
                            int32_t ticks) {
  if (ticks < 0)
    throw TWebError("ticks wants 0 or more, got " + std::to_string(ticks));
  std::unique_ptr<THeadlessRun> run = StartWebScene(file, options);
  run->Ticks(ticks);
  // A reference into the run's window, so run must outlive the copy below.
  const TBitmap &content = run->Window().Content();
  TRgbaPicture picture;
  picture.Width = content.Width();
  picture.Height = content.Height();
  picture.Rgba.resize(static_cast<size_t>(picture.Width) * picture.Height * 4);
  CopyToRgba(content, {0, 0, picture.Width, picture.Height}, picture.Rgba);
  return picture;
}

} // namespace vis
