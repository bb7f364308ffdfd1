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

// Makes the frame header of a baseline JPEG file claim w x h pixels (the data stays as it
// is): a picture far larger than its file.
void ClaimJpegSize(std::vector<uint8_t> &jpeg, uint16_t w, uint16_t h);

} // namespace vis::test
