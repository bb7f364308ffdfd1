#include "images/pixel_rows.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace vis::pixel_rows {
namespace {

// Row copies of every length around the vector steps, onto targets at every offset from
// a 16-byte boundary: each pixel arrives and nothing beside the row changes.
TEST(PixelRows, CopyEveryPixelOfTheRowAndNothingBeside) {
  using TCopy = void (*)(uint32_t *, const uint32_t *, int32_t);
  const struct {
    const char *Name;
    TCopy Copy;
  } copies[] = {{"plain", CopyRow}, {"bypassing the cache", StreamRow}};
  std::vector<uint32_t> source(200);
  std::iota(source.begin(), source.end(), 0x10000u);
  for (const auto &c : copies)
    for (int32_t n : {0, 1, 3, 4, 5, 15, 16, 17, 31, 33, 64, 100, 131})
      for (int32_t offset = 0; offset < 4; ++offset) {
        alignas(16) uint32_t target[160];
        std::fill(std::begin(target), std::end(target), 0xDEADu);
        c.Copy(target + 1 + offset, source.data() + 3, n);
        StreamFence();
        for (int32_t i = 0; i < 160; ++i) {
          const int32_t j = i - 1 - offset;
          EXPECT_EQ(target[i], j >= 0 && j < n ? source[3 + j] : 0xDEADu)
              << c.Name << ", " << n << " pixels at offset " << offset << ", index " << i;
        }
      }
}

} // namespace
} // namespace vis::pixel_rows
