// The boxes around groups of changed rectangles, on random lists: crowded small ones
// that join in chains, large ones, empty ones, ones far outside the screen. The boxes
// must not overlap, every rectangle must lie within one, each box must be the box of
// the rectangles within it, and they come in the order of their first rectangle.
#include "engine/box_cover.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace vis {
namespace {

constexpr TRect kScreen{0, 0, 640, 480};

// spread: how many in a hundred are empty, large or far outside.
TRect RandomRect(std::mt19937 &rng, int32_t most, int spread) {
  auto pick = [&](int32_t lo, int32_t hi) {
    return std::uniform_int_distribution<int32_t>(lo, hi)(rng);
  };
  switch (pick(0, 99) < spread ? pick(0, 2) : 3) {
  case 0:
    return {}; // empty
  case 1:      // far outside, up to the ends of the range
    return {std::numeric_limits<int32_t>::min(), pick(-100, 100), pick(-3000, -2000),
            std::numeric_limits<int32_t>::max()};
  case 2: { // large
    const int32_t x = pick(-200, 600), y = pick(-200, 400);
    return {x, y, x + pick(50, 400), y + pick(50, 300)};
  }
  default: { // small, crowded
    const int32_t x = pick(-10, 640), y = pick(-10, 480);
    return {x, y, x + pick(1, most), y + pick(1, most)};
  }
  }
}

TEST(BoxCover, BoxesHoldEveryRectangleAndDoNotOverlap) {
  std::mt19937 rng(5);
  TBoxCover cover; // one cover for every list: its memory carries over
  for (int round = 0; round < 60; ++round) {
    const int count = std::uniform_int_distribution<int>(0, 1200)(rng);
    const int32_t most = round % 3 == 0 ? 40 : 9;
    const int spread = round % 4 == 0 ? 3 : 0;
    std::vector<TRect> rects;
    for (int i = 0; i < count; ++i)
      rects.push_back(RandomRect(rng, most, spread));
    const std::vector<TRect> boxes = cover.Cover(rects, kScreen);
    SCOPED_TRACE(testing::Message() << "round " << round << ", " << count << " rectangles");

    for (size_t a = 0; a < boxes.size(); ++a) {
      ASSERT_FALSE(boxes[a].IsEmpty());
      for (size_t b = a + 1; b < boxes.size(); ++b)
        ASSERT_FALSE(Intersects(boxes[a], boxes[b])) << a << " and " << b;
    }
    std::vector<TRect> held(boxes.size());
    size_t next = 0; // boxes come in the order of their first rectangle
    for (const TRect &r : rects) {
      if (r.IsEmpty())
        continue;
      size_t in = boxes.size();
      for (size_t b = 0; b < boxes.size(); ++b)
        if (LiesWithin(r, boxes[b]))
          in = b;
      ASSERT_LT(in, boxes.size()) << "a rectangle lies within no box";
      ASSERT_LE(in, next) << "a box comes before its first rectangle";
      if (in == next)
        ++next;
      held[in] = Union(held[in], r);
    }
    EXPECT_EQ(next, boxes.size());
    EXPECT_EQ(held, boxes) << "a box is not the box of its rectangles";
  }
}

} // namespace
} // namespace vis
