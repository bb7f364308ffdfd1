#pragma once

#include <cstdint>
#include <vector>

#include <gif_lib.h>

namespace vis::test {

// One image of a GIF file to write, with its optional control extension.
struct GifFrameSetup {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<uint8_t> indices = {}; // row by row, top first
  bool interlaced = false;
  std::vector<uint32_t> localMap = {}; // 0xRRGGBB
  bool control = false;
  int delay = 0;
  int disposal = 0;
  int transparent = NO_TRANSPARENT_COLOR;
};

// Writes a GIF89a file of sw x sh with giflib's encoder (8-bit colour resolution), with the
// global colour table (0xRRGGBB, none when empty); interlaced images get their rows in the
// four-pass order.
std::vector<uint8_t> EncodeGif(int sw, int sh, const std::vector<uint32_t> &global,
                               const std::vector<GifFrameSetup> &frames);

} // namespace vis::test
