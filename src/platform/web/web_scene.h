#pragma once
#include "platform/headless/headless_run.h"

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace vis {

// An error for the page: what() is the text to show, as the tool prints it.
struct TWebError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct TWebSceneOptions {
  int32_t Width = 800, Height = 600;
  uint32_t Seed = 1;
  bool Container = false; // the bytes are a bare scene container, not a saver file
  bool Sprites = true;
};

// Loads a saver file (or a bare container) held in memory as the tool's headless
// commands load it. Throws TWebError: a file that cannot be read gives "Cannot read data
// from file." and the cause on the next line, as the tool prints them.
std::unique_ptr<THeadlessRun> StartWebScene(std::span<const uint8_t> file,
                                            const TWebSceneOptions &options);

struct TRgbaPicture {
  int32_t Width = 0, Height = 0;
  std::vector<uint8_t> Rgba;
};

// What `vistrelle render` writes after `ticks` ticks, as RGBA bytes. Throws TWebError.
TRgbaPicture RenderWebScene(std::span<const uint8_t> file, const TWebSceneOptions &options,
                            int32_t ticks);

} // namespace vis
