#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vis::test {

// The colour (0x00RRGGBB) of the pixel at (x, y).
using TPixelSource = std::function<uint32_t(int x, int y)>;

// A baseline JPEG file of w x h pixels at the given quality (libjpeg's default is 75), with a
// comment marker for each comment.
std::vector<uint8_t> EncodeJpeg(int w, int h, const TPixelSource &pixel, int quality = 75,
                                const std::vector<std::string> &comments = {});

} // namespace vis::test
